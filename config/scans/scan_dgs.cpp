#include "config/scans/scan_dgs.h"
#include "config/scans/scan_dac.h"

#include "paramsys/transaction.h"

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
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DGSPed, LeafOutput)

} // namespace zel::config
