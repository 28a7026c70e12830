// Live acquisition on the emulated devices: delivery in order, the reader
// position, stopping, recording in the trigger modes, refused changes.
#include "sessionfixture.h"

#include "session/frames/frame.h"
#include "session/recording/recorder.h"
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
#include "device/storagelowdiskspace.h"
#include "vorl/emu.h"
#include "dorvutils/writefailure.h"
#include "testsupport/smallfilesystem.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <algorithm>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QSignalSpy>

#include <cerrno>
#include <cmath>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace sessiontest {
namespace {

const char* const kSlot = "1executePipelineLive(zel::session::Frame)";

// Frames each recording runs: 100 in CI (more than a checkpoint's worth),
// more for the figures.
quint64 runFrames()
{
    const int frames = qEnvironmentVariableIntValue("SESSION_RUN_FRAMES");
    return frames > 0 ? quint64(frames) : 100;
}

// Only for a window in which something must not happen: nothing is waited
// for with it.
void pumpFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Polls without running the event loop, for a test thread that holds a
// transaction the session's queued calls would wait for.
bool pollUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(1);
    }
    return true;
}

using Acquisition = SessionFixture;

// The owner of a frame may shoot the next one the moment it hears that one
// was let go: the let-go frame has left the count of held frames by then,
// or a count read in between would hold one frame too many.
TEST(FrameRelease, ALetGoFrameLeavesTheHeldCountBeforeItsOwnerHearsOfIt)
{
    struct Owner : zel::session::FrameOwner
    {
        std::shared_ptr<zel::session::FrameLink> link = std::make_shared<zel::session::FrameLink>();
        std::vector<std::pair<quint64, int>> heard; // the id let go, the count then
        void frameReleased(quint64 id) override { heard.emplace_back(id, link->liveFrames.load()); }
        zel::vorl::Device* frameDevice() const override { return nullptr; }
    } owner;
    owner.link->owner = &owner;
    {
        const zel::session::Frame first(new zel::session::FrameData(1, zel::vorl::FrameData(), owner.link));
        const zel::session::Frame second(new zel::session::FrameData(2, zel::vorl::FrameData(), owner.link));
        first.setNext(second);
        EXPECT_EQ(owner.link->liveFrames.load(), 2);
    }
    // The second frame is held by the first's link until the first goes.
    const std::vector<std::pair<quint64, int>> expected { { 1, 1 }, { 2, 0 } };
    EXPECT_EQ(owner.heard, expected);
    EXPECT_EQ(owner.link->liveFrames.load(), 0);
}

