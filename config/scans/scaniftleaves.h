#pragma once

#include "config/scans/scan.h"

// The leaves of a scan's interface-triggered gate: acquisition starts where
// the echo of the part's surface crosses the gate's threshold.

namespace zel::config {

// Switched off wherever the scan cannot use it (sectorial, TOFD, a linear
// scan in pitch-and-catch); a change re-synchronises the device.
class Scan::IftActive : public param::LeafInput<BaseType<bool>>
{
public:
    IftActive(Scan* scan, const QString& name, bool initial);
    void notifyDependencyAffected(const Param* dependency) override;
    using LeafInput::setValue;
    bool setValue(const BaseType<bool>& v) override;
    WidgetProps widgetProperties() const override
    {
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_ANALYSISMODE_ENABLED;
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// The flags of the gate's settings: shown in the short menu, edited live,
// also in analysis.
#define ZEL_SCAN_IFT_FLAGS                                                                                   \
    WidgetProps widgetProperties() const override                                                            \
    {                                                                                                        \
        return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED | WP_ANALYSISMODE_ENABLED;       \
    }

// The gate's start and range, without an upper limit.
class Scan::IftGateStart : public param::LeafInput<datatype::Lapse>
{
public:
    IftGateStart(Scan* scan, const QString& name);
    ZEL_SCAN_IFT_FLAGS
    datatype::Lapse min() const override { return 0.0; }
    datatype::Lapse max() const override;
    datatype::Lapse step() const override { return 0.25; }
    int precision() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::IftGateRange : public param::LeafInput<datatype::Lapse>
{
public:
    IftGateRange(Scan* scan, const QString& name);
    ZEL_SCAN_IFT_FLAGS
    datatype::Lapse defaultValue() const override { return 10.0; }
    datatype::Lapse min() const override { return 0.01; }
    datatype::Lapse max() const override;
    datatype::Lapse step() const override { return 0.25; }
    int precision() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Down to -200 % on an unrectified signal, 0 % on a rectified one.
class Scan::IftGateThreshold : public param::LeafInput<datatype::Amplitude>
{
public:
    IftGateThreshold(Scan* scan, const QString& name);
    ZEL_SCAN_IFT_FLAGS
    datatype::Amplitude defaultValue() const override { return 20.0; }
    datatype::Amplitude min() const override;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Which crossing triggers: any on an unrectified signal of a scan other
// than TOFD, else the threshold's sign.
class Scan::IftGateType : public param::LeafOutput<enums::Scan::IftGateType::Value>
{
public:
    IftGateType(Scan* scan, const QString& name);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE | WP_PLAYMODE_ENABLED; }
    ZEL_PARAM_CLASS_IDENTITY
    QString uiNameShort() const override;
protected:
    bool recalculate() override;
};

#undef ZEL_SCAN_IFT_FLAGS

} // namespace zel::config
