#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. On a machine without a display
# it starts the program under a virtual X server, saves a screenshot and ends it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    headless=1
fi

packages=("${BUILD_PACKAGES[@]}")
[ "$headless" -eq 1 ] && packages+=(xvfb xauth imagemagick)
"$ROOT_DIR/tools/install-deps.sh" "${packages[@]}"

BUILD_DIR="$ROOT_DIR/build/run"
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DDEVED_BUILD_TESTS=OFF \
    -DDEVED_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" -j "$JOBS" --target deved6
program="$BUILD_DIR/src/app/deved6"

if [ "$headless" -eq 0 ]; then
    exec "$program"
fi

shot="$ROOT_DIR/build/screenshot.png"
echo "No hay pantalla (ni DISPLAY ni WAYLAND_DISPLAY): se abre el programa en un servidor X virtual."
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
    "$1" & pid=$!
    sleep 3
    import -window root "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
' _ "$program" "$shot"
echo "Captura de pantalla guardada en: $shot"
