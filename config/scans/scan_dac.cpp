#include "config/scans/scan_dac.h"

#include "paramsys/transaction.h"

namespace zel {

using param::Transaction;

DACRefCorrect::DACRefCorrect(config::Scan* scan, const QString& name)
    : LeafInput(scan, name, false)
    , mScan(scan)
{
    Transaction guard(false);
    addDependency(scan->dacActive());
}

bool DACRefCorrect::isApplicable(const Param*) const
{
    Transaction read(true);
    return mScan->dacActive()->value().value();
}

param::Param::WidgetProps DACRefCorrect::widgetProperties() const
{
    return WidgetProps(WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED
        | WP_ANALYSISMODE_ENABLED);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(DACRefCorrect, LeafInput)

} // namespace zel

namespace zel::config {

using param::Transaction;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACOrTCGSelection, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACActive, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACAlarmActive, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACInterpolate, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACLinear, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACSplit, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACRefGain, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACNbrSubdac, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACUnits, LeafInput)

Scan::DACToleranceItem::DACToleranceItem(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    Transaction guard(false);
    mIndex = new param::ParamList::LeafIndex(this, QStringLiteral("index"));
    const unsigned position = mIndex->value().value();
    mTol = new Tol(
        this, QStringLiteral("tol"), position == param::ParamList::LeafIndex::NoIndex ? 0 : int(position));
}

// The children go last to first: "tol", then "index".
Scan::DACToleranceItem::~DACToleranceItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceItem, param::Param)

double Scan::DACToleranceItem::Tol::defaultForIndex(int index)
{
    switch (index) {
    case 1:
        return 70.7945784384138;
    case 2:
        return 25.118864315095795;
    default:
        return 50.11872336272722;
    }
}

Scan::DACToleranceItem::Tol::Tol(DACToleranceItem* item, const QString& name, int index)
    : LeafInput(item, name, defaultForIndex(index), true)
    , mIndex(index)
{
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceItem::Tol, LeafInput)

Scan::DACToleranceList::DACToleranceList(Scan* scan, const QString& name)
    : IndexedParamListT(scan, name)
{
    Transaction guard(false);
    for (int i = 1; i <= 3; ++i)
        addNamedChild(QStringLiteral("DacTolerance%1").arg(i));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceList, IndexedParamListT)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACCalStatus, CalibrationStatus)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ComputedTCGAvailable, LeafOutput)

} // namespace zel::config
