#!/usr/bin/env bash
# Fails on a commit since the branch left main whose summary is longer than
# 72 characters or joins two changes with ";": one change per commit, said in
# a line that fits a log. Merges are read too: their summary says what they
# bring.
#   scripts/check-commits.sh [BASE]
# BASE defaults to ECHOPLAN_COMMIT_BASE, else the merge-base of HEAD with
# main (or origin/main); on main itself, the base recorded in
# .ci/checked-base, so that what lands on main is read as well.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source "$root/scripts/common.sh"

base="${1:-${ECHOPLAN_COMMIT_BASE:-$(echoplan_check_base)}}"
if [ -z "$base" ]; then
    echo "check-commits: no merge-base with main and no recorded base: nothing checked"
    exit 0
fi

bad=0
checked=0
while IFS=$'\t' read -r hash summary; do
    [ -n "$hash" ] || continue
    checked=$((checked + 1))
    # Characters, not bytes, whatever the locale: UTF-8 continuation bytes
    # are not counted.
    length=$(printf '%s' "$summary" | LC_ALL=C tr -d '\200-\277' | LC_ALL=C wc -c)
    if [ "$length" -gt 72 ]; then
        echo "check-commits: ${hash:0:10} has a summary of $length characters (at most 72): $summary"
        bad=$((bad + 1))
    elif [[ "$summary" == *";"* ]]; then
        echo "check-commits: ${hash:0:10} joins changes with \";\" (one change per commit): $summary"
        bad=$((bad + 1))
    fi
done < <(git log --encoding=UTF-8 --format='%H%x09%s' "$base..HEAD")

echo "check-commits: $checked commit(s) since $(git rev-parse --short "$base"), $bad refused"
[ "$bad" -eq 0 ]
