// The crash journal of a live recording and its recovery.
#include "dorvutils/catchall.h"
#include "dorvutils/crc32.h"
#include "dorvutils/storage.h"
#include "dorvutils/storagejournal_p.h"
#include "dorvutils/storedvariant.h"
#include "dorvutils/threadname.h"
#include "dorvutils/writefailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <mutex>
#include <sys/mman.h>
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
    journal->syncer = std::thread([raw] {
        sync::thread::SetName(QStringLiteral("storage sync"));
        raw->run();
    });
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
// whose check holds and passes over the rest. Sizes stored in either file
// are judged before anything is allocated or read for them, and checks that
// claim the same bytes share one sum of them: the work stays linear in the
// sizes of the files, whatever their bytes claim.

// The journal is read whole into one byte array.
constexpr qint64 kMaxJournalSize = Storage::MaxFrameSize;
// Files are read and summed in pieces of this size.
constexpr qint64 kPieceSize = 1 << 20;

// Thrown when the caller's progress answers false; recoverJournal() turns it
// into a report that says so. Nothing is written before the last report.
struct RecoveryCancelled
{
};

// The caller's progress, told bytes done of bytes to do.
class ProgressTeller
{
public:
    ProgressTeller(const Storage::RecoveryProgress& report, qint64 total)
        : mReport(report)
        , mTotal(total)
    {
    }
    // From now on, `more` bytes are left to do.
    void expect(qint64 more) { mTotal = mDone + more; }
    // Counts `bytes` more as done and tells the caller.
    void advance(qint64 bytes)
    {
        mDone += bytes;
        if (mReport && !mReport(mDone, mTotal))
            throw RecoveryCancelled();
    }
    // Hears a cancel between two steps that count nothing.
    void check() { advance(0); }

private:
    const Storage::RecoveryProgress& mReport;
    qint64 mDone = 0;
    qint64 mTotal = 0;
};

// The CRC-32 of many stretches of one run of bytes from a single pass over
// their union: the running sum is noted at each end of a stretch, and the
// sum of a stretch follows from the sums at its two ends (crc32Combine).
// Overlapping stretches, which a hostile file can ask for at every byte,
// thus cost their union once instead of each its own length.
class StretchSums
{
public:
    // Gives `length` bytes from `at` on (never more than kPieceSize), or
    // null when they cannot be read.
    using Read = std::function<const char*(qint64 at, qint64 length)>;

    void add(qint64 from, qint64 to)
    {
        if (to > from)
            mStretches.append({from, to});
    }
    // The bytes the pass will read.
    qint64 unionSize()
    {
        cluster();
        qint64 size = 0;
        for (const auto& c : mClusters)
            size += c.second - c.first;
        return size;
    }
    // One pass; a stretch whose bytes could not all be read has no sum.
    void sum(const Read& read)
    {
        cluster();
        QVector<qint64> marks;
        marks.reserve(mStretches.size() * 2);
        for (const auto& s : mStretches)
            marks << s.first << s.second;
        std::sort(marks.begin(), marks.end());
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        int m = 0;
        for (const auto& c : mClusters) {
            // Sums run from the cluster's start: marks of one cluster only
            // ever pair with each other.
            quint32 crc = 0;
            qint64 at = c.first;
            bool readable = true;
            for (; m < marks.size() && marks.at(m) <= c.second; ++m) {
                while (readable && at < marks.at(m)) {
                    const qint64 piece = std::min(kPieceSize, marks.at(m) - at);
                    const char* bytes = read(at, piece);
                    readable = bytes != nullptr;
                    if (readable)
                        crc = crc32Append(crc, bytes, piece);
                    at += piece;
                }
                if (readable) {
                    mMarks.append(marks.at(m));
                    mSums.append(crc);
                }
            }
        }
    }
    // The sum of a stretch added before the pass; false without one.
    bool sumOf(qint64 from, qint64 to, quint32* crc) const
    {
        quint32 atFrom = 0;
        quint32 atTo = 0;
        if (!sumAt(from, &atFrom) || !sumAt(to, &atTo))
            return false;
        *crc = crc32Combine(atFrom, 0, to - from) ^ atTo;
        return true;
    }

private:
    void cluster()
    {
        if (!mClusters.isEmpty() || mStretches.isEmpty())
            return;
        std::sort(mStretches.begin(), mStretches.end());
        for (const auto& s : mStretches) {
            if (!mClusters.isEmpty() && s.first <= mClusters.last().second)
                mClusters.last().second = std::max(mClusters.last().second, s.second);
            else
                mClusters.append(s);
        }
    }
    bool sumAt(qint64 mark, quint32* crc) const
    {
        const auto it = std::lower_bound(mMarks.cbegin(), mMarks.cend(), mark);
        if (it == mMarks.cend() || *it != mark)
            return false;
        *crc = mSums.at(int(it - mMarks.cbegin()));
        return true;
    }

