#include "dorvutils/storage.h"

#include "dorvutils/catchall.h"
#include "dorvutils/storagejournal_p.h"
#include "dorvutils/storedvariant.h"
#include "dorvutils/writefailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <new>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zel {

namespace {

constexpr quint64 kMagic = Q_UINT64_C(0xA33DFA861E94E4D1);
constexpr quint64 kLegacyMagic = Q_UINT64_C(0x414DA9CAD2EB8465);
constexpr quint64 kVersion = 3;
constexpr qint64 kHeaderSize = 32;
constexpr qint64 kPageSize = 4096;
// A recording reserves its file's blocks this far ahead of its frames.
constexpr qint64 kReserveStep = 64 * 1024 * 1024;

const QString kSaveDateKey = QStringLiteral("save date");
const QString kFixedFrameSizeKey = QStringLiteral("fixedFrameSize");

QString fileError(const char* text)
{
    return QCoreApplication::translate("File Handling Error", text);
}

// An index holds at least its two counts, of frames and of values.
constexpr qint64 kMinimumIndexSize = 8;

// The size a file ends at, against the least size its header promises.
QString cutShort(qint64 size, qint64 least)
{
    return fileError("the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is "
                     "lost, so no frame can be shown")
        .arg(size)
        .arg(least);
}

QByteArray header(quint64 indexOffset)
{
    uchar p[kHeaderSize];
    qToBigEndian(kMagic, p);
    qToBigEndian(kVersion, p + 8);
    qToBigEndian(quint64(0), p + 16);
    qToBigEndian(indexOffset, p + 24);
    return QByteArray(reinterpret_cast<const char*>(p), kHeaderSize);
}

} // namespace

Storage::Exception::Exception(const QString& filePath, const QString& error)
    : zel::Exception(fileError("Storage file \"%1\" Error: %2").arg(filePath, error), SeverityMissing)
{
}

Storage::Exception::~Exception() = default;

Storage::Storage(QObject* parent)
    : QObject(parent)
{
}

Storage::Storage(const QString& path, OpenMode mode, QObject* parent)
    : QObject(parent)
{
    open(path, mode);
}

Storage::~Storage()
{
    const auto warn = [](const QString& message) { qWarning().noquote() << message; };
    zel::catchAll([this] { close(true); }, warn);
    zel::catchAll([this] { close(false); }, warn);
}

void Storage::fail(const QString& error) const
{
    throw Exception(mFile.fileName(), error);
}

void Storage::failAndClose(const QString& error)
{
    unmap();
    mFile.close();
    resetState();
    fail(error);
}

void Storage::resetState()
{
    mFrameIds.clear();
    mValues.clear();
    mIndexOffset = kHeaderSize;
    mIndexEnd = 0;
    mFrameEnd = kHeaderSize;
    mFreeRanges.clear();
    mFixedFrameSize = 0;
    mReservedEnd = 0;
    mWritable = false;
    mWrittenElsewhere = false;
    mCutShortAt = -1;
}

bool Storage::writeAt(qint64 position, const char* data, qint64 size, QString* error)
{
    // pwrite, so that a short write on a full disk is told apart from an
    // error and the system's own error text reaches the message.
    const int fd = mFile.handle();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = writeFailureCause(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    return true;
}

bool Storage::syncData(QString* error)
{
    while (::fdatasync(mFile.handle()) != 0) {
        if (errno != EINTR) {
            *error = writeFailureCause(errno);
            return false;
        }
    }
    return true;
}

void Storage::unmap()
{
    // Views lent from the mapping keep it until the last one goes.
    mMapping.reset();
    mMap = nullptr;
    mMapSize = 0;
}

void Storage::setFilePath(const QString& path)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mFile.isOpen()) {
        throw Exception(path,
            fileError("Trying to set file path (%1) on an already open file (%2)")
                .arg(path, mFile.fileName()));
    }
    mFile.setFileName(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
}

QString Storage::filePath() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mFile.fileName();
}

void Storage::open(OpenMode mode)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    openLocked(mode);
}

void Storage::open(const QString& path, OpenMode mode)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    setFilePath(path);
    openLocked(mode);
}

