#include "vorl/emu.h"
#include "vorl/vorl.h"
#include "vorltest.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using zel::vorl::Device;
using zel::vorl::Emu;
using zel::vorl::FrameData;

namespace {
int taskCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

class ScanThread : public testing::Test
{
protected:
    void SetUp() override
    {
        data.writeRamp(16, 64, 3);
        device.addScan(vorltest::scan(2, 32));
    }
    void TearDown() override
    {
        if (device.status() != Device::Idle)
            vorltest::stopAndRelease(device);
    }

    vorltest::DataDir data;
    Emu device { QStringLiteral("emu-thread"), QStringLiteral("mirel1664") };
};
} // namespace

TEST_F(ScanThread, ReaderPositionDecidesWhichFramesAreHeld)
{
    device.setTrigMode(2);
    device.beginTrig();
    device.softTrig(true);
    QThread::msleep(50);
    device.softTrig(true);
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() == 2; }));
    // Frame 1 leaves its zero interval out of the average (it would double the rate).
    const double rate = device.frameRate();
    EXPECT_TRUE(std::isfinite(rate));
    EXPECT_GT(rate, 2.0);
    EXPECT_LE(rate, 20.5);

    EXPECT_EQ(device.bufferFrameUsed(), 0u); // no reader yet
    const FrameData first = device.frame(1);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), device.frameSize());
    EXPECT_EQ(device.bufferFrameUsed(), 2u);
    device.setReaderPosition(1);
    EXPECT_TRUE(device.frame(1).isNull());
    EXPECT_FALSE(device.frame(2).isNull());
    EXPECT_TRUE(device.frame(0).isNull());
    EXPECT_TRUE(device.frame(3).isNull());
    EXPECT_EQ(device.bufferFrameUsed(), 1u);
}

TEST_F(ScanThread, FirstFrameRateIsInfinite)
{
    device.setTrigMode(2);
    device.beginTrig();
    device.softTrig(true);
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() == 1; }));
    EXPECT_TRUE(std::isinf(device.frameRate()));
}

TEST_F(ScanThread, FullRingIsNeverOverwrittenAndSlotsAreReused)
{
    device.setTrigMode(5); // three slots
    ASSERT_EQ(device.bufferFrameQty(), 3u);
    device.beginTrig();
    device.frame(1); // the reader attaches and keeps every frame from then on
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.framesOverrun() >= 1; }));
    const quint64 latest = device.latestCompletedFrameId();
    EXPECT_EQ(device.bufferFrameUsed(), 3u);
    const quint64 oldest = latest - 2;
    const FrameData held = device.frame(oldest);
    ASSERT_FALSE(held.isNull());
    const QByteArray bytes(held.data(), int(held.size()));

    QThread::msleep(150);
    EXPECT_EQ(device.latestCompletedFrameId(), latest);
    EXPECT_EQ(QByteArray(held.data(), int(held.size())), bytes);

    device.setReaderPosition(latest);
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() > latest; }));
    const FrameData next = device.frame(latest + 1);
    ASSERT_FALSE(next.isNull());
    // In the oldest frame's slot: in place, or moved onto the record the
    // builder lends it (no buffer per frame: see the builder's tests).
    EXPECT_EQ(next.size(), held.size());
    QVector<zel::vorl::FrameScan> scans;
    ASSERT_TRUE(next.scans(&scans));
    EXPECT_EQ(scans[0].header.frameCounter, quint32(latest)); // ids stay consecutive

    // A reader that attaches after the ring wrapped starts at its oldest frame.
    device.setReaderPosition(0);
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() >= latest + 10; }));
    EXPECT_TRUE(device.frame(1).isNull());
    const unsigned used = device.bufferFrameUsed();
    EXPECT_LE(used, 3u);
    const quint64 newest = device.latestCompletedFrameId();
    EXPECT_FALSE(device.frame(newest - used + 1).isNull());
    EXPECT_TRUE(device.frame(newest - used).isNull());
}

TEST_F(ScanThread, StopWaitsForTheReaderThenJoins)
{
    device.setTrigMode(0);
    device.setSrf(500.0f);
    // A sanitizer starts a helper thread with the first thread: count after one run.
    device.beginTrig();
    vorltest::stopAndRelease(device);
    const int tasks = taskCount();
    device.beginTrig();
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() >= 2; }));
    device.frame(1);
    device.stopTrig();
    EXPECT_EQ(device.status(), Device::Stopping);
    device.stopTrig(); // once only
    QThread::msleep(100);
    EXPECT_EQ(device.status(), Device::Stopping);
    EXPECT_EQ(device.latestCompletedFrameId(), 0u);
    device.setReaderPosition(0);
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.status() == Device::Idle && taskCount() == tasks; }));
}

TEST_F(ScanThread, HundredStartsAndStopsLeaveNoThread)
{
    device.setTrigMode(2);
    device.beginTrig();
    vorltest::stopAndRelease(device);
    const int tasks = taskCount();
    for (int i = 0; i < 100; ++i) {
        device.beginTrig();
        if (i % 3 == 0)
            device.softTrig(true);
        device.stopTrig();
        device.setReaderPosition(0);
        ASSERT_TRUE(vorltest::waitUntil([&] { return device.status() == Device::Idle; })) << i;
    }
    EXPECT_TRUE(vorltest::waitUntil([&] { return taskCount() == tasks; }));
}

