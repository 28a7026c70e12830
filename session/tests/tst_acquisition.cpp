// Live acquisition on the emulated devices: delivery in order, the reader
// position, stopping, recording in the trigger modes, refused changes.
#include "sessionfixture.h"

#include "session/recording/source.h"

#include "paramsys/watcher.h"
#include "config/inspection/encoderresetposition.h"
#include "config/inspection/encoderresetpositionto.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/inspection/inspectionrecordingdevice.h"
#include "device/device.h"
#include "device/storage.h"
#include "device/storagelist.h"
#include "vorl/emu.h"

#include <algorithm>
#include <QDir>
#include <QSignalSpy>

#include <cmath>

#include <set>

namespace sessiontest {
namespace {

const char* const kSlot = "1executePipelineLive(zel::session::Frame)";

// Seconds each recording runs: a few in CI, 60 for the figures.
int runMs()
{
    const int seconds = qEnvironmentVariableIntValue("SESSION_RUN_SECONDS");
    return seconds > 0 ? seconds * 1000 : 1500;
}

void pumpFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

using Acquisition = SessionFixture;

TEST_F(Acquisition, PlayDeliversFramesInOrderAndAHeldFrameHoldsTheReaderBack)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    FakeView view;
    ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() >= 10; }));
    EXPECT_EQ(s->trigMode(), 1);
    std::vector<quint64> ids = view.ids();
    for (size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1);
    ASSERT_TRUE(waitUntil([&] { return s->readerPosition() >= 5; }));

    // A frame kept by a receiver keeps the reader position below it and,
    // paced by time, stops new triggers.
    session::Frame held = s->currentFrame();
    ASSERT_NE(held.id(), 0u);
    // On a loaded machine the device may have completed a frame that the
    // session has not fetched yet: count from the newer of the two.
    const quint64 latestAtHold = std::max<quint64>(held.id(), emulator()->latestCompletedFrameId());
    pumpFor(300);
    EXPECT_LT(s->readerPosition(), held.id());
    // At most the frames already under way when the frame was taken.
    EXPECT_LE(emulator()->latestCompletedFrameId(), latestAtHold + 2);
    const quint64 before = view.ids().size();
    held = session::Frame();
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() >= before + 5; }));

    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return view.emptyFrames() == 1 && s->isDeviceIdle(); }, 3000));
    EXPECT_TRUE(s->recorder()->isIdle());
    EXPECT_EQ(s->source()->scanQty(), 0);
    EXPECT_TRUE(waitUntil([&] { return s->readerPosition() == 0; }));
    ids = view.ids();
    for (size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1);
    EXPECT_EQ(s->lostFrames(), 0u);
}

struct RecordCase
{
    const char* what;
    bool conventional; // all probes conventional: trigger mode 5
    int setup; // encoder set-up
    int expectedMode;
    int viewDelayMs;
    bool longTransaction;
};

