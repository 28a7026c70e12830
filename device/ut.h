#pragma once

#include "device/deviceenums.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/leaft.h"
#include "paramsys/paramlistt.h"

extern template class ::zel::param::LeafT<::zel::enums::Device::Type::Value>;

class QObject;

namespace zel::vorl {
class Device;
}

// One acquisition unit of a device: a hardware unit, an emulator, or the
// offline description of the unit that recorded an open data file. Filled
// from a hardware-profile document; older unit documents are converted on
// load.

namespace zel::device {

class UT : public param::Param
{
public:
    class SubCircuit;
    class AcqFreqs;
    class VirtualChannelQty;
    class Power;
    class FirmwareVersion;
    class Feature;
    class FilterStage;
    class FilterSetting;

    using TypeLeaf = param::LeafT<enums::Device::Type::Value>;

    UT(param::Param* parent, const QString& name);
    ~UT() override;

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    unsigned xmlVersion() const override { return 3; }

    param::LeafT<BaseType<QString>>* hwId() const { return mHwId; }
    param::LeafT<BaseType<QString>>* productId() const { return mProductId; }
    param::LeafT<datatype::DataSize>* bucketSize() const { return mBucketSize; }
    SubCircuit* pa() const { return mPa; }
    SubCircuit* ut() const { return mUt; }
    param::ParamListT<Feature>* features() const { return mFeatures; }
    TypeLeaf* deviceType() const { return mType; }
    FirmwareVersion* firmwareVersion() const { return mFirmwareVersion; }
    param::LeafT<BaseType<unsigned int>>* frameVersion() const { return mFrameVersion; }
    param::LeafT<BaseType<QString>>* serial() const { return mSerial; }
    param::LeafT<datatype::DataSize>* bufferSize() const { return mBufferSize; }
    param::LeafRTInput<BaseType<QString>>* holder() const { return mHolder; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<BaseType<QString>>* mHwId;
    param::LeafT<BaseType<QString>>* mProductId;
    param::LeafT<datatype::DataSize>* mBucketSize;
    SubCircuit* mPa;
    SubCircuit* mUt;
    param::ParamListT<Feature>* mFeatures;
    TypeLeaf* mType;
    FirmwareVersion* mFirmwareVersion;
    param::LeafT<BaseType<unsigned int>>* mFrameVersion;
    param::LeafT<BaseType<QString>>* mSerial;
    param::LeafT<datatype::DataSize>* mBufferSize;
    param::LeafRTInput<BaseType<QString>>* mHolder;
};

// The device of the device library that a unit entry describes (entries are
// named after the library's devices); null when there is none.
vorl::Device* vorlDeviceOf(const QObject* unit);

} // namespace zel::device
