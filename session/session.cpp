/*
 * Runs the acquisition for one open file: it holds a device, programs it from the configuration
 * and passes its frames on. Parameter changes and device status changes meet in syncState(), which
 * compares the wanted user state with what the device does and starts, updates, stops or releases
 * it. Frames take another path: the device's thread calls prepareAndSendNewFrame(), which hands
 * them to receivers by posted event or queued signal, and released frames report back through
 * frameReleased(). A frame with id 0 and no data ends a run, and the teardown relies on its
 * delivery.
 */
#include "session/session.h"

#include "dorvutils/catchall.h"
#include "session/cursors/cursorlist.h"
#include "session/device/devicesetup.h"
#include "session/device/scaninputs.h"
#include "session/encoderpos.h"
#include "session/recording/recorder.h"
#include "session/recording/source.h"
#include "session/views/view.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/fullaperturepravailable.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderinvert.h"
#include "config/inspection/encoderresolution.h"
#include "config/inspection/encoderresetposition.h"
#include "config/inspection/encoderresetpositionto.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodertickwidth.h"
#include "config/inspection/encodertype.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevfeatsel.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionencodertrigger.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/inspection/inspectionrecordingdeviceready.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/paut.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "device/storage.h"
#include "device/storagelowdiskspace.h"
#include "device/ut.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "vorl/device.h"
#include "ylib/demangledname.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <cmath>
#include <functional>

