// Opening configuration and data files: stored values, version checks,
// failures that change nothing, and the offline unit of a data file.
#include "filefixture.h"

#include "config/inspection/inspectionframeqty.h"

#include "config/configanalysis.h"
#include "config/fileconfigismodified.h"
#include "config/geometry/partreadings.h"
#include "config/inspection/dateofrecording.h"
#include "config/inspection/filecontext.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/inspectioncontext.h"
#include "paramsys/paramdoc.h"
#include "session/session.h"
#include "ylib/versioncheckscope.h"
#include "ylib/versionexception.h"

#include <QDataStream>
#include <QFileInfo>
#include <QtEndian>

#include <functional>

using namespace filetest;

namespace {

// The class adds nothing to the fixture. It gives the tests below their suite name, while helpers
// such as addFile() and path() come from FileFixture or the filetest namespace.
class FileLoad : public FileFixture
{
};

// Looks at the direct children of the list only and keeps their order. The result holds plain
// pointers to units that stay in the list, so it must not be used once those units are removed. It
// opens a Transaction of its own, so tests call it both inside a guard and without one.
QList<device::UT*> offlineUnits(device::UtList* list)
{
    QList<device::UT*> out;
    Transaction guard;
    for (param::Param* child : list->children()) {
        auto* unit = dynamic_cast<device::UT*>(child);
        // The cast gives null for a child of another kind, so it is tested first. A unit on death
        // row is still found among the children and would otherwise be counted as present.
        if (unit && !unit->isOnDeathRow() && unit->deviceType()->value().value() == enums::Device::Type::Offline)
            out << unit;
    }
    return out;
}

} // namespace

TEST_F(FileLoad, SavedConfigurationHoldsTheHeaderAndReloadsEqual)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    {
        // This guard ends with its block, so the transaction is over before the stored file is
        // opened a second time below.
        Transaction guard;
        file->config()->part()->thickness()->setValue(12.5);
        file->layout()->setValue("<layout/>");
        file->saveAs(path(QStringLiteral("a.utcfg")), true);
    }
    {
        Storage stored(path(QStringLiteral("a.utcfg")), Storage::ReadOnly);
        for (const char* key : {"appVersion", "unitSerial", "configFileVersion", "config", "layout", "sessionLayout"}) {
            EXPECT_TRUE(stored.values().contains(QLatin1String(key))) << key;
        }
        const QVariant version = stored.value(QStringLiteral("configFileVersion"));
        // The stored type is checked as well as the number, because toULongLong() would also
        // convert an int or a numeric text and hide a change of type.
        EXPECT_EQ(version.userType(), int(QMetaType::ULongLong));
        EXPECT_EQ(version.toULongLong(), 8u);
        EXPECT_FALSE(stored.values().contains(QStringLiteral("frameVersion")));
    }
    File* other = addFile(QStringLiteral("b.utcfg"));
    Transaction guard;
    other->load(path(QStringLiteral("a.utcfg")));
    // Comparing the two documents covers the configuration as a whole, including the thickness of
    // 12.5 set above, instead of picking out single parameters.
    EXPECT_EQ(param::ParamDoc(other->config(), param::ParamDoc::normal),
              param::ParamDoc(file->config(), param::ParamDoc::normal));
    EXPECT_EQ(other->layout()->value(), QByteArray("<layout/>"));
    // Loading fills in many values, but that must not count as a change by the user: right after a
    // load the file is unmodified.
    EXPECT_FALSE(other->isModified()->value().value());
    EXPECT_FALSE(other->isAnalysis());
    EXPECT_FALSE(other->dateOfRecording()->isApplicable());
}