    QVector<QPair<qint64, qint64>> mStretches;
    QVector<QPair<qint64, qint64>> mClusters;
    QVector<qint64> mMarks; // sorted
    QVector<quint32> mSums; // the running sum at each mark
};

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
    return readStoredValues(in, values);
}

// Where a header beginning at `at` ends, when its magic is there and the
// length of its values fits the bytes; -1 otherwise.
int headerEndAt(const QByteArray& bytes, int at)
{
    if (at < 0 || bytes.size() - at < 20 || std::memcmp(bytes.constData() + at, kJournalMagic, 8) != 0)
        return -1;
    const quint32 valuesLength = qFromBigEndian<quint32>(bytes.constData() + at + 12);
    if (valuesLength > quint32(bytes.size() - at - 20))
        return -1;
    return at + 20 + int(valuesLength);
}

// The header from `at` to `end` when `crc`, the sum of all of it but its
// check, matches that check and its values read.
bool readHeader(const QByteArray& bytes, int at, int end, quint32 crc, JournalHeader* header)
{
    if (crc != qFromBigEndian<quint32>(bytes.constData() + end - 4))
        return false;
    JournalHeader read;
    read.frameSize = qFromBigEndian<quint32>(bytes.constData() + at + 8);
    read.end = end;
    // Read in place: a damaged journal may hold a copy at every block, each
    // reaching to the end.
    if (read.frameSize == 0
        || !readHeaderValues(QByteArray::fromRawData(bytes.constData() + at + 16, end - at - 20), &read.values))
        return false;
    *header = std::move(read);
    return true;
}

// The header at `at`, when it is whole and its check holds.
bool readHeaderAt(const QByteArray& bytes, int at, JournalHeader* header)
{
    const int end = headerEndAt(bytes, at);
    return end >= 0 && readHeader(bytes, at, end, crc32(bytes.constData() + at, end - at - 4), header);
}

// The first copy of the header whose check holds. Copies are written only
// where a block begins, but a damaged journal may hold the magic at every
// block, each claiming values up to the end: their checks are summed in one
// pass, each copy is read only as far as its stated lengths go, and a
// cancel is heard between copies.
bool findHeaderCopy(const QByteArray& bytes, JournalHeader* header, ProgressTeller* progress)
{
    QVector<QPair<int, int>> candidates;
    StretchSums sums;
    for (int at = kHeaderCopyAlign; at < bytes.size(); at += kHeaderCopyAlign) {
        const int end = headerEndAt(bytes, at);
        if (end >= 0) {
            candidates.append({at, end});
            sums.add(at, end - 4);
        }
    }
    sums.sum([&bytes](qint64 at, qint64) { return bytes.constData() + at; });
    for (const auto& c : candidates) {
        progress->check();
        quint32 crc = 0;
        if (sums.sumOf(c.first, c.second - 4, &crc) && readHeader(bytes, c.first, c.second, crc, header))
            return true;
    }
    return false;
}

// The place first: what cannot be a frame's place (zeros, most garbage) is
// passed over without summing its bytes.
bool isRecordAt(const char* at)
{
    return qint64(qFromBigEndian<quint64>(at + 8)) >= kContainerHeaderSize
        && crc32(at, 20) == qFromBigEndian<quint32>(at + 20);
}

// Every record whose check holds from `from` on, passing over what is not a
// record a byte at a time: garbage in the middle, of any length, costs only
// the records it replaced. The search tells its progress piece by piece, and
// so hears a cancel.
QVector<JournalRecord> readRecords(const QByteArray& bytes, int from, Storage::RecoveryReport* report,
                                   ProgressTeller* progress)
{
    QVector<JournalRecord> records;
    int at = from;
    int told = from;
    while (bytes.size() - at >= kRecordSize) {
        if (at - told >= kPieceSize) {
            progress->advance(at - told);
            told = at;
        }
        const char* r = bytes.constData() + at;
        if (!isRecordAt(r)) {
            ++report->damagedBytes;
            ++at;
            continue;
        }
        records.append({qFromBigEndian<quint64>(r), qint64(qFromBigEndian<quint64>(r + 8)), qFromBigEndian<quint32>(r + 16)});
        at += kRecordSize;
    }
    progress->advance(bytes.size() - told);
    report->damagedBytes += bytes.size() - at;
    // A torn last write, or garbage up to the end.
    report->stoppedEarly = at < bytes.size();
    return records;
}