namespace zel::session {

using param::Transaction;

namespace {

const char* const kSyncSignature = "void zel::session::Session::syncState(bool)";

// The scan at a place of the configuration's list, counting scans only.
const config::Scan* scanAt(config::Config* config, int index)
{
    // Children that are not scans do not advance the count: in a list of scan, other, scan, index
    // 1 gives the third child. An index past the last scan gives null, which applyLiveSettings()
    // treats as having no curve.
    int i = 0;
    for (param::Param* child : config->scans()->children()) {
        if (auto* scan = dynamic_cast<config::Scan*>(child)) {
            if (i++ == index)
                return scan;
        }
    }
    return nullptr;
}

devicesetup::EncoderAxis encoderAxisInput(config::EncodersConfig::Encoder* axis)
{
    devicesetup::EncoderAxis in;
    in.type = axis->encoderType()->value().toInt();
    in.tickWidth = axis->tickWidth()->value().value();
    in.resetPositionTo = axis->resetPositionTo()->value().value();
    in.start = axis->start()->value().value();
    in.step = axis->step()->value().value();
    in.invert = axis->invert()->value().value();
    return in;
}

} // namespace

// The child parameters exist for every session, but the recorder, its thread, the source and the
// watcher connections are made only for a file on the open-files list. For other files mRecorder
// and mSource stay null, so code that uses them has to test them first.
Session::Session(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mLink(std::make_shared<FrameLink>())
{
    Transaction guard(false);
    // Frames share the link rather than pointing at the session, so one that outlives the session
    // finds owner cleared by the destructor.
    mLink->owner = this;
    mBasicParamsWatcher = new param::Watcher(this, QStringLiteral("basicParamsWatcher"));
    mMajorParamsWatcher = new param::Watcher(this, QStringLiteral("majorParamsWatcher"));
    mLiveWatcher = new param::Watcher(this, QStringLiteral("liveWatcher"));
    mSrfWatcher = new param::Watcher(this, QStringLiteral("srfWatcher"));
    mEncInitPosWatcher = new param::Watcher(this, QStringLiteral("encInitPosWatcher"));
    mPaVoltageWatcher = new param::Watcher(this, QStringLiteral("paVoltageWatcher"));
    mMonoVoltageWatcher = new param::Watcher(this, QStringLiteral("monoVoltageWatcher"));
    mEncoderPos = new EncoderPos(this, QStringLiteral("encoderPos"));
    mEnabled = new param::LeafInput<BaseType<bool>>(this, QStringLiteral("enabled"), BaseType<bool>(true));
    mCursors = new CursorList(this, QStringLiteral("cursors"));
    mAnnotations = new CursorList(this, QStringLiteral("annotations"));
    mViews = new param::ParamListT<View>(this, QStringLiteral("views"));
    mHoldTortureTimer.setSingleShot(true);

    config::File* owner = file();
    const param::System* system = param::System::instance();
    const bool onFileList = owner && system && system->files() && owner->parentParam() == system->files();
    if (!onFileList) {
        // A file held outside the open-files list never acquires.
        if (!mEnabled->isLocked() && mEnabled->value().value()) {
            // With this value false, syncStateLocked() returns before it looks for a device to
            // hold. A locked value is left as it is.
            mEnabled->setValue(BaseType<bool>(false));
            mEnabled->setChangeStamp(nextChangeStamp());
            mEnabled->markAffected();
        }
        return;
    }

    mRecorderThread = new QThread();
    mRecorderThread->setObjectName(owner->objectName() + QStringLiteral("RecoderThread"));
    // Session is passed as a plain pointer and not as the QObject parent, since Qt refuses to move
    // an object with a parent to another thread. The destructor therefore deletes the recorder
    // itself.
    mRecorder = new Recorder(this);
    mRecorder->moveToThread(mRecorderThread);
    // Queued even though beginNewRecording() also emits this from the session's own thread: the
    // error is then reported after the device start in progress has returned, not in the middle of
    // it.
    connect(mRecorder, &Recorder::recordingFailed, this, &Session::reportRecordingFailure, Qt::QueuedConnection);
    // A recording that failed to start or to write asks for the stop: the
    // state leaves "Record", which the window's Record button follows.
    connect(this, &Session::stopRequested, this, [this] {
        logger::logExceptions(QStringLiteral("zel::session::Session stopping on request"), [this] { stopAcquisition(false); });
    });
    // Runs in the ending thread itself; the store pairs with the acquire load that follows wait()
    // in the destructor.
    connect(mRecorderThread, &QThread::finished, mRecorderThread,
            [this] { mRecorderThreadEnded.store(true, std::memory_order_release); }, Qt::DirectConnection);
    // Storing frames yields to the acquisition and the display.
    mRecorderThread->start(QThread::LowestPriority);
    // Goes through the recorder's event loop, so that the timer is created in, and belongs to, the
    // recorder's thread.
    QMetaObject::invokeMethod(mRecorder, "armCheckpointTimer", Qt::QueuedConnection);
    mSource = new Source(this);

    mCursors->setValidationMode(2);
    mAnnotations->setValidationMode(2);
    addDependency(mMajorParamsWatcher);
    // The major watcher is left out on purpose of this list: its changes do not start a
    // synchronisation here, and checkValue() refuses them while the device is running.
    for (param::Watcher* w : {mBasicParamsWatcher, mLiveWatcher, mSrfWatcher, mEncInitPosWatcher, mPaVoltageWatcher,
                              mMonoVoltageWatcher})
        w->connectAffectedTo(this, SLOT(syncState()));

    config::Config* cfg = owner->config();
    config::Inspection* inspection = cfg->inspection();
    config::EncodersConfig* encoders = cfg->encoders();
    mBasicParamsWatcher->addDependency(inspection->device());
    mBasicParamsWatcher->addDependency(cfg->userState());
    mMajorParamsWatcher->addDependency(cfg->scans());
    mMajorParamsWatcher->addDependency(inspection->device());
    mMajorParamsWatcher->addDependency(inspection->deviceFeaturesSelections());
    mMajorParamsWatcher->addDependency(encoders->setup());
    for (config::EncodersConfig::Encoder* axis : {encoders->scanAxis(), encoders->indexAxis()}) {
        mMajorParamsWatcher->addDependency(axis->encoderType());
        mMajorParamsWatcher->addDependency(axis->step());
        mMajorParamsWatcher->addDependency(axis->resolution());
        mMajorParamsWatcher->addDependency(axis->start());
        mMajorParamsWatcher->addDependency(axis->invert());
        mEncInitPosWatcher->addDependency(axis->resetPosition());
    }
    mSrfWatcher->addDependency(inspection->maxFrameRate());
    // Both watchers share the same rule and differ only in the voltage they follow. They react to
    // paut and the user state as well, not to the voltage alone.
    for (param::Watcher* w : {mMonoVoltageWatcher, mPaVoltageWatcher}) {
        w->addDependency(w == mMonoVoltageWatcher ? static_cast<param::Param*>(inspection->voltageMono())
                                                  : static_cast<param::Param*>(inspection->voltagePA()));
        w->addDependency(cfg->paut());
        w->addDependency(cfg->userState());
    }
    encoders->setup()->connectAffectedTo(this, SLOT(injectEncoderPower()));
}

// The order is what keeps this sound: stop the device, deliver what is in flight, drop the
// session's own frame, cut the link, release the device, then end the recorder's thread. The two
// delivery waits are bounded by mIdleBoundMs, so frames that stay held delay the destruction but
// do not block it.
Session::~Session()
{
    // Stop first: a triggering device is never just let go.
    Transaction guard(false);
    if (vorl::Device* device = mDevice.load()) {
        try {
            device->stopTrig();
        } catch (const Exception& e) {
            logger::warn(path() + QStringLiteral(" stopping the device: ") + e.message());
        }
    }
    // Frames still in flight (events, queued signals) are delivered and
    // released; the recorder concludes on the run's empty frame.
    auto deliverWhile = [this](const std::function<bool()>& busy) {
        QElapsedTimer timer;
        timer.start();
        while (busy() && timer.elapsed() < mIdleBoundMs) {
            // The recorder takes a transaction to conclude its recording. If this thread kept its
            // own during the wait, the recorder could not come to rest before the time ran out.
            Transaction::suspend();
            QCoreApplication::sendPostedEvents(nullptr, FrameEvent::FrameEventType);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(1);
            Transaction::resume();
        }
    };
    deliverWhile([this] { return !deviceAndRecorderAtRest(); });
    {
        std::lock_guard<std::mutex> lock(mCurrentMutex);
        // The session itself holds the newest frame, so the live count cannot reach zero until
        // this reference is gone.
        mCurrentFrame = Frame();
    }
    deliverWhile([this] { return mLink->liveFrames.load() > 0; });
    if (mLink->liveFrames.load() > 0)
        logger::warn(path() + QStringLiteral(" goes with %1 frames still held").arg(mLink->liveFrames.load()));
    {
        // Frames released from now on do nothing.
        std::lock_guard<std::mutex> lock(mLink->mutex);
        mLink->owner = nullptr;
    }
    // The pointer is taken away first, so frameReleased() and the other slots that load it find
    // null from here on. Only an idle device is released.
    if (vorl::Device* device = mDevice.exchange(nullptr)) {
        QObject::disconnect(device, nullptr, this, nullptr);
        if (device->status() == vorl::Device::Idle)
            device->release();
        else
            logger::warn(path() + QStringLiteral(": the device did not stop; it stays held"));
    }
    if (mRecorderThread) {
        // The normal end is the empty frame delivered above. A recorder that did not get it is
        // concluded from this thread, before its own thread is told to quit.
        if (!mRecorder->isIdle())
            mRecorder->stopRecording();
        mRecorderThread->quit();
        mRecorderThread->wait();
        (void)mRecorderThreadEnded.load(std::memory_order_acquire);
        // The thread has ended, so nothing runs in the recorder any more and it can be deleted
        // from here.
        delete mRecorder;
        delete mRecorderThread;
    }
    delete mSource;
    delete mViews;
    delete mCursors;
    delete mAnnotations;
}

config::File* Session::file() const
{
    return qobject_cast<config::File*>(const_cast<param::Param*>(parentParam()));
}

// Null without a parent file. syncState() checks the parent before it calls the methods beneath
// it, which is why they use the result without a test.
config::Config* Session::config() const
{
    config::File* f = file();
    return f ? f->config() : nullptr;
}

param::Watcher* Session::watcher(const QString& name) const
{
    for (param::Watcher* w : {mBasicParamsWatcher, mMajorParamsWatcher, mLiveWatcher, mSrfWatcher, mEncInitPosWatcher,
                              mPaVoltageWatcher, mMonoVoltageWatcher}) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

param::Param* Session::findCursorOrAnnotation(const QString& name) const
{
    Transaction guard(true);
    // Annotations come first: a name present in both lists gives the annotation.
    if (mAnnotations->hasChild(name))
        return (*mAnnotations)[name];
    return (*mCursors)[name];
}

Frame Session::currentFrame() const
{
    // The device's thread replaces this member during a run, so the copy is made under the lock;
    // the copy then holds the frame for the caller.
    std::lock_guard<std::mutex> lock(mCurrentMutex);
    return mCurrentFrame;
}

int Session::checkValue(QString& reason) const
{
    Transaction guard(true);
    // A change to a major parameter is refused (0) unless the device is idle or absent. The
    // explanation is added only when the caller passed a non-null string; an empty but non-null
    // one receives it.
    if (mMajorParamsWatcher->isModified() && !isDeviceIdle()) {
        if (!reason.isNull())
            reason += tr("cannot change crucial settings while session is active");
        return 0;
    }
    return 2;
}

// --- frame delivery ---

int Session::frameReceiverCount() const
{
    // Receivers are kept in two places: those in the session's thread in mReceivers, the others as
    // connections to newFrame(). A run with the source and the recorder registered gives 1 + 1 =
    // 2.
    std::lock_guard<std::mutex> lock(mReceiversMutex);
    return mReceivers.size() + receivers(SIGNAL(newFrame(zel::session::Frame)));
}

// Opens one of two routes. A receiver in another thread gets a queued connection to newFrame();
// one in the session's thread is listed and gets posted events, which eventFilter() turns into
// calls. The waiting loops of the session can send those events by type, without running the whole
// event loop.
bool Session::connectFrameReceiver(QObject* receiver, const char* slot)
{
    if (!receiver || !slot)
        return false;
    if (receiver->thread() != thread()) {
        const QByteArray signal = QMetaObject::normalizedSignature("newFrame(zel::session::Frame)");
        const int signalIndex = metaObject()->indexOfSignal(signal.constData());
        const int slotIndex = receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot + 1));
        if (slotIndex < 0)
            return false;
        // A unique connection that exists already makes Qt return an invalid one, so registering
        // twice answers false on this route, while the list below answers true.
        return bool(QMetaObject::connect(this, signalIndex, receiver, slotIndex,
                                         Qt::QueuedConnection | Qt::UniqueConnection));
    }
    // invokeMethod() wants the bare name: "1processNewFrame(zel::session::Frame)" becomes
    // "processNewFrame".
    QByteArray name(slot + 1);
    name.truncate(name.indexOf('('));
    std::lock_guard<std::mutex> lock(mReceiversMutex);
    for (const Receiver& r : mReceivers) {
        if (r.object == receiver && r.slot == name)
            return true;
    }
    // Qt requires a filter and the object it watches to live in the same thread, which the test at
    // the top has made sure of.
    receiver->installEventFilter(this);
    mReceivers.append({receiver, name});
    // A receiver that goes is dropped at once.
    connect(receiver, &QObject::destroyed, this, [this, receiver] {
        std::lock_guard<std::mutex> guard(mReceiversMutex);
        for (int i = mReceivers.size() - 1; i >= 0; --i) {
            // The QPointer already reads null when destroyed() is emitted, so the null test is
            // what finds the entry.
            if (mReceivers.at(i).object.isNull() || mReceivers.at(i).object == receiver)
                mReceivers.removeAt(i);
        }
    }, Qt::DirectConnection);
    return true;
}

bool Session::disconnectFrameReceiver(QObject* receiver, const char* slot)
{
    if (!receiver || !slot)
        return false;
    if (receiver->thread() != thread()) {
        const int signalIndex = metaObject()->indexOfSignal("newFrame(zel::session::Frame)");
        const int slotIndex = receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot + 1));
        if (slotIndex < 0)
            return false;
        return QMetaObject::disconnect(this, signalIndex, receiver, slotIndex);
    }
    // The name is cut down exactly as at registration, otherwise the comparison with the stored
    // entry would fail.
    QByteArray name(slot + 1);
    name.truncate(name.indexOf('('));
    std::lock_guard<std::mutex> lock(mReceiversMutex);
    receiver->removeEventFilter(this);
    bool removed = false;
    for (int i = mReceivers.size() - 1; i >= 0; --i) {
        if (mReceivers.at(i).object == receiver && mReceivers.at(i).slot == name) {
            mReceivers.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

bool Session::eventFilter(QObject* watched, QEvent* event)
{
    // Other events go on to the receiver untouched. A frame event is consumed here even if the
    // slot fails, so the receiver's own event handling does not see it.
    if (event->type() != FrameEvent::FrameEventType)
        return false;
    auto* frameEvent = static_cast<FrameEvent*>(event);
    QByteArray slot;
    Frame frame;
    {
        // sendFrame() posts under this lock from the production thread: the
        // event's contents are then ordered for ThreadSanitizer too, which
        // does not see the lock of Qt's post-event queue.
        std::lock_guard<std::mutex> lock(mReceiversMutex);
        slot = frameEvent->slot;
        frame = frameEvent->frame;
    }
    // The lock is free again at this point, because a receiver may unregister from within its
    // slot, as Source does on the empty frame, and that takes the same mutex. Exceptions end here
    // and do not pass through Qt's event delivery.
    try {
        QMetaObject::invokeMethod(watched, slot.constData(), Qt::AutoConnection, Q_ARG(zel::session::Frame, frame));
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logger::error(path() + QStringLiteral(" frame receiver failed: ") + message);
        });
    }
    return true;
}

