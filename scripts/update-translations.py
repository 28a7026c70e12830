#!/usr/bin/env python3
"""Writes resources/translations/{embedded,echoplan}_<code>.ts from the sources.

Runs lupdate over the source folders, then shares the contexts out: the
parameter vocabulary ("Parameter::...", "List_Member", "Unit") goes into the
embedded catalogues, everything else into the program's. Translations already
in a catalogue are kept (lupdate merges into the existing file).
Run from the source root: python3 resources/tools/updatetranslations.py
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CODES = ["en_US", "zh_CN", "fr", "de", "hu", "it", "pt", "sk", "es", "ru"]
FOLDERS = ["ylib", "enums", "paramsys", "flc", "config", "device", "session", "datasource", "views", "layout",
           "i3d", "commonUI", "yreports", "echoplanR7"]
OUT = os.path.join("resources", "translations")


def embedded(name):
    return name.startswith("Parameter::") or name in ("List_Member", "Unit")


def write(root, keep, path, code):
    tree = ET.Element("TS", {"version": "2.1", "language": code})
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        if keep(name):
            tree.append(context)
    ET.ElementTree(tree).write(path, encoding="utf-8", xml_declaration=True)


def main():
    folders = [f for f in FOLDERS if os.path.isdir(f)]
    with tempfile.TemporaryDirectory() as tmp:
        everything = os.path.join(tmp, "all.ts")
        subprocess.run(["lupdate", "-silent", "-recursive", "-extensions", "cpp,h", *folders, "-ts", everything],
                       check=True)
        root = ET.parse(everything).getroot()
    os.makedirs(OUT, exist_ok=True)
    for code in CODES:
        for prefix, keep in (("embedded", embedded), ("echoplan", lambda n: not embedded(n))):
            path = os.path.join(OUT, "%s_%s.ts" % (prefix, code))
            if os.path.exists(path):
                # Merge: let lupdate keep what translators wrote.
                fresh = os.path.join(OUT, ".fresh.ts")
                write(root, keep, fresh, code)
                subprocess.run(["lconvert", "-i", path, "-i", fresh, "-o", path], check=True)
                os.remove(fresh)
            else:
                write(root, keep, path, code)
    return 0


if __name__ == "__main__":
    sys.exit(main())
