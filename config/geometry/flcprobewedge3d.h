#pragma once

#include "flc/probewedge3d.h"

#include "paramsys/output.h"

// The three-dimensional geometry of a probe on its wedge, as the calculator
// and the 3D scene use it. (Computed with the wedge model; until then it
// keeps the default record.)

namespace zel {

class FlcProbeWedge3D : public param::Output<flc::ProbeWedge3D>
{
public:
    FlcProbeWedge3D(param::Param* parent, const QString& name);
    ~FlcProbeWedge3D() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel
