#!/usr/bin/env bash
# Kill test of the profile store (not part of the test suite): a process that saves one profile
# over and over is killed with SIGKILL at a random moment, RUNS times (500 unless given), and
# after each kill the profile and its folder are checked:
#   - the profile holds exactly the bytes of one whole save, never a mix or a cut;
#   - the next save succeeds at once, without waiting, whatever lock file the kill left;
#   - nothing but the profile, a lock file and the store's temporary files is in the folder.
# At the end the temporary files left by kills are aged past the store's limit and one save
# must remove them all. Prints one summary line; exits non-zero on the first failure.
#
#   bash tools/kill-test.sh [RUNS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

runs="${1:-500}"
BUILD_DIR="$ROOT_DIR/build/rel"
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DDEVED_BUILD_TESTS=OFF \
    -DDEVED_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target bench_store >/dev/null
store="$BUILD_DIR/bench/bench_store"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
folder="$work/perfiles"
"$store" kill-init "$folder"

locks=0
temporaries=0
after=0
for ((run = 1; run <= runs; run++)); do
    "$store" kill-saver "$folder" &
    saver=$!
    # Between 20 and 219 ms: past the saver's start-up, into one of its saves.
    sleep "$(printf '0.%03d' $((20 + RANDOM % 200)))"
    kill -KILL "$saver"
    wait "$saver" 2>/dev/null || true
    if ! report="$("$store" kill-check "$folder")" || [[ "$report" != ok* ]]; then
        echo "run $run: $report" >&2
        exit 1
    fi
    read -r _ _ lock before now <<<"$report"
    locks=$((locks + lock))
    temporaries=$((temporaries + before - after))
    after=$now
done
remaining="$("$store" kill-clean "$folder")"
echo "$runs kills: every profile whole; $locks lock files left by a kill, each taken over" \
    "by the next save at once; $temporaries temporary files left, $remaining after the save" \
    "that followed their ageing"
[[ "$remaining" == 0 ]]
