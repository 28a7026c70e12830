#pragma once

#include "flc/focalisator.h"

namespace zel::flc {

// Conventional single beam without wedge: straight down to the sound path.
class MonoConventionalFocalisator : public Focalisator
{
public:
    using Focalisator::Focalisator;
    void compute() override;
};

// Conventional single beam on a wedge: refracted by the wedge's cut angle, the
// focus at the sound path from the exit point.
class MonoConventionalWithWedgeFocalisator : public Focalisator
{
public:
    using Focalisator::Focalisator;
    void compute() override;
};

// TOFD: the refracted beam of the wedge, focused where it reaches the x of
// the scan's focal value.
class MonoTofdFocalisator : public Focalisator
{
public:
    using Focalisator::Focalisator;
    void compute() override;
};

// Linear tandem scan: one probe transmits through one aperture and receives
// through another; both beams share one angle, each half has its own depth,
// and the angle can be searched so that both foci lie on one vertical.
class TandemPaLinearConstantDepthFocalisator : public Focalisator
{
public:
    using Focalisator::Focalisator;
    void compute() override;

    void resetSearch();
    // Counts a pass; true while at most four passes ran and the angle moved
    // by at least 1e-4 rad since the last one. Stores the angle.
    bool angleChanged(double angle);

private:
    void pass(FocalLawTxRx& law) const;

    double mPreviousAngle = 0;
    int mPassCount = 0;
};

} // namespace zel::flc
