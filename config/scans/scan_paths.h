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
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::TravelMode : public param::LeafInput<enums::TravelMode::Value>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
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
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::RangePath : public param::LeafInput<datatype::TravelLength>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const datatype::TravelLength& v) override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::StopPath : public param::LeafOutput<datatype::TravelLength>
{
public:
    StopPath(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class Scan::DelayOffset : public param::LeafInput<datatype::Lapse>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
};

// A computed leaf of the range, with its companion.
#define ZEL_SCAN_RANGE_OUTPUT(Class, T)                                                                      \
    class Scan::Class : public param::LeafOutput<T>                                                          \
    {                                                                                                        \
    public:                                                                                                  \
        Class(Scan* scan, const QString& name);                                                              \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    protected:                                                                                               \
        bool recalculate() override;                                                                         \
    };

// The wedge's share of the time of flight, not computed: 0.
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamInWedgeMax, datatype::TravelLength)
// Both ways to the stop path.
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamInMaterial, datatype::TravelLength)
// Both ways over the range.
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamInAcquisition, datatype::TravelLength)
ZEL_SCAN_RANGE_OUTPUT(TimeFlightOneBeamMax, datatype::TravelLength)
// The depths the beams reach at the start and the stop of the range.
ZEL_SCAN_RANGE_OUTPUT(MinimumDepthPosition, datatype::Position)
ZEL_SCAN_RANGE_OUTPUT(MaximumDepthPosition, datatype::Position)
ZEL_SCAN_RANGE_OUTPUT(MinimumRelativeDepthPosition, datatype::Position)
ZEL_SCAN_RANGE_OUTPUT(MaximumRelativeDepthPosition, datatype::Position)

#undef ZEL_SCAN_RANGE_OUTPUT

} // namespace zel::config
