#include "dorvutils/crc32.h"

#include <zlib.h>

namespace zel {

quint32 crc32(const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    return quint32(::crc32(0L, reinterpret_cast<const Bytef*>(data), uInt(length)));
}

quint32 crc32(const QByteArray& bytes)
{
    return crc32(bytes.constData(), bytes.size());
}

} // namespace zel
