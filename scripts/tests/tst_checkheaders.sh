#!/usr/bin/env bash
# Plants headers in a small git tree with a compile_commands.json and checks
# that scripts/check-headers.sh refuses a changed header that forgets an
# include, passes a self-contained one, leaves alone what did not change since
# main unless asked for every header, and leaves out the precompiled header
# the unit's flags name. The script is copied, so it reads the small tree.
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
    mkdir -p "$tmp/tree/scripts" "$tmp/tree/low/sub" "$tmp/tree/build"
    cp "$script" "$here/../common.sh" "$tmp/tree/scripts/"
    printf '#pragma once\ninline std::string legacy() { return {}; }\n' > "$tmp/tree/low/legacy.h"
    printf '#include "low/legacy.h"\n' > "$tmp/tree/low/unit.cpp"
    local pch="${1:-}"
    printf '[{"directory": "%s", "command": "c++ %s -I%s -std=c++17 -o unit.o -c %s", "file": "%s"}]\n' \
        "$tmp/tree/build" "$pch" "$tmp/tree" "$tmp/tree/low/unit.cpp" "$tmp/tree/low/unit.cpp" \
        > "$tmp/tree/build/compile_commands.json"
    printf 'build/\n' > "$tmp/tree/.gitignore"
    git_ init && git_ add -A && git_ commit -m base && git_ checkout -b work
}

failures=0
total=0
expect() {  # expect <pass|fail> <what> [args of the check...]
    local want="$1" what="$2"; shift 2
    total=$((total + 1))
    if (cd "$tmp/tree" && bash scripts/check-headers.sh build "$@" >"$tmp/out" 2>&1); then got=pass
    elif grep -q "is not self-contained" "$tmp/out"; then got=fail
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
git_ add -A && git_ commit -m good
printf '#pragma once\n#include <vector>\ninline std::vector<int> values() { return {}; }\n' >> "$tmp/tree/low/legacy.h"
expect fail "changed old header still missing <string>"
expect fail "header named on the command line" low/legacy.h

make_tree "-include $tmp/tree/build/cmake_pch.hxx -Winvalid-pch"
printf '#pragma once\n#include <string>\ninline std::string name() { return "a"; }\n' > "$tmp/tree/low/good.h"
expect pass "precompiled header of the unit's flags left out (it does not exist)"

echo "$(( total - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
