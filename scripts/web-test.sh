#!/usr/bin/env bash
# Builds the web edition and tavrix-cli, then runs the browser tests: Debian's Chromium,
# headless, driven by playwright-core, checks the page against tavrix-cli. Screenshots are
# left in build-web/test-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh web-test
bash scripts/web.sh --build-only
# The oracle: tavrix-cli from the host build, configured as scripts/build.sh does.
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target tavrix-cli
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
node --test web/tests/web_test.js
