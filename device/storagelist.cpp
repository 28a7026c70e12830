/*
 * Maintains a device's storages: the entry named "Internal" for the user folder and entries for
 * removable media. addInternalStorage() creates the internal entry, refreshes at once and starts a
 * timer that repeats refresh(), which matches the platform's media to entries by mount root, adds
 * new ones and marks absent ones as unmounted. recordingStorage() chooses among these entries.
 * Those of removed media stay in the list, so a medium that returns at the same root gets its old
 * entry back.
 */
#include "device/storagelist.h"
#include "device/list.h"
#include "device/platformfiller.h"
#include "device/storagelowdiskspace.h"

#include "dorvutils/catchall.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/logger.h"
#include "ylib/myfilespath.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace zel::device {

Device::StorageList::StorageList(param::Param* parent, const QString& name)
    : param::ParamListT<Storage>(parent, name)
{
}

Device::StorageList::~StorageList() = default;

// Found by name; an entry on death row counts as absent, so addInternalStorage() can then create a
// new one.
Storage* Device::StorageList::internal() const
{
    param::Transaction guard(true);
    for (param::Param* child : children()) {
        if (child->objectName() == QLatin1String("Internal") && !child->isOnDeathRow())
            return dynamic_cast<Storage*>(child);
    }
    return nullptr;
}

// Takes the first other child that is mounted, writable and larger in total than the threshold,
// else the internal storage. Without an internal entry it throws, even if a medium would qualify.
Storage* Device::StorageList::recordingStorage() const
{
    param::Transaction guard(true);
    Storage* inside = internal();
    if (!inside)
        throw param::ChildNotFoundException(this, QStringLiteral("Internal"));
    for (param::Param* child : children()) {
        auto* storage = dynamic_cast<Storage*>(child);
        if (!storage || storage->isOnDeathRow() || storage->objectName() == inside->objectName())
            continue;
        // A medium is chosen by its total size: a large stick that is nearly
        // full still wins, as the readiness check then reports it.
        if (storage->isMounted()->value().value() && !storage->isReadOnly()->value().value()
            && storage->size()->value().value() > Storage::LowDiskSpace::threshold)
            return storage;
    }
    return inside;
}

void Device::StorageList::addInternalStorage()
{
    param::Transaction guard(false);
    if (!internal()) {
        auto* storage = new Storage(nullptr, QStringLiteral("Internal"), QStringLiteral("Internal"));
        addChild(storage);
        const QString folder = userFolder();
        // Recording and new files need the folder; a folder that cannot be
        // made shows as read-only rather than failing start-up.
        if (!QDir().mkpath(folder))
            logger::warn(QStringLiteral("The user folder %1 could not be created").arg(folder));
        // Set before refresh(), which looks up the volume through this path.
        storage->mountPoint()->setValue(folder);
    }
    refresh();
    // Repeated calls refresh again but keep the one timer.
    if (!mRefreshTimer) {
        mRefreshTimer = std::make_unique<QTimer>();
        mRefreshTimer->setInterval(List::refreshInterval());
        // Capturing this holds because the list owns the timer, and destroying the timer ends the
        // connection.
        QObject::connect(mRefreshTimer.get(), &QTimer::timeout, [this] {
            // A timer callback: nothing may leave it.
            try {
                refresh();
            } catch (...) {
                zel::reportCaught([&](const QString& message) {
                    logger::warn(QStringLiteral("Storage refresh failed: %1").arg(message));
                });
            }
        });
        mRefreshTimer->start();
    }
}

void Device::StorageList::refresh(const StorageSource& source)
{
    param::Transaction guard(false);
    const QList<StorageSource::Volume> media = source.removableMedia();
    Storage* inside = internal();
    QString insideRoot;
    if (inside) {
        inside->refreshFromPlatform(source);
        // With the user folder on a stick, the stick's root equals insideRoot: it gets no entry of
        // its own, and one it already had is marked unmounted below.
        insideRoot = source.volumeOf(inside->mountPoint()->value().value()).rootPath;
    }
    QList<Storage*> seen;
    for (const StorageSource::Volume& volume : media) {
        // The user folder's own volume is "Internal", whatever it is on.
        if (volume.rootPath == insideRoot)
            continue;
        Storage* medium = mediumAt(volume.rootPath);
        if (!medium) {
            medium = new Storage(nullptr, newMediumName(volume.label));
            addChild(medium);
            // mediumAt() searches by this value; without it the next refresh would add the same
            // medium again.
            medium->mountPoint()->setValue(volume.rootPath);
        }
        medium->update(volume);
        seen << medium;
    }
    for (param::Param* child : children()) {
        auto* storage = dynamic_cast<Storage*>(child);
        if (!storage || storage->isOnDeathRow() || storage == inside || seen.contains(storage))
            continue;
        // A default Volume stands for an absent medium; this relies on its mounted flag being
        // false.
        storage->update(StorageSource::Volume());
    }
}

Storage* Device::StorageList::mediumAt(const QString& rootPath) const
{
    for (param::Param* child : children()) {
        auto* storage = dynamic_cast<Storage*>(child);
        if (storage && !storage->isOnDeathRow() && storage->objectName() != QLatin1String("Internal")
            && storage->mountPoint()->value().value() == rootPath)
            return storage;
    }
    return nullptr;
}

QString Device::StorageList::newMediumName(const QString& label) const
{
    const QString base = PlatformFiller::elementName(label.isEmpty() ? QStringLiteral("Removable") : label);
    QString name = base;
    // Counts up until the name is free: with "STICK" and "STICK_2" taken the result is "STICK_3".
    // A medium labelled "Internal" becomes "Internal_2", since the plain name marks the user
    // folder's entry.
    for (int n = 2; findChild(name, 0) || name == QLatin1String("Internal"); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    return name;
}

QString Device::StorageList::userFolder()
{
    // qApp is null without an application object; then, as with an unset property, the path comes
    // from myFilesPath().
    const QString configured = qApp ? qApp->property("MyFilesPath").toString() : QString();
    if (!configured.isEmpty())
        return QDir(configured).absolutePath();
    return QDir::fromNativeSeparators(zel::myFilesPath());
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Device::StorageList, param::ParamListT<Storage>)

} // namespace zel::device
