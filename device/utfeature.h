#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

#include "paramsys/paramlist.h"

// A hardware or firmware option of a unit or front end with a fixed set of
// named settings (a filter, a damping resistance, an encoder input). Its
// object name is its selection key.

namespace zel::device {

class UT::Feature : public param::Param
{
public:
    Feature(param::Param* parent, const QString& name);
    ~Feature() override;

    param::LeafT<BaseType<bool>>* global() const { return mGlobal; }
    param::LeafT<BaseType<bool>>* isVolatile() const { return mIsVolatile; }
    param::ParamList* settings() const { return mSettings; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafT<BaseType<bool>>* mGlobal;
    param::LeafT<BaseType<bool>>* mIsVolatile;
    param::ParamList* mSettings;
};

} // namespace zel::device
