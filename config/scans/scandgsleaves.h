#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/calibrationinputswatch.h"
#include "config/scans/curverefcorrection.h"
#include "config/scans/scan.h"

#include "paramsys/indexedparamlistt.h"
#include "paramsys/leafindex.h"

#include <QPointer>

// The leaves of a scan that set up its DGS curves: activation, reference
// reflector and gain, test block, probe data, the sub-curves and their
// levels, the calibration status.

namespace zel {

// Correction of the DGS curve's shape when the gain is raised.
class DGSRefCorrect : public CurveRefCorrection
{
public:
    DGSRefCorrect(config::Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel

namespace zel::config {

// On only with the DGS curve type and a fully rectified signal.
class Scan::DGSActive : public param::LeafInput<BaseType<bool>>
{
public:
    DGSActive(Scan* scan, const QString& name, const BaseType<bool>& value = false);
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSAlarmActive : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSInterpolate : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Applies while DGS is active.
class Scan::DGSSplit : public param::LeafInput<BaseType<bool>>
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
class Scan::DGSRefGain : public param::LeafInput<datatype::Gain>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Gain min() const override { return 0.0; }
    datatype::Gain max() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSRefType : public param::LeafInput<enums::Scan::DGSRefType::Value>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    enums::Scan::DGSRefType::Value defaultValue() const override
    {
        return enums::Scan::DGSRefType::Value(enums::Scan::DGSRefType::BackWall);
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The size of the reference reflector, between 2.5 % and 95 % of the probe's
// effective diameter while validation applies; a back wall has none.
class Scan::DGSRefSize : public param::LeafInput<datatype::Length>
{
public:
    DGSRefSize(Scan* scan, const QString& name, const datatype::Length& value = 0.0);
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 0.0; }
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override { return 0.1; }
    int precision() const override { return 1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The registration level as an equivalent reflector size; applies while DGS
// is active, between 2.5 % and 95 % of the probe's effective diameter.
class Scan::DGSRegLevel : public param::LeafInput<datatype::Length>
{
public:
    DGSRegLevel(Scan* scan, const QString& name, const datatype::Length& value = 3.0);
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override
    {
        return WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_LIVE_UPDATED;
    }
    datatype::Length defaultValue() const override { return 3.0; }
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override { return 0.1; }
    int precision() const override { return 1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// 0 to 3 sub-curves; applies while DGS is active.
class Scan::DGSNbrSubDGS : public param::LeafInput<BaseType<unsigned int>>
{
public:
    DGSNbrSubDGS(Scan* scan, const QString& name, const BaseType<unsigned int>& value = 2u);
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    BaseType<unsigned int> defaultValue() const override { return 2u; }
    BaseType<unsigned int> min() const override { return 0u; }
    BaseType<unsigned int> max() const override { return 3u; }
    BaseType<unsigned int> step() const override { return 1u; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// dB, percent or equivalent reflector size; applies while DGS is active.
class Scan::DGSUnits : public param::LeafInput<enums::ScanDGSUnits::Value>
{
public:
    DGSUnits(Scan* scan, const QString& name,
        const enums::ScanDGSUnits::Value& value = enums::ScanDGSUnits::Value(enums::ScanDGSUnits::DB));
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSToleranceItem : public param::Param
{
public:
    class Tol;
    DGSToleranceItem(param::Param* parent, const QString& name);
    ~DGSToleranceItem() override;
    param::ParamList::LeafIndex* index() const { return mIndex; }
    Tol* tol() const { return mTol; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    param::ParamList::LeafIndex* mIndex;
    Tol* mTol;
};

// The level of a DGS sub-curve: in percent of the main curve (shown in dB or
// percent), or with "ERS" an equivalent reflector size in mm bounded like
// the registration level.
class Scan::DGSToleranceItem::Tol : public param::LeafInput<datatype::RelativePercent>
{
public:
    Tol(DGSToleranceItem* item, const QString& name, int index);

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
    datatype::RelativePercent defaultValue() const override;
    datatype::RelativePercent min() const override;
    datatype::RelativePercent max() const override;
    datatype::RelativePercent step() const override { return 1.0; }
    virtual double defaultForIndex(int index) const;
    void updateUnit();
    ZEL_PARAM_CLASS_IDENTITY
private:
    Scan* scan() const;
    bool isErs() const;
    int mIndex;
};

class Scan::DGSToleranceList : public param::IndexedParamListT<Scan::DGSToleranceItem>
{
public:
    DGSToleranceList(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

// Back to "None" on a change of the scan's common calibration inputs, of its
// rectification, delay offset or reference gain.
class Scan::DGSCalStatus : public CalibrationStatus
{
public:
    DGSCalStatus(Scan* scan, const QString& name);
    ~DGSCalStatus() override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    CalibrationInputsWatch mWatch;
};

class Scan::DGSTbAtt : public param::LeafInput<datatype::GainPerLength>
{
public:
    DGSTbAtt(Scan* scan, const QString& name, const datatype::GainPerLength& value = 0.0);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::GainPerLength defaultValue() const override { return 0.0; }
    datatype::GainPerLength min() const override { return 0.0; }
    datatype::GainPerLength max() const override { return 50.0; }
    datatype::GainPerLength step() const override { return 0.01; }
    int precision() const override { return 4; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSTbVel : public param::LeafInput<datatype::Velocity>
{
public:
    DGSTbVel(Scan* scan, const QString& name, const datatype::Velocity& value = 3.23);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Velocity defaultValue() const override { return 3.23; }
    datatype::Velocity min() const override { return 1.0; }
    datatype::Velocity max() const override { return 7.0; }
    datatype::Velocity step() const override { return 0.01; }
    int precision() const override { return 3; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSProbeSensitivity : public param::LeafInput<datatype::Double>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The curvature correction: up to 100 dB with shear waves, 0 otherwise.
class Scan::DGSDvk : public param::LeafInput<datatype::Gain>
{
public:
    DGSDvk(Scan* scan, const QString& name, const datatype::Gain& value = 0.0);
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Gain defaultValue() const override { return 0.0; }
    datatype::Gain min() const override { return 0.0; }
    datatype::Gain max() const override;
    datatype::Gain step() const override { return 0.1; }
    int precision() const override { return 1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::DGSNfl : public param::LeafInput<datatype::Length>
{
public:
    DGSNfl(Scan* scan, const QString& name, const datatype::Length& value = 30.0);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::Length defaultValue() const override { return 30.0; }
    datatype::Length min() const override { return 5.0; }
    datatype::Length max() const override { return 250.0; }
    datatype::Length step() const override { return 1.0; }
    int precision() const override { return 1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The probe's effective diameter, from the near field corrected for the
// delay path and the wavelength in the test block. No real diameter (a
// non-positive wavelength or near field) fails the recalculation: the value
// keeps what it was and the leaf is invalid until the inputs allow one.
class Scan::DGSPed : public param::LeafOutput<datatype::Length>
{
public:
    DGSPed(Scan* scan, const QString& name);
    ~DGSPed() override;
    // A failed recalculation is an invalid value, with the standard text.
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;
private:
    // Guarded: the selection may be destroyed first.
    QPointer<param::ParamList::ItemSelection> mProbeTx;
};

} // namespace zel::config
