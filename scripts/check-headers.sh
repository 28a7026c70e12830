#!/usr/bin/env bash
# Compiles each header changed since the branch left main alone
# (-fsyntax-only, with the flags of a unit that includes it or of its folder,
# read from the build's compile_commands.json, precompiled headers left out), so that a header that
# forgets an include fails here and not only in a build without precompiled
# headers or on another compiler.
#   scripts/check-headers.sh [BUILD_DIR] [--all | HEADER...]
# BUILD_DIR defaults to build/dev. With --all: every library header (tests,
# fuzz targets and the tool folders left out). Without headers: the tracked
# and untracked library headers changed since ECHOPLAN_HEADER_BASE (default: the
# merge-base of HEAD with main, or origin/main; on main itself, the base
# recorded in .ci/checked-base). ECHOPLAN_HEADER_JOBS sets the parallel
# compiles (default: nproc). A header no unit of the build gives flags to
# fails: it is not passed unchecked.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

build="${1:-build/dev}"
[ $# -gt 0 ] && shift
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "check-headers: no $db: configure the build first" >&2; exit 1; }

# The library headers of a list: those of the one list of library sources
# that every check reads (scripts/sources.py: .h and .hpp, tests, fuzz
# targets, tool folders and build trees left out).
library_headers() {
    grep -Fxf <(python3 "$root/scripts/sources.py" --headers) || true
}

if [ "${1:-}" = --all ]; then
    source "$root/scripts/common.sh"
    mapfile -t headers < <(python3 "$root/scripts/sources.py" --headers)
elif [ $# -gt 0 ]; then
    headers=("$@")
else
    source "$root/scripts/common.sh"
    base="${ECHOPLAN_HEADER_BASE:-$(echoplan_check_base)}"
    if [ -z "$base" ]; then
        echo "check-headers: no merge-base with main and no recorded base: nothing checked"
        exit 0
    fi
    mapfile -t headers < <({ git diff --name-only --diff-filter=d "$base" -- '*.h' '*.hpp'
                             git ls-files --others --exclude-standard -- '*.h' '*.hpp'; } | sort -u | library_headers)
fi
if [ ${#headers[@]} -eq 0 ]; then
    echo "check-headers: no header changed"
    exit 0
fi

# One command per header: the flags of the header's own unit (same name), else
# of a unit in its folder, else in the nearest folder above that has one.
commands="$(mktemp)"
trap 'rm -f "$commands"' EXIT
python3 - "$db" "$root" "${headers[@]}" >"$commands" <<'EOF'
import json, os, re, shlex, sys

db, root, headers = sys.argv[1], sys.argv[2], sys.argv[3:]
units = {}
for entry in json.load(open(db)):
    f = os.path.realpath(entry["file"])
    if f.endswith((".cpp", ".cc", ".cxx")) and "_autogen" not in f:
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        units.setdefault(os.path.dirname(f), []).append((f, entry["directory"], args))

def flags(args):
    out, skip = [], 0
    i = 1
    while i < len(args):
        a = args[i]
        if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            i += 2; continue
        # The precompiled header: gcc's -include of cmake_pch.hxx, clang's
        # -Xclang -include-pch/-include pairs.
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            i += 2; continue
        if a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            i += 4; continue
        if a in ("-Winvalid-pch", "-MD", "-MMD") or a.startswith("-fpch"):
            i += 1; continue
        out.append(a)
        i += 1
    return out

def includes(unit, name):
    try:
        text = open(unit, errors="replace").read()
    except OSError:
        return False
    return re.search(r'#\s*include\s*["<]([^">]*/)?' + re.escape(name) + r'[">]', text) is not None

for h in headers:
    path = os.path.realpath(os.path.join(root, h))
    if not os.path.isfile(path):
        continue
    d = os.path.dirname(path)
    stem = os.path.splitext(os.path.basename(path))[0]
    name = os.path.basename(path)
    chosen = None
    while chosen is None and d.startswith(root) and d != root:
        cands = units.get(d, [])
        same = [c for c in cands if os.path.splitext(os.path.basename(c[0]))[0] == stem]
        # A unit that includes the header has the definitions and libraries
        # it was written for (a test fixture's data folder, say).
        users = [c for c in cands if includes(c[0], name)]
        chosen = (same or users or [None])[0]
        if chosen is None and cands:
            # The folder has units but none uses the header: one that does,
            # wherever it is, else any unit of the folder.
            anywhere = [c for cs in units.values() for c in cs if includes(c[0], name)]
            chosen = (anywhere or cands)[0]
        d = os.path.dirname(d)
    if chosen is None:
        # A folder of sub-folders only (commonUI/guardedcall.h): a unit that
        # includes the header, else one of the folders inside it, which are
        # the same library.
        here = os.path.dirname(path)
        anywhere = [c for cs in units.values() for c in cs if includes(c[0], name)]
        inside = [c for k, cs in sorted(units.items()) if k.startswith(here + os.sep) for c in cs]
        chosen = (anywhere or inside or [None])[0]
    if chosen is None:
        print(f"none\t{h}\tno unit of the build in or around its folder to take the flags from")
        continue
    _, directory, args = chosen
    # A unit that only includes the header: a header compiled as the main
    # file warns of its own #pragma once.
    cmd = [args[0]] + flags(args) + ["-fsyntax-only", "-x", "c++", "-"]
    print("check\t" + h + "\t" + path + "\t" + directory + "\t" + shlex.join(cmd))
EOF

failures="$(mktemp)"
trap 'rm -f "$commands" "$failures"' EXIT
check_one() {
    local h="$1" path="$2" dir="$3" cmd="$4" out
    if ! out="$(cd "$dir" && printf '#include "%s"\n' "$path" | eval "$cmd" 2>&1)"; then
        printf '%s\n' "check-headers: $h is not self-contained:" "$out" | head -n 20
        echo "$h" >>"$failures_file"
    fi
}
export -f check_one
export failures_file="$failures"

# A header that cannot be compiled is not passed: it fails with its reason.
checked=0
while IFS=$'\t' read -r kind h rest; do
    if [ "$kind" = none ]; then
        echo "check-headers: $h is not checked: $rest"
        echo "$h" >>"$failures"
    else
        checked=$((checked + 1))
    fi
done <"$commands"
grep $'^check\t' "$commands" | cut -f2- | tr '\n' '\0' \
    | xargs -0 -r -n 1 -P "${ECHOPLAN_HEADER_JOBS:-$(nproc 2>/dev/null || echo 2)}" \
        bash -c 'IFS=$'"'"'\t'"'"' read -r h path dir cmd <<<"$1"; check_one "$h" "$path" "$dir" "$cmd"' _

bad=$(wc -l <"$failures")
echo "check-headers: $checked header(s) compiled alone, $bad not self-contained or not checked"
[ "$bad" -eq 0 ]
