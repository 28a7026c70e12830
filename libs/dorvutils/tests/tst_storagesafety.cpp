// The container under hostile files, kills at random moments and full disks.
#include "dorvutils/storage.h"
#include "dorvutils/writefailure.h"

#include "boundedchild.h"
#include "testsupport/otherwriter.h"
#include "testsupport/smallfilesystem.h"

#include <gtest/gtest.h>

#include <QBitArray>
#include <QColor>
#include <QColorSpace>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QEasingCurve>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRegion>
#include <QTemporaryDir>
#include <QTransform>
#include <QUrl>
#include <QUuid>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using zel::Storage;

namespace {

using zel::test::kCanLimitAddressSpace;
using zel::test::runInChild;

QString fixture(const char* name)
{
    return QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(name);
}

// 0: refused as corrupt; 1: opened and read completely; 2: another error.
int openAndReadAll(const QString& file)
{
    try {
        Storage storage(file, Storage::ReadOnly);
        for (quint64 id : storage.frameIds())
            (void)storage.frame(id);
        (void)storage.values();
        return 1;
    } catch (const zel::Exception& e) {
        return e.message().endsWith(QStringLiteral("Error: Invalid or corrupt file")) ? 0 : 2;
    }
}

TEST(StorageSafety, HostileFixturesFailFastWithoutLargeAllocations)
{
    if (!kCanLimitAddressSpace)
        std::printf("sanitizer build: the children run without an address-space limit\n");
    // Stored counts of gigabytes, a reader that loops on its count, a pen
    // whose dash count crashes Qt's reader, a colour space (a type our
    // containers never hold), and the files that were refused before.
    const char* const corrupt[] = { "bytearraylist-qt5-count.utdata", "bytearraylist-count.utdata",
        "polygonf-183.utdata", "polygonf-by-name.utdata", "pen-dash-count.utdata", "colorspace.utdata",
        "nested-lists.utdata" };
    for (const char* name : corrupt) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runInChild([&] { return openAndReadAll(fixture(name)); }, 1000), 0);
    }
    EXPECT_EQ(runInChild([&] { return openAndReadAll(fixture("legacy-v1.utdata")); }, 1000), 1);
}

// A container whose one frame has a size no byte array holds: the frame
// area is sparse, the index after it names the frame and the size.
TEST(StorageSafety, AFrameSizeNoByteArrayHoldsIsRefusedAsCorrupt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge-frame.utdata"));
    for (const quint32 frameSize : {quint32(Storage::MaxFrameSize) + 1, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(frameSize);
        const qint64 indexOffset = 32 + qint64(frameSize);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QDataStream out(&file);
            out.setVersion(QDataStream::Qt_4_6);
            out << quint64(0xA33DFA861E94E4D1ULL) << quint64(3) << quint64(0) << quint64(indexOffset);
            file.write(QByteArray(4096, 'x'));
            ASSERT_TRUE(file.seek(indexOffset));
            out << quint32(1) << quint64(7) << qint64(32);
            out << quint32(1) << QStringLiteral("fixedFrameSize") << QVariant::fromValue<quint32>(frameSize);
        }
        EXPECT_EQ(openAndReadAll(path), 0);
    }
    // Nor does a container take such a frame.
    Storage storage(dir.filePath(QStringLiteral("new.utdata")), Storage::ReadWriteTruncate);
    EXPECT_THROW(storage.setFrame(1, QByteArray(int(Storage::MaxFrameSize) + 1, Qt::Uninitialized)), Storage::Exception);
}

