#!/usr/bin/env bash
# Configures and builds into $BUILD_DIR (default build/). Extra CMake options go in $TD_CMAKE_ARGS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build}
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja ${TD_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "${TD_JOBS:-$(nproc)}" "$@"
