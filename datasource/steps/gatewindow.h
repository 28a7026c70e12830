#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

// One detection window of a beam, in samples after the frame's resolution
// reduction: the interface, first and second gates of the extractors.
struct GateWindow
{
    bool enabled = false;
    quint32 first = 0;
    quint32 last = 0;
    // Where interface alignment puts the detected interface (0: beam start).
    quint32 reference = 0;
    qint16 threshold = 0;
    // 0 peak detection, 1 flank detection; anything else detects nothing.
    quint32 mode = 0;
    bool absolute = false;
};

} // namespace datasource
} // namespace zel
