#!/usr/bin/env bash
# Prints the Debian 12 (bookworm) package source that apt is set up with on this machine, the one
# scripts/package-check.sh makes its clean root from. Nothing else is tried: with no such source
# it says so and fails.
set -euo pipefail
mirror=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 2>/dev/null |
    awk '$1 == "bookworm" { print $2; exit }') || true
if [[ -z $mirror ]]; then
    echo "debian-mirror: apt has no package source for Debian 12 (bookworm); add one to" \
        "/etc/apt/sources.list or /etc/apt/sources.list.d/ and run apt-get update" >&2
    exit 1
fi
echo "$mirror"
