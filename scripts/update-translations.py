#!/usr/bin/env python3
"""Writes resources/translations/{embedded,echoplan}_<code>.ts from the sources.

lupdate reads the program's sources (tests left out) and the run-time texts
that the harvest of tst_translations wrote to
resources/translations/runtimetexts.cpp (scripts/update-translations.sh runs
both steps). The contexts are then shared out: the parameter vocabulary
("Parameter::...", "List_Member", "Unit") goes into the embedded catalogues,
everything else into the program's. A translation already in a catalogue is
kept; a new text is unfinished, except in English, whose catalogue starts
with the source text as its translation. Help page paths and texts without a
letter are left out: they are shown as they are.

Run from the source root: python3 scripts/update-translations.py
With --check nothing is written: the run fails when a catalogue is not in
step with the sources (a text translated in the code that it lacks, or one
it still holds that the code no longer has) or when a language other than
English leaves a text unfinished, and names each.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

CODES = ["en_US", "zh_CN", "fr", "de", "hu", "it", "pt", "sk", "es", "ru"]
FOLDERS = ["libs/dorvutils", "ylib", "enums", "paramsys", "flc", "raycast", "datasource", "device", "config",
           "session", "i3d", "layout", "views", "model3d", "commonUI", "yreports", "echoplanR7"]
OUT = os.path.join("resources", "translations")
RUNTIME = os.path.join(OUT, "runtimetexts.cpp")


# lupdate cannot read a class whose base is a template instance and leaves
# these outside their namespace; tr() looks them up in their full names.
CONTEXTS = {"File": "zel::config::File", "AmplitudeThreshold": "zel::session::AmplitudeThreshold"}


# The vocabulary tables: a macro per family of classes states the texts of
# each class, which lupdate cannot see through the macro. For each: the
# context of its texts from the arguments (None when the class keeps them
# untranslated) and the arguments that are texts (or the texts themselves).
# An argument is its literal
# text, or its spelling when it is not a literal.
TABLES = {
    "ZEL_PARAM_VOCABULARY_DEFINE": (lambda a: "Parameter::" + a[2], (3, 4, 6)),
    "ZEL_PARAM_VOCABULARY_TEXT_OR_BASE": (lambda a: "Parameter::" + a[3], (4,)),
    "ZEL_PARAM_TEXT": (lambda a: "Parameter::" + a[2], (3,)),
    "ZEL_CONFIG_PREFS_VOCABULARY": (lambda a: "Parameter::" + a[0], (1, 2, 3)),
    "ZEL_PREFS_LEAF_VOCABULARY": (lambda a: a[1], (2, 3)),
    "ZEL_CURSOR_VOCABULARY_DEFINE": (lambda a: "Parameter::" + a[0] if a[2] == "true" else None, (3, 4, 6)),
    "ZEL_CURSORPOS_VOCABULARY_DEFINE": (lambda a: a[2], (3,)),
    "ZEL_TOFD_VOCABULARY_IN": (lambda a: a[2], (3, 4, 6)),
    "ZEL_TOFD_TEXT_OR_BASE": (lambda a: a[3], (4,)),
    "ZEL_VOLTAGE_TEXT": (lambda a: "Inspection::" + a[0], (2,)),
    "ZEL_ENCODER_AXIS_TEXT": (lambda a: "Parameter::" + a[2], (3,)),
    "ZEL_PEAK_NAME": (lambda a: "Parameter::" + a[0], (1,)),
    "ZEL_BOX_TEXTS": (lambda a: a[1], (2, 3)),
    # The view options: the 2D ones by a context argument or by class name,
    # the 3D ones by class name.
    "ZEL_VIEW_OPTION_DEFINE": (lambda a: "Parameter::" + a[1], (3, 4, 6)),
    "ZEL_VIEW_FLAG_DEFINE": (lambda a: "Parameter::" + a[0], (2, 3, 5)),
    "ZEL_VIEW3D_TEXTS": (lambda a: "Parameter::" + a[0], (2, 3, 5)),
    "ZEL_VIEW3D_FLAG_DEFINE": (lambda a: "Parameter::" + a[0], (3, 4, 6)),
    # The frame coordinates name their axes from a list in the macro itself.
    "ZEL_CURSORPOS_FRAME_VOCABULARY": (lambda a: "Parameter::" + a[0], ("SD", "Y", "D")),
}
TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|//[^\n]*|/\*.*?\*/|[(),]|[^"(),/]+|/', re.S)


def table_rows(path):
    """(context, text) of the vocabulary-table macros used in one source."""
    with open(path, encoding="utf-8") as f:
        code = f.read()
    rows = []
    for match in re.finditer(r"\b(%s)\s*\(" % "|".join(TABLES), code):
        line = code[code.rfind("\n", 0, match.start()) + 1:match.start()]
        if line.lstrip().startswith("#define"):
            continue
        args, current, literal, depth = [], [], [], 1
        for found in TOKEN.finditer(code, match.end()):
            token = found.group(0)
            if token.startswith("//") or token.startswith("/*"):
                continue
            if token == "(":
                depth += 1
            elif token == ")":
                depth -= 1
                if depth == 0:
                    break
            if token == "," and depth == 1:
                args.append((current, literal))
                current, literal = [], []
                continue
            if token.startswith('"') and depth == 1:
                literal.append(token[1:-1].encode().decode("unicode_escape").encode("latin-1").decode("utf-8"))
            elif token.strip():
                current.append(token.strip())
        args.append((current, literal))
        # A literal argument is its text; any other its spelling.
        values = ["".join(l) if l and not c else " ".join(c) for c, l in args]
        context_of, texts = TABLES[match.group(1)]
        try:
            context = context_of(values)
        except IndexError:
            continue
        if not context:
            continue
        for i in texts:
            if isinstance(i, str):
                rows.append((context, i))
            elif i < len(args) and args[i][1] and not args[i][0] and values[i]:
                rows.append((context, values[i]))
    return rows


# A file's own helper that translates its argument in a fixed context, such
# as QString msg(const char* text) { return QCoreApplication::translate(
# "ReportMsg", text); }: lupdate cannot see through it, so the literal
# arguments of its calls in that file are read here.
HELPER = re.compile(r'QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*'
                    r'return\s+QCoreApplication::translate\s*\(\s*"([^"]+)"\s*,\s*\2\s*\)\s*;\s*\}')
LITERALS = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'


def unquoted(literals):
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', literals)
    return "".join(p.encode().decode("unicode_escape").encode("latin-1").decode("utf-8") for p in parts)


def shared_helpers(files):
    """The helpers that headers define, for every source that calls them."""
    found = []
    for path in files:
        if path.endswith(".h"):
            with open(path, encoding="utf-8") as f:
                found += [(name, context) for name, _, context in HELPER.findall(f.read())]
    return found


def helper_rows(path, shared=()):
    """(context, text) of the calls of a file's translating helpers and of
    the shared ones."""
    with open(path, encoding="utf-8") as f:
        code = f.read()
    rows = []
    for name, context in [(n, c) for n, _, c in HELPER.findall(code)] + list(shared):
        for literals in re.findall(r"(?<![\w.>:])%s\s*\(\s*%s\s*[,)]" % (re.escape(name), LITERALS), code):
            rows.append((context, unquoted(literals)))
    return rows


def c_literal(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")


def embedded(context):
    return context.startswith("Parameter::") or context in ("List_Member", "Unit")


def is_words(source):
    if source.startswith("help/") or source.startswith(":") or source.endswith(".html"):
        return False
    return re.search(r"[A-Za-z]", source) is not None


def sources():
    files = []
    for folder in FOLDERS:
        for root, dirs, names in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if d != "tests")
            files += [os.path.join(root, n) for n in sorted(names) if n.endswith((".cpp", ".h", ".ui"))]
    if os.path.exists(RUNTIME):
        files.append(RUNTIME)
    return files


def key(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment") or "")


def read_catalogue(path):
    """(context, source, comment) -> the <translation> element."""
    known = {}
    if not os.path.exists(path):
        return known
    for context in ET.parse(path).getroot().findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is not None:
                known[key(name, message)] = translation
    return known


def text_of(translation):
    """The inner XML of a translation: its text or its plural forms."""
    forms = translation.findall("numerusform")
    if forms:
        return "".join("<numerusform>%s</numerusform>" % escape(f.text or "") for f in forms)
    return escape(translation.text or "")


def write_catalogue(path, code, contexts, known, check=None):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="%s">' % code]
    for name, messages in contexts:
        lines += ["<context>", "    <name>%s</name>" % escape(name)]
        for message in messages:
            k = key(name, message)
            numerus = message.get("numerus") == "yes"
            lines.append('    <message numerus="yes">' if numerus else "    <message>")
            lines.append("        <source>%s</source>" % escape(k[1]))
            if k[2]:
                lines.append("        <comment>%s</comment>" % escape(k[2]))
            old = known.get(k)
            if old is not None and old.get("type") in ("vanished", "obsolete"):
                old = None
            if old is not None and code == "en_US" and old.get("type") == "unfinished" and not text_of(old):
                old = None
            if old is not None:
                finished = old.get("type") != "unfinished"
                body = text_of(old)
            elif code == "en_US":
                finished = True
                body = escape(k[1]) if not numerus else "<numerusform>%s</numerusform>" % escape(k[1])
            else:
                finished = False
                body = "" if not numerus else "<numerusform></numerusform>"
            attribute = "" if finished else ' type="unfinished"'
            lines.append("        <translation%s>%s</translation>" % (attribute, body))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    text = "\n".join(lines) + "\n"
    if check is None:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return
    with open(path, encoding="utf-8") as f:
        if f.read() != text:
            check.append("%s is not in step with the sources (run scripts/update-translations.sh)" % path)
    for context in ET.fromstring(text).findall("context"):
        for message in context.findall("message"):
            if message.find("translation").get("type") == "unfinished":
                check.append("%s: unfinished: %s: %r" % (path, context.findtext("name"), message.findtext("source")))


def main():
    check = [] if "--check" in sys.argv[1:] else None
    with tempfile.TemporaryDirectory() as tmp:
        files = sources()
        shared = shared_helpers(files)
        tables = os.path.join(tmp, "tables.cpp")
        with open(tables, "w", encoding="utf-8") as f:
            for path in files:
                if path.endswith(".cpp"):
                    for context, text in table_rows(path) + helper_rows(path, shared):
                        f.write("QT_TRANSLATE_NOOP(%s, %s)\n" % (c_literal(context), c_literal(text)))
        listing = os.path.join(tmp, "files.lst")
        with open(listing, "w") as f:
            f.write("\n".join(["-I."] + files + [tables]) + "\n")
        everything = os.path.join(tmp, "all.ts")
        run = subprocess.run(["lupdate", "-silent", "-locations", "none", "-no-ui-lines", "@" + listing, "-ts",
                              everything], stderr=subprocess.PIPE, text=True)
        # lupdate notes each class body it meets outside its namespace; only
        # other warnings say something about the texts.
        for line in run.stderr.splitlines():
            if "Ignoring definition of undeclared qualified class" not in line:
                print(line, file=sys.stderr)
        run.check_returncode()
        root = ET.parse(everything).getroot()
    merged = {}
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        name = CONTEXTS.get(name, name)
        messages = merged.setdefault(name, {})
        for m in context.findall("message"):
            if is_words(m.findtext("source") or ""):
                messages.setdefault(key(name, m), m)
    shares = {True: [], False: []}
    for name in sorted(merged):
        if merged[name]:
            shares[embedded(name)].append((name, list(merged[name].values())))
    for code in CODES:
        for prefix, is_embedded in (("embedded", True), ("echoplan", False)):
            path = os.path.join(OUT, "%s_%s.ts" % (prefix, code))
            write_catalogue(path, code, shares[is_embedded], read_catalogue(path), check)
    if check:
        print("\n".join(check), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
