#!/usr/bin/env bash
# Fails when a library folder includes a header of a folder that is not below
# it in ECHOPLAN_FOLDERS (CMakeLists.txt): that list is the one statement of
# the layer order, and this keeps the code to it; inside a folder, the
# <NAME>_LAYERS list of its CMakeLists.txt is the order of its sub-folders.
# A folder or sub-folder with sources that no list names fails. Tests, fuzz
# targets, the folders of ECHOPLAN_TOOL_FOLDERS and build-time generators
# are free to include what they exercise, so only library sources are read.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

source "$root/scripts/common.sh"

folders=$(cmake_list CMakeLists.txt ECHOPLAN_FOLDERS)
[ -n "$folders" ] || { echo "check-layers: no ECHOPLAN_FOLDERS in CMakeLists.txt" >&2; exit 2; }
tool_folders=$(cmake_list CMakeLists.txt ECHOPLAN_TOOL_FOLDERS)

# Inside a big folder the sub-folders are layers too, lowest first ("." is
# the folder's own top files), as its CMakeLists.txt lists them in a
# `set(<NAME>_LAYERS ...)`; a sub-folder includes none above it. Where a
# lower one must reach up, a small interface it declares stands between.
inner_order=""
for f in $folders; do
    layers=$(cmake_list "$f/CMakeLists.txt" '[A-Z0-9_]+_LAYERS' | paste -sd, -)
    [ -n "$layers" ] && inner_order+="${inner_order:+$'\n'}$f:$layers"
done

is_test_dir() { case "/$1/" in */tests/*|*/fuzz/*) return 0;; esac; return 1; }

# Every folder with sources is in a list: a library folder not listed would
# escape the order, and so would a sub-folder of a layered folder that its
# layers do not name.
unlisted=()
while IFS= read -r d; do
    d="${d#./}"
    is_test_dir "$d" && continue
    owner=""
    for f in $folders $tool_folders; do
        case "$d/" in "$f"/*) [ ${#f} -gt ${#owner} ] && owner="$f";; esac
    done
    if [ -z "$owner" ]; then
        unlisted+=("$d: a folder with sources in neither ECHOPLAN_FOLDERS nor ECHOPLAN_TOOL_FOLDERS (CMakeLists.txt)")
        continue
    fi
    layers=$(printf '%s\n' "$inner_order" | sed -n "s|^$owner:||p")
    [ -n "$layers" ] || continue
    sub="${d#"$owner"}"; sub="${sub#/}"; sub="${sub%%/*}"; [ -n "$sub" ] || sub="."
    case ",$layers," in *",$sub,"*) ;; *)
        unlisted+=("$d: a sub-folder of $owner in none of its layers ($layers, $owner/CMakeLists.txt)");;
    esac
done < <(python3 "$root/scripts/sources.py" --folders)
if [ ${#unlisted[@]} -gt 0 ]; then
    printf 'check-layers: %s\n' "${unlisted[@]}" >&2
    exit 1
fi

# The library sources are the one list every check reads (scripts/sources.py):
# a program's main is left out because a build file names it as a program,
# not because of what its lines say.
mapfile -t sources < <(python3 "$root/scripts/sources.py")
[ ${#sources[@]} -gt 0 ] || { echo "check-layers: no library sources (scripts/sources.py)" >&2; exit 2; }

# A pair tolerated for a while (lower>higher, space-separated) must still
# have an include going that way, so that the list cannot outlive its
# reasons; none is tolerated now.
inner_tolerated_default=""
# A test hands its own list in.
inner_tolerated="${CHECK_LAYERS_TOLERATED-$inner_tolerated_default}"

# Each include line is resolved as the build resolves it: from the top of the
# tree, from libs/, or beside the including file; the folder owning a file is
# the longest listed folder that holds it.
# Every spelling counts: "…", <…> and paths through "../" alike, since the
# compiler finds each of them.
grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${sources[@]}" |
    awk -v folders="$folders" -v innerOrder="$inner_order" -v innerTolerated="$inner_tolerated" '
function owner(path,    i, best) {
    best = 0
    for (i = 1; i <= n; ++i)
        if (index(path, name[i] "/") == 1 && (best == 0 || length(name[i]) > length(name[best])))
            best = i
    return best
}
function normal(path,    parts, out, k, i, m) {
    m = split(path, parts, "/")
    k = 0
    for (i = 1; i <= m; ++i) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && k > 0 && out[k] != "..") { --k; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; ++i) path = path (i > 1 ? "/" : "") out[i]
    return path
}
function exists(path,    line, r) {
    if (path in seen) return seen[path]
    r = (getline line < path) >= 0
    close(path)
    seen[path] = r
    return r
}
# The sub-folder of `path` inside the listed folder `top`; "." for its own
# top files.
function subOf(path, top,    rest) {
    rest = substr(path, length(top) + 2)
    return index(rest, "/") ? substr(rest, 1, index(rest, "/") - 1) : "."
}
BEGIN {
    n = split(folders, name, "\n")
    m = split(innerOrder, orders, "\n")
    for (i = 1; i <= m; ++i) {
        top = orders[i]; sub(/:.*/, "", top)
        list = orders[i]; sub(/^[^:]*:/, "", list)
        k = split(list, subs, ",")
        for (j = 1; j <= k; ++j) rank[top SUBSEP subs[j]] = j
    }
    k = split(innerTolerated, pairs, /[ \n]+/)
    for (i = 1; i <= k; ++i) if (pairs[i] != "") tolerated[pairs[i]] = 1
    bad = 0
}
{
    file = $0; sub(/:.*/, "", file)
    rest = $0; sub(/^[^:]*:/, "", rest)
    lineNo = rest; sub(/:.*/, "", lineNo)
    inc = rest; sub(/^[^"<]*["<]/, "", inc); sub(/[">].*/, "", inc)
    dir = file; sub(/\/[^\/]*$/, "", dir)
    if (exists(normal(inc))) target = normal(inc)
    else if (exists(normal("libs/" inc))) target = normal("libs/" inc)
    else if (exists(normal(dir "/" inc))) target = normal(dir "/" inc)
    else next
    from = owner(file); to = owner(target)
    if (from == 0 || to == 0) next
    if (to == from) {
        top = name[from]; low = subOf(file, top); high = subOf(target, top)
        if (!((top SUBSEP low) in rank) || !((top SUBSEP high) in rank)) next
        if (rank[top SUBSEP high] <= rank[top SUBSEP low]) next
        if ((top ":" low ">" high) in tolerated) { used[top ":" low ">" high] = 1; next }
        printf "%s:%s: %s/%s includes %s (%s/%s), which is not below it\n", file, lineNo, top, low, inc, top, high
        bad = 1
        next
    }
    if (to <= from) next
    printf "%s:%s: %s (%s) includes %s (%s), which is not below it\n", file, lineNo, name[from], from, inc, name[to]
    bad = 1
}
END {
    for (pair in tolerated)
        if (!(pair in used)) {
            printf "%s is tolerated but no include goes that way any more: strike it from inner_tolerated\n", pair
            bad = 1
        }
    exit bad
}
' || { echo "check-layers: upward includes found or a tolerated pair left with none; the order is ECHOPLAN_FOLDERS in CMakeLists.txt, and the <NAME>_LAYERS list of a folder's CMakeLists.txt inside it" >&2; exit 1; }
echo "check-layers: ${#sources[@]} library sources keep to the layer order"
