#include "config/inspection/encoderid.h"

#include "config/inspection/encoder.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::Id::Id(param::Param* parent, const QString& name)
    : param::LeafOutput<enums::Encoder::AxisId::Value>(parent, name)
{
}

EncodersConfig::Encoder::Id::~Id() = default;

bool EncodersConfig::Encoder::Id::recalculate()
{
    mValue = enums::Encoder::AxisId::Value(parent<Encoder>()->isIndexAxis() ? enums::Encoder::AxisId::Index
                                                                            : enums::Encoder::AxisId::Scan);
    return true;
}

QString EncodersConfig::Encoder::Id::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::Id::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::Id::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::Id>();
    return name;
}

const QString& EncodersConfig::Encoder::Id::staticClassTag()
{
    static const QString tag = param::LeafOutput<enums::Encoder::AxisId::Value>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
