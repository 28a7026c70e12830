/*
 * Turns 16-bit samples into colours, in the view's colour buffer or straight in the image's
 * pixels, and gathers envelope and peak data on the way. A stage receives samples and passes a
 * pointer and a count on through handOn: the image stages pass the pixels once they have drawn,
 * the peak stage its positions, the others the samples unchanged. The colouring loops index
 * 65,536-entry lookup arrays with a sample's bits. These arrays live in the view's scratch data,
 * are rebuilt when the table or threshold changes, and read the table up to entry 8192, so stages
 * test hasColorTable before using them.
 */
#include "views/draw/colorstages.h"

#include <limits>

#include "views/draw/gridfunctions.h"
#include "views/draw/sliceinfo.h"
#include "views/draw/slicespans.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include "datasource/slice/slicelist.h"
#include "enums/viewenums.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

// The entry of sample 0, 4095: the same offset and shift as sampleToColorIndex uses for samples
// from 0 up, so both functions agree on where the positive half starts.
constexpr int kZeroColorIndex = (0 + 32760) >> 3;

const QRgb* sampleColors(ViewRenderData& state);
const QRgb* thresholdColors(ViewRenderData& state);

// Colours count samples into buffer entries first.., optionally filtered by
// the threshold; entries beyond the buffer are not written.
void colorInto(ViewRenderData& state, const qint16* samples, quint32 count, qint64 first, bool threshold)
{
    // Has to come before the size is read: an empty buffer is recreated here, and its earlier size
    // of 0 would leave nothing to colour.
    QRgb* buffer = writableColorBuffer(state);
    const qint64 size = state.colorBuffer().size();
    const QRgb* colors = threshold ? thresholdColors(state) : sampleColors(state);
    // Only the entries inside the buffer.
    const qint64 from = qBound<qint64>(0, -first, qint64(count));
    // With 100 entries, first = 90 and count = 20, the loop runs from 0 to 10 and fills entries 90
    // to 99. With first = -5 it starts at sample 5, which lands in entry 0. A range wholly outside
    // the buffer gives to = from and writes nothing.
    const qint64 to = qBound<qint64>(from, size - first, qint64(count));
    for (qint64 i = from; i < to; ++i)
        buffer[first + i] = colors[quint16(samples[i])];
}

// Per sample (as its 16 bits) its colour in the current table. Compared with
// the table on every call, since the table may be replaced or written in
// place; a copy that still shares the table's data compares at once.
const QRgb* sampleColors(ViewRenderData& state)
{
    ColorLookupScratch& scratch = state.colorLookupScratch();
    // The size test covers the first call, when nothing has been built yet. Keeping a copy of the
    // table also makes a later write to the view's table detach from it, so the comparison sees
    // the old colours against the new ones.
    if (scratch.sampleColors.size() != 0x10000 || scratch.sampleColorsTable != state.colorTable()) {
        scratch.sampleColorsTable = state.colorTable();
        scratch.sampleColors.resize(0x10000);
        const QRgb* table = state.colorTable().constData();
        for (int v = 0; v < 0x10000; ++v)
            scratch.sampleColors[size_t(v)] = table[sampleToColorIndex(qint16(quint16(v)))];
    }
    return scratch.sampleColors.data();
}

