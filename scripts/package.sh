#!/usr/bin/env bash
# Builds the Debian package as a packager would: a release build with Debian's hardening flags,
# without tests or benchmarks, in build-package/. Prints the package's path on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package

dir=build-package
werror=OFF
[[ "${CI:-}" == true ]] && werror=ON
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# A build without tests needs no GoogleTest or Google Benchmark (nor Xvfb and xdotool, which
# only tests run): CMake is told to find neither, so a stray use fails here.
cmake -S . -B "$dir" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DTAVRIX_BENCH=OFF -DTAVRIX_WERROR="$werror" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/tavrix_*.deb
(cd "$dir" && cpack -G DEB >cpack.log 2>&1) || { cat "$dir/cpack.log" >&2; exit 1; }
ls "$dir"/tavrix_*.deb