void Storage::openLocked(OpenMode mode)
{
    if (mFile.isOpen())
        fail(fileError("Trying to open an already open file (%2)").arg(mFile.fileName()));

    QIODevice::OpenMode deviceMode = QIODevice::NotOpen;
    switch (mode) {
    case ReadWrite:
    case ReadWriteNoCreate:
        deviceMode = QIODevice::ReadWrite;
        break;
    case ReadWriteTruncate:
        deviceMode = QIODevice::ReadWrite | QIODevice::Truncate;
        break;
    case ReadOnly:
        deviceMode = QIODevice::ReadOnly;
        break;
    }
    if (mode == ReadWriteNoCreate && !QFile::exists(mFile.fileName()))
        fail(fileError("Failed to open storage (no-create mode)"));
    // Unbuffered: each frame is one write, and the mapping never lags
    // behind bytes held in a buffer.
    if (deviceMode == QIODevice::NotOpen)
        fail(fileError("Failed to open storage (%1)").arg(int(deviceMode)));
    if (!mFile.open(deviceMode | QIODevice::Unbuffered)) {
        // The cause is what the user can act on: a read-only folder, a
        // full disk, a name too long.
        const QString cause = mode == ReadOnly ? mFile.errorString() : writeFailureCause(mFile);
        fail(fileError("Failed to open storage (%1)").arg(int(deviceMode)) + QStringLiteral(": ") + cause);
    }
    // A writer holds an advisory lock for as long as the file is open, so
    // that another process opening the file can tell: two writers would
    // overwrite each other's saves without a word. A reader only looks.
    {
        const int lockMode = mode == ReadOnly ? LOCK_SH : LOCK_EX;
        int locked;
        while ((locked = ::flock(mFile.handle(), lockMode | LOCK_NB)) != 0 && errno == EINTR) {
        }
        mWrittenElsewhere = locked != 0 && errno == EWOULDBLOCK;
        if (locked == 0 && mode == ReadOnly)
            ::flock(mFile.handle(), LOCK_UN);
    }

    quint64 indexOffset = kHeaderSize;
    const qint64 fileSize = mFile.size();
    if (fileSize == 0) {
        if (mode == ReadOnly || mode == ReadWriteNoCreate)
            failAndClose(fileError("file is empty"));
    } else {
        if (fileSize < kHeaderSize)
            failAndClose(fileError("Invalid or corrupt file"));
        const QByteArray head = mFile.read(kHeaderSize);
        if (head.size() != kHeaderSize)
            failAndClose(fileError("Could not read file: %1").arg(mFile.errorString()));
        const uchar* p = reinterpret_cast<const uchar*>(head.constData());
        const quint64 magic = qFromBigEndian<quint64>(p);
        const quint64 version = qFromBigEndian<quint64>(p + 8);
        const quint64 compression = qFromBigEndian<quint64>(p + 16);
        indexOffset = qFromBigEndian<quint64>(p + 24);

        // Any magic but the legacy one is accepted as long as the rest of
        // the header holds up; a header that holds up nothing under a magic
        // of neither kind is some other file given our name.
        const bool ownMagic = magic == kMagic || magic == kLegacyMagic;
        if (!ownMagic
            && (version == 0 || version > kVersion || compression != 0 || indexOffset < quint64(kHeaderSize)
                || indexOffset >= quint64(fileSize)))
            failAndClose(fileError("not an Echoplan file"));
        // A header that cannot be used fails as a file that cannot be read,
        // its cause said after that.
        const auto unreadable = [](const QString& cause) { return fileError("Could not read file: %1").arg(cause); };
        if (magic == kLegacyMagic && version != 1 && version != 2)
            failAndClose(unreadable(
                fileError("the header of an old-format file gives version %1; old-format files have version 1 or 2")
                    .arg(version)));
        if (version > kVersion)
            failAndClose(fileError("File version is from a future release of software"));
        if (compression != 0)
            failAndClose(fileError("unsupported compression format: %1").arg(compression));
        // The index is written after the frames: a file that ends before it
        // was cut short (a copy or a download that stopped), and with the
        // index went where the frames lie, so none can be shown.
        // No file reaches an offset beyond the signed range: damaged.
        if (indexOffset > quint64(std::numeric_limits<qint64>::max() - kMinimumIndexSize))
            failAndClose(unreadable(fileError("Invalid or corrupt file")));
        if (indexOffset >= quint64(fileSize))
            failAndClose(unreadable(cutShort(fileSize, qint64(indexOffset) + kMinimumIndexSize)));
        // The index section cannot lie inside the header.
        if (indexOffset < quint64(kHeaderSize))
            failAndClose(fileError("Invalid or corrupt file"));
        if (!mFile.seek(qint64(indexOffset)))
            failAndClose(fileError("Could not read file: %1").arg(mFile.errorString()));

        readIndexSection(qint64(indexOffset));
        mIndexEnd = std::max(mIndexEnd, qint64(indexOffset));

        // Looking the value up enters it (as an invalid variant) when the
        // file has none, as the value table always did.
        mFixedFrameSize = mValues[kFixedFrameSizeKey].toUInt();
        // A frame is read into one byte array: a size beyond what one holds
        // would be cut to a negative length.
        if (!mFrameIds.isEmpty()
            && (mFixedFrameSize > indexOffset - kHeaderSize || qint64(mFixedFrameSize) > MaxFrameSize))
            failAndClose(fileError("Invalid or corrupt file"));
        // An entry whose frame reaches into the index section would read the
        // index's bytes once a flush has put the index elsewhere: refused.
        // Compared against the room left rather than summed: a damaged entry
        // near the largest offset would wrap the sum round and be kept.
        int refused = 0;
        for (auto it = mFrameIds.begin(); it != mFrameIds.end();) {
            const qint64 offset = it.value();
            if (offset >= kHeaderSize && offset > qint64(indexOffset) - qint64(mFixedFrameSize)) {
                it = mFrameIds.erase(it);
                ++refused;
            } else {
                ++it;
            }
        }
        if (refused > 0)
            qWarning().noquote() << QStringLiteral("\"%1\": %2 index entries point past the frames and are left out")
                                        .arg(mFile.fileName())
                                        .arg(refused);
        if (mFixedFrameSize != 0 && !mFrameIds.isEmpty()) {
            // Our own mapping, not QFile's: QFile unmaps its mappings when it
            // closes, and lent frame views must survive that.
            const size_t mapSize = size_t(indexOffset);
            void* address = ::mmap(nullptr, mapSize, PROT_READ, MAP_SHARED, mFile.handle(), 0);
            if (address != MAP_FAILED) {
                mMapping.reset(static_cast<const uchar*>(address),
                    [mapSize](const uchar* p) { ::munmap(const_cast<uchar*>(p), mapSize); });
                mMap = mMapping.get();
                mMapSize = qint64(indexOffset);
            } else {
                const int mapError = errno;
                qWarning() << QStringLiteral(
                    "Unable to map \"%1\": %2\nframe read performance will be affected.")
                                  .arg(mFile.fileName(), QString::fromLocal8Bit(std::strerror(mapError)));
            }
        }
    }
    // Nothing is ever written into a file cut short: a flush would put an
    // index without the values lost over what is left of the old one.
    mWritable = mode != ReadOnly && mCutShortAt < 0;
    mIndexOffset = qint64(indexOffset);
    mFrameEnd = kHeaderSize;
    mFreeRanges.clear();
    // Frames of unknown size may reach up to the index.
    if (mWritable && (mFixedFrameSize != 0 || mFrameIds.isEmpty()))
        findFreeRanges();
    else if (!mFrameIds.isEmpty())
        mFrameEnd = mIndexOffset;
}

