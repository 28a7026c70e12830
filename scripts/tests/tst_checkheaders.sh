#!/usr/bin/env bash
# Plants headers in a small git tree with a compile_commands.json and checks
# that scripts/check-headers.sh refuses a changed header that forgets an
# include, passes a self-contained one, leaves alone what did not change since
# main unless asked for every header, and leaves out the precompiled header
# the unit's flags name; that a header of a folder with sub-folders only is
# compiled with the flags of a unit inside it, that one no unit gives flags
# to fails rather than passing unchecked, and that on main the headers
# changed since the recorded base are checked. The script is copied, so it reads the small tree.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../check-headers.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
git_() { git -C "$tmp/tree" -c user.name=t -c user.email=t@t -c init.defaultBranch=main "$@" >/dev/null 2>&1; }

# A tree whose main holds a header that is not self-contained (it is not
# checked until it changes) and one unit; the branch "work" starts from main.
make_tree() {
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/scripts" "$tmp/tree/low/sub" "$tmp/tree/build" "$tmp/tree/upper/part"
    cp "$script" "$here/../common.sh" "$here/../sources.py" "$tmp/tree/scripts/"
    printf 'set(ECHOPLAN_FOLDERS\n  low\n  upper\n)\n' > "$tmp/tree/CMakeLists.txt"
    printf '#pragma once\ninline std::string legacy() { return {}; }\n' > "$tmp/tree/low/legacy.h"
    printf '#include "low/legacy.h"\n' > "$tmp/tree/low/unit.cpp"
    # upper/ is a folder of sub-folders: its only unit is in upper/part/.
    printf 'int part() { return 1; }\n' > "$tmp/tree/upper/part/part.cpp"
    local pch="${1:-}" entry='{"directory": "%s", "command": "c++ %s -I%s -std=c++17 -o unit.o -c %s", "file": "%s"}'
    printf "[$entry,\n $entry]\n" \
        "$tmp/tree/build" "$pch" "$tmp/tree" "$tmp/tree/low/unit.cpp" "$tmp/tree/low/unit.cpp" \
        "$tmp/tree/build" "$pch" "$tmp/tree" "$tmp/tree/upper/part/part.cpp" "$tmp/tree/upper/part/part.cpp" \
        > "$tmp/tree/build/compile_commands.json"
    printf 'build/\n' > "$tmp/tree/.gitignore"
    git_ init && git_ add -A && git_ commit -m base
    mkdir -p "$tmp/tree/.ci" && git -C "$tmp/tree" rev-parse HEAD > "$tmp/tree/.ci/checked-base"
    git_ add -A && git_ commit -m "Record where main's checked history starts"
    [ "${on_main:-}" = yes ] || git_ checkout -b work
}

failures=0
total=0
expect() {  # expect <pass|fail> <what> [args of the check...]
    local want="$1" what="$2"; shift 2
    total=$((total + 1))
    if (cd "$tmp/tree" && bash scripts/check-headers.sh build "$@" >"$tmp/out" 2>&1); then got=pass
    elif grep -q "is not self-contained\|is not checked" "$tmp/out"; then got=fail
    else got=error; fi
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: expected $want, got $got"; cat "$tmp/out"; failures=$((failures + 1))
    else
        echo "ok: $what ($got)"
    fi
}

make_tree
expect pass "nothing changed since main (the old header is not checked)"
expect fail "every header checked: the old one relies on its includer" --all
printf '#pragma once\n#include <string>\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/sub/good.h"
expect pass "new self-contained header in a folder without a unit"
printf '#pragma once\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/sub/bad.h"
expect fail "new header that forgets <string>"
rm "$tmp/tree/low/sub/bad.h"
printf '#pragma once\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/sub/bad.hpp"
expect fail "new .hpp header that forgets <string>"
rm "$tmp/tree/low/sub/bad.hpp"
mkdir -p "$tmp/tree/low/builders" && printf '#pragma once\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/builders/bad.h"
expect fail "new header in a folder named build... that forgets <string>"
rm -r "$tmp/tree/low/builders"
git_ add -A && git_ commit -m good
printf '#pragma once\n#include <vector>\ninline std::vector<int> values() { return {}; }\n' >> "$tmp/tree/low/legacy.h"
expect fail "changed old header still missing <string>"
expect fail "header named on the command line" low/legacy.h

printf '#pragma once\ninline std::string upper() { return "a"; }\n' > "$tmp/tree/upper/guard.h"
expect fail "header of a folder of sub-folders that forgets <string>" upper/guard.h
printf '#pragma once\n#include <string>\ninline std::string upper() { return "a"; }\n' > "$tmp/tree/upper/guard.h"
expect pass "self-contained header of a folder of sub-folders" upper/guard.h
mkdir -p "$tmp/tree/stray" && printf '#pragma once\n' > "$tmp/tree/stray/alone.h"
expect fail "header no unit of the build gives flags to" stray/alone.h
rm -r "$tmp/tree/upper/guard.h" "$tmp/tree/stray"

make_tree "-include $tmp/tree/build/cmake_pch.hxx -Winvalid-pch"
printf '#pragma once\n#include <string>\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/good.h"
expect pass "precompiled header of the unit's flags left out (it does not exist)"

on_main=yes make_tree
expect pass "on main, nothing changed since the recorded base"
printf '#pragma once\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/landed.h"
git_ add -A && git_ commit -m "Land a header"
expect fail "on main, a header that landed since the recorded base forgets <string>"

echo "$(( total - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
