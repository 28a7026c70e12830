#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/curverefcorrection.h"
#include "config/scans/scan.h"

#include "paramsys/indexedparamlistt.h"
#include "paramsys/leafindex.h"
#include "paramsys/transaction.h"

// The leaves of a scan that choose its sizing curve and set up its DAC
// curves: activation, reference gain, the sub-curves and their levels, the
// calibration status.

namespace zel {

// Correction of the DAC curve's shape when the gain is raised.
class DACRefCorrect : public CurveRefCorrection
{
public:
    DACRefCorrect(config::Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel

namespace zel::config {

ZEL_SCAN_INPUT(DACOrTCGSelection, enums::Scan::CurveType::Value)
ZEL_SCAN_INPUT(DACActive, BaseType<bool>)
ZEL_SCAN_INPUT(DACAlarmActive, BaseType<bool>)
ZEL_SCAN_INPUT(DACInterpolate, BaseType<bool>)
ZEL_SCAN_INPUT(DACLinear, BaseType<bool>)
ZEL_SCAN_INPUT(DACSplit, BaseType<bool>)
ZEL_SCAN_INPUT(DACRefGain, datatype::Gain)
ZEL_SCAN_INPUT(DACNbrSubdac, BaseType<unsigned int>)
ZEL_SCAN_INPUT(DACUnits, enums::ScanDACUnits::Value)

// One level of the DAC sub-curves: its place in the list and its level.
class Scan::DACToleranceItem : public param::Param
{
public:
    class Tol;
    DACToleranceItem(param::Param* parent, const QString& name);
    ~DACToleranceItem() override;
    param::ParamList::LeafIndex* index() const { return mIndex; }
    Tol* tol() const { return mTol; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    param::ParamList::LeafIndex* mIndex;
    Tol* mTol;
};

// The level of a sub-curve, in percent of the main curve.
class Scan::DACToleranceItem::Tol : public param::LeafInput<datatype::RelativePercent>
{
public:
    Tol(DACToleranceItem* item, const QString& name, int index);
    int itemIndex() const { return mIndex; }
    // The preset level of the sub-curve at an index: -6, -3 and -12 dB.
    static double defaultForIndex(int index);
    ZEL_PARAM_CLASS_IDENTITY
private:
    int mIndex;
};

class Scan::DACToleranceList : public param::IndexedParamListT<Scan::DACToleranceItem>
{
public:
    DACToleranceList(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::DACCalStatus : public CalibrationStatus
{
public:
    using CalibrationStatus::CalibrationStatus;
    ZEL_PARAM_CLASS_IDENTITY
};

// Whether a gain table is computed for the device: the TCG wizard's, or a
// split DAC or DGS.
class Scan::ComputedTCGAvailable : public param::LeafOutput<BaseType<bool>>
{
public:
    ComputedTCGAvailable(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// What the DAC and DGS tolerance lists share: an item holds its place in the
// list, then its level, made with that place; a new list holds three items.
namespace tolerance {

template <class Item, class Tol>
void buildItem(Item* item, param::ParamList::LeafIndex*& index, Tol*& tol)
{
    param::Transaction guard(false);
    index = new param::ParamList::LeafIndex(item, QStringLiteral("index"));
    const unsigned position = index->value().value();
    tol = new Tol(item, QStringLiteral("tol"), position == param::ParamList::LeafIndex::NoIndex ? 0 : int(position));
}

void fillList(param::ParamList* list, const QString& prefix);

} // namespace tolerance

} // namespace zel::config
