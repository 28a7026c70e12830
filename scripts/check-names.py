#!/usr/bin/env python3
"""Fails where a folder above config reaches a parameter by a quoted name or
compares a code with a bare number.

A parameter above config is reached through its typed accessor
(`scan->iftGateStart()`), never by `leafOf(scan, "iftGateStart")`: a renamed
leaf then fails the build instead of a look-up at run time. The look-up
functions are found in the tree itself: every function declared, in a
library source, to return a pointer to Param, Leaf, ParamList or a class
deriving from them, a helper that returns a value (QVariant, a number, a
text) from a parameter and a name given first, and the look-ups of paramsys
(operator[], findChild, nearest ...). A function that makes a child under a
new name (add..., create...) and a lambda of the file's own look nothing up.
A call of one of them above config with a string literal that names a
parameter (one that a library source creates under that name) fails.

A code is compared through its enum (`ExtractorType`), never with a bare
number, and a switch on it takes its cases by enum: CODES below lists the
expressions that hold a code, by name, and the enum that names their values.

A guarded call (`logExceptions("Class::function", ...)`, `guardedCall`)
names the function it runs in, so that a logged failure says where it was
caught: a label that names another function (the one it calls, a sibling, a
function the code has left) fails.

Names that users or documents choose (a layout or report document names its
leaves by path) are data: scripts/check-names.allow lists them, one
"<file>:<name> <reason>" a line, and an entry that no longer matches fails.

Run from the top of the tree; CHECK_NAMES_ALLOW names another allow-list.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sources import cmake_list, library_sources  # noqa: E402  the one list of sources

ROOT = os.getcwd()

# The expressions that hold a code, by the last name in them and the folder
# where the name means that code ("" for every folder), and the enum whose
# names their values have. A comparison `<name> == 3` fails.
CODES = [
    ("", "extractorType", "datasource::ExtractorType"),
    ("", "cumulatorType", "datasource::CumulatorType"),
    ("", "weldType", "enums::Weld::Type"),
    ("", "paut", "enums::PAUT"),
    ("", "travelMode", "enums::TravelMode"),
    ("", "mTravelMode", "enums::TravelMode"),
    ("", "viewType", "enums::View2dType, or enums::ViewType for a view's kind"),
    ("", "viewType2d", "enums::View2dType"),
    ("", "scanType", "enums::Scan::Type"),
    ("", "mScanType", "enums::Scan::Type"),
    ("", "cursorType", "enums::CursorType"),
    ("", "mCursorType", "enums::CursorType"),
    ("model3d", "mode", "enums::Model3D::DisplayMode"),
    ("model3d", "displayMode", "enums::Model3D::DisplayMode"),
    ("model3d", "mDisplayMode", "enums::Model3D::DisplayMode"),
    ("model3d", "mRefreshedMode", "enums::Model3D::DisplayMode"),
]

# The look-ups of paramsys whose declarations the scan below does not see
# as such (templates, operators).
PARAMSYS_LOOKUPS = {"findChild", "nearest", "nearestOrThrow", "cachedChildOrNull", "fromPath"}

# The comparisons of a code with a number: equality and order alike (a
# shift, an arrow and a template bracket are none).
COMPARE = r"(?:[!=]=|<=|>=|(?<![<\-])<(?![<=])|(?<![>\-])>(?![>=]))"

BASES = {"Param", "Leaf", "ParamList"}

# A function of these names makes a parameter under a new name; it looks
# none up.
CREATES = re.compile(r"(?:add|create|make|new|insert|append|replace)(?:[A-Z_]|$)")


TOKENS = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.S)


def strip_comments(text):
    """Blanks comments and keeps string literals and line breaks in place."""
    def blank(m):
        token = m.group(0)
        return token if token[0] in "\"'" else re.sub(r"[^\n]", " ", token)
    return TOKENS.sub(blank, text)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


# A function definition starts at the beginning of a line (the house format):
# its qualified name before the opening bracket of its parameters.
DEFINITION = re.compile(r"^(?![\s#])(?:template\s*<[^>]*>\s*)?(?:[\w:<>,*&~ ]+?[\s*&])?"
                        r"((?:\w+(?:<[^<>]*>)?::)+~?\w+|\w+)\s*\(", re.M)
GUARDED = re.compile(r"\b(?:logExceptions|guardedCall)\s*\(\s*(?:QStringLiteral\s*\(|QLatin1String\s*\()?\s*"
                     r"\"((?:\w+::)+~?\w+)\"")


def misnamed_guards(text):
    """The labels of guarded calls that name another function than the one
    they are in: (position, label, function)."""
    defs = [(m.start(), re.sub(r"<[^<>]*>", "", m.group(1))) for m in DEFINITION.finditer(text)
            if m.group(1) not in ("if", "for", "while", "switch", "return")]
    found = []
    for m in GUARDED.finditer(text):
        inside = [name for start, name in defs if start < m.start()]
        if not inside:
            continue
        if inside[-1].split("::")[-2:] != m.group(1).split("::")[-2:]:
            found.append((m.start(), m.group(1), inside[-1]))
    return found


def main():
    folders = cmake_list("CMakeLists.txt", "ECHOPLAN_FOLDERS")
    if "config" not in folders:
        print("check-names: no config in ECHOPLAN_FOLDERS (CMakeLists.txt)", file=sys.stderr)
        return 2
    upper = folders[folders.index("config") + 1:]

    texts = {}
    for s in library_sources():
        texts[s] = strip_comments(open(s, encoding="utf-8", errors="replace").read())

    # The parameter classes: the bases and every class deriving from one.
    derives = re.compile(r"\bclass\s+(?:\w+\s+)?(\w+)(?:\s*::\s*(\w+))?\s*(?:final\s*)?:\s*([^{;]*)\{")
    edges = []
    for text in texts.values():
        for m in derives.finditer(text):
            name = m.group(2) or m.group(1)
            for base in re.findall(r"(?:public|protected|private)\s+([\w:]+)", m.group(3)):
                edges.append((name, base.split("::")[-1]))
    params = set(BASES) | {"LeafT", "ParamT", "ParamListT"}
    grown = True
    while grown:
        grown = False
        for name, base in edges:
            if base in params and name not in params:
                params.add(name)
                grown = True

    # The functions that return one, and the QVariant helpers that read one
    # by name.
    returns = re.compile(r"\b(\w+)\s*(?:<[^;{()]*>)?\s*\*\s*(?:\w+::)*(\w+)\s*\(([^;{}]*?)\)")
    pointer = re.compile(r"\b(\w+)\s*(?:<[^;{()]*>)?\s*\*")
    lookups = set(PARAMSYS_LOOKUPS)
    for text in texts.values():
        for m in returns.finditer(text):
            if m.group(1) in params and m.group(2) != "operator":
                lookups.add(m.group(2))
        # A helper that reads a value by name: a parameter and a name first.
        for m in re.finditer(r"\b(?:QVariant|double|int|bool|QString)\s+(\w+)\s*\(([^;{}()]*)\)", text):
            args = [a.strip() for a in m.group(2).split(",")]
            if len(args) >= 2 and any(p.group(1) in params for p in pointer.finditer(args[0])) \
                    and re.search(r"\b(QString|char)\b", args[1]):
                lookups.add(m.group(1))

    # The names under which library sources create parameters.
    created = re.compile(r"\bnew\s+[\w:<>, ]+\(\s*\w+\s*,\s*"
                         r"(?:QStringLiteral\(\s*|QLatin1String\(\s*)?\"([A-Za-z_]\w*)\"")
    names = set()
    for text in texts.values():
        names.update(created.findall(text))

    allow_path = os.environ.get("CHECK_NAMES_ALLOW", os.path.join(ROOT, "scripts", "check-names.allow"))
    allowed = {}
    if os.path.exists(allow_path):
        for n, raw in enumerate(open(allow_path, encoding="utf-8"), 1):
            raw = raw.strip()
            if not raw or raw.startswith("#"):
                continue
            parts = raw.split(None, 1)
            if len(parts) < 2 or ":" not in parts[0]:
                print(f"{allow_path}:{n}: an entry is <file>:<name> and a reason", file=sys.stderr)
                return 2
            allowed[parts[0]] = False

    any_literal = re.compile(r"\"((?:\\.|[^\"\\\n])*)\"")

    def variable_lookups(text):
        """The look-ups of the text whose name argument is not a literal:
        the function and the text of its arguments."""
        for m in re.finditer(r"\b(\w+)\s*(<[^;()<>]*>)?\s*\(([^;]*?)\)", text):
            fn = m.group(1)
            if fn not in lookups:
                continue
            # `QFile file(path)` declares a variable.
            if re.search(r"\b(?!return\b|else\b|throw\b)[A-Za-z_][\w:<>]*[\s&*]+$", text[max(0, m.start() - 80):m.start()]):
                continue
            if fn == "findChild" and m.group(2) and not is_param_type(m.group(2)):
                continue
            if '"' not in m.group(3) and re.search(r"[A-Za-z_]", m.group(3)):
                yield fn, m.group(3)
        for m in re.finditer(r"\)\s*\[([^\]\"]*)\]", text):
            if re.search(r"[A-Za-z_]", m.group(1)):
                yield "[]", m.group(1)

    def held_by(text, pos):
        """The variable, table or loop variable whose initialiser holds the
        literal at `pos`; None for a literal used in place."""
        before = text[max(0, pos - 200):pos]
        v = re.search(r"\b(?:char|QString|QLatin1String|auto)\s*\*?\s*(?:const\s*)?(\w+)\s*=\s*$", before)
        if v:
            return v.group(1)
        depth, i = 0, pos - 1
        while i >= max(0, pos - 4000):
            c = text[i]
            if c in ")]}":
                depth += 1
            elif c in "([{":
                if depth == 0 and c != "{":
                    return None
                if depth == 0:
                    head = text[max(0, i - 200):i]
                    t = re.search(r"(\w+)\s*(?:\[\s*\w*\s*\])?\s*=?\s*$", head)
                    f = re.search(r"\bfor\s*\([^;:()]*?(\w+)\s*:\s*$", head)
                    if f:
                        return f.group(1)
                    # A table of rows: the brace one level up names it.
                    if t and re.search(r"\[\s*\w*\s*\]\s*=?\s*$|=\s*$", head):
                        return t.group(1)
                    if head.rstrip().endswith((",", "{")):
                        depth = 0
                        i -= 1
                        continue
                    return t.group(1) if t else None
                depth -= 1
            elif c == ";" and depth == 0:
                return None
            i -= 1
        return None

    # A literal that is a whole argument, bare or wrapped in a QString maker.
    literal = re.compile(r"(?:\b(?:QStringLiteral|QLatin1String|QString)\(\s*)?\"([A-Za-z_]\w*)\"(\s*\))?")
    def code_pattern(folder):
        codes = "|".join(sorted({c[1] for c in CODES if not c[0] or folder == c[0]}, key=len, reverse=True))
        return re.compile(r"(?<!\w)(" + codes + r")\b(?:\s*\(\s*\))?"
                          r"(?:\s*(?:->|\.)\s*(?:value|variantValue|toInt)\s*\(\s*\))*\s*" + COMPARE +
                          r"\s*-?\d+\b"
                          r"|\b\d+\s*" + COMPARE + r"\s*(?:[\w]+(?:->|\.))*(" + codes + r")\b(?!\s*\()")
    def code_names(folder):
        return re.compile(r"(?<!\w)(" + "|".join(sorted({c[1] for c in CODES if not c[0] or folder == c[0]},
                                                        key=len, reverse=True)) + r")\b")

    def switches(text, folder):
        """The switches on a code: the code's name and the text of the body."""
        names = code_names(folder)
        for m in re.finditer(r"\bswitch\s*\(", text):
            depth, i = 1, m.end()
            while i < len(text) and depth:
                depth += {"(": 1, ")": -1}.get(text[i], 0)
                i += 1
            code = names.search(text, m.end(), i)
            body = re.compile(r"\s*\{").match(text, i)
            if not code or not body:
                continue
            depth, j = 0, body.end() - 1
            while j < len(text):
                depth += {"{": 1, "}": -1}.get(text[j], 0)
                if depth == 0:
                    break
                j += 1
            yield code.group(1), body.end(), j

    def is_param_type(template):
        """Whether findChild's <T> names a parameter class."""
        return any(w in params for w in re.findall(r"\w+", template))

    # Where the argument holding `pos` starts and ends, and the function it
    # is an argument of: the name before the nearest open bracket that the
    # text between does not close ("[" for operator[] on a parameter).
    def enclosing_call(text, pos):
        depth, i = 0, pos - 1
        while i >= max(0, pos - 600):
            c = text[i]
            if c in ")]":
                depth += 1
            elif c in "([":
                if depth == 0:
                    if c == "[":
                        return ("[]" if text[:i].rstrip().endswith(")") else None), i
                    head = re.search(r"(\w+)\s*(<[^;()<>]*>)?\s*$", text[max(0, i - 200):i])
                    if not head:
                        return None, i
                    if head.group(1) == "findChild" and head.group(2) and not is_param_type(head.group(2)):
                        return None, i
                    return head.group(1), i
                depth -= 1
            elif c in ";{}":
                return None, i
            i -= 1
        return None, i

    def is_lookup(fn, local, own=frozenset()):
        return fn == "[]" or ((fn in lookups or fn in own) and fn not in local and not CREATES.match(fn))

    def name_helpers(text):
        """The functions of the text that look a parameter up by a name they
        are given (`point(int index, const char* name)`): a call of one with
        a quoted name is a look-up."""
        found = set()
        for m in re.finditer(r"\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{", text):
            given = re.findall(r"(?:char\s*\*|QString\s*&?|QLatin1String\s*&?)\s*(\w+)\s*(?:,|$)", m.group(2))
            if not given or m.group(1) in ("if", "for", "while", "switch", "catch"):
                continue
            depth, j = 0, m.end() - 1
            while j < len(text):
                depth += {"{": 1, "}": -1}.get(text[j], 0)
                if depth == 0:
                    break
                j += 1
            body = text[m.end():j]
            if any(re.search(r"\b(" + "|".join(given) + r")\b", args) and fn in lookups | {"[]"}
                   for fn, args in variable_lookups(body)):
                found.add(m.group(1))
        return found

    enum_of = {}
    for folder, name, enum in CODES:
        enum_of.setdefault(name, enum)
    faults = []
    for s, text in texts.items():
        if not any(s == f or s.startswith(f + "/") for f in upper):
            continue
        hits = []
        # A lambda of the file's own shadows a look-up of the same name.
        local = set(re.findall(r"\b(?:auto|const auto)\s*&?\s*(\w+)\s*=\s*\[", text))
        own = name_helpers(text)
        for m in literal.finditer(text):
            name = m.group(1)
            if name not in names:
                continue
            start = m.start()
            wrapped = text[start] != '"'
            if wrapped and not m.group(2):
                continue
            end = m.end() if wrapped else m.end(1) + 1
            after = text[end:end + 40].lstrip()
            before = text[max(0, start - 400):start].rstrip()
            if before.endswith("[") and before[:-1].rstrip().endswith(")") and after.startswith("]"):
                hits.append((start, name, "operator[] looks a parameter up by the name"))
                continue
            if not (before.endswith(("(", ",")) and after.startswith((")", ","))):
                continue
            # The function whose argument it is: the name before the nearest
            # open bracket that the text between does not close.
            depth = 0
            fn = None
            for i in range(len(before) - 1, -1, -1):
                c = before[i]
                if c in ")]":
                    depth += 1
                elif c in "([":
                    if depth == 0:
                        if c == "(":
                            head = re.search(r"(\w+)\s*(<[^;()<>]*>)?\s*$", before[:i])
                            fn = head.group(1) if head else None
                            # QObject's findChild<T>() looks up a widget,
                            # unless T is a parameter class.
                            if fn == "findChild" and head.group(2) and not is_param_type(head.group(2)):
                                fn = None
                        break
                    depth -= 1
                elif c in ";{}":
                    break
            if fn and is_lookup(fn, local, own):
                hits.append((start, name, f"{fn}() looks a parameter up by the name"))
        # A name built from a literal (concatenated, .arg()) or a path given
        # to fromPath() is as much a quoted name.
        for m in any_literal.finditer(text):
            start, end = m.start(), m.end()
            after = text[end:end + 40].lstrip()
            before = text[max(0, start - 400):start].rstrip()
            wrapper = re.search(r"\b(?:QStringLiteral|QLatin1String|QString(?:::fromLatin1|::fromUtf8)?)\s*\(\s*$",
                                before)
            if wrapper and after.startswith(")"):
                start -= len(before) - wrapper.start()
                before = before[:wrapper.start()].rstrip()
                after = after[1:].lstrip()
            built = after.startswith(("+", "%", ".arg(")) or before.endswith(("+", "%"))
            fn, _ = enclosing_call(text, start)
            if fn == "fromPath" and not built:
                hits.append((start, m.group(1), "fromPath() looks a parameter up by a quoted path"))
            elif built and fn and is_lookup(fn, local, own):
                hits.append((start, m.group(1), f"{'operator[]' if fn == '[]' else fn + '()'} "
                                                "looks a parameter up by a name built from a literal"))
        # A name held in a variable or a table that a look-up of the file
        # reads (through the variable, the table or the loop over it): the
        # literal is the parameter's name all the same.
        read = [args for fn, args in variable_lookups(text) if is_lookup(fn, local, own)]
        if read:
            loops = {}
            for m in re.finditer(r"\bfor\s*\([^;:()]*?(\w+)\s*:\s*(\w+)\s*\)", text):
                loops.setdefault(m.group(2), set()).add(m.group(1))
            for m in literal.finditer(text):
                name = m.group(1)
                if name not in names or (text[m.start()] != '"' and not m.group(2)):
                    continue
                holder = held_by(text, m.start())
                if not holder:
                    continue
                readers = {holder} | loops.get(holder, set())
                if any(re.search(r"\b(" + "|".join(readers) + r")\b", args) for args in read):
                    hits.append((m.start(), name, f"a look-up reads the name from {holder}"))
        for s_pos, name, why in hits:
            key = f"{s}:{name}"
            if key in allowed:
                allowed[key] = True
                continue
            faults.append(f"{s}:{line_of(text, s_pos)}: {why} \"{name}\": use its accessor")
        for m in code_pattern(s.split("/")[0]).finditer(text):
            name = m.group(1) or m.group(2)
            faults.append(f"{s}:{line_of(text, m.start())}: {name} compared with a bare number: "
                          f"use {enum_of[name]}")
        # A switch on a code takes its cases by enum too.
        for name, start, end in switches(text, s.split("/")[0]):
            for case in re.finditer(r"\bcase\s+-?\d+\s*:", text[start:end]):
                faults.append(f"{s}:{line_of(text, start + case.start())}: a switch on {name} "
                              f"takes a bare number: use {enum_of[name]}")

    # Every guarded call names the function it runs in.
    guarded = 0
    for s, text in texts.items():
        guarded += len(GUARDED.findall(text))
        for pos, label, function in misnamed_guards(text):
            faults.append(f"{s}:{line_of(text, pos)}: the guarded call labelled \"{label}\" runs in "
                          f"{function}: name that function")

    for key, used in allowed.items():
        if not used:
            faults.append(f"{allow_path}: {key} is allowed but no look-up uses it any more: strike it")
    if faults:
        print("\n".join(sorted(set(faults))))
        print("check-names: parameters by quoted name or codes by bare number above config, or a "
              "guarded call labelled with another function; reach them through their accessors and "
              "enums, and label a call with its own function", file=sys.stderr)
        return 1
    print(f"check-names: {sum(1 for s in texts if any(s.startswith(f + '/') for f in upper))} sources "
          f"above config reach parameters by accessor and codes by enum, and {guarded} guarded calls "
          f"in {len(texts)} library sources name the function they run in")
    return 0


if __name__ == "__main__":
    sys.exit(main())
