#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/transform.h"

// The placement of the encoding area on the part: a point is rotated about
// (0, 0, -1) by the rotation, then moved by (offset, position, 0). On the
// area the scan axis runs along y and the index axis along x.

namespace zel::config {

class EncodersConfig::EncAreaTransform : public param::Transform
{
public:
    EncAreaTransform(param::Param* parent, const QString& name);
    ~EncAreaTransform() override;

    bool recalculate() const override;
    const param::Transform* parentTransform(const param::Transform* reference) const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
