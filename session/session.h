#pragma once

#include "session/frames/frame.h"

#include "paramsys/leafinput.h"
#include "paramsys/param.h"
#include "paramsys/paramlistt.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

// The session of an open file: its cursors, annotations and views, the live
// encoder position, and the acquisition. It takes a device of the device
// library, keeps it in step with the configuration's user state, hands every
// completed frame to its receivers (recorder, source, view threads) in id
// order, records a live run and stops a recording when the disk runs low.
// The file creates it by its class name "session::Session" and reaches it
// through the meta-object, so the configuration never includes this library.

class QDBusPendingCallWatcher;
class QThread;

namespace zel {
namespace vorl {
class Device;
}
namespace device {
class UT;
}
namespace config {
class Config;
class File;
} // namespace config
namespace param {
class Watcher;
}
} // namespace zel

namespace zel::session {

class CursorList;
class EncoderPos;
class Recorder;
class Source;
class View;

class Session : public param::Param, public FrameOwner
{
    Q_OBJECT
public:
    Session(param::Param* parent, const QString& name);
    ~Session() override;

    // An annotation of that name, else the cursor of that name; throws the
    // child-not-found exception when neither list holds it.
    param::Param* findCursorOrAnnotation(const QString& name) const;
    // A new reference to the frame last sent (the empty frame before any).
    Frame currentFrame() const;

    EncoderPos* encoderPos() const { return mEncoderPos; }
    param::LeafInput<BaseType<bool>>* enabled() const { return mEnabled; }
    CursorList* cursors() const { return mCursors; }
    CursorList* annotations() const { return mAnnotations; }
    param::ParamListT<View>* views() const { return mViews; }
    Recorder* recorder() const { return mRecorder; }
    Source* source() const { return mSource; }
    param::Watcher* watcher(const QString& name) const;

    vorl::Device* device() const { return mDevice.load(); }
    quint64 readerPosition() const { return mReaderPosition.load(); }
    int trigMode() const { return mTrigMode.load(); }
    // The pulse repetition period (µs) last reported; -1 before any.
    double constantPrfPeriod() const { return mConstantPrf; }
    // Frames of the device that never reached the receivers: ids passed by
    // the ring, and gaps of the frame counters in the frame headers.
    quint64 lostFrames() const { return mLostFrames.load(); }
    quint64 counterGaps() const { return mCounterGaps.load(); }
    // Frames of this session that some receiver still holds.
    int liveFrames() const { return mLink->liveFrames.load(); }

    // Frame receivers: a receiver in another thread gets the queued signal
    // newFrame; one in the session's thread a posted frame event that calls
    // the named slot. `slot` is a normalised signature with Qt's code digit.
    bool connectFrameReceiver(QObject* receiver, const char* slot);
    bool disconnectFrameReceiver(QObject* receiver, const char* slot);
    bool connectNewFrame(QObject* receiver, const char* slot) { return connectFrameReceiver(receiver, slot); }
    // How many receivers a frame reaches now: a view's thread connects once
    // it runs, and a frame sent before that never reaches it.
    int frameReceiverCount() const;

    // No device held, or the held one idle.
    bool isDeviceIdle() const;
    // Brings the device and the recorder to rest; false when they did not
    // within the bound (30 s).
    bool waitForDeviceIdle();
    // Restarts a running acquisition so that a changed set-up takes effect.
    void reconfigureDevice();
    // Stops acquiring (with `release` also lets the device go); false when
    // device or recorder did not come to rest.
    bool stopAcquisition(bool release);
    void requestStop();

    int checkValue(QString& reason) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // FrameOwner: release runs in whatever thread drops the last handle,
    // the device's real-time thread included; it waits for no transaction.
    void frameReleased(quint64 id) override;
    vorl::Device* frameDevice() const override { return mDevice.load(); }

    // How often the file asked for a re-synchronisation of the device.
    int syncRequestCount() const { return mSyncRequests; }