// Called from the device's thread. Both routes opened by connectFrameReceiver() only queue the
// frame, so the producer does not wait for a receiver. Each queued event or signal carries its own
// Frame and so holds the frame until it is handled.
void Session::sendFrame(const Frame& frame)
{
    {
        std::lock_guard<std::mutex> lock(mReceiversMutex);
        for (const Receiver& r : mReceivers) {
            QObject* receiver = r.object.data();
            // A receiver that moved to another thread gets nothing until it
            // registers again.
            if (receiver && receiver->thread() == thread())
                QCoreApplication::postEvent(receiver, new FrameEvent(frame, r.slot, receiver));
        }
    }
    emit newFrame(frame);
}

void Session::postEncoderPosition(double scan, double index)
{
    {
        std::lock_guard<std::mutex> lock(mEncoderMutex);
        mPendingScan = scan;
        mPendingIndex = index;
    }
    // One pending update at a time; the latest position wins.
    if (!mEncoderUpdatePending.exchange(true))
        QMetaObject::invokeMethod(this, "applyLatestEncoderPosition", Qt::QueuedConnection);
}

void Session::applyLatestEncoderPosition()
{
    // The flag is cleared before the position is read. A position stored after the read then
    // queues a new update; with the order reversed it could be left unshown.
    mEncoderUpdatePending.store(false);
    double scan = 0.0;
    double index = 0.0;
    {
        std::lock_guard<std::mutex> lock(mEncoderMutex);
        scan = mPendingScan;
        index = mPendingIndex;
    }
    try {
        mEncoderPos->setActual(scan, index);
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" encoder position: ") + e.message());
    }
}

