#!/usr/bin/env bash
# Installs the Debian packages Tavrix builds, runs and tests with, when any is missing.
# With "web", what the web edition builds with; with "web-test", that and what its browser
# tests drive.
set -euo pipefail

case "${1:-}" in
web)
    packages=(g++ cmake ninja-build python3 emscripten node-acorn)
    ;;
web-test)
    packages=(g++ cmake ninja-build python3 emscripten node-acorn chromium)
    # npm comes with Debian's nodejs through its own package, with others' inside theirs.
    command -v npm >/dev/null || packages+=(npm)
    ;;
*)
    packages=(
        g++ cmake ninja-build
        qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-dejavu-extra
        libgtest-dev libbenchmark-dev python3
        xvfb xauth xdotool
        locales
        clang libfuzzer-14-dev libclang-rt-14-dev
    )
    ;;
esac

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
