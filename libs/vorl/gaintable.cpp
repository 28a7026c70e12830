/*
 * Decodes the byte table once, at construction, into a list of strictly ascending records per
 * focal law. The gain lookup relies on that order to stop at the first record past the sample
 * asked for. Comparison works on the decoded records, so tables that differ only in bytes the
 * constructor skipped are equal.
 */
#include "vorl/gaintable.h"

#include <QtEndian>

#include <cstring>

namespace zel {
namespace vorl {

namespace {
qint32 signExtended11(quint32 bits)
{
    // Bit 10 is the sign: 0x7FF gives 2047 - 2048 = -1, while 0x3FF stays 1023.
    return (bits & 0x400u) ? qint32(bits) - 0x800 : qint32(bits);
}
} // namespace

GainTable::GainTable(const quint8* table)
{
    if (!table)
        return;
    for (int law = 0; law < FocalLawQty; ++law) {
        const quint8* block = table + law * BlockSize;
        QVector<Record> records;
        for (int r = 0; r < RecordQty; ++r) {
            const quint8* at = block + r * RecordSize;
            if (at[4] != 1)
                break;
            const quint32 word = qFromLittleEndian<quint32>(at);
            Record record;
            record.rawSample = word & 0x1fffffu;
            record.tenths = signExtended11(word >> 21);
            // The eight slope bytes are read as an integer to settle the byte order, then their
            // bits are taken over as a double.
            const quint64 bits = qFromLittleEndian<quint64>(at + 5);
            std::memcpy(&record.slope, &bits, sizeof bits);
            if (!records.isEmpty() && record.rawSample <= records.last().rawSample)
                break;
            records.append(record);
        }
        if (!records.isEmpty()) {
            // Growing only here gives skipped laws an empty list and trailing ones none, so mLaws
            // is empty exactly when no law has a record.
            mLaws.resize(law + 1);
            mLaws[law] = records;
        }
    }
}

bool GainTable::isEmpty() const
{
    return mLaws.isEmpty();
}

QVector<GainTable::Record> GainTable::records(int focalLaw) const
{
    return focalLaw >= 0 && focalLaw < mLaws.size() ? mLaws.at(focalLaw) : QVector<Record>();
}

double GainTable::tenthsAt(int focalLaw, quint32 rawSample) const
{
    if (focalLaw < 0 || focalLaw >= mLaws.size())
        return 0.0;
    const QVector<Record>& records = mLaws.at(focalLaw);
    const Record* in = nullptr;
    for (const Record& record : records) {
        if (record.rawSample > rawSample)
            break;
        in = &record;
    }
    // A record at sample 100 with 20 tenths and slope 0.5 gives 20 + 0.5 * 40 = 40 at sample 140.
    // The last record goes on without an end.
    return in ? in->tenths + in->slope * double(rawSample - in->rawSample) : 0.0;
}

bool GainTable::operator==(const GainTable& other) const
{
    if (mLaws.size() != other.mLaws.size())
        return false;
    for (int law = 0; law < mLaws.size(); ++law) {
        const QVector<Record>& a = mLaws.at(law);
        const QVector<Record>& b = other.mLaws.at(law);
        if (a.size() != b.size())
            return false;
        for (int r = 0; r < a.size(); ++r) {
            if (a.at(r).rawSample != b.at(r).rawSample || a.at(r).tenths != b.at(r).tenths
                || a.at(r).slope != b.at(r).slope)
                return false;
        }
    }
    return true;
}

} // namespace vorl
} // namespace zel
