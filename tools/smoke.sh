#!/usr/bin/env bash
# The program as a user gets it: builds the Debian package from the given build folder (default
# build/test), installs it with apt-get, checks what it installed (the program's --version
# without a display, desktop entry, icon, AppStream metadata, manual page), starts /usr/bin/deved6 under a virtual X server, waits for
# its main window "DEVED 6", saves a screenshot and ends the program with a click on the
# window's "X" button; then purges the package and checks that nothing of it is left.
# Fails when a file is missing or invalid, the window does not appear, the screenshot is one
# flat colour, the program does not end by itself with status 0, or the removal leaves a file.
# Needs root (or sudo): it installs into /usr.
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

fail() {
    echo "smoke: $*" >&2
    exit 1
}

# Runs a check that reports problems on its standard error but may still exit 0 (groff, man):
# any output there fails.
quiet_or_fail() {
    local what="$1"
    shift
    local errors
    errors="$("$@" 2>&1 >/dev/null)" || fail "$what failed: $errors"
    [ -z "$errors" ] || fail "$what warns: $errors"
}

BUILD_DIR="$(cd "${1:-$ROOT_DIR/build/test}" && pwd)"
OUT_DIR="$ROOT_DIR/build/smoke"
rm -rf "$OUT_DIR"
mkdir -p "$OUT_DIR/home"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Another apt run on the machine (a second test run) holds the lock for a while: wait for it.
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq
    -o DPkg::Lock::Timeout=300)

# The package, as cpack builds it for a user (README, "Installing and removing").
rm -f "$BUILD_DIR"/deved6_*.deb # a package of an earlier version
(cd "$BUILD_DIR" && cpack -G DEB >"$OUT_DIR/cpack.log" 2>&1) || {
    cat "$OUT_DIR/cpack.log"
    fail "cpack could not build the package"
}
packages=("$BUILD_DIR"/deved6_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -e "${packages[0]}" ]; then
    fail "expected one deved6_<version>_<arch>.deb in $BUILD_DIR, found: ${packages[*]}"
