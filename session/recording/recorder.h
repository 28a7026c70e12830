#pragma once

#include "session/frames/frame.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

// The recorder of a session: it writes the live frames of a run into the
// file's temporary recording while the user state is "Record". It lives on
// its own thread and receives frames by queued signal; the recording is
// opened on the session's thread before the device begins (or at the switch
// to "Record" during a run), so no frame of the run is missed. The run's
// empty frame concludes the recording; a storage failure stops it.

namespace zel {
class Storage;
namespace config {
class File;
}
} // namespace zel

namespace zel::session {

class RecordingWriter;
class Session;

class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(Session* session);
    ~Recorder() override;

    // True while no recording is open or being concluded.
    bool isIdle() const { return !mBusy.load(); }
    bool isEncoded() const { return mEncoded.load(); }
    // Frames stored and frames dropped (outside the area, invalid, damaged)
    // in the current or last recording.
    quint64 storedFrames() const { return mStored.load(); }
    quint64 droppedFrames() const { return mDropped.load(); }
    // The stored frames of the open recording that its crash journal holds
    // on disk, so that a recovery gives them back; 0 while none is open.
    quint64 journalledFrames() const;
    // The disk the open recording reserved ahead of its frames and has not
    // written yet (room the disk counts as used); 0 while none is open.
    qint64 reservedUnwrittenBytes() const;
    QString fileName() const { return mFileName; }

    // Concludes and closes an open recording (any thread but the recorder's
    // while it delivers; the recorder's own on the empty frame).
    void stopRecording();

public slots:
    // Session thread, inside the transaction: opens a new temporary
    // recording when the user state is "Record", and registers for frames.
    // Returns whether a recording is open.
    bool beginNewRecording();
    void storeFrame(zel::session::Frame frame);
    // From the recorder's own thread as it ends: the object goes back to
    // the main thread and is deleted there. The session waits for the
    // thread and deletes its recorder itself, so that nothing of a file is
    // written after the file is closed; an owner that cannot wait uses this.
    void prepareDeleteLater();
    // Recorder thread: checkpoints while no frame comes, once a second.
    void armCheckpointTimer();
    void checkpointIfDue();

signals:
    // A recording stopped on a failure; queued to the session.
    void recordingFailed(QString message, QString details);

private:
    void failRecording(const QString& details);

    Session* const mSession;
    const QString mFileName;
    QPointer<config::File> mFile;
    mutable std::mutex mMutex; // guards the writer; never held while taking the transaction
    std::unique_ptr<RecordingWriter> mWriter;
    Storage* mStorage = nullptr;
    std::atomic<bool> mBusy { false };
    std::atomic<bool> mEncoded { false };
    std::atomic<quint64> mStored { 0 };
    std::atomic<quint64> mDropped { 0 };
};

} // namespace zel::session
