#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (AddressSanitizer with
# LeakSanitizer, UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for
# FUZZ_SECONDS (default 30) inside a private network namespace, FUZZ_JOBS at a
# time, starting from its seed corpus. Fails on any sanitizer report or crash.
# Arguments name targets (e.g. curvetext); none runs them all. Then (with no arguments, or
# with "quit" among them) the test of the program's end, tests/shell/tst_quit.cpp, runs in the
# same build under the same sanitizers: the program quit while each of its workers runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-30}
# A fixed seed and a cap on the inputs make the run the same on every machine: a
# slower machine runs a prefix of the same sequence.
seed=${FUZZ_SEED:-1}
runs=${FUZZ_RUNS:-400000}
cores=$(nproc)
jobs=${FUZZ_JOBS:-$(( cores < 4 ? cores : 4 ))}

if [ "${ZZ_FUZZ_INSIDE:-}" != 1 ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DZZ_FUZZ=ON -DCMAKE_BUILD_TYPE=Fuzz >/dev/null
    cmake --build "$build" -j"$(( cores < 4 ? cores : 4 ))"
    ZZ_FUZZ_INSIDE=1 exec "$root/scripts/in-netns.sh" "$0" "$@"
fi

names=()
quit=0
for name in "$@"; do
    if [ "$name" = quit ]; then quit=1; else names+=("$name"); fi
done
if [ $# -eq 0 ]; then
    quit=1
    for source in "$root"/tests/fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        names+=("${name#fuzz_}")
    done
fi

out="$build/runs"
rm -rf "$out"
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC

# One target: its new inputs go to a scratch folder, the seeds are only read. The
# per-input time limit only catches hangs; it is generous, so that a busy machine
# stalling a run for a few seconds is not taken for one.
run_one() {
    local name=$1
    mkdir -p "$out/$name/corpus" "$out/$name/artifacts"
    if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -seed="$seed" -runs="$runs" -timeout=120 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/$name/artifacts/" \
        "$out/$name/corpus" "$root/tests/fuzz/corpus/$name" >"$out/$name/log" 2>&1; then
        local done_line execs
        done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$out/$name/log" | tail -n1)
        execs=$(grep -E '^stat::average_exec_per_sec' "$out/$name/log" | awk '{print $2}')
        echo "fuzz $name: passed, ${seconds} s, ${execs:-?} exec/s, cov $(sed -E 's/.*cov: ([0-9]+).*/\1/' <<<"$done_line"), ft $(sed -E 's/.*ft: ([0-9]+).*/\1/' <<<"$done_line")"
    else
        echo "fuzz $name: FAILED (log: $out/$name/log)"
        tail -n 60 "$out/$name/log"
        return 1
    fi
}
export -f run_one
export out build root seconds seed runs

: >"$out/summary"
if [ ${#names[@]} -gt 0 ]; then
    printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} | tee "$out/summary" || true
fi
if [ "$quit" = 1 ]; then
    if ctest --test-dir "$build" -R '^tst_quit$' --output-on-failure >"$out/quit.log" 2>&1; then
        echo "quit: passed" | tee -a "$out/summary"
    else
        echo "quit: FAILED (log: $out/quit.log)" | tee -a "$out/summary"
        tail -n 80 "$out/quit.log"
    fi
fi
! grep -q FAILED "$out/summary"
