#pragma once

#include "device/storagesource.h"

// The volumes as this computer reports them: Qt's storage information, and
// sysfs or the usual mount folders to tell removable media.

namespace zel::device {

class SystemStorageSource : public StorageSource
{
public:
    Volume volumeOf(const QString& folder) const override;
    QList<Volume> removableMedia() const override;

    // Where the block devices are looked for.
    static QString sBlockRoot;
};

} // namespace zel::device