void Storage::findFreeRanges()
{
    // Bytes of the frame area that no frame of the index covers (former
    // indexes, frames of a discarded write) take new frames; a values-only
    // file thus alternates its index between two places instead of growing.
    const qint64 size = mFixedFrameSize;
    std::vector<qint64> offsets;
    offsets.reserve(size_t(mFrameIds.size()));
    for (auto it = mFrameIds.cbegin(); it != mFrameIds.cend(); ++it) {
        if (it.value() >= kHeaderSize && it.value() < mIndexOffset)
            offsets.push_back(it.value());
    }
    std::sort(offsets.begin(), offsets.end());
    qint64 end = kHeaderSize;
    for (qint64 offset : offsets) {
        addFreeRange(end, offset);
        end = std::max(end, std::min(offset + size, mIndexOffset));
    }
    mFrameEnd = end;
}

void Storage::readIndexSection(qint64 indexOffset)
{
    // A damaged index must fail the open: opened as an empty container, a
    // later flush would overwrite the real index.
    bool ok = false;
    qint64 cutAt = -1;
    try {
        // A buffered reader on the same open file: the index is read field
        // by field, and a damaged offset must not pull the frames into memory.
        QFile section;
        const int fd = ::dup(mFile.handle());
        if (fd < 0)
            failAndClose(
                fileError("Could not read file: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (!section.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            failAndClose(fileError("Could not read file: %1").arg(section.errorString()));
        }
        if (!section.seek(indexOffset))
            failAndClose(fileError("Could not read file: %1").arg(section.errorString()));
        QDataStream in(&section);
        useStoredFormat(in);

        quint32 frameCount = 0;
        in >> frameCount;
        for (quint32 i = 0; i < frameCount && in.status() == QDataStream::Ok; ++i) {
            quint64 id = 0;
            qint64 offset = 0;
            in >> id >> offset;
            if (in.status() == QDataStream::Ok)
                mFrameIds.insert(id, offset);
        }
        const bool framesRead = in.status() == QDataStream::Ok;
        quint32 valueCount = 0;
        in >> valueCount;
        for (quint32 i = 0; i < valueCount && in.status() == QDataStream::Ok; ++i) {
            QString key;
            QVariant value;
            if (readStoredString(in, key) && readStoredVariant(in, value))
                mValues.insert(key, value);
        }
        ok = in.status() == QDataStream::Ok;
        // A file of frames that ends among the values, after every frame's
        // entry and the frame size, still holds its frames whole: it opens,
        // for reading only, with the values read before the end. Without
        // frames there is nothing to offer, and a count larger than the
        // file reads the same as a cut: refused.
        if (!ok && framesRead && in.status() == QDataStream::ReadPastEnd && section.atEnd()
            && !mFrameIds.isEmpty() && mValues.contains(kFixedFrameSizeKey)) {
            ok = true;
            mCutShortAt = section.size();
        }
        // Ended before the frame size, which the frames are read with.
        if (!ok && framesRead && in.status() == QDataStream::ReadPastEnd && section.atEnd()
            && !mFrameIds.isEmpty())
            cutAt = section.size();
        mIndexEnd = section.pos();
    } catch (const std::bad_alloc&) {
        // A hostile count inside a stored list asks for more than there is.
    }
    if (!ok && cutAt >= 0)
        failAndClose(fileError("the file is cut short at %1 bytes, inside its index, before the size of its "
                               "frames: no frame can be shown")
                         .arg(cutAt));
    if (!ok)
        failAndClose(fileError("Invalid or corrupt file"));
}

void Storage::close(bool flushFirst)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen())
        return;
    // The journal's thread uses the container's file until its checkpoints
    // are on disk; the journal itself stays until the caller ends it.
    if (mJournal) {
        mJournal->drain();
        mJournal->stop();
    }
    if (flushFirst)
        flush();
    if (mReservedEnd != 0)
        releaseReserve();
    unmap();
    mFile.close();
    resetState();
    if (mJournal)
        mJournal->file.close();
}

