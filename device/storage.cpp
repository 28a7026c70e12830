#include "device/storage.h"
#include "device/storagelowdiskspace.h"

#include "paramsys/factory.h"
#include "ylib/demangledname.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace zel::device {

using param::LeafT;

Storage::Storage(param::Param* parent, const QString& name, const QString& displayKey)
    : param::Param(parent, name)
    , mMountPoint(new LeafT<BaseType<QString>>(this, QStringLiteral("mountPoint")))
    , mSize(new LeafT<datatype::Double>(this, QStringLiteral("size")))
    , mAvailable(new LeafT<datatype::Double>(this, QStringLiteral("available")))
    , mIsReadOnly(new LeafT<BaseType<bool>>(this, QStringLiteral("isReadOnly"), true))
    , mIsMounted(new LeafT<BaseType<bool>>(this, QStringLiteral("isMounted"), false))
    , mLowDiskSpace(new LowDiskSpace(this, QStringLiteral("lowDiskSpace")))
{
    if (!displayKey.isEmpty())
        setUiNameShortKey(displayKey);
}

Storage::~Storage() = default;

void Storage::refreshFromPlatform()
{
    param::Transaction guard(false);
    // The user folder is created by the first recording or new file: until
    // then the nearest existing folder above it tells sizes and state.
    QString folder = mMountPoint->value().value();
    if (!folder.isEmpty()) {
        QFileInfo existing(folder);
        while (!existing.exists() && !existing.isRoot() && existing.absolutePath() != existing.absoluteFilePath())
            existing.setFile(existing.absolutePath());
        folder = existing.absoluteFilePath();
    }
    const QStorageInfo info(folder);
    const bool mounted = !folder.isEmpty() && info.isValid() && info.isReady();
    mIsMounted->setValue(mounted);
    mSize->setValue(mounted ? double(info.bytesTotal()) : 0.0);
    mAvailable->setValue(mounted ? double(info.bytesAvailable()) : 0.0);
    // A folder the user cannot write to is read-only for recording too.
    mIsReadOnly->setValue(!mounted || info.isReadOnly() || !QFileInfo(folder).isWritable());
}

QString Storage::className() const
{
    return staticClassName();
}

QString Storage::classTag() const
{
    return staticClassTag();
}

const QString& Storage::staticClassName()
{
    static const QString name = demangledName<Storage>();
    return name;
}

const QString& Storage::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
Storage::LowDiskSpace::LowDiskSpace(Storage* storage, const QString& name)
    : param::LeafOutput<BaseType<bool>>(storage, name)
    , mStorage(storage)
{
    addDependency(storage->available());
}

Storage::LowDiskSpace::~LowDiskSpace() = default;

bool Storage::LowDiskSpace::recalculate()
{
    mValue = mStorage->available()->value().value() < threshold;
    return true;
}

QString Storage::LowDiskSpace::className() const
{
    return staticClassName();
}

QString Storage::LowDiskSpace::classTag() const
{
    return staticClassTag();
}

const QString& Storage::LowDiskSpace::staticClassName()
{
    static const QString name = demangledName<Storage::LowDiskSpace>();
    return name;
}

const QString& Storage::LowDiskSpace::staticClassTag()
{
    static const QString tag = param::LeafOutput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::device