TEST_F(Acquisition, PlayDeliversFramesInOrderAndAHeldFrameHoldsTheReaderBack)
{
    // 10 frames, then 5 more once one of them is held.
    constexpr quint64 kFirst = 10;
    constexpr quint64 kMore = 5;
    vorl::Emu* emu = limitedEmulator(kFirst);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    FakeView view;
    EXPECT_EQ(s->constantPrfPeriod(), -1.0) << "no period before the device is set up";
    QSignalSpy prf(s, &session::Session::constantPrfChanged);
    // connectNewFrame is connectFrameReceiver under its second name.
    ASSERT_TRUE(s->connectNewFrame(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() == kFirst; }, 10000));
    EXPECT_EQ(s->trigMode(), 1);
    // Paced by time, a phased-array run has no constant period.
    EXPECT_EQ(prf.count(), 0);
    EXPECT_EQ(s->constantPrfPeriod(), -1.0);
    // The session keeps its newest frame; the view let go of the others.
    ASSERT_TRUE(waitUntil([&] { return s->readerPosition() == kFirst - 1; }));

    // A frame kept by a receiver keeps the reader position below it and,
    // paced by time, stops new triggers.
    session::Frame held = s->currentFrame();
    ASSERT_EQ(held.id(), kFirst);
    EXPECT_FALSE(held.hasSuccessor());
    emu->allowFrames(kMore);
    // The frame after it is still permitted: every one before it is let go.
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() == kFirst + 1; }, 10000));
    EXPECT_TRUE(held.hasSuccessor());
    EXPECT_EQ(held.hasSuccessor(), held.hasNewerFrame());
    pumpFor(300);
    EXPECT_LT(s->readerPosition(), held.id());
    // Exactly one: the period's end and the release before it may both try
    // to trigger, but a period permits one shot.
    EXPECT_EQ(emu->latestCompletedFrameId(), held.id() + 1);
    held = session::Frame();
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() == kFirst + kMore; }, 10000));
    EXPECT_EQ(emu->allowedFrames(), 0u);

    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return view.emptyFrames() == 1 && s->isDeviceIdle(); }, 10000));
    EXPECT_TRUE(s->recorder()->isIdle());
    EXPECT_EQ(s->source()->scanQty(), 0);
    EXPECT_TRUE(waitUntil([&] { return s->readerPosition() == 0; }));
    const std::vector<quint64> ids = view.ids();
    ASSERT_EQ(ids.size(), kFirst + kMore);
    for (size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1);
    EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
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
    vorl::Emu* emu = limitedEmulator(0);
    ASSERT_NE(emu, nullptr);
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
    QSignalSpy prf(s, &session::Session::constantPrfChanged);
    ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return !s->isDeviceIdle(); }));
    EXPECT_EQ(s->trigMode(), c.expectedMode);
    if (c.expectedMode == 5) {
        // A conventional run keeps a constant period and announces it as a rate.
        ASSERT_GT(s->constantPrfPeriod(), 0.0);
        ASSERT_GE(prf.count(), 1);
        EXPECT_DOUBLE_EQ(prf.last().at(0).toDouble(), 1e6 / s->constantPrfPeriod());
    }
    EXPECT_FALSE(s->recorder()->isIdle());
    EXPECT_EQ(s->recorder()->thread()->priority(), QThread::LowestPriority);
    const QString tmp = file->tmpRecordingPath();
    EXPECT_TRUE(QFile::exists(zel::Storage::journalPathOf(tmp)));

    // The probe's scan positions in µm, one frame each: along the axis and
    // beyond both ends, twice, so that the second pass overwrites the cells.
    std::vector<int> positions;
    if (c.setup != 0) {
        std::vector<int> pass;
        for (int position = -5000; position < 25000; position += 700)
            pass.push_back(position);
        while (positions.size() < 2 * pass.size() || positions.size() < runFrames())
            positions.insert(positions.end(), pass.begin(), pass.end());
    }
    const quint64 frames = c.setup != 0 ? quint64(positions.size()) : runFrames();
    if (c.setup == 0) {
        emu->allowFrames(frames);
        if (c.longTransaction) {
            // Half a second in a transaction while the frames come.
            ASSERT_TRUE(waitUntil([&] { return view.ids().size() >= frames / 4; }, 10000));
            Transaction guard;
            QThread::msleep(500);
        }
    } else {
        // One frame at each position; a transaction held over five of them
        // keeps the recorder (which looks up the cells) waiting.
        std::unique_ptr<Transaction> longTransaction;
        for (size_t i = 0; i < positions.size(); ++i) {
            SCOPED_TRACE(i);
            if (c.longTransaction && i == 20)
                longTransaction = std::make_unique<Transaction>();
            if (i == 25)
                longTransaction.reset();
            emulator()->setEncoderPositions(&positions[i], nullptr);
            emu->allowFrames(1);
            const auto delivered = [&] { return view.ids().size() == i + 1; };
            ASSERT_TRUE(longTransaction ? pollUntil(delivered, 10000) : waitUntil(delivered, 10000));
        }
    }
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() + s->lostFrames() == frames; }, 30000))
        << view.ids().size() << " of " << frames;
    EXPECT_EQ(emu->latestCompletedFrameId(), frames);
    // The checkpoint timer takes the last frames into the journal too.
    EXPECT_TRUE(waitUntil([&] { return s->recorder()->journalledFrames() == s->recorder()->storedFrames(); }, 10000))
        << s->recorder()->journalledFrames() << " of " << s->recorder()->storedFrames();
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->isDeviceIdle() && s->recorder()->isIdle(); }, 10000));
    EXPECT_FALSE(QFile::exists(zel::Storage::journalPathOf(tmp)));
    EXPECT_EQ(s->recorder()->journalledFrames(), 0u);

    zel::Storage stored(tmp, zel::Storage::ReadOnly);
    const std::vector<quint32> delivered = view.counters();
    // The device waits for (or skips) a slot the reader holds rather than
    // overwrite it, slow view or not: every frame it made is delivered.
    ASSERT_EQ(quint64(delivered.size()), frames) << c.what;
    const quint64 lost = s->lostFrames() + s->counterGaps();
    EXPECT_EQ(lost, 0u) << c.what;
    for (size_t i = 0; i < delivered.size(); ++i)
        ASSERT_EQ(delivered[i], quint32(i)) << c.what;
    if (c.setup == 0) {
        // Every delivered frame, in order, from the run's first one.
        ASSERT_EQ(quint64(stored.frameQty()), frames) << c.what;
        EXPECT_EQ(s->recorder()->storedFrames(), frames);
        EXPECT_EQ(s->recorder()->droppedFrames(), 0u);
        for (int i = 0; i < stored.frameQty(); ++i) {
            const QByteArray bytes = stored.frame(quint64(i));
            ASSERT_GE(bytes.size(), int(vorl::ScanHeader::Size));
            EXPECT_EQ(vorl::ScanHeader::read(bytes.constData()).frameCounter, delivered[size_t(i)]) << i;
        }
    } else {
        // Each grid cell holds the last frame that fell into it; frames
        // outside the area are dropped.
        Transaction guard(true);
        config::EncodersConfig* encoders = file->config()->encoders();
        std::map<quint64, quint32> lastFrameAt;
        quint64 outside = 0;
        for (size_t i = 0; i < positions.size(); ++i) {
            const double scan = positions[i] / 1000.0;
            if (encoders->isInPhysRange(scan, 0.0))
                lastFrameAt[encoders->frameIdAt(scan, 0.0)] = quint32(i);
            else
                ++outside;
        }
        EXPECT_EQ(s->recorder()->droppedFrames(), outside);
        EXPECT_EQ(s->recorder()->storedFrames(), frames - outside);
        const QList<quint64> ids = stored.frameIds();
        ASSERT_EQ(size_t(ids.size()), lastFrameAt.size());
        for (quint64 id : ids) {
            SCOPED_TRACE(id);
            ASSERT_EQ(lastFrameAt.count(id), 1u);
            const QByteArray bytes = stored.frame(id);
            ASSERT_GE(bytes.size(), int(vorl::ScanHeader::Size));
            const vorl::ScanHeader header = vorl::ScanHeader::read(bytes.constData());
            EXPECT_EQ(header.frameCounter, lastFrameAt[id]);
            EXPECT_EQ(header.scanAxisPosition, positions[lastFrameAt[id]]);
        }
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

// A recorder whose thread ends goes back to the main thread and is deleted
// there, once the main thread's events run.
TEST_F(Acquisition, ARecorderPreparedForDeletionGoesWithItsThreadsEnd)
{
    config::File* file = openFile(QStringLiteral("weld"));
    QThread thread;
    QPointer<session::Recorder> recorder = new session::Recorder(sessionOf(file));
    recorder->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, recorder.data(), &session::Recorder::prepareDeleteLater,
                     Qt::DirectConnection);
    thread.start();
    thread.quit();
    ASSERT_TRUE(thread.wait(10000));
    ASSERT_FALSE(recorder.isNull()) << "deleted in the main thread, not in the ending one";
    EXPECT_EQ(recorder->thread(), QThread::currentThread());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(recorder.isNull());
}

