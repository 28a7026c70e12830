/*
 * Helpers that look up nodes of the parameter tree by path and turn them into text, numbers and
 * units for a report. Most go through uiLeafOf, which leads from a parameter to the leaf that is
 * shown. Missing nodes mostly give null or empty values that the next helper accepts, so calls can
 * be chained.
 */
#include "yreports/reporttree.h"

#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/wizardtcgparams.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/param.h"
#include "paramsys/unit.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/peak.h"

#include <QCoreApplication>

namespace zel::reports {

// Empty parts are skipped, so "/a//b" walks like "a/b" and an empty path returns the node itself.
// The node must not be null if the path names a child.
param::Param* childAt(param::Param* node, const QString& path)
{
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        node = (*node)[name];
    return node;
}

// Null in gives null out, as does a parameter that is not a leaf.
param::Leaf* uiLeafOf(param::Param* param)
{
    auto* leaf = dynamic_cast<param::Leaf*>(param);
    return leaf ? leaf->uiLeaf() : nullptr;
}

namespace {

// A peak's level against its reference (%REF, dB REF, ERS) that has no
// figure (no reference, no echo against it) says "--", as the measurements
// page shows it, not the 0 it holds.
bool isReferenceWithoutFigure(param::Param* param)
{
    param::Param* leaf = param;
    // Looks at the parameter and then at its parent, so a leaf one level below a peak's value is
    // recognised too. The first peak found decides.
    for (int steps = 0; leaf && steps < 2; ++steps, leaf = leaf->parentParam()) {
        auto* peak = dynamic_cast<session::Peak*>(leaf->parentParam());
        if (!peak)
            continue;
        if (leaf == peak->refAmplitude() || leaf == peak->refDb() || leaf == peak->ers())
            return !leaf->isValid();
        return false;
    }
    return false;
}

} // namespace

// No leaf gives an empty string, while a leaf without a readable value gives "--".
QString contentsOf(param::Param* param)
{
    param::Leaf* leaf = uiLeafOf(param);
    if (!leaf)
        return QString();
    return session::CursorPos::readsValue(param) && !isReferenceWithoutFigure(param) ? leaf->contentsString()
                                                                                     : QStringLiteral("--");
}

param::Leaf* uiAt(param::Param* node, const QString& path)
{
    return uiLeafOf(childAt(node, path));
}

// For optional nodes: a null start or a child that is not found gives null instead of an
// exception.
param::Leaf* uiOrNull(param::Param* node, const QString& path)
{
    try {
        return node ? uiAt(node, path) : nullptr;
    } catch (const param::ChildNotFoundException&) {
        return nullptr;
    }
}

// Null gives an invalid QVariant, which toBool() turns into false; peakReferenceOf relies on that.
QVariant valueOf(const param::Param* param)
{
    return param ? param->variantValue() : QVariant();
}

QString unitSymbol(const param::Leaf* leaf)
{
    return leaf ? param::unitToString(leaf->unit(), false) : QString();
}

// A failed conversion and a true zero both return 0.0; pass ok, which may be null, to tell them
// apart.
double numberOf(const param::Leaf* leaf, bool* ok)
{
    bool converted = false;
    double number = 0.0;
    if (leaf) {
        const QVariant v = leaf->property("value");
        number = v.toDouble(&converted);
    }
    if (ok)
        *ok = converted;
    return converted ? number : 0.0;
}

QString reportText(const char* text)
{
    return QCoreApplication::translate("ReportMsg", text);
}

// An active dgs already counts as referenced. The tcg pointer can be null, so it is tested before
// active() is called.
PeakReference peakReferenceOf(const config::Scan* scan)
{
    PeakReference reference;
    if (!scan)
        return reference;
    reference.dgs = valueOf(scan->dgs().dgsActive()).toBool();
    reference.referenced = reference.dgs || valueOf(scan->dac().dacActive()).toBool()
                           || (scan->tcg().tcg() && valueOf(scan->tcg().tcg()->active()).toBool());
    return reference;
}

} // namespace zel::reports