// Per row of `width` pixel map entries its largest entry and whether it
// repeats the row above. Made again when the map was replaced or written
// (a write detaches it from the copy kept here) or the width changed.
void analyseMapRows(ViewRenderData& state, int width, int rows)
{
    // Prepares the shortcuts of colorAndDrawData16Bits, which can then copy a repeated row or read
    // a shifted one without testing its pixels one by one. The results depend on the map alone,
    // not on the samples, so they stay valid from one slice to the next.
    ColorLookupScratch& scratch = state.colorLookupScratch();
    if (scratch.mapRowsWidth == width && scratch.mapRowLargest.size() == size_t(rows)
        && scratch.mapRowsSource == state.pixelSampleMap())
        return;
    scratch.mapRowsSource = state.pixelSampleMap();
    scratch.mapRowsWidth = width;
    scratch.mapRowLargest.resize(size_t(rows));
    scratch.mapRowRepeats.resize(size_t(rows));
    scratch.mapRowShifted.assign(size_t(rows), 0);
    scratch.mapRowPattern.clear();
    const int* map = scratch.mapRowsSource.constData();
    for (int r = 0; r < rows; ++r) {
        const int* row = map + qsizetype(r) * width;
        quint32 largest = 0;
        int smallest = INT_MAX;
        for (int c = 0; c < width; ++c) {
            // Taken as unsigned, a negative entry becomes a huge number. Together with the "no
            // sample" mark it makes the row's largest entry fail the later test against the sample
            // count, which sends the row to the pixel-by-pixel path.
            largest = qMax(largest, quint32(row[c]));
            smallest = qMin(smallest, row[c]);
        }
        scratch.mapRowLargest[size_t(r)] = largest;
        scratch.mapRowRepeats[size_t(r)]
            = r > 0 && std::memcmp(row, row - width, size_t(width) * sizeof(int)) == 0 ? 1 : 0;
        // A repeated row needs no pattern, since it is copied. A row with a negative entry must
        // not supply the pattern or match it, because its differences do not describe sample
        // positions.
        if (scratch.mapRowRepeats[size_t(r)] || smallest < 0 || width == 0)
            continue;
        std::vector<int>& pattern = scratch.mapRowPattern;
        // The first row that gets here sets the pattern for the whole map: entries 5, 6, 8 give 0,
        // 1, 3. A later row 25, 26, 28 has the same differences and counts as shifted; 25, 27, 28
        // does not.
        if (pattern.empty()) {
            pattern.resize(size_t(width));
            for (int c = 0; c < width; ++c)
                pattern[size_t(c)] = row[c] - row[0];
        }
        bool shifted = true;
        for (int c = 0; c < width && shifted; ++c)
            shifted = row[c] - row[0] == pattern[size_t(c)];
        scratch.mapRowShifted[size_t(r)] = shifted ? 1 : 0;
    }
}

// Per sample its colour after the threshold: "filtered" below it.
const QRgb* thresholdColors(ViewRenderData& state)
{
    ColorLookupScratch& scratch = state.colorLookupScratch();
    // The limit is part of the key as well as the table, because moving the threshold changes
    // which samples get the filtered colour even when the palette stays the same.
    if (scratch.thresholdColors.size() != 0x10000 || scratch.thresholdColorsLimit != state.threshold()
        || scratch.thresholdColorsTable != state.colorTable()) {
        scratch.thresholdColorsTable = state.colorTable();
        scratch.thresholdColorsLimit = state.threshold();
        scratch.thresholdColors.resize(0x10000);
        const QRgb* table = state.colorTable().constData();
        const QRgb filtered = table[kFilteredColorIndex];
        for (int v = 0; v < 0x10000; ++v) {
            const qint16 s = qint16(quint16(v));
            // The threshold is applied while the array is built, so colouring costs one lookup per
            // sample with or without it. The no-data codes have magnitudes just above full scale,
            // so they pass any threshold up to full scale and keep their own colours.
            scratch.thresholdColors[size_t(v)]
                = passesThreshold(s, state.threshold()) ? table[sampleToColorIndex(s)] : filtered;
        }
    }
    return scratch.thresholdColors.data();
}

} // namespace

int amplitudeFractionToColorIndex(double fraction)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // becomes 0 instead of reaching the conversion to int, where its result would be undefined.
    if (!(fraction > 0.0))
        fraction = 0.0;
    else if (fraction > 1.0)
        fraction = 1.0;
    // A fraction of 0.5 gives 16376, shifted to 2047, plus 4095: entry 6142. A fraction of 1 gives
    // 4094 + 4095 = 8189, the last amplitude entry, so the three code entries above it are never
    // reached.
    return (int(fraction * 0x7FF0) >> 3) + kZeroColorIndex;
}

