#include "config/inspection/encoderphysrangestop.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderphystolerance.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstop.h"
#include <algorithm>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::PhysRangeStop::PhysRangeStop(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Position>(parent, name)
{
}

EncodersConfig::Encoder::PhysRangeStop::~PhysRangeStop() = default;

bool EncodersConfig::Encoder::PhysRangeStop::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    if (!axis->isInUse()) {
        mValue = datatype::Position(1.0);
        return true;
    }
    const double start = axis->start()->value().value();
    const double stop = axis->stop()->value().value();
    const double tolerance = axis->physTolerance()->value().value();
    mValue = datatype::Position(std::max(start, stop) + tolerance);
    return true;
}

QString EncodersConfig::Encoder::PhysRangeStop::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::PhysRangeStop::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::PhysRangeStop::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::PhysRangeStop>();
    return name;
}

const QString& EncodersConfig::Encoder::PhysRangeStop::staticClassTag()
{
    static const QString tag = param::LeafOutput<datatype::Position>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