// The emulated device keeps nothing of the file that used it before: a new
// file's run starts at the same record and hears the same echoes, even after
// a file of another shape and gain played on it.
TEST_F(Acquisition, EachNewFileStartsTheEmulatorFromTheSameState)
{
    constexpr quint64 kFrames = 6;
    struct Run
    {
        std::vector<quint32> counters;
        std::vector<QByteArray> echoes;
    };
    auto run = [&](const QString& name, int beams, unsigned samples, double gain) {
        Run result;
        vorl::Emu* emu = limitedEmulator(kFrames);
        if (!emu) {
            ADD_FAILURE() << "no emulator";
            return result;
        }
        config::File* file = openFile(name, beams, samples);
        {
            Transaction guard;
            auto* scan = static_cast<config::Scan*>(file->config()->scans()->children().first());
            scan->gain().gain()->setValue(datatype::Gain(gain));
        }
        session::Session* s = sessionOf(file);
        FakeView view;
        EXPECT_TRUE(s->connectFrameReceiver(&view, kSlot));
        EXPECT_TRUE(setUserState(file, enums::UserState::Play));
        EXPECT_TRUE(waitUntil([&] { return view.ids().size() == kFrames; }, 10000)) << name.toStdString();
        EXPECT_TRUE(setUserState(file, enums::UserState::Stop));
        EXPECT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }, 10000));
        result.counters = view.counters();
        result.echoes = view.echoes();
        s->disconnectFrameReceiver(&view, kSlot);
        Transaction guard;
        files()->removeChild(file);
        return result;
    };
    const Run first = run(QStringLiteral("first"), 4, 256, 20.0);
    const Run other = run(QStringLiteral("other"), 8, 512, 32.0);
    const Run again = run(QStringLiteral("again"), 4, 256, 20.0);
    ASSERT_EQ(first.echoes.size(), kFrames);
    ASSERT_EQ(other.echoes.size(), kFrames);
    EXPECT_EQ(again.counters, first.counters);
    ASSERT_EQ(again.echoes.size(), first.echoes.size());
    for (size_t i = 0; i < first.echoes.size(); ++i)
        EXPECT_TRUE(again.echoes[i] == first.echoes[i]) << "frame " << i + 1;
    // The reflector moves from frame to frame: the frames a run stops on
    // differ, which is what two stopped files show.
    EXPECT_FALSE(first.echoes.front() == first.echoes.back());
}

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

