#pragma once

#include <QList>
#include <QString>

#include <memory>

// What the computer reports about the volumes recordings can go to: the one
// holding a folder, and the removable media that are mounted. The storage
// list reads it through this interface, so tests put a fake in place of the
// system.

namespace zel::device {

class StorageSource
{
public:
    struct Volume
    {
        // The volume's root, where a medium's recordings go.
        QString rootPath;
        // The label the user gave the medium; may be empty.
        QString label;
        double bytesTotal = 0.0;
        double bytesAvailable = 0.0;
        bool readOnly = true;
        bool mounted = false;
    };

    virtual ~StorageSource();

    // The volume that holds the folder (or the nearest existing folder above
    // it); not mounted when there is none.
    virtual Volume volumeOf(const QString& folder) const = 0;
    // The mounted removable media, in a stable order.
    virtual QList<Volume> removableMedia() const = 0;

    // The one in use: the system's unless a test set another.
    static const StorageSource& current();
    static void setCurrent(std::unique_ptr<StorageSource> source);
};

} // namespace zel::device