class Recording : public SessionFixture, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(Recording, StoresTheRunFromItsFirstFrameWithEveryLossCounted)
{
    const RecordCase c = GetParam();
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    if (c.conventional) {
        Transaction guard;
        param::ParamList* probes = file->config()->probes();
        for (param::Param* probe : probes->children())
            probes->replaceChild(probe, QStringLiteral("config::ProbeMono"));
        // A conventional scan on them.
        static_cast<config::Scan*>(file->config()->scans()->children().first())
            ->userType()
            ->setValue(enums::Scan::UserType::MonoPE);
    }
    if (c.setup != 0) {
        Transaction guard;
        config::EncodersConfig* encoders = file->config()->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::E(c.setup)));
        encoders->scanAxis()->start()->setValue(datatype::Position(0.0));
        encoders->scanAxis()->stop()->setValue(datatype::Position(20.0));
        encoders->scanAxis()->step()->setValue(datatype::Length(1.0));
    }
    FakeView view(c.viewDelayMs);
    ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return !s->isDeviceIdle(); }));
    EXPECT_EQ(s->trigMode(), c.expectedMode);
    EXPECT_FALSE(s->recorder()->isIdle());
    const QString tmp = file->tmpRecordingPath();
    EXPECT_TRUE(QFile::exists(zel::Storage::journalPathOf(tmp)));

    QElapsedTimer timer;
    timer.start();
    int position = -5000;
    while (timer.elapsed() < runMs()) {
        if (c.setup != 0) {
            // The probe moves along the axis and beyond both ends.
            position += 700;
            if (position > 25000)
                position = -5000;
            emulator()->setEncoderPositions(&position, nullptr);
        }
        if (c.longTransaction && timer.elapsed() > 300 && timer.elapsed() < 400) {
            Transaction guard;
            QThread::msleep(500);
        }
        pumpFor(20);
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle() && s->recorder()->isIdle(); }, 10000));
    EXPECT_FALSE(QFile::exists(zel::Storage::journalPathOf(tmp)));

    zel::Storage stored(tmp, zel::Storage::ReadOnly);
    const std::vector<quint32> delivered = view.counters();
    ASSERT_FALSE(delivered.empty());
    const quint64 lost = s->lostFrames() + s->counterGaps();
    if (c.setup == 0) {
        // Every delivered frame, in order, from the run's first one.
        ASSERT_EQ(quint64(stored.frameQty()), quint64(delivered.size())) << c.what;
        quint32 previous = 0;
        for (int i = 0; i < stored.frameQty(); ++i) {
            const QByteArray bytes = stored.frame(quint64(i));
            ASSERT_GE(bytes.size(), int(vorl::ScanHeader::Size));
            const quint32 counter = vorl::ScanHeader::read(bytes.constData()).frameCounter;
            EXPECT_EQ(counter, delivered[size_t(i)]) << i;
            if (i > 0) {
                EXPECT_GT(counter, previous) << i;
            }
            previous = counter;
        }
        EXPECT_EQ(quint64(delivered.back() - delivered.front() + 1), quint64(delivered.size()) + lost) << c.what;
    } else {
        // Each grid cell holds the last frame that fell into it; frames
        // outside the area are dropped.
        EXPECT_EQ(s->recorder()->storedFrames() + s->recorder()->droppedFrames(), quint64(delivered.size()));
        Transaction guard(true);
        config::EncodersConfig* encoders = file->config()->encoders();
        for (quint64 id : stored.frameIds()) {
            const QByteArray bytes = stored.frame(id);
            const vorl::ScanHeader header = vorl::ScanHeader::read(bytes.constData());
            const double scan = header.scanAxisPosition / 1000.0;
            EXPECT_TRUE(encoders->isInPhysRange(scan, 0.0)) << scan;
            EXPECT_EQ(encoders->frameIdAt(scan, 0.0), id);
        }
        EXPECT_GT(stored.frameQty(), 0);
    }
    std::printf("[ figures ] %s: delivered %zu, stored %d, lost %llu\n", c.what, delivered.size(), stored.frameQty(),
                static_cast<unsigned long long>(lost));
}

INSTANTIATE_TEST_SUITE_P(Modes, Recording,
    ::testing::Values(RecordCase {"time based", false, 0, 1, 0, false},
                      RecordCase {"time based, slow view, long transaction", false, 0, 1, 15, true},
                      RecordCase {"free running", true, 0, 5, 0, false},
                      RecordCase {"free running, slow view, long transaction", true, 0, 5, 40, true},
                      RecordCase {"encoded", false, 1, 3, 0, false},
                      RecordCase {"encoded, slow view, long transaction", false, 1, 3, 15, true}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::to_string(info.index); });

TEST_F(Acquisition, ACrucialChangeIsRefusedOnlyWhileTheDeviceTriggers)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return s->currentFrame().id() > 2; }));
    auto changeScans = [&](double delta) {
        Transaction guard;
        auto* scan = static_cast<config::Scan*>(file->config()->scans()->children().first());
        // Another first element moves every focal law: a crucial change that
        // no leaf announces as a device set-up change.
        config::Probe* probe = scan->probeTx();
        probe->firstElement()->setValue(datatype::Index(probe->firstElement()->value().value() + delta));
        QString reason = QStringLiteral("");
        const bool valid = Transaction::Validate(reason);
        Transaction::finish();
        return std::make_pair(valid, reason);
    };
    const auto refused = changeScans(1);
    EXPECT_FALSE(refused.first);
    EXPECT_TRUE(refused.second.contains(QStringLiteral("cannot change crucial settings while session is active")))
        << refused.second.toStdString();
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }));
    const auto accepted = changeScans(1);
    EXPECT_TRUE(accepted.first) << accepted.second.toStdString();
}

