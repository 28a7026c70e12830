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
    ZEL_PARAM_CLASS_IDENTITY
};

// The gate's start and range, without an upper limit.
class Scan::IftGateStart : public param::LeafInput<datatype::Lapse>
{
public:
    IftGateStart(Scan* scan, const QString& name);
    datatype::Lapse max() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::IftGateRange : public param::LeafInput<datatype::Lapse>
{
public:
    IftGateRange(Scan* scan, const QString& name);
    datatype::Lapse max() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// Down to -200 % on an unrectified signal, 0 % on a rectified one.
class Scan::IftGateThreshold : public param::LeafInput<datatype::Amplitude>
{
public:
    IftGateThreshold(Scan* scan, const QString& name);
    datatype::Amplitude min() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// Which crossing triggers: any on an unrectified signal of a scan other
// than TOFD, else the threshold's sign.
class Scan::IftGateType : public param::LeafOutput<enums::Scan::IftGateType::Value>
{
public:
    IftGateType(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

} // namespace zel::config
