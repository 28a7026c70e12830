#pragma once

#include "config/scans/scan.h"

#include <QPointer>

// The leaves of a scan that place its echo window along the sound path: the
// wave mode and the velocity it gives, the travel mode, the start, range and
// stop paths, the times of flight and the depths the beams reach.

namespace zel::config {

// Longitudinal or shear waves in the part; a shear wave needs a wedge with
// a cut angle, and a mono-element beam must stay below the critical angle.
class Scan::WaveMode : public param::LeafInput<enums::WaveMode::Value>
{
public:
    WaveMode(Scan* scan, const QString& name);
    ~WaveMode() override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    using LeafInput::setValue;
    bool setValue(const enums::WaveMode::Value& v) override;
    ChoiceList choices(bool validOnly) const override;
    bool isValidValue(const enums::WaveMode::Value& v) const override;
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
    // Vocabulary.
    ZEL_PARAM_VOCABULARY
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED; }

private:
    QPointer<param::ParamList::ItemSelection> mTx;
    QPointer<param::ParamList::ItemSelection> mRx;
};

// The part's velocity of the chosen wave mode.
class Scan::Velocity : public param::LeafOutput<datatype::Velocity>
{
public:
    Velocity(Scan* scan, const QString& name);
    QString uiNameShort() const override;
    QString helpString() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::TravelMode : public param::LeafInput<enums::TravelMode::Value>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override
    {
        return WP_PLAYMODE_ENABLED | WP_PAUSEMODE_ENABLED | WP_ANALYSISMODE_ENABLED;
    }
    enums::TravelMode::Value defaultValue() const override
    {
        return enums::TravelMode::Value(enums::TravelMode::HalfPath);
    }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// Hidden and held at 0 while the interface trigger is on.
class Scan::StartPath : public param::LeafInput<datatype::TravelLength>
{
public:
    StartPath(Scan* scan, const QString& name, double initial);
    using LeafInput::setValue;
    bool setValue(const datatype::TravelLength& v) override;
    bool isApplicable(const Param* child = nullptr) const override;
    void notifyDependencyAffected(const Param* dependency) override;
    // Live-updated on mono-element scans only.
    WidgetProps widgetProperties() const override;
    datatype::TravelLength defaultValue() const override { return 15.0; }
    datatype::TravelLength min() const override { return 0.0; }
    datatype::TravelLength max() const override { return 32000.0; }
    datatype::TravelLength step() const override { return 0.25; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::RangePath : public param::LeafInput<datatype::TravelLength>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const datatype::TravelLength& v) override;
    // As the start path's.
    WidgetProps widgetProperties() const override;
    datatype::TravelLength defaultValue() const override { return 60.0; }
    datatype::TravelLength min() const override { return 0.1; }
    // A tenth above the start path's maximum.
    datatype::TravelLength max() const override { return 32000.1; }
    datatype::TravelLength step() const override { return 0.25; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

class Scan::StopPath : public param::LeafOutput<datatype::TravelLength>
{
public:
    StopPath(Scan* scan, const QString& name);
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }
    datatype::TravelLength min() const override { return 0.1; }
    datatype::TravelLength max() const override { return 32000.1; }
    datatype::TravelLength step() const override { return 0.25; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
protected:
    bool recalculate() override;
};

class Scan::DelayOffset : public param::LeafInput<datatype::Lapse>
{
public:
    using LeafInput::LeafInput;
    WidgetProps widgetProperties() const override { return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED; }
    datatype::Lapse defaultValue() const override { return 0.0; }
    datatype::Lapse min() const override { return 0.0; }
    datatype::Lapse max() const override { return 10000.0; }
    datatype::Lapse step() const override { return 0.05; }
    int precision() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

// A computed leaf of the range, with its companion.
#define ZEL_SCAN_RANGE_OUTPUT(Class, T, ExtraDeclarations)                                                   \
    class Scan::Class : public param::LeafOutput<T>                                                          \
    {                                                                                                        \
    public:                                                                                                  \
        Class(Scan* scan, const QString& name);                                                              \
        ExtraDeclarations                                                                                    \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
        ZEL_PARAM_VOCABULARY                                                                                 \
    protected:                                                                                               \
        bool recalculate() override;                                                                         \
    };
#define ZEL_SCAN_SHORT_MENU                                                                                  \
    WidgetProps widgetProperties() const override { return WP_SHORTMENU_VISIBLE; }

// The wedge's share of the time of flight, not computed: 0.
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamInWedgeMax, datatype::TravelLength, )
// Both ways to the stop path.
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamInMaterial, datatype::TravelLength, )
// Both ways over the range.
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamInAcquisition, datatype::TravelLength, )
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamMax, datatype::TravelLength, )
// The depths the beams reach at the start and the stop of the range.
ZEL_SCAN_RANGE_OUTPUT(MinimumDepthPosition, datatype::Position, ZEL_SCAN_SHORT_MENU)
ZEL_SCAN_RANGE_OUTPUT(MaximumDepthPosition, datatype::Position, ZEL_SCAN_SHORT_MENU)
ZEL_SCAN_RANGE_OUTPUT(MinimumRelativeDepthPosition, datatype::Position, ZEL_SCAN_SHORT_MENU)
ZEL_SCAN_RANGE_OUTPUT(MaximumRelativeDepthPosition, datatype::Position, ZEL_SCAN_SHORT_MENU)

#undef ZEL_SCAN_SHORT_MENU
#undef ZEL_SCAN_RANGE_OUTPUT

} // namespace zel::config
