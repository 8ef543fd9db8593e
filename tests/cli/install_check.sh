#!/usr/bin/env bash
# Installs the build into a temporary prefix: the program, its data, a valid desktop file and
# AppStream metainfo, and an icon; the installed program reads the installed data without --data.
# Skips (77) when the validators are missing (scripts/install-deps.sh test installs them).
set -euo pipefail
tessera="$1"
source_root="$2"
build=$(dirname "$tessera")
for tool in desktop-file-validate appstreamcli strace cmake; do
    if ! command -v "$tool" > /dev/null; then
        echo "install check: $tool is missing (scripts/install-deps.sh test installs it)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.txt"
id=org.tessera.Tessera
test -x "$prefix/bin/tessera" || fail "no program in bin/"
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'Categories=Game;LogicGame;' "$prefix/share/applications/$id.desktop" ||
    fail "the desktop file's categories"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$work/as.txt" ||
    { cat "$work/as.txt" >&2; fail "the metainfo does not validate"; }
icon="$prefix/share/icons/hicolor/256x256/apps/$id.png"
[[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
    fail "the icon is not a PNG"
for ini in "$source_root"/data/*.ini; do
    cmp -s "$ini" "$prefix/share/tessera/$(basename "$ini")" || fail "$(basename "$ini") not installed"
done

# The installed program opens its content from the installed data folder, never from the
# source tree the build came from.
[[ -f "$source_root/data/levels.ini" ]] || fail "the source tree has no data/levels.ini"
# (LeakSanitizer cannot run under strace: a sanitizer build skips its leak check here.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=openat -o "$work/trace.txt" "$prefix/bin/tessera" --headless --quiet --frames 5 --save-dir "$work/save"
grep -E "\"$prefix/share/tessera/+levels.ini\".*= [0-9]+$" "$work/trace.txt" > /dev/null ||
    fail "the installed program did not read $prefix/share/tessera/levels.ini"
source_data=$(cd "$source_root/data" && pwd)
if grep -E "\"$source_data/[^\"]*\.ini\".*= [0-9]+$" "$work/trace.txt"; then
    fail "the installed program read the source tree's data"
fi
echo "install check: ok"
