#!/usr/bin/env bash
# Compile times of a build, read from Ninja's log.
#   scripts/build-times.sh [BUILD_DIR] [COUNT]
#       sum of compile times and the COUNT slowest units of the last build in BUILD_DIR
#   scripts/build-times.sh --clean [SCRATCH_DIR] [COUNT]
#       a clean build of this tree on two cores (taskset -c 0,1, -j 2) without the
#       compiler cache, in SCRATCH_DIR (default: a new temporary folder, removed
#       afterwards); prints the wall time, the compile-time sum and the sum per target.
#       ECHOPLAN_CORES=2,3 picks another core pair, to time two trees side by side.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

clean=0
if [ "${1:-}" = "--clean" ]; then
    clean=1
    shift
fi

if [ "$clean" = 1 ]; then
    scratch="${1:-}"
    count="${2:-15}"
    remove=0
    if [ -z "$scratch" ]; then
        scratch="$(mktemp -d "${TMPDIR:-/tmp}/echoplan-build-times.XXXXXX")"
        remove=1
    fi
    # A folder left from an earlier run would make the build incremental.
    [ ! -e "$scratch/build.ninja" ] || { echo "$scratch holds a build: give an empty folder" >&2; exit 1; }
    export CCACHE_DISABLE=1
    cmake --preset dev -S "$root" -B "$scratch" \
        -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER= >/dev/null
    start=$(date +%s)
    taskset -c "${ECHOPLAN_CORES:-0,1}" cmake --build "$scratch" -j 2 >"$scratch/build.out" 2>&1 \
        || { tail -n 30 "$scratch/build.out" >&2; exit 1; }
    end=$(date +%s)
    echo "clean 2-core build of $root (cores ${ECHOPLAN_CORES:-0,1}): $((end - start)) s wall"
    dir="$scratch"
else
    dir="${1:-build/dev}"
    count="${2:-15}"
fi

log="$dir/.ninja_log"
[ -f "$log" ] || { echo "no $log: build first" >&2; exit 1; }
# Ninja appends one line per finished step, with times relative to the start
# of its run: a finish time lower than the one before starts a new run.
units=$(awk -F'\t' '
    /^#/ { next }
    {
        if ($2 + 0 < last) { split("", t) }
        last = $2 + 0
        t[$4] = ($2 - $1) / 1000.0
    }
    END { for (o in t) if (o ~ /\.o$/) printf "%.1f\t%s\n", t[o], o }' "$log" | sort -rn)
if [ -z "$units" ]; then
    echo "compile time sum: 0 s (the last build compiled nothing)"
    exit 0
fi
echo "$units" | awk -F'\t' '{ s += $1; n++ } END { printf "compile time sum: %.0f s over %d units\n", s, n }'
echo "slowest units (s):"
# awk, not head: head would close the pipe early, and pipefail end the script.
awk -F'\t' -v n="$count" 'NR <= n { printf "%8.1f  %s\n", $1, $2 }' <<<"$units"
if [ "$clean" = 1 ]; then
    echo "compile time per target (s):"
    echo "$units" | awk -F'\t' '
        { if (match($2, /CMakeFiles\/[^\/]+\.dir\//)) { n = substr($2, RSTART + 11, RLENGTH - 16) } else { n = "?" }
          s[n] += $1; c[n]++ }
        END { for (n in s) printf "%8.1f  %4d  %s\n", s[n], c[n], n }' | sort -rn
    [ "$remove" = 0 ] || rm -rf "$scratch"
fi
