#!/usr/bin/env bash
# Plants, in a small tree of a parameter library, config and two folders
# above it, a look-up of a parameter by its quoted name through each kind of
# helper, by a name built from a literal or held in a variable or table, and
# a code compared with, ordered against or switched on a bare number, and a
# guarded call labelled with
# another function than the one it runs in, and checks that
# scripts/check-names.py refuses each; the clean tree, the same look-ups
# below config, a name that no parameter has, a name from elsewhere, a new
# child named on creation and a code through its enum pass; an allowed name passes, and an
# allow-list entry that nothing uses any more fails. Then the real tree passes.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../check-names.py"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

make_tree() {
    rm -rf "$tmp/tree"
    mkdir -p "$tmp/tree/paramsys" "$tmp/tree/config/scans" "$tmp/tree/views/class" "$tmp/tree/model3d" \
        "$tmp/tree/views/tests" "$tmp/tree/scripts"
    printf 'set(ECHOPLAN_FOLDERS\n  paramsys\n  config\n  views\n  model3d\n)\n' > "$tmp/tree/CMakeLists.txt"
    cat > "$tmp/tree/paramsys/param.h" <<'EOF'
#pragma once
class Param
{
public:
    Param* operator[](const QString& name);
    Param* findChild(const QString& name, int depth) const;
};
class Leaf : public Param {};
template <class T> class LeafInput : public Leaf {};
EOF
    cat > "$tmp/tree/config/scans/scan.h" <<'EOF'
#pragma once
class Scan : public Param
{
public:
    class IftGateStart;
    IftGateStart* iftGateStart() const { return mIftGateStart; }
    Leaf* leafNamed(const QString& name) const;
};
class Scan::IftGateStart : public LeafInput<double> {};
EOF
    cat > "$tmp/tree/config/scans/scan.cpp" <<'EOF'
Scan::Scan(Param* parent) : Param(parent)
{
    mIftGateStart = new IftGateStart(this, QStringLiteral("iftGateStart"));
    mIndex = new Leaf(this, "index");
    double start = (*this)["iftGateStart"]->value();
}
EOF
    cat > "$tmp/tree/views/class/view.cpp" <<'EOF'
#include "config/scans/scan.h"
#include "datasource/steps/steptypes.h"
namespace {
// An old helper: (*parent)["iftGateStart"] in a comment counts for nothing.
QVariant valueOf(Param* parent, const char* name)
{
    return (*parent)[QLatin1String(name)]->variantValue();
}
} // namespace
void View::read(Scan* s, int extractorType)
{
    mStart = s->iftGateStart()->variantValue().toDouble();
    mTitle = QStringLiteral("iftGateStart");
    if (extractorType == zel::datasource::BeamExtractorType)
        mBeam = true;
    const auto lookup = [](Param* p, const char* name) { return p; };
    lookup(s, "index");
    mAdded = list->addNamedChild(QStringLiteral("index"));
}
EOF
    printf 'void Model::show(int mode)\n{\n    mShown = mode;\n}\n' > "$tmp/tree/model3d/model.cpp"
    # A test reaches what it likes by name.
    printf 'TEST(View, reads) { (*scan)["iftGateStart"]; }\n' > "$tmp/tree/views/tests/tst_view.cpp"
    cp "$script" "$here/../sources.py" "$tmp/tree/scripts/"
    : > "$tmp/tree/scripts/check-names.allow"
}

failures=0
expect() {  # expect <pass|fail> <what> <line> [file that gets it] [allow-list line]
    make_tree
    local file="${4:-views/class/view.cpp}"
    mkdir -p "$(dirname "$tmp/tree/$file")"
    [ -n "$3" ] && printf 'void planted(Scan* s, int extractorType, int mode)\n{\n    %s\n}\n' "$3" >> "$tmp/tree/$file"
    [ -n "${5:-}" ] && echo "$5" >> "$tmp/tree/scripts/check-names.allow"
    if (cd "$tmp/tree" && python3 scripts/check-names.py >"$tmp/out" 2>&1); then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAIL: $2: expected $1, got $got"; cat "$tmp/out"; failures=$((failures + 1))
    elif [ "$got" = fail ] && ! grep -q "^$file:[0-9]*: " "$tmp/out" && [ -z "${5:-}" ]; then
        echo "FAIL: $2: failed without naming $file"; cat "$tmp/out"; failures=$((failures + 1))
    else
        echo "ok: $2 ($got)"
    fi
}

