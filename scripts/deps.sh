#!/usr/bin/env bash
# Installs the Debian packages a step needs, when any is missing.
# Usage: deps.sh [STEP...]   STEP: test (the default: build, run and test), fuzz (the fuzz
# targets), web (build the web edition), web-test (that and its browser tests), package (build
# the .deb), package-check (build the .deb and check it in a clean Debian root).
set -euo pipefail

build=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev)
run=(qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra)
test=(libgtest-dev libbenchmark-dev python3 xvfb xauth xdotool locales
      dbus-bin dbus-daemon at-spi2-core python3-pyatspi)
fuzz=(clang libfuzzer-14-dev libclang-rt-14-dev)
web=(g++ cmake ninja-build python3 emscripten node-acorn)
package=(dpkg-dev file)
check=(debootstrap lintian desktop-file-utils appstream man-db)

packages=()
for step in "${@:-test}"; do
    case "$step" in
        test) packages+=("${build[@]}" "${run[@]}" "${test[@]}") ;;
        fuzz) packages+=("${build[@]}" "${test[@]}" "${fuzz[@]}") ;;
        web) packages+=("${web[@]}") ;;
        web-test)
            packages+=("${web[@]}" chromium)
            # npm comes with Debian's nodejs through its own package, with others' inside theirs.
            command -v npm >/dev/null || packages+=(npm)
            ;;
        package) packages+=("${build[@]}" "${package[@]}") ;;
        package-check) packages+=("${build[@]}" "${package[@]}" "${check[@]}") ;;
        *) echo "deps.sh: unknown step '$step'" >&2; exit 2 ;;
    esac
done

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