void Storage::flush()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen() || !mWritable || !mModified)
        return;

    mValues.insert(kSaveDateKey, QDateTime::currentDateTime());
    mValues.insert(kFixedFrameSizeKey, QVariant::fromValue<quint32>(mFixedFrameSize));

    // Written in file order and key order, so that equal contents give
    // equal bytes.
    std::vector<std::pair<qint64, quint64>> frames;
    frames.reserve(size_t(mFrameIds.size()));
    for (auto it = mFrameIds.cbegin(); it != mFrameIds.cend(); ++it)
        frames.emplace_back(it.value(), it.key());
    std::sort(frames.begin(), frames.end());
    QStringList keys = mValues.keys();
    std::sort(keys.begin(), keys.end());

    QByteArray section;
    {
        QBuffer buffer(&section);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        useStoredFormat(out);
        out << quint32(frames.size());
        for (const auto& frame : frames)
            out << frame.second << frame.first;
        out << quint32(keys.size());
        for (const QString& key : keys) {
            const QVariant value = mValues.value(key);
            const bool storable = isStorable(value);
            if (storable)
                out << key << value;
            if (!storable || out.status() != QDataStream::Ok)
                fail(fileError("Could not write file: %1")
                         .arg(fileError("the value \"%1\" cannot be stored").arg(key)));
        }
    }

    // Whatever the flush writes must open again.
    {
        QBuffer check(&section);
        check.open(QIODevice::ReadOnly);
        QDataStream in(&check);
        useStoredFormat(in);
        quint32 count = 0;
        in >> count;
        check.seek(check.pos() + qint64(count) * 16);
        in >> count;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant value;
            if (!readStoredString(in, key) || !readStoredVariant(in, value))
                fail(fileError("Could not write file: %1")
                         .arg(fileError("the value \"%1\" cannot be stored").arg(key)));
        }
    }

    // The new index goes after the frames, never over the index the header
    // on disk points at; it is on disk before the header points at it.
    const qint64 length = section.size();
    qint64 at = mFrameEnd;
    if (mIndexEnd > mIndexOffset && at < mIndexEnd && at + length > mIndexOffset)
        at = mIndexEnd;
    QString error;
    if (!writeAt(at, section.constData(), length, &error) || !syncData(&error))
        fail(fileError("Could not write file: %1").arg(error));
    const QByteArray head = header(quint64(at));
    if (!writeAt(0, head.constData(), head.size(), &error) || !syncData(&error))
        fail(fileError("Could not write file: %1").arg(error));

    // Only now are the former index's bytes free: between frames they take
    // new frames; after the frames, new frames simply go over them.
    if (mIndexEnd <= mFrameEnd)
        addFreeRange(mIndexOffset, mIndexEnd);
    mIndexOffset = at;
    mIndexEnd = at + length;
    mModified = false;
}

