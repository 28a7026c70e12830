// The wedge-delay calibration on the emulator: its corrections change the
// focal laws, a change of the device's set-up. Accepted while stopped, the
// corrected laws reach the next run; accepted while the device triggers,
// the session restarts the run with them.
#include "sessionfixture.h"

#include "config/curves/calibrationstatus.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/angularcalibrationcurve.h"
#include "config/scans/scanpa.h"
#include "enums/catalogue.h"
#include "flc/focallaw.h"
#include "vorl/master.h"

namespace sessiontest {
namespace {

using Status = enums::CalibrationStatus;
using RefType = enums::wizard::ReferenceType;

class WedgeDelay : public SessionFixture
{
protected:
    // What the emulator's scan 0 holds as each beam's transmit delays.
    static QVector<vorl::ChannelArray> deviceLaws()
    {
        QVector<vorl::ChannelArray> laws;
        const auto* master = dynamic_cast<vorl::Master*>(emulator());
        const QVector<vorl::ScanEntry> scans = master ? master->scans() : QVector<vorl::ScanEntry>();
        for (const vorl::Beam& beam : scans.isEmpty() ? QVector<vorl::Beam>() : scans.first().base.beams)
            laws.append(beam.tx);
        return laws;
    }
    // Accepts a measurement of a 50 mm radius whose echoes came 10 to 40
    // samples late in a window of 1000 samples over 100 mm, as the
    // calibration view does; returns whether the transaction committed,
    // with the reason it was refused.
    static bool acceptMeasurement(config::ScanPA* scan, QString& reason)
    {
        Transaction guard;
        scan->wedgeDelayReferenceType()->setValue(RefType::Value(RefType::Radius));
        scan->wedgeDelayReference()->setValue(datatype::Length(50.0));
        scan->wedgeDelayBucketsPerBeam()->setValue(1000u);
        scan->wedgeDelayStartPath()->setValue(datatype::TravelLength(0.0));
        scan->wedgeDelayRangePath()->setValue(datatype::TravelLength(100.0));
        QList<config::AngularCalibrationCurve::Point> points;
        for (quint32 offset : { 510u, 520u, 530u, 540u }) {
            config::AngularCalibrationCurve::Point p;
            p.startpath = datatype::Point3d(0.0, 0.0, 0.0);
            p.stoppath = datatype::Point3d(0.0, 0.0, 100.0);
            p.offset = offset;
            points.append(p);
        }
        EXPECT_TRUE(scan->wedgeDelayCurve()->setValue(points));
        EXPECT_EQ(scan->wedgeDelayCorrection()->value().size(), 4);
        scan->wedgeDelayCalStatus()->setValue(Status::Value(Status::Accepted));
        reason = QStringLiteral("");
        Transaction::Validate(reason);
        return Transaction::finish();
    }
    // Each focal law's element delays, nanoseconds, as the scan computes them.
    static QVector<int> elementDelays(config::ScanPA* scan)
    {
        Transaction guard(true);
        QVector<int> times;
        for (const flc::FocalLawTxRx& law : scan->focalLaws().focalLawList()->value()) {
            for (const flc::FocalLawElement& e : law.tx.elements)
                times.append(e.delay);
        }
        return times;
    }
    static int status(config::ScanPA* scan)
    {
        Transaction guard(true);
        return scan->wedgeDelayCalStatus()->value().toInt();
    }
};

// On a wedge (the correction moves each law's start in it), a first run on
// the plain laws; their transmit delays and element delays.
class WedgeDelayRun : public WedgeDelay
{
protected:
    void SetUp() override
    {
        WedgeDelay::SetUp();
        mFile = openFile(QStringLiteral("wedge"), 4, 256);
        mScan = static_cast<config::ScanPA*>(mFile->config()->scans()->children().first());
        {
            Transaction guard;
            mScan->probeTx()->wedge()->wedgeType()->setValue(
                enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
            ASSERT_TRUE(Transaction::finish());
        }
        ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
        ASSERT_TRUE(waitUntil([&] { return sessionOf(mFile)->currentFrame().id() > 2 && deviceLaws().size() == 4; }));
        mPlain = deviceLaws();
        mPlainDelays = elementDelays(mScan);
    }
    void TearDown() override
    {
        if (mFile) {
            EXPECT_TRUE(setUserState(mFile, enums::UserState::Stop));
            EXPECT_TRUE(waitUntil([&] { return sessionOf(mFile)->isDeviceIdle(); }, 10000));
        }
        WedgeDelay::TearDown();
    }
    config::File* mFile = nullptr;
    config::ScanPA* mScan = nullptr;
    QVector<vorl::ChannelArray> mPlain;
    QVector<int> mPlainDelays;
};

TEST_F(WedgeDelayRun, AcceptedWhileStoppedItReachesTheNextRunsFocalLaws)
{
    session::Session* s = sessionOf(mFile);
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
    QString reason;
    EXPECT_TRUE(acceptMeasurement(mScan, reason)) << qPrintable(reason);
    EXPECT_EQ(status(mScan), int(Status::Accepted));
    EXPECT_NE(elementDelays(mScan), mPlainDelays);
    EXPECT_EQ(deviceLaws(), mPlain);
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return deviceLaws().size() == 4 && deviceLaws() != mPlain; }));
}

