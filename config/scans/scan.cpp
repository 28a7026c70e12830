#include "config/scans/scan.h"

#include "ylib/demangledname.h"

namespace zel::config {

using param::LeafT;

Scan::Scan(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mVelocity(new LeafT<datatype::Velocity>(this, QStringLiteral("velocity")))
    , mStartPath(new LeafT<datatype::TravelLength>(this, QStringLiteral("startPath")))
    , mRangePath(new LeafT<datatype::TravelLength>(this, QStringLiteral("rangePath"), 50.0))
{
}

Scan::~Scan() = default;

QString Scan::className() const
{
    return staticClassName();
}

QString Scan::classTag() const
{
    return staticClassTag();
}

const QString& Scan::staticClassName()
{
    static const QString name = demangledName<Scan>();
    return name;
}

const QString& Scan::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
