#pragma once

#include "config/scans/scan.h"

#include <QPointer>

// The leaves of a scan that set its amplification and how its signal is
// conditioned: rectification, smoothing, rejection and contouring.

namespace zel::config {

// The applied gain. On an open file it is published in the file's
// measurements pool as "<scan>_Gain", shown under the scan's short name.
class Scan::Gain : public param::LeafInput<datatype::Gain>
{
public:
    Gain(Scan* scan, const QString& name, const datatype::Gain& value);
    ~Gain() override;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override;
    datatype::Gain defaultValue() const override { return 10.0; }
    datatype::Gain min() const override { return 0.0; }
    // The reference gain's maximum: the unit's limit.
    datatype::Gain max() const override;
    datatype::Gain step() const override { return 0.1; }
    const QString& poolRefName() const { return mPoolRefName; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    void publish();
    QString mPoolRefName;
};

// The gain the unit was calibrated at; its maximum is the selected unit's
// gain limit for the scan's front end.
class Scan::GainRef : public param::LeafInput<datatype::Gain>
{
public:
    GainRef(Scan* scan, const QString& name, bool phasedArray);
    ~GainRef() override;
    WidgetProps widgetProperties() const override;
    bool isUiEnabled() const override { return false; }
    datatype::Gain defaultValue() const override { return 10.0; }
    datatype::Gain min() const override { return 0.0; }
    // The largest double without a unit.
    datatype::Gain max() const override;
    datatype::Gain step() const override { return 0.1; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
private:
    bool mPhasedArray;
    // Guarded: the selection may be destroyed before the scans.
    QPointer<param::ParamList::ItemSelection> mDevice;
};

// The gain above the reference.
class Scan::GainOffset : public param::LeafOutput<datatype::Gain>
{
public:
    GainOffset(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// A gain added in analysis only; back to 0 when analysis ends.
class Scan::SoftwareGain : public param::LeafInput<datatype::Gain>
{
public:
    SoftwareGain(Scan* scan, const QString& name);
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    datatype::Gain defaultValue() const override { return 0.0; }
    datatype::Gain min() const override { return -48.0; }
    datatype::Gain max() const override { return 48.0; }
    int precision() const override { return 1; }
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_ANALYSISMODE_ENABLED;
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The gain summary: "+2.5(10.0)", "S" appended with a software gain.
class Scan::GainInfo : public param::LeafOutput<BaseType<QString>>
{
public:
    GainInfo(Scan* scan, const QString& name);
    QString uiNameShort() const override;
    WidgetProps widgetProperties() const override;
    bool isValid(QString&) const override { return true; }
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The amplitude of the reference echo, up to the A-scan display range.
class Scan::RefAmplitude : public param::LeafInput<datatype::Amplitude>
{
public:
    RefAmplitude(Scan* scan, const QString& name, const datatype::Amplitude& value);
    using LeafInput::setValue;
    bool setValue(const datatype::Amplitude& v) override;
    datatype::Amplitude defaultValue() const override { return 80.0; }
    datatype::Amplitude min() const override { return 0.0; }
    datatype::Amplitude max() const override;
    WidgetProps widgetProperties() const override
    {
        return WP_PLAYMODE_ENABLED | WP_RECMODE_ENABLED | WP_PAUSEMODE_ENABLED | WP_ANALYSISMODE_ENABLED;
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The DGS transfer-loss correction; back to 0 at a gain change while DGS is
// off.
class Scan::TransferLoss : public param::LeafInput<datatype::Gain>
{
public:
    TransferLoss(Scan* scan, const QString& name);
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    datatype::Gain defaultValue() const override { return 0.0; }
    datatype::Gain min() const override;
    datatype::Gain max() const override;
    datatype::Gain step() const override { return 0.1; }
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::SignalRectification : public param::LeafInput<enums::Scan::SignalRectification::Value>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const enums::Scan::SignalRectification::Value& v) override;
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Only for fully rectified signals: any other rectification turns it off.
class Scan::Smoothing : public param::LeafInput<enums::Scan::Smoothing::Value>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }
    bool isUiEnabled() const override;
    // "High" for a fully rectified signal, else "None".
    enums::Scan::Smoothing::Value defaultValue() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::RejectMode : public param::LeafInput<enums::Scan::RejectMode::Value>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Back to its default while rejection is disabled, and applies only while
// it is enabled.
class Scan::RejectThreshold : public param::LeafInput<datatype::Amplitude>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    bool isApplicable(const Param* child = nullptr) const override;
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED; }
    datatype::Amplitude defaultValue() const override { return 1.0; }
    datatype::Amplitude min() const override { return 0.0; }
    datatype::Amplitude max() const override { return 100.0; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Only for fully rectified signals: any other rectification turns it off.
class Scan::ContouringEnabled : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }
    bool isUiEnabled() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Applies only while contouring is on.
class Scan::ContouringDecayRate : public param::LeafInput<datatype::Amplitude>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED; }
    bool isApplicable(const Param* child = nullptr) const override;
    datatype::Amplitude defaultValue() const override { return 2.0; }
    datatype::Amplitude min() const override { return 0.0; }
    datatype::Amplitude max() const override { return 100.0; }
    datatype::Amplitude step() const override { return 0.05; }
    int precision() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};
// Told to the device with the scan's set-up; on unless the user turns it off.
class Scan::Scaling : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    BaseType<bool> defaultValue() const override { return true; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
