#!/usr/bin/env bash
# Sum of compile times and the slowest units of the last build in a build folder,
# read from Ninja's log. Usage: scripts/build-times.sh [BUILD_DIR] [COUNT]
set -euo pipefail
dir="${1:-build/dev}"
count="${2:-15}"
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
echo "$units" | head -n "$count" | awk -F'\t' '{ printf "%8.1f  %s\n", $1, $2 }'
