#pragma once

#include "vorl/framedata.h"
#include "vorl/scanconfig.h"

#include <QByteArray>
#include <QVector>

#include <vector>

namespace zel {
namespace vorl {

class RawDataFile;

/// Builds the emulator's frames as Emu::buildFrame does, byte for byte, for
/// the scan thread: the samples of a frame depend only on its record and
/// the scans, so each record's frame is built once and a later frame of the
/// same record is one copy with its headers written anew, or none: a frame
/// with no buffer of its own shares the record's while nobody else holds
/// it. A frame's bytes never change while a copy of it is held. Used by one
/// thread at a time.
class Q_DECL_EXPORT FrameBuilder
{
public:
    /// The most bytes the built records may hold; beyond it every frame is
    /// built from the file.
    static constexpr quint64 MaxKeptBytes = 64ull << 20;

    /// Builds the frame of the given counter. A scan list that is not the
    /// one of the kept records (not sharing its data), or another mapping
    /// of the file, builds them anew. An empty frame, or one sharing its
    /// bytes, may come back sharing a kept record; one with bytes of its own
    /// keeps its buffer.
    void build(QByteArray& frame, const RawDataFile& file, const QVector<ScanEntry>& scans, quint32 counter,
        qint32 scanPosition, qint32 indexPosition, quint64 interval);
    /// Forgets the kept records: the file was opened again.
    void reset();

    /// The header of scan index of a frame.
    static ScanHeader header(const QVector<ScanEntry>& scans, int index, quint32 counter, qint32 scanPosition,
        qint32 indexPosition, quint64 interval);

private:
    static void writeHeaders(char* frame, const QVector<ScanEntry>& scans, quint32 counter, qint32 scanPosition,
        qint32 indexPosition, quint64 interval);

    QVector<ScanEntry> mScans;
    // A record's frame, headers of the last frame built from it: written
    // only while no frame but the one being built shares it.
    std::vector<QByteArray> mRecords;
    const qint16* mFirstSample = nullptr; // the file the kept records come from
    quint32 mRecordQty = 0;
    bool mKeeps = false;
    bool mValid = false;
};

} // namespace vorl
} // namespace zel
