#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/scan.h"

#include "paramsys/leafrtinput.h"

// The leaves of a scan for the ADDT depth method: its calibration status,
// the reference depth, the K factor and the depth it calculates.

namespace zel::config {

class Scan::ADDTCalStatus : public CalibrationStatus
{
public:
    using CalibrationStatus::CalibrationStatus;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Kept inside the acquisition range when its start or stop moves.
class Scan::ADDTDepthReference : public param::LeafInput<datatype::TravelLength>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    datatype::TravelLength min() const override;
    datatype::TravelLength max() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Published in the file's measurements as "<scan short name> API K" while
// the ADDT calibration is accepted; never edited in the interface.
class Scan::ADDTKFactor : public param::LeafInput<datatype::Double>
{
public:
    ADDTKFactor(Scan* scan, const QString& name);
    ~ADDTKFactor() override;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    bool isUiEnabled() const override { return false; }
    int precision() const override { return 3; }
    const QString& poolRefName() const { return mPoolRefName; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    QString mPoolRefName;
};

// Published as "<scan short name> API Di", in display units, while the ADDT
// calibration is accepted; never edited in the interface.
class Scan::ADDTDepthCalculated : public param::LeafRTInput<datatype::TravelLength>
{
public:
    ADDTDepthCalculated(Scan* scan, const QString& name);
    ~ADDTDepthCalculated() override;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    bool isUiEnabled() const override { return false; }
    int precision() const override { return 3; }
    const QString& poolRefName() const { return mPoolRefName; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    QString mPoolRefName;
};

} // namespace zel::config
