/*
 * Builds a feature from two flags, both false by default, and an open-ended list of settings, and
 * registers the class with the parameter factory.
 */
#include "device/utfeature.h"

#include "paramsys/factory.h"

namespace zel::device {

UT::Feature::Feature(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mGlobal(new param::LeafT<BaseType<bool>>(this, QStringLiteral("global"), false))
    , mIsVolatile(new param::LeafT<BaseType<bool>>(this, QStringLiteral("isVolatile"), false))
    , mSettings(new param::ParamList(this, QStringLiteral("settings"), 0, param::ParamList::NoLimit))
{
}

UT::Feature::~Feature() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::Feature, param::Param)

namespace {
// The factory must be assigned before Register is called through it; both happen before the unit
// code asks for a feature by class name.
const bool gRegistered = [] {
    param::FactoryT<UT::Feature>::sFactory = new param::FactoryT<UT::Feature>(UT::Feature::staticClassName());
    param::FactoryT<UT::Feature>::sFactory->Register(UT::Feature::staticClassName(), &param::createParam<UT::Feature>);
    return true;
}();
} // namespace

} // namespace zel::device
