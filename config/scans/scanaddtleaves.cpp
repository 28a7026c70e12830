#include "config/scans/scanaddtleaves.h"

#include "config/geometry/configcontext.h"
#include "config/scans/scanpathsleaves.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafref.h"
#include "paramsys/transaction.h"

namespace zel::config {

using param::Transaction;

namespace {

bool isAccepted(const Scan* scan)
{
    Transaction read(true);
    return scan->addt().addtCalStatus()->value() == enums::CalibrationStatus::Accepted;
}

// The measurements pool of the scan's file; with `openInTree` only when
// that file is open in the tree.
param::ParamList* poolOf(const param::Param* leaf, bool openInTree)
{
    const ConfigContext* config = ConfigContext::of(leaf);
    return config ? config->measurementsPool(openInTree) : nullptr;
}

// Creates the reference, or re-targets the live one of that name: a second
// acceptance, or a replacement scan built while the old one lives, must not
// leave two children of one name.
template <class T>
void publishReference(param::Param* leaf, param::LeafT<T>* target, const QString& suffix, const char* shownSuffix,
    QString& poolRefName)
{
    const Scan* scan = leaf->parent<Scan>();
    param::ParamList* pool = poolOf(leaf, true);
    if (!pool || !target)
        return;
    Transaction guard(false);
    if (!isAccepted(scan)) {
        // Published only while accepted: a calibration undone takes its
        // results out of the measurements.
        if (poolRefName.isEmpty())
            return;
        if (auto* existing = dynamic_cast<param::LeafRef<T>*>(pool->findChild(poolRefName, 0))) {
            if (!existing->isOnDeathRow() && existing->target() == target)
                pool->removeChild(existing);
        }
        poolRefName.clear();
        return;
    }
    poolRefName = scan->objectName() + suffix;
    for (param::Param* child : pool->children()) {
        if (child->objectName() != poolRefName || child->isOnDeathRow())
            continue;
        if (auto* existing = dynamic_cast<param::LeafRef<T>*>(child)) {
            existing->setTarget(target);
            return;
        }
    }
    pool->beginChildrenChange();
    auto* ref = new param::LeafRef<T>(pool, poolRefName, target, false, QString(), true, true);
    pool->endChildrenChange();
    // Named at once: a calibration accepted by hand leaves the scan as it
    // was, and nothing else would name the new reference.
    ref->setUiName(scan->uiNameShort() + QLatin1String(shownSuffix));
}

template <class T> void renameReference(const param::Param* leaf, const QString& poolRefName, const char* suffix)
{
    if (poolRefName.isEmpty())
        return;
    // A scan on no file has nothing to rename.
    param::ParamList* pool = poolOf(leaf, false);
    if (!pool)
        return;
    try {
        auto* ref = dynamic_cast<param::LeafRef<T>*>(pool->findChild(poolRefName, 0));
        if (!ref)
            return;
        Transaction guard(false);
        const QString text = leaf->parent<Scan>()->uiNameShort() + QLatin1String(suffix);
        if (ref->uiName() != text)
            ref->setUiName(text);
    } catch (const param::ChildNotFoundException&) {
        // The scan has no such reference: nothing to rename.
    }
}

param::LeafT<datatype::TravelLength>* displayedDepth(param::LeafT<datatype::TravelLength>* leaf)
{
    return dynamic_cast<param::LeafT<datatype::TravelLength>*>(leaf->uiLeaf());
}

} // namespace

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTCalStatus, CalibrationStatus)
ZEL_PARAM_VOCABULARY_DEFINE(Scan::ADDTCalStatus, CalibrationStatus, "ADDTCalStatus", "ADDT Cal Status",
    "ADDT (API 5UE) Cal Status", "", "Calibration status of the ADDT (API 5UE).")

// --- depth reference ---

void Scan::ADDTDepthReference::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (dependency == scan->paths().startPath()) {
        const double start = scan->paths().startPath()->value().value();
        if (start > value().value()) {
            setValue(start);
            return;
        }
    } else if (dependency == scan->paths().stopPath()) {
        const double stop = scan->paths().stopPath()->value().value();
        if (value().value() > stop) {
            setValue(stop);
            return;
        }
    }
    Param::notifyDependencyAffected(dependency);
}

