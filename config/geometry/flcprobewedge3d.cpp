#include "config/geometry/flcprobewedge3d.h"

#include "ylib/demangledname.h"

namespace zel {

FlcProbeWedge3D::FlcProbeWedge3D(param::Param* parent, const QString& name)
    : param::Output<flc::ProbeWedge3D>(parent, name)
{
}

FlcProbeWedge3D::~FlcProbeWedge3D() = default;

QString FlcProbeWedge3D::className() const { return staticClassName(); }
QString FlcProbeWedge3D::classTag() const { return staticClassTag(); }

const QString& FlcProbeWedge3D::staticClassName()
{
    static const QString name = demangledName<FlcProbeWedge3D>();
    return name;
}

const QString& FlcProbeWedge3D::staticClassTag()
{
    static const QString tag = Output::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel
