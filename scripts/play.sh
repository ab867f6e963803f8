#!/usr/bin/env bash
# Sets up, builds and plays the game headless on the built-in data set.
# Without arguments it plays the campaign script (host/scripts/campaign.txt) on the frame clock,
# so that the play time it prints is the game's, and prints what happens in words. Arguments go to
# the host (see host/README.md). Unless they name a data directory (--data DIR), every play starts
# from a fresh one, removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build bash "$root/scripts/build.sh" --target td-host >&2
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
    args=(--readable --time 1000 "$root/host/scripts/campaign.txt")
fi
for arg in "${args[@]}"; do
    if [ "$arg" = "--data" ]; then
        exec "$build/td-host" "${args[@]}"
    fi
done
data=$(mktemp -d "${TMPDIR:-/tmp}/td-play.XXXXXX")
trap 'rm -rf "$data"' EXIT
"$build/td-host" --data "$data" "${args[@]}"
