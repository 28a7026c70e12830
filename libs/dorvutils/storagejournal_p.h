#pragma once

#include "dorvutils/storage.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QVariant>

namespace zel {

// The open crash journal of a container.
struct Storage::Journal
{
    QString path;
    QFile file;
    QHash<QString, QVariant> headerValues;
    QByteArray pending; // records not yet on disk
    int pendingRecords = 0;
    quint64 written = 0; // records on disk
    bool headerWritten = false;
};

} // namespace zel