namespace {

// The amplitude entries without their repeats: a palette's ramp holds a few
// hundred colours, each over a run of neighbouring entries, and every view
// that takes a palette compared nine candidates with all 8,190 of them.
std::vector<QRgb> amplitudeColours(const QVector<QRgb>& table)
{
    std::vector<QRgb> colours;
    // Stops before the three code entries: the no-data colour being chosen must not be compared
    // with the one already in the table.
    const int n = qMin(int(table.size()), kNoDataColorIndex);
    for (int k = 0; k < n; ++k) {
        // qRgb sets the alpha to opaque, so entries that differ only in transparency count as one
        // colour. Only neighbouring repeats are dropped; a colour that returns further up the ramp
        // is kept again, which costs time but does not change the smallest distance.
        const QRgb c = qRgb(qRed(table[k]), qGreen(table[k]), qBlue(table[k]));
        if (colours.empty() || colours.back() != c)
            colours.push_back(c);
    }
    return colours;
}

// The smallest squared RGB distance from `color` to an amplitude colour.
int nearestAmplitudeDistance(const std::vector<QRgb>& colours, QRgb color)
{
    // Without any colours the result stays at the largest int, so distinctNoDataColor accepts the
    // preferred colour for an empty table. The search ends early at 0, as no distance can be
    // smaller.
    int best = std::numeric_limits<int>::max();
    for (size_t k = 0; k < colours.size() && best > 0; ++k) {
        const int r = qRed(colours[k]) - qRed(color);
        const int g = qGreen(colours[k]) - qGreen(color);
        const int b = qBlue(colours[k]) - qBlue(color);
        best = qMin(best, r * r + g * g + b * b);
    }
    return best;
}

} // namespace

QRgb distinctNoDataColor(const QVector<QRgb>& table, QRgb preferred)
{
    // Far enough apart to tell at a glance (about 50 levels on one channel).
    constexpr int enough = 50 * 50;
    const std::vector<QRgb> colours = amplitudeColours(table);
    // A difference of 50 on one channel gives 2500 and is enough; 30, 30 and 20 on the three
    // channels give 2200 and are not.
    if (nearestAmplitudeDistance(colours, preferred) >= enough)
        return preferred | 0xFF000000u;
    const QRgb candidates[] = { qRgb(255, 0, 255), qRgb(128, 128, 128), qRgb(0, 0, 0), qRgb(255, 255, 255),
        qRgb(0, 255, 255), qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 96, 0) };
    QRgb chosen = candidates[0];
    int farthest = -1;
    for (QRgb c : candidates) {
        const int d = nearestAmplitudeDistance(colours, c);
        // The strict comparison lets the earlier candidate win a tie, so the order of the list is
        // also an order of preference.
        if (d > farthest) {
            farthest = d;
            chosen = c;
        }
    }
    return chosen;
}

bool hasColorTable(const ViewRenderData& state)
{
    return state.colorTable().size() >= kColorTableSize;
}

void resizeColorBuffer(ViewRenderData& state, int size, QRgb fillColor)
{
    state.resizeColorBuffer(size, fillColor);
}

QRgb* writableColorBuffer(ViewRenderData& state)
{
    return state.writableColorBuffer();
}

void colorData16Bits(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    if (hasColorTable(state))
        colorInto(state, static_cast<const qint16*>(samples), count, 0, true);
    handOn(samples, count, samplesOut, countOut);
}