bool frameFits(const JournalRecord& record, quint32 frameSize, qint64 fileSize)
{
    return record.offset <= fileSize - qint64(frameSize);
}

// The frames of those records that lie inside the container, summed in one
// pass over the container's file, told to `progress` as what is left to do.
StretchSums sumFrames(const QVector<JournalRecord>& records, quint32 frameSize, int fd, qint64 fileSize,
                      ProgressTeller* progress)
{
    StretchSums sums;
    for (const JournalRecord& r : records) {
        if (frameFits(r, frameSize, fileSize))
            sums.add(r.offset, r.offset + qint64(frameSize));
    }
    progress->expect(sums.unionSize());
    QByteArray buffer(int(kPieceSize), Qt::Uninitialized);
    sums.sum([&](qint64 at, qint64 length) -> const char* {
        progress->advance(length);
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd, buffer.data() + done, size_t(length - done), off_t(at + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return nullptr;
            done += n;
        }
        return buffer.constData();
    });
    return sums;
}

bool frameMatches(const StretchSums& sums, const JournalRecord& record, quint32 frameSize, qint64 fileSize)
{
    quint32 crc = 0;
    return frameFits(record, frameSize, fileSize)
        && sums.sumOf(record.offset, record.offset + qint64(frameSize), &crc) && crc == record.frameCrc;
}

// The frame size of a journal whose header is lost: frames are written one
// after another, so the gaps between their places are the candidates, and
// the frames' own checks tell the right one.
quint32 frameSizeOfRecords(const QVector<JournalRecord>& records, int fd, qint64 fileSize, ProgressTeller* progress)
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
    // Sixteen records spread over the journal speak for a size.
    QVector<JournalRecord> sample;
    const int step = std::max(1, records.size() / 16);
    for (int i = 0; i < records.size(); i += step)
        sample.append(records.at(i));
    for (int c = 0; c < std::min(candidates.size(), 16); ++c) {
        const qint64 size = candidates.at(c);
        if (size <= 0 || size > fileSize - kContainerHeaderSize || size > std::numeric_limits<int>::max() / 2)
            continue;
        const StretchSums sums = sumFrames(sample, quint32(size), fd, fileSize, progress);
        for (const JournalRecord& r : sample) {
            if (frameMatches(sums, r, quint32(size), fileSize))
                return quint32(size);
        }
    }
    return 0;
}

// The journal's bytes, read into memory of this process: a mapping of the
// file would end the process with a bus error the moment another process,
// or a pulled medium, cut the file short under the search. The memory is
// reserved rather than taken, and pieces of zeros are not copied into it:
// a sparse journal of up to 2 GiB costs no memory for its holes. A file that
// ends before the size it had when opened is an error, and nothing of the
// leftover has been touched by then.
class JournalBytes
{
public:
    JournalBytes(const QString& journalPath, ProgressTeller* progress)
        : mFile(journalPath)
    {
        if (!mFile.open(QIODevice::ReadOnly))
            throw Storage::Exception(journalPath, fileError("Could not read file: %1").arg(mFile.errorString()));
        const qint64 size = mFile.size();
        if (size > kMaxJournalSize)
            throw Storage::Exception(journalPath, fileError("The file is too large to be read (%1 bytes)").arg(size));
        if (size == 0)
            return;
        void* memory = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        mMemory.at = static_cast<char*>(memory);
        mMemory.size = size_t(size);
        QByteArray piece(int(kPieceSize), Qt::Uninitialized);
        qint64 done = 0;
        while (done < size) {
            const qint64 n = mFile.read(piece.data(), std::min(kPieceSize, size - done));
            if (n < 0)
                throw Storage::Exception(journalPath, fileError("Could not read file: %1").arg(mFile.errorString()));
            if (n == 0)
                throw Storage::Exception(journalPath,
                                         fileError("The file was cut short while it was read, at %1 of %2 bytes")
                                             .arg(done)
                                             .arg(size));
            if (!isZeros(piece.constData(), n))
                std::memcpy(mMemory.at + done, piece.constData(), size_t(n));
            done += n;
            progress->advance(n);
        }
        mBytes = QByteArray::fromRawData(mMemory.at, int(size));
    }
    JournalBytes(const JournalBytes&) = delete;
    JournalBytes& operator=(const JournalBytes&) = delete;

