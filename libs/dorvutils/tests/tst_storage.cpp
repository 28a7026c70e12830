/*
 * Checks the container file that keeps equally sized frames and named values. A file is a 32-byte
 * header, the frames, and an index that the header points at; the helpers build such files byte by
 * byte, so that the class is tested against the format and not only against itself. Frames go to
 * disk as they are set, while index and header are written by a flush. Much here guards that
 * order: until a new index is on disk, the old header and its index must stay whole. Further tests
 * cover damaged files, threads sharing one container, and frames that outlive it.
 */
#include "dorvutils/storage.h"
#include "dorvutils/writefailure.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cerrno>
#include <limits>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <thread>

using zel::Storage;

namespace {
// A value type without data-stream operators.
struct Opaque
{
    int x;
};
} // namespace
// The macro specialises a Qt template and must stand at global scope, so the unnamed namespace is
// closed before it and opened again after it. With it a QVariant can hold the type but has no way
// to write it to a stream.
Q_DECLARE_METATYPE(Opaque)

namespace {

constexpr quint64 kMagic = Q_UINT64_C(0xA33DFA861E94E4D1);
// Goes with versions 1 and 2 only; a header with this magic and version 3 is refused.
constexpr quint64 kLegacyMagic = Q_UINT64_C(0x414DA9CAD2EB8465);

// Eight bytes, highest first, which is also the default order of QDataStream: 3 becomes seven zero
// bytes and then 03.
QByteArray be64(quint64 v)
{
    QByteArray b(8, '\0');
    qToBigEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

// Four words of 8 bytes, so the first frame starts at 32.
QByteArray headerBytes(quint64 magic, quint64 version, quint64 compression, quint64 indexOffset)
{
    return be64(magic) + be64(version) + be64(compression) + be64(indexOffset);
}

// The offset counts from the start of the file. It is signed, so a test can also store a negative
// one.
struct Frame
{
    quint64 id;
    qint64 offset;
};

// An index section as the Qt 4 program wrote it.
QByteArray indexSection(const QList<Frame>& frames, const QList<QPair<QString, QVariant>>& values)
{
    // The size is 4 bytes for the frame count, 16 for each frame, 4 for the value count, then the
    // values. Frames and values come as lists, not maps, so that tests control their order and can
    // write entries the class would not write itself.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // The version fixes how strings, dates and variants are laid out; another one would give bytes
    // the container does not expect.
    out.setVersion(QDataStream::Qt_4_6);
    out << quint32(frames.size());
    for (const Frame& f : frames)
        out << f.id << f.offset;
    out << quint32(values.size());
    for (const auto& v : values)
        out << v.first << v.second;
    return bytes;
}

// Two frames of 4 bytes at 32 and 36, fixed frame size 4, one text value.
QByteArray smallContainer(quint64 magic = kMagic, quint64 version = 3)
{
    const QByteArray frames = QByteArray("AAAA") + QByteArray("BBBB");
    // The index starts at 40, which is the header of 32 plus two frames of 4. Tests that cut or
    // patch this container count from these offsets.
    return headerBytes(magic, version, 0, 40) + frames
        + indexSection({ { 7, 32 }, { 9, 36 } },
            { { QStringLiteral("fixedFrameSize"), QVariant::fromValue<quint32>(4) },
                { QStringLiteral("title"), QStringLiteral("weld 12") } });
}

// Each test gets its own object and with it an empty directory, so the default name can be used in
// all of them.
class StorageTest : public ::testing::Test
{
protected:
    QString path(const QString& name = QStringLiteral("c.utdata")) const { return mDir.filePath(name); }

    // The file is closed on return, before a container is opened on it.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("c.utdata")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Reads through a handle of its own, and so sees what has reached the file even while a
    // container is still open on it.
    static QByteArray read(const QString& filePath)
    {
        QFile file(filePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static QString errorText(const QString& filePath, const QString& text)
    {
        // Both arguments are put in by one call, so a percent sign in the path is not taken for a
        // place marker.
        return QStringLiteral("Storage file \"%1\" Error: %2").arg(filePath, text);
    }

    QTemporaryDir mDir;
};

// Runs f and returns the message of the storage exception it raises.
template <typename F> QString failure(F&& f)
{
    // The storage exception is caught first because it is also a std::exception. An exception of
    // another kind, or none, fails the test and gives an empty text.
    try {
        f();
    } catch (const Storage::Exception& e) {
        EXPECT_EQ(e.severity(), 4);
        return e.message();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception " << e.what();
        return QString();
    }
    ADD_FAILURE() << "no exception";
    return QString();
}

} // namespace

TEST_F(StorageTest, WritesDocumentedBytes)
{
    const QString file = path();
    const QByteArray a(100, 'a');
    const QByteArray b(100, 'b');
    // One second earlier, so that rounding of the stored time cannot make the save date look too
    // old.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        // Frame 5 is set before frame 2, so the order of writing and the order of the ids differ
        // and the file shows which one is used.
        storage.setFrame(5, a);
        storage.setFrame(2, b);
        storage.setValue(QStringLiteral("ver"), 8);
        storage.close(true);
    }
    const QByteArray bytes = read(file);
    ASSERT_GE(bytes.size(), 232);
    // The index offset is 232: 32 for the header and 100 for each of the two frames.
    EXPECT_EQ(bytes.left(32), headerBytes(kMagic, 3, 0, 232));
    EXPECT_EQ(bytes.mid(32, 100), a);
    EXPECT_EQ(bytes.mid(132, 100), b);

    QByteArray section = bytes.mid(232);
    QDataStream in(section);
    in.setVersion(QDataStream::Qt_4_6);
    // Frames in file order.
    EXPECT_EQ(
        section.left(4 + 32), QByteArray::fromHex("00000002") + be64(5) + be64(32) + be64(2) + be64(132));
    // Skips the frame count and the two 16-byte entries that were just compared.
    in.skipRawData(4 + 32);
    quint32 count = 0;
    in >> count;
    EXPECT_EQ(count, 3u);
    // Values in key order: "fixedFrameSize", "save date", "ver".
    QString key;
    in >> key;
    EXPECT_EQ(key, QStringLiteral("fixedFrameSize"));
    // A value at this stream version is 4 bytes of type, 1 byte of null flag and here 4 bytes of
    // number. Reading it raw pins the type down, which reading through a QVariant would blur.
    QByteArray raw(9, '\0');
    in.readRawData(raw.data(), 9);
    EXPECT_EQ(raw, QByteArray::fromHex("000000030000000064")); // uint 100
    QVariant saveDate;
    in >> key >> saveDate;
    EXPECT_EQ(key, QStringLiteral("save date"));
    EXPECT_EQ(saveDate.userType(), QMetaType::QDateTime);
    EXPECT_GE(saveDate.toDateTime(), before);
    EXPECT_LE(saveDate.toDateTime(), QDateTime::currentDateTime().addSecs(1));
    in >> key;
    EXPECT_EQ(key, QStringLiteral("ver"));
    raw.fill('\0');
    in.readRawData(raw.data(), 9);
    EXPECT_EQ(raw, QByteArray::fromHex("000000020000000008")); // int 8
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Nothing may follow the last value.
    EXPECT_TRUE(in.atEnd());

    Storage reopened(file, Storage::ReadOnly);
    EXPECT_EQ(reopened.frameQty(), 2);
    EXPECT_EQ(reopened.frame(5), a);
    EXPECT_EQ(reopened.frame(2), b);
    // The test set only "ver"; the container added the frame size and the save date itself.
    EXPECT_EQ(reopened.values().size(), 3);
    EXPECT_EQ(reopened.value(QStringLiteral("fixedFrameSize")).userType(), QMetaType::UInt);
    EXPECT_EQ(reopened.value(QStringLiteral("fixedFrameSize")).toUInt(), 100u);
    EXPECT_EQ(reopened.value(QStringLiteral("ver")).toInt(), 8);
    EXPECT_FALSE(reopened.isWritable());
}

TEST_F(StorageTest, ReadsCurrentAndLegacyContainers)
{
    // The last case has a magic of neither kind but a header that holds up otherwise, and it is
    // read like a current file.
    const struct
    {
        quint64 magic;
        quint64 version;
    } cases[]
        = { { kMagic, 3 }, { kLegacyMagic, 1 }, { kLegacyMagic, 2 }, { Q_UINT64_C(0x1122334455667788), 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const QString file = write(smallContainer(c.magic, c.version));
        Storage storage(file, Storage::ReadOnly);
        EXPECT_EQ(storage.frameQty(), 2);
        EXPECT_EQ(storage.frame(7), QByteArray("AAAA"));
        EXPECT_EQ(storage.frame(9), QByteArray("BBBB"));
        EXPECT_EQ(storage.value(QStringLiteral("title")).toString(), QStringLiteral("weld 12"));
    }
}

TEST_F(StorageTest, FlushOfLegacyContainerWritesCurrentHeader)
{
    const QString file = write(smallContainer(kLegacyMagic, 2));
    // The end of the old file is where the new index has to start, as the header check below
    // shows.
    const qint64 oldEnd = QFileInfo(file).size();
    {
        // No flush or close is called: leaving the block writes the change.
        Storage storage(file, Storage::ReadWrite);
        storage.setValue(QStringLiteral("title"), QStringLiteral("weld 13"));
    }
    // The new index never overwrites the one the old header points at.
    EXPECT_EQ(read(file).left(32), headerBytes(kMagic, 3, 0, quint64(oldEnd)));
    Storage storage(file, Storage::ReadOnly);
    EXPECT_EQ(storage.value(QStringLiteral("title")).toString(), QStringLiteral("weld 13"));
    EXPECT_EQ(storage.frame(9), QByteArray("BBBB"));
}

TEST_F(StorageTest, RefusesBadFiles)
{
    const QByteArray good = smallContainer();
    // Cut 3 bytes into the second frame entry: the count of 4 bytes, one whole entry of 16, then
    // the rest.
    QByteArray truncatedIndex = good.left(40 + 4 + 16 + 3);
    // The values are stored in key order: "fixedFrameSize" comes first.
    QByteArray truncatedBeforeFrameSize = good.left(40 + 4 + 32 + 4 + 10);
    // One frame at 32 with a size of 9 would end at 41, past the index at 40.
    QByteArray hugeFrameSize = headerBytes(kMagic, 3, 0, 40) + QByteArray("AAAABBBB")
        + indexSection(
            { { 7, 32 } }, { { QStringLiteral("fixedFrameSize"), QVariant::fromValue<quint32>(9) } });
    // The least size named in the messages is the index offset plus 8, room for the two counts: 40
    // gives 48 and 4000 gives 4008. For the highest offset that sum would wrap round, so that file
    // is called corrupt and not cut short. An index past the end means a cut file only under a
    // known magic; under a foreign one it means another kind of file.
    const struct
    {
        const char* name;
        QByteArray bytes;
        Storage::OpenMode mode;
        QString text;
    } cases[] = {
        { "20 bytes", QByteArray(20, 'x'), Storage::ReadOnly, QStringLiteral("Invalid or corrupt file") },
        { "version 4", headerBytes(kMagic, 4, 0, 40) + good.mid(32), Storage::ReadOnly,
            QStringLiteral("File version is from a future release of software") },
        { "compression 1", headerBytes(kMagic, 3, 1, 40) + good.mid(32), Storage::ReadWrite,
            QStringLiteral("unsupported compression format: 1") },
        { "legacy version 3", smallContainer(kLegacyMagic, 3), Storage::ReadOnly,
            QStringLiteral("Could not read file: the header of an old-format file gives version 3; old-format "
                           "files have version 1 or 2") },
        // A recording cut before its index: the frames cannot be found.
        { "cut before the index", good.left(38), Storage::ReadOnly,
            QStringLiteral("Could not read file: the file is cut short at 38 of at least 48 bytes; the index of its "
                           "frames, at its end, is lost, so no frame can be shown") },
        { "index past the end", headerBytes(kMagic, 3, 0, 4000) + good.mid(32), Storage::ReadWrite,
            QStringLiteral("Could not read file: the file is cut short at %1 of at least 4008 bytes; the index of "
                           "its frames, at its end, is lost, so no frame can be shown")
                .arg(good.size()) },
        { "index at the end", headerBytes(kMagic, 3, 0, quint64(good.size())) + good.mid(32), Storage::ReadOnly,
            QStringLiteral("Could not read file: the file is cut short at %1 of at least %2 bytes; the index of "
                           "its frames, at its end, is lost, so no frame can be shown")
                .arg(good.size())
                .arg(good.size() + 8) },
        { "index offset beyond any size", headerBytes(kMagic, 3, 0, ~quint64(0)) + good.mid(32), Storage::ReadOnly,
            QStringLiteral("Could not read file: Invalid or corrupt file") },
        // Other files given our name: some text, and bytes under a magic of
        // neither kind that hold up no header.
        { "text", QByteArray("Inspection notes, weld 12: nothing to report on the first pass.\n"),
            Storage::ReadWrite, QStringLiteral("not an Echoplan file") },
        { "foreign magic, index past the end", headerBytes(0x1122334455667788, 3, 0, 4000) + good.mid(32),
            Storage::ReadOnly, QStringLiteral("not an Echoplan file") },
        { "index inside header", headerBytes(kMagic, 3, 0, 8) + good.mid(32), Storage::ReadWrite,
            QStringLiteral("Invalid or corrupt file") },
        { "truncated frame index", truncatedIndex, Storage::ReadWrite,
            QStringLiteral("Invalid or corrupt file") },
        // Cut among the values before the frame size: the frames' size is lost.
        { "truncated before the frame size", truncatedBeforeFrameSize, Storage::ReadOnly,
            QStringLiteral("the file is cut short at 90 bytes, inside its index, before the size of its frames: no "
                           "frame can be shown") },
        { "frame size beyond frame area", hugeFrameSize, Storage::ReadOnly,
            QStringLiteral("Invalid or corrupt file") },
        { "empty, read-only", QByteArray(), Storage::ReadOnly, QStringLiteral("file is empty") },
        { "empty, no-create", QByteArray(), Storage::ReadWriteNoCreate, QStringLiteral("file is empty") },
        { "bad mode", good, Storage::OpenMode(7), QStringLiteral("Failed to open storage (0)") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(c.bytes);
        // The path is set first and the file opened separately, so the object survives the
        // exception and its state can be checked.
        Storage storage;
        storage.setFilePath(file);
        EXPECT_EQ(failure([&] { storage.open(c.mode); }), errorText(file, c.text));
        EXPECT_FALSE(storage.isOpen());
        EXPECT_FALSE(storage.isWritable());
        // Also holds for the modes that may write: a refused file must not be given a header or a
        // new index.
        EXPECT_EQ(read(file), c.bytes); // nothing written
    }
}

// A copy that stopped among the last values of the index still holds every
// frame whole: it opens, for reading only whatever the mode asked, and
// nothing is ever written into it.
TEST_F(StorageTest, AFileCutAmongItsValuesOpensForReadingOnly)
{
    const QByteArray good = smallContainer();
    // Takes 3 bytes off the end of "title", which comes last. The frame entries and the frame size
    // stand before it and are whole.
    const QByteArray cut = good.left(good.size() - 3);
    for (Storage::OpenMode mode : { Storage::ReadOnly, Storage::ReadWrite }) {
        SCOPED_TRACE(int(mode));
        const QString file = write(cut);
        {
            Storage storage(file, mode);
            EXPECT_TRUE(storage.isOpen());
            // Holds for ReadWrite too: a flush would write an index without the lost value and
            // hide that the file had been cut.
            EXPECT_FALSE(storage.isWritable());
            EXPECT_EQ(storage.cutShortAt(), cut.size());
            EXPECT_EQ(storage.frameQty(), 2);
            EXPECT_EQ(storage.frame(7), QByteArray("AAAA"));
            EXPECT_EQ(storage.frame(9), QByteArray("BBBB"));
            // The value the end cut into is lost, no other.
            EXPECT_EQ(storage.value(QStringLiteral("fixedFrameSize")).toUInt(), 4u);
            EXPECT_FALSE(storage.value(QStringLiteral("title")).isValid());
            EXPECT_FALSE(failure([&] { storage.setValue(QStringLiteral("title"), 1); }).isEmpty());
            // Asking for a save on closing must not write either, which the comparison after the
            // block proves.
            storage.close(true);
        }
        EXPECT_EQ(read(file), cut);
    }
    Storage whole(write(good), Storage::ReadOnly);
    // Marks a file that is whole; otherwise the number is the size at which the file ends.
    EXPECT_EQ(whole.cutShortAt(), -1);
}

TEST_F(StorageTest, RefusesMissingFilesAndPaths)
{
    const QString missing = path(QStringLiteral("missing.utdata"));
    // Each open failure names the cause the system gave.
    const auto openCause = [](const QString& name, QIODevice::OpenMode mode) {
        QFile file(name);
        file.open(mode);
        return file.errorString();
    };
    Storage storage;
    // The number in brackets is the mode as QIODevice counts it: 1 for reading, 3 for reading and
    // writing. With no path set the name in the message is empty.
    EXPECT_EQ(failure([&] { storage.open(Storage::ReadWrite); }),
        errorText(QString(), "Failed to open storage (3)") + QStringLiteral(": ")
            + openCause(QString(), QIODevice::ReadWrite));
    EXPECT_EQ(failure([&] { storage.open(missing, Storage::ReadWriteNoCreate); }),
        errorText(missing, "Failed to open storage (no-create mode)"));
    EXPECT_EQ(failure([&] { storage.open(missing, Storage::ReadOnly); }),
        errorText(missing, "Failed to open storage (1)") + QStringLiteral(": ")
            + openCause(missing, QIODevice::ReadOnly));
    EXPECT_EQ(failure([&] { storage.open(path(QStringLiteral("gone/x.utdata")), Storage::ReadWrite); }),
        errorText(path(QStringLiteral("gone/x.utdata")), "Failed to open storage (3)") + QStringLiteral(": ")
            + zel::writeFailureCause(ENOENT));
    // Neither the read-only nor the no-create attempt may leave a file behind.
    EXPECT_FALSE(QFile::exists(missing));
    // Caught as the system's exception type, from the path constructor too.
    EXPECT_THROW(Storage(missing, Storage::ReadOnly), zel::Exception);
}

TEST_F(StorageTest, EmptyNewContainerStaysEmpty)
{
    const QString file = path();
    Storage storage(file, Storage::ReadWrite);
    EXPECT_TRUE(QFile::exists(file));
    // Nothing was set, so even a close that saves writes no header, and the empty file is refused
    // on the next open.
    storage.close(true);
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_EQ(failure([&] { storage.open(Storage::ReadOnly); }), errorText(file, "file is empty"));
}

TEST_F(StorageTest, RelativePathIsMadeAbsolute)
{
    const QString old = QDir::currentPath();
    QDir::setCurrent(mDir.path());
    Storage storage;
    storage.setFilePath(QStringLiteral("rel.utcfg"));
    // The directory is changed back before the path is read, which shows that the path was made
    // absolute when it was set and not when it is used.
    QDir::setCurrent(old);
    EXPECT_EQ(storage.filePath(), path(QStringLiteral("rel.utcfg")));
    storage.setFilePath(QString());
    // An empty path stays empty and does not turn into the current directory.
    EXPECT_EQ(storage.filePath(), QString());
}

TEST_F(StorageTest, ClosedAndReadOnlyOperationsFail)
{
    const QString file = write(smallContainer());
    Storage storage;
    storage.setFilePath(file);
    // A closed container refuses every access with an exception, reading included, and names the
    // frame or key concerned.
    EXPECT_EQ(
        failure([&] { storage.frame(12); }), errorText(file, "Cannot read frame 12, storage is closed"));
    EXPECT_EQ(failure([&] { storage.setFrame(12, "x"); }),
        errorText(file, "Cannot write frame 12, storage is closed"));
    EXPECT_EQ(failure([&] { storage.value("k"); }),
        errorText(file, "Cannot read value (key:k), storage is closed"));
    EXPECT_EQ(failure([&] { storage.setValue("k", 1); }),
        errorText(file, "Cannot write value (key:k), storage is closed"));

    storage.open(Storage::ReadOnly);
    // The highest 64-bit id, which would be printed as -1 if it were treated as signed.
    EXPECT_EQ(failure([&] { storage.setFrame(18446744073709551615ull, "AAAA"); }),
        errorText(file, "Cannot write frame 18446744073709551615, storage is read-only"));
    EXPECT_EQ(failure([&] { storage.setValue("k", 1); }),
        errorText(file, "Cannot write value (key:k), storage is read-only"));
    EXPECT_EQ(failure([&] { storage.open(Storage::ReadOnly); }),
        errorText(file, QStringLiteral("Trying to open an already open file (%1)").arg(file)));
    // The "%2" in the name would be replaced by the second path if the message were put together
    // in separate steps. The prefix names the path asked for, not the one that is open.
    const QString other = path(QStringLiteral("100%2.utdata"));
    EXPECT_EQ(failure([&] { storage.setFilePath(other); }),
        errorText(other,
            QStringLiteral("Trying to set file path (%1) on an already open file (%2)").arg(other, file)));
    EXPECT_TRUE(storage.isOpen());
    // On an open container an unknown frame is a null array and an unknown key gives the default;
    // neither is an error.
    EXPECT_TRUE(storage.frame(1234).isNull());
    EXPECT_EQ(storage.value("absent", 5).toInt(), 5);
}

TEST_F(StorageTest, PercentInPathIsNotSubstitutedTwice)
{
    const QString file = path(QStringLiteral("a%2b.utdata"));
    Storage storage;
    storage.setFilePath(file);
    // The expected text is joined with plus signs and not with arg(), so it cannot share a
    // substitution mistake with the code it checks.
    EXPECT_EQ(failure([&] { storage.frame(1); }),
        QStringLiteral("Storage file \"") + file
            + QStringLiteral("\" Error: Cannot read frame 1, storage is closed"));
}

TEST_F(StorageTest, RewritesFramesInPlaceAndRefusesOtherSizes)
{
    const QString file = path();
    Storage storage(file, Storage::ReadWriteTruncate);
    // The first frame fixes the size for the whole container, here 10 bytes.
    storage.setFrame(1, QByteArray(10, '1'));
    storage.setFrame(2, QByteArray(10, '2'));
    storage.flush();
    // The end of the first index, and so the place where the second one starts.
    const qint64 size = QFileInfo(file).size();
    storage.setFrame(1, QByteArray(10, 'x'));
    EXPECT_EQ(storage.frame(1), QByteArray(10, 'x'));
    EXPECT_EQ(storage.frame(2), QByteArray(10, '2'));
    // The second index goes after the first; the third goes back before
    // it, so that repeated flushes do not grow the file.
    storage.flush();
    EXPECT_EQ(read(file).left(32), headerBytes(kMagic, 3, 0, quint64(size)));
    const qint64 twoIndexes = QFileInfo(file).size();
    storage.setFrame(1, QByteArray(10, 'y'));
    storage.flush();
    // 52 is the header of 32 plus two frames of 10, the place of the first index. It is free
    // again, because the header on disk points at the second one.
    EXPECT_EQ(read(file).left(32), headerBytes(kMagic, 3, 0, 52));
    EXPECT_EQ(QFileInfo(file).size(), twoIndexes);

    // No bytes, one too few and one too many. A refused frame must not get an entry in the index,
    // so the count stays at 2.
    for (int bad : { 0, 9, 11 }) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(failure([&] {
            storage.setFrame(3, QByteArray(bad, 'z'));
        }).startsWith(errorText(file, "Could not write frame: ")));
        EXPECT_EQ(storage.frameQty(), 2);
    }
    storage.setFrame(3, QByteArray(10, '3'));
    storage.close(true);
    storage.open(Storage::ReadOnly);
    EXPECT_EQ(storage.frame(1), QByteArray(10, 'y'));
    EXPECT_EQ(storage.frame(3), QByteArray(10, '3'));
}

// Frames written after a flush never go over the index the header points
// at; once a newer index is on disk, the old one's bytes take frames.
TEST_F(StorageTest, NewFramesLeaveTheIndexOnDiskAlone)
{
    const QString file = path();
    Storage storage(file, Storage::ReadWriteTruncate);
    for (quint64 id = 1; id <= 8; ++id)
        storage.setFrame(id, QByteArray(16, char('a' + id)));
    storage.flush();
    const QByteArray flushed = read(file);
    // Eight frames of 16 bytes behind the header put the first index at 160.
    const qint64 firstIndex = 32 + 8 * 16;

    storage.setFrame(9, QByteArray(16, 'z'));
    const QByteArray now = read(file);
    // Frame 9 is in the file but no index names it yet. Everything the first flush wrote must be
    // unchanged, because the header still leads there.
    EXPECT_EQ(now.left(flushed.size()), flushed);
    const QString copy = path(QStringLiteral("copy.utdata"));
    // The copy stands for a file left behind when the program ends before the next flush: it opens
    // with the eight frames flushed before.
    QFile::copy(file, copy);
    {
        Storage snapshot(copy, Storage::ReadOnly);
        EXPECT_EQ(snapshot.frameQty(), 8);
        EXPECT_EQ(snapshot.frame(8), QByteArray(16, char('a' + 8)));
    }

    storage.flush();
    storage.setFrame(10, QByteArray(16, 'y'));
    // The map is locked from this call until putFrameIdMap, so the two belong together; passing
    // false leaves the container not marked as modified. Frame 10 lands at 160, where the first
    // index was, since the second flush moved the index on.
    const qint64 tenth = storage.getFrameIdMap().value(10);
    storage.putFrameIdMap(false);
    EXPECT_EQ(tenth, firstIndex);
    storage.close(true);
    storage.open(Storage::ReadOnly);
    EXPECT_EQ(storage.frameQty(), 10);
    EXPECT_EQ(storage.frame(9), QByteArray(16, 'z'));
    EXPECT_EQ(storage.frame(10), QByteArray(16, 'y'));
}

// Frames follow the header back to back, whatever their size, and the index
// follows the last frame; they read back after a reopen.
TEST_F(StorageTest, FramesFollowTheHeaderBackToBack)
{
    // Takes sizes just below, at and far above common page sizes, so that any rounding of offsets
    // would show. With 4095 the frames start at 32, 4127 and 8222 and the index at 12317.
    for (const int size : {16, 4095, 4096, 8192, 16384, 126160, 2 << 20}) {
        SCOPED_TRACE(size);
        const QString file = path();
        {
            Storage storage(file, Storage::ReadWriteTruncate);
            for (quint64 id = 0; id < 3; ++id)
                storage.setFrame(id, QByteArray(size, char('a' + id)));
            // Copies the map, so the lock can be given back before the offsets are compared.
            const QHash<quint64, qint64> offsets = storage.getFrameIdMap();
            storage.putFrameIdMap(false);
            for (quint64 id = 0; id < 3; ++id)
                EXPECT_EQ(offsets.value(id), 32 + qint64(id) * size) << id;
            storage.close(true);
        }
        const QByteArray bytes = read(file);
        EXPECT_EQ(bytes.left(32), headerBytes(kMagic, 3, 0, quint64(32 + 3 * qint64(size))));
        EXPECT_EQ(bytes.mid(32, size), QByteArray(size, 'a'));
        Storage reopened(file, Storage::ReadOnly);
        ASSERT_EQ(reopened.frameQty(), 3);
        for (quint64 id = 0; id < 3; ++id)
            EXPECT_EQ(reopened.frame(id), QByteArray(size, char('a' + id))) << id;
        reopened.close(false);
        QFile::remove(file);
    }
}

// A file of an earlier release whose first frame starts on its size's
// boundary (two 8,192-byte frames from 8,192, the index at 24,576): the
// index gives each frame's place, so it reads, lends, takes new frames and
// rewritten ones, and keeps them all through a flush.
TEST_F(StorageTest, AFileWithItsFirstFramePaddedOpensAndGrows)
{
    const auto frameOf = [](int i) {
        // The bytes depend on both the frame and the position: frame 1 has (31 + 14) = 45 at
        // position 2, where frame 0 has 14. Data read from the wrong frame or shifted by a few
        // bytes does not match.
        QByteArray f(8192, Qt::Uninitialized);
        for (int j = 0; j < f.size(); ++j)
            f[j] = char((i * 31 + j * 7) & 0xFF);
        return f;
    };
    const QString file = path();
    ASSERT_TRUE(QFile::copy(QStringLiteral(ECHOPLAN_TEST_DATA "/first-frame-padded.utdata"), file));
    // A copy takes over the permissions of its source, so without this a write-protected fixture
    // could not be opened for writing.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // Makes sure the fixture has the layout this test is about: two frames of 8192 from 8192 on
    // end at 24576.
    ASSERT_EQ(read(file).left(32), headerBytes(kMagic, 3, 0, 24576));
    {
        Storage storage(file, Storage::ReadOnly);
        ASSERT_EQ(storage.frameQty(), 2);
        for (int i = 0; i < 2; ++i) {
            const Storage::FrameView view = storage.frameView(quint64(i));
            EXPECT_TRUE(view.isLent());
            EXPECT_EQ(QByteArray(view.data(), int(view.size())), frameOf(i)) << i;
        }
        EXPECT_EQ(storage.value(QStringLiteral("title")).toString(), QStringLiteral("padded"));
    }
    {
        Storage storage(file, Storage::ReadWrite);
        // Rewrites a frame at its odd place and then adds one, so both ways of writing have to go
        // by the index and not work out a position from the id.
        storage.setFrame(1, QByteArray(8192, 'r'));
        storage.setFrame(2, frameOf(2));
        storage.close(true);
    }
    Storage storage(file, Storage::ReadOnly);
    ASSERT_EQ(storage.frameQty(), 3);
    EXPECT_EQ(storage.frame(0), frameOf(0));
    EXPECT_EQ(storage.frame(1), QByteArray(8192, 'r'));
    EXPECT_EQ(storage.frame(2), frameOf(2));
    EXPECT_EQ(storage.value(QStringLiteral("title")).toString(), QStringLiteral("padded"));
}

TEST_F(StorageTest, ModifiedFlagSurvivesCloseAndOpen)
{
    const QString file = path();
    Storage storage(file, Storage::ReadWriteTruncate);
    storage.setValue(QStringLiteral("k"), 1);
    // Closing without saving drops the value "k" but not the flag.
    storage.close(false);
    EXPECT_TRUE(storage.isModified());
    EXPECT_EQ(QFileInfo(file).size(), 0); // nothing of the discarded recording written
    storage.open(Storage::ReadWrite);
    EXPECT_TRUE(storage.isModified());
    // The flag carried over is enough to make this close write the file, although nothing was set
    // since the reopening. "k" is not in it, and the frame size is 0 because there has never been
    // a frame.
    storage.close(true);
    EXPECT_FALSE(storage.isModified());
    storage.open(Storage::ReadOnly);
    EXPECT_EQ(storage.values().size(), 2); // "save date" and "fixedFrameSize"
    EXPECT_EQ(storage.value(QStringLiteral("fixedFrameSize")).toUInt(), 0u);
}

TEST_F(StorageTest, ContainerWithoutFrameSizeGivesEmptyFrames)
{
    const QString file = write(
        headerBytes(kMagic, 3, 0, 40) + QByteArray("AAAABBBB") + indexSection({ { 7, 32 }, { 9, 36 } }, {}));
    Storage storage(file, Storage::ReadOnly);
    EXPECT_EQ(storage.frameQty(), 2);
    // Without a size there is no telling where a frame ends, so a known id gives an empty frame
    // and not an error.
    EXPECT_TRUE(storage.frame(7).isEmpty());
    const auto values = storage.values();
    ASSERT_TRUE(values.contains(QStringLiteral("fixedFrameSize")));
    // The key is listed even though the file does not have it, so code that reads it must check
    // that the value is valid.
    EXPECT_FALSE(values.value(QStringLiteral("fixedFrameSize")).isValid());
}

TEST_F(StorageTest, FrameReadsStayInsideFrameArea)
{
    // Offsets of a damaged index: in the header, inside the last frame, in
    // the index section, far outside the file, negative, and so near the
    // largest offset that adding the frame size would wrap round.
    const QString file = write(headerBytes(kMagic, 3, 0, 40) + QByteArray("AAAABBBB")
        + indexSection({ { 1, 0 }, { 2, 8 }, { 3, 38 }, { 4, 40 }, { 5, 1 << 30 }, { 6, -4 }, { 7, 32 },
                         { 9, std::numeric_limits<qint64>::max() - 3 } },
            { { QStringLiteral("fixedFrameSize"), QVariant::fromValue<quint32>(4) } }));
    // With frames of 4 bytes in the range from 32 to 40 only frame 7 is sound. Frame 3 would end
    // at 42 and frame 4 at 44, while frames 1, 2 and 6 start before 32.
    for (Storage::OpenMode mode : { Storage::ReadOnly, Storage::ReadWrite }) {
        Storage storage(file, mode);
        // The entries reaching past the frames are left out at open.
        QList<quint64> kept = storage.frameIds();
        // The ids come in no fixed order.
        std::sort(kept.begin(), kept.end());
        // Opening leaves out only what ends past 40. Frames 1, 2 and 6 would end at 4, 12 and 0,
        // so they stay in the list and are refused when they are read or written.
        EXPECT_EQ(kept, QList<quint64>({ 1, 2, 6, 7 }));
        EXPECT_TRUE(storage.frame(9).isNull());
        EXPECT_TRUE(storage.frame(1).isNull());
        EXPECT_TRUE(storage.frame(2).isNull());
        // Reaching into the index: refused at open.
        EXPECT_TRUE(storage.frame(3).isNull());
        EXPECT_TRUE(storage.frame(4).isNull());
        EXPECT_TRUE(storage.frame(5).isNull());
        EXPECT_TRUE(storage.frame(6).isNull());
        EXPECT_EQ(storage.frame(7), QByteArray("AAAA"));
        // A view of a frame is the frame, with the same null and bounds rules.
        for (quint64 id = 1; id <= 7; ++id) {
            SCOPED_TRACE(id);
            const Storage::FrameView view = storage.frameView(id);
            const QByteArray bytes = storage.frame(id);
            // Null and empty are different answers, and both ways of reading have to agree on
            // which one they give.
            EXPECT_EQ(view.isNull(), bytes.isNull());
            if (!view.isNull()) {
                EXPECT_EQ(QByteArray(view.data(), int(view.size())), bytes);
            }
        }
        if (mode == Storage::ReadWrite) {
            // Rewriting a frame whose stored position is not a frame slot
            // would overwrite the header or the next frame.
            for (quint64 id : { 1, 2, 6 })
                EXPECT_TRUE(
                    failure([&] { storage.setFrame(id, "CCCC"); }).contains("Could not write frame: "));
            // Closed without saving, so that the second open and the byte comparison below see the
            // file as it was made.
            storage.close(false);
        }
    }
    EXPECT_EQ(read(file).left(40), headerBytes(kMagic, 3, 0, 40) + QByteArray("AAAABBBB"));

    // After an edit and a flush the index lies elsewhere: what lay over the
    // old one still reads as nothing, not as the old index's bytes.
    Storage edited(file, Storage::ReadWrite);
    edited.setFrame(8, "DDDD");
    edited.flush();
    for (quint64 id : { 3, 4, 5 })
        EXPECT_TRUE(edited.frame(id).isNull()) << id;
    EXPECT_EQ(edited.frame(8), QByteArray("DDDD"));
    EXPECT_EQ(edited.frame(7), QByteArray("AAAA"));
}

TEST_F(StorageTest, FramesOutliveTheContainer)
{
    const QString file = path();
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        storage.setFrame(1, QByteArray(4096, 'm'));
    }
    Storage storage(file, Storage::ReadWrite);
    // This frame was in the file when it was opened, while frame 2 is added afterwards, so the two
    // arrays can come from different sources. Both must hold their bytes without the container.
    const QByteArray mapped = storage.frame(1);
    storage.setFrame(2, QByteArray(4096, 'n')); // appended: read from the file
    const QByteArray appended = storage.frame(2);
    storage.close(true);
    // Opening and closing once more gives freed memory the chance to be used again, which would
    // spoil an array that only pointed at it.
    storage.open(Storage::ReadOnly);
    storage.close(false);
    EXPECT_EQ(mapped, QByteArray(4096, 'm'));
    EXPECT_EQ(appended, QByteArray(4096, 'n'));
}

TEST_F(StorageTest, FrameViewsLendMappedBytesOnlyWhenReadOnlyAndOutliveTheContainer)
{
    const QString file = path();
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        storage.setFrame(1, QByteArray(8192, 'm'));
        storage.setFrame(2, QByteArray(8192, 'n'));
    }
    struct Case
    {
        Storage::OpenMode mode;
        bool lent;
    };
    const Case cases[] = { { Storage::ReadOnly, true }, { Storage::ReadWrite, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Held by pointer so that the container can be destroyed while the views are still in use.
        auto storage = std::make_unique<Storage>(file, c.mode);
        EXPECT_TRUE(storage->frameView(99).isNull());
        const Storage::FrameView first = storage->frameView(1);
        Storage::FrameView second = storage->frameView(2);
        // Bytes are lent only where nobody can rewrite them through this container. In ReadWrite a
        // view has to be a copy, or the rewrite below would change what its holder sees.
        EXPECT_EQ(first.isLent(), c.lent);
        if (c.lent) // both point into the one mapping
            EXPECT_EQ(second.data() - first.data(), 8192);
        else // a copy: a later rewrite does not reach it
            storage->setFrame(1, QByteArray(8192, 'x'));
        // Closed and gone: the views still hold the frames' bytes.
        storage->close(false);
        storage.reset();
        EXPECT_EQ(QByteArray(first.data(), int(first.size())), QByteArray(8192, 'm'));
        // A copied view must keep its bytes alive by itself, also after the view it was copied
        // from has been replaced by an empty one.
        const Storage::FrameView kept = second;
        second = Storage::FrameView();
        EXPECT_EQ(QByteArray(kept.data(), int(kept.size())), QByteArray(8192, 'n'));
    }
}

TEST_F(StorageTest, RewriteOfMappedFrameIsSeen)
{
    const QString file = path();
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        storage.setFrame(1, QByteArray(64, 'a'));
    }
    Storage storage(file, Storage::ReadWrite);
    // The frame was in the file at open, so a reader going by bytes taken then would still return
    // the old ones.
    storage.setFrame(1, QByteArray(64, 'b'));
    EXPECT_EQ(storage.frame(1), QByteArray(64, 'b'));
}

TEST_F(StorageTest, FrameIdMapHoldsTheLock)
{
    const QString file = write(smallContainer());
    Storage storage(file, Storage::ReadWrite);
    // Returns a reference to the index itself, not a copy, and keeps the container locked until
    // putFrameIdMap. Changes made in between are therefore seen by other threads all at once.
    QHash<quint64, qint64>& index = storage.getFrameIdMap();
    // The lock can be taken again by the thread that holds it; otherwise this call would wait for
    // itself.
    EXPECT_EQ(storage.frame(7), QByteArray("AAAA")); // same thread proceeds

    std::atomic<bool> read { false };
    QByteArray seen;
    std::thread reader([&] {
        seen = storage.frame(70);
        read = true;
    });
    // Time for the other thread to reach the lock. If it starts late the check still passes, so a
    // slow machine cannot fail the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(read);
    index.clear();
    index.insert(70, 36); // migration: a new id for the second frame
    // Gives up the lock and lets the reader go on. It finds id 70, which did not exist when it
    // asked.
    storage.putFrameIdMap(false);
    // Joined before "seen" is read, since that array has no protection of its own.
    reader.join();
    EXPECT_EQ(seen, QByteArray("BBBB"));
    // The argument alone decides about the flag; the container does not notice the changed entries
    // by itself.
    EXPECT_FALSE(storage.isModified());

    storage.getFrameIdMap();
    storage.putFrameIdMap(true);
    EXPECT_TRUE(storage.isModified());
    storage.close(true);
    storage.open(Storage::ReadOnly);
    // The earlier change to the map was saved by the later call with true, because both work on
    // the same index.
    EXPECT_EQ(storage.frameIds(), QList<quint64> { 70 });
}

TEST_F(StorageTest, ThreadsShareOneContainer)
{
    const QString file = path();
    Storage storage(file, Storage::ReadWriteTruncate);
    std::atomic<bool> done { false };
    // Writes frames while the main thread lists and reads them and sets values, so reading, adding
    // and changing values all overlap.
    std::thread recorder([&] {
        for (quint64 id = 0; id < 300; ++id)
            storage.setFrame(id, QByteArray(256, char('a' + id % 26)));
        done = true;
    });
    int checked = 0;
    while (!done) {
        for (quint64 id : storage.frameIds()) {
            const QByteArray f = storage.frame(id);
            // Every id that is listed must already have its whole frame. An id entered before its
            // bytes were written would show up as a mismatch here.
            ASSERT_EQ(f, QByteArray(256, char('a' + id % 26)));
            ++checked;
        }
        storage.setValue(QStringLiteral("progress"), checked);
        (void)storage.values();
    }
    recorder.join();
    storage.close(true);
    storage.open(Storage::ReadOnly);
    EXPECT_EQ(storage.frameQty(), 300);
    // 299 % 26 is 13, so the last frame is filled with the letter n.
    EXPECT_EQ(storage.frame(299), QByteArray(256, char('a' + 299 % 26)));
}

TEST_F(StorageTest, FailedFlushIsReportedAndKeepsOldHeader)
{
    const QString file = path();
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        storage.setFrame(1, QByteArray(1000, 'a'));
    }
    const QByteArray before = read(file);