TEST(StorageSafety, EveryStoredTypeRoundTripsAndOthersAreRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("types.utdata"));
    QPolygonF polygon;
    polygon << QPointF(1.5, -2) << QPointF(3, 4.25);
    const QList<QVariant> stored = { true, -7, 7u, -(qlonglong(1) << 40), qulonglong(1) << 63, 2.5,
        QVariant::fromValue(1.25f), QString(), QStringLiteral("dB µs"), QStringList { "a", QString() },
        QByteArray("\0bytes", 6), QVariant::fromValue(QByteArrayList { "x", "yz" }), QBitArray(11, true),
        QDate(2012, 2, 29), QTime(23, 59, 58, 7), QDateTime(QDate(2013, 1, 2), QTime(3, 4), Qt::UTC),
        QUrl(QStringLiteral("file:///a b")), QRect(1, 2, 3, 4), QRectF(0.5, 1, 2, 3), QSize(5, 6),
        QSizeF(1.5, 2), QLine(1, 2, 3, 4), QLineF(1, 2, 3, 4.5), QPoint(-1, 1), QPointF(0.25, 8),
        QUuid::createUuid(), QColor(10, 20, 30, 40), QPolygon(QVector<QPoint> { QPoint(1, 2), QPoint(3, 4) }),
        polygon, QTransform(1, 2, 3, 4, 5, 6),
        QVariantList { 1, QVariantList { QStringLiteral("deep"), QVariantMap { { "k", 2 } } } },
        QVariantMap { { "a", QVariantHash { { "b", QByteArray("c") } } } } };
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        for (int i = 0; i < stored.size(); ++i)
            storage.setValue(QString::number(i), stored[i]);
        storage.close(true);
    }
    {
        Storage storage(file, Storage::ReadWrite);
        for (int i = 0; i < stored.size(); ++i) {
            SCOPED_TRACE(stored[i].typeName());
            const QVariant back = storage.value(QString::number(i));
            EXPECT_EQ(back.userType(), stored[i].userType());
            EXPECT_EQ(back, stored[i]);
        }
    }

    // Values the reader refuses are refused by the flush, and the file on
    // disk stays the one of the last flush.
    QVariant deep = 1;
    for (int i = 0; i < 80; ++i)
        deep = QVariantList { deep };
    const QList<QVariant> refused = { QVariant::fromValue(QPen(Qt::red)), QVariant::fromValue(QBrush(Qt::red)),
        QVariant::fromValue(QColorSpace(QColorSpace::SRgb)), QVariant::fromValue(QRegion(0, 0, 2, 2)),
        QVariant::fromValue(QFont()), QVariant::fromValue(QEasingCurve(QEasingCurve::InQuad)),
        QVariantList { 1, QVariant::fromValue(QPen()) }, deep };
    for (const QVariant& value : refused) {
        SCOPED_TRACE(value.typeName());
        Storage storage(file, Storage::ReadWrite);
        storage.setValue(QStringLiteral("bad"), value);
        try {
            storage.flush();
            ADD_FAILURE() << "flushed";
        } catch (const Storage::Exception& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Could not write file: the value \"bad\" cannot be stored")))
                << qPrintable(e.message());
        }
        storage.close(false);
        EXPECT_EQ(openAndReadAll(file), 1);
    }
}

// The frames of recording k, the values written with it, and the frame count
// after k recordings (1 to 4 frames each).
constexpr int kFrameSize = 200;
QByteArray frameBytes(quint64 id)
{
    QByteArray bytes(kFrameSize, Qt::Uninitialized);
    for (int i = 0; i < kFrameSize; ++i)
        bytes[i] = char((id * 131 + quint64(i) * 7) & 0xFF);
    return bytes;
}
int framesInCycle(int cycle)
{
    return 1 + cycle % 4;
}
quint64 framesAfter(int cycle)
{
    quint64 n = 0;
    for (int k = 1; k <= cycle; ++k)
        n += quint64(framesInCycle(k));
    return n;
}
int blobSize(int cycle)
{
    return (cycle * 37) % 600;
}

void report(int fd, qint32 value)
{
    (void)!::write(fd, &value, sizeof value);
}

// The child: opens the container (a first flush makes it a container) and
// adds cycles of frames and values, each ended by a flush that is reported.
// With pauseBeforeFlush it stops for good between a frame and its flush.
// A failed write (a full disk) retries the same cycle.
int recorder(const QString& file, int fd, bool pauseBeforeFlush)
{
    Storage storage(file, Storage::ReadWrite);
    if (!storage.value(QStringLiteral("cycle")).isValid()) {
        storage.setValue(QStringLiteral("cycle"), 0);
        storage.flush();
    }
    int done = storage.value(QStringLiteral("cycle")).toInt();
    report(fd, done);
    for (;;) {
        const int cycle = done + 1;
        try {
            quint64 id = framesAfter(done);
            for (int i = 0; i < framesInCycle(cycle); ++i) {
                ++id;
                storage.setFrame(id, frameBytes(id));
                if (pauseBeforeFlush) {
                    report(fd, -1);
                    for (;;)
                        ::pause();
                }
            }
            storage.setValue(QStringLiteral("cycle"), cycle);
            storage.setValue(QStringLiteral("frames"), id);
            storage.setValue(QStringLiteral("blob"), QByteArray(blobSize(cycle), 'b'));
            storage.flush();
            done = cycle;
            report(fd, done);
        } catch (const zel::Exception&) {
            report(fd, -2);
        }
    }
}

