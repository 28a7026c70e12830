#!/usr/bin/env bash
# Install what is missing, build, and run the whole test suite.
# CI (CI=true) uses the sanitizer build; otherwise the developer build.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$ECHOPLAN_ROOT"

echoplan_install_packages
# The layer order first: it takes a second and names the include to move.
scripts/check-layers.sh
# Above config, parameters through their accessors and codes through enums.
python3 scripts/check-names.py
# Sample paths through the scan's axis, levels against a reference from the quotient.
python3 scripts/check-readings.py
# One change per commit, with a summary that fits a log line.
scripts/check-commits.sh
echoplan_setup_ccache

preset="${ECHOPLAN_PRESET:-}"
if [ -z "$preset" ]; then
    if [ "${CI:-}" = "true" ]; then preset=ci; else preset=dev; fi
fi
echoplan_build "$preset"
# Headers compile alone: the precompiled headers hide a forgotten include from
# the build. The developer build checks every library header; CI, on two
# cores, those changed since the branch left main, and on main those changed
# since the recorded base (.ci/checked-base).
if [ "$preset" = dev ]; then
    scripts/check-headers.sh "build/$preset" --all
else
    scripts/check-headers.sh "build/$preset"
fi

# The sanitizers' options (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) are the
# ci test preset's environment, so that `ctest --preset ci` is this run; one
# set in the caller's environment is appended and wins. Among them
# intercept_tls_get_addr=0: the sanitizer's own record of dynamic TLS blocks,
# kept by its __tls_get_addr interceptor, now and then holds a bogus range at
# exit that its leak check's tracer then faults on, in every retry ("Tracer
# caught signal 11" after the test passed). Without the record those blocks
# are no roots of their own, so the check can only report more, never less.

# Pictures for people to look at (label "screens") are not part of the suite.
run=(ctest --preset "$preset" -j "$(echoplan_jobs)" --timeout 600 -LE screens)
# The 3D scene needs an X server; a virtual one serves every test.
if command -v xvfb-run >/dev/null 2>&1 && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
    "${run[@]}"
fi
