#pragma once

#include "device/storagesource.h"

#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leaft.h"

// One place a device can record to: its internal storage or a removable
// medium, with its folder, sizes and state as the platform reports them.

namespace zel::device {

class Storage : public param::Param
{
public:
    class LowDiskSpace;

    Storage(param::Param* parent, const QString& name, const QString& displayKey = QString());
    ~Storage() override;

    param::LeafT<BaseType<QString>>* mountPoint() const { return mMountPoint; }
    param::LeafT<datatype::Double>* size() const { return mSize; }
    param::LeafT<datatype::Double>* available() const { return mAvailable; }
    param::LeafT<BaseType<bool>>* isReadOnly() const { return mIsReadOnly; }
    param::LeafT<BaseType<bool>>* isMounted() const { return mIsMounted; }
    LowDiskSpace* lowDiskSpace() const { return mLowDiskSpace; }

    // Reads size, free space and state of the volume holding the folder
    // from the platform.
    void refreshFromPlatform(const StorageSource& source = StorageSource::current());
    // Takes the volume's figures, changing only the values that differ.
    void update(const StorageSource::Volume& volume);

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafT<BaseType<QString>>* mMountPoint;
    param::LeafT<datatype::Double>* mSize;
    param::LeafT<datatype::Double>* mAvailable;
    param::LeafT<BaseType<bool>>* mIsReadOnly;
    param::LeafT<BaseType<bool>>* mIsMounted;
    LowDiskSpace* mLowDiskSpace;
};

} // namespace zel::device