TEST_F(WedgeDelayRun, AcceptedWhileTriggeringItRestartsTheRunWithTheCorrectedLaws)
{
    session::Session* s = sessionOf(mFile);
    QString reason;
    EXPECT_TRUE(acceptMeasurement(mScan, reason)) << qPrintable(reason);
    EXPECT_EQ(status(mScan), int(Status::Accepted));
    EXPECT_NE(elementDelays(mScan), mPlainDelays);
    // The run goes on, on the corrected laws.
    ASSERT_TRUE(waitUntil([&] {
        return deviceLaws().size() == 4 && deviceLaws() != mPlain && emulator()->status() == vorl::Device::Triggering
            && s->currentFrame().id() > 2;
    }));
}

// What the wedge-delay calibration changes while the device triggers is
// taken, not refused as a crucial change: the reference type, and a
// measurement accepted under an unchanged reference. The run goes on.
TEST_F(WedgeDelayRun, ItsInputsChangeWhileTriggeringAndTheRunGoesOn)
{
    session::Session* s = sessionOf(mFile);
    {
        Transaction guard;
        mScan->wedgeDelayReference()->setValue(datatype::Length(50.0));
        ASSERT_TRUE(Transaction::finish());
    }
    auto triggering = [&] {
        const quint64 before = s->currentFrame().id();
        return waitUntil([&] {
            return emulator()->status() == vorl::Device::Triggering && s->currentFrame().id() > before;
        });
    };
    ASSERT_TRUE(triggering());
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::function<bool()> taken;
    };
    const Case cases[] = {
        { "reference type",
            [&] { mScan->wedgeDelayReferenceType()->setValue(RefType::Value(RefType::Thickness)); },
            [&] { return mScan->wedgeDelayReferenceType()->value() == RefType::Thickness; } },
        { "reference type back",
            [&] { mScan->wedgeDelayReferenceType()->setValue(RefType::Value(RefType::Radius)); },
            [&] { return mScan->wedgeDelayReferenceType()->value() == RefType::Radius; } },
        { "accepted measurement",
            [&] {
                QString reason;
                acceptMeasurement(mScan, reason);
            },
            [&] { return mScan->wedgeDelayCalStatus()->value() == Status::Accepted; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString reason = QStringLiteral("");
        bool committed = false;
        {
            Transaction guard;
            c.change();
            Transaction::Validate(reason);
            committed = Transaction::finish();
        }
        EXPECT_TRUE(committed) << qPrintable(reason);
        {
            Transaction guard(true);
            EXPECT_TRUE(c.taken());
        }
        EXPECT_TRUE(triggering());
    }
    EXPECT_NE(elementDelays(mScan), mPlainDelays);
}

} // namespace
} // namespace sessiontest