void Session::prepareAndSendNewFrame()
{
    // Runs in the device's acquisition thread: it takes no transaction and
    // never blocks on the session's thread.
    vorl::Device* device = mDevice.load();
    if (!device)
        return;
    // One producer at a time: the step from the current frame to the next, and the plain counter
    // members, belong together.
    std::lock_guard<std::mutex> producing(mProduceMutex);
    try {
        const quint64 latest = device->latestCompletedFrameId();
        for (;;) {
            // Each pass moves on by one frame until the session has caught up with the device:
            // with frame 4 current and 7 completed, it sends 5, 6 and 7. One signal may therefore
            // stand for several frames.
            Frame current = currentFrame();
            const quint64 id = current.id();
            // A run that ended before its first frame ends with its empty
            // frame too, or the recorder would wait for it.
            const bool endOfEmptyRun = latest == 0 && id == 0 && mRunOpen.load();
            if (id == latest && !endOfEmptyRun)
                break;
            // An id lower than the current one means that numbering began anew. With frame 40
            // current and 3 completed, the empty frame closes the old run, the current id becomes
            // 0, and the loop goes on with frames 1 to 3. With 0 completed it stops after the
            // empty frame.
            if (latest == 0 || latest < id) {
                // Cleared before the empty frame goes out, so that a run without frames is closed
                // once and not again at the next signal.
                mRunOpen.store(false);
                // The run ended (or the device started again): the empty frame
                // tells every receiver.
                auto* record = new FrameData(0, vorl::FrameData(), mLink);
                Frame empty(record);
                if (id != 0)
                    current.setNext(empty);
                {
                    std::lock_guard<std::mutex> lock(mCurrentMutex);
                    mCurrentFrame = Frame();
                }
                // Counters of two runs must not be compared, or the jump between them would count
                // as lost frames.
                mHaveCounter = false;
                postEncoderPosition(0.0, 0.0);
                sendFrame(empty);
                if (latest == 0)
                    break;
                continue;
            }
            quint64 next = id + 1;
            vorl::FrameData data = device->frame(next);
            if (data.isNull()) {
                // Passed by the ring: go on from the oldest frame still held.
                while (data.isNull() && next < latest)
                    data = device->frame(++next);
                if (data.isNull())
                    break; // nothing can be fetched now; the next signal retries
                // Counts the frames skipped: with frame 10 current and 15 the oldest one still
                // held, next is 15 and 15 - 10 - 1 = 4 frames, 11 to 14, are lost.
                mLostFrames.fetch_add(next - id - 1);
            }
            auto* record = new FrameData(next, data, mLink);
            Frame frame(record);
            if (id != 0)
                current.setNext(frame);
            {
                std::lock_guard<std::mutex> lock(mCurrentMutex);
                mCurrentFrame = frame;
            }
            double scan = 0.0;
            double index = 0.0;
            // Data too short for a header leaves the counter state alone, and the position is
            // reported as 0, 0.
            if (data.size() >= vorl::ScanHeader::Size) {
                const vorl::ScanHeader header = vorl::ScanHeader::read(data.data());
                scan = header.scanAxisPosition / 1000.0;
                index = header.indexAxisPosition / 1000.0;
                const quint32 counter = header.frameCounter;
                // Acquisitions the device itself dropped: the counters moved
                // on by more than the ids.
                const quint64 counterStep = (counter - mLastCounter) & 0x3FFFFFFFu;
                // The mask takes the difference modulo 2^30, so a counter that goes from
                // 0x3FFFFFFF to 1 has moved by 2. Ids skipped by the ring are already in
                // mLostFrames and are subtracted: a counter step of 3 over an id step of 1 adds 2.
                if (mHaveCounter && id != 0 && counterStep > next - id)
                    mCounterGaps.fetch_add(counterStep - (next - id));
                mLastCounter = counter;
                mHaveCounter = true;
            }
            postEncoderPosition(scan, index);
            sendFrame(frame);
        }
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" frame delivery: ") + e.message());
    }
    // Reported through the session's thread, with one report pending at most, so a burst of losses
    // does not flood the user with messages.
    if (mLostFrames.load() + mCounterGaps.load() != mReportedLosses.load() && !mLossReportPending.exchange(true))
        QMetaObject::invokeMethod(this, "reportLosses", Qt::QueuedConnection);
}

void Session::reportLosses()
{
    // Cleared before the counters are read, so that a loss counted later can queue another report.
    mLossReportPending.store(false);
    const quint64 lost = mLostFrames.load();
    const quint64 gaps = mCounterGaps.load();
    const quint64 total = lost + gaps;
    // The message gives running totals, not the new losses alone: 4 reported earlier and 2 more
    // since then give a message of 6. An unchanged total gives none.
    const quint64 before = mReportedLosses.exchange(total);
    if (total == before)
        return;
    const QString details = tr("%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the "
                               "frame counters).")
                                .arg(total)
                                .arg(lost)
                                .arg(gaps);
    logger::warn(path() + QStringLiteral(": ") + details);
    emit error(tr("Frames were lost during the acquisition."), details);
}

void Session::frameReleased(quint64 id)
{
    // The empty frame has id 0, so its release sets the reader position back to 0. When it is
    // there already, the device needs no word of it.
    if (id == 0 && mReaderPosition.load() == 0)
        return;
    mReaderPosition.store(id);
    vorl::Device* device = mDevice.load();
    if (!device)
        return;
    device->setReaderPosition(id);
    // Time-based pacing: the next shot once the period is over and every
    // frame before the newest one has been let go. The end of the period
    // may also trigger (handleSrfExpired): whichever takes the flag shoots.
    if (mTrigMode.load() == 1 && id != 0 && device->status() == vorl::Device::Triggering && device->takeSrfExpired())
        device->softTrig(false);
}

void Session::handleSrfExpired()
{
    vorl::Device* device = mDevice.load();
    if (!device || device->status() != vorl::Device::Triggering)
        return;
    // The newest frame is still held by mCurrentFrame, so the reader can be at most one behind.
    // With frame 8 current the shot is given at reader position 7. At 6 the expiry flag is not
    // taken, and frameReleased() finds it when frame 7 is let go.
    if (currentFrame().id() - 1 == mReaderPosition.load() && device->takeSrfExpired())
        device->softTrig(false);
}

// --- acquisition state ---

bool Session::isDeviceIdle() const
{
    // Having no device counts as idle, so waits and checks pass for an offline unit or a disabled
    // session.
    vorl::Device* device = mDevice.load();
    return !device || device->status() == vorl::Device::Idle;
}

bool Session::deviceAndRecorderAtRest() const
{
    return isDeviceIdle() && (!mRecorder || mRecorder->isIdle());
}

void Session::acknowledge(param::Watcher* watcher)
{
    watcher->acknowledge(nextChangeStamp());
}

void Session::syncState()
{
    syncState(false);
}

