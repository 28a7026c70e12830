// The sensitivity calibration on a triggering emulator: accepting it gives
// each focal law the scan's gain plus its correction, which the emulated
// echoes follow beam by beam, and clearing it takes that back.
#include "sessionfixture.h"

#include "config/curves/calibrationstatus.h"
#include "config/scans/angularcalibrationcurve.h"
#include "config/scans/scanpa.h"
#include "vorl/emu.h"
#include "vorl/framedata.h"
#include "vorl/sampledata.h"

#include <cmath>
#include <cstring>
#include <map>

namespace sessiontest {
namespace {

using Status = enums::CalibrationStatus;

class SensitivityGain : public SessionFixture
{
protected:
    // Per beam, the largest rectified sample in the gate around the sample
    // file's interface echo, of the current frame; with the frame's record.
    struct Peaks
    {
        quint64 id = 0;
        quint32 record = 0;
        QVector<int> amplitudes;
    };
    static Peaks gatedPeaks(session::Session* s)
    {
        Peaks peaks;
        const session::Frame frame = s->currentFrame();
        QVector<vorl::FrameScan> parts;
        if (frame.id() == 0 || !frame.data().scans(&parts) || parts.isEmpty())
            return peaks;
        const vorl::FrameScan& part = parts.first();
        peaks.id = frame.id();
        peaks.record = vorl::Emu::recordFor(part.header.frameCounter, vorl::SampleData::RecordQty);
        const int centre = int(vorl::SampleData::InterfaceAt) - int(part.header.startDelay);
        const int first = std::max(0, centre - vorl::SampleData::EchoHalfLength);
        const int last = std::min(int(part.header.samplesOut()) - 1, centre + vorl::SampleData::EchoHalfLength);
        for (quint32 b = 0; b < part.header.beamQty; ++b) {
            int peak = 0;
            for (int k = first; k <= last; ++k) {
                qint16 v;
                std::memcpy(&v, part.beamSamples(b) + 2 * k, 2);
                peak = std::max(peak, int(v));
            }
            peaks.amplitudes.append(peak);
        }
        return peaks;
    }
    // The gated peaks of a frame made after the device took its present
    // settings: one that began after the newest frame of now.
    static Peaks nextPeaks(session::Session* s)
    {
        const quint64 newest = emulator()->latestCompletedFrameId();
        Peaks peaks;
        EXPECT_TRUE(waitUntil([&] {
            peaks = gatedPeaks(s);
            return peaks.id > newest + 1;
        }));
        return peaks;
    }
    // What the emulator's scan 0 holds as each beam's gain correction.
    static QVector<qint32> deviceCorrections()
    {
        QVector<qint32> tenths;
        const auto* master = dynamic_cast<vorl::Master*>(emulator());
        const QVector<vorl::ScanEntry> scans = master ? master->scans() : QVector<vorl::ScanEntry>();
        for (const vorl::Beam& beam : scans.isEmpty() ? QVector<vorl::Beam>() : scans.first().base.beams)
            tenths.append(beam.gainCorrection);
        return tenths;
    }
};

TEST_F(SensitivityGain, AnAcceptedCalibrationSetsEachLawsGainOnTheRunningEmulator)
{
    config::File* file = openFile(QStringLiteral("calibrated"), 4, 256);
    auto* scan = static_cast<config::ScanPA*>(file->config()->scans()->children().first());
    const double reference = 80.0; // %
    {
        Transaction guard;
        scan->gain().signalRectification()->setValue(enums::Scan::SignalRectification::Full);
        scan->paths().startPath()->setValue(datatype::TravelLength(0.0));
        // The gain the emulator's file stands for: its echoes as they are,
        // so that the corrections move them clear of full scale.
        scan->gain().gain()->setValue(datatype::Gain(10.0));
        scan->gain().refAmplitude()->setValue(datatype::Amplitude(reference));
        ASSERT_TRUE(Transaction::finish());
    }
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    // The echoes as the file has them, one set per record the frames read.
    std::map<quint32, QVector<int>> plain;
    ASSERT_TRUE(waitUntil([&] {
        const Peaks p = gatedPeaks(s);
        if (p.amplitudes.size() == 4)
            plain[p.record] = p.amplitudes;
        return plain.size() == vorl::SampleData::RecordQty - 1;
    }));
    // The gate holds the interface echo (85 % of full screen) on every beam.
    for (const auto& [record, amplitudes] : plain) {
        for (int amplitude : amplitudes)
            ASSERT_GT(amplitude, 16376 / 2) << "record " << record;
    }
    EXPECT_EQ(deviceCorrections(), QVector<qint32>(4, 0));

    // A reference reflector that the four beams saw at these amplitudes
    // (16376 is 100 %), accepted while the device triggers.
    const qint16 measured[4] = { 8188, 16376, 13101, 19651 }; // 50, 100, 80, 120 %
    {
        Transaction guard;
        QList<config::AngularCalibrationCurve::Point> points;
        for (qint16 amplitude : measured) {
            config::AngularCalibrationCurve::Point p;
            p.amplitude = amplitude;
            points.append(p);
        }
        scan->sensitivityCurve()->setValue(points);
        scan->sensitivityCalStatus()->setValue(Status::Value(Status::Accepted));
        QString reason(QLatin1String(""));
        EXPECT_TRUE(Transaction::Validate(reason)) << qPrintable(reason);
        ASSERT_TRUE(Transaction::finish());
    }
    {
        Transaction guard(true);
        EXPECT_EQ(scan->sensitivityCalStatus()->value().toInt(), int(Status::Accepted));
    }
    // Each law's correction, computed apart from the scan: the gain that
    // brings its echo to the reference amplitude, in tenths of a decibel.
    QVector<qint32> expected;
    for (qint16 amplitude : measured) {
        const double db = 20.0 * std::log10(reference / (amplitude * 200.0 / 32752.0));
        expected.append(qint32(db < 0 ? -std::floor(-db * 10.0 + 0.5) : std::floor(db * 10.0 + 0.5)));
    }
    EXPECT_EQ(expected, (QVector<qint32> { 41, -19, 0, -35 }));
    ASSERT_TRUE(waitUntil([&] { return deviceCorrections() == expected; })) << deviceCorrections().size();

    // The emulator's echoes follow: each beam's gated peak moved by its own
    // correction from what the same record gave before.
    const Peaks corrected = nextPeaks(s);
    ASSERT_EQ(corrected.amplitudes.size(), 4);
    ASSERT_EQ(plain.count(corrected.record), 1u);
    for (int b = 0; b < 4; ++b) {
        const double moved = 20.0 * std::log10(double(corrected.amplitudes.at(b)) / plain[corrected.record].at(b));
        EXPECT_NEAR(moved, expected.at(b) / 10.0, 0.01) << "beam " << b;
    }

    // Clearing the calibration gives every law the scan's gain again.
    {
        Transaction guard;
        scan->sensitivityCurve()->clearPoints();
        scan->sensitivityCalStatus()->setValue(Status::Value(Status::None));
        ASSERT_TRUE(Transaction::finish());
    }
    ASSERT_TRUE(waitUntil([&] { return deviceCorrections() == QVector<qint32>(4, 0); }));
    const Peaks cleared = nextPeaks(s);
    ASSERT_EQ(plain.count(cleared.record), 1u);
    EXPECT_EQ(cleared.amplitudes, plain[cleared.record]);
}

} // namespace
} // namespace sessiontest
