#!/usr/bin/env bash
# Installs what is missing and runs every check; exits non-zero on the first failure:
#   1. builds with warnings as errors (build/test) and runs every test through CTest on Qt's
#      offscreen platform;
#   2. builds with clang and runs the same tests under AddressSanitizer and
#      UndefinedBehaviorSanitizer (build/asan); any report fails, and the code is kept building
#      with both compilers without warnings;
#   3. builds the fuzzers with clang (build/fuzz), replays the inputs that once broke them
#      (tests/regression/) and runs each for half a minute;
#   4. builds the Debian package from the first build, installs it with apt-get, checks its
#      desktop entry, AppStream metadata and manual page, starts the installed program in a
#      real window under a virtual X server, and purges the package again (tools/smoke.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Beyond the build packages: clang with its runtime (libFuzzer), the virtual X server, the
# tools that find, photograph and click the window, and the checkers of the desktop entry, the
# AppStream metadata and the manual page.
CHECK_PACKAGES=(
    clang libclang-rt-14-dev
    xvfb xauth x11-utils xdotool imagemagick
    desktop-file-utils appstream man-db groff-base
)
"$ROOT_DIR/tools/install-deps.sh" "${BUILD_PACKAGES[@]}" "${CHECK_PACKAGES[@]}"

step() {
    echo
    echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"
}

step "Tests"
BUILD_DIR="$ROOT_DIR/build/test"
# Release, as the package is built: the smoke test packages this build, so that the tested
# program is the one users install (RelWithDebInfo differs only by debug information).
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DDEVED_WERROR=ON
cmake --build "$BUILD_DIR" -j "$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"

step "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_DIR="$ROOT_DIR/build/asan"
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
# clang here, GCC above: each compiler sees code the other lets through (clang took the main
# window's construction in main() for a function declaration).
# Optimised, with line tables only: a report still names file and line, and the build takes
# half the time that full debug information does.
cmake -S "$ROOT_DIR" -B "$ASAN_DIR" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Release -DDEVED_WERROR=ON \
    -DDEVED_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$sanitizers -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$ASAN_DIR" -j "$JOBS"
# Leaks count too (LeakSanitizer runs at exit); an undefined-behaviour report ends the test.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$ASAN_DIR" --output-on-failure -j "$JOBS"

step "Fuzzing"
FUZZ_DIR="$ROOT_DIR/build/fuzz"
cmake -S "$ROOT_DIR" -B "$FUZZ_DIR" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEVED_WERROR=ON -DDEVED_BUILD_FUZZERS=ON \
    -DDEVED_BUILD_TESTS=OFF -DDEVED_BUILD_BENCH=OFF
fuzzers=(ini_document token_rule)
cmake --build "$FUZZ_DIR" -j "$JOBS" --target "${fuzzers[@]/#/fuzz_}"
for name in "${fuzzers[@]}"; do
    fuzzer="$FUZZ_DIR/fuzz/fuzz_$name"
    regressions=("$ROOT_DIR/tests/regression/$name"/*)
    if [ -e "${regressions[0]}" ]; then
        "$fuzzer" "${regressions[@]}" >"$FUZZ_DIR/replay-$name.log" 2>&1 || {
            tail -n 30 "$FUZZ_DIR/replay-$name.log"
            echo "fuzz_$name: a saved input of tests/regression/$name breaks it again" >&2
            exit 1
        }
    fi
    # The corpus grows in the build folder from run to run; the seeds stay as they are.
    mkdir -p "$FUZZ_DIR/corpus/$name" "$FUZZ_DIR/artifacts"
    log="$FUZZ_DIR/fuzz-$name.log"
    if ! "$fuzzer" -max_total_time=30 -timeout=10 -artifact_prefix="$FUZZ_DIR/artifacts/$name-" \
        "$FUZZ_DIR/corpus/$name" "$ROOT_DIR/fuzz/seeds/$name" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$name found a failing input (in $FUZZ_DIR/artifacts): add it to" \
            "tests/regression/$name/ under a name that says what broke, and fix the cause." >&2
        exit 1
    fi
    grep -E '^Done [0-9]+ runs' "$log" | sed "s/^/fuzz_$name: /"
done

step "The Debian package: installed, started in a real window, removed"
"$ROOT_DIR/tools/smoke.sh" "$BUILD_DIR"

step "All checks passed"
