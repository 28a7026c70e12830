#pragma once

#include <QVector>
#include <QtGlobal>

namespace zel {
namespace vorl {

/// A scan's gain table as a device takes it (Device::setScanTcg): for each
/// focal law up to 16 records, each from a raw sample on (the A-scan's
/// sample times the sub-sampling factor) a gain in tenths of a decibel that
/// grows by a slope per raw sample until the next record. The emulator
/// reads it to raise its echoes as the hardware's amplifier would.
class Q_DECL_EXPORT GainTable
{
public:
    static constexpr int FocalLawQty = 1024;
    static constexpr int RecordQty = 16;
    static constexpr int RecordSize = 13;
    static constexpr int BlockSize = RecordQty * RecordSize;
    static constexpr int Size = FocalLawQty * BlockSize;

    struct Record
    {
        quint32 rawSample = 0;
        qint32 tenths = 0; ///< signed, 11 bits on the device
        double slope = 0.0; ///< tenths per raw sample
    };

    GainTable() = default;
    /// Reads a table of Size bytes; a focal law's records end at the first
    /// one not marked valid or not after its predecessor.
    explicit GainTable(const quint8* table);

    bool isEmpty() const;
    /// The records of a focal law, empty beyond the table.
    QVector<Record> records(int focalLaw) const;
    /// The gain the table adds at a raw sample of a focal law, in tenths of
    /// a decibel: 0 before its first record.
    double tenthsAt(int focalLaw, quint32 rawSample) const;

    bool operator==(const GainTable& other) const;

private:
    QVector<QVector<Record>> mLaws; // up to the last focal law with a record
};

} // namespace vorl
} // namespace zel
