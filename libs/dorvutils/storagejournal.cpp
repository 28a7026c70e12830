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
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace zel {

namespace {

// Journal layout, big-endian like the container:
//   header: magic (8), frame size (4), values length (4), values (QDataStream
//           in the container's stored format), CRC-32 of all before (4);
//   record: frame id (8), offset (8), CRC-32 of the frame's bytes (4),
//           CRC-32 of the 20 bytes before (4).
constexpr char kJournalMagic[8] = {'E', 'P', 'J', 'R', 'N', 'L', '0', '1'};
constexpr int kRecordSize = 24;
constexpr qint64 kContainerHeaderSize = 32;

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
                mJournal->queued.append(journalHeader(mFixedFrameSize, mJournal->headerValues));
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
        }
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

Storage::RecoveryReport Storage::recoverJournal(const QString& containerPath, const QString& journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        throw Exception(journalPath, fileError("Could not read file: %1").arg(journal.errorString()));
    const QByteArray bytes = journal.readAll();
    journal.close();

    // The header must be whole: without it neither the frame size nor the
    // values are known.
    auto bad = [&]() { return Exception(journalPath, fileError("Invalid or corrupt file")); };
    if (bytes.size() < 20 || std::memcmp(bytes.constData(), kJournalMagic, 8) != 0)
        throw bad();
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 frameSize = qFromBigEndian<quint32>(p + 8);
    const quint32 valuesLength = qFromBigEndian<quint32>(p + 12);
    if (valuesLength > quint32(bytes.size()) - 20)
        throw bad();
    const int headerEnd = 16 + int(valuesLength) + 4;
    if (crc32(bytes.constData(), headerEnd - 4) != qFromBigEndian<quint32>(p + headerEnd - 4) || frameSize == 0)
        throw bad();
    QHash<QString, QVariant> values;
    {
        const QByteArray blob = bytes.mid(16, int(valuesLength));
        QDataStream in(blob);
        useStoredFormat(in);
        quint32 count = 0;
        in >> count;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString key;
            QVariant value;
            in >> key;
            if (in.status() != QDataStream::Ok || !readStoredVariant(in, value))
                throw bad();
            values.insert(key, value);
        }
        if (in.status() != QDataStream::Ok)
            throw bad();
    }

    Storage storage;
    storage.setFilePath(containerPath);
    std::lock_guard<std::recursive_mutex> lock(storage.mMutex);
    if (!storage.mFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Exception(containerPath, fileError("Could not read file: %1").arg(storage.mFile.errorString()));
    const qint64 fileSize = storage.mFile.size();

    RecoveryReport report;
    QByteArray frame(int(frameSize), Qt::Uninitialized);
    qint64 frameEnd = kContainerHeaderSize;
    for (int at = headerEnd; at < bytes.size(); at += kRecordSize) {
        if (bytes.size() - at < kRecordSize) {
            report.stoppedEarly = true; // torn last record
            break;
        }
        const uchar* r = p + at;
        if (crc32(bytes.constData() + at, 20) != qFromBigEndian<quint32>(r + 20)) {
            report.stoppedEarly = true;
            break;
        }
        const quint64 id = qFromBigEndian<quint64>(r);
        const qint64 offset = qint64(qFromBigEndian<quint64>(r + 8));
        if (offset < kContainerHeaderSize || offset > fileSize - qint64(frameSize)) {
            report.stoppedEarly = true;
            break;
        }
        ++report.recordsRead;
        // A later write of the same cell may have replaced the bytes after
        // the last checkpoint; such a frame is not the journalled one.
        const ssize_t n = ::pread(storage.mFile.handle(), frame.data(), frameSize, off_t(offset));
        if (n != ssize_t(frameSize) || crc32(frame) != qFromBigEndian<quint32>(r + 16)) {
            ++report.framesSkipped;
            continue;
        }
        storage.mFrameIds.insert(id, offset);
        frameEnd = std::max(frameEnd, offset + qint64(frameSize));
    }
    report.frames = storage.mFrameIds.size();

    storage.mValues = values;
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
