/*
 * Pins down the behaviour the Device base class shows through Emu: exclusive holding, change
 * signals, the expired-period flag, the registry by name and the defaults. None of the tests
 * starts an acquisition; they call setters directly and count signals with QSignalSpy or read the
 * state back. Each test uses its own device name, because the registry is shared by the whole
 * process.
 */
#include "vorl/deviceheldexception.h"
#include "vorl/emu.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <limits>
#include <thread>

using zel::vorl::Device;
using zel::vorl::Emu;

TEST(Device, HoldRefusesEveryOtherHolderAndRelease)
{
    Emu device(QStringLiteral("emu-held"), QStringLiteral("mirel1664"));
    QSignalSpy holder(&device, &Device::holderChanged);
    device.hold(QStringLiteral("session"));
    EXPECT_TRUE(device.isHeld());
    // Holding is not re-entrant: the current holder's own name is refused just like a stranger's.
    for (const char* who : { "session", "other" }) {
        try {
            device.hold(QString::fromLatin1(who));
            FAIL() << "the device is held";
        } catch (const zel::vorl::DeviceHeldException& e) {
            EXPECT_EQ(e.severity(), 4);
            EXPECT_EQ(e.message(), QStringLiteral("Device 'emu-held' is currently held by 'session'"));
        }
    }
    device.release();
    EXPECT_FALSE(device.isHeld());
    // One signal for the successful hold and one for the release; the two refused attempts must
    // emit nothing.
    EXPECT_EQ(holder.count(), 2);
}

TEST(Device, FrameRateChangesInThousandths)
{
    Emu device(QStringLiteral("emu-rate"), QStringLiteral("mirel1664"));
    QSignalSpy rate(&device, &Device::frameRateChanged);
    const double inf = std::numeric_limits<double>::infinity();
    struct Step { double fps; bool emits; };
    // 10.0004 still rounds to 10.000, while 10.0006 rounds to 10.001 and so emits. Infinity must
    // equal itself yet differ from 1e300, which a conversion to a capped integer would merge.
    const Step steps[] = { { 10.0, true }, { 10.0004, false }, { 10.0006, true }, { inf, true }, { inf, false },
        { 1e300, true }, { 0.0, true } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.fps);
        const int before = rate.count();
        device.setFrameRate(step.fps);
        EXPECT_EQ(rate.count() - before, step.emits ? 1 : 0);
    }
    EXPECT_EQ(device.frameRate(), 0.0);
}

TEST(Device, SrfExpiredEmitsOnlyWhenItBecomesTrue)
{
    Emu device(QStringLiteral("emu-srf"), QStringLiteral("mirel1664"));
    QSignalSpy expired(&device, &Device::srfExpired);
    device.setSrfExpired(true);
    device.setSrfExpired(true);
    device.setSrfExpired(false);
    EXPECT_EQ(expired.count(), 1);
    EXPECT_FALSE(device.isSrfExpired());
    EXPECT_FALSE(device.property("isSrfExpired").toBool());
}

// The end of a period and a frame's release both try to trigger: over a
// fixed number of periods, two threads that take the flag together shoot
// once per period, never twice and never not at all.
TEST(Device, EachExpiredPeriodIsTakenByExactlyOneTrigger)
{
    Emu device(QStringLiteral("emu-srf-take"), QStringLiteral("mirel1664"));
    constexpr int kPeriods = 2000;
    std::atomic<int> period { 0 };
    std::atomic<int> ready { 0 };
    std::atomic<int> shots { 0 };
    std::atomic<int> periodsWithTwoShots { 0 };
    const auto racer = [&] {
        for (int p = 1; p <= kPeriods; ++p) {
            while (period.load() < p)
                std::this_thread::yield();
            // Only a thread that took the flag adds a shot. fetch_add returns the count before
            // adding, so a result of 1 means the other thread had already shot in this period.
            if (device.takeSrfExpired() && shots.fetch_add(1) == 1)
                periodsWithTwoShots.fetch_add(1);
            ready.fetch_add(1);
        }
    };
    std::thread first(racer);
    std::thread second(racer);
    int periodsWithoutShot = 0;
    for (int p = 1; p <= kPeriods; ++p) {
        // The order matters: the counters are cleared and the flag is set before the new period
        // number lets the racers go. Publishing the period first could let a racer find no flag,
        // or have its shot wiped out.
        shots.store(0);
        ready.store(0);
        device.setSrfExpired(true);
        period.store(p);
        // Both racers must be done with this period before the next one resets the counters, or a
        // late shot would be counted in the wrong period.
        while (ready.load() < 2)
            std::this_thread::yield();
        if (shots.load() == 0)
            ++periodsWithoutShot;
    }
    first.join();
    second.join();
    EXPECT_EQ(periodsWithTwoShots.load(), 0);
    EXPECT_EQ(periodsWithoutShot, 0);
    EXPECT_FALSE(device.takeSrfExpired());
}

TEST(Device, RegistryKeepsTheNewestOfOneNameAndEachRemovesOnlyItsOwn)
{
    auto* first = new Emu(QStringLiteral("emu-twin"), QStringLiteral("mirel1664"));
    auto* second = new Emu(QStringLiteral("emu-twin"), QStringLiteral("pelsor"));
    EXPECT_EQ(Device::list().value(QStringLiteral("emu-twin")), second);
    // The entry for this name now belongs to the second device, so the first one's destructor must
    // leave it alone; removing by name only would lose the live device.
    delete first;
    EXPECT_EQ(Device::list().value(QStringLiteral("emu-twin")), second);
    delete second;
    EXPECT_FALSE(Device::list().contains(QStringLiteral("emu-twin")));
}

TEST(Device, StatusPropertyAndDefaults)
{
    Emu device(QStringLiteral("emu-defaults"), QStringLiteral("pelsor"));
    EXPECT_EQ(device.status(), Device::Idle);
    EXPECT_EQ(device.property("status").value<Device::Status>(), Device::Idle);
    EXPECT_EQ(device.firmwareVersion(), QStringLiteral("unknown"));
    EXPECT_TRUE(device.pulsersEnabled());
    EXPECT_EQ(device.bufferSize(), 67108864u);
    EXPECT_EQ(device.trigMode(), 2);
    int min = 0, max = 0;
    device.curveGainLimits(true, 120, &min, &max);
    EXPECT_EQ(min, -120);
    EXPECT_EQ(max, std::numeric_limits<qint32>::max());
    // Neither start value is an expected result, so a getter that leaves its outputs untouched
    // fails. The null scan pointer means that position stays as it was, here the initial 0.
    int scan = 7, index = 9;
    const int newIndex = -42;
    device.setEncoderPositions(nullptr, &newIndex);
    device.encoderPositions(&scan, &index);
    EXPECT_EQ(scan, 0);
    EXPECT_EQ(index, -42);
}
