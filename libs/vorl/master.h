#pragma once

#include "vorl/device.h"

#include "dorvutils/ysync.h"

#include <QElapsedTimer>

#include <array>
#include <deque>
#include <pthread.h>
#include <utility>

namespace zel {
namespace vorl {

/// The acquisition master: everything a device does the same way whatever
/// produces its data. It keeps the scan list and the frame layout, the
/// trigger mode, repetition frequency and encoder set-up, and runs the scan
/// thread that fills the frame ring, which the reader reads by id. The
/// subclass acquires one frame and stores the ring.
///
/// The scan thread stops on a cooperative request: stopTrig() sets it and
/// wakes every wait; the thread leaves only at its waits and checks, never
/// while it publishes a frame, and always runs its clean-up.
class Q_DECL_EXPORT Master : public Device
{
    Q_OBJECT

public:
    static constexpr int MaxScanQty = 8;
    static constexpr quint64 NoReader = ~quint64(0);

    Master(const QString& name, const QString& hwName);
    /// Stops a thread that still runs (see shutDownAcquisition()).
    ~Master() override;

    void clearScans() override;
    int addScan(const ScanBaseConfig& base) override;
    void setScan(int index, const ScanConfig& config) override;
    void setScanGainCorrections(int index, const QVector<qint32>& tenths) override;
    unsigned frameSize() override { return mFrameSize; }
    /// Keeps the table with the scan (the emulator applies it to its echoes).
    void setScanTcg(int index, const quint8* gainTable) override;
    void clearScanTcg(int index) override;
    void curveGainLimits(bool phasedArray, int gain, int* min, int* max) override;
    void setFeatureSelections(const QHash<QString, QString>& selections) override;
    void setTrigMode(int mode) override;
    int trigMode() override { return mTrigMode.load(); }
    void setSrf(float hertz) override;
    void beginTrig() override;
    bool softTrig(bool wait) override;
    void pauseTrig() override;
    void resumeTrig() override;
    void stopTrig() override;
    void setEncoderConfig(const EncoderConfig& config) override;
    FrameData frame(quint64 id) override;
    void setReaderPosition(quint64 id) override;
    quint64 latestCompletedFrameId() override;
    unsigned bufferFrameUsed() override;
    void release() override;
    quint64 framesOverrun() const override { return mFramesOverrun.load(); }

    /// Seconds that one frame's beams take.
    double frameDuration() const { return mFrameDuration; }
    /// A copy of the configured scans.
    QVector<ScanEntry> scans() const;
    EncoderConfig encoderConfig() const;

    /// Bytes of one scan part of the frame layout.
    virtual quint64 scanFrameSize(const ScanBaseConfig& base);
    virtual quint64 scanFrameSizeAt(unsigned index);

public slots:
    /// Joins the scan thread that ended.
    void reapThread(pthread_t thread);

private slots:
    /// Queued by the ending thread itself. Without arguments: no memory of
    /// the ending thread is read where ThreadSanitizer cannot see Qt's event
    /// queue hand it over.
    void reapFinishedThread();

protected:
    /// Thrown at a wait or check once a stop was requested; only the thread
    /// body catches it.
    struct StopRequest
    {
    };
    /// Thrown by completeFrame in the encoder modes when no trigger came in
    /// time; the encoder loop then acquires the next frame itself.
    struct TriggerTimeout
    {
    };

    virtual void* ScanThread();
    virtual void scanThreadCleanup();
    virtual void internalTriggerLoop();
    virtual void encoderTriggerLoop();

public:
    // Declared among the scan thread's steps, where peers that reach the
    // table by place expect it.
    /// Whether a scan can be added: beams 1-2047, samples 1 to 2^21 - 1,
    /// clock code up to 4, rectification up to 3, and the frame still fits the buffer.
    virtual bool isScanConfigSane(const ScanBaseConfig& base);

protected:
    /// Acquires frame latestCompletedFrameId + 1 into its ring slot; false
    /// when the slot stayed held by the reader (the frame is skipped).
    virtual bool acquireFrame() = 0;
    /// Ends the frame and publishes it; may raise TriggerTimeout in the
    /// encoder modes when no trigger came within timeoutMs.
    virtual void completeFrame(int timeoutMs) = 0;
    /// Returns when seconds have passed since the frame's acquisition began.
    virtual void waitPeriod(double seconds) = 0;
    virtual void storeReaderPosition(quint64 position);
    virtual FrameData frameAt(unsigned slot) = 0;
    virtual void updateFrameLayout();
    /// Runs at the end of the clean-up, before the status returns to Idle.
    virtual void acquisitionEnded() {}

