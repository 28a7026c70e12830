/*
 * Writes the live frames of a run into the file's temporary recording, and does so on a thread of
 * its own. beginNewRecording() opens the recording on the session's thread, then registers
 * storeFrame() for the session's queued frame signal. Each frame goes to the RecordingWriter until
 * the empty frame, or a failure, leads to stopRecording(), which concludes the file's values and
 * closes the container. The mutex guards the writer and the storage pointer, which both threads
 * use; atomics carry the flags and counts that others read without it.
 */
#include "session/recording/recorder.h"

#include "session/recording/recordingwriter.h"
#include "session/session.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "dorvutils/catchall.h"
#include "dorvutils/storage.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace zel::session {

namespace {
// The leading 1 is what Qt's SLOT() macro puts before a signature. Session::connectFrameReceiver()
// skips that character and looks the rest up by name, so this text must change together with
// storeFrame()'s signature.
const char* const kStoreSlot = "1storeFrame(zel::session::Frame)";
} // namespace

// A parent that is no config::File leaves mFile null, and beginNewRecording() then answers false.
// mFile is a QPointer, so it also turns null when the file is deleted later; the methods test it
// again inside a transaction for that reason.
Recorder::Recorder(Session* session)
    : mSession(session)
    , mFileName(session->parentParam() ? session->parentParam()->objectName() : QString())
    , mFile(qobject_cast<config::File*>(session->parentParam()))
{
    setObjectName(mFileName + QStringLiteral("RecoderThread"));
}

Recorder::~Recorder()
{
    // The session stops a recording before it deletes its recorder; one
    // left open here belongs to a file that may be gone already.
    std::lock_guard<std::mutex> lock(mMutex);
    // The writer's destructor is the default one: dropping it here neither flushes the container
    // nor ends the journal.
    mWriter.reset();
}

void Recorder::prepareDeleteLater()
{
    // Qt lets an object be moved only from the thread it lives in, so the move comes first;
    // deleteLater() then posts to the event loop of the main thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
    deleteLater();
}

bool Recorder::beginNewRecording()
{
    param::Transaction guard(false);
    if (!mFile)
        return false;
    config::Config* config = mFile->config();
    if (config->userState()->value().value() != enums::UserState::Record)
        return false;
    {
        // A recording that is already open is kept as it is: counters, writer and frame connection
        // stay, and the caller is told that one is open.
        std::lock_guard<std::mutex> lock(mMutex);
        if (mWriter)
            return true;
    }
    try {
        Storage& storage = mFile->beginTempRecording();
        // The values the conclusion writes, as known now: the journal's
        // header, so that a recovered recording is complete.
        try {
            mFile->concludeTmpRecording();
        } catch (const Exception& e) {
            logger::warn(QStringLiteral("%1: the recording starts without its device values: %2")
                             .arg(objectName(), e.message()));
            mFile->writeHeader(&storage);
        }
        // The constructor starts the journal and may throw. The writer is therefore built before
        // the lock is taken and before any member changes, so a failure leaves mBusy false and no
        // half-open recording behind.
        auto writer = std::make_unique<RecordingWriter>(&storage, storage.values());
        std::lock_guard<std::mutex> lock(mMutex);
        mWriter = std::move(writer);
        mStorage = &storage;
        mEncoded.store(config->encoders()->setup()->isEncoded());
        mStored.store(0);
        mDropped.store(0);
        mBusy.store(true);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("bool zel::session::Recorder::beginNewRecording() cought exception: ") + e.message());
        try {
            mFile->discardTmpRecording();
        } catch (const Exception& discard) {
            logger::warn(QStringLiteral("%1: the temporary recording stays: %2").arg(objectName(), discard.message()));
        }
        // The user pressed Record and looks at the window: it says why
        // nothing records, and the state leaves "Record" so that the
        // button does not claim otherwise.
        const QString text
            = QCoreApplication::translate("zel::session::Recorder", "The recording could not start: %1").arg(e.message());
        gui::MessageBox::postMessage(QMessageBox::Critical, text, QString(), e.message());
        mSession->requestStop();
        emit recordingFailed(text, e.message());
        return false;
    }
    // Registering comes last: the writer is in place and mBusy is set before the first frame can
    // arrive, otherwise storeFrame() would turn it away.
    mSession->connectFrameReceiver(this, kStoreSlot);
    return true;
}

