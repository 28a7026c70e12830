#!/usr/bin/env bash
# Makes commits on a branch of a small git tree and checks that
# scripts/check-commits.sh passes short single-change summaries and refuses a
# summary over 72 characters or one that joins two changes with ";", counting
# characters in any locale; that on a branch it reads nothing of main's own
# history, and that on main it reads what came after the recorded base.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../check-commits.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
git_() { git -C "$tmp/tree" -c user.name=t -c user.email=t@t -c init.defaultBranch=main "$@" >/dev/null 2>&1; }

make_tree() {  # main holds a long summary of old: it is not read
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/scripts" "$tmp/tree/.ci"
    cp "$script" "$here/../common.sh" "$tmp/tree/scripts/"
    git_ init && git_ add -A && git_ commit -m "$(printf 'x%.0s' $(seq 1 90))"
    # main records where its checked history starts: after the long summary.
    echo "${recorded:-$(git -C "$tmp/tree" rev-parse HEAD)}" > "$tmp/tree/.ci/checked-base"
    git_ add -A && git_ commit -m "Record where main's checked history starts"
    [ "${on_main:-}" = yes ] || git_ checkout -b work
}
commit() { echo "$RANDOM" >> "$tmp/tree/file"; git_ add -A; git_ commit -m "$1"; }

failures=0
total=0
expect() {  # expect <pass|fail> <what> <summary...>
    local want="$1" what="$2"; shift 2
    make_tree; total=$((total + 1))
    local s; for s in "$@"; do commit "$s"; done
    if (cd "$tmp/tree" && LC_ALL="${locale:-C.UTF-8}" bash scripts/check-commits.sh >"$tmp/out" 2>&1); then got=pass; else got=fail; fi
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: expected $want, got $got"; cat "$tmp/out"; failures=$((failures + 1))
    else
        echo "ok: $what ($got)"
    fi
}

seventy_two="Refuse container frames outside the mapped area of a file that was cut.."
[ ${#seventy_two} -eq 72 ] || { echo "the 72-character summary has ${#seventy_two}"; exit 1; }
expect pass "no commit since main"
expect pass "short summaries" "Refuse container frames outside the mapped area" "Name the cause"
expect pass "a summary of exactly 72 characters" "$seventy_two"
expect fail "a summary of 73 characters" "${seventy_two}x"
expect fail "one long summary among short ones" "Name the cause" "$(printf 'y%.0s' $(seq 1 100))"
expect fail "two changes joined with a semicolon" "Clamp the gate end; read thickness through the axis"
expect pass "72 characters of a script with accents (characters, not bytes)" "$(printf 'é%.0s' $(seq 1 72))"
dashes="Draw the gate's start – its end – and its level in the view frames again"
[ "$(printf '%s' "$dashes" | LC_ALL=C.UTF-8 wc -m)" -eq 72 ] || { echo "the dashed summary is not 72 characters"; exit 1; }
locale=C
expect pass "72 characters with two en dashes in the C locale" "$dashes"
expect fail "73 characters with two en dashes in the C locale" "${dashes}x"
locale=""

on_main=yes
expect pass "on main, nothing since the recorded base"
expect pass "on main, short summaries since the recorded base" "Name the cause"
expect fail "on main, a long summary since the recorded base" "Name the cause" "${seventy_two}x"
expect fail "on main, two changes joined since the recorded base" "Clamp the gate end; read the axis"
recorded=0123456789abcdef0123456789abcdef01234567
expect fail "on main, a recorded base that is not in the history" "Name the cause"
recorded=""
on_main=""

echo "$(( total - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
