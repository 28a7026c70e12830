#pragma once

#include "dorvutils/storage.h"

#include <QHash>
#include <QString>
#include <QVariant>

// The store path of a live recording: frames written straight from the
// device's buffer into the recording's container, with the container's
// crash journal checkpointed in its own rhythm (every 16 MiB of frames, or
// every second with frames waiting), and the final flush that makes the
// container whole. The recorder thread and the recording benchmark use it.

namespace zel::session {

class RecordingWriter
{
public:
    static constexpr int CheckpointMs = Storage::CheckpointMs;

    // Starts the journal of an open, empty container; `headerValues` are the
    // values the finished recording will hold, as known now.
    RecordingWriter(Storage* storage, const QHash<QString, QVariant>& headerValues);
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Writes `length` bytes at `data` as frame `id` (no copy), then
    // checkpoints when the journal's rhythm says one is due.
    // Throws the container's exception on a write failure.
    void store(quint64 id, const char* data, int length);
    // A checkpoint when the journal's rhythm says one is due (also for a
    // timer while no frame comes: then time alone makes it due).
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
};

} // namespace zel::session
