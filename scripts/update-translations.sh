#!/usr/bin/env bash
# Regenerates resources/translations/*.ts from the sources: builds
# tst_translations, whose harvest writes the texts the program translates at
# run time under names lupdate cannot read (resources/translations/
# runtimetexts.cpp), then runs lupdate over the sources and that file
# (scripts/update-translations.py). Translations already written are kept.
# Then: python3 scripts/fill-translations.py <code> writes a language's texts,
# python3 scripts/translation-status.py prints every locale's finished share.
# python3 scripts/update-translations.py --check (a test runs it) fails while
# a catalogue is behind the sources or a language leaves a text unfinished.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$ECHOPLAN_ROOT"
echoplan_setup_ccache
cmake --preset dev >/dev/null
cmake --build --preset dev -j 4 --target tst_translations
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ECHOPLAN_RUNTIME_TEXTS="$ECHOPLAN_ROOT/resources/translations/runtimetexts.cpp" \
    build/dev/bin/tst_translations --gtest_filter='*.Harvest*'
python3 scripts/update-translations.py
python3 scripts/translation-status.py
