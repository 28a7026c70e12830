#include "config/inspection/encoderfirstframepos.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderstart.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::Encoder::FirstFramePos::FirstFramePos(param::Param* parent, const QString& name)
    : param::LeafOutput<datatype::Position>(parent, name)
{
}

EncodersConfig::Encoder::FirstFramePos::~FirstFramePos() = default;

bool EncodersConfig::Encoder::FirstFramePos::recalculate()
{
    const Encoder* axis = parent<Encoder>();
    double pos = axis->start()->value().value();
    if (axis->coverage()->value().value() == enums::Encoder::Coverage::Span)
        pos += axis->usableStep() / 2.0;
    mValue = datatype::Position(pos);
    return true;
}

QString EncodersConfig::Encoder::FirstFramePos::className() const
{
    return staticClassName();
}

QString EncodersConfig::Encoder::FirstFramePos::classTag() const
{
    return staticClassTag();
}

const QString& EncodersConfig::Encoder::FirstFramePos::staticClassName()
{
    static const QString name = demangledName<EncodersConfig::Encoder::FirstFramePos>();
    return name;
}

const QString& EncodersConfig::Encoder::FirstFramePos::staticClassTag()
{
    static const QString tag = param::LeafOutput<datatype::Position>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