    // How long the destructor and waitForDeviceIdle wait (tests shorten it).
    void setIdleBoundMs(int ms) { mIdleBoundMs = ms; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

signals:
    void acquisitionStarting();
    void newFrame(zel::session::Frame frame);
    void stopRequested();
    void error(QString msg, QString details);
    void constantPrfChanged(double prf);
    void waitingForVoltage(bool waiting);

public slots:
    void syncState(bool expectTransaction);
    void syncState();
    void asyncEmitStopRequested();
    void verifyStorage();
    void prepareAndSendNewFrame();
    void handleSrfExpired();
    // Kept so the slots stand where callers by index expect them: this
    // system has no voltage service to report back.
    void handleSetVoltageCompletion(QDBusPendingCallWatcher* watcher);
    void handleUtVoltageChanged(int voltage);
    void handlePaVoltageChanged(int voltage);
    void checkHvSupplyState(uint state);
    void toggleHoldTorture();
    void holdTorture();
    void injectEncoderPower();
    // The file's request after a device set-up change.
    void requestSyncState();

private slots:
    void applyLatestEncoderPosition();
    void beginRecordingAtSwitch();
    void reportRecordingFailure(QString message, QString details);
    void reportLosses();

private:
    struct Receiver
    {
        QPointer<QObject> object;
        QByteArray slot;
    };

    config::File* file() const;
    config::Config* config() const;
    void syncStateLocked();
    // After a failed synchronisation: a held device that failed to start
    // sets the user state back to Stop.
    void releaseFailedStart();
    bool releaseDevice();
    void startDevice(vorl::Device* device);
    void updateRunningDevice(vorl::Device* device);
    void setupTrigger(vorl::Device* device);
    void setSrf(vorl::Device* device);
    void configureScans(vorl::Device* device);
    void applyLiveSettings(vorl::Device* device);
    void configureEncoders(vorl::Device* device);
    void applyEncoderResetPositions();
    void setConstantPrfPeriod(double period);
    void connectRecordingCheck(bool connect);
    void sendFrame(const Frame& frame);
    void postEncoderPosition(double scan, double index);
    void acknowledge(param::Watcher* watcher);
    void disconnectRecordingSwitch();
    bool deviceAndRecorderAtRest() const;

    std::shared_ptr<FrameLink> mLink;
    param::Watcher* mBasicParamsWatcher;
    param::Watcher* mMajorParamsWatcher;
    param::Watcher* mLiveWatcher;
    param::Watcher* mSrfWatcher;
    param::Watcher* mEncInitPosWatcher;
    param::Watcher* mPaVoltageWatcher;
    param::Watcher* mMonoVoltageWatcher;
    EncoderPos* mEncoderPos;
    param::LeafInput<BaseType<bool>>* mEnabled;
    CursorList* mCursors;
    CursorList* mAnnotations;
    param::ParamListT<View>* mViews;

    std::atomic<vorl::Device*> mDevice { nullptr };
    QPointer<device::UT> mDeviceEntry;
    std::mutex mProduceMutex; // one producer at a time
    mutable std::mutex mCurrentMutex;
    Frame mCurrentFrame; // under mCurrentMutex
    std::atomic<quint64> mReaderPosition { 0 };
    std::atomic<bool> mRunOpen { false }; // begun, its empty frame not sent yet
    std::atomic<quint64> mLostFrames { 0 };
    std::atomic<quint64> mCounterGaps { 0 };
    std::atomic<quint64> mReportedLosses { 0 };
    std::atomic<bool> mLossReportPending { false };
    quint32 mLastCounter = 0; // production thread
    bool mHaveCounter = false;

    Recorder* mRecorder = nullptr;
    QThread* mRecorderThread = nullptr;
    // Set by the recorder thread as it finishes: what it did is ordered
    // before the destructor's deletes after wait() (Qt's join is invisible
    // to ThreadSanitizer).
    std::atomic<bool> mRecorderThreadEnded { false };
    Source* mSource = nullptr;
    bool mWaitingForIdle = false;
    bool mOfflinePlaying = false;
    bool mRecordingSwitchConnected = false;
    std::atomic<int> mTrigMode { 1 };
    double mConstantPrf = -1.0;
    int mExtraShots = 0;
    int mSingleShotScans = 0;
    int mIdleBoundMs = 30000;
    int mSyncRequests = 0;

    mutable std::mutex mReceiversMutex;
    QVector<Receiver> mReceivers; // under mReceiversMutex

    std::mutex mEncoderMutex;
    double mPendingScan = 0.0; // under mEncoderMutex
    double mPendingIndex = 0.0;
    std::atomic<bool> mEncoderUpdatePending { false };

    QTimer mHoldTortureTimer;
};

} // namespace zel::session
