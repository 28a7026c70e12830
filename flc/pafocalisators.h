#pragma once

#include "flc/focalisator.h"

namespace zel::flc {

// The phased-array strategies: linear (fixed angle, moving aperture) or
// sectorial (fixed aperture, angle fan); constant path, depth or offset;
// without wedge (the beam starts at the aperture centre) or with wedge (the
// beam refracts at the contact surface). Each writes, per law, the receive
// half's focus point, exit point and beam angle from its origin.
class PhasedArrayFocalisator : public Focalisator
{
public:
    enum class Angles { Linear, Sectorial };
    enum class Placement { Path, Depth, Offset };

    PhasedArrayFocalisator(
        const FocalisationContext& context, Angles angles, Placement placement, bool wedge);

    void compute() override;

    // The beam angle of law i.
    double beamAngle(int i) const;

private:
    void placeWithoutWedge(FocalLaw& rx, double theta) const;
    void placeWithWedge(FocalLaw& rx, double theta) const;

    Angles mAngles;
    Placement mPlacement;
    bool mWedge;
};

#define ZEL_FLC_PA_FOCALISATOR(Name, angles, placement, wedge)                                               \
    class Name : public PhasedArrayFocalisator                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        explicit Name(const FocalisationContext& context)                                                    \
            : PhasedArrayFocalisator(context, Angles::angles, Placement::placement, wedge)                   \
        {                                                                                                    \
        }                                                                                                    \
    };

ZEL_FLC_PA_FOCALISATOR(PaLinearConstantPathFocalisator, Linear, Path, false)
ZEL_FLC_PA_FOCALISATOR(PaLinearConstantDepthFocalisator, Linear, Depth, false)
ZEL_FLC_PA_FOCALISATOR(PaLinearConstantOffsetFocalisator, Linear, Offset, false)
ZEL_FLC_PA_FOCALISATOR(PaSectorialConstantPathFocalisator, Sectorial, Path, false)
ZEL_FLC_PA_FOCALISATOR(PaSectorialConstantDepthFocalisator, Sectorial, Depth, false)
ZEL_FLC_PA_FOCALISATOR(PaSectorialConstantOffsetFocalisator, Sectorial, Offset, false)
ZEL_FLC_PA_FOCALISATOR(PaLinearConstantPathWithWedgeFocalisator, Linear, Path, true)
ZEL_FLC_PA_FOCALISATOR(PaLinearConstantDepthWithWedgeFocalisator, Linear, Depth, true)
ZEL_FLC_PA_FOCALISATOR(PaLinearConstantOffsetWithWedgeFocalisator, Linear, Offset, true)
ZEL_FLC_PA_FOCALISATOR(PaSectorialConstantPathWithWedgeFocalisator, Sectorial, Path, true)
ZEL_FLC_PA_FOCALISATOR(PaSectorialConstantDepthWithWedgeFocalisator, Sectorial, Depth, true)
ZEL_FLC_PA_FOCALISATOR(PaSectorialConstantOffsetWithWedgeFocalisator, Sectorial, Offset, true)

#undef ZEL_FLC_PA_FOCALISATOR

} // namespace zel::flc