fi
deb="${packages[0]}"
version="$(dpkg-deb -f "$deb" Version)"
arch="$(dpkg-deb -f "$deb" Architecture)"
[ "$(basename "$deb")" = "deved6_${version}_${arch}.deb" ] || fail "$deb is not named deved6_${version}_${arch}.deb"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libstdc++6 fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
echo "smoke: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
# The program's id for desktops and software centres: its desktop entry's name, which its
# AppStream metadata must carry.
mapfile -t entries < <(dpkg-deb -c "$deb" | grep -o '/usr/share/applications/[^/]*\.desktop$')
[ ${#entries[@]} -eq 1 ] || fail "the package should hold one desktop entry, not: ${entries[*]:-none}"
app_id="$(basename "${entries[0]}" .desktop)"

# Every path the package holds, and which of them were there before it (directories that other
# packages share, such as /usr/bin): the rest must be gone after the purge.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' | grep -v '^/$' \
    >"$OUT_DIR/paths"
while read -r path; do
    [ -e "$path" ] && echo "$path"
done <"$OUT_DIR/paths" >"$OUT_DIR/paths-before"

# Two test runs on one machine would install and purge the one system-wide package under each
# other's feet: the second waits for the first.
# (Opened for reading: another user's lock file in /tmp cannot be opened for writing.)
lock=/tmp/deved6-smoke.lock
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock -w 600 9 || fail "another smoke test has held $lock for 10 minutes"
if dpkg-query -W -f='${Status}' deved6 2>/dev/null | grep -q 'install ok installed'; then
    echo "smoke: a package deved6 is installed already; it is replaced by this build and removed" \
        "at the end"
fi
installed=0
remove_package() {
    [ "$installed" -eq 1 ] && "${apt_get[@]}" purge deved6 >/dev/null
    installed=0
}
trap remove_package EXIT
"${apt_get[@]}" install --no-install-recommends --reinstall "$deb" >"$OUT_DIR/apt-install.log" 2>&1 || {
    cat "$OUT_DIR/apt-install.log"
    fail "apt-get could not install $deb"
}
installed=1

# What the package installed.
program=/usr/bin/deved6
entry="/usr/share/applications/$app_id.desktop"
metainfo="/usr/share/metainfo/$app_id.metainfo.xml"
for file in "$program" "$entry" "$metainfo" /usr/share/icons/hicolor/48x48/apps/deved6.png; do
    [ -e "$file" ] || fail "the package did not install $file"
done
# The installed program speaks without a display, and its version is the package's.
program_version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" ||
    fail "$program --version failed"
[ "$program_version" = "deved6 $version" ] ||
    fail "$program --version says \"$program_version\", the package is version $version"
desktop-file-validate "$entry"
# The desktop entry and its action start the installed program and show the installed icon.
while read -r command; do
    [ -x "/usr/bin/${command%% *}" ] || fail "the desktop entry starts \"$command\", which is not installed"
done < <(sed -n 's/^Exec=//p' "$entry")
grep -qx 'Exec=deved6 --lang en' "$entry" || fail "the desktop entry has no English action"
entry_icon="$(sed -n 's/^Icon=//p' "$entry")"
[ -e "/usr/share/icons/hicolor/48x48/apps/$entry_icon.png" ] ||
    fail "the desktop entry's icon \"$entry_icon\" is not installed"

appstreamcli validate --no-net "$metainfo"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name release $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
# What a software centre sees: the component, found from the installed metainfo.
appstreamcli get "$app_id" >"$OUT_DIR/appstream-get.txt" || fail "appstreamcli does not find $app_id"

manual="$(dpkg-deb -c "$deb" | grep -o '/usr/share/man/man1/deved6\.1\.gz$')" ||
    fail "the package has no manual page"
if [ -e "$manual" ]; then
    man -aw deved6 | grep -qxF "$manual" || fail "man deved6 does not find $manual"
    page="$manual"
else
    # dpkg leaves manual pages out where it is told to (path-exclude in /etc/dpkg/dpkg.cfg.d,
    # as slim container images do): check the page the package holds.
    grep -rqs 'path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/ || fail "$manual was not installed"
    echo "smoke: dpkg here leaves manual pages out; checking the one in the package"
    mkdir -p "$OUT_DIR/deb"
    dpkg-deb -x "$deb" "$OUT_DIR/deb"
    page="$OUT_DIR/deb$manual"
fi
zcat "$page" >"$OUT_DIR/deved6.1"
quiet_or_fail "groff -ww -man $page" groff -ww -z -man "$OUT_DIR/deved6.1"
quiet_or_fail "man -l $page" env MANWIDTH=80 man --warnings -l "$page"
grep -q 'DEVED6' <(man -l "$page" 2>/dev/null) || fail "man -l $page shows nothing"

shot="$OUT_DIR/screenshot.png"
# A home folder of its own, so that the profile files it may write stay in build/smoke.
mkdir -m 700 "$OUT_DIR/runtime"
HOME="$OUT_DIR/home" XDG_DATA_HOME="$OUT_DIR/home/.local/share" XDG_RUNTIME_DIR="$OUT_DIR/runtime" \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    bash "$0" --inside-x "$program" "$shot"

colours="$(convert "$shot" -format '%k' info:)"
if [ "$colours" -lt 16 ]; then
    fail "the screenshot has only $colours colours: the window was not painted"
fi

# Removal: the package's files, its directories of its own and its component are gone.
remove_package
! dpkg-query -W deved6 >/dev/null 2>&1 || fail "dpkg still knows the package after a purge"
# A directory that was there before stays (it is shared); everything else must be gone.
while read -r path; do
    if [ -e "$path" ] && { [ ! -d "$path" ] || ! grep -qxF "$path" "$OUT_DIR/paths-before"; }; then
        echo "$path"
    fi
done <"$OUT_DIR/paths" >"$OUT_DIR/left"
[ ! -s "$OUT_DIR/left" ] || fail "the purge left: $(tr '\n' ' ' <"$OUT_DIR/left")"
! appstreamcli get "$app_id" >/dev/null 2>&1 || fail "appstreamcli still lists $app_id after the purge"
echo "smoke: the package installed, its main window appeared and the program ended cleanly" \
    "(screenshot $shot); the purge left nothing"
