#include "session/recording/recordingwriter.h"

#include "dorvutils/storage.h"

#include "ylib/logger.h"

namespace zel::session {

RecordingWriter::RecordingWriter(Storage* storage, const QHash<QString, QVariant>& headerValues)
    : mStorage(storage)
{
    mStorage->beginJournal(headerValues);
}

RecordingWriter::~RecordingWriter() = default;

void RecordingWriter::store(quint64 id, const char* data, int length)
{
    // Wrapped, not copied: the bytes stay in the device's buffer.
    mStorage->setFrame(id, QByteArray::fromRawData(data, length));
    ++mStored;
    checkpointIfDue();
}

void RecordingWriter::checkpointIfDue()
{
    if (mStorage->journalCheckpointDue())
        checkpoint();
}

void RecordingWriter::checkpoint()
{
    mStorage->checkpoint();
    ++mCheckpoints;
}

void RecordingWriter::finish()
{
    try {
        // Every frame into the journal first: should the final flush fail
        // (a full disk), the journal still gives the whole recording back.
        try {
            mStorage->checkpoint();
        } catch (const Exception& e) {
            logger::warn(e.message());
        }
        mStorage->close(true);
    } catch (...) {
        // The journal stays for a recovery; the container is closed anyway
        // (closing without a flush cannot fail).
        mStorage->close(false);
        mStorage->endJournal(false);
        throw;
    }
    mStorage->endJournal(true);
}

} // namespace zel::session
