#include "device/ut.h"

#include "paramsys/factory.h"
#include "vorl/vorl.h"
#include "ylib/demangledname.h"

template class ::zel::param::LeafT<::zel::enums::Device::Type::Value>;

namespace zel::device {

using param::LeafT;

UT::UT(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mHwId(new LeafT<BaseType<QString>>(this, QStringLiteral("hwId")))
    , mType(new TypeLeaf(this, QStringLiteral("type"), enums::Device::Type::Hardware))
    , mHolder(new LeafT<BaseType<QString>>(this, QStringLiteral("holder")))
    , mFrameVersion(new LeafT<BaseType<int>>(this, QStringLiteral("frameVersion"), vorl::frameVersion()))
{
}

UT::~UT() = default;

QString UT::className() const
{
    return staticClassName();
}

QString UT::classTag() const
{
    return staticClassTag();
}

const QString& UT::staticClassName()
{
    static const QString name = demangledName<UT>();
    return name;
}

const QString& UT::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
namespace {
const bool gRegistered = [] {
    param::FactoryT<UT>::sFactory = new param::FactoryT<UT>(UT::staticClassName());
    param::FactoryT<UT>::sFactory->Register(UT::staticClassName(), &param::createParam<UT>);
    return true;
}();
} // namespace

} // namespace zel::device
