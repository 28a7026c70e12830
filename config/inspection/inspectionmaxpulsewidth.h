#pragma once

#include "config/inspection/inspection.h"

// The largest pulse width among the phased-array probes ("maxPulseWidthPA")
// or the mono-element probes ("maxPulseWidthUT") of a configuration; 0 when
// it has none of that kind. The pulser voltage limit follows it.

namespace zel::config {

class Inspection::MaxPulseWidth : public param::LeafOutput<datatype::Lapse>
{
public:
    MaxPulseWidth(Inspection* inspection, const QString& name, bool forPhasedArray);
    ~MaxPulseWidth() override;

    bool forPhasedArray() const { return mForPhasedArray; }
    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    // Makes the pulse width of every probe of this kind an input.
    void followProbes();

    bool mForPhasedArray;
};

} // namespace zel::config
