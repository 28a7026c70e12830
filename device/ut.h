#pragma once

#include "device/deviceenums.h"
#include "paramsys/leaft.h"

extern template class ::zel::param::LeafT<::zel::enums::Device::Type::Value>;

// One acquisition unit of a device: a hardware unit, an emulator, or the
// offline description of the unit that recorded an open data file.
// (The unit's set-up and capabilities come with the device model.)

namespace zel::device {

class UT : public param::Param
{
public:
    using TypeLeaf = param::LeafT<enums::Device::Type::Value>;

    UT(param::Param* parent, const QString& name);
    ~UT() override;

    param::LeafT<BaseType<QString>>* hwId() const { return mHwId; }
    TypeLeaf* deviceType() const { return mType; }
    param::LeafT<BaseType<QString>>* holder() const { return mHolder; }
    param::LeafT<BaseType<int>>* frameVersion() const { return mFrameVersion; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<BaseType<QString>>* mHwId;
    TypeLeaf* mType;
    param::LeafT<BaseType<QString>>* mHolder;
    param::LeafT<BaseType<int>>* mFrameVersion;
};

} // namespace zel::device
