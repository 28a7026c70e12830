/*
 * Keeps the scan configuration, sizes a ring of frames from it and runs the scan thread that fills
 * the ring while a reader takes frames out. Starting resets flags, semaphores and positions before
 * the thread exists; the thread then acquires and completes frames until the stop flag makes it
 * throw, cleans up and sets the status back to Idle. Frame ids count from 1 and id n lies in slot
 * (n - 1) modulo the ring's size. The mutex of mReaderPosition guards the reader's position
 * together with the latest and the reserved id, while mConfigMutex guards the scans and the
 * encoder configuration.
 */
#include "vorl/master.h"

#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "dorvutils/threadname.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

namespace zel {
namespace vorl {

namespace {
using namespace std::chrono_literals;

// How long the clean-up waits for the reader to let go, and how long a
// shut-down waits for the thread to end.
constexpr std::chrono::seconds ReaderReleaseBound { 10 };
// Two seconds more than ReaderReleaseBound, which leaves a clean-up that waits its full time room
// to end.
constexpr std::chrono::seconds ShutDownJoinBound { 12 };
const char* const ThreadSignature = "virtual void* zel::vorl::Master::ScanThread()";

zel::Exception fatal(const QString& message)
{
    return zel::Exception(message, zel::Exception::SeverityFatal);
}

// Takes one unit; an interrupting signal is no unit and is waited through.
void takeRetrying(sync::Semaphore& semaphore)
{
    while (!semaphore.wait()) {
    }
}
} // namespace

Master::Master(const QString& name, const QString& hwName)
    : Device(name, hwName)
{
    mScans.reserve(MaxScanQty);
    mReaderPosition.value = 0;
}

Master::~Master()
{
    // The scan thread works on this object's members, so it has to be joined before they go.
    shutDownAcquisition();
}

QVector<ScanEntry> Master::scans() const
{
    sync::Locker lock(mConfigMutex);
    // The copy shares the list's data, and later changes do not reach it: they detach the list or
    // put a new one in its place.
    return mScans;
}

EncoderConfig Master::encoderConfig() const
{
    sync::Locker lock(mConfigMutex);
    return mEncoderConfig;
}

quint64 Master::scanFrameSize(const ScanBaseConfig& base)
{
    return ScanHeader::partSize(quint64(base.beams.size()), base.samplesPerBeam, base.subSamplingMinusOne);
}

quint64 Master::scanFrameSizeAt(unsigned index)
{
    // One copy serves both the range check and the access, so the list cannot shrink between them.
    const QVector<ScanEntry> list = scans();
    return index < unsigned(list.size()) ? scanFrameSize(list.at(int(index)).base) : 0;
}

bool Master::isScanConfigSane(const ScanBaseConfig& base)
{
    // The header has 11 bits for the beams, at most 2047, and 21 bits for the samples, which is
    // why both are bounded here.
    if (base.beams.isEmpty() || base.beams.size() > 2047)
        return false;
    if (base.samplesPerBeam == 0 || base.samplesPerBeam >= (1u << 21))
        return false;
    if (base.digitizingFrequency > 4 || base.signalRectification > 3)
        return false;
    // The scan is counted on top of those already in the list, so one frame of all of them
    // together must fit the buffer. A scan that is already listed would count twice.
    quint64 total = scanFrameSize(base);
    for (const ScanEntry& entry : scans())
        total += scanFrameSize(entry.base);
    return total <= bufferSize();
}

void Master::clearScans()
{
    {
        sync::Locker lock(mConfigMutex);
        mScans.clear();
    }
    // Called once the lock is gone: it takes its own copy through scans(), and mConfigMutex is not
    // held while the ring is resized.
    updateFrameLayout();
}

int Master::addScan(const ScanBaseConfig& base)
{
    int index = 0;
    {
        sync::Locker lock(mConfigMutex);
        // The check locks mConfigMutex again through scans(), so that mutex has to be recursive.
        // Holding it across the check and the append keeps another thread from adding a scan in
        // between.
        if (!isScanConfigSane(base))
            throw fatal(QStringLiteral("Sanity checks on scan base config %1 failed").arg(mScans.size()));
        if (mScans.size() >= MaxScanQty)
            throw fatal(QStringLiteral("VORL max scan quantity exceeded"));
        ScanEntry entry;
        entry.base = base;
        mScans.append(entry);
        index = mScans.size() - 1;
    }
    updateFrameLayout();
    return index;
}

void Master::setScan(int index, const ScanConfig& config)
{
    {
        sync::Locker lock(mConfigMutex);
        if (index < 0 || index >= mScans.size())
            throw fatal(QStringLiteral("%1.setScan index %2 out of range").arg(objectName()).arg(index));
        // Only the config is exchanged; the entry's beams and gain table stay.
        ScanEntry entry = mScans.at(index);
        entry.config = config;
        replaceScan(index, entry);
    }
    updateFrameLayout();
}

void Master::setScanGainCorrections(int index, const QVector<qint32>& tenths)
{
    sync::Locker lock(mConfigMutex);
    if (index < 0 || index >= mScans.size())
        throw fatal(QStringLiteral("%1.setScanGainCorrections index %2 out of range").arg(objectName()).arg(index));
    ScanEntry entry = mScans.at(index);
    // The entry's copy shares its beams with the list: the first write
    // copies them.
    QVector<Beam>& beams = entry.base.beams;
    // Beams beyond the given values are set to 0, not left as they were: {5, 7} on four beams
    // gives 5, 7, 0, 0. Surplus values are ignored.
    for (int b = 0; b < beams.size(); ++b)
        beams[b].gainCorrection = b < tenths.size() ? tenths.at(b) : 0;
    // Gain corrections change neither the size nor the duration of a frame, so no layout update
    // follows.
    replaceScan(index, entry);
}

void Master::setScanTcg(int index, const quint8* gainTable)
{
    // Decoding happens before the lock is taken, so nobody waits for it. A null table and one
    // without records both end as a null pointer, which leaves one form of "no table".
    auto table = QSharedPointer<const GainTable>::create(gainTable);
    if (table->isEmpty())
        table.reset();
    sync::Locker lock(mConfigMutex);
    if (index < 0 || index >= mScans.size())
        throw fatal(QStringLiteral("%1.setScanTcg index %2 out of range").arg(objectName()).arg(index));
    // The new table has an address of its own, so the pointer comparison below is true just when
    // both are null.
    const QSharedPointer<const GainTable>& kept = mScans.at(index).gainTable;
    // The session sets the table with every live change: an equal one keeps
    // the list, and with it the frames built from it.
    if (kept == table || (kept && table && *kept == *table))
        return;
    ScanEntry entry = mScans.at(index);
    entry.gainTable = table;
    replaceScan(index, entry);
}

void Master::clearScanTcg(int index)
{
    setScanTcg(index, nullptr);
}

// The caller holds mConfigMutex and has checked the index; one outside the list would replace
// nothing.
void Master::replaceScan(int index, const ScanEntry& entry)
{
    // The scan thread reads a copy of the list taken under the lock after
    // the lock is gone. An in-place edit would write where that copy's
    // last reads went, ordered only by the list's reference count, which
    // sharing reads relaxed; a fresh list never touches that memory.
    QVector<ScanEntry> fresh;
    fresh.reserve(MaxScanQty);
    for (int i = 0; i < mScans.size(); ++i)
        fresh.append(i == index ? entry : mScans.at(i));
    mScans = fresh;
}

// The floor of -gain keeps the sum of gain and curve from falling below 0: a gain of 200 allows a
// curve down to -200. Either pointer may be null.
void Master::curveGainLimits(bool, int gain, int* min, int* max)
{
    if (min)
        *min = -gain;
    if (max)
        *max = std::numeric_limits<qint32>::max();
}

void Master::setFeatureSelections(const QHash<QString, QString>& selections)
{
    mFeatureSelections = selections;
}

void Master::setTrigMode(int mode)
{
    mTrigMode.store(mode);
    // Mode 5 caps the ring at three frames, so a change of mode can change the frame quantity.
    updateFrameLayout();
}

void Master::setSrf(float hertz)
{
    // Written so that NaN is refused too.
    if (!(hertz > 0.0f && hertz <= 100000.0f))
        throw fatal(QStringLiteral("%1.%2 freq '%3' out of range")
                        .arg(objectName(), QStringLiteral("setSrf"), QString::number(double(hertz))));
    // internalTriggerLoop loads the period anew in each pass that waits for it, so a new rate
    // takes effect during acquisition.
    mPeriod.store(1.0 / double(hertz));
    // Intervals recorded at the old rate would distort the average behind the frame rate.
    clearTimingLists();
}

void Master::setEncoderConfig(const EncoderConfig& config)
{
    sync::Locker lock(mConfigMutex);
    mEncoderConfig = config;
}

void Master::updateFrameLayout()
{
    // Sample periods of the digitizing-frequency codes.
    static const double periods[5] = { 20e-9, 16e-9, 1.0 / 65e6, 10e-9, 5e-9 };
    quint64 size = 0;
    double duration = 0.0;
    for (const ScanEntry& entry : scans()) {
        size += scanFrameSize(entry.base);
        const double T = periods[std::min<quint32>(entry.base.digitizingFrequency, 4)];
        // Delay and samples both count sample periods: 500 + 1500 of them at 10 ns take 20 µs per
        // beam, unless minBeamPeriod is longer.
        const double beamTime = (double(entry.config.startDelay) + double(entry.base.samplesPerBeam)) * T;
        const double beamPeriod = std::max(beamTime, entry.config.minBeamPeriod);
        // Repeats take time but add no bytes, so repeatQty counts here and not in the size.
        duration += beamPeriod * entry.base.beams.size() * entry.config.repeatQty;
    }
    // Nothing of the layout changes during acquisition.
    if (status() != Idle)
        return;
    // Capped instead of cut to 32 bits: a wrapped size could look small and promise frames that do
    // not fit.
    mFrameSize = quint32(std::min<quint64>(size, std::numeric_limits<quint32>::max()));
    mFrameDuration = duration;
    // Without scans there is nothing to divide by. The largest quantity is set, and beginTrig
    // turns the empty list down by itself.
    if (mFrameSize == 0) {
        setBufferFrameQty(std::numeric_limits<quint32>::max());
        return;
    }
    // Only whole frames count: a buffer of 10 units and frames of 3 give 3. A frame larger than
    // the buffer gives 0, a quantity that beginTrig refuses.
    unsigned qty = bufferSize() / mFrameSize;
    if (mTrigMode.load() == 5)
        qty = std::min(qty, 3u);
    setBufferFrameQty(qty);
}

void Master::release()
{
    // stopTrig asks the thread to stop and does not wait for it, so the thread may still be ending
    // when the base class releases.
    if (status() == Triggering)
        stopTrig();
    Device::release();
}

void Master::beginTrig()
{
    if (status() != Idle)
        throw fatal(QStringLiteral("%1.beginTrig: acquisition has not ended yet").arg(objectName()));
    // The last thread has ended (Idle); its queued hand-back may not have
    // arrived yet.
    if (mThreadJoinable)
        reapThread(mScanThread);
    if (scans().isEmpty())
        throw fatal(QStringLiteral("%1.beginTrig: no scan configured").arg(objectName()));
    if (bufferFrameQty() == 0)
        throw fatal(QStringLiteral("%1.beginTrig: the frame buffer holds no frame").arg(objectName()));

    const int mode = trigMode();
    // With no axis enabled encoderTriggerLoop would keep its timeout at 0. Mode 5 runs the same
    // loop but is not held to this.
    if (mode == 3 || mode == 4) {
        const EncoderConfig config = encoderConfig();
        if (!config.scanAxis.trigEnabled && !config.indexAxis.trigEnabled)
            throw fatal(QStringLiteral(
                "Invalid configuration: no encoder trig enabled while in encoder or CKM trig mode"));
    }

    mTriggerReady.store(false);
    mTrigPaused.set(false);
    // Units left over from the last run are drained. A permit in mAllow, such as the one stopTrig
    // posts, would start a frame nobody asked for, and one in mTrig would end the wait below
    // before the thread runs its loop.
    while (mAllow.value() != 0)
        takeRetrying(mAllow);
    while (mTrig.value() != 0)
        takeRetrying(mTrig);

    // The thread reads these flags from its start, so they are reset before it is created.
    mStop.store(false);
    mForceNoReader.store(false);
    mLoopStarted.store(false);
    mThreadEnding.store(false);
    if (mFramesOverrun.exchange(0) != 0)
        emit framesOverrunChanged(0);
    // With no reader attached no slot is held, and the ring may wrap freely until frame() or
    // setReaderPosition attaches one.
    storeReaderPosition(NoReader);
    {
        sync::Locker lock(mReaderPosition.mutex);
        mLatestCompletedFrameId = 0;
        mReservedId = 0;
    }
    clearTimingLists();

    setSrfExpired(false);
    emit bufferFrameUsedChanged(0);
    emit latestCompletedFrameIdChanged(0);
    // Set before the thread exists: a thread that fails at once sets Idle itself, and Triggering
    // must not overwrite that.
    setStatus(Triggering);

    const int rc = pthread_create(&mScanThread, nullptr, &Master::scanThreadStart, this);
    if (rc != 0) {
        // No thread runs that could set Idle in its clean-up, so it is set back here.
        setStatus(Idle);
        throw fatal(QStringLiteral("Master::beginTrig Scan thread create error: %1 - %2")
                        .arg(rc)
                        .arg(QString::fromLocal8Bit(std::strerror(rc))));
    }
    mThreadJoinable = true;
    // The thread posts it as soon as it runs its loop.
    takeRetrying(mTrig);
}

bool Master::softTrig(bool wait)
{
    const int mode = trigMode();
    // In internalTriggerLoop these two modes take a permit for each frame, while mode 0 takes none
    // and would leave the post unused.
    if (mode != 1 && mode != 2)
        return false;
    if (status() != Triggering)
        return false;
    // Cleared before the permit is given, since the thread may set it again as soon as the frame
    // is done.
    setSrfExpired(false);
    mAllow.post();
    if (wait) {
        // The thread posts after it acquired the permitted frame; a ring
        // held by the reader delays that by its bound at most.
        const auto timeout = 5s + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::duration<double>(4.0 * mFrameDuration));
        // The end is fixed once and each round waits only for what is left, so interrupting
        // signals cannot stretch the total. A frame duration of 0.5 s gives 5 + 2 = 7 s.
        const auto deadline = sync::Clock::now() + timeout;
        for (;;) {
            const auto left = deadline - sync::Clock::now();
            const sync::Semaphore::WaitResult result
                = mTrig.wait(std::max<std::chrono::nanoseconds>(left, std::chrono::nanoseconds(0)));
            if (result == sync::Semaphore::Taken)
                break;
            if (result == sync::Semaphore::TimedOut)
                throw fatal(QStringLiteral("Semaphore wait failed (thread cancelled or other posix signal?)"));
        }
    }
    // The loop stores this flag at the end of a pass, after it posted mTrig, so the value may
    // still be that of the pass before.
    return mTriggerReady.load();
}

void Master::pauseTrig()
{
    // The internal loop holds at the top of its next pass, with the frame in hand completed. The
    // encoder loop goes on and only leaves out acquireFrame.
    mTrigPaused.set(true);
}

void Master::resumeTrig()
{
    mTrigPaused.set(false);
}

void Master::stopTrig()
{
    // Only a live acquisition is stopped, and only once.
    if (status() != Triggering)
        return;
    // Comes before the stop flag: a thread that stops at once could set Idle first and have it
    // overwritten by Stopping.
    setStatus(Stopping);
    // The flag is set before the wakes, so a woken thread finds it. Each call below ends one place
    // where the thread may block: mWake a timed sleep, mReaderPosition the wait for a slot, mAllow
    // the wait for a permit and mTrigPaused a pause.
    mStop.store(true);
    mWake.wakeAll();
    mReaderPosition.wakeAll();
    mAllow.post();
    mTrigPaused.set(false);
}

void Master::reapThread(pthread_t thread)
{
    // A thread may be joined only once, so a handle that is already joined or belongs to another
    // run is passed over.
    if (!mThreadJoinable || !pthread_equal(thread, mScanThread))
        return;
    const int rc = pthread_join(thread, nullptr);
    if (rc != 0)
        qFatal("Master::reapThread pthread_join: %d - %s\n", rc, std::strerror(rc));
    mThreadJoinable = false;
}

void Master::reapFinishedThread()
{
    // Only a thread past its last wait: a later beginTrig may have joined
    // the one that queued this and started another.
    if (mThreadJoinable && mThreadEnding.load())
        reapThread(mScanThread);
}

void Master::shutDownAcquisition()
{
    if (!mThreadJoinable)
        return;
    if (status() != Idle) {
        qWarning("%s: acquisition still runs at shut-down; it is stopped and its reader ignored",
            qPrintable(objectName()));
        stopTrig();
        // stopTrig returns at once when the status is Stopping already, so its steps are repeated
        // here. A surplus permit is drained by the next beginTrig.
        mStop.store(true);
        mWake.wakeAll();
        mAllow.post();
        mTrigPaused.set(false);
    }
    // Ends the clean-up's wait for the reader and makes nextSlotHeld disregard the reader's
    // position.
    mForceNoReader.store(true);
    mReaderPosition.wakeAll();
    timespec deadline;
    // pthread_timedjoin_np takes a point in time on the realtime clock, not a duration, so the
    // bound is added to the current time.
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += ShutDownJoinBound.count();
    const int rc = pthread_timedjoin_np(mScanThread, nullptr, &deadline);
    // A thread that outlives the bound would go on using an object about to be destroyed, so the
    // process ends instead.
    if (rc != 0)
        qFatal("Master::reapThread pthread_join: %d - %s\n", rc, std::strerror(rc));
    mThreadJoinable = false;
}

// --- the reader's side ---

quint64 Master::oldestHeldPosition() const
{
    // The result is the position just before the oldest intact frame. With four slots and latest
    // id 10 it is 6, leaving ids 7 to 10; once id 11 is reserved it is 7, because 11 goes into the
    // slot of 7.
    const quint64 qty = bufferFrameQty();
    // A frame being written overwrites the oldest one already.
    const quint64 newest = mLatestCompletedFrameId + (mReservedId != 0 ? 1 : 0);
    return newest > qty ? newest - qty : 0;
}

void Master::storeReaderPosition(quint64 position)
{
    mReaderPosition.set(position);
}

FrameData Master::frame(quint64 id)
{
    mReaderPosition.mutex.lock();
    if (mReaderPosition.value == NoReader) {
        // A reader attaching after the ring wrapped starts at its oldest frame.
        storeReaderPosition(oldestHeldPosition());
        // The lock is dropped around the signal so that directly connected slots do not run under
        // it. The position may move meanwhile and is therefore read only afterwards.
        const unsigned used = bufferFrameUsed();
        mReaderPosition.mutex.unlock();
        emit bufferFrameUsedChanged(used);
        mReaderPosition.mutex.lock();
    }
    FrameData result;
    const quint64 position = mReaderPosition.value;
    // With four slots, latest id 10 and position 7, ids 8 to 10 pass. For id 0 the subtraction
    // wraps to the largest value, which the second test turns down.
    if (position <= id - 1 && id - 1 < mLatestCompletedFrameId && id > oldestHeldPosition())
        result = frameAt(unsigned((id - 1) % bufferFrameQty()));
    // The view outlives the lock because reserveNextSlot takes no slot whose id lies above the
    // reader's position, unless a shut-down ignores the reader.
    mReaderPosition.mutex.unlock();
    return result;
}

// Frames up to and including id are given back, and 0 detaches the reader. With four slots and
// latest id 10, an id of 3 is raised to 6.
void Master::setReaderPosition(quint64 id)
{
    unsigned used = 0;
    {
        sync::Locker lock(mReaderPosition.mutex);
        // A position behind the ring would claim frames already overwritten.
        storeReaderPosition(id == 0 ? NoReader : std::max(id, oldestHeldPosition()));
        used = bufferFrameUsed();
    }
    emit bufferFrameUsedChanged(used);
}

quint64 Master::latestCompletedFrameId()
{
    sync::Locker lock(mReaderPosition.mutex);
    return mLatestCompletedFrameId;
}

unsigned Master::bufferFrameUsed()
{
    sync::Locker lock(mReaderPosition.mutex);
    const quint64 position = mReaderPosition.value;
    // The position can lie above the latest id, as when the clean-up sets that to 0 under an
    // attached reader; the answer is then 0, not a wrapped difference.
    return mLatestCompletedFrameId >= position ? unsigned(mLatestCompletedFrameId - position) : 0;
}

// --- the scan thread ---

void* Master::scanThreadStart(void* master)
{
    // pthread_create takes a plain function with one pointer, so the object travels as that
    // pointer.
    return static_cast<Master*>(master)->ScanThread();
}

void Master::logScanThreadFailure(const QString& text)
{
    qCritical("%s", qPrintable(text));
    emit error(text);
}

void* Master::ScanThread()
{
    sync::thread::SetName(QStringLiteral("vorl scan"));
    const QString signature = QString::fromLatin1(ThreadSignature);
    // Two fifths of the highest round-robin priority, rounded: a maximum of 99 gives 40.
    const int priority = int(0.4 * sched_get_priority_max(SCHED_RR) + 0.5);
    sync::thread::SetRealTimeWithPriority(priority);

    // The loop is chosen once; a later change of mode does not switch loops within a running
    // acquisition.
    const int mode = trigMode();
    // An exception leaving a thread's start function would end the process, so each kind is caught
    // and logged here, and the clean-up below follows in every case.
    try {
        if (mode == 3 || mode == 4 || mode == 5)
            encoderTriggerLoop();
        else
            internalTriggerLoop();
    } catch (const StopRequest&) {
        // A stop request ends the loop as asked.
    } catch (const zel::Exception& e) {
        logScanThreadFailure(
            QStringLiteral("%1 Exception: \"%2\" severity: %3").arg(signature, e.message()).arg(int(e.severity())));
    } catch (const std::exception& e) {
        logScanThreadFailure(QStringLiteral("%1 std::exception: %2").arg(signature, QString::fromLocal8Bit(e.what())));
    } catch (const char* text) {
        logScanThreadFailure(QStringLiteral("%1 char* exception: %2").arg(signature, QString::fromLocal8Bit(text)));
    } catch (unsigned value) {
        logScanThreadFailure(QStringLiteral("%1 unsigned exception: %2 (maybe:%3)")
                                 .arg(signature)
                                 .arg(value)
                                 .arg(QString::fromLocal8Bit(std::strerror(int(value)))));
    } catch (int value) {
        logScanThreadFailure(QStringLiteral("%1 int exception: %2 (maybe:%3)")
                                 .arg(signature)
                                 .arg(value)
                                 .arg(QString::fromLocal8Bit(std::strerror(value))));
    } catch (...) {
        logScanThreadFailure(QStringLiteral("%1 unknown exception").arg(signature));
    }
    // beginTrig waits for this post; a loop that failed early never gave it.
    if (!mLoopStarted.load())
        mTrig.post();
    try {
        scanThreadCleanup();
    } catch (...) {
        // A clean-up that threw may not have reached Idle, and without Idle beginTrig would refuse
        // each further start.
        zel::reportCaught([&](const QString& message) {
            logScanThreadFailure(QStringLiteral("%1 clean-up: %2").arg(signature, message));
            setStatus(Idle);
        });
    }
    return nullptr;
}

void Master::scanThreadCleanup()
{
    {
        // From here on frame() finds no frame to hand out, while views given earlier may still be
        // in use. A frame that was reserved but not published is given up.
        sync::Locker lock(mReaderPosition.mutex);
        mLatestCompletedFrameId = 0;
        mReservedId = 0;
        setSrfExpired(false);
    }
    setFrameRate(0.0);
    emit bufferFrameUsedChanged(0);
    emit latestCompletedFrameIdChanged(0);

    // Idle allows the layout to change, so the thread first waits for the reader to let go of its
    // frames.
    const bool released = mReaderPosition.waitUntil(sync::Clock::now() + ReaderReleaseBound,
        [this] { return mReaderPosition.value == NoReader || mForceNoReader.load(); });
    if (!released)
        qWarning("%s: the reader did not release its frames within %d s; acquisition ends anyway",
            qPrintable(objectName()), int(ReaderReleaseBound.count()));

    clearTimingLists();
    // Set before the call is queued, so that reapFinishedThread finds it true when it runs.
    mThreadEnding.store(true);
    // A thread cannot join itself, so the join is left to the thread this object lives in.
    QMetaObject::invokeMethod(this, "reapFinishedThread", Qt::QueuedConnection);
    acquisitionEnded();
    // Comes last because beginTrig may run from here on; it joins this thread before it starts
    // another.
    setStatus(Idle);
}

void Master::internalTriggerLoop()
{
    // Mode 0 runs at the period alone, mode 1 takes a permit for each frame and then waits out the
    // period, and mode 2 goes by permits alone.
    const int mode = trigMode();
    mLoopStarted.store(true);
    mTrig.post();
    for (;;) {
        waitWhilePaused();
        if (mode != 0) {
            // A signal interrupting the wait is no permit.
            for (;;) {
                checkStop();
                const bool taken = mAllow.wait();
                // stopTrig posts mAllow just to end this wait, so the stop flag is looked at
                // before the unit counts as a permit.
                checkStop();
                if (taken)
                    break;
            }
        }
        checkStop();
        acquireFrame();
        // Posted between acquiring and completing, so a waiting softTrig returns before the frame
        // is published.
        if (mode != 0)
            mTrig.post();
        completeFrame(0);
        if (mode != 2) {
            waitPeriod(mPeriod.load());
            setSrfExpired(true);
        }
        // Ready means that no further permit is pending.
        mTriggerReady.store(mAllow.value() <= 0);
    }
}

void Master::encoderTriggerLoop()
{
    const EncoderConfig config = encoderConfig();
    int timeoutMs = 0;
    // Twice the frame duration but at least 300 ms: a frame of 0.4 s gives 800 ms, one of 0.05 s
    // gives 300 ms.
    if (config.scanAxis.trigEnabled || config.indexAxis.trigEnabled)
        timeoutMs = std::max(300, int(2.0 * 1000.0 * mFrameDuration));
    mLoopStarted.store(true);
    mTrig.post();
    for (;;) {
        checkStop();
        try {
            // Completing comes first here, the reverse of the internal loop: acquireFrame runs
            // just when this call threw TriggerTimeout and the trigger is not paused.
            completeFrame(timeoutMs);
        } catch (const TriggerTimeout&) {
            if (!isPaused())
                acquireFrame();
        }
    }
}

void Master::checkStop() const
{
    // Throwing takes a stop out of the loop from any depth; ScanThread catches it as a normal end.
    if (mStop.load())
        throw StopRequest();
}

void Master::sleepFor(std::chrono::nanoseconds duration)
{
    // Waiting on mWake lets stopTrig cut the sleep short. A duration of zero or less does not wait
    // but still checks for a stop.
    if (duration.count() > 0)
        mWake.waitUntil(sync::Clock::now() + duration, [this] { return mStop.load(); });
    checkStop();
}

void Master::waitWhilePaused()
{
    // A stop ends the pause too, or a paused thread could not be shut down.
    mTrigPaused.waitUntil([this] { return !mTrigPaused.state || mStop.load(); });
    checkStop();
}

bool Master::isPaused()
{
    sync::Locker lock(mTrigPaused.mutex);
    return mTrigPaused.state;
}

bool Master::nextSlotHeld() const
{
    const quint64 qty = bufferFrameQty();
    const quint64 next = mLatestCompletedFrameId + 1;
    // The first frames fill slots that were not used in this run, so there is nothing to
    // overwrite.
    if (next <= qty)
        return false;
    // With four slots and latest id 10, id 11 would overwrite id 7: position 6 still holds that
    // frame, position 7 has given it back.
    const quint64 previous = next - qty;
    const quint64 position = mReaderPosition.value;
    return position != NoReader && !mForceNoReader.load() && previous > position;
}

bool Master::reserveNextSlot()
{
    // The reader may use readerPosition < id <= latest: never overwrite one
    // of those. Wait a while, so the rate follows a slow reader, then skip.
    const auto bound = std::max<std::chrono::nanoseconds>(100ms,
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(2.0 * mFrameDuration)));
    mReaderPosition.waitUntil(sync::Clock::now() + bound, [this] {
        if (mStop.load())
            return true;
        if (nextSlotHeld())
            return false;
        // Reserved in the same step that finds the slot free, so a reader attaching next already
        // sees it through oldestHeldPosition and does not start at the frame about to be
        // overwritten.
        mReservedId = mLatestCompletedFrameId + 1;
        return true;
    });
    // A stop also ends the wait, without a reservation, and must not be counted as an overrun.
    checkStop();
    if (hasReservedFrame())
        return true;
    countOverrun();
    return false;
}

