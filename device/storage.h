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

    // Free space and total size, in bytes.
    param::LeafT<datatype::DataSize>* available() const { return mAvailable; }
    param::LeafT<datatype::DataSize>* size() const { return mSize; }
    param::LeafT<BaseType<bool>>* isReadOnly() const { return mIsReadOnly; }
    param::LeafT<BaseType<bool>>* isMounted() const { return mIsMounted; }
    // The folder under which the storage is reached.
    param::LeafT<BaseType<QString>>* mountPoint() const { return mMountPoint; }
    LowDiskSpace* lowDiskSpace() const { return mLowDiskSpace; }

    // Reads size, free space and state of the volume holding the folder
    // from the platform.
    void refreshFromPlatform(const StorageSource& source = StorageSource::current());
    // Takes the volume's figures, changing only the values that differ.
    void update(const StorageSource::Volume& volume);

    ZEL_PARAM_CLASS_IDENTITY

private:
    // In the order of the children.
    param::LeafT<datatype::DataSize>* mAvailable;
    param::LeafT<datatype::DataSize>* mSize;
    param::LeafT<BaseType<bool>>* mIsReadOnly;
    param::LeafT<BaseType<bool>>* mIsMounted;
    param::LeafT<BaseType<QString>>* mMountPoint;
    LowDiskSpace* mLowDiskSpace;
};

} // namespace zel::device
