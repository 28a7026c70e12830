#!/usr/bin/env bash
# A cursor reaches the other cursors of its view only through CursorHost.
# Compiled with the flags the build gives a cursor source (read from the
# build's compile_commands.json, precompiled header and outputs left out), a
# use of the host's operations compiles, while asking the host for the cursor
# manager or including the manager's header does not.
#   tst_cursorhost.sh BUILD_DIR
set -uo pipefail
build="${1:?usage: tst_cursorhost.sh BUILD_DIR}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The directory and command of a cursor source's compile, reading stdin.
python3 - "$build/compile_commands.json" "$root/views/draw/cursors/ybox.cpp" >"$tmp/command" <<'PY' || exit 1
import json, os, shlex, sys
db, unit = sys.argv[1], os.path.realpath(sys.argv[2])
for entry in json.load(open(db)):
    if os.path.realpath(os.path.join(entry["directory"], entry["file"])) != unit:
        continue
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, i = [args[0]], 1
    while i < len(args):
        a = args[i]
        if a in ("-o", "-c", "-MF", "-MT", "-MQ") or (a == "-include" and "cmake_pch" in args[i + 1]):
            i += 2
            continue
        if a == "-Xclang" and args[i + 1] in ("-include-pch", "-include"):
            i += 4
            continue
        if a not in ("-Winvalid-pch", "-MD", "-MMD") and not a.startswith("-fpch"):
            out.append(a)
        i += 1
    print(entry["directory"])
    print(shlex.join(out + ["-fsyntax-only", "-x", "c++", "-"]))
    sys.exit(0)
sys.exit(f"tst_cursorhost: {unit} is not in {db}")
PY
dir="$(sed -n 1p "$tmp/command")"
cmd="$(sed -n 2p "$tmp/command")"

failures=0
expect() {  # expect <pass|fail> <what> <text of the error, when it fails> <source>
    local want="$1" what="$2" error="$3" source="$4" got
    if (cd "$dir" && printf '%s\n' "$source" | eval "$cmd") >"$tmp/out" 2>&1; then got=pass
    elif grep -q -- "$error" "$tmp/out"; then got=fail
    else got=error; fi
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: expected $want, got $got"; head -n 20 "$tmp/out"; failures=$((failures + 1))
    else
        echo "ok: $what ($got)"
    fi
}

host='#include "views/draw/cursors/cursorhost.h"'
expect pass "the host's peer operations" - "$host
bool peers(CursorHost* view)
{
    view->writeCursorRawResults();
    return view->cursorAxes().horizontal.kind() == view->cursorAxes().vertical.kind()
        && view->viewCursors().isEmpty() && !view->cursorOfType(1) && !view->curveAmplitudeReference()
        && view->keyStepFactor() > 0 && view->cursorsSearchedSince(1);
}"
expect fail "the cursor manager asked of the host" "no member named.*cursorManager" "$host
void reach(CursorHost* view) { view->cursorManager(); }"
expect fail "the manager's header included" "through its CursorHost, not through their manager" \
    '#include "views/draw/yviewcursormanager.h"'

[ "$failures" -eq 0 ]
