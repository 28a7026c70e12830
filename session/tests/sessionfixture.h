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
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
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
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// A view thread as the session sees it: a QObject on its own thread whose
// executePipelineLive(Frame) keeps the ids it got; optionally slow, and
// optionally holding on to the frames it got.
class FakeView : public QObject
{
    Q_OBJECT
public:
    explicit FakeView(int delayMs = 0);
    ~FakeView() override;
    std::vector<quint64> ids() const;
    void setHolding(bool hold);
    void releaseHeld();
    int emptyFrames() const { return mEmpty.load(); }
    std::vector<quint32> counters() const;
    // The echoes of each frame received: its bytes after the first scan's
    // header, which holds the frame's timing.
    std::vector<QByteArray> echoes() const;

public slots:
    void executePipelineLive(zel::session::Frame frame);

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
    void SetUp() override;
    void TearDown() override;

    config::FileList* files() const;
    device::UtList* units() const;
    static session::Session* sessionOf(config::File* file) { return static_cast<session::Session*>(file->session()); }
    static vorl::Device* emulator();
    // The emulator, making from now on only the frames allowed to it,
    // `allowed` to begin with: a run of a fixed number of frames, however
    // loaded the machine. The library deletes it, limit and all, when the
    // test ends.
    static vorl::Emu* limitedEmulator(quint64 allowed);

    // An open file whose only scan has `beams` beams of `samples` samples,
    // acquiring on the emulator at `rate` frames per second.
    config::File* openFile(const QString& name, int beams = 4, unsigned samples = 256, double rate = 200.0);

    // Describes a unit added by a test from its device's profile, as the
    // discovery does for the listed devices.
    static void describeUnit(device::UT* unit, vorl::Device* device);

    // Gives a sectorial scan `beams` beams (one degree apart) of `samples`
    // samples (a multiple of 4) through the settings that make them.
    static void shapeScan(config::Scan* scan, int beams, unsigned samples);

    // Sets the user state and commits it, as the acquisition keys do.
    static bool setUserState(config::File* file, enums::UserState::E state);

    QTemporaryDir mDir;
};

} // namespace sessiontest