// The single entry point for bringing the device in line with the configuration; the argument is
// not used. A missing parent file throws to the caller. A failure below is handled here instead:
// the storage check is disconnected, a start that failed falls back to Stop, and error() tells the
// user.
void Session::syncState(bool)
{
    Transaction guard(false);
    config::File* owner = file();
    if (!owner)
        throw Exception(
            path() + QStringLiteral(".parent<>() ") + objectName() + QStringLiteral(" has no parent"),
            Exception::SeverityError);
    try {
        syncStateLocked();
    } catch (...) {
        zel::reportCaught([this](const QString& message) {
            connectRecordingCheck(false);
            logger::warn(QLatin1String(kSyncSignature) + QStringLiteral(" exception:") + message);
            releaseFailedStart();
            emit error(tr("An error occured while configuring the acquisition hardware.\nContact support for help."),
                       message);
        });
    }
    // Reached after a handled failure too, so the major changes seen so far count as dealt with
    // either way.
    acknowledge(mMajorParamsWatcher);
}

void Session::releaseFailedStart()
{
    // A device that failed to start stays at rest: Play or Record would
    // stay pressed over an acquisition that does not happen. An update that
    // failed while the device triggers keeps the state it runs in; without
    // a device the next synchronisation tries again, as before.
    vorl::Device* device = mDevice.load();
    if (!device || device->status() != vorl::Device::Idle
        || config()->userState()->value().value() == enums::UserState::Stop)
        return;
    config()->userState()->setValue(enums::UserState::Value(enums::UserState::Stop));
}

// Answers false when the device is still running after mIdleBoundMs. It then stays held with its
// connections, and the caller returns to try again at a later synchronisation.
bool Session::releaseDevice()
{
    vorl::Device* device = mDevice.load();
    if (!device)
        return true;
    // A triggering device is stopped before it is let go: the run's empty
    // frame reaches the receivers and the device comes to rest first.
    if (device->status() != vorl::Device::Idle) {
        device->stopTrig();
        QElapsedTimer timer;
        timer.start();
        while (device->status() != vorl::Device::Idle && timer.elapsed() < mIdleBoundMs) {
            // This loop blocks the session's event loop, so frame events are sent by hand, and the
            // transaction is lent out meanwhile to the threads that need it to finish with their
            // frames.
            Transaction::suspend();
            QCoreApplication::sendPostedEvents(nullptr, FrameEvent::FrameEventType);
            QThread::msleep(1);
            Transaction::resume();
        }
        if (device->status() != vorl::Device::Idle) {
            logger::warn(path() + QStringLiteral(": %1 did not stop; it stays held").arg(device->objectName()));
            return false;
        }
    }
    connectRecordingCheck(false);
    QObject::disconnect(device, nullptr, this, nullptr);
    // Connections and pointer go before the release, so that no call from this session reaches a
    // device that another holder may have by then.
    mDevice.store(nullptr);
    device->release();
    return true;
}

