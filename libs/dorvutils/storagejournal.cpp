// The crash journal of a live recording and its recovery.
#include "dorvutils/catchall.h"
#include "dorvutils/crc32.h"
#include "dorvutils/storage.h"
#include "dorvutils/storagejournal_p.h"
#include "dorvutils/storedvariant.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <mutex>
#include <unistd.h>

namespace zel {

namespace {

// Journal layout, big-endian like the container:
//   header: magic (8), frame size (4), values length (4), values (QDataStream
//           in the container's stored format), CRC-32 of all before (4);
//   the header again, from the next multiple of 4096 bytes on, so that one
//           damaged block leaves one copy whole (journals written before
//           the copy have none; the records follow the first header);
//   record: frame id (8), offset (8), CRC-32 of the frame's bytes (4),
//           CRC-32 of the 20 bytes before (4).
constexpr char kJournalMagic[8] = {'E', 'P', 'J', 'R', 'N', 'L', '0', '1'};
constexpr int kRecordSize = 24;
constexpr qint64 kContainerHeaderSize = 32;
constexpr int kHeaderCopyAlign = 4096;

int journalHeaderCopyAt(int headerEnd)
{
    return (headerEnd + kHeaderCopyAlign - 1) / kHeaderCopyAlign * kHeaderCopyAlign;
}

QString fileError(const char* text)
{
    return QCoreApplication::translate("File Handling Error", text);
}

bool writeAll(int fd, const char* data, qint64 size, QString* error)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += n;
    }
    return true;
}

bool syncFd(int fd, QString* error)
{
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return true;
}

QByteArray journalHeader(quint32 frameSize, const QHash<QString, QVariant>& values)
{
    QByteArray blob;
    {
        QBuffer buffer(&blob);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        useStoredFormat(out);
        QStringList keys = values.keys();
        std::sort(keys.begin(), keys.end());
        quint32 count = 0;
        for (const QString& key : keys)
            count += isStorable(values.value(key)) ? 1 : 0;
        out << count;
        for (const QString& key : keys) {
            if (isStorable(values.value(key)))
                out << key << values.value(key);
        }
    }
    QByteArray head(kJournalMagic, 8);
    uchar word[4];
    qToBigEndian(frameSize, word);
    head.append(reinterpret_cast<const char*>(word), 4);
    qToBigEndian(quint32(blob.size()), word);
    head.append(reinterpret_cast<const char*>(word), 4);
    head.append(blob);
    qToBigEndian(crc32(head), word);
    head.append(reinterpret_cast<const char*>(word), 4);
    return head;
}

} // namespace

QString Storage::journalPathOf(const QString& containerPath)
{
    return containerPath + QStringLiteral(".journal");
}

void Storage::Journal::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queued.isEmpty(); });
        if (queued.isEmpty() && stopping)
            return;
        const QByteArray batch = std::move(queued);
        const quint64 records = queuedRecords;
        queued.clear();
        queuedRecords = 0;
        busy = true;
        lock.unlock();
        QString failure;
        bool ok = false;
        // Nothing leaves the thread's entry: what throws counts as a failed
        // write, which the next drain reports.
        catchAll(
            [&] {
                // The frames first: a record on disk always points at bytes on disk.
                ok = syncFd(containerFd, &failure) && writeAll(file.handle(), batch.constData(), batch.size(), &failure)
                    && syncFd(file.handle(), &failure);
            },
            [&failure](const QString& message) { failure = message; });
        if (ok)
            written.fetch_add(records);
        lock.lock();
        if (!ok && error.isEmpty())
            error = failure;
        busy = false;
        done.notify_all();
    }
}

QString Storage::Journal::drain()
{
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return queued.isEmpty() && !busy; });
    return error;
}

void Storage::Journal::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (syncer.joinable())
        syncer.join();
}

