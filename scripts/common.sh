# Shared by run.sh and test.sh: install missing Debian packages, set up ccache.
# Sourced, not run.

ECHOPLAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

echoplan_missing_packages() {
    local pkg missing=()
    while read -r pkg; do
        pkg="${pkg%%#*}"; pkg="${pkg// /}"
        [ -n "$pkg" ] || continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done < "$ECHOPLAN_ROOT/debian-packages.txt"
    echo "${missing[@]:-}"
}

echoplan_install_packages() {
    local missing
    missing="$(echoplan_missing_packages)"
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        # shellcheck disable=SC2086
        apt-get install -y -q --no-install-recommends $missing
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends $missing"
        exit 1
    fi
}

echoplan_setup_ccache() {
    # Hits across clones in different folders need a common base and no
    # directory in the hash; precompiled headers need the sloppiness.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$ECHOPLAN_ROOT")}"
    export CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
}

echoplan_jobs() {
    nproc 2>/dev/null || echo 2
}

echoplan_build() {
    local preset="$1"
    cmake --preset "$preset" -S "$ECHOPLAN_ROOT" >/dev/null
    cmake --build --preset "$preset" -j "$(echoplan_jobs)"
}

# The items of a CMake list `set(NAME ...)` in FILE, one a line; the first
# list whose name matches the pattern.
cmake_list() {  # cmake_list FILE NAME-PATTERN
    [ -f "$1" ] || return 0
    awk -v pat="^[[:space:]]*set\\\\(($2)([[:space:]]|$)" '
        !on && $0 ~ pat { on = 1; sub(/^[^(]*\([^[:space:])]*/, "") }
        on { line = $0; sub(/#.*/, "", line); done = sub(/\).*/, "", line)
             n = split(line, w, /[[:space:]]+/); for (i = 1; i <= n; ++i) if (w[i] != "") print w[i]
             if (done) exit }' "$1"
}

# Where the branch left main: the merge-base of HEAD with main (or
# origin/main); empty when there is none.
echoplan_branch_base() {
    git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true
}

# The commit after which every change is checked: on a branch, where it left
# main; on main itself (or a branch already landed), the base recorded in
# .ci/checked-base, since a merge-base of HEAD with itself would leave nothing
# to check. Empty when neither is known.
echoplan_check_base() {
    local base recorded
    base="$(echoplan_branch_base)"
    if [ -n "$base" ] && [ "$base" != "$(git rev-parse HEAD 2>/dev/null)" ]; then
        echo "$base"
        return 0
    fi
    recorded="$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$ECHOPLAN_ROOT/.ci/checked-base" 2>/dev/null | grep -v '^$' | head -n 1 || true)"
    [ -n "$recorded" ] || { echo "$base"; return 0; }
    if ! git merge-base --is-ancestor "$recorded" HEAD 2>/dev/null; then
        echo "the recorded base $recorded (.ci/checked-base) is not in the history of HEAD: fetch the whole history" >&2
        return 1
    fi
    git rev-parse "$recorded"
}
