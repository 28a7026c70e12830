#!/usr/bin/env python3
"""Writes a language's texts into its catalogues as finished translations.

The texts are those of resources/translations/words/<code>.py (T by source
text, BY_CONTEXT by (context, source text)). A message none of them names
keeps what the catalogue holds. Prints the source texts still unfinished.

Run from the source root: python3 scripts/fill-translations.py fr
With --check nothing is written: the run fails when a fill would change a
catalogue, i.e. when a translation was edited in the catalogue and not in the
words table (the next fill would undo it).
"""
import os
import runpy
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

OUT = os.path.join("resources", "translations")


def words(code):
    path = os.path.join(OUT, "words", code + ".py")
    table = runpy.run_path(path)
    return table["T"], table.get("BY_CONTEXT", {})


def fill(path, texts, by_context, missing):
    tree = ET.parse(path)
    for context in tree.getroot().findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = by_context.get((name, source), texts.get(source))
            if text is not None:
                for form in list(translation):
                    translation.remove(form)
                if message.get("numerus") == "yes":
                    forms = text if isinstance(text, (list, tuple)) else [text, text]
                    translation.text = None
                    for f in forms:
                        ET.SubElement(translation, "numerusform").text = f
                else:
                    translation.text = text
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished":
                missing.append((name, source))
    return tree


def write(tree, path, code, check=None):
    # The layout of scripts/update-translations.py, so that the two agree.
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="%s">' % code]
    for context in tree.getroot().findall("context"):
        lines += ["<context>", "    <name>%s</name>" % escape(context.findtext("name") or "")]
        for message in context.findall("message"):
            numerus = message.get("numerus") == "yes"
            lines.append('    <message numerus="yes">' if numerus else "    <message>")
            lines.append("        <source>%s</source>" % escape(message.findtext("source") or ""))
            comment = message.findtext("comment")
            if comment:
                lines.append("        <comment>%s</comment>" % escape(comment))
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            body = ("".join("<numerusform>%s</numerusform>" % escape(f.text or "") for f in forms)
                    if forms else escape(translation.text or ""))
            kind = translation.get("type")
            attribute = ' type="%s"' % kind if kind else ""
            lines.append("        <translation%s>%s</translation>" % (attribute, body))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    text = "\n".join(lines) + "\n"
    if check is not None:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                check.append(path)
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    if len(args) != 1:
        print("usage: fill-translations.py [--check] <locale code>", file=sys.stderr)
        return 2
    code = args[0]
    check = [] if "--check" in sys.argv[1:] else None
    texts, by_context = words(code)
    missing = []
    for kind in ("embedded", "echoplan"):
        path = os.path.join(OUT, "%s_%s.ts" % (kind, code))
        write(fill(path, texts, by_context, missing), path, code, check)
    if check:
        for path in check:
            print("%s differs from words/%s.py: a translation edited in the catalogue alone is undone by the "
                  "next fill" % (path, code), file=sys.stderr)
        return 1
    if check is None:
        for name, source in missing:
            print("%s\t%r" % (name, source))
    return 0


if __name__ == "__main__":
    sys.exit(main())