void Master::countOverrun()
{
    const quint64 total = ++mFramesOverrun;
    emit framesOverrunChanged(total);
    // Each overrun is counted and signalled, but the log gets at most one line a second. The timer
    // is not valid before the first one.
    if (!mOverrunWarning.isValid() || mOverrunWarning.elapsed() >= 1000) {
        mOverrunWarning.start();
        qWarning("%s: the reader holds the whole frame buffer; %llu frame(s) not acquired so far",
            qPrintable(objectName()), static_cast<unsigned long long>(total));
    }
}

void Master::publishReservedFrame(const FrameData& frame)
{
    // A frame that got no slot must not raise the latest id, which would offer the reader a slot
    // that was not written.
    if (!hasReservedFrame())
        return;
    // Recorded first, because the next call averages these lists for the frame rate.
    recordFrameTiming(frame);
    setLatestCompletedFrameId(mLatestCompletedFrameId + 1);
}

void Master::recordFrameTiming(const FrameData& frame)
{
    QVector<FrameScan> parts;
    if (!frame.scans(&parts))
        return;
    // The first frame's interval is 0 by definition, not a measurement.
    if (parts.first().header.frameCounter == 0 && parts.first().header.frameInterval == 0)
        return;
    sync::Locker lock(mDurationsMutex);
    for (int i = 0; i < parts.size() && i < MaxScanQty; ++i) {
        auto& list = mDurations[size_t(i)];
        // The newest block goes to the front and the oldest drops off the back, so the average
        // covers the last 40 frames at most.
        while (list.size() >= 40)
            list.pop_back();
        std::array<char, ScanHeader::TimingSize> block;
        std::memcpy(block.data(), parts.at(i).start + ScanHeader::TimingOffset, block.size());
        list.push_front(block);
    }
}

