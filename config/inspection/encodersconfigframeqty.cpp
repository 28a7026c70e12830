#include "config/inspection/encodersconfigframeqty.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderframeqty.h"
#include <algorithm>
#include <limits>
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::FrameQty::FrameQty(param::Param* parent, const QString& name)
    : param::LeafOutput<BaseType<unsigned int>>(parent, name)
{
}

EncodersConfig::FrameQty::~FrameQty() = default;

bool EncodersConfig::FrameQty::recalculate()
{
    const EncodersConfig* group = parent<EncodersConfig>();
    const quint64 scan = group->scanAxis()->frameCount();
    const quint64 index = group->indexAxis()->frameCount();
    constexpr quint64 cap = quint64(1) << 62;
    mExact = (index != 0 && scan > cap / index) ? cap : scan * index;
    mValue = BaseType<unsigned int>(unsigned(std::min<quint64>(mExact, std::numeric_limits<unsigned>::max())));
    return true;
}

quint64 EncodersConfig::FrameQty::exactValue() const
{
    param::Transaction guard(true);
    value();
    return mExact;
}

int EncodersConfig::FrameQty::checkValue(QString& reason) const
{
    if (exactValue() > std::numeric_limits<unsigned>::max()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::FrameQty",
                                                  "The grid holds %1 frames, more than the %2 a file can number.")
                          .arg(exactValue())
                          .arg(std::numeric_limits<unsigned>::max());
        return 0;
    }
    return param::LeafOutput<BaseType<unsigned int>>::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::FrameQty, param::LeafOutput<BaseType<unsigned int>>)

} // namespace zel::config
