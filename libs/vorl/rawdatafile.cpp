/*
 * Maps a sample file into memory and hands out pointers into the mapping, so no record is copied.
 * Both open() calls drop the previous mapping and leave the decision to check(), which sets the
 * counts that record() relies on and undoes everything through close() on failure. Checksum
 * results are shared by all instances in the process, so a large file need not be read in full at
 * each opening. The static write() touches no instance and builds the whole file in memory first.
 */
#include "vorl/rawdatafile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QVector>

#include <zlib.h>

#include <cstring>
#include <limits>

namespace zel {
namespace vorl {

const char* const RawDataFile::FileName = "data_wide2_16bits";
const char* const RawDataFile::TrailerMagic = "DORVEMU1";

namespace {
quint32 get32(const uchar* at)
{
    // Each byte is widened before its shift, because a byte promoted to int and shifted by 24
    // could reach the sign bit. Assembling bytes also makes the result independent of host byte
    // order and alignment.
    return quint32(at[0]) | (quint32(at[1]) << 8) | (quint32(at[2]) << 16) | (quint32(at[3]) << 24);
}
void put32(char* at, quint32 value)
{
    // Lowest byte first, the inverse of get32(): 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xFF);
}

// The CRC-32 of zel::crc32, in pieces: the file may pass 2 GiB.
quint32 crcOf(const uchar* data, quint64 size)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // zlib takes a 32-bit length, so the running value is carried over pieces of at most 1
        // GiB; 2.5 GiB takes three calls and gives the same result as one pass.
        const uInt piece = uInt(std::min<quint64>(size, 1u << 30));
        crc = ::crc32(crc, data, piece);
        data += piece;
        size -= piece;
    }
    return quint32(crc);
}

// A file verified once is trusted until its size or time changes.
QMutex sVerifiedMutex;
QSet<QString> sVerified;
} // namespace

QStringList RawDataFile::searchPaths()
{
    const QString name = QString::fromLatin1(FileName);
    QStringList paths { name, QStringLiteral("/usr/local/share/dorv/%1").arg(name),
        QStringLiteral("/usr/share/dorv/%1").arg(name) };
    const QString dataDir = qEnvironmentVariable("DORV_DATADIR");
    // Added last, so this folder is used only when none of the fixed places has a file that opens.
    if (!dataDir.isEmpty())
        paths << QDir(dataDir).filePath(name);
    return paths;
}

bool RawDataFile::open()
{
    close();
    const QStringList paths = searchPaths();
    // The first file that opens decides: if check() refuses it, the later paths are not tried.
    for (const QString& path : paths) {
        mFile.setFileName(path);
        if (mFile.open(QIODevice::ReadOnly))
            return check();
    }
    qCritical() << "vorl emu cannot open" << mFile.fileName() << mFile.errorString();
    return false;
}

bool RawDataFile::open(const QString& path)
{
    close();
    mFile.setFileName(path);
    if (!mFile.open(QIODevice::ReadOnly)) {
        qCritical() << "vorl emu cannot open" << path << mFile.errorString();
        return false;
    }
    return check();
}

