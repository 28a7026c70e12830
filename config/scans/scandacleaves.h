#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/calibrationinputswatch.h"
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
    ZEL_PARAM_VOCABULARY
};

} // namespace zel

namespace zel::config {

// TCG, DAC, DGS or none.
class Scan::DACOrTCGSelection : public param::LeafInput<enums::Scan::CurveType::Value>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    enums::Scan::CurveType::Value defaultValue() const override
    {
        return enums::Scan::CurveType::Value(enums::Scan::CurveType::Disabled);
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// On only with the DAC curve type and a fully rectified signal: either
// changing otherwise turns it off. Setting it by hand is not refused.
class Scan::DACActive : public param::LeafInput<BaseType<bool>>
{
public:
    DACActive(Scan* scan, const QString& name, const BaseType<bool>& value = false);
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DACAlarmActive : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DACInterpolate : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Applies while DAC is active.
class Scan::DACLinear : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    BaseType<bool> defaultValue() const override { return false; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Applies while DAC is active.
class Scan::DACSplit : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    BaseType<bool> defaultValue() const override { return false; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// From 0 up to the scan gain's maximum.
class Scan::DACRefGain : public param::LeafInput<datatype::Gain>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Gain defaultValue() const override { return 0.0; }
    datatype::Gain min() const override { return 0.0; }
    datatype::Gain max() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// 0 to 3 sub-curves; applies while DAC is active.
class Scan::DACNbrSubdac : public param::LeafInput<BaseType<unsigned int>>
{
public:
    DACNbrSubdac(Scan* scan, const QString& name, const BaseType<unsigned int>& value = 2u);
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    BaseType<unsigned int> defaultValue() const override { return 2u; }
    BaseType<unsigned int> min() const override { return 0u; }
    BaseType<unsigned int> max() const override { return 3u; }
    BaseType<unsigned int> step() const override { return 1u; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The unit the sub-curve levels are shown in; applies while DAC is active.
class Scan::DACUnits : public param::LeafInput<enums::ScanDACUnits::Value>
{
public:
    DACUnits(Scan* scan, const QString& name,
        const enums::ScanDACUnits::Value& value = enums::ScanDACUnits::Value(enums::ScanDACUnits::DB));
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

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

// The level of a sub-curve in percent of the main curve, shown in dB or in
// percent as "dacUnits" says; 1 to 400 %. It applies while DAC is active and
// is editable for the first "dacNbrSubdac" items.
class Scan::DACToleranceItem::Tol : public param::LeafInput<datatype::RelativePercent>
{
public:
    Tol(DACToleranceItem* item, const QString& name, int index);
    // The preset level of the sub-curve at an index: -6, -3 and -12 dB.
    static double presetForIndex(int index);

    void notifyDependencyAffected(const Param* dependency) override;
    bool isApplicable(const Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
    }
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;
    // A reset never leaves the range: the preset level of the index.
    datatype::RelativePercent defaultValue() const override { return defaultForIndex(mIndex); }
    datatype::RelativePercent min() const override { return 1.0; }
    datatype::RelativePercent max() const override { return 400.0; }
    datatype::RelativePercent step() const override { return 1.0; }
    virtual double defaultForIndex(int index) const { return presetForIndex(index); }
    void updateUnit();
    ZEL_PARAM_CLASS_IDENTITY
private:
    Scan* scan() const;
    int mIndex;
};

class Scan::DACToleranceList : public param::IndexedParamListT<Scan::DACToleranceItem>
{
public:
    DACToleranceList(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

// Back to "None" on a change of the scan's common calibration inputs, of its
// rectification or of its reference gain.
class Scan::DACCalStatus : public CalibrationStatus
{
public:
    DACCalStatus(Scan* scan, const QString& name);
    ~DACCalStatus() override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    CalibrationInputsWatch mWatch;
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

// Whether a sizing curve of that type may stay on: the scan shows that curve
// type and rectifies the signal fully. The DAC and DGS switches turn off
// otherwise.
bool sizingCurveMayBeOn(const Scan* scan, enums::Scan::CurveType::E type);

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

// "Tolerance 1" for the item at index 0.
QString nameForIndex(int index);

} // namespace tolerance

} // namespace zel::config