// Opens the container as found after a kill; it must hold exactly a
// completed cycle, the last reported one or the one whose report the kill
// cut off.
void checkAfterKill(const QString& file, int lastReported)
{
    Storage storage(file, Storage::ReadOnly);
    const int cycle = storage.value(QStringLiteral("cycle")).toInt();
    EXPECT_TRUE(cycle == lastReported || cycle == lastReported + 1) << cycle << " after " << lastReported;
    const quint64 frames = framesAfter(cycle);
    ASSERT_EQ(quint64(storage.frameQty()), frames);
    EXPECT_EQ(storage.value(QStringLiteral("frames")).toULongLong(), cycle == 0 ? 0 : frames);
    EXPECT_EQ(storage.value(QStringLiteral("blob")).toByteArray().size(), cycle == 0 ? 0 : blobSize(cycle));
    for (quint64 id = 1; id <= frames; ++id)
        ASSERT_EQ(storage.frame(id), frameBytes(id)) << "frame " << id;
}

// Starts the recorder, kills it after the delay (or when it pauses before a
// flush) and returns the last cycle it reported.
struct KillResult
{
    int lastCycle = -1;
    int failures = 0;
};
KillResult killRecorder(const QString& file, std::chrono::microseconds delay, bool pauseBeforeFlush,
                        bool untilFailure = false)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        try {
            recorder(file, fds[1], pauseBeforeFlush);
        } catch (...) {
            // The child's exit code tells the parent it failed.
        }
        ::_exit(1);
    }
    ::close(fds[1]);
    KillResult result;
    auto take = [&](qint32 value) {
        if (value >= 0)
            result.lastCycle = value;
        else if (value == -2)
            ++result.failures;
        return value;
    };
    // The first report: the file is a container from here on.
    qint32 value = 0;
    bool started = false;
    while (!started && ::read(fds[0], &value, sizeof value) == sizeof value)
        started = take(value) >= 0;
    if (pauseBeforeFlush || untilFailure) {
        const qint32 until = untilFailure ? -2 : -1;
        while (::read(fds[0], &value, sizeof value) == sizeof value && take(value) != until) {
        }
    } else {
        std::this_thread::sleep_for(delay);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (::read(fds[0], &value, sizeof value) == sizeof value)
        take(value);
    ::close(fds[0]);
    return result;
}

void killRounds(const QString& file, int rounds, int maxDelayUs)
{
    std::mt19937 random(4711);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const KillResult r = killRecorder(file, std::chrono::microseconds(random() % uint(maxDelayUs)), false);
        ASSERT_GE(r.lastCycle, 0);
        checkAfterKill(file, r.lastCycle);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(StorageSafety, KilledWriterLeavesTheLastFlushedContainer)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("killed.utdata"));
    // Killed at random moments, each time continuing the same file.
    killRounds(file, 100, 8000);

    // Killed between a frame and its flush.
    const KillResult r = killRecorder(file, {}, true);
    checkAfterKill(file, r.lastCycle);
    Storage storage(file, Storage::ReadOnly);
    EXPECT_EQ(storage.value(QStringLiteral("cycle")).toInt(), r.lastCycle);

    // Old indexes are reused: the file holds little more than its frames.
    const qint64 framesBytes = qint64(storage.frameQty()) * kFrameSize;
    EXPECT_LT(QFileInfo(file).size(), framesBytes + framesBytes / 2 + 8192);
}

TEST(StorageSafety, FullDiskReportsTheSystemErrorAndKeepsTheContainer)
{
    QTemporaryDir dir;
    testsupport::SmallFileSystem fs(dir.filePath(QStringLiteral("small")), 256);
    if (!fs.mounted())
        GTEST_SKIP() << fs.why() << ": full-disk test skipped";
    const QString file = dir.filePath(QStringLiteral("small/full.utdata"));

    // In this process: write until the disk is full.
    int lastFlushed = 0;
    QString error;
    {
        Storage storage(file, Storage::ReadWriteTruncate);
        storage.setValue(QStringLiteral("cycle"), 0);
        storage.flush();
        for (int cycle = 1; error.isEmpty(); ++cycle) {
            try {
                quint64 id = framesAfter(cycle - 1);
                for (int i = 0; i < framesInCycle(cycle); ++i) {
                    ++id;
                    storage.setFrame(id, frameBytes(id));
                }
                storage.setValue(QStringLiteral("cycle"), cycle);
                storage.setValue(QStringLiteral("frames"), id);
                storage.setValue(QStringLiteral("blob"), QByteArray(blobSize(cycle), 'b'));
                storage.flush();
                lastFlushed = cycle;
            } catch (const Storage::Exception& e) {
                error = e.message();
            }
        }
        storage.close(false);
    }
    EXPECT_TRUE(error.endsWith(zel::writeFailureCause(ENOSPC))) << qPrintable(error);
    checkAfterKill(file, lastFlushed);
    Storage(file, Storage::ReadOnly).close(false);

    // The recorder on the full disk, killed after a failed write and at
    // random moments: the container stays whole.
    const KillResult r = killRecorder(file, {}, false, true);
    EXPECT_GT(r.failures, 0);
    checkAfterKill(file, r.lastCycle);
    killRounds(file, 20, 4000);
}

