/*
 * Keeps the figures of one storage place in leaves and updates them from a StorageSource.
 * refreshFromPlatform() looks up the volume behind the mount point, takes the folder's write
 * permission into account and hands the result to update(), which can also be called directly with
 * a volume already known. LowDiskSpace is derived from the free space.
 */
#include "device/storage.h"
#include "device/storagelowdiskspace.h"

#include "paramsys/factory.h"

#include <QFileInfo>

namespace zel::device {

using param::LeafT;

// LowDiskSpace is built last, since its constructor calls available() and needs mAvailable to be
// set.
Storage::Storage(param::Param* parent, const QString& name, const QString& displayKey)
    : param::Param(parent, name)
    , mAvailable(new LeafT<datatype::DataSize>(this, QStringLiteral("available"), 0.0, true))
    , mSize(new LeafT<datatype::DataSize>(this, QStringLiteral("size"), 0.0, true))
    , mIsReadOnly(new LeafT<BaseType<bool>>(this, QStringLiteral("isReadOnly"), false))
    , mIsMounted(new LeafT<BaseType<bool>>(this, QStringLiteral("isMounted"), false))
    , mMountPoint(new LeafT<BaseType<QString>>(this, QStringLiteral("mountPoint")))
    , mLowDiskSpace(new LowDiskSpace(this, QStringLiteral("lowDiskSpace")))
{
    if (!displayKey.isEmpty())
        setUiNameShortKey(displayKey);
}

Storage::~Storage() = default;

void Storage::refreshFromPlatform(const StorageSource& source)
{
    // isWritable() is false for a missing folder too, so a mounted volume whose folder is absent
    // counts as read-only.
    const QString folder = mMountPoint->value().value();
    StorageSource::Volume volume = source.volumeOf(folder);
    // A folder the user cannot write to is read-only for recording too.
    if (volume.mounted && !volume.readOnly && !QFileInfo(folder).isWritable())
        volume.readOnly = true;
    update(volume);
}

namespace {
// Compares with the plain value inside the leaf's value type and writes only a difference.
template <class Leaf, class V> void changeTo(Leaf* leaf, const V& value)
{
    if (!(leaf->value().value() == value))
        leaf->setValue(value);
}
} // namespace

void Storage::update(const StorageSource::Volume& volume)
{
    param::Transaction guard(false);
    changeTo(mIsMounted, volume.mounted);
    if (!volume.mounted) {
        // A medium that went away keeps its last figures; it is simply not
        // a place to record to.
        changeTo(mIsReadOnly, true);
        // A 32 GB stick that is pulled out thus still shows 32 GB, with isMounted false and
        // isReadOnly true.
        return;
    }
    changeTo(mSize, volume.bytesTotal);
    changeTo(mAvailable, volume.bytesAvailable);
    changeTo(mIsReadOnly, volume.readOnly);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Storage, param::Param)

Storage::LowDiskSpace::LowDiskSpace(Storage* storage, const QString& name)
    : param::LeafOutput<BaseType<bool>>(storage, name)
    , mStorage(storage)
{
    // recalculate() reads this leaf alone; another input read there would need its own dependency.
    addDependency(storage->available());
}

Storage::LowDiskSpace::~LowDiskSpace() = default;

bool Storage::LowDiskSpace::recalculate()
{
    // Strictly below: free space equal to the threshold is not low.
    mValue = mStorage->available()->value().value() < threshold;
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Storage::LowDiskSpace, param::LeafOutput<BaseType<bool>>)
ZEL_PARAM_VOCABULARY_DEFINE(Storage::LowDiskSpace, param::LeafOutput<BaseType<bool>>, "LowDiskSpace", "Low Disk Space",
                            "Low Space", "", "Whether or not the storage device is running low on disk space.")

} // namespace zel::device
