/*
 * Turns Qt's storage information into volume records, read anew on each call. A folder is answered
 * with the volume below it even before the folder exists. Media are picked from the mounted
 * volumes by mount folder or, failing that, by the disk's flag in sysfs.
 */
#include "device/systemstoragesource.h"

#include "dorvutils/sysfsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace zel::device {

QString SystemStorageSource::sBlockRoot = QStringLiteral("/sys/class/block");

namespace {

StorageSource::Volume volumeFrom(const QStorageInfo& info)
{
    StorageSource::Volume volume;
    volume.rootPath = info.rootPath();
    volume.label = info.name();
    volume.mounted = info.isValid() && info.isReady();
    // Otherwise the record keeps its defaults, zero bytes and read-only, so an absent volume never
    // looks writable.
    if (volume.mounted) {
        volume.bytesTotal = double(info.bytesTotal());
        volume.bytesAvailable = double(info.bytesAvailable());
        volume.readOnly = info.isReadOnly();
    }
    return volume;
}

// A partition's "removable" flag is its disk's: the disk is the folder above
// the partition's in sysfs.
bool isRemovableDisk(const QString& devicePath)
{
    // Sources such as "tmpfs" have no device node and so no disk to ask.
    if (!devicePath.startsWith(QLatin1String("/dev/")))
        return false;
    const QString name = QFileInfo(devicePath).fileName();
    QFileInfo entry(QDir(SystemStorageSource::sBlockRoot).filePath(name));
    if (!entry.exists())
        return false;
    // The entry is a link, and only its resolved path has the disk as parent: "sdb1" resolves to
    // ".../block/sdb/sdb1", where the file "partition" exists, so the step up leads to "sdb".
    QDir disk(entry.canonicalFilePath());
    if (QFileInfo::exists(disk.filePath(QStringLiteral("partition"))))
        disk.cdUp();
    SysFsFile removable(disk.filePath(QStringLiteral("removable")), QIODevice::ReadOnly);
    return removable.isOpen() && removable.readAll().trimmed() == "1";
}

bool isBelowMediaFolder(const QString& rootPath)
{
    return rootPath.startsWith(QLatin1String("/media/")) || rootPath.startsWith(QLatin1String("/run/media/"));
}

} // namespace

StorageSource::Volume SystemStorageSource::volumeOf(const QString& folder) const
{
    if (folder.isEmpty())
        return Volume();
    QFileInfo existing(folder);
    // Qt finds no volume for a path that does not exist, so this climbs to the nearest folder that
    // does; the root ends the loop.
    while (!existing.exists() && !existing.isRoot() && existing.absolutePath() != existing.absoluteFilePath())
        existing.setFile(existing.absolutePath());
    return volumeFrom(QStorageInfo(existing.absoluteFilePath()));
}

QList<StorageSource::Volume> SystemStorageSource::removableMedia() const
{
    QList<Volume> media;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady())
            continue;
        if (isBelowMediaFolder(info.rootPath()) || isRemovableDisk(QString::fromLocal8Bit(info.device())))
            media << volumeFrom(info);
    }
    // The mount table's order can change between calls; sorting by root path keeps the result
    // stable.
    std::sort(media.begin(), media.end(), [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return media;
}

} // namespace zel::device