TEST_F(FileLoad, RefusedPathsChangeNothing)
{
    const QString stored = writeConfigFile(QStringLiteral("upper.utcfg"));
    // Only the suffix is put in capitals; the content stays a valid configuration. The load below
    // must accept it, so the suffix is matched without regard to case.
    QFile::rename(stored, path(QStringLiteral("upper.UTCFG")));
    File* file = addFile(QStringLiteral("f.utcfg"));
    {
        Transaction guard;
        // This load succeeds and leaves a file open. That open file is what the refused loads
        // further down must not disturb.
        file->load(path(QStringLiteral("upper.UTCFG")));
        EXPECT_TRUE(file->storage().isOpen());
    }
    // The copy has valid content, so its suffix is the only reason left for refusing it.
    QFile::copy(path(QStringLiteral("upper.UTCFG")), path(QStringLiteral("other.cfg")));
    struct Case { QString path; QString message; };
    // The %1 in each expected text is filled with the path of the case when the messages are
    // compared.
    const Case cases[] = {
        {path(QStringLiteral("other.cfg")), QStringLiteral("/files/f.utcfg::load(%1) : Unsupported file type")},
        {path(QStringLiteral("missing.utcfg")), QStringLiteral("/files/f.utcfg::load(%1) : No such file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Transaction guard;
        EXPECT_EQ(messageOf([&] { file->load(c.path); }), c.message.arg(c.path));
        // These paths are refused before the open file is given up, so the failure flag stays
        // false even within the transaction. A load that fails on the content of a file sets it,
        // as FailedLoadRollsBackToTheOpenFile expects.
        EXPECT_FALSE(file->loadFailed()->value().value());
        EXPECT_EQ(file->value().fileName(), QStringLiteral("upper.UTCFG"));
        EXPECT_TRUE(file->storage().isOpen());
    }
}

TEST_F(FileLoad, VersionsAreCheckedWithTheWritingProgram)
{
    File* file = addFile(QStringLiteral("f.utcfg"));
    struct Case { quint64 version; bool strict; bool fails; };
    // The current version is 8. Version 9 is refused even without the strict check, 7 is refused
    // only with it, and 8 passes the strict check.
    const Case cases[] = {{9, false, true}, {7, false, false}, {7, true, true}, {8, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The flag is added as 0 or 1, so version 7 gives v70.utcfg and v71.utcfg and its two
        // cases do not share a file.
        const QString stored = writeConfigFile(QStringLiteral("v%1%2.utcfg").arg(c.version).arg(c.strict));
        setStoredValue(stored, QStringLiteral("configFileVersion"), QVariant::fromValue<quint64>(c.version));
        // The exception below must return this text from fileName(), so a refusal can tell which
        // program version wrote the file.
        setStoredValue(stored, QStringLiteral("appVersion"), QStringLiteral("3.1.0"));
        // The scope lives for one round of the loop, so the strictness of one case does not reach
        // the next.
        VersionCheckScope scope(c.strict);
        Transaction guard;
        try {
            file->load(stored);
            EXPECT_FALSE(c.fails);
            // An older file that loads is still reported as not current: for version 7 the
            // comparison gives false, for version 8 true.
            EXPECT_EQ(file->hasCurrentConfigFileVersion(), c.version > 7);
        } catch (const VersionException& e) {
            EXPECT_TRUE(c.fails);
            EXPECT_EQ(e.message(), QStringLiteral("Version mismatch for utcfg file (loading: v%1, current: v8)")
                                       .arg(c.version));
            EXPECT_EQ(e.fileName(), QStringLiteral("3.1.0"));
        }
    }
    // Without any version the file counts as version 1: refused only when strict.
    EXPECT_FALSE(addFile(QStringLiteral("unsaved.utcfg"))->hasCurrentConfigFileVersion()) << "no container yet";
    const QString old = writeConfigFile(QStringLiteral("old.utcfg"));
    {
        Storage storage(old, Storage::ReadWriteNoCreate);
        storage.setValue(QStringLiteral("configFileVersion"), QVariant());
        storage.close(true);
    }
    VersionCheckScope strict(true);
    Transaction guard;
    EXPECT_TRUE(messageOf([&] { file->load(old); }).contains(QStringLiteral("loading: v1")));
}

TEST_F(FileLoad, FailedLoadRollsBackToTheOpenFile)
{
    const QString good = writeConfigFile(QStringLiteral("good.utcfg"));
    const QString broken = writeConfigFile(QStringLiteral("broken.utcfg"));
    // The container itself stays readable here. Only the XML inside it is broken, so the load gets
    // as far as parsing the configuration before it fails.
    setStoredValue(broken, QStringLiteral("config"), QByteArray("<config><unclosed>"));
    QFile corrupt(path(QStringLiteral("corrupt.utcfg")));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("not a container at all, just bytes");
    corrupt.close();
    QFile empty(path(QStringLiteral("empty.utdata")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // Nothing was written, so the file has zero bytes. Its suffix is a supported one, which lets
    // the load reach the check for an empty file.
    empty.close();
    // A recording whose copy stopped before its end, where the index of the
    // frames is: it says how far it goes, and nothing of it is changed.
    const QString cut = writeDataFile(QStringLiteral("cut.utdata"), 3);
    QByteArray recorded;
    {
        QFile whole(cut);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        recorded = whole.readAll();
    }
    // The eight bytes from offset 24 hold the position of the frame index as a big-endian number.
    // The cut and the numbers in the expected message are both derived from it.
    const quint64 indexAt = qFromBigEndian<quint64>(reinterpret_cast<const uchar*>(recorded.constData()) + 24);
    // The test stops here if the position lies outside the file, since the cut below would then
    // not remove the index.
    ASSERT_LT(indexAt, quint64(recorded.size()));
    // The cut ends 10 bytes before the index. If the index began at byte 1000, the file would keep
    // 990 bytes and the message would say 990 of at least 1008, the position plus 8.
    const QByteArray cutBytes = recorded.left(int(indexAt) - 10);
    {
        QFile shortened(cut);
        ASSERT_TRUE(shortened.open(QIODevice::WriteOnly | QIODevice::Truncate));
        shortened.write(cutBytes);
    }
    // Storage errors name the canonical path, with links resolved, while the loader's own messages
    // use the path as given. canonicalFilePath() is empty for a file that does not exist, so the
    // files must be written before the table of cases is built.
    const auto storageError = [](const QString& file, const QString& error) {
        return QStringLiteral("Storage file \"%1\" Error: %2").arg(QFileInfo(file).canonicalFilePath(), error);
    };

    File* file = addFile(QStringLiteral("f.utcfg"));
    {
        Transaction guard;
        // This gives the file a valid, open state to return to. Every case below starts from it
        // and must end in it.
        file->load(good);
    }
    struct Case { QString path; QString message; };
    const Case cases[] = {
        {broken, QStringLiteral("Error when loading '%1' : cannot parse the file").arg(broken)},
        {path(QStringLiteral("empty.utdata")),
         QStringLiteral("Error when loading '%1' : the file is empty").arg(path(QStringLiteral("empty.utdata")))},
        {path(QStringLiteral("corrupt.utcfg")),
         storageError(path(QStringLiteral("corrupt.utcfg")), QStringLiteral("not an Echoplan file"))},
        {cut, storageError(cut, QStringLiteral("Could not read file: the file is cut short at %1 of at least %2 "
                                               "bytes; the index of its frames, at its end, is lost, so no frame "
                                               "can be shown")
                                    .arg(cutBytes.size())
                                    .arg(indexAt + 8))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        {
            // The failure is checked inside the transaction that caused it and the restored state
            // in a new one. So loadFailed() is true before this guard ends and false after it.
            Transaction guard;
            const QString message = messageOf([&] { file->load(c.path); });
            EXPECT_FALSE(message.isEmpty());
            if (!c.message.isEmpty()) {
                EXPECT_EQ(message, c.message);
            }
            EXPECT_TRUE(file->loadFailed()->value().value());
            if (c.path == cut) {
                QFile unchanged(cut);
                ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
                EXPECT_EQ(unchanged.readAll(), cutBytes);
            }
        }
        Transaction guard;
        EXPECT_FALSE(file->loadFailed()->value().value());
        EXPECT_EQ(file->value().absoluteFilePath(), good);
        ASSERT_TRUE(file->storage().isOpen());
        // The good file was opened for writing, so the rollback must open it for writing again, or
        // a later save would fail.
        EXPECT_TRUE(file->storage().isWritable());
        // Both sides are made canonical, so two spellings of the same path count as equal.
        EXPECT_EQ(QFileInfo(file->storage().filePath()).canonicalFilePath(), QFileInfo(good).canonicalFilePath());
    }
}

TEST_F(FileLoad, ReadOnlyFileStaysReadOnlyAfterARollback)
{
    const QString good = writeConfigFile(QStringLiteral("ro.utcfg"));
    const QString broken = writeConfigFile(QStringLiteral("broken.utcfg"));
    setStoredValue(broken, QStringLiteral("config"), QByteArray());
    File* file = addFile(QStringLiteral("f.utcfg"));
    {
        Transaction guard;
        // The second argument asks for read-only access, which the next line confirms.
        file->load(good, true);
        EXPECT_FALSE(file->storage().isWritable());
        // messageOf() gives an empty text when nothing is thrown, so this expects save() to fail
        // without fixing the wording.
        EXPECT_FALSE(messageOf([&] { file->save(); }).isEmpty());
    }
    {
        Transaction guard;
        EXPECT_FALSE(messageOf([&] { file->load(broken); }).isEmpty());
    }
    // A rollback that reopened the file with default access would make it writable and let save()
    // overwrite it. The access mode is part of the state to restore.
    Transaction guard;
    ASSERT_TRUE(file->storage().isOpen());
    EXPECT_FALSE(file->storage().isWritable());
}

// A recording whose copy stopped among the last values of its index still
// holds every frame whole: it opens with them, for reading only, and is
// never written. Cut inside its configuration, before the frame size, it
// says so.
TEST_F(FileLoad, ADataFileCutAmongItsValuesShowsItsFramesForReadingOnly)
{
    const QString whole = writeDataFile(QStringLiteral("whole.utdata"), 3);
    QByteArray recorded;
    {
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        recorded = in.readAll();
    }
    // The stored key "config": its length, then its UTF-16 characters.
    QByteArray configKey;
    {
        QDataStream out(&configKey, QIODevice::WriteOnly);
        // The stream writes a four-byte length of 12 and then six characters of two bytes each, so
        // the key searched for is 16 bytes long.
        out << QStringLiteral("config");
    }
    // The search runs from the end because the index follows the frames, and the same bytes could
    // also occur earlier in the file.
    const int configAt = recorded.lastIndexOf(configKey);
    // A key that is not found gives -1, and the second cut would then land near the start of the
    // file instead of inside the configuration.
    ASSERT_GT(configAt, 0);
    struct Case
    {
        const char* what;
        int size;
        bool opens;
    };
    // The first cut drops the last 3 bytes. The second keeps 26 bytes counted from the start of
    // the key: the 16 of the key and 10 of what follows it.
    const Case cases[] = {
        { "in the last value", recorded.size() - 3, true },
        { "in the configuration", configAt + configKey.size() + 10, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cut = path(QStringLiteral("cut.utdata"));
        const QByteArray bytes = recorded.left(c.size);
        {
            QFile out(cut);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
        }
        File* file = addFile(QStringLiteral("cut.utdata"));
        {
            Transaction guard;
            const QString message = messageOf([&] { file->load(cut); });
            if (c.opens) {
                EXPECT_TRUE(message.isEmpty()) << message.toStdString();
                EXPECT_FALSE(file->storage().isWritable());
                // cutShortAt() reports the length in bytes of the shortened file, not of the
                // recording it was copied from.
                EXPECT_EQ(file->storage().cutShortAt(), c.size);
                EXPECT_EQ(file->storage().frameQty(), 3);
                EXPECT_TRUE(file->isAnalysis());
            } else {
                EXPECT_EQ(message,
                    QStringLiteral("Storage file \"%1\" Error: the file is cut short at %2 bytes, inside its index, "
                                   "before the size of its frames: no frame can be shown")
                        .arg(QFileInfo(cut).canonicalFilePath())
                        .arg(c.size));
            }
        }
        {
            Transaction guard;
            // Both rounds use the same name and path, so the file leaves the list before the next
            // round rewrites it and adds a new one.
            files()->removeChild(file);
        }
        // The bytes are compared after the file has left the list, so a write made while closing
        // it would show up too.
        QFile unchanged(cut);
        ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
        EXPECT_EQ(unchanged.readAll(), bytes);
    }
}

TEST_F(FileLoad, DataFileGetsOneSelectedOfflineUnit)
{
    const QString data = writeDataFile(QStringLiteral("scan.utdata"), 5, true);
    File* file = addFile(QStringLiteral("scan.utdata"));
    // The second round loads the same data into the same file. There must still be one offline
    // unit, so loading again may not pile up units.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Transaction guard;
        file->load(data);
        const QList<device::UT*> offline = offlineUnits(units());
        ASSERT_EQ(offline.size(), 1);
        // Only the start of the name is fixed, the file name between "file_" and an underscore;
        // what follows is left open.
        EXPECT_TRUE(offline.first()->objectName().startsWith(QStringLiteral("file_scan.utdata_")));
        // The inspection selects its device by object name, so this equality is what makes the new
        // unit the selected one.
        EXPECT_EQ(file->config()->inspection()->device()->value().value(), offline.first()->objectName());
        EXPECT_EQ(offline.first()->hwId()->value().value(), QStringLiteral("testprobe"));
        EXPECT_EQ(file->config()->inspection()->frameQty()->value().value(), 5u);
        EXPECT_TRUE(file->isAnalysis());
        EXPECT_TRUE(file->dateOfRecording()->isApplicable());
        // Frames count from 0, so number 4 is the last of the five.
        EXPECT_EQ(file->storage().frame(4), frameBytes(4));
    }
    {
        Transaction guard;
        // Removing the file must take its offline unit along, as the checks after this block show.
        files()->removeChild(file);
    }
    EXPECT_TRUE(offlineUnits(units()).isEmpty());
    EXPECT_EQ(units()->count(), 1); // the hardware unit stays
}

TEST_F(FileLoad, NewerFrameVersionIsRefused)
{
    const QString data = writeDataFile(QStringLiteral("frames.utdata"), 1);
    // The version of the frames is stored under its own key and checked apart from
    // configFileVersion. 99 is above the current 1.
    setStoredValue(data, QStringLiteral("frameVersion"), QVariant::fromValue<uint>(99));
    File* file = addFile(QStringLiteral("frames.utdata"));
    Transaction guard;
    EXPECT_EQ(messageOf([&] { file->load(data); }),
              QStringLiteral("Version mismatch for utdata file data frames (loading: v99, current: v1)"));
}

TEST_F(FileLoad, DeviceSetupChangesReachTheSessionOfListedFilesOnly)
{
    File* listed = addFile(QStringLiteral("a.utcfg"));
    // This file has no parent and so is in no file list, yet it has a session whose requests can
    // be counted.
    File alone(nullptr, QStringLiteral("alone.utcfg"));
    File::notifyDeviceSetupChanged(listed->config()->part()->thickness());
    File::notifyDeviceSetupChanged(alone.config()->part()->thickness());
    File::notifyDeviceSetupChanged(files()); // on no file: ignored
    auto* session = dynamic_cast<session::Session*>(listed->session());
    ASSERT_TRUE(session);
    // Three notifications were sent, but only the one from the listed file may count.
    EXPECT_EQ(session->syncRequestCount(), 1);
    EXPECT_EQ(static_cast<session::Session*>(alone.session())->syncRequestCount(), 0);
}

TEST_F(FileLoad, FileOfAndConfigOfFindTheirOwner)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    EXPECT_EQ(File::fileOf(file), file);
    EXPECT_EQ(File::fileOf(file->config()->part()->thickness()), file);
    EXPECT_EQ(config::Config::configOf(file->config()->part()->thickness()), file->config());
    EXPECT_EQ(&config::ConfigContext::in(file->config()->part()->thickness()),
        static_cast<const config::ConfigContext*>(file->config()));
    // of() answers null outside a configuration, where in() throws, as the loop below shows for
    // the same file.
    EXPECT_EQ(config::ConfigContext::of(file), nullptr);
    try {
        File::fileOf(files());
        // Reached only when fileOf() returned instead of throwing; it ends the test as failed.
        FAIL();
    } catch (const File::NotOnFileException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("config::File::fileOf(/files) is not on a file in the tree"));
        EXPECT_EQ(e.severity(), 3);
    }
    // The context the sub-folders reach refuses as configOf() does.
    const std::function<void()> outside[] = { [file] { config::Config::configOf(file); },
        [file] { config::ConfigContext::in(file); } };
    for (const auto& find : outside) {
        try {
            find();
            FAIL();
        } catch (const config::Config::NotOnConfigException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Config::configOf(/files/a.utcfg) is not on a config in the tree"));
            EXPECT_EQ(e.severity(), 3);
        }
    }
    // Programming errors carry a backtrace after the text.
    EXPECT_TRUE(messageOf([] { File::fileOf(nullptr); }).startsWith(QStringLiteral("File::fileOf(NULL) invalid argument")));
    EXPECT_TRUE(messageOf([] { config::Config::configOf(nullptr); })
                    .startsWith(QStringLiteral("Config::configOf(NULL) invalid argument \"NULL\"")));
    EXPECT_TRUE(messageOf([] { config::ConfigContext::in(nullptr); })
                    .startsWith(QStringLiteral("Config::configOf(NULL) invalid argument \"NULL\"")));
}

// The inspection and the file's rules reach the file and its configuration
// through the interfaces these implement: they find the same owners and
// fail with the same exceptions, texts and severities.
TEST_F(FileLoad, TheInspectionsLookUpsFindAndFailAsTheRootsDo)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    config::Config* config = file->config();
    const param::Param* leaf = config->inspection()->frameQty();
    EXPECT_EQ(config::FileContext::fileOf(leaf), File::fileOf(leaf));
    EXPECT_EQ(config::InspectionContext::configOf(leaf), config::Config::configOf(leaf));
    // The interface names and the file's own accessors must lead to the same objects, so code
    // using either works on one configuration and one pool.
    EXPECT_EQ(file->configuration(), config);
    EXPECT_EQ(file->measurementList(), file->measurementsPool());

    // What a failure shows: its kind, severity and first line (programming
    // errors add a backtrace of their own call).
    const auto failureOf = [](const std::function<void()>& action) {
        // The two specific types are caught before Exception, which would otherwise take them and
        // lose the kind. For the file list the result begins with "not on file 3: ".
        try {
            action();
        } catch (const File::NotOnFileException& e) {
            return QStringLiteral("not on file %1: ").arg(e.severity()) + e.message();
        } catch (const config::Config::NotOnConfigException& e) {
            return QStringLiteral("not on config %1: ").arg(e.severity()) + e.message();
        } catch (const Exception& e) {
            return QStringLiteral("%1: ").arg(e.severity()) + e.message().section(QLatin1Char('\n'), 0, 0);
        }
        // An empty result means that nothing was thrown.
        return QString();
    };
    struct Case
    {
        const char* what;
        std::function<void()> root;
        std::function<void()> context;
    };
    const Case cases[] = {
        {"file of the file list", [&] { File::fileOf(files()); }, [&] { config::FileContext::fileOf(files()); }},
        {"file of null", [] { File::fileOf(nullptr); }, [] { config::FileContext::fileOf(nullptr); }},
        {"configuration of a file", [&] { config::Config::configOf(file); },
            [&] { config::InspectionContext::configOf(file); }},
        {"configuration of null", [] { config::Config::configOf(nullptr); },
            [] { config::InspectionContext::configOf(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString expected = failureOf(c.root);
        // Without this check, two look-ups that both failed to throw would compare as equal and
        // pass.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(failureOf(c.context), expected);
    }
}

// The geometry finds the part through the configuration's context: it finds
// what Config::configOf() finds and refuses what it refuses, with its type,
// text and severity.
TEST_F(FileLoad, ThePartIsFoundAndRefusedAsTheConfiguration)
{
    File* file = addFile(QStringLiteral("a.utcfg"));
    Transaction guard;
    // The defaults stand for a look-up that neither found nor threw anything, so each field left
    // alone compares equal on both sides.
    struct Outcome
    {
        const void* found = nullptr;
        QString message;
        int severity = -1;
        bool notOnConfig = false;
    };
    const auto outcomeOf = [](const std::function<const void*()>& action) {
        Outcome o;
        try {
            o.found = action();
        } catch (const config::Config::NotOnConfigException& e) {
            o.message = e.message();
            o.severity = e.severity();
            o.notOnConfig = true;
        } catch (const Exception& e) {
            o.message = e.message().section(QLatin1Char('\n'), 0, 0);
            o.severity = e.severity();
        }
        return o;
    };
    const struct
    {
        const char* what;
        const param::Param* inside;
    } cases[] = {
        { "null", nullptr },
        { "the file, above its configuration", file },
        { "the file list", files() },
        { "a leaf of the part", file->config()->part()->thickness() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome root = outcomeOf([&] {
            config::Config* config = config::Config::configOf(c.inside);
            return static_cast<const void*>(config->part());
        });
        const Outcome part
            = outcomeOf([&] { return static_cast<const void*>(config::PartReadings::configPart(c.inside)); });
        EXPECT_EQ(part.found, root.found);
        EXPECT_EQ(part.message, root.message);
        EXPECT_EQ(part.severity, root.severity);
        EXPECT_EQ(part.notOnConfig, root.notOnConfig);
        // partOf() is called outside outcomeOf(), so it must not throw: for the three refused
        // cases it returns null, which is what root.found holds then.
        EXPECT_EQ(static_cast<const void*>(config::PartReadings::partOf(c.inside)), root.found);
    }
    // The loop only shows that the look-ups agree. This line ties the result to the actual part of
    // the file.
    EXPECT_EQ(config::PartReadings::configPart(file->config()->part()->thickness()), file->config()->part());
}

TEST_F(FileLoad, ForeignDeviceDocumentBecomesAnOfflineUnitOnly)
{
    const QString data = writeDataFile(QStringLiteral("foreign.utdata"), 2);
    QFile secret(path(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    secret.close();
    // The document declares an external entity that points to the text file written above and uses
    // it as the hardware id. It also claims the type Hardware. Neither may take effect: the file's
    // content must not appear in the id, and the unit must come out as Offline.
    const QByteArray document = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE ut0 [<!ENTITY leak SYSTEM \"file://%1\">]>\n"
        "<ut0 class=\"device::UT\" docrole=\"extended\"><hwId>&leak;</hwId><type>Hardware</type></ut0>")
                                    .arg(path(QStringLiteral("secret.txt")))
                                    .toUtf8();
    setStoredValue(data, QStringLiteral("device"), document);
    File* file = addFile(QStringLiteral("foreign.utdata"));
    Transaction guard;
    file->load(data);
    const QList<device::UT*> offline = offlineUnits(units());
    ASSERT_EQ(offline.size(), 1);
    EXPECT_FALSE(offline.first()->hwId()->value().value().contains(QStringLiteral("SECRET")));
    EXPECT_EQ(offline.first()->deviceType()->value().value(), enums::Device::Type::Offline);
}

TEST_F(FileLoad, MeasurementsPoolNeverInvalidatesTheFile)
{
    File* first = addFile(QStringLiteral("a.utcfg"));
    File* second = addFile(QStringLiteral("b.utcfg"));
    EXPECT_NE(first->uuid(), second->uuid());
    Transaction guard;
    // The leaf is created without a parent and joins the pool on the next line. A length of -5 is
    // not valid.
    auto* invalid = new param::LeafT<datatype::Length>(nullptr, QStringLiteral("negative"), -5.0);
    first->measurementsPool()->addChild(invalid);
    QString reason(QLatin1String(""));
    // This shows that the leaf really is invalid on its own. Otherwise the check of the pool below
    // would pass without proving anything.
    EXPECT_FALSE(invalid->isValid(reason));
    EXPECT_TRUE(first->measurementsPool()->isListValid(true, reason));
}
