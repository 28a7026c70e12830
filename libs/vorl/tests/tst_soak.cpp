// A long-running acquisition against a slow receiver that stalls now and
// then: every frame arrives once, unchanged while held, and the device
// neither overwrites held frames nor deadlocks.
#include "vorl/emu.h"
#include "vorltest.h"

#include "dorvutils/crc32.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

using zel::vorl::Device;
using zel::vorl::Emu;
using zel::vorl::FrameData;

namespace {
struct Held
{
    quint64 id;
    FrameData frame;
    quint32 crc;
};

struct Outcome
{
    QVector<quint64> ids;
    quint64 first = 1;
    int changed = 0;
    int wrongCounter = 0;
    int missing = 0;
};

quint32 crcOf(const FrameData& frame)
{
    return zel::crc32(frame.data(), int(frame.size()));
}

// Takes every frame in order; `workMs` per frame and, once a second, a stall
// of `stallMs` with its frames held.
void receive(Device& device, std::atomic<bool>& done, int workMs, int stallMs, Outcome& out)
{
    // Frames published before the reader attached may have left the ring
    // already: start at the oldest one still held.
    quint64 next = 1;
    while (device.frame(next).isNull() && next <= device.latestCompletedFrameId())
        ++next;
    out.first = next;
    QElapsedTimer sinceStall;
    sinceStall.start();
    QVector<Held> held;
    auto fetch = [&] {
        const FrameData frame = device.frame(next);
        if (frame.isNull()) {
            ++out.missing;
            return false;
        }
        QVector<zel::vorl::FrameScan> scans;
        if (!frame.scans(&scans) || scans[0].header.frameCounter != quint32(next - 1))
            ++out.wrongCounter;
        held.append({ next, frame, crcOf(frame) });
        out.ids.append(next++);
        return true;
    };
    while (!done.load()) {
        quint64 latest = device.latestCompletedFrameId();
        if (latest < next) {
            QThread::usleep(500);
            continue;
        }
        if (!fetch())
            break;
        if (workMs > 0)
            QThread::msleep(workMs);
        if (stallMs > 0 && sinceStall.elapsed() >= 1000) {
            latest = device.latestCompletedFrameId();
            while (next <= latest && fetch()) {
            }
            QThread::msleep(stallMs);
            sinceStall.restart();
        }
        for (const Held& h : held)
            out.changed += crcOf(h.frame) == h.crc ? 0 : 1;
        device.setReaderPosition(held.last().id);
        held.clear();
    }
}

struct Phase
{
    int mode;
    zel::vorl::ScanBaseConfig base;
    int seconds;
    int workMs;
    int stallMs;
    bool expectOverruns;
    int minFrames; // progress that even a slow sanitizer build makes
};

void run(const Phase& phase)
{
    SCOPED_TRACE(phase.mode);
    vorltest::DataDir data;
    data.writeRamp(32, 256, 3);
    Emu device(QStringLiteral("emu-soak"), QStringLiteral("mirel1664"));
    device.seedRandom(20261217);
    device.addScan(phase.base);
    device.setTrigMode(phase.mode);
    device.setSrf(200.0f);
    zel::vorl::EncoderConfig encoders;
    encoders.scanAxis.enabled = 1;
    encoders.scanAxis.trigEnabled = 1;
    device.setEncoderConfig(encoders);
    device.beginTrig();
    device.frame(1); // attach before the ring wraps, when that is quick enough

    Outcome out;
    std::atomic<bool> done { false };
    std::thread receiver([&] { receive(device, done, phase.workMs, phase.stallMs, out); });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < phase.seconds * 1000) {
        if (phase.mode == 1)
            device.softTrig(false);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    done.store(true);
    receiver.join();

    QElapsedTimer stopping;
    stopping.start();
    device.stopTrig();
    device.setReaderPosition(0);
    EXPECT_TRUE(vorltest::waitUntil([&] { return device.status() == Device::Idle; }, 2000));
    EXPECT_LT(stopping.elapsed(), 2000);

    EXPECT_EQ(out.missing, 0);
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer runs the device, not only the receiver, at a fraction of
    // the pace: it may not fill the ring in time, nor copy many large frames.
    const int minFrames = 1;
    const bool expectOverruns = false;
#else
    const int minFrames = phase.minFrames;
    const bool expectOverruns = phase.expectOverruns;
#endif
    ASSERT_GE(out.ids.size(), minFrames) << "first " << out.first << ", overruns " << device.framesOverrun();
    for (int i = 0; i < out.ids.size(); ++i)
        ASSERT_EQ(out.ids[i], out.first + quint64(i)) << "every id once, in order";
    EXPECT_EQ(out.changed, 0) << "held bytes must not change";
    EXPECT_EQ(out.wrongCounter, 0);
    if (expectOverruns) {
        EXPECT_GT(device.framesOverrun(), 0u);
    } else if (phase.stallMs == 0) {
        EXPECT_EQ(device.framesOverrun(), 0u);
    }
}

zel::vorl::ScanBaseConfig largeFrames()
{
    // 24 MB frames: two fit the 64 MiB buffer, 60 ms each at 200 MHz.
    zel::vorl::ScanBaseConfig base = vorltest::scan(6, 2000000);
    base.digitizingFrequency = 4;
    return base;
}
} // namespace

TEST(Soak, SlowStallingReceiverInEveryTriggerFamily)
{
    const Phase phases[] = {
        { 5, vorltest::scan(2, 32), 3, 20, 300, true, 20 }, // three slots
        { 3, vorltest::scan(2, 32), 2, 20, 300, false, 3 },
        { 1, largeFrames(), 3, 20, 300, true, 2 },
        { 5, vorltest::scan(2, 32), 1, 0, 0, false, 20 }, // a prompt receiver: no overrun
    };
    for (const Phase& phase : phases)
        run(phase);
}
