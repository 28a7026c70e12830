#!/usr/bin/env bash
# In a small tree: catalogues written from one translated text and finished
# in every language pass scripts/update-translations.py --check; a text the
# code translates that the catalogues lack, one they hold that the code no
# longer has, and a translation left unfinished each fail; a translation
# edited in a catalogue and not in its words table fails the fill check. Then
# the real tree passes both: every text it translates is finished in every
# language, as its words tables say.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../update-translations.py"
fill="$here/../fill-translations.py"
root="$(cd "$here/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

source_with() {
    mkdir -p "$tmp/tree/ylib"
    {
        echo '#include <QCoreApplication>'
        for text in "$@"; do
            printf 'QString f%s() { return QCoreApplication::translate("Planted", "%s"); }\n' "${#text}" "$text"
        done
    } > "$tmp/tree/ylib/planted.cpp"
}

# A tree whose catalogues hold "A planted text", finished everywhere.
fresh() {
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/resources/translations"
    source_with "A planted text"
    (cd "$tmp/tree" && python3 "$script" >/dev/null 2>&1)
    sed -i 's|<translation type="unfinished"></translation>|<translation>Un texte planté</translation>|' \
        "$tmp"/tree/resources/translations/*.ts
    mkdir -p "$tmp/tree/resources/translations/words"
    printf 'T = {"A planted text": "Un texte planté"}\nBY_CONTEXT = {}\n' > "$tmp/tree/resources/translations/words/fr.py"
}

# expect pass|fail <what> [check command]: the catalogue check by default
expect() {
    local want="$1" what="$2" got
    shift 2
    [ "$#" -gt 0 ] || set -- "$script" --check
    if (cd "$tmp/tree" && python3 "$@" >"$tmp/out" 2>&1); then got=pass; else got=fail; fi
    [ -n "${VERBOSE:-}" ] && cat "$tmp/out"
    if [ "$got" = "$want" ]; then
        echo "ok: $what ($want)"
    else
        echo "FAIL: $what: expected $want"; cat "$tmp/out"; failures=$((failures + 1))
    fi
}

fresh
expect pass "catalogues in step and finished"

fresh
source_with "A planted text" "A text added to the code"
expect fail "a translated text the catalogues lack"

fresh
source_with "Another text"
expect fail "a text the code no longer has"

fresh
sed -i 's|<translation>Un texte planté</translation>|<translation type="unfinished"></translation>|' \
    "$tmp/tree/resources/translations/echoplan_fr.ts"
expect fail "a translation left unfinished"

fresh
expect pass "catalogue as its words table says" "$fill" --check fr

fresh
sed -i 's|<translation>Un texte planté</translation>|<translation>Un texte retouché</translation>|' \
    "$tmp/tree/resources/translations/echoplan_fr.ts"
expect fail "a translation edited in the catalogue alone" "$fill" --check fr

for table in "$root"/resources/translations/words/*.py; do
    code="$(basename "$table" .py)"
    if ! (cd "$root" && python3 "$fill" --check "$code" >"$tmp/out" 2>&1); then
        echo "FAIL: the tree's $code catalogues"; cat "$tmp/out"; failures=$((failures + 1))
    fi
done

if (cd "$root" && python3 "$script" --check >"$tmp/out" 2>&1); then
    echo "ok: the tree passes"
else
    echo "FAIL: the tree"; grep -v "Qualifying with\|lacks Q_OBJECT\|without context" "$tmp/out"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"