// A device that cannot start (the emulator finds no samples) says why and
// leaves the state at Stop, not at a Play that does not run; found again,
// the samples let the next Play run.
TEST_F(Acquisition, ADeviceThatCannotStartLeavesTheStateAtStop)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    QStringList details;
    QObject::connect(s, &session::Session::error, [&](const QString&, const QString& d) { details << d; });
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString current = QDir::currentPath();
    QDir::setCurrent(empty.path());
    qputenv("DORV_DATADIR", empty.path().toLocal8Bit());
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    EXPECT_TRUE(waitUntil([&] { return !details.isEmpty(); }));
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    QDir::setCurrent(current);
    ASSERT_FALSE(details.isEmpty());
    EXPECT_TRUE(details.first().startsWith(QLatin1String("Error opening RAW data file."))) << details.first().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        Transaction guard(true);
        return file->config()->userState()->value().value() == enums::UserState::Stop;
    }));
    EXPECT_TRUE(s->isDeviceIdle());

    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    EXPECT_TRUE(waitUntil([&] { return s->currentFrame().id() > 2; }));
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    EXPECT_TRUE(waitUntil([&] { return s->isDeviceIdle(); }));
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
        scan->paths().startPath()->setValue(datatype::TravelLength(5.9));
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
        scan->gain().gain()->setValue(datatype::Gain(12.34));
        ASSERT_TRUE(Transaction::finish());
    }
    session::Session* s = sessionOf(file);
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return s->currentFrame().id() > 1; }));
    ASSERT_EQ(mSpy->bases.size(), 1u);
    const vorl::ScanBaseConfig& base = mSpy->bases.front();
    Transaction guard(true);
    EXPECT_EQ(base.phasedArray, 1u);
    EXPECT_EQ(int(base.digitizingFrequency), scan->sampling().acquisitionFreqSelect()->value().toInt());
    EXPECT_EQ(base.samplesPerBeam, scan->sampling().samplesPerBeam()->value().value());
    EXPECT_EQ(base.subSamplingMinusOne, 0u);
    EXPECT_FLOAT_EQ(base.startAngle, 35.0f);
    EXPECT_FLOAT_EQ(base.angularResolution, 1.0f);
    const QVector<flc::FocalLawTxRx> laws = scan->focalLaws().focalLawList()->value();
    ASSERT_EQ(base.beams.size(), 4);
    ASSERT_EQ(laws.size(), 4);
    const double f = scan->sampling().acquisitionFreq()->value().value();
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
    // The session follows the state through a queued call: run it.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(starts.count(), 1);
    // No device stands behind the entry: none is held.
    EXPECT_TRUE(emulator()->holder().isEmpty());
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    // Stopped before Play: both in one queued call would be no new run.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return starts.count() == 2; }));
    EXPECT_TRUE(emulator()->holder().isEmpty());
}

