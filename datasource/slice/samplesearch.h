#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

class Slice;

// The peak and flank searches behind every gate detection, in extractors
// and view cursors alike. The window [first, last] is shifted by offset
// before the search and results are given back unshifted; -1 means not
// found. Only the part of the shifted window that lies on the samples is
// searched: a reversed window, or one with no sample on them, finds
// nothing. A threshold >= 0 looks for positive excursions, a negative one for
// negative excursions; in absolute mode only its magnitude counts. The
// searches work in place and allocate nothing.
Q_DECL_EXPORT qint32 findPeak(const qint16* samples, quint32 count, bool absolute, quint32 first, quint32 last,
    qint16 threshold, quint32 offset);
Q_DECL_EXPORT qint32 findFlank(const qint16* samples, quint32 count, bool absolute, quint32 first, quint32 last,
    qint16 threshold, quint32 offset);
Q_DECL_EXPORT qint32 findPeakSigned(const qint16* samples, quint32 count, quint32 first, quint32 last,
    qint16 threshold, quint32 offset);
Q_DECL_EXPORT qint32 findFlankSigned(const qint16* samples, quint32 count, quint32 first, quint32 last,
    qint16 threshold, quint32 offset);

Q_DECL_EXPORT qint32 findPeak(const Slice& slice, bool absolute, quint32 first, quint32 last, qint16 threshold,
    quint32 offset);
Q_DECL_EXPORT qint32 findFlank(const Slice& slice, bool absolute, quint32 first, quint32 last, qint16 threshold,
    quint32 offset);
Q_DECL_EXPORT qint32 findPeakSigned(const Slice& slice, quint32 first, quint32 last, qint16 threshold,
    quint32 offset);
Q_DECL_EXPORT qint32 findFlankSigned(const Slice& slice, quint32 first, quint32 last, qint16 threshold,
    quint32 offset);

// A gate's window in samples cut to a beam of count samples, as every gate
// reads it (the A-scan's and the extraction's): a start before the beam
// begins at its first sample, an end past it stops at its last. Empty when
// no sample of the window lies on the beam or the window is reversed.
struct SampleWindow
{
    quint32 first = 1;
    quint32 last = 0;
    bool isEmpty() const { return first > last; }
};
Q_DECL_EXPORT SampleWindow windowOnBeam(double first, double last, quint32 count);

// The largest magnitude16 of count samples, 0 when none is positive.
Q_DECL_EXPORT qint16 largestMagnitude(const qint16* samples, quint32 count);

// The last sample whose magnitude is at most SAMPLE_MAX, -1 when none.
Q_DECL_EXPORT qint32 lastValidIndex(const Slice& slice);

// Magnitude in 16 bits: -32768 stays -32768, so it never beats a positive value.
inline qint16 magnitude16(qint16 v) { return v < 0 ? qint16(-qint32(v)) : v; }

} // namespace datasource
} // namespace zel
