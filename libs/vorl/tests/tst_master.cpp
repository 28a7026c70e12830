#include "vorl/emu.h"
#include "vorltest.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using zel::vorl::Device;
using zel::vorl::Emu;
using zel::vorl::ScanBaseConfig;
using zel::vorl::ScanConfig;

namespace {
QString messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        return e.message().section(QLatin1Char('\n'), 0, 0);
    }
    return QString();
}
} // namespace

TEST(Master, DerivesFrameSizeDurationAndBufferQuantity)
{
    Emu device(QStringLiteral("emu-layout"), QStringLiteral("mirel1664"));
    EXPECT_EQ(device.addScan(vorltest::scan(3, 1000)), 0);
    EXPECT_EQ(device.frameSize(), 6304u);
    EXPECT_DOUBLE_EQ(device.frameDuration(), 0.003);
    EXPECT_EQ(device.frameDurationMs(), 3);
    EXPECT_EQ(device.bufferFrameQty(), 10645u);
    EXPECT_EQ(device.scanFrameSizeAt(0), 6304u);
    EXPECT_EQ(device.scanFrameSizeAt(1), 0u);

    // The beam time wins over a shorter minimum beam period.
    ScanConfig config;
    config.minBeamPeriod = 1e-6;
    config.startDelay = 1000;
    config.repeatQty = 2;
    device.setScan(0, config);
    EXPECT_NEAR(device.frameDuration(), 3 * 2 * 2000 * 10e-9, 1e-15);

    device.setTrigMode(5);
    EXPECT_EQ(device.bufferFrameQty(), 3u);
    device.clearScans();
    EXPECT_EQ(device.frameSize(), 0u);
    EXPECT_EQ(device.bufferFrameQty(), std::numeric_limits<quint32>::max());
}

TEST(Master, RefusesScansItCannotAcquire)
{
    Emu device(QStringLiteral("emu-refuse"), QStringLiteral("mirel1664"));
    for (int i = 0; i < 8; ++i)
        device.addScan(vorltest::scan(1, 100));

    EXPECT_EQ(messageOf([&] { device.addScan(vorltest::scan(1, 100)); }),
        QStringLiteral("VORL max scan quantity exceeded"));
    device.clearScans();
    device.addScan(vorltest::scan(1, 100));

    ScanBaseConfig clock = vorltest::scan(1, 100);
    clock.digitizingFrequency = 5;
    ScanBaseConfig rectification = vorltest::scan(1, 100);
    rectification.signalRectification = 4;
    const ScanBaseConfig refused[] = { vorltest::scan(0, 100), vorltest::scan(1, 0), vorltest::scan(2048, 10),
        vorltest::scan(1, 1u << 21), clock, rectification,
        vorltest::scan(16, (1u << 21) - 1) }; // 64 MiB and more: no longer fits the buffer
    for (const ScanBaseConfig& base : refused) {
        SCOPED_TRACE(base.beams.size());
        EXPECT_EQ(messageOf([&] { device.addScan(base); }), QStringLiteral("Sanity checks on scan base config 1 failed"));
        EXPECT_EQ(device.scans().size(), 1);
        EXPECT_EQ(device.frameSize(), 256u + 16u + 200u);
    }
    EXPECT_EQ(device.addScan(vorltest::scan(2047, 10)), 1);
}

TEST(Master, RepetitionFrequencyWithinItsRange)
{
    Emu device(QStringLiteral("emu-srf"), QStringLiteral("mirel1664"));
    device.setSrf(100000.0f);
    device.setSrf(0.5f);
    const float refused[] = { 100000.5f, 0.0f, -1.0f, std::nanf("") };
    for (float hertz : refused) {
        SCOPED_TRACE(hertz);
        const QString message = messageOf([&] { device.setSrf(hertz); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("emu-srf.setSrf freq '"))) << qPrintable(message);
        EXPECT_TRUE(message.endsWith(QStringLiteral("' out of range")));
    }
}

TEST(Master, StartRefusals)
{
    vorltest::DataDir data;
    data.writeRamp(8, 64, 3);
    Emu device(QStringLiteral("emu-begin"), QStringLiteral("mirel1664"));
    EXPECT_FALSE(messageOf([&] { device.beginTrig(); }).isEmpty()); // no scan
    EXPECT_EQ(device.status(), Device::Idle);

    device.addScan(vorltest::scan(1, 16));
    device.setTrigMode(3);
    EXPECT_EQ(messageOf([&] { device.beginTrig(); }),
        QStringLiteral("Invalid configuration: no encoder trig enabled while in encoder or CKM trig mode"));
    EXPECT_EQ(device.status(), Device::Idle);

    device.setTrigMode(0);
    device.beginTrig();
    EXPECT_EQ(device.status(), Device::Triggering);
    EXPECT_FALSE(messageOf([&] { device.beginTrig(); }).isEmpty()); // already running
    EXPECT_FALSE(device.softTrig(true)); // mode 0 permits nothing
    vorltest::stopAndRelease(device);

    device.setTrigMode(5); // no encoder trigger needed
    device.beginTrig();
    vorltest::stopAndRelease(device);
    EXPECT_FALSE(device.softTrig(false)); // not triggering
}
