#pragma once

#include "flc/probewedge3d.h"

#include "paramsys/classidentity.h"
#include "paramsys/output.h"

// The three-dimensional geometry of a probe on its wedge, as the calculator
// and the 3D scene use it; rebuilt by the calculator whenever the probe's
// elements, its wedge or its placement change.

namespace zel {

class FlcProbeWedge3D : public param::Output<flc::ProbeWedge3D>
{
public:
    FlcProbeWedge3D(param::Param* parent, const QString& name);
    ~FlcProbeWedge3D() override;

    // The calculator's text for the last failed computation; empty while the
    // geometry is sound.
    const QString& errorText() const { return mError; }
    int checkValue(QString& reason) const override;
    bool recalculate() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    mutable QString mError;
};

} // namespace zel