// Works in three steps: let go of a unit that is no longer the selected one, obtain the selected
// one, then act on the user state. It returns early wherever the device has to come to rest first,
// and the queued statusChanged connection brings control back here.
void Session::syncStateLocked()
{
    config::Config* cfg = config();
    config::Inspection* inspection = cfg->inspection();
    const bool enabled = mEnabled->value().value();
    auto wantedUnit = [&]() -> device::UT* {
        if (!enabled || inspection->device()->value().value().isEmpty())
            return nullptr;
        try {
            return dynamic_cast<device::UT*>(inspection->device()->item());
        } catch (const Exception&) {
            return nullptr;
        }
    };
    device::UT* wanted = wantedUnit();
    // An offline unit has no device to release, so only the entry is forgotten. A held device
    // without an entry is released as well, so that the unit is obtained afresh below.
    if (mDeviceEntry && mDeviceEntry != wanted) {
        if (mDeviceEntry->deviceType()->value().value() != enums::Device::Type::Offline && !releaseDevice())
            return; // still running: the next status change tries again
        mDeviceEntry = nullptr;
    } else if (!mDeviceEntry && mDevice.load() && !releaseDevice()) {
        return;
    }
    if (!enabled)
        return;
    // Releasing a device lets other threads at the tree meanwhile: the unit
    // found before may be gone, so it is looked up again.
    wanted = wantedUnit();
    if (!wanted)
        throw Exception(tr("There doesn't seem to be any acquisition devices."), Exception::SeverityFatal);

    if (!mDeviceEntry) {
        if (wanted->deviceType()->value().value() == enums::Device::Type::Offline) {
            mDeviceEntry = wanted;
            mOfflinePlaying = false;
        } else {
            vorl::Device* device = vorl::Device::list().value(wanted->objectName());
            if (!device)
                throw Exception(tr("Could not obtain the acquisition device: ") + wanted->objectName()
                        + QStringLiteral(" VORL interface not found"),
                    Exception::SeverityFatal);
            try {
                device->hold(file()->objectName());
            } catch (const Exception& e) {
                throw Exception(
                    tr("Could not obtain the acquisition device: ") + e.message(), Exception::SeverityFatal);
            }
            // Stored before injectEncoderPower(), which takes the device from this member and
            // would otherwise do nothing.
            mDevice.store(device);
            injectEncoderPower();
            mDeviceEntry = wanted;
            // Queued, so the status is handled in the session's thread and after the call that
            // changed it has returned, such as stopTrig() below.
            connect(device, &vorl::Device::statusChanged, this, qOverload<>(&Session::syncState),
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
    }
    acknowledge(mBasicParamsWatcher);

    const int userState = cfg->userState()->value().value();
    // mWaitingForIdle stops the device for a reconfiguration while the user state still says Play
    // or Record. Restarting then needs no change of state.
    const bool stopWanted = userState == enums::UserState::Stop || mWaitingForIdle;
    // mDevice is not set for an offline unit, so this branch has to return before the device is
    // used below.
    if (mDeviceEntry->deviceType()->value().value() == enums::Device::Type::Offline) {
        if (stopWanted) {
            mOfflinePlaying = false;
        } else if (!mOfflinePlaying) {
            // Runs once for each change from Stop to playing. Both reset flags are set so that
            // applyEncoderResetPositions() puts both axes at their reset positions, as there is no
            // device to start them.
            mOfflinePlaying = true;
            acknowledge(mMajorParamsWatcher);
            config::EncodersConfig* encoders = cfg->encoders();
            encoders->scanAxis()->resetPosition()->setValue(BaseType<bool>(true));
            encoders->indexAxis()->resetPosition()->setValue(BaseType<bool>(true));
            applyEncoderResetPositions();
            emit acquisitionStarting();
        }
        return;
    }
    vorl::Device* device = mDevice.load();
    if (device->status() == vorl::Device::Stopping)
        return;
    if (stopWanted) {
        // Stopping takes two visits. The first asks the device to stop but leaves the frame signal
        // connected, because the run's empty frame still has to come through it. The second visit
        // finds the device at rest and disconnects.
        if (device->status() == vorl::Device::Triggering) {
            device->stopTrig();
            // Kept connected when the stop only serves a reconfiguration.
            if (userState == enums::UserState::Stop)
                connectRecordingCheck(false);
            mLiveWatcher->disable();
            mSrfWatcher->disable();
        } else {
            mMajorParamsWatcher->disable();
            disconnectRecordingSwitch();
            QObject::disconnect(device, &vorl::Device::latestCompletedFrameIdChanged, this,
                                &Session::prepareAndSendNewFrame);
            QObject::disconnect(device, &vorl::Device::srfExpired, this, &Session::handleSrfExpired);
        }
        return;
    }
    if (device->status() == vorl::Device::Idle)
        startDevice(device);
    else
        updateRunningDevice(device);
}

// Programs an idle device and starts it; the order counts. The trigger mode comes before the live
// settings, which depend on it, the scans are added before their settings are sent, and the
// receivers and the recording are ready before the first shot.
void Session::startDevice(vorl::Device* device)
{
    config::Config* cfg = config();
    // Acknowledged up front, or the first update of the running device would take an old change
    // for a new one and pause.
    acknowledge(mMonoVoltageWatcher);
    acknowledge(mPaVoltageWatcher);
    device->clearScans();
    // Direct, so frames are fetched in the thread that emits the signal, even while the session's
    // thread is busy. Unique, because the connection may still be there from an earlier start.
    connect(device, &vorl::Device::latestCompletedFrameIdChanged, this, &Session::prepareAndSendNewFrame,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    device->setFeatureSelections(cfg->inspection()->deviceFeaturesSelections()->selectionMap());
    setupTrigger(device);
    configureScans(device);
    applyLiveSettings(device);
    configureEncoders(device);
    acknowledge(mLiveWatcher);
    acknowledge(mMajorParamsWatcher);
    // Ids are followed from 0 again: prepareAndSendNewFrame() then asks the device for frame 1
    // first.
    mReaderPosition.store(0);
    {
        std::lock_guard<std::mutex> lock(mCurrentMutex);
        mCurrentFrame = Frame();
    }
    // Every receiver of the run is registered before the first frame: the
    // recording opens now, not when the start signal reaches its thread.
    if (mSource)
        mSource->initSourceForAcquisition();
    // When no recording opened, a later switch to Record has to open it. The flag keeps that slot
    // from being connected twice over several starts.
    if (mRecorder && !mRecorder->beginNewRecording() && !mRecordingSwitchConnected) {
        mRecordingSwitchConnected = cfg->userState()->connectAffectedTo(this, SLOT(beginRecordingAtSwitch()));
    }
    device->beginTrig();
    mRunOpen.store(true);
    if (cfg->userState()->value().value() == enums::UserState::Pause)
        device->pauseTrig();
    else
        device->resumeTrig();
    emit acquisitionStarting();
    // In mode 1 the later shots follow from released frames and expired periods. Without this
    // first shot there would be no frame to set that cycle going.
    if (mTrigMode.load() == 1)
        device->softTrig(false);
    connectRecordingCheck(true);
}

void Session::beginRecordingAtSwitch()
{
    // "Record" during a run opens the recording at the switch; a switch back
    // to "Play" records on to the run's end (stopping there would let the
    // next Record discard it).
    try {
        Transaction guard(false);
        if (!mRecorder || isDeviceIdle())
            return;
        // The answer is false while the state is not Record, and the slot then stays connected for
        // the next change. Once a recording is open, it is no longer needed.
        if (mRecorder->beginNewRecording())
            disconnectRecordingSwitch();
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" opening the recording: ") + e.message());
    }
}

void Session::disconnectRecordingSwitch()
{
    if (!mRecordingSwitchConnected)
        return;
    QObject::disconnect(config()->userState(), SIGNAL(affected()), this, SLOT(beginRecordingAtSwitch()));
    mRecordingSwitchConnected = false;
}

void Session::updateRunningDevice(vorl::Device* device)
{
    config::Config* cfg = config();
    const bool pause = cfg->userState()->value().value() == enums::UserState::Pause;
    // Read before the watchers are acknowledged below. A voltage change thus takes two rounds:
    // this one pauses, and the queued one finds the watchers unmodified and resumes, unless the
    // user wants a pause.
    const bool voltageChanged = mMonoVoltageWatcher->isModified() || mPaVoltageWatcher->isModified();
    if (pause || voltageChanged)
        device->pauseTrig();
    else
        device->resumeTrig();
    acknowledge(mMonoVoltageWatcher);
    acknowledge(mPaVoltageWatcher);
    // The pause of a voltage change ends with the next synchronisation,
    // which nothing else would cause.
    if (voltageChanged && !pause)
        QMetaObject::invokeMethod(this, "syncState", Qt::QueuedConnection);
    if (mLiveWatcher->isModified())
        applyLiveSettings(device);
    if (mEncInitPosWatcher->isModified())
        applyEncoderResetPositions();
    if (mSrfWatcher->isModified())
        setSrf(device);
}

void Session::setupTrigger(vorl::Device* device)
{
    config::Config* cfg = config();
    const int setup = cfg->encoders()->setup()->value().toInt();
    const int trigger = cfg->inspection()->encoderTrigger()->value().toInt();
    const int paut = cfg->paut()->value().toInt();
    const int mode = devicesetup::triggerMode(setup, trigger, paut);
    // Only mode 1 is paced by time and needs a period and its expiry signal. The signal is queued,
    // so handleSrfExpired() runs in the session's thread.
    if (mode == 1) {
        setSrf(device);
        connect(device, &vorl::Device::srfExpired, this, &Session::handleSrfExpired,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    mTrigMode.store(mode);
    device->setTrigMode(mode);
}

void Session::setSrf(vorl::Device* device)
{
    const double rate = config()->inspection()->maxFrameRate()->value().value();
    // Written as a negated comparison so that it refuses NaN as well as 0 and negative rates.
    if (!(rate > 0.0))
        throw Exception(tr("The maximum frame rate must be above 0."), Exception::SeverityError);
    device->setSrf(float(rate));
    acknowledge(mSrfWatcher);
}

void Session::configureScans(vorl::Device* device)
{
    config::Config* cfg = config();
    devicesetup::unwatchProbes(cfg, mMajorParamsWatcher, mLiveWatcher);
    // The frame rate goes into the constant PRF worked out in applyLiveSettings(), so a change to
    // it has to count as a live change too.
    mLiveWatcher->addDependency(cfg->inspection()->maxFrameRate());
    for (param::Param* child : cfg->scans()->children()) {
        if (auto* scan = dynamic_cast<config::Scan*>(child))
            devicesetup::watchScan(*scan, mMajorParamsWatcher, mLiveWatcher);
    }
    const bool fullAperture = cfg->fullAperturePrAvailable()->value().value();
    const QVector<vorl::ScanBaseConfig> bases
        = devicesetup::scanBases(devicesetup::scanInputs(cfg), device->activePaChannelQty(), fullAperture);
    for (const vorl::ScanBaseConfig& base : bases)
        device->addScan(base);
    acknowledge(mLiveWatcher);
}

// Needs two passes: the constant PRF depends on all scans together, and only then can each scan's
// settings be made from it. The inputs are copies, so what is changed in them here does not reach
// the configuration.
void Session::applyLiveSettings(vorl::Device* device)
{
    config::Config* cfg = config();
    QVector<devicesetup::Scan> scans = devicesetup::scanInputs(cfg);
    QVector<devicesetup::PrfScan> prfScans;
    for (const devicesetup::Scan& s : scans)
        prfScans.append({s.signalReprocessingQty, s.actualPrfPeriod, s.averaging});
    devicesetup::ConstantPrf prf
        = devicesetup::constantPrf(mTrigMode.load(), prfScans, cfg->inspection()->maxFrameRate()->value().value());
    mExtraShots = prf.extraShots;
    mSingleShotScans = prf.singleShotScans;
    // Set before the loop, because scanSettings() receives mConstantPrf for each scan.
    setConstantPrfPeriod(prf.period);
    for (devicesetup::Scan& s : scans) {
        // In mode 5 a scan without reprocessing of its own may use spare shots as repeats. An
        // answer of 0 leaves the scan as configured.
        if (mTrigMode.load() == 5 && s.signalReprocessingQty == 1) {
            const int repeat = devicesetup::takeSpareShots(prf);
            if (repeat > 0) {
                s.signalReprocessing = 1;
                s.signalReprocessingQty = repeat;
            }
        }
        device->setScan(s.index, devicesetup::scanSettings(s, mConstantPrf));
        if (s.type == enums::Scan::Type::Sectorial || s.type == enums::Scan::Type::Linear)
            device->setScanGainCorrections(s.index, devicesetup::gainCorrections(s));
        const auto* scan = s.computedTcgAvailable ? scanAt(cfg, s.index) : nullptr;
        const quint8* table = scan ? scan->curveHost().activeCurveTable() : nullptr;
        // Clearing matters as much as setting: otherwise a curve sent earlier would stay in force
        // after it was switched off.
        if (table)
            device->setScanTcg(s.index, table);
        else
            device->clearScanTcg(s.index);
    }
    // Stored again because takeSpareShots() works on prf in the loop and may have changed it.
    mExtraShots = prf.extraShots;
    mSingleShotScans = prf.singleShotScans;
}

void Session::setConstantPrfPeriod(double period)
{
    if (period == mConstantPrf)
        return;
    mConstantPrf = period;
    // A period of 500 is announced as 1e6 / 500 = 2000; a period of 0 is announced as 0, without
    // dividing. An unchanged period returns above and announces nothing.
    emit constantPrfChanged(period > 0.0 ? 1e6 / period : 0.0);
}

void Session::configureEncoders(vorl::Device* device)
{
    config::EncodersConfig* encoders = config()->encoders();
    devicesetup::Encoders in;
    in.setup = encoders->setup()->value().toInt();
    in.scan = encoderAxisInput(encoders->scanAxis());
    in.index = encoderAxisInput(encoders->indexAxis());
    device->setEncoderConfig(devicesetup::encoderRecord(in));
    // A start puts both axes at their start values, so a reset requested earlier is dropped rather
    // than applied on top of it.
    encoders->scanAxis()->resetPosition()->setValue(BaseType<bool>(false));
    encoders->indexAxis()->resetPosition()->setValue(BaseType<bool>(false));
    mEncoderPos->setActual(in.scan.start, in.index.start);
}

void Session::applyEncoderResetPositions()
{
    config::EncodersConfig* encoders = config()->encoders();
    config::EncodersConfig::Encoder* axes[2] = {encoders->scanAxis(), encoders->indexAxis()};
    bool reset[2];
    for (int i = 0; i < 2; ++i)
        reset[i] = axes[i]->resetPosition()->value().value();
    // Clearing a flag is a change to a watched parameter as well; with no axis to reset, the
    // device is left alone and the change only acknowledged.
    if (!reset[0] && !reset[1]) {
        acknowledge(mEncInitPosWatcher);
        return;
    }
    double position[2] = {mEncoderPos->scanAxisActual()->value().value(),
                          mEncoderPos->indexAxisActual()->value().value()};
    int deviceValue[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        axes[i]->resetPosition()->setValue(BaseType<bool>(false));
        if (reset[i]) {
            // Only the requested axis moves. Resetting the scan axis to 12.5 sends 12500
            // thousandths and a null pointer for the index axis, which keeps the position read
            // above.
            position[i] = axes[i]->resetPositionTo()->value().value();
            deviceValue[i] = devicesetup::toThousandths(position[i]);
        }
    }
    if (vorl::Device* device = mDevice.load())
        device->setEncoderPositions(reset[0] ? &deviceValue[0] : nullptr, reset[1] ? &deviceValue[1] : nullptr);
    mEncoderPos->setActual(position[0], position[1]);
    // Comes last, because the flags cleared above are watched by this very watcher and would
    // otherwise show up as a new request.
    acknowledge(mEncInitPosWatcher);
}

void Session::injectEncoderPower()
{
    try {
        Transaction guard(false);
        vorl::Device* device = mDevice.load();
        // Only while stopped: during a run the device works with the full encoder record from
        // configureEncoders(), which this one would replace.
        if (!device || config()->userState()->value().value() != enums::UserState::Stop)
            return;
        device->setEncoderConfig(devicesetup::encoderPowerRecord(config()->encoders()->setup()->isEncoded()));
    } catch (const Exception& e) {
        logger::warn(path() + QStringLiteral(" encoder power: ") + e.message());
    }
}

void Session::connectRecordingCheck(bool connectIt)
{
    Transaction guard(false);
    param::Param* ready = config()->inspection()->recordingDeviceReady();
    if (connectIt)
        ready->connectAffectedTo(this, SLOT(verifyStorage()));
    else
        QObject::disconnect(ready, SIGNAL(affected()), this, SLOT(verifyStorage()));
}

void Session::verifyStorage()
{
    try {
        Transaction guard(false);
        // This session's own file, not the default one.
        config::Config* cfg = config();
        if (!cfg || cfg->userState()->value().value() != enums::UserState::Record)
            return;
        if (cfg->inspection()->recordingDeviceReady()->value().value())
            return;
        // The blocks the recording reserved ahead of its frames count as
        // used on the disk, yet they are the recording's own room: with
        // them counted as free, a writable disk that still has room goes on.
        try {
            // A selection that cannot be found throws, is caught below and falls through to the
            // stop.
            auto* storage = dynamic_cast<device::Storage*>(cfg->inspection()->recordingDevice()->item());
            const double reserved = mRecorder ? double(mRecorder->reservedUnwrittenBytes()) : 0.0;
            // With a threshold of 100, 60 available and 50 reserved make 110, and the recording
            // goes on; with 30 reserved it stops. A read-only storage stops it whatever its room.
            if (storage && reserved > 0.0 && !storage->isReadOnly()->value().value()
                && storage->available()->value().value() + reserved >= device::Storage::LowDiskSpace::threshold)
                return;
        } catch (const param::ChildNotFoundException&) {
            // No storage selected: nothing to record into.
        }
        stopAcquisition(false);
        emit error(tr("Recording stopped because of very low disk space."), tr("Critically Low Disk Space"));
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" verifying the storage: ") + e.message());
    }
}

bool Session::waitForDeviceIdle()
{
    // Issues the stop first; the loop below only waits for it to take effect.
    syncState(true);
    Transaction guard(false);
    Transaction::finish();
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int userState = config()->userState()->value().value();
        // The recorder is waited for only when the user state is Stop. During a reconfiguration
        // the state stays at Play or Record, and the device alone has to come to rest.
        if (isDeviceIdle() && (userState != enums::UserState::Stop || !mRecorder || mRecorder->isIdle()))
            return true;
        if (timer.elapsed() > mIdleBoundMs)
            break;
        // Other threads need the lock to release their frames.
        Transaction::suspend();
        QCoreApplication::sendPostedEvents(nullptr, FrameEvent::FrameEventType);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::yieldCurrentThread();
        QThread::msleep(1);
        Transaction::resume();
    }
    logger::warn(QStringLiteral("waitForDeviceIdle stuck in loop. %1").arg(getBackTrace(10).join(QLatin1Char('\n'))));
    return false;
}

