#!/usr/bin/env bash
# Build the ThreadSanitizer preset and run the whole suite in it (outside CI),
# with Qt's lock shim preloaded and a virtual X server, as test.sh does.
# Arguments go to ctest (for example -R tst_yview); ECHOPLAN_JOBS sets the
# parallelism; TSAN_OPTIONS adds to the preset's (for example
# log_path=/tmp/tsan/report to keep one report file per process).
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ECHOPLAN_ROOT"

echoplan_install_packages
echoplan_setup_ccache
jobs="${ECHOPLAN_JOBS:-$(echoplan_jobs)}"

cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"

run=(ctest --preset tsan -j "$jobs" --timeout 1800 "$@")
if command -v xvfb-run >/dev/null 2>&1 && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
    "${run[@]}"
fi
