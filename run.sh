#!/usr/bin/env bash
# Install what is missing, build, and start the program.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$ECHOPLAN_ROOT"

echoplan_install_packages
echoplan_setup_ccache
echoplan_build dev

program="$ECHOPLAN_ROOT/build/dev/bin/echoplan"
if [ -x "$program" ]; then
    # The emulated devices replay the sample data file the build writes.
    export DORV_DATADIR="${DORV_DATADIR:-$ECHOPLAN_ROOT/build/dev/share/dorv}"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        # No screen to show the window on: say how to run it on a virtual one.
        echo "There is no display. Start the program on a virtual one with:"
        echo "  DORV_DATADIR=\"$DORV_DATADIR\" xvfb-run -a -s '-screen 0 1280x1024x24' \"$program\" $*"
        exit 0
    fi
    exec "$program" "$@"
fi
echo "Everything is built; there is no echoplan program yet (the libraries and their tests are)."