expect pass "clean tree" ""
expect fail "a helper returning a QVariant by name" 'valueOf(s, "iftGateStart");'
expect fail "the same across lines" $'valueOf(\n        s,\n        QLatin1String("iftGateStart"));'
expect fail "operator[] with a bare literal" '(*s)["iftGateStart"];'
expect fail "operator[] with a wrapped literal" '(*s)[QStringLiteral("index")];'
expect fail "findChild of paramsys" 's->findChild(QStringLiteral("index"), 2);'
expect fail "a member returning a leaf" 'mLeaf = s->leafNamed("iftGateStart");'
expect fail "a look-up in a header" 'mLeaf = s->leafNamed("index");' views/class/view.h
expect fail "a look-up in another folder above config" '(*s)["index"];' model3d/model.cpp
expect pass "a look-up below config" '(*s)["index"];' config/scans/scan.cpp
expect pass "a name that no parameter has" 'valueOf(s, "noSuchLeaf");'
expect fail "a name built from a literal" 'valueOf(s, QStringLiteral("ift") + stem);'
expect fail "a name built with .arg()" 'valueOf(s, QStringLiteral("%1Start").arg(stem));'
expect fail "a name built for operator[]" '(*s)["ift" + stem];'
expect fail "a name held in a variable" $'const char* name = "iftGateStart";\n    valueOf(s, name);'
expect fail "names held in a table" $'const char* const names[] = { "index", "iftGateStart" };\n    for (const char* n : names)\n        valueOf(s, n);'
expect fail "names in the list of a loop" 'for (const char* n : { "index" }) (*s)[QLatin1String(n)];'
expect fail "names in the rows of a table" $'const std::pair<int, const char*> rows[] = { { 0, "index" } };\n    for (const auto& row : rows)\n        (*s)[QString::fromLatin1(row.second)];'
expect fail "a helper of the file that looks its name argument up" $'}\nLeaf* point(int i, const char* name) { return (*at(i))[QLatin1String(name)]; }\nvoid more()\n{\n    point(0, "index");'
expect fail "findChild of a parameter class" 'auto* p = s->findChild<Leaf*>("index");'
expect fail "a quoted path through fromPath" 'auto* p = Param::fromPath(QStringLiteral("files/a/scans/#0/index"));'
expect pass "a look-up by a name from elsewhere" 'valueOf(s, name);'
expect pass "a text that happens to be a name, read by no look-up" 'const QString title = QStringLiteral("index");'
expect pass "a widget found by its object name" 'auto* w = findChild<QWidget*>("index");'

expect fail "a code compared with a bare number" 'if (extractorType == 3) return;'
expect fail "a bare number on the left" 'if (1 != extractorType) return;'
expect fail "a code of a member" 'if (in.cumulatorType == 2) return;'
expect fail "a code returned by a call" 'if (s->weldType() != 0) return;'
expect fail "a code read from its leaf" 'if (config->paut()->value().toInt() == 2) return;'
expect fail "a folder's own code" 'if (mode == 5) return;' model3d/model.cpp
expect fail "a switch on a code with a bare case" 'switch (s->weldType()->value().toInt()) { case 4: break; default: break; }'
expect pass "a switch on a code with its enum" 'switch (extractorType) { case zel::datasource::ScanExtractorType: break; }'
expect pass "a switch on no code" 'switch (count) { case 4: break; }'
expect pass "the same name in a folder where it holds no code" 'if (mode == 5) return;'
expect pass "a code through its enum" 'if (extractorType == zel::datasource::ScanExtractorType) return;'
expect pass "a longer name that holds no code" 'if (extractorTypeCount == 3) return;'
expect fail "a code ordered against a bare number" 'if (extractorType > 2) return;'
expect fail "a code at most a bare number" 'if (mode <= 6) return;' model3d/model.cpp
expect fail "a bare number below a code" 'if (0 < extractorType) return;'
expect pass "a code bounded by its enum" 'if (extractorType > zel::datasource::BeamExtractorType) return;'
expect pass "a code shifted" 'bits = extractorType << 2;'

# The one list of library sources: only build trees are left out.
expect fail "a look-up in a .hpp header" '(*s)["index"];' views/class/view.hpp
expect fail "a look-up in a folder named build..." '(*s)["index"];' views/builders/maker.cpp
expect pass "a look-up in the presets' build tree" '(*s)["index"];' build/dev/views/gen.cpp

expect fail "a guarded call labelled with another function" \
    $'}\nvoid View::write()\n{\n    zel::logger::logExceptions(QStringLiteral("View::read"), [] {});'
expect fail "the same label on the next line" \
    $'}\nvoid View::write()\n{\n    logExceptions(\n        QStringLiteral("View::read"), [] {});'
expect fail "a guarded call of commonUI labelled with another function" \
    $'}\nvoid View::write()\n{\n    commonui::guardedCall("View::read", [] {});'
expect fail "a label of another class" \
    $'}\nvoid View::write()\n{\n    zel::logger::logExceptions(QStringLiteral("Model::write"), [] {});'
expect pass "a guarded call labelled with its own function, in a lambda of it" \
    $'}\nvoid View::write()\n{\n    run([] { zel::logger::logExceptions(QStringLiteral("zel::View::write"), [] {}); });'

expect pass "an allowed name" '(*s)["index"];' views/class/view.cpp \
    'views/class/view.cpp:index a layout document names the leaf'
expect fail "an allowed name that no look-up uses" '' views/class/view.cpp \
    'views/class/view.cpp:index a layout document names the leaf'
expect fail "an allow-list entry without a reason" '(*s)["index"];' views/class/view.cpp \
    'views/class/view.cpp:index'

# The tree itself keeps to both rules.
if (cd "$here/../.." && python3 scripts/check-names.py >"$tmp/out" 2>&1); then
    echo "ok: the tree passes"
else
    echo "FAIL: the tree: expected pass"; cat "$tmp/out"; failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
