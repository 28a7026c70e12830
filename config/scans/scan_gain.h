#pragma once

#include "config/scans/scan.h"

// The leaves of a scan that set its amplification and how its signal is
// conditioned: rectification, smoothing, rejection and contouring.

namespace zel::config {

// The gain, published in the file's measurements under the scan's name.
class Scan::Gain : public param::LeafInput<datatype::Gain>
{
public:
    using LeafInput::LeafInput;
    ~Gain() override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    QString mPoolName;
};

class Scan::GainRef : public param::LeafInput<datatype::Gain>
{
public:
    GainRef(Scan* scan, const QString& name, bool phasedArray);
    ZEL_PARAM_CLASS_IDENTITY
private:
    bool mPhasedArray;
};

ZEL_SCAN_PENDING_OUTPUT(GainOffset, datatype::Gain)
ZEL_SCAN_INPUT(SoftwareGain, datatype::Gain)
ZEL_SCAN_PENDING_OUTPUT(GainInfo, BaseType<QString>)
ZEL_SCAN_INPUT(RefAmplitude, datatype::Amplitude)
ZEL_SCAN_INPUT(TransferLoss, datatype::Gain)
ZEL_SCAN_INPUT(SignalRectification, enums::Scan::SignalRectification::Value)

// Only for fully rectified signals: any other rectification turns it off.
class Scan::Smoothing : public param::LeafInput<enums::Scan::Smoothing::Value>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }
    ZEL_PARAM_CLASS_IDENTITY
};

ZEL_SCAN_INPUT(RejectMode, enums::Scan::RejectMode::Value)

// Back to its default while rejection is disabled.
class Scan::RejectThreshold : public param::LeafInput<datatype::Amplitude>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
};

// Only for fully rectified signals: any other rectification turns it off.
class Scan::ContouringEnabled : public param::LeafInput<BaseType<bool>>
{
public:
    using LeafInput::LeafInput;
    void notifyDependencyAffected(const Param* dependency) override;
    ZEL_PARAM_CLASS_IDENTITY
};

ZEL_SCAN_INPUT(ContouringDecayRate, datatype::Amplitude)
ZEL_SCAN_INPUT(Scaling, BaseType<bool>)

} // namespace zel::config
