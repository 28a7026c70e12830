#include "config/inspection/inspectionframeqty.h"

#include "config/config.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"

#include "ylib/demangledname.h"

namespace zel::config {

Inspection::FrameQty::FrameQty(param::Param* parent, const QString& name)
    : param::LeafT<BaseType<unsigned int>>(parent, name, 0u)
{
}

Inspection::FrameQty::~FrameQty() = default;

bool Inspection::FrameQty::isApplicable(const param::Param*) const
{
    param::Transaction guard(true);
    try {
        return Config::configOf(this)->encoders()->setup()->isEncoded();
    } catch (const Exception&) {
        return false;
    }
}

QString Inspection::FrameQty::className() const
{
    return staticClassName();
}

QString Inspection::FrameQty::classTag() const
{
    return staticClassTag();
}

const QString& Inspection::FrameQty::staticClassName()
{
    static const QString name = demangledName<Inspection::FrameQty>();
    return name;
}

const QString& Inspection::FrameQty::staticClassTag()
{
    static const QString tag = param::LeafT<BaseType<unsigned int>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
