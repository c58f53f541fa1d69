#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize), with the tests and the
# benchmarks. In CI (CI=true) warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
options=(-DBUILD_TESTING=ON -DTAVRIX_BENCH=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
    dir=build-sanitize
    options=(-DBUILD_TESTING=ON -DTAVRIX_SANITIZE=ON -DTAVRIX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
if [[ "${CI:-}" == true ]]; then options+=(-DTAVRIX_WERROR=ON); else options+=(-DTAVRIX_WERROR=OFF); fi
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