TEST_F(ScanThread, SignalsDuringTriggerWaitsAcquireNothing)
{
    struct sigaction action {};
    action.sa_handler = [](int) {};
    struct sigaction old {};
    sigaction(SIGUSR1, &action, &old); // no SA_RESTART: waits see EINTR
    device.setTrigMode(2);
    device.beginTrig();
    const pid_t self = getpid();
    const pid_t main = pid_t(syscall(SYS_gettid));
    auto signalOthers = [&] {
        for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (task.toInt() != main)
                syscall(SYS_tgkill, self, task.toInt(), SIGUSR1);
    };
    for (int i = 0; i < 20; ++i) {
        signalOthers();
        QThread::msleep(3);
    }
    EXPECT_EQ(device.latestCompletedFrameId(), 0u);
    device.softTrig(true);
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() == 1; }));
    device.pauseTrig();
    device.softTrig(false);
    for (int i = 0; i < 20; ++i) {
        signalOthers();
        QThread::msleep(3);
    }
    EXPECT_EQ(device.latestCompletedFrameId(), 1u);
    device.resumeTrig();
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() == 2; }));
    QThread::msleep(30);
    EXPECT_EQ(device.latestCompletedFrameId(), 2u);
    vorltest::stopAndRelease(device);
    sigaction(SIGUSR1, &old, nullptr);
}

TEST_F(ScanThread, PausedThreadUsesAlmostNoProcessor)
{
    device.setTrigMode(0);
    device.setSrf(2000.0f);
    device.beginTrig();
    ASSERT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() >= 1; }));
    device.pauseTrig();
    QThread::msleep(30);
    const quint64 paused = device.latestCompletedFrameId();
    auto cpu = [] {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
            + usage.ru_stime.tv_usec;
    };
    const long long before = cpu();
    QThread::msleep(300);
    EXPECT_LT(cpu() - before, 30000) << "microseconds of processor time while paused";
    EXPECT_EQ(device.latestCompletedFrameId(), paused);
    device.resumeTrig();
    EXPECT_TRUE(vorltest::waitUntil([&] { return device.latestCompletedFrameId() > paused; }));
}

TEST(ScanThreadShutDown, DeInitOfAHeldTriggeringDeviceReturnsWithinTheBound)
{
    vorltest::DataDir data;
    data.writeRamp(16, 64, 3);
    zel::vorl::init();
    Device* device = Device::list().value(QStringLiteral("emu-mirel1664"));
    ASSERT_TRUE(device);
    device->hold(QStringLiteral("session"));
    device->addScan(vorltest::scan(1, 32));
    device->setTrigMode(0);
    device->setSrf(1000.0f);
    device->beginTrig();
    ASSERT_TRUE(vorltest::waitUntil([&] { return device->latestCompletedFrameId() >= 1; }));
    EXPECT_FALSE(device->frame(1).isNull()); // the reader holds frames
    const int tasks = taskCount();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(zel::vorl::deInit(), 0);
    EXPECT_LT(timer.elapsed(), 12000);
    EXPECT_TRUE(Device::list().isEmpty());
    EXPECT_EQ(taskCount(), tasks - 1);
}

namespace {
// A device whose acquisition fails, to see the thread body catch it.
class FailingDevice : public zel::vorl::Master
{
public:
    explicit FailingDevice(int kind)
        : Master(QStringLiteral("failing"), QStringLiteral("none"))
        , mKind(kind)
    {
    }
    ~FailingDevice() override { shutDownAcquisition(); }
    void setEncoderPositions(const int*, const int*) override {}
    void encoderPositions(int*, int*) override {}
    QString typeName() const override { return QStringLiteral("test"); }
    unsigned bufferSize() override { return 1u << 20; }

protected:
    bool acquireFrame() override
    {
        if (mKind == 0)
            throw zel::Exception(QStringLiteral("no samples today"), zel::Exception::SeverityError);
        throw 7;
    }
    void completeFrame(int) override {}
    void waitPeriod(double) override {}
    FrameData frameAt(unsigned) override { return FrameData(); }

private:
    const int mKind;
};
} // namespace

TEST(ScanThreadFailure, IsLoggedReportedAndEndsInIdle)
{
    struct Case { int kind; const char* logged; };
    const Case cases[] = {
        { 0, "virtual void* zel::vorl::Master::ScanThread() Exception: \"no samples today\" severity: 3" },
        { 1, "virtual void* zel::vorl::Master::ScanThread() int exception: 7 (maybe:" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FailingDevice device(c.kind);
        device.addScan(vorltest::scan(1, 16));
        device.setTrigMode(0);
        QStringList reported;
        QObject receiver;
        QObject::connect(&device, &Device::error, &receiver, [&](const QString& text) { reported << text; });
        vorltest::MessageLog log;
        device.beginTrig();
        EXPECT_TRUE(vorltest::waitUntil([&] { return device.status() == Device::Idle && !reported.isEmpty(); }));
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << qPrintable(log.lines().join('\n'));
        ASSERT_EQ(reported.size(), 1);
        EXPECT_TRUE(reported.first().startsWith(QString::fromLatin1(c.logged)));
    }
}
