#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test through CTest
# on Qt's offscreen platform. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$ROOT_DIR/tools/install-deps.sh" "${BUILD_PACKAGES[@]}"

BUILD_DIR="$ROOT_DIR/build/test"
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEVED_WERROR=ON
cmake --build "$BUILD_DIR" -j "$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