void Storage::beginJournal(const QHash<QString, QVariant>& headerValues)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen() || !mWritable)
        fail(fileError("Cannot begin a journal, storage is not open for writing"));
    if (!mFrameIds.isEmpty())
        fail(fileError("Cannot begin a journal on a container that holds frames"));
    if (mJournal)
        endJournal(false);
    auto journal = std::make_unique<Journal>();
    journal->path = journalPathOf(mFile.fileName());
    journal->headerValues = headerValues;
    journal->containerFd = mFile.handle();
    journal->file.setFileName(journal->path);
    if (!journal->file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail(fileError("Could not write file: %1").arg(journal->file.errorString()));
    Journal* raw = journal.get();
    journal->sinceCheckpoint.start();
    journal->syncer = std::thread([raw] { raw->run(); });
    mJournal = std::move(journal);
}

void Storage::journalFrame(quint64 id, qint64 offset, const QByteArray& bytes)
{
    uchar record[kRecordSize];
    qToBigEndian(id, record);
    qToBigEndian(quint64(offset), record + 8);
    qToBigEndian(crc32(bytes), record + 16);
    qToBigEndian(crc32(reinterpret_cast<const char*>(record), 20), record + 20);
    mJournal->pending.append(reinterpret_cast<const char*>(record), kRecordSize);
    ++mJournal->pendingRecords;
    mJournal->pendingBytes += bytes.size();
}

void Storage::releaseRetiredFrames()
{
    const quint64 onDisk = mJournal->written.load();
    auto& retired = mJournal->retired;
    // Released in the order they were handed over.
    int done = 0;
    while (done < retired.size() && retired.at(done).releasedAt <= onDisk) {
        addFreeRange(retired.at(done).begin, retired.at(done).end);
        ++done;
    }
    if (done > 0)
        retired.erase(retired.begin(), retired.begin() + done);
}

void Storage::checkpoint()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mJournal || !mFile.isOpen())
        return;
    QString failure;
    {
        std::lock_guard<std::mutex> guard(mJournal->mutex);
        failure = mJournal->error;
        if (failure.isEmpty() && mJournal->pendingRecords > 0) {
            if (!mJournal->headerQueued) {
                const QByteArray header = journalHeader(mFixedFrameSize, mJournal->headerValues);
                mJournal->queued.append(header);
                mJournal->queued.append(QByteArray(journalHeaderCopyAt(header.size()) - header.size(), '\0'));
                mJournal->queued.append(header);
                mJournal->headerQueued = true;
            }
            mJournal->queued.append(mJournal->pending);
            mJournal->queuedRecords += quint64(mJournal->pendingRecords);
            mJournal->handedRecords += quint64(mJournal->pendingRecords);
            for (const auto& range : mJournal->retiring)
                mJournal->retired.append({mJournal->handedRecords, range.first, range.second});
            mJournal->retiring.clear();
            mJournal->unqueuedIds.clear();
            mJournal->pending.clear();
            mJournal->pendingRecords = 0;
            mJournal->pendingBytes = 0;
        }
        mJournal->sinceCheckpoint.restart();
    }
    if (!failure.isEmpty())
        fail(fileError("Could not write file: %1").arg(failure));
    mJournal->wake.notify_all();
}

void Storage::waitForCheckpoints()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mJournal)
        return;
    const QString failure = mJournal->drain();
    if (!failure.isEmpty())
        fail(fileError("Could not write file: %1").arg(failure));
}

void Storage::endJournal(bool removeFile)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mJournal)
        return;
    mJournal->stop();
    mJournal->file.close();
    if (removeFile)
        QFile::remove(mJournal->path);
    mJournal.reset();
}

bool Storage::hasJournal() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return bool(mJournal);
}

quint64 Storage::journalledRecords() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mJournal ? mJournal->written.load() : 0;
}

int Storage::pendingJournalRecords() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mJournal ? mJournal->pendingRecords : 0;
}

qint64 Storage::pendingJournalBytes() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mJournal ? mJournal->pendingBytes : 0;
}

bool Storage::journalCheckpointDue() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mJournal || mJournal->pendingRecords == 0)
        return false;
    return mJournal->pendingBytes >= CheckpointBytes || mJournal->sinceCheckpoint.elapsed() >= CheckpointMs;
}