datatype::TravelLength Scan::ADDTDepthReference::min() const
{
    return parent<Scan>()->paths().startPath()->value();
}

datatype::TravelLength Scan::ADDTDepthReference::max() const
{
    return parent<Scan>()->paths().stopPath()->value();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTDepthReference, LeafInput)
// The context's trailing "l" is the stored translation key.
ZEL_PARAM_TEXT(Scan::ADDTDepthReference, uiNameShort, "ADDTDepthReferencel", "Depth Reference (Dr)")
ZEL_PARAM_TEXT(Scan::ADDTDepthReference, uiNameLong, "ADDTDepthReferencel", "Depth of Reference (Dr)")
ZEL_PARAM_TEXT(Scan::ADDTDepthReference, helpString, "ADDTDepthReferencel", "Depth of reference indicator")
QString Scan::ADDTDepthReference::helpFile() const
{
    return QString();
}

// --- K factor ---

Scan::ADDTKFactor::ADDTKFactor(Scan* scan, const QString& name)
    : LeafInput(scan, name, 0.0)
{
    Transaction guard(false);
    addDependency(scan);
    addDependency(scan->addt().addtCalStatus());
    publishReference<datatype::Double>(this, this, QStringLiteral("_addtKFactor"), " API K", mPoolRefName);
}

Scan::ADDTKFactor::~ADDTKFactor() = default;

void Scan::ADDTKFactor::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (dependency == scan) {
        renameReference<datatype::Double>(this, mPoolRefName, " API K");
        return;
    }
    if (dependency == scan->addt().addtCalStatus()) {
        publishReference<datatype::Double>(this, this, QStringLiteral("_addtKFactor"), " API K", mPoolRefName);
        return;
    }
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTKFactor, LeafInput)
ZEL_PARAM_TEXT(Scan::ADDTKFactor, uiNameShort, "ADDTKFactor", "K Factor")
ZEL_PARAM_TEXT(Scan::ADDTKFactor, uiNameLong, "ADDTKFactor", "K Factor")
ZEL_PARAM_TEXT(Scan::ADDTKFactor, helpString, "ADDTKFactor",
    "A derived factor for calculating depth in API 5UE ADDT methdo.")
QString Scan::ADDTKFactor::helpFile() const
{
    return QString();
}

// --- calculated depth ---

Scan::ADDTDepthCalculated::ADDTDepthCalculated(Scan* scan, const QString& name)
    : LeafRTInput(scan, name, 0.0, true)
{
    Transaction guard(false);
    addDependency(scan);
    addDependency(scan->addt().addtCalStatus());
    publishReference<datatype::TravelLength>(
        this, displayedDepth(this), QStringLiteral("_addtDepthCalculated"), " API Di", mPoolRefName);
}

Scan::ADDTDepthCalculated::~ADDTDepthCalculated() = default;

void Scan::ADDTDepthCalculated::notifyDependencyAffected(const Param* dependency)
{
    const Scan* scan = parent<Scan>();
    if (dependency == scan) {
        renameReference<datatype::TravelLength>(this, mPoolRefName, " API Di");
        return;
    }
    if (dependency == scan->addt().addtCalStatus()) {
        publishReference<datatype::TravelLength>(
            this, displayedDepth(this), QStringLiteral("_addtDepthCalculated"), " API Di", mPoolRefName);
        return;
    }
    Param::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ADDTDepthCalculated, LeafRTInput)
ZEL_PARAM_TEXT(Scan::ADDTDepthCalculated, uiNameShort, "ADDTDepthCalculated", "Calculated Depth")
ZEL_PARAM_TEXT(Scan::ADDTDepthCalculated, uiNameLong, "ADDTDepthCalculated", "Calculated Depth")
ZEL_PARAM_TEXT(Scan::ADDTDepthCalculated, helpString, "ADDTDepthCalculated",
    "Depth calculated using API 5UE ADDT method.")
QString Scan::ADDTDepthCalculated::helpFile() const
{
    return QString();
}

} // namespace zel::config
