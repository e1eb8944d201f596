#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, only those that are missing.
# Recommended packages are never assumed: clang's sanitizer and fuzzer runtimes
# (libclang-rt-14-dev) and the symbolizer that names functions in sanitizer reports (llvm-14)
# are listed; clang-format checks the sources' formatting.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libbullet-dev libsdl2-dev libsdl2-mixer-dev libimgui-dev libfreetype-dev fonts-noto-cjk fonts-dejavu-core
    libepoxy-dev libstb-dev libespeak-ng-dev libsodium-dev libsdbus-c++-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libeigen3-dev dbus xvfb xauth libgl1-mesa-dri clang libfuzzer-14-dev
    libclang-rt-14-dev llvm-14 clang-format espeak-ng libv4l-dev python3-dbusmock
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$p")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run this script as root (or install them with apt-get) and try again" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