void Recorder::storeFrame(zel::session::Frame frame)
{
    try {
        // The empty frame ends the run. After a failure the recording is already stopped, mBusy is
        // false and nothing is left to conclude.
        if (frame.isEmpty()) {
            if (mBusy.load())
                stopRecording();
            return;
        }
        if (!mBusy.load())
            return;
        const vorl::FrameData& data = frame.data();
        const quint32 length = frameLength(data);
        if (!isValidFrame(data) || length == 0) {
            mDropped.fetch_add(1);
            return;
        }
        quint64 id = 0;
        if (mEncoded.load()) {
            // The header holds positions in thousandths, so a raw 12500 becomes 12.5. The position
            // decides the frame's id, and a place outside the physical range has none: that frame
            // is counted as dropped.
            const vorl::ScanHeader header = vorl::ScanHeader::read(data.data());
            const double scan = header.scanAxisPosition / 1000.0;
            const double index = header.indexAxisPosition / 1000.0;
            // The grid cannot change during a run; the transaction is taken
            // without the writer's lock.
            param::Transaction guard(true);
            if (!mFile)
                return;
            config::EncodersConfig* encoders = mFile->config()->encoders();
            if (!encoders->isInPhysRange(scan, index)) {
                mDropped.fetch_add(1);
                return;
            }
            id = encoders->frameIdAt(scan, index);
        }
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mWriter)
            return;
        // Without encoders frames are appended: the id is the number of frames already held, so
        // with 5 in the container the next one gets id 5.
        if (!mEncoded.load())
            id = quint64(mStorage->frameQty());
        mWriter->store(id, data.data(), int(length));
        mStored.store(mWriter->storedFrames());
    } catch (...) {
        // Unwinding has released the mutex before this handler runs. It has to be free, because
        // failRecording() leads to stopRecording(), which locks it again.
        zel::reportCaught([&](const QString& message) { failRecording(message); });
    }
}

quint64 Recorder::journalledFrames() const
{
    // stopRecording() clears the pointer under the same lock before it closes the container, so a
    // caller from another thread gets either an answer from the open storage or 0.
    std::lock_guard<std::mutex> lock(mMutex);
    return mStorage ? mStorage->journalledRecords() : 0;
}

qint64 Recorder::reservedUnwrittenBytes() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mStorage ? mStorage->reservedUnwrittenBytes() : 0;
}

void Recorder::armCheckpointTimer()
{
    // Not a child: it goes in its own thread when that thread ends.
    auto* timer = new QTimer();
    // The timer belongs to the thread that runs this method, so the session invokes it through the
    // recorder's event loop. The direct connection deletes the timer in that same thread as it
    // ends.
    connect(timer, &QTimer::timeout, this, &Recorder::checkpointIfDue);
    connect(QThread::currentThread(), &QThread::finished, timer, [timer] { delete timer; }, Qt::DirectConnection);
    timer->start(RecordingWriter::CheckpointMs);
}

void Recorder::checkpointIfDue()
{
    try {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mWriter)
            mWriter->checkpointIfDue();
    } catch (const Exception& e) {
        failRecording(e.message());
    }
}

void Recorder::failRecording(const QString& details)
{
    const QString text = QCoreApplication::translate("zel::session::Recorder", "Recording stopped because of a file error");
    gui::MessageBox::postMessage(QMessageBox::Critical, text, QString(), details);
    logger::error(QStringLiteral("void zel::session::Recorder::storeFrame(zel::session::Frame): ") + details);
    // The stop request is only queued, so this thread does not wait for the device; the recording
    // is concluded right away.
    mSession->requestStop();
    stopRecording();
    emit recordingFailed(text, details);
}

void Recorder::stopRecording()
{
    std::unique_ptr<RecordingWriter> writer;
    {
        // Moving the writer out under the lock lets one caller only conclude the recording. A
        // storeFrame() that gets the lock afterwards finds no writer and returns.
        std::lock_guard<std::mutex> lock(mMutex);
        writer = std::move(mWriter);
        mStorage = nullptr;
    }
    if (!writer) {
        mBusy.store(false);
        return;
    }
    QString failure;
    bool fileOpen = true;
    {
        param::Transaction guard(false);
        if (!mFile) {
            fileOpen = false;
        } else {
            // Best effort: whatever the conclusion says, the container is
            // flushed and closed below.
            try {
                mFile->concludeTmpRecording();
            } catch (const Exception& e) {
                failure = e.message();
            }
        }
    }
    if (!fileOpen) {
        // The storage went with its file; it is not touched again.
        logger::error(QStringLiteral("%1: the file of the recording is no longer open").arg(mFileName));
        writer.reset();
    } else {
        try {
            writer->finish();
        } catch (const Exception& e) {
            failure += (failure.isEmpty() ? QString() : QStringLiteral("\n")) + e.message();
        }
    }
    // mBusy falls only after the container is closed, because the session takes an idle recorder
    // to mean that the file is no longer being written.
    mSession->disconnectFrameReceiver(this, kStoreSlot);
    mBusy.store(false);
    if (!failure.isEmpty()) {
        logger::error(QStringLiteral("void zel::session::Recorder::stopRecording(): ") + failure);
        emit recordingFailed(QCoreApplication::translate("zel::session::Recorder", "The recording could not be completed."),
                             failure);
    }
}

} // namespace zel::session
