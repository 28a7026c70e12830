#include "config/inspection/encoderframeqty.h"

#include "config/inspection/encoder.h"
#include <algorithm>
#include <limits>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::FrameQty::FrameQty(param::Param* parent, const QString& name)
    : param::LeafOutput<BaseType<unsigned int>>(parent, name)
{
}

EncodersConfig::Encoder::FrameQty::~FrameQty() = default;

bool EncodersConfig::Encoder::FrameQty::recalculate()
{
    const quint64 n = parent<Encoder>()->frameCount();
    mValue = BaseType<unsigned int>(unsigned(std::min<quint64>(n, std::numeric_limits<unsigned>::max())));
    return true;
}

QString EncodersConfig::Encoder::FrameQty::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::FrameQty::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::FrameQty::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::FrameQty>();
    return name;
}

const QString& EncodersConfig::Encoder::FrameQty::staticClassTag()
{
    static const QString tag = param::LeafOutput<BaseType<unsigned int>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