bool Storage::isOpen() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mFile.isOpen();
}

qint64 Storage::cutShortAt() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mCutShortAt;
}

bool Storage::isWrittenElsewhere() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mWrittenElsewhere;
}

bool Storage::isAtItsPath() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen())
        return true;
    struct stat open {};
    struct stat named {};
    if (::fstat(mFile.handle(), &open) != 0)
        return true;
    return ::stat(QFile::encodeName(mFile.fileName()).constData(), &named) == 0 && named.st_dev == open.st_dev
        && named.st_ino == open.st_ino;
}

bool Storage::copyTo(const QString& destination, QString* error,
                     const std::function<bool(qint64 done, qint64 total)>& progress) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!mFile.isOpen())
        return failed(fileError("storage is not open"));
    // Unbuffered, so that each failed write records the system's error.
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return failed(writeFailureCause(out));
    // From the open file, not its path: the path may name another file by
    // now, or none.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    const qint64 total = mFile.size();
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(mFile.handle(), buffer.data(), size_t(buffer.size()), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        if (!writeFully(out, buffer.constData(), n))
            return failed(writeFailureCause(out));
        at += n;
        if (progress && !progress(qint64(at), total))
            return failed(QStringLiteral("cancelled"));
    }
    if (::fsync(out.handle()) != 0)
        return failed(writeFailureCause(errno));
    return true;
}

bool Storage::isWritable() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mWritable;
}

bool Storage::isModified() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mModified;
}

QByteArray Storage::frame(quint64 id) const
{
    return readFrame(id, false).copy;
}

Storage::FrameView Storage::frameView(quint64 id) const
{
    return readFrame(id, true).view;
}

qint64 Storage::currentFileSize() const
{
    struct stat status {};
    return ::fstat(mFile.handle(), &status) == 0 ? qint64(status.st_size) : -1;
}

