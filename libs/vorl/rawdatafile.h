#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace zel {
namespace vorl {

/// The emulator's sample file: three little-endian uint32 counts (lines per
/// record, samples per line, records), then the records of signed 16-bit
/// samples, line after line, optionally followed by a 12-byte trailer
/// "DORVEMU1" and the little-endian CRC-32 of every byte before it.
/// Opening maps it and checks it; the writer makes such files.
class Q_DECL_EXPORT RawDataFile
{
public:
    static const char* const FileName; ///< "data_wide2_16bits"
    static const char* const TrailerMagic; ///< "DORVEMU1"
    static constexpr qint64 TrailerSize = 12;

    RawDataFile() = default;
    RawDataFile(const RawDataFile&) = delete;
    RawDataFile& operator=(const RawDataFile&) = delete;
    ~RawDataFile() { close(); }

    /// The places looked at, in order: the bare name in the working folder,
    /// /usr/local/share/dorv, /usr/share/dorv, then $DORV_DATADIR.
    static QStringList searchPaths();

    /// Opens the first file of searchPaths() that opens; false (with the
    /// reason logged) when none opens or the one found is not sound.
    bool open();
    /// Opens and checks the given file.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return mData != nullptr; }

    QString path() const { return mFile.fileName(); }
    quint32 lineQty() const { return mLineQty; }
    quint32 lineLength() const { return mLineLength; }
    quint32 recordQty() const { return mRecordQty; }
    /// Bytes per record, 2 x lines x samples.
    quint32 recordSize() const { return mRecordSize; }
    quint64 fileSize() const { return mFileSize; }
    /// The first sample of a record.
    const qint16* record(quint32 index) const;

    /// Fills one line of a record with lineLength samples.
    using LineFiller = std::function<void(quint32 record, quint32 line, qint16* samples)>;
    /// Writes a file of this layout with its trailer; false with the reason in error.
    static bool write(const QString& path, quint32 lineQty, quint32 lineLength, quint32 recordQty,
        const LineFiller& fill, QString* error = nullptr);

private:
    bool check();

    QFile mFile;
    const uchar* mData = nullptr;
    quint64 mFileSize = 0;
    quint32 mLineQty = 0;
    quint32 mLineLength = 0;
    quint32 mRecordQty = 0;
    quint32 mRecordSize = 0;
};

} // namespace vorl
} // namespace zel