void Master::setLatestCompletedFrameId(quint64 id)
{
    // Stays 0 when no timing is recorded or the intervals are all 0; the rate is then infinity and
    // nothing is divided by zero.
    unsigned average = 0;
    {
        sync::Locker durations(mDurationsMutex);
        // Scan 0 stands for the whole frame. The first eight bytes of a block are the header's
        // frameInterval, lowest byte first.
        const auto& list = mDurations[0];
        if (!list.empty()) {
            quint64 sum = 0;
            for (const auto& block : list) {
                quint64 interval = 0;
                for (int i = 0; i < 8; ++i)
                    interval |= quint64(quint8(block[size_t(i)])) << (8 * i);
                sum += interval;
            }
            // The result is cut to a whole number: intervals of 10 and 11 give 21.5 / 2 = 10.75
            // and so 10.
            average = unsigned((float(sum) + 0.5f) / float(list.size()));
        }
    }
    // The rate is stored before the id is published, so a reader that sees
    // the new frame also sees the rate that came with it.
    setFrameRate(average == 0 ? std::numeric_limits<double>::infinity() : 1.0 / (average * mTick));
    unsigned used = 0;
    {
        sync::Locker lock(mReaderPosition.mutex);
        // The id rises and the reservation ends under one lock. oldestHeldPosition adds the two,
        // so its result stays the same: 10 + 1 becomes 11 + 0.
        mLatestCompletedFrameId = id;
        mReservedId = 0;
        used = bufferFrameUsed();
    }
    emit bufferFrameUsedChanged(used);
    emit latestCompletedFrameIdChanged(id);
}

void Master::clearTimingLists()
{
    sync::Locker lock(mDurationsMutex);
    for (auto& list : mDurations)
        list.clear();
}

} // namespace vorl
} // namespace zel