void Storage::failCutShortWhileOpen(qint64 fileSize) const
{
    // Views lent before the cut keep the mapping, and a kept view read
    // again would meet the pages past the new end: they become pages of
    // zeros, which read as a frame without echoes rather than a crash.
    if (mMap && fileSize < mMapSize) {
        const qint64 page = qint64(::sysconf(_SC_PAGESIZE));
        const qint64 from = (std::max<qint64>(fileSize, 0) + page - 1) / page * page;
        if (from < mMapSize)
            ::mmap(const_cast<uchar*>(mMap) + from, size_t(mMapSize - from), PROT_READ,
                MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    }
    // One text per cut, whatever frame met it: every view of the file meets
    // it, and the user is told once.
    fail(fileError("the file was cut short at %1 bytes while it was open: the frames past that are gone")
             .arg(fileSize));
}

Storage::FrameRead Storage::readFrame(quint64 id, bool lend) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!isOpen())
        fail(fileError("Cannot read frame %1, storage is closed").arg(id));
    FrameRead read;
    const auto it = mFrameIds.constFind(id);
    if (it == mFrameIds.cend() || it.value() == 0)
        return read;
    const qint64 offset = it.value();
    // Damaged or edited indexes may point anywhere: read only inside the
    // frame area.
    if (offset < kHeaderSize || offset >= mFrameEnd)
        return read;
    const qint64 length = std::min<qint64>(mFixedFrameSize, mFrameEnd - offset);
    // An index edited in place may have entered frames into a container
    // whose frame size no byte array holds.
    if (length > MaxFrameSize)
        return read;
    if (length == 0) {
        read.copy = QByteArray(0, '\0');
        return read;
    }
    // Another process may have cut the file short since it was opened (a
    // pulled medium, a share, a program rewriting it): a mapped page past
    // the file's end ends the process with a bus error. The size is asked
    // at each read, and copies are read with pread, which meets the end
    // as a short read.
    const qint64 fileSize = currentFileSize();
    if (fileSize >= 0 && offset + length > fileSize)
        failCutShortWhileOpen(fileSize);
    if (lend && !mWritable && mMap && offset + length <= mMapSize) {
        // Nothing in this process writes a read-only container's frames:
        // its mapped bytes stay as they are while a view holds them.
        read.view.mOwner = mMapping;
        read.view.mData = reinterpret_cast<const char*>(mMap) + offset;
        read.view.mSize = length;
        read.view.mLent = true;
        return read;
    }
    QByteArray bytes(int(length), Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(mFile.handle(), bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(fileError("Could not read file: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0)
            failCutShortWhileOpen(offset + done);
        done += n;
    }
    read.copy = bytes;
    if (lend && !read.copy.isNull()) {
        auto owner = std::make_shared<const QByteArray>(read.copy);
        read.view.mData = owner->constData();
        read.view.mSize = owner->size();
        read.view.mOwner = std::move(owner);
    }
    return read;
}

void Storage::setFrame(quint64 id, const QByteArray& bytes)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen())
        fail(fileError("Cannot write frame %1, storage is closed").arg(id));
    if (!mWritable)
        fail(fileError("Cannot write frame %1, storage is read-only").arg(id));
    const qint64 size = bytes.size();
    // Frames are found from their offset alone: they must all have one size.
    if (size == 0)
        fail(fileError("Could not write frame: %1").arg(fileError("the frame is empty")));
    if (size > MaxFrameSize)
        fail(fileError("Could not write frame: %1")
                 .arg(fileError("the frame has %1 bytes, more than a container holds").arg(size)));
    if (mFixedFrameSize != 0 && size != qint64(mFixedFrameSize)) {
        fail(fileError("Could not write frame: %1")
                 .arg(fileError("the frame has %1 bytes, the container's frames have %2")
                          .arg(size)
                          .arg(mFixedFrameSize)));
    }
    const auto it = mFrameIds.constFind(id);
    const bool known = it != mFrameIds.cend();
    const qint64 oldPosition = known ? it.value() : 0;
    if (known && (oldPosition < kHeaderSize || oldPosition + size > mFrameEnd))
        fail(fileError("Could not write frame: %1")
                 .arg(fileError("the frame's stored position lies outside the frame area")));
    if (mJournal)
        releaseRetiredFrames();
    // A journalled frame keeps its bytes until its newer version is
    // journalled, so that a crash leaves one of the two whole.
    const bool inPlace = known && (!mJournal || mJournal->unqueuedIds.contains(id));
    const qint64 position = inPlace ? oldPosition : placeNewFrame(size);
    if (mJournal)
        reserveFor(position + size);
    QString error;
    if (!writeAt(position, bytes.constData(), size, &error))
        fail(fileError("Could not write frame: %1").arg(error));
    if (!inPlace) {
        // Take the place only once the bytes are there: a failed write
        // leaves the container as it was.
        bool fromFree = false;
        for (int i = 0; i < mFreeRanges.size(); ++i) {
            QPair<qint64, qint64>& range = mFreeRanges[i];
            if (range.first == position) {
                range.first += size;
                if (range.second - range.first < size)
                    mFreeRanges.removeAt(i);
                fromFree = true;
                break;
            }
        }
        if (!fromFree) {
            // Skipping the index on disk leaves the bytes before it free.
            addFreeRange(mFrameEnd, std::min(position, mIndexOffset));
            mFrameEnd = position + size;
        }
        if (known)
            mJournal->retiring.append(qMakePair(oldPosition, oldPosition + size));
        mFrameIds.insert(id, position);
    }
    if (mFixedFrameSize == 0)
        mFixedFrameSize = quint32(size);
    mModified = true;
    if (mJournal) {
        mJournal->unqueuedIds.insert(id);
        journalFrame(id, position, bytes);
    }
}