TEST_F(Acquisition, AFailingConclusionStillClosesTheRecording)
{
    constexpr quint64 kFrames = 5;
    ASSERT_NE(limitedEmulator(kFrames), nullptr);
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
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->storedFrames() == kFrames; }, 10000));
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
    EXPECT_EQ(quint64(stored.frameQty()), kFrames);
}

// A mounted, writable recording storage of 10 GB with 5 GB free at folder.
device::Storage* addMedium(const QString& name, const QString& folder)
{
    Transaction guard;
    auto* medium = new device::Storage(nullptr, name);
    device::List::local()->storage()->addChild(medium);
    medium->mountPoint()->setValue(folder);
    medium->size()->setValue(datatype::DataSize(1e10));
    medium->available()->setValue(datatype::DataSize(5e9));
    medium->isMounted()->setValue(true);
    return medium;
}

TEST_F(Acquisition, LowDiskOnOneOfTwoFilesStopsOnlyItsRecording)
{
    QTemporaryDir mediumDir;
    device::Storage* medium = addMedium(QStringLiteral("medium"), mediumDir.path());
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
        // The large writable medium would be both files' choice.
        kept->config()->inspection()->recordingDevice()->setValue(BaseType<QString>(QStringLiteral("Internal")));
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
        medium->available()->setValue(datatype::DataSize(1e6));
    }
    ASSERT_TRUE(waitUntil([&] { return sessionOf(full)->recorder()->isIdle() && sessionOf(full)->isDeviceIdle(); }));
    EXPECT_TRUE(errors.contains(QStringLiteral("Recording stopped because of very low disk space."))) << errors.join('|').toStdString();
    // The other recording goes on storing frames.
    const quint64 keptAtStop = sessionOf(kept)->recorder()->storedFrames();
    EXPECT_TRUE(waitUntil([&] { return sessionOf(kept)->recorder()->storedFrames() > keptAtStop; }));
    EXPECT_FALSE(sessionOf(kept)->recorder()->isIdle());
    EXPECT_FALSE(sessionOf(kept)->isDeviceIdle());
    Transaction guard(true);
    EXPECT_EQ(kept->config()->userState()->value().value(), enums::UserState::Record);
}

