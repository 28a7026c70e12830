#!/usr/bin/env python3
"""Prints the finished share of every locale's catalogues.

For each locale: the program's texts (echoplan_<code>.ts), the embedded
vocabulary (embedded_<code>.ts), both together, and whether the language
preference offers the language: English always, another language once both
catalogues together are at least 95 % finished (the build applies the same
rule, resources/translations/CMakeLists.txt).

Run from the source root: python3 scripts/translation-status.py
"""
import os
import sys
import xml.etree.ElementTree as ET

CODES = ["en_US", "zh_CN", "fr", "de", "hu", "it", "pt", "sk", "es", "ru"]
OUT = os.path.join("resources", "translations")


def counts(path):
    total = finished = 0
    for message in ET.parse(path).getroot().iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("vanished", "obsolete"):
            continue
        total += 1
        finished += kind != "unfinished"
    return finished, total


def share(finished, total):
    return 100.0 * finished / total if total else 0.0


def main():
    print("%-6s %20s %20s %20s  %s" % ("locale", "program", "embedded", "together", "offered"))
    for code in CODES:
        program = counts(os.path.join(OUT, "echoplan_%s.ts" % code))
        vocabulary = counts(os.path.join(OUT, "embedded_%s.ts" % code))
        both = (program[0] + vocabulary[0], program[1] + vocabulary[1])
        offered = code == "en_US" or (both[1] > 0 and both[0] * 100 >= both[1] * 95)
        cells = ["%5d/%5d %6.1f %%" % (f, t, share(f, t)) for f, t in (program, vocabulary, both)]
        print("%-6s %20s %20s %20s  %s" % (code, cells[0], cells[1], cells[2], "yes" if offered else "no"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
