#pragma once

#include "views/draw/renderstage.h"

#include <QRgb>

// Sample colouring: the mapping of 16-bit samples to the 8193 entries of a
// view's colour table, the colour buffer, and the render stages that colour
// samples, accumulate envelopes and peaks, or clear the drawing buffer.
//
// Samples: 32752 (0x7FF0) is full scale, 200 % of full screen height; 0x7FF1
// no data, 0x7FF2 no interface, 0x7FF3 filtered.

constexpr int kColorTableSize = 8193;
constexpr int kNoDataColorIndex = 8190;
constexpr int kNoInterfaceColorIndex = 8191;
constexpr int kFilteredColorIndex = 8192;
// A pixel that shows no sample in the image views' pixel maps.
constexpr int kNoSample = 0x7FFFFFFF;

// The colour-table entry of a sample: 0 to 4093 for negative amplitudes, 4095
// to 8189 for 0 to full scale, 8190 to 8192 for the three codes.
inline int sampleToColorIndex(qint16 value)
{
    if (value < -32752)
        return 0;
    if (value < 0)
        return (int(value) + 32752) >> 3;
    if (value <= 32752)
        return (int(value) + 32760) >> 3;
    if (value <= 0x7FF3)
        return value - 0x7FF1 + kNoDataColorIndex;
    return (32760 + 32752) >> 3;
}

// The entry of a fraction of full scale on the positive half of the ramp:
// clamped to [0, 1], 4095 to 8189. NaN gives 4095.
Q_DECL_EXPORT int amplitudeFractionToColorIndex(double fraction);

// A sample is shown when its magnitude reaches the threshold's; -32768 is
// below every threshold.
inline bool passesThreshold(qint16 sample, qint16 threshold)
{
    if (sample == -32768)
        return false;
    const int magnitude = sample < 0 ? -int(sample) : int(sample);
    const int limit = threshold < 0 ? -int(threshold) : int(threshold);
    return magnitude >= limit;
}

// The no-data colour of a colour table whose amplitude entries (0 to 8189)
// are filled: `preferred` unless an amplitude colour comes close to it, else
// the one of a fixed set of candidates farthest from every amplitude colour.
Q_DECL_EXPORT QRgb distinctNoDataColor(const QVector<QRgb>& table, QRgb preferred);

// Whether the view's colour table has its 8193 entries; the colouring stages
// do nothing without them.
Q_DECL_EXPORT bool hasColorTable(const ViewRenderData& state);
// The colour buffer's size and fill colour, and an empty buffer; the next
// write recreates it.
Q_DECL_EXPORT void resizeColorBuffer(ViewRenderData& state, int size, QRgb fillColor);
// Recreates an empty colour buffer (colorBufferSize() entries of fillColor())
// and makes it the stage's own; gives its first entry.
Q_DECL_EXPORT QRgb* writableColorBuffer(ViewRenderData& state);

// Into the colour buffer.
Q_DECL_EXPORT void colorData16Bits(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorData16BitsForStripe(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorData16BitsForEncoded(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorDataAsFiltered(RENDER_STAGE_ARGS);
// Straight into the image: one slice through the pixel map, or a slice list
// through the combined index.
Q_DECL_EXPORT void colorAndDrawData16Bits(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void colorAndDrawStripeList16Bits(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void accumulateEnvelope(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void accumulateBeamPeaks(RENDER_STAGE_ARGS);
Q_DECL_EXPORT void clearDrawBuffer(RENDER_STAGE_ARGS);
