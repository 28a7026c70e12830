#!/usr/bin/env bash
# Plants an upward include of each spelling in a small tree of two layers and
# checks that scripts/check-layers.sh refuses it, and that the clean tree and
# a downward include pass. The script is copied, so it reads the small tree.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../check-layers.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

make_tree() {
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/scripts" "$tmp/tree/low/sub" "$tmp/tree/high/class" "$tmp/tree/libs/util"
    cp "$script" "$tmp/tree/scripts/"
    printf 'set(ECHOPLAN_FOLDERS\n  libs/util\n  low\n  high\n)\n' > "$tmp/tree/CMakeLists.txt"
    echo '#pragma once' > "$tmp/tree/high/class/view.h"
    echo '#pragma once' > "$tmp/tree/libs/util/storage.h"
    printf '#pragma once\n#include <QString>\n#include "util/storage.h"\n' > "$tmp/tree/low/sub/file.h"
}

failures=0
total=0
expect() {  # expect <pass|fail> <what> <include line>
    make_tree; total=$((total + 1))
    [ -n "$3" ] && echo "$3" >> "$tmp/tree/low/sub/file.h"
    if (cd "$tmp/tree" && bash scripts/check-layers.sh >"$tmp/out" 2>&1); then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAIL: $2: expected $1, got $got"; cat "$tmp/out"; failures=$((failures + 1))
    else
        echo "ok: $2 ($got)"
    fi
}

expect pass "clean tree" ""
expect fail "quoted include from the top" '#include "high/class/view.h"'
expect fail "angle include from the top" '#include <high/class/view.h>'
expect fail "quoted include through ../" '#include "../../high/class/view.h"'
expect fail "angle include with spaces" '  #  include   <high/class/view.h>'
expect pass "include of a lower folder through libs/" '#include <util/storage.h>'
expect pass "system header" '#include <vector>'

echo "$(( total - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
