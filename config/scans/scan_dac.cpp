/*
 * Builds the levels of the DAC sub-curves and gives the DAC leaves their class identities. A new
 * list adds three named items; each item makes its index leaf first and then its level leaf,
 * preset from that index. The DGS lists use the same fill helper and the same presets, so a change
 * to either reaches both kinds of curve.
 */
#include "config/scans/scan_dac.h"

#include "paramsys/transaction.h"

namespace zel {

DACRefCorrect::DACRefCorrect(config::Scan* scan, const QString& name)
    : CurveRefCorrection(scan, name, scan->dacActive())
{
}

// The tag names the truth-value leaf as the base: the shared part is no
// class of the documents.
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
    // Sets both members, the index before the level, because the level's preset is chosen from the
    // index's value.
    tolerance::buildItem(this, mIndex, mTol);
}

// The children go last to first: "tol", then "index".
Scan::DACToleranceItem::~DACToleranceItem() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceItem, param::Param)

double Scan::DACToleranceItem::Tol::defaultForIndex(int index)
{
    // The percentages follow 100 * 10^(dB / 20): -3 dB gives 70.79 and -12 dB gives 25.12. Index 0
    // takes the default branch, 50.12 for -6 dB, as does an item without a place, which buildItem
    // passes as 0.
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
    tolerance::fillList(this, QStringLiteral("DacTolerance"));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACToleranceList, IndexedParamListT)

void tolerance::fillList(param::ParamList* list, const QString& prefix)
{
    param::Transaction guard(false);
    // Names count from 1, as in "DacTolerance1" to "DacTolerance3", whereas the presets count from
    // 0.
    for (int i = 1; i <= 3; ++i)
        list->addNamedChild(prefix + QString::number(i));
}
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DACCalStatus, CalibrationStatus)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::ComputedTCGAvailable, LeafOutput)

} // namespace zel::config
