#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts it. By default the
# program runs inside a private network namespace (it broadcasts discovery
# datagrams as soon as it starts); pass --real-network to use the real network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target ZelkaZothK450
if [ "${1:-}" = "--real-network" ]; then
    shift
    exec "$root/build/ZelkaZothK450" "$@"
fi
exec "$root/scripts/in-netns.sh" "$root/build/ZelkaZothK450" "$@"