TEST_F(Acquisition, StoppingAndReleasingLeavesTheDeviceFree)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return s->currentFrame().id() > 2; }));
    EXPECT_EQ(emulator()->holder(), QStringLiteral("weld"));
    {
        Transaction guard;
        EXPECT_TRUE(s->stopAcquisition(true));
    }
    EXPECT_TRUE(emulator()->holder().isEmpty());
    EXPECT_EQ(emulator()->status(), vorl::Device::Idle);
}

} // namespace
} // namespace sessiontest

namespace sessiontest {
namespace {

// An emulated device that records what the session asks of it and, on
// request, never comes to rest.
class SpyDevice : public vorl::Emu
{
public:
    SpyDevice()
        : vorl::Emu(QStringLiteral("spy-emu"), QStringLiteral("mirel1664"))
    {
    }
    void setScan(int index, const vorl::ScanConfig& config) override
    {
        settings.push_back(config);
        vorl::Emu::setScan(index, config);
    }
    int addScan(const vorl::ScanBaseConfig& base) override
    {
        bases.push_back(base);
        return vorl::Emu::addScan(base);
    }
    void setScanTcg(int index, const quint8* table) override
    {
        calls << QStringLiteral("tcg %1").arg(index);
        vorl::Emu::setScanTcg(index, table);
    }
    void clearScanTcg(int index) override
    {
        calls << QStringLiteral("no tcg %1").arg(index);
        vorl::Emu::clearScanTcg(index);
    }
    void pauseTrig() override
    {
        calls << QStringLiteral("pause");
        vorl::Emu::pauseTrig();
    }
    void resumeTrig() override
    {
        calls << QStringLiteral("resume");
        vorl::Emu::resumeTrig();
    }
    void stopTrig() override
    {
        if (!stuck)
            vorl::Emu::stopTrig();
    }
    void setEncoderPositions(const int* scan, const int* index) override
    {
        resets.push_back({scan ? QString::number(*scan) : QStringLiteral("-"),
                          index ? QString::number(*index) : QStringLiteral("-")});
        vorl::Emu::setEncoderPositions(scan, index);
    }
    void reallyStop() { vorl::Emu::stopTrig(); }
    std::vector<std::pair<QString, QString>> resets;
    std::vector<vorl::ScanConfig> settings;
    std::vector<vorl::ScanBaseConfig> bases;
    QStringList calls;
    bool stuck = false;
};

class Spied : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        mSpy = std::make_unique<SpyDevice>();
        Transaction guard;
        auto* unit = static_cast<device::UT*>(units()->addNamedChild(QStringLiteral("spy-emu")));
        describeUnit(unit, mSpy.get());
        unit->deviceType()->setValue(enums::Device::Type::Value(enums::Device::Type::Hardware));
        unit->hwId()->setValue(QStringLiteral("mirel1664"));
    }
    void TearDown() override
    {
        mSpy->stuck = false;
        SessionFixture::TearDown();
        // The library deletes every listed device when it shuts down.
        mSpy.release();
    }
    config::File* openSpiedFile()
    {
        config::File* file = openFile(QStringLiteral("weld"));
        Transaction guard;
        file->config()->inspection()->device()->setValue(BaseType<QString>(QStringLiteral("spy-emu")));
        return file;
    }
    std::unique_ptr<SpyDevice> mSpy;
};

TEST_F(Spied, ADeviceThatNeverIdlesMakesTheStopReportFailure)
{
    config::File* file = openSpiedFile();
    session::Session* s = sessionOf(file);
    FakeView view;
    ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() > 3; }));
    mSpy->stuck = true;
    s->setIdleBoundMs(300);
    {
        Transaction guard;
        EXPECT_FALSE(s->stopAcquisition(true));
    }
    // The device was not let go while it triggers.
    EXPECT_EQ(mSpy->holder(), QStringLiteral("weld"));
    mSpy->stuck = false;
    mSpy->reallyStop();
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle() && view.emptyFrames() == 1; }));
}

