#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it as a player and a
# packager would: lintian, the desktop entry, the AppStream metadata, both
# manual pages; then the unpacked game (dpkg-deb -x) runs headless with a
# fresh HOME: the title appears, the records land in that home's
# .local/share/velkaro/save/, and nothing is written inside the unpacked tree,
# which is read-only for the run. Last, the command line and the failures.
# Usage: scripts/check_package.sh [BUILD_DIR]   (needs SETUP_TESTS packages)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
app_id="$(sed -n 's/^VELKARO_APP_ID:[A-Z]*=//p' "$build/CMakeCache.txt")"
[ -n "$app_id" ] || app_id="$(sed -n 's/^set(VELKARO_APP_ID "\(.*\)")$/\1/p' "$here/CMakeLists.txt")"

failures=0
check() {  # check NAME COMMAND...: runs the command, counts a failure
  local name="$1"; shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

work="$(mktemp -d)"
chmod 755 "$work"
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

echo "== building the package"
# cpack installs what the build holds: bring it up to date first.
cmake --build "$build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; exit 1; }
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/pkg/*.deb)"
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"
dpkg-deb -f "$deb" Package Version Section Depends

echo "== lintian"
lintian_ok() { lintian --fail-on error "$deb" | tee "$work/lintian.txt"; }
check "lintian reports no errors" lintian_ok

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

echo "== desktop entry, metadata, manual pages"
check "desktop-file-validate" desktop-file-validate "$usr/share/applications/$app_id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml"
man_renders() {  # the page renders, without a warning of groff
  local out
  out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >"$work/man.txt")"
  [ -z "$out" ] && grep -q "$2" "$work/man.txt" || { echo "$out"; return 1; }
}
check "man -l velkaro.6" man_renders "$usr/share/man/man6/velkaro.6.gz" "EXIT STATUS"
check "man -l velkaro-scored.8" man_renders "$usr/share/man/man8/velkaro-scored.8.gz" "systemd unit"
has_files() { for f in "$@"; do [ -s "$f" ] || { echo "missing: $f"; return 1; }; done; }
check "layout" has_files "$usr/games/velkaro" "$usr/bin/velkaro-scored" "$usr/share/velkaro/save/lang.ini" \
  "$usr/share/velkaro/save/replay_00.dat" "$usr/share/doc/velkaro/copyright" "$usr/share/doc/velkaro/README.md" \
  "$usr/share/doc/velkaro/LICENSE" "$usr/lib/systemd/system/velkaro-scored.service" \
  "$usr/share/icons/hicolor/48x48/apps/$app_id.png" "$usr/share/icons/hicolor/64x64/apps/$app_id.png" \
  "$usr/share/icons/hicolor/128x128/apps/$app_id.png" "$usr/share/icons/hicolor/256x256/apps/$app_id.png"
if command -v systemd-analyze >/dev/null; then
  # Its directives checked against this machine's systemd, the server's path
  # taken inside the unpacked tree.
  sed "s|^ExecStart=/usr/|ExecStart=$usr/|" "$usr/lib/systemd/system/velkaro-scored.service" \
    >"$work/velkaro-scored.service"
  check "systemd unit" systemd-analyze verify --man=no "$work/velkaro-scored.service"
fi

echo "== the unpacked game, headless, with a fresh HOME"
home="$work/home"; out="$work/out"
mkdir -p "$home" "$out"
# As root, file modes do not stop a write: the game then runs as nobody.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home" "$out"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$work/before.txt"
chmod -R a-w "$root"
game=(env -i PATH=/usr/bin:/bin HOME="$home" SDL_AUDIODRIVER=dummy "${as_player[@]}" "$usr/games/velkaro")
status=0
"${game[@]}" --headless --draw-shots-only --frames 480 --trace "$out/trace.txt" --shot "470:$out/title.bmp" \
  >"$out/stdout.txt" 2>"$out/stderr.txt" || status=$?
chmod -R u+w "$root"
snapshot >"$work/after.txt"
check "the game ran (exit 0)" test "$status" -eq 0
check "the title appeared" grep -q " menuTitle" "$out/trace.txt"
check "the title's picture was saved" test -s "$out/title.bmp"
save="$home/.local/share/velkaro/save"
check "records written in the home's .local/share/velkaro/save" has_files "$save/config_v111.dat" "$save/key.dat"
check "nothing written inside the unpacked tree" diff "$work/before.txt" "$work/after.txt"
[ -s "$out/stderr.txt" ] && { echo "the game's standard error:"; cat "$out/stderr.txt"; }

echo "== the command line"
exits() {  # exits CODE TEXT STREAM ARGS...: exit code, and TEXT in stdout or stderr
  local code="$1" text="$2" stream="$3"; shift 3
  local got=0
  "${game[@]}" "$@" >"$out/o.txt" 2>"$out/e.txt" || got=$?
  [ "$got" -eq "$code" ] || { echo "exit $got, wanted $code"; cat "$out/e.txt"; return 1; }
  grep -q -- "$text" "$out/$stream.txt" || { echo "no '$text' in $stream"; cat "$out/$stream.txt"; return 1; }
}
check "--help exits 0 with the usage" exits 0 "--verify-replay" o --help
check "--version exits 0 with the version" exits 0 "^velkaro [0-9]" o --version
check "--bogus exits 2 with the usage" exits 2 "usage: velkaro" e --bogus
mkdir -p "$work/noversion"
check "a game folder without its version file fails with the message" \
  exits 1 "バージョンファイルがありません" e --headless --root "$work/noversion"
nodisplay() {
  local got=0
  env -i PATH=/usr/bin:/bin HOME="$home" SDL_AUDIODRIVER=dummy "${as_player[@]}" "$usr/games/velkaro" --frames 5 \
    >"$out/o.txt" 2>"$out/e.txt" || got=$?
  [ "$got" -ne 0 ] && grep -q "display" "$out/e.txt" || { echo "exit $got"; cat "$out/e.txt"; return 1; }
}
check "a start without a display fails with a message" nodisplay

if [ "$failures" -ne 0 ]; then
  echo "package checks: $failures failed"
  exit 1
fi
echo "package checks: all passed"
