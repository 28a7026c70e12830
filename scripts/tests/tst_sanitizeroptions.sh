#!/usr/bin/env bash
# Run by ctest in the sanitizer build: the sanitizers' options this test sees
# are those of the ci test preset (CMakePresets.json), so that
# `ctest --preset ci` and .ci/run run the suite alike.
set -uo pipefail
presets="$1"
failures=0
for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    want="$(python3 - "$presets" "$var" <<'PY'
import json, os, sys
presets = json.load(open(sys.argv[1]))
env = next(p for p in presets["testPresets"] if p["name"] == "ci").get("environment", {})
value = env.get(sys.argv[2], "")
# The preset's own part, before the caller's options it appends.
value = value.replace("${sourceDir}", os.path.dirname(os.path.abspath(sys.argv[1])))
print(value.split(":$penv{")[0])
PY
)"
    got="${!var:-}"
    if [ -z "$want" ]; then
        echo "FAIL: the ci test preset sets no $var"; failures=$((failures + 1))
    elif [ "${got#"$want"}" = "$got" ]; then
        echo "FAIL: $var is \"$got\", not the ci test preset's \"$want\" (run ctest --preset ci)"
        failures=$((failures + 1))
    else
        echo "ok: $var starts with the preset's \"$want\""
    fi
done
echo "$(( 3 - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