TEST_F(Spied, ALiveChangeReachesTheDeviceAndAVoltageChangePausesThenResumes)
{
    config::File* file = openSpiedFile();
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return s->currentFrame().id() > 2; }));
    const size_t before = mSpy->settings.size();
    {
        Transaction guard;
        auto* scan = static_cast<config::Scan*>(file->config()->scans()->children().first());
        scan->startPath()->setValue(datatype::TravelLength(5.9));
        ASSERT_TRUE(Transaction::finish());
    }
    ASSERT_TRUE(waitUntil([&] { return mSpy->settings.size() > before; }));
    EXPECT_EQ(mSpy->settings.back().startDelay, 200u); // 2 µs at 100 MHz
    mSpy->calls.clear();
    {
        // A pulser voltage noticed while triggering (a voltage leaf itself
        // also asks the file to restart the device).
        Transaction guard;
        s->watcher(QStringLiteral("paVoltageWatcher"))->trigger();
        s->syncState();
    }
    ASSERT_TRUE(waitUntil([&] { return mSpy->calls.size() >= 2; }));
    EXPECT_EQ(mSpy->calls.mid(0, 2), (QStringList {QStringLiteral("pause"), QStringLiteral("resume")}));
    EXPECT_EQ(mSpy->status(), vorl::Device::Triggering);
}

TEST_F(Spied, TheScanReachesTheDeviceAsItsComputedFocalLawsAndSettings)
{
    config::File* file = openSpiedFile();
    auto* scan = static_cast<config::SScan*>(file->config()->scans()->children().first());
    {
        Transaction guard;
        scan->gain()->setValue(datatype::Gain(12.34));
        ASSERT_TRUE(Transaction::finish());
    }
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return s->currentFrame().id() > 1; }));
    ASSERT_EQ(mSpy->bases.size(), 1u);
    const vorl::ScanBaseConfig& base = mSpy->bases.front();
    Transaction guard(true);
    EXPECT_EQ(base.phasedArray, 1u);
    EXPECT_EQ(int(base.digitizingFrequency), scan->acquisitionFreqSelect()->value().toInt());
    EXPECT_EQ(base.samplesPerBeam, scan->samplesPerBeam()->value().value());
    EXPECT_EQ(base.subSamplingMinusOne, 0u);
    EXPECT_FLOAT_EQ(base.startAngle, 35.0f);
    EXPECT_FLOAT_EQ(base.angularResolution, 1.0f);
    const QVector<flc::FocalLawTxRx> laws = scan->focalLawList()->value();
    ASSERT_EQ(base.beams.size(), 4);
    ASSERT_EQ(laws.size(), 4);
    const double f = scan->acquisitionFreq()->value().value();
    for (int i = 0; i < laws.size(); ++i) {
        const flc::FocalLawTxRx& law = laws.at(i);
        const double ns = law.tx.wedgeTime + law.tx.partTime + law.rx.wedgeTime + law.rx.partTime;
        EXPECT_EQ(base.beams.at(i).delay, int(ns / 1e9 * f + 0.5)) << "law " << i;
        int firing = 0;
        for (const flc::FocalLawElement& element : law.rx.elements)
            firing += element.delay >= 0 ? 1 : 0;
        EXPECT_GT(firing, 0);
        EXPECT_EQ(base.beams.at(i).rxCount, firing) << "law " << i;
    }
    ASSERT_FALSE(mSpy->settings.empty());
    EXPECT_EQ(mSpy->settings.back().gain, 123u);
    EXPECT_DOUBLE_EQ(mSpy->settings.back().frequency, scan->probeTx()->frequency()->value().value());
    // Without a computed sizing curve the device's is cleared.
    EXPECT_TRUE(mSpy->calls.contains(QStringLiteral("no tcg 0")));
}