TEST(StorageSafety, AFileOpenForWritingInAnotherProcessIsToldToTheNextOpener)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.utcfg"));
    {
        Storage made(path, Storage::ReadWriteTruncate);
        made.setValue(QStringLiteral("x"), 1);
    }
    testsupport::OtherWriter other(path);
    ASSERT_TRUE(other.holding());
    for (Storage::OpenMode mode : {Storage::ReadWrite, Storage::ReadOnly, Storage::ReadWrite}) {
        SCOPED_TRACE(int(mode));
        Storage second(path, mode);
        EXPECT_TRUE(second.isWrittenElsewhere());
    }
    EXPECT_TRUE(other.letGo());

    // Once the other writer is gone, nobody else writes it; a reader holds
    // no writer back.
    Storage reader(path, Storage::ReadOnly);
    EXPECT_FALSE(reader.isWrittenElsewhere());
    Storage alone(path, Storage::ReadWrite);
    EXPECT_FALSE(alone.isWrittenElsewhere());
}

// Another process cuts an open container short (a pulled medium, a program
// rewriting the file): reading on gives an error for every frame past the
// new end and the frames before it, never a bus error, whether the frames
// are lent from the mapping or copied; a view lent before the cut reads
// zeros for the bytes that are gone. Read in a child, so that a bus error
// shows as a failure of this test instead of ending the run.
TEST(StorageSafety, AFileCutShortWhileOpenGivesAnErrorNotABusError)
{
    constexpr int kFrames = 8;
    constexpr int kSize = 8192;
    const auto frameOf = [](int i) { return QByteArray(kSize, char('a' + i)); };
    struct Case
    {
        const char* name;
        Storage::OpenMode mode;
        qint64 cutAt;
    };
    const Case cases[] = {
        {"read-only, emptied", Storage::ReadOnly, 0},
        {"read-only, cut after frame 2", Storage::ReadOnly, 32 + 3 * kSize},
        {"read-only, cut inside frame 4", Storage::ReadOnly, 32 + 4 * kSize + 100},
        {"writable, emptied", Storage::ReadWrite, 0},
        {"writable, cut after frame 2", Storage::ReadWrite, 32 + 3 * kSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.utdata"));
        {
            Storage made(path, Storage::ReadWriteTruncate);
            for (int i = 0; i < kFrames; ++i)
                made.setFrame(quint64(i), frameOf(i));
        }
        const int code = runInChild(
            [&] {
                Storage storage(path, c.mode);
                const Storage::FrameView before = storage.frameView(kFrames - 1);
                if (before.isLent() != (c.mode == Storage::ReadOnly))
                    return 10;
                // Another process cuts the file.
                const pid_t cutter = ::fork();
                if (cutter == 0)
                    ::_exit(::truncate(QFile::encodeName(path).constData(), off_t(c.cutAt)) == 0 ? 0 : 1);
                int status = 0;
                ::waitpid(cutter, &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    return 11;
                const QString cut = QStringLiteral("the file was cut short at %1 bytes while it was open: the "
                                                   "frames past that are gone")
                                        .arg(c.cutAt);
                const auto read = [&](int i, bool lend) {
                    if (!lend)
                        return storage.frame(quint64(i));
                    const Storage::FrameView v = storage.frameView(quint64(i));
                    return QByteArray(v.data(), int(v.size()));
                };
                for (int i = 0; i < kFrames; ++i) {
                    const bool whole = 32 + qint64(i + 1) * kSize <= c.cutAt;
                    for (const bool lend : {false, true}) {
                        try {
                            const QByteArray bytes = read(i, lend);
                            if (!whole)
                                return 20 + i;
                            if (bytes != frameOf(i))
                                return 30 + i;
                        } catch (const Storage::Exception& e) {
                            if (whole)
                                return 40 + i;
                            if (!e.message().endsWith(cut))
                                return 50 + i;
                        }
                    }
                }
                // Still open, still answering; the view lent before reads on.
                if (!storage.isOpen() || storage.frameQty() != kFrames)
                    return 60;
                qint64 sum = 0;
                for (qint64 j = 0; j < before.size(); ++j)
                    sum += before.data()[j];
                if (before.isLent() && sum != 0)
                    return 61;
                if (!before.isLent() && sum != qint64(kSize) * ('a' + kFrames - 1))
                    return 62;
                return 0;
            },
            20000);
        EXPECT_EQ(code, 0) << "a negative code is the signal that ended the reader (7: a bus error)";
    }
}

} // namespace
