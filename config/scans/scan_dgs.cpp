/*
 * Sets up the DGS sub-curve levels and computes the probe's effective diameter. The levels reuse
 * the helpers and presets of the DAC curves. The diameter is an output that draws on three leaves
 * of the scan and on two values of the selected probe, so it registers with both kinds of source
 * and must leave the probe selection again when destroyed. When an input is missing or unusable,
 * the calculation reports failure and keeps the last value.
 */
#include "config/scans/scan_dgs.h"
#include "config/scans/scan_dac.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_paths.h"

#include "paramsys/transaction.h"

#include <cmath>

namespace zel {

DGSRefCorrect::DGSRefCorrect(config::Scan* scan, const QString& name)
    : CurveRefCorrection(scan, name, scan->dgsActive())
{
}

// The tag names the truth-value leaf as the base: the shared part is no
// class of the documents.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(DGSRefCorrect, LeafInput)

} // namespace zel

namespace zel::config {

using param::Transaction;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSActive, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSAlarmActive, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSInterpolate, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSSplit, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRefGain, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRefType, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRefSize, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSRegLevel, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSNbrSubDGS, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSUnits, LeafInput)

Scan::DGSToleranceItem::DGSToleranceItem(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    // Shares the DAC item's construction: index first, then a level preset from it, with the same
    // percentages for the same place.
    tolerance::buildItem(this, mIndex, mTol);
}

// The children go last to first: "tol", then "index".
Scan::DGSToleranceItem::~DGSToleranceItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSToleranceItem, param::Param)

Scan::DGSToleranceItem::Tol::Tol(DGSToleranceItem* item, const QString& name, int index)
    : LeafInput(item, name, DACToleranceItem::Tol::defaultForIndex(index), true)
    , mIndex(index)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSToleranceItem::Tol, LeafInput)

Scan::DGSToleranceList::DGSToleranceList(Scan* scan, const QString& name)
    : IndexedParamListT(scan, name)
{
    tolerance::fillList(this, QStringLiteral("DGSTolerance"));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSToleranceList, IndexedParamListT)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSCalStatus, CalibrationStatus)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSTbAtt, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSTbVel, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSProbeSensitivity, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSDvk, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSNfl, LeafInput)

Scan::DGSPed::DGSPed(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    // These three belong to the scan itself and are plain dependencies; each is read in
    // recalculate().
    addDependency(scan->delayOffset());
    addDependency(scan->dgsTbVel());
    addDependency(scan->dgsNFL());
    // Frequency and wedge velocity belong to whichever probe is selected, so they are watched by
    // path through the selection. The paths must match what recalculate() reads from the probe, or
    // a change there goes unnoticed.
    static const QStringList paths { QStringLiteral("frequency"), QStringLiteral("wedge/#0/lwVelocity") };
    scan->probeNameTx()->watchItemPaths(this, paths);
}

Scan::DGSPed::~DGSPed()
{
    // Undoes watchItemPaths(), so that the selection does not keep a pointer to a destroyed
    // watcher. The parent and the selection are both checked before use.
    Transaction guard(false);
    if (auto* scan = dynamic_cast<Scan*>(parentParam()))
        if (scan->probeNameTx())
            scan->probeNameTx()->unregisterWatcher(this);
}

bool Scan::DGSPed::recalculate()
{
    const Scan* scan = parent<Scan>();
    const double delay = scan->delayOffset()->value().value();
    double frequency = 0.0;
    double wedgeVelocity = 0.0;
    // Finding the probe or reading its leaves can throw; that counts as having no probe, and the
    // earlier value stays.
    try {
        const Probe* probe = scan->probeTx();
        if (!probe)
            return false;
        frequency = probe->frequency()->value().value();
        wedgeVelocity = probe->wedge()->lwVelocity()->value().value();
    } catch (const Exception&) {
        return false;
    }
    const double testBlockVelocity = scan->dgsTbVel()->value().value();
    double nearField = scan->dgsNFL()->value().value();
    // Half the delay is the one-way time. The path it covers in the wedge is taken off and the
    // path for the same time in the test block is put on. With near field 10, delay 4, wedge
    // velocity 2 and block velocity 3, this gives 10 - 4 + 6 = 12.
    nearField = nearField - wedgeVelocity * delay * 0.5 + testBlockVelocity * delay * 0.5;
    // No real diameter: the value stays as it was.
    if (!(frequency > 0))
        return false;
    const double lambda = testBlockVelocity * 1000000.0 / frequency;
    const double product = lambda * nearField;
    // The correction above can push the near field to zero or below, which has no usable root.
    // Writing the test as !(product > 0) also catches NaN, and isfinite() catches infinity.
    if (!(product > 0) || !std::isfinite(product))
        return false;
    // Solves near field = diameter² / (4 * wavelength) for the diameter. A wavelength of 3 and a
    // near field of 12 give 2 * sqrt(36) = 12.
    mValue = 2.0 * std::sqrt(product);
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSPed, LeafOutput)

} // namespace zel::config
