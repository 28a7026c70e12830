#include "config/inspection/encodersareatransform.h"

#include "config/geometry/configcontext.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersarearotation.h"
#include "ylib/demangledname.h"

namespace zel::config {

EncodersConfig::EncAreaTransform::EncAreaTransform(param::Param* parent, const QString& name)
    : param::Transform(parent, name)
{
    param::Transaction guard(false);
    const auto* group = static_cast<const EncodersConfig*>(parent);
    addDependency(group->encAreaCLPos());
    addDependency(group->encAreaCLOffset());
    addDependency(group->encAreaRotation());
}

EncodersConfig::EncAreaTransform::~EncAreaTransform() = default;

bool EncodersConfig::EncAreaTransform::recalculate() const
{
    param::Transaction guard(true);
    const EncodersConfig* group = parent<EncodersConfig>();
    const double position = group->encAreaCLPos()->value().value();
    const double offset = group->encAreaCLOffset()->value().value();
    const double rotationDegrees = group->encAreaRotation()->value().value();
    storedValue() = translation(offset, position, 0.0) * rotation(rotationDegrees, Eigen::Vector3d(0.0, 0.0, -1.0));
    return true;
}

const param::Transform* EncodersConfig::EncAreaTransform::parentTransform(const param::Transform* reference) const
{
    try {
        return ConfigContext::rootOf(this)->transform(reference).first();
    } catch (const Exception&) {
        return nullptr;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig::EncAreaTransform, param::Transform)

} // namespace zel::config
