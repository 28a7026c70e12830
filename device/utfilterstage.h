#pragma once

#include "device/utfeature.h"

// A filter feature: its settings are filter settings with cut frequencies.

namespace zel::device {

class UT::FilterStage : public UT::Feature
{
public:
    FilterStage(param::Param* parent, const QString& name);
    ~FilterStage() override;

    param::LeafT<BaseType<QString>>* method() const { return mMethod; }
    param::LeafT<BaseType<QString>>* filterType() const { return mType; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafT<BaseType<QString>>* mMethod;
    param::LeafT<BaseType<QString>>* mType;
};

} // namespace zel::device