namespace {

// Recovery reads a journal as it is found after a crash or a damaged disk:
// the header may be torn or wrong, records may be torn or overwritten in the
// middle. Each piece carries its own check, so the replay takes every piece
// whose check holds and passes over the rest.

struct JournalHeader
{
    quint32 frameSize = 0;
    QHash<QString, QVariant> values;
    int end = 0; // where the bytes after the header begin
};

struct JournalRecord
{
    quint64 id;
    qint64 offset;
    quint32 frameCrc;
};

// The pairs of a header's values; false at the first pair that does not
// read, with the pairs before it kept.
bool readHeaderValues(const QByteArray& blob, QHash<QString, QVariant>* values)
{
    QDataStream in(blob);
    useStoredFormat(in);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        in >> key;
        if (in.status() != QDataStream::Ok || !readStoredVariant(in, value))
            return false;
        values->insert(key, value);
    }
    return in.status() == QDataStream::Ok;
}

// The header at `at`, when it is whole and its check holds.
bool readHeaderAt(const QByteArray& bytes, int at, JournalHeader* header)
{
    if (at < 0 || bytes.size() - at < 20 || std::memcmp(bytes.constData() + at, kJournalMagic, 8) != 0)
        return false;
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    const quint32 valuesLength = qFromBigEndian<quint32>(p + 12);
    if (valuesLength > quint32(bytes.size() - at - 20))
        return false;
    const int end = at + 20 + int(valuesLength);
    if (crc32(bytes.constData() + at, end - at - 4) != qFromBigEndian<quint32>(bytes.constData() + end - 4))
        return false;
    JournalHeader read;
    read.frameSize = qFromBigEndian<quint32>(p + 8);
    read.end = end;
    if (read.frameSize == 0 || !readHeaderValues(bytes.mid(at + 16, int(valuesLength)), &read.values))
        return false;
    *header = std::move(read);
    return true;
}

bool isRecordAt(const char* at)
{
    return crc32(at, 20) == qFromBigEndian<quint32>(at + 20)
        && qint64(qFromBigEndian<quint64>(at + 8)) >= kContainerHeaderSize;
}

// Every record whose check holds from `from` on, passing over what is not a
// record a byte at a time: garbage in the middle, of any length, costs only
// the records it replaced.
QVector<JournalRecord> readRecords(const QByteArray& bytes, int from, Storage::RecoveryReport* report)
{
    QVector<JournalRecord> records;
    int at = from;
    while (bytes.size() - at >= kRecordSize) {
        const char* r = bytes.constData() + at;
        if (!isRecordAt(r)) {
            ++report->damagedBytes;
            ++at;
            continue;
        }
        records.append({qFromBigEndian<quint64>(r), qint64(qFromBigEndian<quint64>(r + 8)), qFromBigEndian<quint32>(r + 16)});
        at += kRecordSize;
    }
    report->damagedBytes += bytes.size() - at;
    // A torn last write, or garbage up to the end.
    report->stoppedEarly = at < bytes.size();
    return records;
}

bool frameMatches(int fd, const JournalRecord& record, quint32 frameSize, qint64 fileSize, QByteArray* buffer)
{
    if (record.offset > fileSize - qint64(frameSize))
        return false;
    buffer->resize(int(frameSize));
    const ssize_t n = ::pread(fd, buffer->data(), frameSize, off_t(record.offset));
    return n == ssize_t(frameSize) && crc32(*buffer) == record.frameCrc;
}

// The frame size of a journal whose header is lost: frames are written one
// after another, so the gaps between their places are the candidates, and
// the frames' own checks tell the right one.
quint32 frameSizeOfRecords(const QVector<JournalRecord>& records, int fd, qint64 fileSize)
{
    QVector<qint64> offsets;
    for (const JournalRecord& r : records)
        offsets.append(r.offset);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    QVector<qint64> candidates;
    for (int i = 1; i < offsets.size(); ++i)
        candidates.append(offsets.at(i) - offsets.at(i - 1));
    if (!offsets.isEmpty())
        candidates.append(fileSize - offsets.last());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    QByteArray buffer;
    const int step = std::max(1, records.size() / 16);
    for (int c = 0; c < std::min(candidates.size(), 16); ++c) {
        const qint64 size = candidates.at(c);
        if (size <= 0 || size > fileSize - kContainerHeaderSize || size > std::numeric_limits<int>::max() / 2)
            continue;
        for (int i = 0; i < records.size(); i += step) {
            if (frameMatches(fd, records.at(i), quint32(size), fileSize, &buffer))
                return quint32(size);
        }
    }
    return 0;
}

} // namespace