bool RawDataFile::check()
{
    const QString name = mFile.fileName();
    // The reason is built before this runs, so it can still quote counts that close() then resets
    // to 0.
    auto fail = [&](const QString& reason) {
        qCritical() << "vorl emu" << name << reason;
        close();
        return false;
    };
    const qint64 size = mFile.size();
    if (size <= 0) {
        qCritical("vorl emu usfile size not > 0");
        return fail(QStringLiteral("is empty"));
    }
    if (size < 12)
        return fail(QStringLiteral("is shorter than its 12-byte header"));
    uchar* data = mFile.map(0, size);
    if (!data)
        return fail(QStringLiteral("cannot be mapped: %1").arg(mFile.errorString()));
    mData = data;
    mFileSize = quint64(size);
    mLineQty = get32(data);
    mLineLength = get32(data + 4);
    mRecordQty = get32(data + 8);
    if (mLineQty == 0 || mLineLength == 0 || mRecordQty == 0)
        return fail(QStringLiteral("has a count of 0 (lines %1, samples %2, records %3)")
                        .arg(mLineQty)
                        .arg(mLineLength)
                        .arg(mRecordQty));
    // In 64 bits: the product of three 32-bit counts must not wrap.
    const quint64 recordSize = 2ull * mLineQty * mLineLength;
    // mRecordSize holds 32 bits, so a larger record could not be represented.
    if (recordSize > std::numeric_limits<quint32>::max())
        return fail(QStringLiteral("has records of %1 bytes, beyond 32 bits").arg(recordSize));
    // For 4 lines, 100 samples and 10 records, a record takes 800 bytes and the file needs at
    // least 8012.
    const unsigned __int128 needed = 12 + static_cast<unsigned __int128>(recordSize) * mRecordQty;
    if (needed > mFileSize)
        return fail(QStringLiteral("holds %1 bytes, fewer than its counts claim").arg(mFileSize));
    mRecordSize = quint32(recordSize);

    const quint64 dataEnd = quint64(needed);
    // The trailer is looked for at the very end of the file, and the size test keeps sample bytes
    // from being taken for it. Bytes between the last record and the trailer are accepted and
    // covered by the checksum.
    const bool hasTrailer = mFileSize >= dataEnd + TrailerSize
        && std::memcmp(mData + mFileSize - TrailerSize, TrailerMagic, 8) == 0;
    if (!hasTrailer) {
        qDebug() << "vorl emu" << name << "has no checksum trailer; used unchecked";
        return true;
    }
    const QFileInfo info(name);
    const QString key = QStringLiteral("%1|%2|%3")
                            .arg(info.absoluteFilePath())
                            .arg(mFileSize)
                            .arg(info.lastModified().toMSecsSinceEpoch());
    {
        // The lock is released before the checksum is computed, so a long read doesn't block other
        // openings. Two threads may then verify the same file, and the second insert changes
        // nothing.
        QMutexLocker lock(&sVerifiedMutex);
        if (sVerified.contains(key))
            return true;
    }
    const quint32 stored = get32(mData + mFileSize - 4);
    // Covers everything before the trailer; the magic itself is not included, and write() computes
    // it the same way.
    const quint32 computed = crcOf(mData, mFileSize - TrailerSize);
    if (stored != computed)
        return fail(QStringLiteral("checksum 0x%1 does not match its trailer's 0x%2")
                        .arg(computed, 8, 16, QLatin1Char('0'))
                        .arg(stored, 8, 16, QLatin1Char('0')));
    QMutexLocker lock(&sVerifiedMutex);
    sVerified.insert(key);
    return true;
}

void RawDataFile::close()
{
    // Also runs on an object that never opened or is already closed, hence the test. Pointers
    // obtained from record() are invalid afterwards.
    if (mData)
        mFile.unmap(const_cast<uchar*>(mData));
    mData = nullptr;
    mFile.close();
    mFileSize = 0;
    mLineQty = mLineLength = mRecordQty = mRecordSize = 0;
}

const qint16* RawDataFile::record(quint32 index) const
{
    // The index must be below recordQty() and the file open; neither is tested here. The index is
    // widened first because the offset may pass 32 bits.
    return reinterpret_cast<const qint16*>(mData + 12 + quint64(index) * mRecordSize);
}

bool RawDataFile::write(const QString& path, quint32 lineQty, quint32 lineLength, quint32 recordQty,
    const LineFiller& fill, QString* error)
{
    const quint64 recordSize = 2ull * lineQty * lineLength;
    const quint64 total = 12 + recordSize * recordQty + TrailerSize;
    // QByteArray is sized with an int here, which limits the whole file, trailer included.
    if (recordSize > std::numeric_limits<quint32>::max() || total > quint64(std::numeric_limits<int>::max())) {
        if (error)
            *error = QStringLiteral("%1: too large to write at once").arg(path);
        return false;
    }
    QByteArray bytes(int(total), '\0');
    char* at = bytes.data();
    put32(at, lineQty);
    put32(at + 4, lineLength);
    put32(at + 8, recordQty);
    QVector<qint16> line(static_cast<int>(lineLength));
    char* sample = at + 12;
    for (quint32 r = 0; r < recordQty; ++r) {
        for (quint32 l = 0; l < lineQty; ++l) {
            // Cleared for each line, so samples that the filler leaves alone become 0 instead of
            // repeating the previous line.
            line.fill(0);
            fill(r, l, line.data());
            for (quint32 s = 0; s < lineLength; ++s) {
                // Going through the unsigned type keeps the bit pattern of negative samples: -2
                // becomes 0xFFFE, stored as FE FF.
                const quint16 value = quint16(line.at(int(s)));
                *sample++ = char(value & 0xFF);
                *sample++ = char(value >> 8);
            }
        }
    }
    // Copies the 8 characters without their terminating null; the 4 checksum bytes complete the
    // 12-byte trailer.
    std::memcpy(sample, TrailerMagic, 8);
    put32(sample + 8, crcOf(reinterpret_cast<const uchar*>(at), total - TrailerSize));

    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace vorl
} // namespace zel