void colorData16BitsForStripe(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    // Recolours only the dirty part when all four dirty marks are set, and the whole input when at
    // least one is -1. Sample k always goes to buffer entry k, so both ways fill the same places.
    const auto* properties = state.properties<ViewProperties>();
    if (hasColorTable(state) && properties) {
        const auto* values = static_cast<const qint16*>(samples);
        const int firstLine = properties->mDirtyFirstLine;
        const int firstSample = properties->mDirtyFirstSample;
        const int lastSample = properties->mDirtyLastSample;
        if (firstLine != -1 && properties->mDirtyLastLine != -1 && firstSample != -1 && lastSample != -1) {
            // Only the samples the placement just stored.
            const qint64 base = qint64(firstLine) * state.stripeCount();
            for (qint64 i = qMax(firstSample, 0); i <= lastSample; ++i) {
                const qint64 k = i + base;
                if (k >= 0 && k < qint64(count))
                    colorInto(state, values + k, 1, k, true);
            }
        } else {
            colorInto(state, values, count, 0, true);
        }
    }
    handOn(samples, count, samplesOut, countOut);
}

void colorData16BitsForEncoded(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    const auto* properties = state.properties<ViewProperties>();
    if (hasColorTable(state) && properties) {
        if (axisCellIndex(layout, 1) != properties->mIndexAxisLine) {
            // Another index line: the painting stage clears the image.
            resizeColorBuffer(state, state.colorBufferSize(), 0);
        }
        const int fields[] = {properties->mDirtyFirstLine, properties->mDirtyLastLine,
            properties->mDirtyFirstSample, properties->mDirtyLastSample};
        int unset = 0;
        for (int f : fields)
            unset += f == -1 ? 1 : 0;
        // With no dirty mark set the whole input is coloured; with all four set only the current
        // beam is, taken from the encoded buffer rather than from the input. With just some of
        // them set nothing is coloured. Neither case applies the threshold.
        if (unset == 4) {
            colorInto(state, static_cast<const qint16*>(samples), count, 0, false);
        } else if (unset == 0) {
            const qint64 offset = properties->mCurrentOffset;
            const qint64 available = qint64(properties->mEncodedBufferSize) - offset;
            // Clips a beam that runs past the end: a buffer of 1000 samples with offset 900 and
            // 200 samples per beam leaves 100 to colour. An offset beyond the end gives a negative
            // number, which the test below rejects.
            const qint64 n = qMin<qint64>(layout.samplesPerBeam(), available);
            if (properties->mEncodedBuffer && offset >= 0 && n > 0)
                colorInto(state, properties->mEncodedBuffer + offset, quint32(n), offset, false);
        }
    }
    handOn(samples, count, samplesOut, countOut);
}

void colorDataAsFiltered(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    if (hasColorTable(state)) {
        // The sample values are not read here; only their count decides how many entries get the
        // filtered colour. The buffer is fetched before its size, as in colorInto, because an
        // empty one is recreated by this call.
        QRgb* buffer = writableColorBuffer(state);
        const quint32 n = qMin(count, quint32(state.colorBuffer().size()));
        const QRgb filtered = state.colorTable().at(kFilteredColorIndex);
        for (quint32 i = 0; i < n; ++i)
            buffer[i] = filtered;
    }
    handOn(samples, count, samplesOut, countOut);
}

