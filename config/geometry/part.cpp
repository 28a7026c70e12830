#include "config/geometry/part.h"

#include "ylib/demangledname.h"

namespace zel::config {

Part::Part(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mThickness(new param::LeafT<datatype::Length>(this, QStringLiteral("thickness"), 25.0))
    , mGeometry(new param::LeafT<enums::Part::Geometry::Value>(this, QStringLiteral("geometry")))
{
}

Part::~Part() = default;

bool Part::isPipe() const
{
    param::Transaction guard(true);
    return mGeometry->value().value() != enums::Part::Geometry::Plate;
}

QString Part::className() const
{
    return staticClassName();
}

QString Part::classTag() const
{
    return staticClassTag();
}

const QString& Part::staticClassName()
{
    static const QString name = demangledName<Part>();
    return name;
}

const QString& Part::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