    Storage storage(file, Storage::ReadWrite);
    // Far larger than the file, so the new index cannot fit under the limit set below.
    storage.setValue(QStringLiteral("big"), QByteArray(64 * 1024, 'z'));

    // The file may not grow: the index section write fails with EFBIG.
    struct sigaction ignore
    {
    };
    // By default this signal ends the process when a write goes past the limit. Ignored, it leaves
    // the write to fail with an error that the container can report.
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldAction
    {
    };
    sigaction(SIGXFSZ, &ignore, &oldAction);
    rlimit oldLimit {};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit limit = oldLimit;
    // The soft limit is the present size: what is there can be rewritten but nothing can be added.
    limit.rlim_cur = rlim_t(before.size());
    setrlimit(RLIMIT_FSIZE, &limit);
    const QString message = failure([&] { storage.flush(); });
    // The limit holds for the whole process, so it is lifted before the checks and before the
    // second flush.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    sigaction(SIGXFSZ, &oldAction, nullptr);

    EXPECT_TRUE(message.startsWith(errorText(file, "Could not write file: "))) << qPrintable(message);
    // The flag must stay set, or a later flush or close would think the value had been saved.
    EXPECT_TRUE(storage.isModified());
    EXPECT_TRUE(storage.isOpen());
    // The header is changed only once the new index is written, so after the failure it still
    // points at the old one.
    EXPECT_EQ(read(file).left(32), before.left(32));