    // Valid while this lives.
    const QByteArray& bytes() const { return mBytes; }

private:
    static bool isZeros(const char* bytes, qint64 length)
    {
        return std::all_of(bytes, bytes + length, [](char c) { return c == 0; });
    }

    struct Memory
    {
        char* at = nullptr;
        size_t size = 0;
        ~Memory()
        {
            if (at)
                ::munmap(at, size);
        }
    };

    QFile mFile;
    Memory mMemory;
    QByteArray mBytes;
};

} // namespace

Storage::RecoveryReport Storage::recoverJournal(const QString& containerPath, const QString& journalPath,
                                                const RecoveryProgress& progress)
{
    // A damaged journal may ask for sizes the machine does not have; that is
    // a failed recovery like any other.
    try {
        return recoverJournalFrom(containerPath, journalPath, progress);
    } catch (const std::bad_alloc&) {
        throw Exception(journalPath, fileError("Not enough memory to read the file"));
    } catch (const RecoveryCancelled&) {
        RecoveryReport cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
}

Storage::RecoveryReport Storage::recoverJournalFrom(const QString& containerPath, const QString& journalPath,
                                                    const RecoveryProgress& tell)
{
    // Told in bytes: the journal's as they are read and again as the search
    // for records passes them, then those of the container's frames (at most
    // the whole container, until the records tell).
    ProgressTeller progress(tell, 2 * QFileInfo(journalPath).size() + QFileInfo(containerPath).size());
    const JournalBytes journal(journalPath, &progress);
    const QByteArray& bytes = journal.bytes();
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
    } else if (findHeaderCopy(bytes, &header, &progress)) {
        recordsFrom = header.end;
    } else {
        report.headerDamaged = true;
        header = JournalHeader();
        if (bytes.size() >= 20 && std::memcmp(bytes.constData(), kJournalMagic, 8) == 0) {
            const quint32 valuesLength = qFromBigEndian<quint32>(bytes.constData() + 12);
            readHeaderValues(bytes.mid(16, int(std::min<quint32>(valuesLength, quint32(bytes.size() - 16)))),
                             &header.values);
        }
    }
    // What lies before the records counts as searched.
    progress.advance(recordsFrom);
    const QVector<JournalRecord> records = readRecords(bytes, recordsFrom, &report, &progress);
    report.recordsRead = records.size();

    Storage storage;
    storage.setFilePath(containerPath);
    std::lock_guard<std::recursive_mutex> lock(storage.mMutex);
    // Opened to be written: a folder that takes no writes is said as such.
    if (!storage.mFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Exception(containerPath, fileError("Could not write file: %1").arg(writeFailureCause(storage.mFile)));
    const qint64 fileSize = storage.mFile.size();
    const int fd = storage.mFile.handle();
    // A frame size the container cannot hold, or that its file cannot, is
    // as damaged as a header whose check fails: nothing is read for it.
    quint32 frameSize = header.frameSize;
    if (frameSize == 0 || qint64(frameSize) > fileSize - kContainerHeaderSize || qint64(frameSize) > MaxFrameSize) {
        report.headerDamaged = true;
        frameSize = frameSizeOfRecords(records, fd, fileSize, &progress);
    }

    // From the last record back: the first that matches its frame's bytes is
    // that frame's latest version, and the records before it of the same
    // frame are superseded (their place may hold newer bytes by now).
    qint64 frameEnd = kContainerHeaderSize;
    const StretchSums frames = frameSize == 0 ? StretchSums() : sumFrames(records, frameSize, fd, fileSize, &progress);
    for (int i = records.size() - 1; i >= 0 && frameSize != 0; --i) {
        const JournalRecord& record = records.at(i);
        if (storage.mFrameIds.contains(record.id)) {
            ++report.framesSuperseded;
            continue;
        }
        if (!frameMatches(frames, record, frameSize, fileSize)) {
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
    // The blocks a killed recorder had reserved past its frames.
    storage.releaseReserve();
    storage.close(false);
    return report;
}


} // namespace zel
