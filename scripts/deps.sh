#!/usr/bin/env bash
# Installs the Debian packages Tavrix builds, runs and tests with, when any is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-dejavu-extra
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool
    locales
    clang libfuzzer-14-dev libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