void Session::reconfigureDevice()
{
    Transaction guard(false);
    const bool recording = mRecorder && !mRecorder->isIdle();
    // An idle device needs no restart here, unless the state is Stop and a recording is still
    // being concluded.
    if (!isDeviceIdle() || (config()->userState()->value().value() == enums::UserState::Stop && recording)) {
        // Makes syncStateLocked() stop the device without touching the user state. After the wait,
        // the queued synchronisation starts it again with the new settings.
        mWaitingForIdle = true;
        waitForDeviceIdle();
        mWaitingForIdle = false;
        QMetaObject::invokeMethod(this, "syncState", Qt::QueuedConnection);
    }
}

void Session::requestSyncState()
{
    ++mSyncRequests;
    reconfigureDevice();
}

// Stops the run and sets whether the session stays enabled: true disables it, so that the
// following synchronisation lets the device go; false keeps or makes it enabled. True is returned
// only if both device and recorder came to rest in time.
bool Session::stopAcquisition(bool release)
{
    Transaction guard(false);
    config()->userState()->setValue(enums::UserState::Value(enums::UserState::Stop));
    Transaction::finish();
    const bool rested = waitForDeviceIdle();
    // The values are compared crosswise: enabled equal to release means that it has to be flipped.
    // Otherwise it already has the wanted value and is not marked as changed.
    if (!mEnabled->isLocked() && mEnabled->value().value() == release) {
        mEnabled->setValue(BaseType<bool>(!release));
        mEnabled->setChangeStamp(nextChangeStamp());
        mEnabled->markAffected();
    }
    syncState(Transaction::isActive(true));
    return rested && deviceAndRecorderAtRest();
}

