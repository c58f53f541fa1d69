#!/usr/bin/env bash
# Builds the web edition and tavrix-cli, then runs the browser tests: Debian's Chromium,
# headless, driven by playwright-core, checks the page against tavrix-cli, with axe-core in every
# state of the page; then Lighthouse's mobile audit against scripts/web.sh's server, which fails
# below 98 / 100 / 100 / 100. Screenshots and Lighthouse's report are left in
# build-web/test-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh web-test
bash scripts/web.sh --build-only
# The oracle: tavrix-cli from the host build, configured as scripts/build.sh does.
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target tavrix-cli
# The test tools, exactly as package-lock.json lists them; again only when the lock changed.
(
    cd web/tests
    stamp=node_modules/.tavrix-lock
    if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
        npm ci --no-audit --no-fund --loglevel=error
        cp package-lock.json "$stamp"
    fi
)
node --test web/tests/web_test.js
CHROME_PATH="${CHROME_PATH:-/usr/bin/chromium}" node web/tests/lighthouse.js
