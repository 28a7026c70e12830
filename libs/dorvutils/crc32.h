#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zel {

// The standard CRC-32 (ISO-HDLC, as in IEEE 802.3); 0 for no bytes.
Q_DECL_EXPORT quint32 crc32(const char* data, int length);
Q_DECL_EXPORT quint32 crc32(const QByteArray& bytes);
// The CRC-32 of the bytes whose CRC-32 is `crc` followed by `data`, for a
// sum taken in pieces; crc32Append(0, data, n) is crc32(data, n).
Q_DECL_EXPORT quint32 crc32Append(quint32 crc, const char* data, qint64 length);
// The CRC-32 of A followed by B, from the CRC-32 of each and B's length.
// With crcB 0 it tells what A contributes to the CRC of AB, so that the CRC
// of B alone follows from those of A and AB: crc32Combine(crcA, 0, n) ^ crcAB.
Q_DECL_EXPORT quint32 crc32Combine(quint32 crcA, quint32 crcB, qint64 lengthB);
// The bytes this process has summed so far, for tests that bound the work
// a reader does on hostile input.
Q_DECL_EXPORT quint64 crc32BytesSummed();

} // namespace zel