void Session::requestStop()
{
    // Queued, so the recorder may call this from its own thread or in the middle of a device
    // start; the stop itself then runs later in the session's thread.
    QMetaObject::invokeMethod(this, "asyncEmitStopRequested", Qt::QueuedConnection);
}

void Session::asyncEmitStopRequested()
{
    emit stopRequested();
}

void Session::reportRecordingFailure(QString message, QString details)
{
    emit error(message, details);
}

void Session::handleSetVoltageCompletion(QDBusPendingCallWatcher*)
{
}

void Session::handleUtVoltageChanged(int voltage)
{
    // The voltage is passed on only while a device is held; otherwise it is dropped.
    if (vorl::Device* device = mDevice.load())
        device->notifyUtVoltageChanged(voltage);
}

void Session::handlePaVoltageChanged(int voltage)
{
    if (vorl::Device* device = mDevice.load())
        device->notifyPaVoltageChanged(voltage);
}

void Session::checkHvSupplyState(uint)
{
}

void Session::toggleHoldTorture()
{
    // The running timer is the on/off state. Since it is single-shot, holdTorture() has to arm it
    // again on each round.
    if (!mHoldTortureTimer.isActive()) {
        connect(&mHoldTortureTimer, &QTimer::timeout, this, &Session::holdTorture, Qt::UniqueConnection);
        mHoldTortureTimer.start(15);
    } else {
        mHoldTortureTimer.stop();
        mHoldTortureTimer.disconnect(this);
    }
}

void Session::holdTorture()
{
    try {
        Transaction guard(false);
        // A stopped session is started; a running one is stopped and restarted through
        // reconfigureDevice(), so repeated rounds keep the device cycling.
        if (config()->userState()->value().value() == enums::UserState::Stop)
            config()->userState()->setValue(enums::UserState::Value(enums::UserState::Play));
        else
            reconfigureDevice();
    } catch (const Exception& e) {
        logger::warn(path() + QStringLiteral(" hold torture: ") + e.message());
    }
    // The random number lies between 0 and 32767, which spreads the next round over 0 to 150 ms;
    // 16384 gives 75 ms.
    const float r = float(QRandomGenerator::global()->bounded(32768));
    mHoldTortureTimer.start(int(r / 32767.0f * 150.0f));
}

QString Session::className() const
{
    return staticClassName();
}

QString Session::classTag() const
{
    return staticClassTag();
}

const QString& Session::staticClassName()
{
    // Built on first use, because the registration below already needs the name while the
    // program's static objects are being initialised.
    static const QString name = demangledName<Session>();
    return name;
}

const QString& Session::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
// The file creates its "session" child by this name.
const bool gRegistered = [] {
    param::FactoryT<param::Param>::instance()->Register(Session::staticClassName(), &param::createParam<Session>);
    return true;
}();
} // namespace

} // namespace zel::session
