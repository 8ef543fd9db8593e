#!/usr/bin/env bash
# tessera --reset-data deletes the saved progress and preferences after a "y" or with --yes,
# and leaves them alone after any other answer or at the end of the input.
set -euo pipefail
tessera="$1"
source_root="$2"
data="$source_root/tests/fixtures/save/basic"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves="$work/save"
progress="$saves/game_progress_new.ini"
prefs="$saves/user_preferences_new.ini"

make_saves() {
    mkdir -p "$saves"
    printf '[world_0]\nstate=2\n[level_0_0]\nstate=2\n' > "$progress"
    printf '[Sound_Music]\nsound=0\n' > "$prefs"
}

# Answers that cancel: the files stay as they were and the run fails.
for answer in "n" "no" "" "yess" "EOF"; do
    make_saves
    before=$(cat "$progress" "$prefs")
    if [ "$answer" = "EOF" ]; then
        input=/dev/null
    else
        printf '%s\n' "$answer" > "$work/answer"
        input="$work/answer"
    fi
    if "$tessera" --reset-data --quiet --save-dir "$saves" --data "$data" < "$input" > "$work/out"
    then
        echo "answer '$answer' must cancel" >&2
        exit 1
    fi
    grep -q "Cancelled: nothing was deleted." "$work/out"
    test "$(cat "$progress" "$prefs")" = "$before"
done

# A "y" (in any case) or --yes resets: the preferences are gone and progress is a first start.
fresh_world_0='[world_0]
state=1'
for how in "answer" "--yes"; do
    make_saves
    if [ "$how" = "--yes" ]; then
        "$tessera" --reset-data --yes --quiet --save-dir "$saves" --data "$data" \
            < /dev/null > "$work/out"
    else
        printf ' Yes\n' | "$tessera" --reset-data --quiet --save-dir "$saves" --data "$data" \
            > "$work/out"
    fi
    grep -q "Deleted the saved preferences (user_preferences_new.ini)." "$work/out"
    grep -q "Deleted the saved progress (game_progress_new.ini)." "$work/out"
    test ! -e "$prefs"
    test "$(head -2 "$progress")" = "$fresh_world_0"
    test "$(grep -c '^\[' "$progress")" -eq 22
done

# Nothing to delete is not an error.
rm -rf "$saves"
"$tessera" --reset-data --yes --quiet --save-dir "$saves" --data "$data" > "$work/out"
grep -q "There were no saved preferences" "$work/out"
grep -q "There was no saved progress" "$work/out"
echo "reset data: ok"