void colorAndDrawData16Bits(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    if (!hasColorTable(state) || !state.drawer())
        return handOn(samples, count, samplesOut, countOut);
    const auto* values = static_cast<const qint16*>(samples);
    y2dLock(state.drawer());
    QRgb* pixels = y2dPixels(state.drawer());
    const QImage* image = y2dImage(state.drawer());
    const int n = qMin(image->width() * image->height(), state.pixelSampleMap().size());
    const int width = image->width();
    // Whole rows only. When the map ends inside a row, the remaining pixels are coloured one by
    // one after the row loop.
    const int rows = width > 0 ? n / width : 0;
    analyseMapRows(state, width, rows);
    const int* map = state.pixelSampleMap().constData();
    const QRgb* colors = sampleColors(state);
    // Each write is compared with what the pixel held, so that the widget
    // shows again only the rows that changed.
    const auto colour = [&](int from, int to) {
        QRgb differs = 0;
        for (int i = from; i < to; ++i) {
            // Unsigned: the "no sample" mark and damaged negative entries
            // fail the bounds test alike.
            const quint32 m = quint32(map[i]);
            if (m < count) {
                const QRgb c = colors[quint16(values[m])];
                // Collects every bit that changes in any pixel, so a single test after the loop
                // tells whether the range differs. Pixels without a sample are neither written nor
                // counted.
                differs |= pixels[i] ^ c;
                pixels[i] = c;
            }
        }
        return differs != 0;
    };
    int firstChanged = -1;
    int lastChanged = -1;
    const auto rowChanged = [&](int r, bool changed) {
        if (!changed)
            return;
        if (firstChanged < 0)
            firstChanged = r;
        lastChanged = r;
    };
    // Many rows show the same samples as the row above (a beam over several
    // pixel rows): such a row, all of whose pixels are written, is the row
    // above copied.
    const ColorLookupScratch& rowsSeen = state.colorLookupScratch();
    const int* pattern = rowsSeen.mapRowPattern.data();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    for (int r = 0; r < rows; ++r) {
        QRgb* out = pixels + qsizetype(r) * width;
        const bool fits = rowsSeen.mapRowLargest[size_t(r)] < count;
        // Copying relies on the rows being drawn from the top, so that the row above already holds
        // this slice's colours. A row that does not fit has pixels that must keep their content,
        // and a copy would overwrite them with those of the row above.
        if (rowsSeen.mapRowRepeats[size_t(r)] && fits) {
            const bool changed = std::memcmp(out, out - width, rowBytes) != 0;
            if (changed)
                std::memcpy(out, out - width, rowBytes);
            rowChanged(r, changed);
        } else if (rowsSeen.mapRowShifted[size_t(r)] && fits) {
            // One bounds test for the row replaces one per pixel: a row starting at entry 25 with
            // pattern 0, 1, 3 reads samples 25, 26 and 28, and its largest entry is already known
            // to be below count.
            const qint16* from = values + map[qsizetype(r) * width];
            QRgb differs = 0;
            for (int c = 0; c < width; ++c) {
                const QRgb colour = colors[quint16(from[pattern[c]])];
                differs |= out[c] ^ colour;
                out[c] = colour;
            }
            rowChanged(r, differs != 0);
        } else {
            rowChanged(r, colour(r * width, (r + 1) * width));
        }
    }
    if (colour(rows * width, n))
        rowChanged(rows, true);
    // The declared area spans the first to the last changed row, including unchanged ones between:
    // changes in rows 3 and 9 give a height of 7. An empty rectangle reports that nothing changed.
    if (firstChanged >= 0)
        y2dDeclareChanged(state.drawer(), QRect(0, firstChanged, width, lastChanged - firstChanged + 1));
    else
        y2dDeclareChanged(state.drawer(), QRect());
    handOn(pixels, count, samplesOut, countOut);
    y2dUnlock(state.drawer());
}

