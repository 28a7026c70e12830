#include "config/scans/scan_dgs.h"
#include "config/scans/scan_dac.h"

#include "paramsys/transaction.h"

namespace zel {

using param::Transaction;

DGSRefCorrect::DGSRefCorrect(config::Scan* scan, const QString& name)
    : LeafInput(scan, name, false)
    , mScan(scan)
{
    Transaction guard(false);
    addDependency(scan->dgsActive());
}

bool DGSRefCorrect::isApplicable(const Param*) const
{
    Transaction read(true);
    return mScan->dgsActive()->value().value();
}

param::Param::WidgetProps DGSRefCorrect::widgetProperties() const
{
    return WidgetProps(WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED
        | WP_ANALYSISMODE_ENABLED);
}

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
    Transaction guard(false);
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    const unsigned position = mIndex->value().value();
    mTol = new Tol(
        this, QStringLiteral("tol"), position == param::ParamList::LeafIndex::NoIndex ? 0 : int(position));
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
    Transaction guard(false);
    for (int i = 1; i <= 3; ++i)
        addNamedChild(QStringLiteral("DGSTolerance%1").arg(i));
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
