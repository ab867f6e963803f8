#!/usr/bin/env bash
# Sets up, builds and plays the game headless on the built-in data set.
# Without arguments it plays the campaign script (host/scripts/campaign.txt) on the frame clock,
# so that the play time it prints is the game's, and prints what happens in words; so it does when
# the only arguments are --shots DIR and --every N, drawing its frames. Any other argument replaces
# that: the arguments go to the host (see host/README.md). Unless they name a data directory
# (--data DIR), every play starts from a fresh one, removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build bash "$root/scripts/build.sh" --target td-host >&2
args=("$@")
campaign=true
for ((i = 0; i < ${#args[@]}; i += 2)); do
    case "${args[i]}" in
        --shots | --every) ;;
        *) campaign=false ;;
    esac
done
if [ "$campaign" = true ]; then
    args+=(--readable --time 1000 "$root/host/scripts/campaign.txt")
fi
for arg in "${args[@]}"; do
    if [ "$arg" = "--data" ]; then
        exec "$build/td-host" "${args[@]}"
    fi
done
data=$(mktemp -d "${TMPDIR:-/tmp}/td-play.XXXXXX")
trap 'rm -rf "$data"' EXIT
"$build/td-host" --data "$data" "${args[@]}"
