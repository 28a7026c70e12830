#!/usr/bin/env bash
# Plants an upward include of each spelling in a small tree of two layers and
# checks that scripts/check-layers.sh refuses it, and that the clean tree and
# a downward include pass; the same inside config/ and views/, whose
# sub-folders keep an inner order, and that a tolerated back edge passes
# while it has an include and fails once it has none; that only build trees
# are left out, .hpp headers read and folders read at any depth. The script
# is copied, so it reads the small tree; each case names the tolerated pairs
# itself.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../check-layers.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

make_tree() {
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/scripts" "$tmp/tree/low/sub" "$tmp/tree/high/class" "$tmp/tree/libs/util"
    mkdir -p "$tmp/tree/config/geometry" "$tmp/tree/config/curves" "$tmp/tree/config/scans" \
        "$tmp/tree/views/process" "$tmp/tree/views/class"
    cp "$script" "$here/../common.sh" "$here/../sources.py" "$tmp/tree/scripts/"
    printf 'set(ECHOPLAN_FOLDERS\n  libs/util\n  low\n  high\n  config\n  views\n)\nset(ECHOPLAN_TOOL_FOLDERS bench)\n' > "$tmp/tree/CMakeLists.txt"
    printf 'set(CONFIG_LAYERS geometry curves # the sizing curves\n  scans . csv)\n' > "$tmp/tree/config/CMakeLists.txt"
    printf 'set(VIEWS_LAYERS draw process class)\n' > "$tmp/tree/views/CMakeLists.txt"
    for f in config/file.h config/geometry/probe.h config/curves/dac.h config/scans/scan.h \
        views/process/limits.h views/class/view.h; do
        echo '#pragma once' > "$tmp/tree/$f"
    done
    echo '#pragma once' > "$tmp/tree/high/class/view.h"
    mkdir -p "$tmp/tree/views/draw" && echo '#pragma once' > "$tmp/tree/views/draw/stage.h"
    echo '#pragma once' > "$tmp/tree/libs/util/storage.h"
    printf '#pragma once\n#include <QString>\n#include "util/storage.h"\n' > "$tmp/tree/low/sub/file.h"
}

failures=0
total=0
tolerated=""
expect() {  # expect <pass|fail> <what> <include line> [file that gets it] [empty file made beside]
    make_tree; total=$((total + 1))
    [ -n "${4:-}" ] && mkdir -p "$(dirname "$tmp/tree/$4")"
    [ -n "${5:-}" ] && mkdir -p "$(dirname "$tmp/tree/$5")" && touch "$tmp/tree/$5"
    [ -n "$3" ] && echo "$3" >> "$tmp/tree/${4:-low/sub/file.h}"
    # A build file planted beside, "path" and text.
    if [ -n "${plant_file:-}" ]; then
        mkdir -p "$(dirname "$tmp/tree/$plant_file")" && printf '%s\n' "$plant_text" > "$tmp/tree/$plant_file"
    fi
    if (cd "$tmp/tree" && CHECK_LAYERS_TOLERATED="$tolerated" bash scripts/check-layers.sh >"$tmp/out" 2>&1); then
        got=pass
    else
        got=fail
    fi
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

expect fail "geometry includes curves" '#include "config/curves/dac.h"' config/geometry/probe.h
expect fail "geometry includes curves through ../" '#include "../curves/dac.h"' config/geometry/probe.h
expect fail "geometry includes curves in angles" '#include <config/curves/dac.h>' config/geometry/probe.h
expect pass "curves include geometry" '#include "config/geometry/probe.h"' config/curves/dac.h
tolerated="config:scans>."
expect pass "a tolerated back edge: scans include the file" '#include "config/file.h"' config/scans/scan.h
expect fail "a tolerated pair with no include left" ""
tolerated=""
expect fail "the same back edge, not tolerated" '#include "config/file.h"' config/scans/scan.h
expect fail "process includes class" '#include "views/class/view.h"' views/process/limits.h
expect pass "class includes process" '#include "../process/limits.h"' views/class/view.h
expect fail "draw includes class" '#include "views/class/view.h"' views/draw/stage.h
expect pass "process includes draw" '#include "views/draw/stage.h"' views/process/limits.h
expect fail "a sub-folder inside draw includes class" '#include "views/class/view.h"' views/draw/cursors/cursor.h

# Every folder with sources is named by a list.
expect fail "an unlisted sub-folder of config includes upward" '#include "views/class/view.h"' config/tools/tool.cpp
expect fail "an unlisted sub-folder of config, no include at all" '#pragma once' config/extra/thing.h
expect fail "a sub-folder of an unlayered folder includes upward" '#include "high/class/view.h"' low/tools/tool.cpp
expect fail "a library folder in no list" '#pragma once' libs/other/other.h
expect fail "a top folder in no list" '#pragma once' stray/stray.h
expect pass "a tool folder includes anything" '#include "views/class/view.h"' bench/bench_view.cpp
expect pass "tests include anything" '#include "views/class/view.h"' config/tests/tst_file.cpp
# A program is one a build file names; a line "int main(" makes none.
plant_file=low/CMakeLists.txt plant_text='add_executable(gen EXCLUDE_FROM_ALL gen/gen.cpp)'
expect pass "a generator includes anything" $'int main() { return 0; }\n#include "high/class/view.h"' low/gen/gen.cpp
plant_file=low/CMakeLists.txt plant_text='add_executable(gen ${PROJECT_SOURCE_DIR}/low/gen/gen.cpp)'
expect pass "a generator named from the top includes anything" $'int main() { return 0; }\n#include "high/class/view.h"' low/gen/gen.cpp
plant_file=low/tests/CMakeLists.txt plant_text='add_executable(tst ${PROJECT_SOURCE_DIR}/low/sub/lib.cpp)'
expect fail "a library source a test program also compiles is read" '#include "high/class/view.h"' low/sub/lib.cpp
plant_file="" plant_text=""
expect fail "a library source with a line int main( is read" $'int main() { return 0; }\n#include "high/class/view.h"' low/sub/lib.cpp

# Only build trees are left out; every library header spelling is read, at
# any depth.
expect fail "a config sub-folder named build... is read (unlisted)" '#pragma once' config/buildinfo/info.h
expect fail "a views folder named build... is read" '#include "views/class/view.h"' views/draw/builders/maker.h
expect fail "a top folder named build... is read (unlisted)" '#pragma once' buildtools/tool.h
expect pass "the presets' build tree is left out" '#include "views/class/view.h"' build/dev/views/draw/gen.h
expect pass "a configured build tree is left out" '#include "views/class/view.h"' \
    out/views/draw/gen.h out/CMakeCache.txt
expect fail "a .hpp header includes upward" '#include "views/class/view.h"' views/draw/stage.hpp
expect fail "a .c source includes upward" '#include "views/class/view.h"' views/draw/stage.c
expect fail "a folder inside a config sub-folder includes upward" '#include "config/curves/dac.h"' \
    config/geometry/extra/probe2.h

echo "$(( total - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
