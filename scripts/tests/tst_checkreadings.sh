#!/usr/bin/env bash
# Plants, in a small tree, each way a reading went wrong once (a path or depth
# over the bucket count, or over a local holding it, or split over two lines,
# a range cut by a count, a fraction times the count, a truncated quotient
# against a reference or a curve, a truncated value scaled to percent, the
# range over the count where a scan is at hand) and checks that
# scripts/check-readings.py refuses each; the same
# readings through the sample axis and the quotient pass, as does a planted
# line in a test folder; an allowed line passes and an allow-list entry that
# matches nothing fails. Then the real tree passes.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../check-readings.py"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect pass|fail <what> <line> [file] [allow-list entry]
expect() {
    local want="$1" what="$2" line="$3" file="${4:-views/draw/reading.cpp}" allow="${5:-}"
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/$(dirname "$file")" "$tmp/tree/scripts"
    printf 'void f()\n{\n    %s\n}\n' "$line" > "$tmp/tree/$file"
    printf '%s\n' "$allow" > "$tmp/tree/scripts/check-readings.allow"
    # The library folders, as the tree's one list of sources reads them.
    printf 'set(ECHOPLAN_FOLDERS\n  views\n  config\n)\n' > "$tmp/tree/CMakeLists.txt"
    local got
    if (cd "$tmp/tree" && python3 "$script" >"$tmp/out" 2>&1); then got=pass; else got=fail; fi
    if [ "$got" = "$want" ]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: expected $want"; cat "$tmp/out"; failures=$((failures + 1))
    fi
}

expect fail "a depth over the bucket count" 'double depth = double(i) / double(buckets) * range + start;'
expect fail "a distance scaled by range over count" 'double depth = double(distance) / double(mBucketsPerBeam) * mRange;'
expect fail "a thickness over the bucket count" \
    'double thickness = w.zStart + (w.zStop - w.zStart) * double(bucket) / double(buckets);'
expect fail "a distance along the beam over the count" 'const double along = std::abs(double(d)) / bucketsPerBeam;'
expect fail "a range cut by a count" 'p.path = start() + (mOwner->stopPath() - mOwner->startPath()) * sample / double(n);'
expect fail "a fraction along a beam times the count" 'const double sample = roundHalfUp(fraction * samplesPerBeam);'
expect fail "a truncated quotient by the reference" \
    'const qint16 ratio = qint16(std::trunc(slice.at(quint32(p)) / refAmplitude));'
expect fail "a truncated quotient by a curve" 'const qint16 r = trunc16(s / (curve->offsetCurveFactor(i) * row0));'
expect fail "a truncated value scaled to percent" 'const double v = g * trunc16(best) * 200.0 / 32752.0 * 100.0;'

expect fail "a depth over a count held in a local" $'const int k = in.bucketsPerBeam;\n    depth = (z1 - z0) * double(r) / k + z0;'
expect fail "a step along a beam over a local count" $'const int B = bucketsPerBeam;\n    const double dz = (r.stopPathPoint.z() - r.startPathPoint.z()) / B;'
expect fail "a fraction over the sample count of a local" \
    $'const unsigned samples = mScan->wedgeDelayBucketsPerBeam()->value().value();\n    y = double(d) / samples * span;'
expect fail "a depth over the count split over two lines" $'double depth = double(i) * range\n        / double(bucketsPerBeam);'
expect fail "the range over the count where the scan is at hand" \
    'const SampleAxis axis = SampleAxis::ofWindow(startPath, rangePath, buckets);'
expect pass "a local count that divides no path" $'const int k = in.bucketsPerBeam;\n    const int beam = index / k;'
expect pass "a local count of another function" $'const int k = in.bucketsPerBeam;\n}\n\nvoid g()\n{\n    depth = (z1 - z0) * double(r) / k;'
expect pass "two statements on two lines" $'const double depth = axis.pathOf(i);\n    const int beam = index / buckets;'
expect pass "a depth through the axis" 'double depth = axis.pathOf(i);'
expect pass "a fraction through the axis" 'const double along = axis.fractionOf(d, startPath, rangePath);'
expect pass "a level from the quotient" 'const double r = referencelevel::percentOf(s, refAmplitude, gainOffset);'
expect pass "a beam of a position" 'const quint32 beam = buckets == 0 ? 0 : p / buckets;'
expect pass "a comment that tells the old way" '// not range / bucketsPerBeam: the count is rounded up'
expect pass "a test that plants it" 'double depth = double(i) / double(buckets) * range;' views/tests/tst_reading.cpp
expect fail "a .hpp header" 'double depth = double(i) / double(buckets) * range;' views/draw/reading.hpp
expect fail "a folder named build..." 'double depth = double(i) / double(buckets) * range;' views/builders/reading.cpp
expect pass "the presets' build tree" 'double depth = double(i) / double(buckets) * range;' build/dev/views/reading.cpp

expect pass "an allowed line" 'return SampleAxis(startPath, n > 0 ? rangePath / sampleQty : 0.0);' \
    config/scans/sampleaxis.cpp 'config/scans/sampleaxis.cpp:rangePath / sampleQty  the one fallback'
expect fail "an allow-list entry that matches nothing" 'double depth = axis.pathOf(i);' \
    config/scans/sampleaxis.cpp 'config/scans/sampleaxis.cpp:rangePath / sampleQty  the one fallback'
expect fail "an allow-list entry without a reason" 'return SampleAxis(startPath, rangePath / sampleQty);' \
    config/scans/sampleaxis.cpp 'config/scans/sampleaxis.cpp:rangePath / sampleQty'

# The tree itself reads every sample through the axis and every level through
# the quotient.
if (cd "$here/../.." && python3 scripts/check-readings.py >"$tmp/out" 2>&1); then
    echo "ok: the tree passes"
else
    echo "FAIL: the tree: expected pass"; cat "$tmp/out"; failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
