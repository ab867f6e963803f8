#!/usr/bin/env bash
# Installs the build's Debian packages that are missing (as root, or through sudo). A package
# counts as installed only for the native architecture (or for all): another architecture's
# copy of a library, as a multi-architecture machine may hold, does not build for this one; apt
# installs a name without an architecture for the native one.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev
          libbenchmark-dev libpugixml-dev zlib1g-dev libpng-dev libfreetype-dev
          fonts-liberation2 libssl-dev python3)
native=$(dpkg --print-architecture)
# Whether the package is installed for the native architecture or as architecture-independent.
installed() {
  dpkg-query -W -f='${Status} ${Architecture}\n' "$1" 2>/dev/null |
    grep -x "install ok installed \($native\|all\)" >/dev/null
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
