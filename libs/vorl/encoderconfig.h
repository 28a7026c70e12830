#pragma once

#include <QtGlobal>

namespace zel {
namespace vorl {

#pragma pack(push, 1)

/// One encoder axis as the device takes it. Byte-packed: the library copies
/// the encoder record whole, and hardware reads these offsets.
struct EncoderAxisConfig
{
    quint8 enabled = 0;
    quint8 trigEnabled = 0;
    quint8 invert = 0;
    qint32 type = 0;
    double tickWidth = 0.0;
    qint32 resetPosition = 0; ///< micrometres (bytes 15-18)
    qint32 start = 0;
    qint32 step = 0;
};

/// The encoder set-up of a device: the system switch, then the scan and the
/// index axis.
struct EncoderConfig
{
    quint8 powered = 0;
    EncoderAxisConfig scanAxis;
    EncoderAxisConfig indexAxis;
};

#pragma pack(pop)

static_assert(sizeof(EncoderAxisConfig) == 27, "an encoder axis block is 27 bytes");
static_assert(sizeof(EncoderConfig) == 55, "the encoder record is 55 bytes");

} // namespace vorl
} // namespace zel
