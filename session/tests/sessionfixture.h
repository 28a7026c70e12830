// A root with its real branches, the emulated devices of the device library
// described in "dev", a user folder in a temporary folder, and a fake view
// receiver on its own thread.
#pragma once

#include "session/encoderpos.h"
#include "session/frames/frame.h"
#include "session/recording/recorder.h"
#include "session/session.h"

#include "config/config.h"
#include "paramsys/paramdoc.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/geometry/part.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_gain.h"
#include "config/scans/scan_paths.h"
#include "config/scans/scan_sampling.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "dorvutils/storage.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/device.h"
#include "vorl/emu.h"
#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace sessiontest {

using namespace zel;
using param::Transaction;

constexpr const char* kDevice = "emu-mirel1664";

// Runs the event loop until done() or the time-out; returns done().
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// A view thread as the session sees it: a QObject on its own thread whose
// executePipelineLive(Frame) keeps the ids it got; optionally slow, and
// optionally holding on to the frames it got.
class FakeView : public QObject
{
    Q_OBJECT
public:
    explicit FakeView(int delayMs = 0)
        : mDelayMs(delayMs)
    {
        mThread.start();
        moveToThread(&mThread);
    }
    ~FakeView() override
    {
        // Back to the main thread before it goes. Waited for on a condition
        // rather than a blocking queued call: Qt's semaphore behind that is
        // invisible to ThreadSanitizer, which then reports the call's
        // arguments on this stack.
        std::mutex movedMutex;
        std::condition_variable movedCondition;
        bool moved = false;
        QMetaObject::invokeMethod(
            this,
            [&] {
                moveToThread(QCoreApplication::instance()->thread());
                std::lock_guard<std::mutex> lock(movedMutex);
                moved = true;
                movedCondition.notify_one();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(movedMutex);
        movedCondition.wait(lock, [&] { return moved; });
        lock.unlock();
        mThread.quit();
        mThread.wait();
    }
    std::vector<quint64> ids() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mIds;
    }
    void setHolding(bool hold)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mHold = hold;
        if (!hold)
            mHeld.clear();
    }
    void releaseHeld()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mHeld.clear();
    }
    int emptyFrames() const { return mEmpty.load(); }
    std::vector<quint32> counters() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCounters;
    }
    // The echoes of each frame received: its bytes after the first scan's
    // header, which holds the frame's timing.
    std::vector<QByteArray> echoes() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEchoes;
    }

public slots:
    void executePipelineLive(zel::session::Frame frame)
    {
        if (mDelayMs > 0)
            QThread::msleep(mDelayMs);
        std::lock_guard<std::mutex> lock(mMutex);
        if (frame.isEmpty()) {
            ++mEmpty;
            return;
        }
        mIds.push_back(frame.id());
        if (frame.data().size() >= vorl::ScanHeader::Size) {
            mCounters.push_back(vorl::ScanHeader::read(frame.data().data()).frameCounter);
            mEchoes.push_back(QByteArray(frame.data().data() + vorl::ScanHeader::Size,
                                         int(frame.data().size() - vorl::ScanHeader::Size)));
        }
        if (mHold)
            mHeld.push_back(frame);
    }

private:
    QThread mThread;
    const int mDelayMs;
    mutable std::mutex mMutex;
    std::vector<quint64> mIds;
    std::vector<quint32> mCounters;
    std::vector<QByteArray> mEchoes;
    std::vector<session::Frame> mHeld;
    bool mHold = false;
    std::atomic<int> mEmpty { 0 };
};

class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
        qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
        QSettings().clear();
        vorl::init();
        param::System::init();
        ASSERT_TRUE(waitUntil([this] {
            Transaction guard(true);
            return units()->hasChild(QLatin1String(kDevice));
        }));
    }
    void TearDown() override
    {
        if (param::System::exists()) {
            {
                Transaction guard;
                for (param::Param* f : files()->children()) {
                    if (auto* s = sessionOf(static_cast<config::File*>(f)))
                        s->stopAcquisition(true);
                }
            }
            param::System::deInit();
        }
        vorl::deInit();
        QSettings().clear();
        qApp->setProperty("MyFilesPath", QVariant());
    }

    config::FileList* files() const { return static_cast<config::FileList*>(param::System::instance()->files()); }
    device::UtList* units() const { return device::List::local()->ut(); }
    static session::Session* sessionOf(config::File* file) { return static_cast<session::Session*>(file->session()); }
    static vorl::Device* emulator() { return vorl::Device::list().value(QLatin1String(kDevice)); }
    // The emulator, making from now on only the frames allowed to it,
    // `allowed` to begin with: a run of a fixed number of frames, however
    // loaded the machine. The library deletes it, limit and all, when the
    // test ends.
    static vorl::Emu* limitedEmulator(quint64 allowed)
    {
        auto* emu = qobject_cast<vorl::Emu*>(emulator());
        if (emu)
            emu->limitFrames(allowed);
        return emu;
    }

    // An open file whose only scan has `beams` beams of `samples` samples,
    // acquiring on the emulator at `rate` frames per second.
    config::File* openFile(const QString& name, int beams = 4, unsigned samples = 256, double rate = 200.0)
    {
        Transaction guard;
        auto* file = static_cast<config::File*>(files()->addNamedChild(name));
        file->startAsNewFile(mDir.filePath(name + QStringLiteral(".utcfg")));
        config::Config* cfg = file->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(rate));
        auto* scan = static_cast<config::Scan*>(cfg->scans()->children().first());
        shapeScan(scan, beams, samples);
        QObject::connect(sessionOf(file), &session::Session::error, [name](const QString& msg, const QString& details) {
            std::printf("[ session %s ] %s: %s\n", qPrintable(name), qPrintable(msg), qPrintable(details));
        });
        return file;
    }

    // Describes a unit added by a test from its device's profile, as the
    // discovery does for the listed devices.
    static void describeUnit(device::UT* unit, vorl::Device* device)
    {
        Transaction guard;
        param::ParamDoc doc;
        doc.parse(device->hwProfile());
        doc.restore(unit);
        unit->bucketSize()->setValue(2.0);
        unit->bufferSize()->setValue(double(device->bufferSize()));
    }

    // Gives a sectorial scan `beams` beams (one degree apart) of `samples`
    // samples (a multiple of 4) through the settings that make them.
    static void shapeScan(config::Scan* scan, int beams, unsigned samples)
    {
        Transaction guard;
        auto* sectorial = static_cast<config::SScan*>(scan);
        sectorial->angularResolution()->setValue(datatype::Angle(1.0));
        sectorial->startAngle()->setValue(datatype::Angle(35.0));
        sectorial->stopAngleUser()->setValue(datatype::Angle(35.0 + beams - 1));
        config::Config::configOf(scan)->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        // The samples of the two-way path, one more, to a multiple of 4.
        const double clock = scan->sampling().acquisitionFreq()->value().value();
        scan->paths().rangePath()->setValue(datatype::TravelLength((samples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
    }

    // Sets the user state and commits it, as the acquisition keys do.
    static bool setUserState(config::File* file, enums::UserState::E state)
    {
        Transaction guard;
        file->config()->userState()->setValue(enums::UserState::Value(state));
        QString reason = QStringLiteral("");
        if (!Transaction::Validate(reason))
            std::printf("[ refused ] %s\n", qPrintable(reason));
        return Transaction::finish();
    }

    QTemporaryDir mDir;
};

} // namespace sessiontest
