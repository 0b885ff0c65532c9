#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside a private network namespace.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/scripts/in-netns.sh" ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