// The disk a recording reserved ahead of its frames is its own room: a
// disk that is low only by that reserve goes on recording; one low with the
// reserve counted as free stops it.
TEST_F(Acquisition, TheRecordingsOwnReserveCountsAsFreeSpaceInTheLowDiskStop)
{
    QTemporaryDir mediumDir;
    device::Storage* medium = addMedium(QStringLiteral("medium"), mediumDir.path());
    config::File* file = openFile(QStringLiteral("reserve"));
    {
        Transaction guard;
        file->config()->inspection()->recordingDevice()->setValue(BaseType<QString>(QStringLiteral("medium")));
    }
    QStringList errors;
    QObject::connect(sessionOf(file), &session::Session::error,
                     [&](const QString& msg, const QString&) { errors << msg; });
    session::Recorder* recorder = sessionOf(file)->recorder();
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return !recorder->isIdle() && recorder->storedFrames() > 0; }));
    ASSERT_TRUE(file->tmpRecordingPath().startsWith(mediumDir.path()));
    const qint64 reserved = recorder->reservedUnwrittenBytes();
    if (reserved < 32 * 1024 * 1024)
        GTEST_SKIP() << "the file system reserves no blocks ahead (" << reserved << " bytes)";
    {
        // Low without the reserve, not with it.
        Transaction guard;
        medium->available()->setValue(
            datatype::DataSize(device::Storage::LowDiskSpace::threshold - double(reserved) / 2));
    }
    const quint64 before = recorder->storedFrames();
    EXPECT_TRUE(waitUntil([&] { return recorder->storedFrames() >= before + 5; }));
    EXPECT_FALSE(recorder->isIdle());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    {
        Transaction guard(true);
        EXPECT_EQ(file->config()->userState()->value().value(), enums::UserState::Record);
    }
    {
        Transaction guard;
        medium->available()->setValue(datatype::DataSize(1e6));
    }
    ASSERT_TRUE(waitUntil([&] { return recorder->isIdle() && sessionOf(file)->isDeviceIdle(); }));
    EXPECT_TRUE(errors.contains(QStringLiteral("Recording stopped because of very low disk space.")))
        << errors.join('|').toStdString();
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

// A re-take without a save replaces the take before it: the recording
// folder holds one temporary recording however often Record is pressed.
TEST_F(Acquisition, ASecondRecordWithoutASaveLeavesOneTemporaryFile)
{
    config::File* file = openFile(QStringLiteral("weld"));
    const QDir myFiles(mDir.filePath(QStringLiteral("myfiles")));
    QStringList takes;
    for (int take = 0; take < 3; ++take) {
        SCOPED_TRACE(take);
        const int level = zel::logger::level();
        zel::logger::setLevel(zel::logger::LevelWarn);
        testing::internal::CaptureStderr();
        const bool recorded = setUserState(file, enums::UserState::Record)
            && waitUntil([&] { return !sessionOf(file)->recorder()->isIdle(); })
            && setUserState(file, enums::UserState::Stop)
            && waitUntil([&] { return sessionOf(file)->recorder()->isIdle(); });
        const std::string said = testing::internal::GetCapturedStderr();
        zel::logger::setLevel(level);
        ASSERT_TRUE(recorded);
        takes << file->tmpRecordingPath();
        ASSERT_FALSE(takes.last().isEmpty());
        EXPECT_EQ(myFiles.entryList({QStringLiteral("*.tmp"), QStringLiteral("*.journal")}, QDir::Files),
                  QStringList{QFileInfo(takes.last()).fileName()});
        if (take > 0) {
            const std::string warning = "discarding non-explicitely discarded TMP recording file "
                + takes[take - 1].toStdString();
            EXPECT_NE(said.find(warning), std::string::npos) << said;
        }
    }
    Transaction guard;
    file->discardTmpRecording();
    EXPECT_TRUE(myFiles.entryList({QStringLiteral("*.tmp"), QStringLiteral("*.journal")}, QDir::Files).isEmpty());
}

} // namespace
} // namespace sessiontest