TEST_F(Spied, ResettingOnlyTheIndexAxisSendsOnlyItsRoundedValue)
{
    config::File* file = openSpiedFile();
    session::Session* s = sessionOf(file);
    config::EncodersConfig* encoders = file->config()->encoders();
    {
        Transaction guard;
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAndIndexAxes));
        encoders->scanAxis()->start()->setValue(datatype::Position(4.0));
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return !s->isDeviceIdle(); }));
    EXPECT_EQ(s->trigMode(), 3);
    {
        Transaction guard;
        encoders->indexAxis()->resetPositionTo()->setValue(datatype::Position(12.3455));
        encoders->indexAxis()->resetPosition()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    ASSERT_TRUE(waitUntil([&] { return !mSpy->resets.empty(); }));
    EXPECT_EQ(mSpy->resets.back(), std::make_pair(QStringLiteral("-"), QStringLiteral("12346")));
    // The position follows (the reset itself, then the frames that carry it).
    EXPECT_TRUE(waitUntil([&] {
        Transaction guard(true);
        return std::fabs(s->encoderPos()->indexAxisActual()->value().value() - 12.3455) < 1e-3;
    }, 10000));
}

} // namespace
} // namespace sessiontest

namespace sessiontest {
namespace {

TEST_F(Acquisition, AnOfflineEntryReplaysWithoutADeviceAndStartsOncePerRun)
{
    {
        Transaction guard;
        auto* unit = static_cast<device::UT*>(units()->addNamedChild(QStringLiteral("replay")));
        describeUnit(unit, emulator());
        unit->deviceType()->setValue(enums::Device::Type::Value(enums::Device::Type::Offline));
    }
    config::File* file = openFile(QStringLiteral("replayed"));
    {
        Transaction guard;
        file->config()->inspection()->device()->setValue(BaseType<QString>(QStringLiteral("replay")));
        ASSERT_TRUE(Transaction::finish());
    }
    session::Session* s = sessionOf(file);
    QSignalSpy starts(s, &session::Session::acquisitionStarting);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return starts.count() == 1; }));
    ASSERT_TRUE(setUserState(file, enums::UserState::Pause));
    pumpFor(100);
    EXPECT_EQ(starts.count(), 1);
    // No device stands behind the entry: none is held.
    EXPECT_TRUE(emulator()->holder().isEmpty());
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    pumpFor(100);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return starts.count() == 2; }));
    EXPECT_TRUE(emulator()->holder().isEmpty());
}

TEST_F(Acquisition, AFailingConclusionStillClosesTheRecording)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    // The recorder emits from its own thread: a spy would be filled there
    // while the test reads it. A receiver in the test's thread counts
    // through the event loop instead.
    QObject receiver;
    int failures = 0;
    QObject::connect(s->recorder(), &session::Recorder::recordingFailed, &receiver, [&failures] { ++failures; },
        Qt::QueuedConnection);
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->storedFrames() > 3; }));
    const QString tmp = file->tmpRecordingPath();
    {
        // The unit's entry goes away under the recording (validation off,
        // as for a unit that vanished): the conclusion cannot describe it.
        Transaction guard;
        file->setValidationMode(2);
        file->config()->inspection()->device()->setValue(BaseType<QString>(QStringLiteral("vanished")));
        Transaction::finish();
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return emulator()->status() == vorl::Device::Idle && s->recorder()->isIdle(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return failures > 0; }));
    EXPECT_FALSE(QFile::exists(zel::Storage::journalPathOf(tmp)));
    zel::Storage stored(tmp, zel::Storage::ReadOnly);
    EXPECT_GT(stored.frameQty(), 3);
}

