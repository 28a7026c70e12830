/*
 * Gives each test a fresh parameter system over a temporary folder, and makes units, recordings
 * and files in it through the same File and Storage calls that the tests examine. SetUp has to run
 * first, because the helpers reach the file and unit lists through the system it initialises, and
 * TearDown dismantles that system and clears the settings again. The writing helpers build on each
 * other: writeDataFile makes sure a unit exists, adds a live file, records into it, saves it and
 * removes it from the list, so that only the file on disk remains.
 */
#include "filefixture.h"

namespace filetest {

// Each frame is 32 equal letters, chosen by i modulo 26: frame 0 is all 'a', frame 27 all 'b'.
// Frames 26 apart are therefore identical.
QByteArray frameBytes(int i)
{
    return QByteArray(32, char('a' + i % 26));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only Exception is caught; anything else the action throws passes through to the test.
QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.message();
    }
    return QString();
}

void FileFixture::SetUp()
{
    ASSERT_TRUE(mDir.isValid());
    qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
    QSettings().clear();
    param::System::init();
}

void FileFixture::TearDown()
{
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so the system may not exist
    // here.
    if (param::System::exists()) {
        config::deInit();
        param::System::deInit();
    }
    QSettings().clear();
    qApp->setProperty("MyFilesPath", QVariant());
}

config::FileList* FileFixture::files() const
{
    return static_cast<config::FileList*>(param::System::instance()->files());
}

device::UtList* FileFixture::units() const
{
    return device::List::local()->ut();
}

File* FileFixture::addFile(const QString& name)
{
    Transaction guard;
    return static_cast<File*>(files()->addNamedChild(name));
}

File* FileFixture::newFile(const QString& name)
{
    // addFile closes its own transaction before the next one opens, so the file is added and
    // started in two separate transactions.
    File* file = addFile(name);
    Transaction guard;
    file->startAsNewFile(path(name));
    return file;
}

device::UT* FileFixture::addUnit(const QString& name)
{
    Transaction guard;
    auto* unit = static_cast<device::UT*>(units()->addNamedChild(name));
    unit->hwId()->setValue(QStringLiteral("testprobe"));
    return unit;
}

QString FileFixture::record(File* file, int frames)
{
    Transaction guard;
    Storage& recording = file->beginTempRecording();
    // Frames are numbered from 0; with a count of 0 the recording is still begun, concluded and
    // closed.
    for (int i = 0; i < frames; ++i)
        recording.setFrame(quint64(i), frameBytes(i));
    file->concludeTmpRecording();
    recording.close(true);
    return file->tmpRecordingPath();
}

QString FileFixture::writeDataFile(const QString& name, int frames, bool encoded)
{
    // A unit the test added itself is kept. This must come before addFile, since a file selects
    // its unit when it is created.
    if (units()->count() == 0)
        addUnit();
    File* live = addFile(QStringLiteral("live_") + name);
    // The encoder setup is changed before recording, so the frames are recorded with it in place.
    if (encoded) {
        Transaction guard;
        live->config()->encoders()->setup()->setValue(enums::Encoder::Setup::ScanAxisOnly);
    }
    record(live, frames);
    {
        Transaction guard;
        live->saveAs(path(name), false);
        // After this the live pointer must not be used; callers get only the path.
        files()->removeChild(live);
    }
    return path(name);
}

QString FileFixture::writeConfigFile(const QString& name)
{
    File* file = addFile(QStringLiteral("new_") + name);
    {
        Transaction guard;
        file->saveAs(path(name), false);
        files()->removeChild(file);
    }
    return path(name);
}

QString FileFixture::checkReason(const param::Param* p)
{
    Transaction guard(true);
    QString reason(QLatin1String(""));
    // A return of 0 from checkValue is the refusal. With any other result the text is dropped,
    // even if the check wrote one.
    return p->checkValue(reason) == 0 ? reason : QString();
}

QStringList FileFixture::poolNamesOf(const File* file)
{
    Transaction guard(true);
    QStringList names;
    for (const param::Param* child : file->measurementsPool()->children())
        if (!child->isOnDeathRow())
            names << child->objectName();
    return names;
}

void FileFixture::setStoredValue(const QString& file, const QString& key, const QVariant& value)
{
    // Changes the stored key directly in a file that must already exist, without going through any
    // parameter.
    Storage storage(file, Storage::ReadWriteNoCreate);
    storage.setValue(key, value);
    storage.close(true);
}

} // namespace filetest
