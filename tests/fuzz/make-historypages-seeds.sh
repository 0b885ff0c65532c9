#!/usr/bin/env bash
# Writes the seeds of fuzz_historypages: history files as a titrator writes them, made by the
# sqlite3 shell from the schema files of tests/fixtures with a few rows of each kind (a report
# text long enough for an overflow chain on small pages), at page sizes 512, 4096 and 65536,
# with pointer maps (auto-vacuum), with reserved bytes at the end of each page, with a
# write-ahead-log header and one cut short. Each is written with its runs of zero bytes
# short, as the fuzz target reads its input (four bytes A5 5A hi lo for hi * 256 + lo zeros,
# A5 5A 00 00 for the two bytes A5 5A). Needs sqlite3 and python3; run it again after a change
# of the schema files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/tests/fuzz/corpus/historypages"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rows="
INSERT INTO methodSetupTable(id, methodName, mcreatedAt) VALUES (99999, 'Default', '2024-01-01T09:00:00.000'), (1, 'Acid', '2024-01-02T09:00:00.000');
INSERT INTO setupTable(id, instrumentName, temperatureFormat_Index, temperatureInput) VALUES (1, 'K450', 0, 25.0);
INSERT INTO titrationLogTable(methodId, methodName, electrodeSetup_Type, logCreatedAt) VALUES (1, 'Acid', 'pH', '2024-01-03T10:00:00.000'), (1, 'Acid', 'ISE-MKA', '2024-01-04T10:00:00.000');
INSERT INTO standardisationLogTable(methodName, logCreatedAt) VALUES ('Acid', '2024-01-05T10:00:00.000');
INSERT INTO calibrationLogTable(methodName, logCreatedAt) VALUES ('Acid', '2024-01-06T10:00:00.000');
INSERT INTO measurementLogTable(sampleId, logCreatedAt) VALUES ('S1', '2024-01-07T10:00:00.000');
INSERT INTO titrationCycleTable(cycleNo, titrationId, inclInAvg, graphPoints) VALUES (1, 1, 1, '0.0,7.0;0.5,7.2;1.0,8.1');
INSERT INTO reportSetupTable(reportType, titrationId, reportString, logTimeStamp) VALUES ('Titration', 1, printf('%.*c', 1500, 'R'), '2024-01-03T10:00:00.000');
"

# make NAME PRAGMAS [SHELL-COMMAND]
make() {
    local name=$1 pragmas=$2 before=${3:-}
    local file="$work/$name"
    {
        [ -n "$before" ] && echo "$before"
        echo "$pragmas"
        grep -hv '^--' "$root"/tests/fixtures/method_schema.sql "$root"/tests/fixtures/log_schema.sql \
            "$root"/tests/fixtures/history_schema.sql
        echo "$rows"
    } | sqlite3 "$file" >/dev/null
}

make titrator-512 "PRAGMA page_size = 512;"
make titrator-4096 "PRAGMA page_size = 4096;"
make titrator-65536 "PRAGMA page_size = 65536;"
make pointer-maps-1024 "PRAGMA page_size = 1024; PRAGMA auto_vacuum = FULL;"
make reserved-bytes-4096 "PRAGMA page_size = 4096;" ".filectrl reserve_bytes 32"
make write-ahead-log-4096 "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL;"
head -c $(( $(stat -c %s "$work/titrator-4096") / 2 + 1000 )) "$work/titrator-4096" >"$work/cut-short-4096"

mkdir -p "$out"
python3 - "$work" "$out" <<'PY'
import os, sys
work, out = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(work)):
    data = open(os.path.join(work, name), 'rb').read()
    encoded = bytearray()
    i = 0
    while i < len(data):
        if data[i] == 0:
            j = i
            while j < len(data) and data[j] == 0 and j - i < 65535:
                j += 1
            if j - i >= 5:
                encoded += bytes([0xA5, 0x5A, (j - i) >> 8, (j - i) & 0xFF])
                i = j
                continue
        if data[i:i + 2] == b'\xa5\x5a':
            encoded += b'\xa5\x5a\x00\x00'
            i += 2
            continue
        encoded.append(data[i])
        i += 1
    open(os.path.join(out, name), 'wb').write(encoded)
    print(f"{name}: {len(data)} bytes, seed {len(encoded)} bytes")
PY
