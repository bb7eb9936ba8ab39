#!/usr/bin/env bash
# Builds the benchmarks in Release (build/rel) and prints every figure: start-up time and peak
# memory against the smallest Qt Widgets program, idle and celebration processor load, the
# profile store on big files, and the command line's check against the smallest Qt Core
# program. All run on Qt's offscreen platform; about two minutes in all.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"

"$ROOT_DIR/tools/install-deps.sh" "${BUILD_PACKAGES[@]}"

BUILD_DIR="$ROOT_DIR/build/rel"
benchmarks=(bench_startup bench_memory bench_idle bench_celebration bench_store bench_check
    bench_summary_window)
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DDEVED_BUILD_TESTS=OFF \
    -DDEVED_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${benchmarks[@]}"

export QT_QPA_PLATFORM=offscreen
# Qt warns on every start when this is missing; the warning would only clutter the figures.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cd "$BUILD_DIR/bench"
for benchmark in "${benchmarks[@]}"; do
    echo
    echo "== $benchmark"
    # The offscreen platform cannot raise windows and says so each time; that is no figure.
    "./$benchmark" 2> >(grep -v 'does not support raise()' >&2)
done