Storage::RecoveryReport Storage::recoverJournal(const QString& containerPath, const QString& journalPath)
{
    // A damaged journal may ask for sizes the machine does not have; that is
    // a failed recovery like any other.
    try {
        return recoverJournalFrom(containerPath, journalPath);
    } catch (const std::bad_alloc&) {
        throw Exception(journalPath, fileError("Not enough memory to read the file"));
    }
}

Storage::RecoveryReport Storage::recoverJournalFrom(const QString& containerPath, const QString& journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        throw Exception(journalPath, fileError("Could not read file: %1").arg(journal.errorString()));
    const QByteArray bytes = journal.readAll();
    journal.close();
    // A kill before the first checkpoint reached the disk.
    if (bytes.isEmpty())
        throw Exception(journalPath, fileError("The recording was interrupted before its first frames reached the disk"));

    RecoveryReport report;
    // The header, or else its copy; without either the frame size is found
    // from the frames and the values are kept as far as they read.
    JournalHeader header;
    int recordsFrom = 0;
    if (readHeaderAt(bytes, 0, &header)) {
        JournalHeader copy;
        recordsFrom = readHeaderAt(bytes, journalHeaderCopyAt(header.end), &copy) ? copy.end : header.end;
    } else {
        const QByteArray magic(kJournalMagic, 8);
        bool found = false;
        for (int at = bytes.indexOf(magic, 1); at > 0 && !found; at = bytes.indexOf(magic, at + 1))
            found = readHeaderAt(bytes, at, &header);
        if (found) {
            recordsFrom = header.end;
        } else {
            report.headerDamaged = true;
            header = JournalHeader();
            if (bytes.size() >= 20 && std::memcmp(bytes.constData(), kJournalMagic, 8) == 0)
                readHeaderValues(bytes.mid(16, int(qFromBigEndian<quint32>(bytes.constData() + 12))), &header.values);
        }
    }
    const QVector<JournalRecord> records = readRecords(bytes, recordsFrom, &report);
    report.recordsRead = records.size();

    Storage storage;
    storage.setFilePath(containerPath);
    std::lock_guard<std::recursive_mutex> lock(storage.mMutex);
    if (!storage.mFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Exception(containerPath, fileError("Could not read file: %1").arg(storage.mFile.errorString()));
    const qint64 fileSize = storage.mFile.size();
    const int fd = storage.mFile.handle();
    quint32 frameSize = header.frameSize;
    if (frameSize == 0 || qint64(frameSize) > fileSize - kContainerHeaderSize) {
        report.headerDamaged = true;
        frameSize = frameSizeOfRecords(records, fd, fileSize);
    }

    // From the last record back: the first that matches its frame's bytes is
    // that frame's latest version, and the records before it of the same
    // frame are superseded (their place may hold newer bytes by now).
    qint64 frameEnd = kContainerHeaderSize;
    QByteArray buffer;
    for (int i = records.size() - 1; i >= 0 && frameSize != 0; --i) {
        const JournalRecord& record = records.at(i);
        if (storage.mFrameIds.contains(record.id)) {
            ++report.framesSuperseded;
            continue;
        }
        if (!frameMatches(fd, record, frameSize, fileSize, &buffer)) {
            ++report.framesSkipped;
            continue;
        }
        storage.mFrameIds.insert(record.id, record.offset);
        frameEnd = std::max(frameEnd, record.offset + qint64(frameSize));
    }
    report.frames = storage.mFrameIds.size();
    // Nothing to give back: the leftover stays as it was found.
    if (report.frames == 0)
        throw Exception(journalPath, fileError("No frame of the recording could be recovered"));

    storage.mValues = header.values;
    storage.mFixedFrameSize = frameSize;
    storage.mIndexOffset = kContainerHeaderSize;
    storage.mIndexEnd = 0;
    storage.mFrameEnd = frameEnd;
    storage.mWritable = true;
    storage.mModified = true;
    // Index first, then the header that points at it.
    storage.flush();
    storage.close(false);
    return report;
}


} // namespace zel
