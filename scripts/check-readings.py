#!/usr/bin/env python3
"""Fails where a library source reads a sample's path or an echo's level
against a reference the way that disagrees with the digitiser.

A sample's path comes from the scan's sample axis (config::SampleAxis:
pathOf, sampleAt, fractionOf), never from the range path over the bucket
count: the count holds a sample more, rounded up to a multiple of 4, so the
quotient is short of the spacing (0.30 % at 100 MHz over 40 mm, 5.84 % in a
1 to 2 mm window). An echo's level against a reference or a curve comes from
the quotient itself (referencelevel::percentOf), never from a truncated one:
a whole code of it reads 0.04 dB low at the reference and nothing below 1 %.

Flagged in code (comments are not read):
- a division by a bucket count (buckets, bucketsPerBeam, sampleQty,
  samplesPerBeam) on a line that speaks of a path, range, depth, distance or
  thickness, or by a local that holds one (`const int k = bucketsPerBeam;`
  then `/ k`, until the next top-level definition);
- (stop path - start path) times something over something: a range cut by a
  count;
- a fraction along a beam times a bucket count;
- a truncation of a quotient by a reference, a curve or its factor, and a
  truncated value scaled to percent (x 200 / 32752);
- any of these split over two lines of one statement;
- SampleAxis::ofWindow, the range over the count, anywhere but where no axis
  of a scan is at hand (the allow-list says where).

The one place that has no axis to read (a window known only by its start,
range and count) and what must stay so are listed in
scripts/check-readings.allow, one "<file>:<text> <reason>" a line; an entry
that no longer matches a flagged line fails.

Run from the top of the tree; CHECK_READINGS_ALLOW names another allow-list.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sources import library_sources  # noqa: E402  the one list of sources

ROOT = os.getcwd()
ALLOW = os.environ.get("CHECK_READINGS_ALLOW", os.path.join(ROOT, "scripts", "check-readings.allow"))

COUNT = r"(?:buckets|bucketsPerBeam|mBucketsPerBeam|sampleQty|mSampleQty|samplesPerBeam)"
# What a count is read from when a local takes it.
COUNT_SOURCE = r"\b(?:" + COUNT[3:-1] + r"|\w*BucketsPerBeam|\w*SamplesPerBeam)\b"
PATHISH = r"(?i)(range|stoppath|startpath|zstop|zstart|along|depth|thickness|\bpath\b|distance|\bspan\b)"
LOCAL = re.compile(r"^\s*(?:const\s+)?(?:unsigned\s+int|unsigned|int|qint32|quint32|qint64|quint64|size_t|double|float|"
                   r"auto)\s+(\w+)\s*=\s*([^;]*)")


def over(names):
    return r"/\s*\(?\s*(?:double|float|qreal)?\s*\(?\s*(?:[\w>.\-]*?(?:->|\.))?(?:" + names + r")\b"


RULES = [
    ("a path, depth or range over a bucket count",
     lambda code, locals_: re.search(over(COUNT), code) and re.search(PATHISH, code)),
    ("a path, depth or range over a local bucket count",
     lambda code, locals_: locals_ and re.search(over("|".join(sorted(locals_))), code) and re.search(PATHISH, code)),
    ("a range cut by a count",
     lambda code, locals_: re.search(r"stopPath(?:\(\))?\s*-\s*[\w>.\-]*startPath(?:\(\))?\s*\)\s*\*[^;]*/", code)),
    ("a fraction along a beam times a bucket count",
     lambda code, locals_: re.search(r"\bfraction\s*\*\s*" + COUNT + r"\b", code)),
    ("a truncated quotient by a reference or a curve",
     lambda code, locals_: re.search(
         r"trunc\w*\s*\([^;]*/[^;]*\b(?:refAmplitude|reference|row0|curve\w*|offsetCurveFactor)\b", code)),
    ("a truncated value scaled to percent",
     lambda code, locals_: re.search(r"trunc\w*\s*\([^;]*\)\s*\*\s*200(?:\.0)?\s*/\s*32752", code)),
    ("the range over the count where a scan's axis is at hand",
     lambda code, locals_: re.search(r"\bofWindow\s*\(", code)
     and not re.search(r"\b(?:static\s+)?SampleAxis\s+(?:SampleAxis::)?ofWindow\s*\(\s*double", code)),
]


def flagged(code, locals_):
    for what, rule in RULES:
        if rule(code, locals_):
            return what
    return None


def read_allow():
    allowed = []
    if not os.path.exists(ALLOW):
        return allowed, []
    problems = []
    with open(ALLOW, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.match(r"^([^:]+):(\S.*?)\s{2,}(\S.*)$", line)
            if not m:
                problems.append(f"{os.path.relpath(ALLOW, ROOT)}:{n}: want \"<file>:<text>  <reason>\" (two spaces "
                                f"before the reason): {line}")
                continue
            allowed.append([m.group(1), m.group(2), False])
    return allowed, problems


def main():
    allowed, problems = read_allow()
    found = []
    for path in library_sources():
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        codes = [line.split("//")[0].rstrip() for line in lines]
        locals_ = set()
        for n, line in enumerate(lines, 1):
            code = codes[n - 1]
            # A new top-level definition ends the locals of the last one.
            if code[:1] not in ("", " ", "\t", "{", "}", "#"):
                locals_ = set()
            what = flagged(code, locals_)
            shown = line.strip()
            if not what and n < len(lines) and code.strip() and not code.endswith((";", "{", "}")) \
                    and not code.lstrip().startswith("#"):
                joined = code + " " + codes[n].strip()
                if not flagged(codes[n], locals_):
                    what = flagged(joined, locals_)
                    if what:
                        what += " (over two lines)"
                        shown = joined.strip()
            m = LOCAL.match(code)
            if m and re.search(COUNT_SOURCE, m.group(2)) and not re.search(r"[/*]", m.group(2)):
                locals_.add(m.group(1))
            if not what:
                continue
            entry = next((a for a in allowed if a[0] == path and (a[1] in line or a[1] in shown)), None)
            if entry:
                entry[2] = True
            else:
                found.append(f"{path}:{n}: {what}: {shown}")
    for file, text, used in allowed:
        if not used:
            problems.append(f"check-readings: the allow-list entry {file}:{text} matches no flagged line any more")
    for line in found:
        print(line, file=sys.stderr)
    for line in problems:
        print(line, file=sys.stderr)
    if found or problems:
        print("check-readings: read a sample's path through config::SampleAxis and a level against a reference "
              "through referencelevel::percentOf", file=sys.stderr)
        return 1
    print("check-readings: every sample path and reference level reads the axis and the quotient")
    return 0


if __name__ == "__main__":
    sys.exit(main())