    storage.flush(); // succeeds once the disk takes it
    // Closed without saving, so what is found after reopening was written by the flush.
    storage.close(false);
    storage.open(Storage::ReadOnly);
    EXPECT_EQ(storage.value(QStringLiteral("big")).toByteArray().size(), 64 * 1024);
    EXPECT_EQ(storage.frame(1), QByteArray(1000, 'a'));
}

TEST_F(StorageTest, UnstorableValueFailsFlush)
{
    const QString file = path();
    Storage storage(file, Storage::ReadWriteTruncate);
    storage.setValue(QStringLiteral("opaque"), QVariant::fromValue(Opaque { 1 }));
    EXPECT_TRUE(failure([&] { storage.flush(); }).startsWith(errorText(file, "Could not write file: ")));
    // The value fails while the index is being put together, and not a byte of it may reach the
    // file.
    EXPECT_EQ(QFileInfo(file).size(), 0);
    // Drops the value, which no further attempt could store either.
    storage.close(false);
}

// Truncated, mutated and hostile containers give an error or a safe result,
// never a crash.
TEST_F(StorageTest, DamagedFilesNeverCrash)
{
    const QByteArray frames = QByteArray(64, 'f') + QByteArray(64, 'g') + QByteArray(64, 'h');
    // The index starts at 224: 32 for the header and three frames of 64. The values include nested
    // lists, a map and a date, so that damage can strike many kinds of stored data.
    const QByteArray good = headerBytes(kMagic, 3, 0, 32 + 192) + frames
        + indexSection({ { 1, 32 }, { 2, 96 }, { 3, 160 } },
            { { QStringLiteral("fixedFrameSize"), QVariant::fromValue<quint32>(64) },
                { QStringLiteral("list"), QVariantList { 1, QStringLiteral("two"), 3.0, QByteArray("4") } },
                { QStringLiteral("map"), QVariantMap { { "a", QStringList { "x", "y" } } } },
                { QStringLiteral("date"), QDateTime(QDate(2012, 5, 1), QTime(10, 0)) } });

    // Reads every frame and value as well as opening, since damage may get past the opening. Only
    // the project's own exceptions count as a refusal; any other one gets out and fails the test.
    auto tryOpen = [&](const QByteArray& bytes) {
        const QString file = write(bytes, QStringLiteral("damaged.utdata"));
        try {
            Storage storage(file, Storage::ReadWrite);
            for (quint64 id : storage.frameIds())
                (void)storage.frame(id);
            (void)storage.values();
            storage.close(false);
        } catch (const zel::Exception&) {
            // Refusing a damaged container is a right answer; crashing is not.
        }
    };

    // Damaged variants make Qt warn about unknown types; keep the log short.
    const QtMessageHandler oldHandler
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(20121);
    for (int size = 0; size <= good.size(); size += 3)
        tryOpen(good.left(size));
    for (int round = 0; round < 600; ++round) {
        QByteArray bytes = good;
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i) {
            // Starts at the last word of the header, the index offset. The magic, version and
            // compression stay whole, so the files are not all refused at the first check.
            const int at = 24 + int(random() % uint(bytes.size() - 24)); // mostly past the magic
            bytes[at] = char(random() % 256);
        }
        tryOpen(bytes);
    }
    // Put back before the cases below, whose messages need not be hidden.
    qInstallMessageHandler(oldHandler);

    // Hostile counts and lengths.
    const QByteArray head = headerBytes(kMagic, 3, 0, 32 + 192) + frames;
    const QByteArray hostile[] = {
        QByteArray::fromHex("ffffffff"),
        QByteArray::fromHex("00000000ffffffff"),
        QByteArray::fromHex("00000000000000010000000200")
            + QByteArray::fromHex("7ffffff0"), // key, then a string
        QByteArray::fromHex("000000000000000100000000") + QByteArray::fromHex("0000000900")
            + QByteArray::fromHex("7fffffff"),
        QByteArray::fromHex("000000000000000100000000") + QByteArray::fromHex("0000000b00")
            + QByteArray::fromHex("7fffffff"),
        QByteArray::fromHex("000000000000000100000000") + QByteArray::fromHex("0000007f00")
            + QByteArray::fromHex("00000004") + "Nope",
    };
    // Unlike the random damage, which may leave a readable file, each of these must be refused
    // with the same message.
    for (const QByteArray& section : hostile) {
        const QString file = write(head + section, QStringLiteral("hostile.utdata"));
        Storage storage;
        storage.setFilePath(file);
        EXPECT_EQ(
            failure([&] { storage.open(Storage::ReadWrite); }), errorText(file, "Invalid or corrupt file"));
    }
}

TEST_F(StorageTest, DamagedFixtures)
{
    // Stored files whose damage lies in their values; they must be refused even though they are
    // opened only for reading.
    const char* const corrupt[] = { "bytearraylist-count.utdata", "nested-lists.utdata" };
    for (const char* name : corrupt) {
        SCOPED_TRACE(name);
        const QString file = QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(name);
        Storage storage;
        storage.setFilePath(file);
        EXPECT_EQ(
            failure([&] { storage.open(Storage::ReadOnly); }), errorText(file, "Invalid or corrupt file"));
    }

    // A stored file of the first version, checked next to the old containers that the helpers
    // above build themselves.
    Storage legacy(QStringLiteral(ECHOPLAN_TEST_DATA "/legacy-v1.utdata"), Storage::ReadOnly);
    EXPECT_EQ(legacy.value(QStringLiteral("title")).toString(), QStringLiteral("legacy"));
    EXPECT_EQ(legacy.frame(3), QByteArray("WXYZ"));
    EXPECT_EQ(legacy.frame(4), QByteArray("wxyz"));
}
