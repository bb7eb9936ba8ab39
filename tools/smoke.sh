#!/usr/bin/env bash
# The program in a real window: installs the given build folder (default build/test) into a
# staging prefix, starts the installed program under a virtual X server, waits for its main
# window "DEVED 6", saves a screenshot and ends the program with a click on the window's "X"
# button. Fails when something is not installed, the window does not appear, the screenshot
# is one flat colour, or the program does not end by itself with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ "${1:-}" = "--inside-x" ]; then
    # Runs inside xvfb-run: $2 the program, $3 the screenshot.
    program="$2"
    shot="$3"
    "$program" &
    pid=$!
    if ! window="$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name '^DEVED 6$')"; then
        echo "smoke: no window named \"DEVED 6\" appeared" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    sleep 1 # the window is mapped; give it a moment to be painted
    xwininfo -root -tree | grep '"DEVED 6"'
    import -window root "$shot"
    # The "X" button lies at 9480,0 twips, 255 x 255 twips, at the window's top right: 632,0 to
    # 649,17 in pixels. A click there ends the program.
    xdotool mousemove --window "$window" 640 8 click 1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "smoke: the program did not end after a click on its \"X\" button" >&2
        kill -TERM "$pid"
        wait "$pid" || true
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "smoke: the program ended with status $status" >&2
        exit 1
    fi
    exit 0
fi

BUILD_DIR="${1:-$ROOT_DIR/build/test}"
OUT_DIR="$ROOT_DIR/build/smoke"
rm -rf "$OUT_DIR"
mkdir -p "$OUT_DIR/home"
prefix="$OUT_DIR/install"
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null
for file in bin/deved6 share/applications/deved6.desktop share/icons/hicolor/48x48/apps/deved6.png; do
    [ -e "$prefix/$file" ] || { echo "smoke: $file was not installed" >&2; exit 1; }
done
entry="$prefix/share/applications/deved6.desktop"
desktop-file-validate "$entry"
# The desktop entry starts the installed program and shows the installed icon.
entry_exec="$(sed -n 's/^Exec=//p' "$entry")"
entry_icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -x "$prefix/bin/$entry_exec" ] || {
    echo "smoke: the desktop entry starts \"$entry_exec\", which is not installed" >&2
    exit 1
}
[ -e "$prefix/share/icons/hicolor/48x48/apps/$entry_icon.png" ] || {
    echo "smoke: the desktop entry's icon \"$entry_icon\" is not installed" >&2
    exit 1
}

shot="$OUT_DIR/screenshot.png"
# A home folder of its own, so that the profile files it may write stay in build/smoke.
mkdir -m 700 "$OUT_DIR/runtime"
HOME="$OUT_DIR/home" XDG_DATA_HOME="$OUT_DIR/home/.local/share" XDG_RUNTIME_DIR="$OUT_DIR/runtime" \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    bash "$0" --inside-x "$prefix/bin/deved6" "$shot"

colours="$(convert "$shot" -format '%k' info:)"
if [ "$colours" -lt 16 ]; then
    echo "smoke: the screenshot has only $colours colours: the window was not painted" >&2
    exit 1
fi
echo "smoke: the main window appeared and the program ended cleanly; screenshot $shot"
