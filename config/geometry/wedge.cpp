#include "config/geometry/wedge.h"

#include "ylib/demangledname.h"

namespace zel::config {

Wedge::Wedge(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mType(new param::LeafInput<enums::Wedge::Type::Value>(this, QStringLiteral("type"), enums::Wedge::Type::None))
    , mContactSurface(new param::LeafInput<enums::Wedge::ContactSurface::Value>(
          this, QStringLiteral("contactSurface"), enums::Wedge::ContactSurface::Planar))
    , mProbeSideDistance(new param::LeafInput<datatype::Length>(this, QStringLiteral("probeSideDistance"), 0.0, true))
{
}

Wedge::~Wedge() = default;

QString Wedge::className() const { return staticClassName(); }
QString Wedge::classTag() const { return staticClassTag(); }

const QString& Wedge::staticClassName()
{
    static const QString name = demangledName<Wedge>();
    return name;
}

const QString& Wedge::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