TEST_F(Acquisition, LowDiskOnOneOfTwoFilesStopsOnlyItsRecording)
{
    QTemporaryDir mediumDir;
    device::Storage* medium = nullptr;
    {
        Transaction guard;
        device::Device::StorageList* storages = device::List::local()->storage();
        medium = new device::Storage(nullptr, QStringLiteral("medium"));
        storages->addChild(medium);
        medium->mountPoint()->setValue(mediumDir.path());
        medium->size()->setValue(datatype::Double(1e10));
        medium->available()->setValue(datatype::Double(5e9));
        medium->isMounted()->setValue(true);
    }
    // A second device of the product's hardware, owned by the library.
    auto* second = new vorl::Emu(QStringLiteral("emu-second"), QStringLiteral("mirel1664"));
    {
        Transaction guard;
        auto* unit = static_cast<device::UT*>(units()->addNamedChild(QStringLiteral("emu-second")));
        describeUnit(unit, second);
        unit->deviceType()->setValue(enums::Device::Type::Value(enums::Device::Type::Emulator));
        unit->hwId()->setValue(QStringLiteral("mirel1664"));
    }
    config::File* kept = openFile(QStringLiteral("kept"));
    config::File* full = openFile(QStringLiteral("full"));
    {
        Transaction guard;
        full->config()->inspection()->device()->setValue(BaseType<QString>(QStringLiteral("emu-second")));
        full->config()->inspection()->recordingDevice()->setValue(BaseType<QString>(QStringLiteral("medium")));
    }
    QStringList errors;
    QObject::connect(sessionOf(full), &session::Session::error,
                     [&](const QString& msg, const QString&) { errors << msg; });
    ASSERT_TRUE(setUserState(kept, enums::UserState::Record));
    ASSERT_TRUE(setUserState(full, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] {
        return !sessionOf(kept)->recorder()->isIdle() && !sessionOf(full)->recorder()->isIdle();
    }));
    EXPECT_TRUE(full->tmpRecordingPath().startsWith(mediumDir.path()));
    {
        Transaction guard;
        medium->available()->setValue(datatype::Double(1e6));
    }
    ASSERT_TRUE(waitUntil([&] { return sessionOf(full)->recorder()->isIdle() && sessionOf(full)->isDeviceIdle(); }));
    EXPECT_TRUE(errors.contains(QStringLiteral("Recording stopped because of very low disk space."))) << errors.join('|').toStdString();
    pumpFor(200);
    EXPECT_FALSE(sessionOf(kept)->recorder()->isIdle());
    EXPECT_FALSE(sessionOf(kept)->isDeviceIdle());
    Transaction guard(true);
    EXPECT_EQ(kept->config()->userState()->value().value(), enums::UserState::Record);
}

TEST_F(Acquisition, ANewRecordingLeavesALeftoverAndItsJournalAlone)
{
    config::File* file = openFile(QStringLiteral("weld"));
    const QDir myFiles(mDir.filePath(QStringLiteral("myfiles")));
    QDir().mkpath(myFiles.path());
    const QString leftover = myFiles.filePath(QStringLiteral("weld_0000.utdata.tmp"));
    for (const QString& path : {leftover, zel::Storage::journalPathOf(leftover)}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return !sessionOf(file)->recorder()->isIdle(); }));
    EXPECT_EQ(file->tmpRecordingPath(), myFiles.filePath(QStringLiteral("weld_0001.utdata.tmp")));
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return sessionOf(file)->recorder()->isIdle(); }));
    for (const QString& path : {leftover, zel::Storage::journalPathOf(leftover)}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("left over"));
    }
}

} // namespace
} // namespace sessiontest

namespace sessiontest {
namespace {

TEST_F(Acquisition, RecordDuringARunOpensTheRecordingAtTheSwitchAndPlayRecordsOn)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    FakeView view;
    ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() > 20; }));
    EXPECT_TRUE(s->recorder()->isIdle());
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->storedFrames() > 10; }));
    const QString tmp = file->tmpRecordingPath();
    // Back to Play: the recording goes on to the run's end.
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    const quint64 atPlay = s->recorder()->storedFrames();
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->storedFrames() > atPlay + 10; }));
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->isIdle() && s->isDeviceIdle(); }));
    zel::Storage stored(tmp, zel::Storage::ReadOnly);
    const std::vector<quint32> counters = view.counters();
    const quint32 firstStored = vorl::ScanHeader::read(stored.frame(0).constData()).frameCounter;
    EXPECT_GT(firstStored, counters.front() + 20);
    const quint32 lastStored
        = vorl::ScanHeader::read(stored.frame(quint64(stored.frameQty() - 1)).constData()).frameCounter;
    EXPECT_EQ(lastStored, counters.back());
    EXPECT_EQ(quint64(stored.frameQty()), quint64(lastStored - firstStored + 1));
}

} // namespace
} // namespace sessiontest
