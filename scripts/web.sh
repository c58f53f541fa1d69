#!/usr/bin/env bash
# The web edition: installs what is missing, builds the WebAssembly module and the page into
# build-web/, puts the finished site into build-web/site/ and serves it on
# http://127.0.0.1:8080. --build-only stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=true
case "${1:-}" in
--build-only) serve=false ;;
"") ;;
*)
    echo "usage: bash scripts/web.sh [--build-only]" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh web
# emscripten's JavaScript tools need acorn, which a Node.js not from Debian does not look for in
# Debian's folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S web -B build-web -G Ninja >/dev/null
cmake --build build-web -j "$(nproc)"
echo "The site is in build-web/site/"
$serve || exit 0

echo "Serving it on http://127.0.0.1:8080 (Ctrl+C stops)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
