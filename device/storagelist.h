#pragma once

#include "device/device.h"
#include "device/storage.h"

#include "paramsys/paramlistt.h"

#include <memory>

class QTimer;

// The storages of a device, the device's branch "storage". On the local
// machine it holds "Internal", the user's own folder, and one entry per
// removable medium seen since start-up; their sizes and state are refreshed
// from the platform every few seconds.

namespace zel::device {

class Device::StorageList : public param::ParamListT<Storage>
{
public:
    StorageList(param::Param* parent, const QString& name);
    ~StorageList() override;

    // "Internal", or null when the device has none.
    Storage* internal() const;
    // Where recordings go: the first other storage that is mounted, writable
    // and larger than 100 MiB in total, else "Internal"; throws
    // ChildNotFoundException when there is no "Internal".
    Storage* recordingStorage() const;
    Storage* preferred() const { return recordingStorage(); }

    // Adds "Internal" on the user folder, creating the folder when it is
    // missing, and starts the refresh timer.
    void addInternalStorage();
    // Reads every storage again and adds the media plugged in since; a
    // medium that went away keeps its entry, no longer mounted. Changes only
    // the values that differ, and never as a step the user could undo.
    void refresh(const StorageSource& source = StorageSource::current());

    // The user folder: the application property "MyFilesPath", else the
    // Documents folder (the home folder when there is none) followed by
    // "My Echoplan Files".
    static QString userFolder();

    ZEL_PARAM_CLASS_IDENTITY

private:
    Storage* mediumAt(const QString& rootPath) const;
    QString newMediumName(const QString& label) const;

    std::unique_ptr<QTimer> mRefreshTimer;
};

} // namespace zel::device
