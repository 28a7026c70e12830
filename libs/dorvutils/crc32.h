#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zel {

// The standard CRC-32 (ISO-HDLC, as in IEEE 802.3); 0 for no bytes.
Q_DECL_EXPORT quint32 crc32(const char* data, int length);
Q_DECL_EXPORT quint32 crc32(const QByteArray& bytes);

} // namespace zel
