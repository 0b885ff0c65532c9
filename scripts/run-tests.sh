#!/usr/bin/env bash
# Installs what is missing, builds, runs the fuzz targets (scripts/run-fuzz.sh) and then
# every test inside a private network namespace. Arguments select tests for ctest and
# skip the fuzz targets. As root it first starts private CUPS servers for the printing
# tests (label "print"), stopped again when the run ends. They run in a private network
# namespace too, so nothing they might announce leaves the machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
if [ $# -eq 0 ]; then
    if ! "$root/scripts/run-fuzz.sh"; then
        echo "run-tests.sh: a fuzz target or the test of the program's end failed (said above, with its log); the main suite was not run." >&2
        exit 1
    fi
fi
if [ "$(id -u)" = 0 ]; then
    queues=$(mktemp -d "${TMPDIR:-/tmp}/zzprint.XXXXXX")
    trap '"$root/scripts/print-queue.sh" stop "$queues"; rm -rf "$queues"' EXIT
    while IFS= read -r line; do export "${line?}"; done < <("$root/scripts/in-netns.sh" "$root/scripts/print-queue.sh" start "$queues")
else
    echo "Not root: the printing tests are skipped (cups-pdf prints only for a root CUPS server)."
fi
"$root/scripts/in-netns.sh" ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