void Storage::reserveFor(qint64 end)
{
    // Frames written into blocks the file already holds cost the writer no
    // allocation, and the journal's sync of the file, running meanwhile on
    // its own thread, allocates nothing either: each frame waited for the
    // other's allocation lock, a recording of small frames most often.
    // Kept past the size, so that the file holds what was written and
    // nothing more, whenever it stops.
    if (mReservedEnd < 0 || end <= mReservedEnd)
        return;
    const qint64 from = mReservedEnd;
    const qint64 to = (end + kReserveStep + kPageSize - 1) / kPageSize * kPageSize;
    int result;
    while ((result = ::fallocate(mFile.handle(), FALLOC_FL_KEEP_SIZE, off_t(from), off_t(to - from))) != 0
           && errno == EINTR) {
    }
    // Not every file system reserves, and a full disk has nothing left to
    // give: the frames are then written as they come, and their own write
    // tells what failed. No further try for this file.
    mReservedEnd = result == 0 ? to : -1;
}

qint64 Storage::reservedUnwrittenBytes() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen() || mReservedEnd <= 0)
        return 0;
    // The reservation keeps the size: what lies past the size is unwritten.
    const qint64 size = currentFileSize();
    return size < 0 ? 0 : std::max<qint64>(0, mReservedEnd - size);
}

void Storage::releaseReserve()
{
    // Truncated to its own size, the file gives back the blocks past it
    // (also those a killed recorder left, for a recovery).
    struct stat status {};
    if (::fstat(mFile.handle(), &status) == 0)
        while (::ftruncate(mFile.handle(), status.st_size) != 0 && errno == EINTR) {
        }
    mReservedEnd = 0;
}

void Storage::addFreeRange(qint64 begin, qint64 end)
{
    // Ranges too small for a frame are left unused.
    if (end > begin && end - begin >= qint64(mFixedFrameSize))
        mFreeRanges.append(qMakePair(begin, end));
}

qint64 Storage::placeNewFrame(qint64 size) const
{
    for (const auto& range : mFreeRanges) {
        if (range.second - range.first >= size)
            return range.first;
    }
    // New frames follow the last one, the first right after the header,
    // as the format lays them out. Files that an earlier release wrote with
    // a gap before the first frame still read: the index gives each place.
    qint64 position = mFrameEnd;
    if (mIndexEnd > mIndexOffset && position < mIndexEnd && position + size > mIndexOffset)
        position = mIndexEnd;
    return position;
}

int Storage::frameQty() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mFrameIds.size();
}

QList<quint64> Storage::frameIds() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mFrameIds.keys();
}

QVariant Storage::value(const QString& key, const QVariant& defaultValue) const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen())
        fail(fileError("Cannot read value (key:%1), storage is closed").arg(key));
    return mValues.value(key, defaultValue);
}

void Storage::setValue(const QString& key, const QVariant& value)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mFile.isOpen())
        fail(fileError("Cannot write value (key:%1), storage is closed").arg(key));
    if (!mWritable)
        fail(fileError("Cannot write value (key:%1), storage is read-only").arg(key));
    mValues.insert(key, value);
    mModified = true;
}

QHash<QString, QVariant> Storage::values()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mValues;
}

QHash<QString, QVariant> Storage::values() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mValues;
}

QHash<quint64, qint64>& Storage::getFrameIdMap()
{
    mMutex.lock();
    return mFrameIds;
}

void Storage::putFrameIdMap(bool modified)
{
    // The new index may use any bytes before the index on disk.
    if (modified) {
        mModified = true;
        mFreeRanges.clear();
        if (mIndexEnd > mIndexOffset)
            mFrameEnd = std::max(mFrameEnd, mIndexOffset);
    }
    mMutex.unlock();
}

} // namespace zel