void colorAndDrawStripeList16Bits(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    const auto* properties = state.properties<ViewProperties>();
    if (!hasColorTable(state) || !state.drawer() || !properties || state.lineSliceMap().isEmpty())
        return handOn(samples, count, samplesOut, countOut);
    // Here the untyped pointer is a slice list, not an array of samples, so this stage can only
    // follow one that hands such a list on.
    const auto& list = *static_cast<const zel::datasource::SliceList*>(samples);
    const QRgb noData = state.colorTable().at(kNoDataColorIndex);
    const QRgb* colors = thresholdColors(state);
    const quint32 stride = quint32(qMax(properties->mSamplesPerLine, 0));
    y2dLock(state.drawer());
    QRgb* pixels = y2dPixels(state.drawer());
    // The stride becomes the divisor that splits a map entry, so without samples per line the
    // drawing is skipped, while the pixels are still handed on and the drawer is unlocked.
    if (stride != 0) {
        const QImage* image = y2dImage(state.drawer());
        const int width = image->width();
        const int height = image->height();
        const bool vertical = !zel::enums::viewoptions::isHorizontal(state.orientation());
        const int lines = vertical ? height : width;
        // Comes before the lookups because sampleAt takes only the state, not the list.
        slicespans::gather(state, list);
        // With at least as many slices as pixel lines a line stands for
        // several slices: one of them missing marks the whole line.
        const bool gapCheck = state.lineSliceMap().last() >= quint32(lines);
        std::vector<quint8>& lineGaps = state.sliceListScratch().lineGaps;
        lineGaps.assign(size_t(qMax(lines, 0)), 0);
        if (gapCheck)
            for (int line = 0; line < lines; ++line)
                lineGaps[size_t(line)] = lineSlicesPresent(state, list, line, lines) ? 0 : 1;
        const pixelmath::Divider divider(stride);
        const int n = qMin(width * height, state.pixelSampleMap().size());
        const int* map = state.pixelSampleMap().constData();
        const quint8* gaps = lineGaps.data();
        // Neighbouring pixels mostly show the same sample of the same line:
        // its colour is looked up once per run of equal map entries.
        auto colorOf = [&](quint32 entry, bool gap) {
            quint32 k, j;
            const qint16* sample = slicespans::sampleAt(state, divider, entry, k, j);
            // A pixel without a sample gets the no-data colour, whereas colorAndDrawData16Bits
            // leaves such a pixel as it was.
            return (!sample || gap) ? noData : colors[quint16(*sample)];
        };
        if (n > 0 && !gapCheck) {
            quint32 lastEntry = quint32(map[0]);
            QRgb lastColor = colorOf(lastEntry, false);
            for (int i = 0; i < n; ++i) {
                const quint32 entry = quint32(map[i]);
                if (entry != lastEntry) {
                    lastEntry = entry;
                    lastColor = colorOf(entry, false);
                }
                pixels[i] = lastColor;
            }
        } else if (n > 0) {
            quint32 lastEntry = quint32(map[0]);
            quint8 lastGap = gaps[0];
            QRgb lastColor = colorOf(lastEntry, lastGap != 0);
            for (int row = 0, i = 0; row < height && i < n; ++row) {
                const int columns = qMin(width, n - i);
                for (int column = 0; column < columns; ++column, ++i) {
                    const quint32 entry = quint32(map[i]);
                    // A line is a row in the vertical orientation and a column otherwise. In the
                    // latter case the gap can change between two neighbouring pixels with the same
                    // map entry, so the gap belongs to the run's key along with the entry.
                    const quint8 gap = gaps[vertical ? row : column];
                    if (entry != lastEntry || gap != lastGap) {
                        lastEntry = entry;
                        lastGap = gap;
                        lastColor = colorOf(entry, gap != 0);
                    }
                    pixels[i] = lastColor;
                }
            }
        }
    }
    handOn(pixels, count, samplesOut, countOut);
    y2dUnlock(state.drawer());
}

void accumulateEnvelope(
    const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    // Either flag is enough to keep accumulating; with both off the samples pass through without
    // the cost. The count is capped at INT_MAX because the accumulation takes an int.
    if (state.envelopeShown() || state.envelopeKept()) {
        state.accumulateEnvelope(static_cast<const qint16*>(samples), int(qMin<quint32>(count, INT_MAX)),
            layout.rectification() != 0);
    }
    handOn(samples, count, samplesOut, countOut);
}

void accumulateBeamPeaks(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo* info)
{
    if (!samples)
        return stopPass(samplesOut, countOut);
    if (info)
        state.accumulateBeamPeaks(
            static_cast<const qint16*>(samples), int(qMin<quint32>(count, INT_MAX)), info->peakIndices);
    // The following stage receives the peak positions in place of the samples. Without slice
    // information nothing is accumulated, and the positions held so far are handed on again.
    handOn(state.peakPositions().constData(), quint32(state.peakPositions().size()), samplesOut, countOut);
}

void clearDrawBuffer(
    const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, const SliceInfo*)
{
    // The clearing does not depend on the input: it also happens when the samples are null, and
    // the two outputs are then left as they came in.
    if (state.drawer())
        y2dClearBuffer(state.drawer());
    if (samples)
        handOn(samples, count, samplesOut, countOut);
}