namespace sessiontest {
namespace {

TEST_F(Acquisition, RecordDuringARunOpensTheRecordingAtTheSwitchAndPlayRecordsOn)
{
    // 20 frames in Play, 10 in Record, 10 in Play again.
    constexpr quint64 kPlayed = 20;
    constexpr quint64 kInRecord = 10;
    constexpr quint64 kPlayedOn = 10;
    vorl::Emu* emu = limitedEmulator(kPlayed);
    ASSERT_NE(emu, nullptr);
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    FakeView view;
    ASSERT_TRUE(s->connectFrameReceiver(&view, kSlot));
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() == kPlayed; }, 10000));
    EXPECT_TRUE(s->recorder()->isIdle());
    ASSERT_TRUE(setUserState(file, enums::UserState::Record));
    ASSERT_TRUE(waitUntil([&] { return !s->recorder()->isIdle(); }));
    emu->allowFrames(kInRecord);
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->storedFrames() == kInRecord; }, 10000));
    const QString tmp = file->tmpRecordingPath();
    // Back to Play: the recording goes on to the run's end.
    ASSERT_TRUE(setUserState(file, enums::UserState::Play));
    emu->allowFrames(kPlayedOn);
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->storedFrames() == kInRecord + kPlayedOn; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return view.ids().size() == kPlayed + kInRecord + kPlayedOn; }));
    ASSERT_TRUE(setUserState(file, enums::UserState::Stop));
    ASSERT_TRUE(waitUntil([&] { return s->recorder()->isIdle() && s->isDeviceIdle(); }));
    EXPECT_EQ(s->lostFrames() + s->counterGaps(), 0u);
    zel::Storage stored(tmp, zel::Storage::ReadOnly);
    const std::vector<quint32> counters = view.counters();
    ASSERT_EQ(quint64(counters.size()), kPlayed + kInRecord + kPlayedOn);
    ASSERT_EQ(quint64(stored.frameQty()), kInRecord + kPlayedOn);
    // From the first frame after the switch to the run's last.
    for (int i = 0; i < stored.frameQty(); ++i)
        EXPECT_EQ(vorl::ScanHeader::read(stored.frame(quint64(i)).constData()).frameCounter,
                  counters[size_t(kPlayed) + size_t(i)]) << i;
}

// Record into a write-protected folder on a disk with room, from a stop
// and during a run: a critical message says why nothing records, the state
// leaves "Record" (the window's Record button follows it), and the folder
// stays empty.
TEST_F(Acquisition, ARecordingThatCannotStartSaysWhyAndLeavesRecord)
{
    QTemporaryDir mediumDir;
    const QString folder = mediumDir.filePath(QStringLiteral("protected"));
    testsupport::SmallFileSystem disk(folder, 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    ASSERT_TRUE(disk.makeReadOnly());
    addMedium(QStringLiteral("protected"), folder);
    config::File* file = openFile(QStringLiteral("weld"));
    {
        Transaction guard;
        file->config()->inspection()->recordingDevice()->setValue(BaseType<QString>(QStringLiteral("protected")));
        ASSERT_TRUE(Transaction::finish());
    }
    std::mutex mutex;
    std::vector<gui::MessageBox::Recorded> messages;
    gui::MessageBox::setMessageRecorder([&](const gui::MessageBox::Recorded& m) {
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back(m);
    });
    auto state = [file] {
        Transaction guard(true);
        return int(file->config()->userState()->value().value());
    };
    session::Session* s = sessionOf(file);
    for (const bool duringARun : {false, true}) {
        SCOPED_TRACE(duringARun);
        {
            std::lock_guard<std::mutex> lock(mutex);
            messages.clear();
        }
        if (duringARun) {
            ASSERT_TRUE(setUserState(file, enums::UserState::Play));
            ASSERT_TRUE(waitUntil([&] { return !s->isDeviceIdle(); }));
        }
        ASSERT_TRUE(setUserState(file, enums::UserState::Record));
        ASSERT_TRUE(waitUntil([&] {
            std::lock_guard<std::mutex> lock(mutex);
            return !messages.empty() && state() == enums::UserState::Stop;
        }, 10000));
        {
            std::lock_guard<std::mutex> lock(mutex);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front().icon, QMessageBox::Critical);
            EXPECT_TRUE(messages.front().text.startsWith(QStringLiteral("The recording could not start: ")));
            EXPECT_TRUE(messages.front().text.endsWith(writeFailureCause(EROFS))) << messages.front().text.toStdString();
        }
        EXPECT_TRUE(waitUntil([&] { return s->isDeviceIdle() && s->recorder()->isIdle(); }));
        EXPECT_TRUE(file->tmpRecordingPath().isEmpty());
        EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    gui::MessageBox::setMessageRecorder({});
}

} // namespace
} // namespace sessiontest
