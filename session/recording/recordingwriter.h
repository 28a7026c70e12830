#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QVariant>

// The store path of a live recording: frames written straight from the
// device's buffer into the recording's container, with the container's
// crash journal checkpointed every 64 frames or every second, and the
// final flush that makes the container whole. The recorder thread and the
// recording benchmark use it.

namespace zel {
class Storage;
}

namespace zel::session {

class RecordingWriter
{
public:
    static constexpr int CheckpointFrames = 64;
    static constexpr int CheckpointMs = 1000;

    // Starts the journal of an open, empty container; `headerValues` are the
    // values the finished recording will hold, as known now.
    RecordingWriter(Storage* storage, const QHash<QString, QVariant>& headerValues);
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Writes `length` bytes at `data` as frame `id` (no copy), then
    // checkpoints when 64 frames or a second have passed since the last one.
    // Throws the container's exception on a write failure.
    void store(quint64 id, const char* data, int length);
    // A checkpoint when frames wait for one and a second has passed (for a
    // timer while no frame comes).
    void checkpointIfDue();
    void checkpoint();
    // Flushes and closes the container; the journal goes only when that
    // succeeded. The container is closed whatever happens; a failure is
    // rethrown after.
    void finish();

    quint64 storedFrames() const { return mStored; }
    int checkpoints() const { return mCheckpoints; }
    Storage* storage() const { return mStorage; }

private:
    Storage* mStorage;
    quint64 mStored = 0;
    int mCheckpoints = 0;
    QElapsedTimer mSinceCheckpoint;
};

} // namespace zel::session
