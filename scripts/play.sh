#!/usr/bin/env bash
# Sets up, builds and plays the game headless on the built-in data set.
# Arguments go to the host (see host/README.md); without any it runs its default frames.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build bash "$root/scripts/build.sh" --target td-host
exec "$build/td-host" "$@"
