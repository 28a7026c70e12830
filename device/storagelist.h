#pragma once

#include "device/device.h"
#include "device/storage.h"

#include "paramsys/paramlistt.h"

#include <memory>

class QTimer;

// The storages of a device, the device's branch "storage". On the local
// machine it holds "Internal", the user's own folder, whose sizes and state
// are refreshed from the platform every few seconds.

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

    // Adds "Internal" on the user folder (not created here: the first
    // recording or new file creates it) and starts the refresh timer.
    void addInternalStorage();
    void refresh();

    // The user folder: the application property "MyFilesPath", else the
    // Documents folder (the home folder when there is none) followed by
    // "My Echoplan Files".
    static QString userFolder();

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    std::unique_ptr<QTimer> mRefreshTimer;
};

} // namespace zel::device
