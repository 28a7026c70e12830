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

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace filetest {

using namespace zel;
using config::File;
using param::Transaction;

inline QByteArray frameBytes(int i)
{
    return QByteArray(32, char('a' + i % 26));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.message();
    }
    return QString();
}

class FileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
        QSettings().clear();
        param::System::init();
    }
    void TearDown() override
    {
        if (param::System::exists()) {
            config::deInit();
            param::System::deInit();
        }
        QSettings().clear();
        qApp->setProperty("MyFilesPath", QVariant());
    }

    QString path(const QString& name) const { return mDir.filePath(name); }
    QString myFiles() const { return mDir.filePath(QStringLiteral("myfiles")); }

    config::FileList* files() const { return static_cast<config::FileList*>(param::System::instance()->files()); }
    device::UtList* units() const { return device::List::local()->ut(); }

    File* addFile(const QString& name)
    {
        Transaction guard;
        return static_cast<File*>(files()->addNamedChild(name));
    }

    // A new, unsaved file at path(name), as the new-file command makes it.
    File* newFile(const QString& name)
    {
        File* file = addFile(name);
        Transaction guard;
        file->startAsNewFile(path(name));
        return file;
    }

    // A hardware unit to record with; files created afterwards select it.
    device::UT* addUnit(const QString& name = QStringLiteral("ut0"))
    {
        Transaction guard;
        auto* unit = static_cast<device::UT*>(units()->addNamedChild(name));
        unit->hwId()->setValue(QStringLiteral("testprobe"));
        return unit;
    }

    // Records `frames` frames the way the recorder does, into the file's
    // temporary recording, and concludes it.
    QString record(File* file, int frames)
    {
        Transaction guard;
        Storage& recording = file->beginTempRecording();
        for (int i = 0; i < frames; ++i)
            recording.setFrame(quint64(i), frameBytes(i));
        file->concludeTmpRecording();
        recording.close(true);
        return file->tmpRecordingPath();
    }

    // A data file on disk with `frames` frames, written through a live file.
    QString writeDataFile(const QString& name, int frames, bool encoded = false)
    {
        if (units()->count() == 0)
            addUnit();
        File* live = addFile(QStringLiteral("live_") + name);
        if (encoded) {
            Transaction guard;
            live->config()->encoders()->setup()->setValue(enums::Encoder::Setup::ScanAxisOnly);
        }
        record(live, frames);
        {
            Transaction guard;
            live->saveAs(path(name), false);
            files()->removeChild(live);
        }
        return path(name);
    }

    QString writeConfigFile(const QString& name)
    {
        File* file = addFile(QStringLiteral("new_") + name);
        {
            Transaction guard;
            file->saveAs(path(name), false);
            files()->removeChild(file);
        }
        return path(name);
    }

    // The reason a leaf's own check gives; empty when it passes.
    static QString checkReason(const param::Param* p)
    {
        Transaction guard(true);
        QString reason(QLatin1String(""));
        return p->checkValue(reason) == 0 ? reason : QString();
    }
    // The names of the file's measurement-pool entries, those on their way
    // out left aside.
    static QStringList poolNamesOf(const File* file)
    {
        Transaction guard(true);
        QStringList names;
        for (const param::Param* child : file->measurementsPool()->children())
            if (!child->isOnDeathRow())
                names << child->objectName();
        return names;
    }

    static void setStoredValue(const QString& file, const QString& key, const QVariant& value)
    {
        Storage storage(file, Storage::ReadWriteNoCreate);
        storage.setValue(key, value);
        storage.close(true);
    }

    QTemporaryDir mDir;
};

} // namespace filetest
