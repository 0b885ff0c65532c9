#!/usr/bin/env bash
# Installs what is missing, builds the program optimised in build-release/ (not the tests)
# and starts it. The program broadcasts discovery datagrams and probes 169.254.6.6 as soon
# as it starts, so by default it runs inside a private network namespace (scripts/in-netns.sh),
# with a sample titrator beside it: the project's fake titrator at 169.254.6.6 on the
# namespace's link, serving a generated history database with logs of every kind. That run
# keeps its data and reports in build-release/sample/home (its own home folder), never in
# the user's. Pass --real-network to start the program on the real network, with the
# user's own data and no sample.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
sample="$build/sample"

# Inside the namespace (see the end): the sample titrator, then the program.
if [ "${ZZ_RUN_SAMPLE:-}" = 1 ]; then
    titrator="$sample/titrator"
    # The fake titrator gets a network namespace of its own holding lab1 with 169.254.6.6;
    # unshare replaces itself with the fake, so $! is the fake's process.
    rm -f "$titrator/ready"
    unshare --net "$build/tests/tools/fake-titrator/fake-titrator" --config "$titrator/config.json" \
        --log "$titrator/requests.jsonl" >"$titrator/ready" &
    fake=$!
    trap 'kill "$fake" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        grep -q '^READY' "$titrator/ready" 2>/dev/null && break
        kill -0 "$fake" 2>/dev/null || { echo "run.sh: the sample titrator did not start" >&2; exit 1; }
        sleep 0.1
    done
    grep -q '^READY' "$titrator/ready" || { echo "run.sh: the sample titrator did not start" >&2; exit 1; }
    ip link set lab1 netns "$fake"
    nsenter --net="/proc/$fake/ns/net" ip -batch - <<'LINK'
link set lo up
addr add 169.254.6.6/16 brd + dev lab1
link set lab1 up
LINK
    # The X server is found through the user's authority file, not the sample home's.
    if [ -z "${XAUTHORITY:-}" ] && [ -f "${HOME:-}/.Xauthority" ]; then
        export XAUTHORITY="$HOME/.Xauthority"
    fi
    export HOME="$sample/home" XDG_DATA_HOME="$sample/home/.local/share"
    export XDG_CONFIG_HOME="$sample/home/.config" XDG_CACHE_HOME="$sample/home/.cache"
    # Not exec: the trap stops the sample titrator when the program ends.
    "$build/ZelkaZothK450" "$@"
    exit
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ "${1:-}" = "--real-network" ]; then
    shift
    cmake --build "$build" -j"$(nproc)" --target ZelkaZothK450
    exec "$build/ZelkaZothK450" "$@"
fi
cmake --build "$build" -j"$(nproc)" --target ZelkaZothK450 fake-titrator sample-titrator
"$build/tests/tools/sample-titrator/sample-titrator" "$sample"
echo "Sample run: a sample titrator at 169.254.6.6; the program's data and reports (Downloads)"
echo "are kept in $sample/home, not in your home folder."
ZZ_RUN_SAMPLE=1 exec "$root/scripts/in-netns.sh" "$0" "$@"
