#include "config/geometry/wedgeposition.h"

#include "ylib/demangledname.h"

namespace zel::config {

WedgePosition::RotationZ::RotationZ(param::Param* parent, const QString& name)
    : LeafInput(parent, name, 90.0, true)
{
}

WedgePosition::WedgePosition(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mRotationZ(new RotationZ(this, QStringLiteral("rotationZ")))
{
}

WedgePosition::~WedgePosition() = default;

QString WedgePosition::className() const { return staticClassName(); }
QString WedgePosition::classTag() const { return staticClassTag(); }

const QString& WedgePosition::staticClassName()
{
    static const QString name = demangledName<WedgePosition>();
    return name;
}

const QString& WedgePosition::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
