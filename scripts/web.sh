#!/usr/bin/env bash
# The web edition: installs what is missing, builds the WebAssembly module and the page into
# build-web/, puts the finished site into build-web/site/ and serves it on
# http://127.0.0.1:8080 (TAVRIX_PORT changes the port) with scripts/web_server.py. --build-only
# stops after the build.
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

# gzip from the site's precompressed copies, and a year's cache for the hashed files.
echo "Ctrl+C stops the server"
exec python3 scripts/web_server.py --port "${TAVRIX_PORT:-8080}" --root build-web/site