    void recordFrameTiming(const FrameData& frame);
    void setLatestCompletedFrameId(quint64 id);
    void clearTimingLists();

    /// Waits, on the scan thread, until the slot of the next frame holds no
    /// frame the reader may use; then marks it as being written. False after
    /// the bound (the overrun is counted).
    bool reserveNextSlot();
    /// Publishes the frame reserveNextSlot() marked, when there is one.
    void publishReservedFrame(const FrameData& frame);
    bool hasReservedFrame() const { return mReservedId != 0; }

    bool stopRequested() const { return mStop.load(); }
    void checkStop() const;
    /// A pacing sleep that a stop request cuts short.
    void sleepFor(std::chrono::nanoseconds duration);
    /// Waits while the trigger is paused.
    void waitWhilePaused();
    /// Waits on the scan thread until ready(), called under the wake-up
    /// mutex, holds; a stop request raises StopRequest instead.
    template <typename Ready> void waitUntilReady(Ready&& ready)
    {
        mWake.waitUntil([&] { return mStop.load() || ready(); });
        checkStop();
    }
    /// Changes what a waitUntilReady() condition reads, under the wake-up
    /// mutex, and wakes the waiting scan thread.
    template <typename Change> void changeAndWake(Change&& apply) { mWake.change(std::forward<Change>(apply)); }
    bool isPaused();

    /// Stops a running thread, assumes no reader and joins it with a bound;
    /// subclasses call it first in their destructor.
    void shutDownAcquisition();

    sync::Semaphore mAllow { "VORL_Allow" };
    sync::Semaphore mTrig { "VORL_TRIG" };
    const double mTick = 0.001;
    quint32 mFrameSize = 0;
    double mFrameDuration = 0.0;
    quint64 mLatestCompletedFrameId = 0; // under mReaderPosition's mutex
    sync::CondVarT<quint64> mReaderPosition { "VORL reader pos w/condvar" };
    pthread_t mScanThread {};
    sync::Object mDurationsMutex { "Duration Lists" };
    std::array<std::deque<std::array<char, ScanHeader::TimingSize>>, MaxScanQty> mDurations;
    QVector<ScanEntry> mScans; // under mConfigMutex
    EncoderConfig mEncoderConfig; // under mConfigMutex
    std::atomic<int> mTrigMode { 2 };
    std::atomic<double> mPeriod { 0.01 };
    sync::CondVarBool mTrigPaused { "VORL trig paused" };
    std::atomic<bool> mTriggerReady { false };
    QHash<QString, QString> mFeatureSelections;

    QElapsedTimer mFrameTimer; // scan thread, started before it runs

private:
    static void* scanThreadStart(void* master);
    /// The oldest reader position that keeps only frames still in the ring.
    quint64 oldestHeldPosition() const;
    bool nextSlotHeld() const;
    void countOverrun();
    void logScanThreadFailure(const QString& text);
    /// Puts `entry` at `index` in a fresh list, under mConfigMutex.
    void replaceScan(int index, const ScanEntry& entry);

    mutable sync::Object mConfigMutex { "VORL scan list" };
    sync::CondVar mWake { "VORL stop request" };
    std::atomic<bool> mStop { false };
    std::atomic<bool> mForceNoReader { false };
    std::atomic<bool> mLoopStarted { false };
    std::atomic<bool> mThreadEnding { false }; // past its last wait
    bool mThreadJoinable = false; // the device's own thread only
    quint64 mReservedId = 0; // under mReaderPosition's mutex
    std::atomic<quint64> mFramesOverrun { 0 };
    QElapsedTimer mOverrunWarning; // scan thread
};

} // namespace vorl
} // namespace zel
