// A root with its real branches, the user folder in a temporary folder, and
// helpers that make configuration and data files the way the program does.
#pragma once

#include "config/config.h"
#include "config/file.h"
#include "config/fileismodified.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/inspection.h"
#include "config/inspection/loadfailed.h"
#include "config/registerclasses.h"

#include "device/device.h"
#include "device/list.h"
#include "device/storagelist.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace filetest {

using namespace zel;
using config::File;
using param::Transaction;

// The bytes of frame i of a test recording.
QByteArray frameBytes(int i);
// The whole content of a file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// The message of the exception the action throws; empty when it throws none.
QString messageOf(const std::function<void()>& action);

class FileFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return mDir.filePath(name); }
    QString myFiles() const { return mDir.filePath(QStringLiteral("myfiles")); }

    config::FileList* files() const;
    device::UtList* units() const;

    File* addFile(const QString& name);

    // A new, unsaved file at path(name), as the new-file command makes it.
    File* newFile(const QString& name);

    // A hardware unit to record with; files created afterwards select it.
    device::UT* addUnit(const QString& name = QStringLiteral("ut0"));

    // Records `frames` frames the way the recorder does, into the file's
    // temporary recording, and concludes it.
    QString record(File* file, int frames);

    // A data file on disk with `frames` frames, written through a live file.
    QString writeDataFile(const QString& name, int frames, bool encoded = false);

    QString writeConfigFile(const QString& name);

    // The reason a leaf's own check gives; empty when it passes.
    static QString checkReason(const param::Param* p);
    // The names of the file's measurement-pool entries, those on their way
    // out left aside.
    static QStringList poolNamesOf(const File* file);

    static void setStoredValue(const QString& file, const QString& key, const QVariant& value);

    QTemporaryDir mDir;
};

} // namespace filetest
