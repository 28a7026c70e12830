/*
 * Paints slices from the colour buffer into the drawer's image, as bands at encoder positions, as
 * a scrolling window of positions, or as one new line per slice. The public stages stop the pass
 * on null samples, then call one shared routine with a flag that says whether positions run along
 * x or y. Canvas hides that direction, so each routine is written once. The routines keep their
 * progress in ViewProperties between slices, and touch the image only between y2dLock and
 * y2dUnlock. After painting they hand their samples on unchanged.
 */
#include "views/draw/paintstages.h"

#include "views/draw/colorstages.h"
#include "views/draw/gridfunctions.h"
#include "views/draw/pixelmath.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// An image seen along the positions: "along" runs over the positions (x for
// the column variants, y for the row ones), "across" over the samples.
class Canvas
{
public:
    // The pixels are addressed as 32-bit values, so the image must have 4 bytes per pixel, and
    // mStride counts pixels rather than bytes. bits() detaches an image that shares its data, so
    // writes through mPixels do not reach other copies. The image must outlive the Canvas, as only
    // a reference and a raw pointer are kept.
    Canvas(QImage& image, bool columns)
        : mImage(image)
        , mColumns(columns)
        , mPixels(reinterpret_cast<QRgb*>(image.bits()))
        , mStride(image.bytesPerLine() / 4)
    {
    }
    int along() const { return mColumns ? mImage.width() : mImage.height(); }
    int across() const { return mColumns ? mImage.height() : mImage.width(); }
    // Paints pixel lines [first, first + width) along; colorOf(p) gives the
    // colour at p across.
    template <class ColorOf>
    void paintLines(qint64 first, qint64 width, ColorOf colorOf)
    {
        const int from = int(qBound<qint64>(0, first, along()));
        const int to = int(qBound<qint64>(0, first + width, along()));
        if (from >= to)
            return;
        // The colour is looked up once per pixel across and repeated over the band, so colorOf
        // does not run again for each line.
        for (int p = 0; p < across(); ++p) {
            const QRgb c = colorOf(p);
            for (int a = from; a < to; ++a)
                at(a, p) = c;
        }
    }
    // Paints across [from, to) of pixel lines [first, first + width) in one colour.
    void paintRect(qint64 first, qint64 width, qint64 from, qint64 to, QRgb color)
    {
        // A rectangle wholly outside the image clamps to an empty range, and the loops below do
        // not run.
        const int a0 = int(qBound<qint64>(0, first, along()));
        const int a1 = int(qBound<qint64>(0, first + width, along()));
        const int p0 = int(qBound<qint64>(0, from, across()));
        const int p1 = int(qBound<qint64>(0, to, across()));
        for (int p = p0; p < p1; ++p)
            for (int a = a0; a < a1; ++a)
                at(a, p) = color;
    }
    // Moves the content by delta lines along (positive: toward the end);
    // the lines left behind get fill.
    void shift(qint64 delta, QRgb fill)
    {
        const int n = along();
        if (delta == 0 || n == 0)
            return;
        const int kept = qAbs(delta) >= n ? 0 : n - int(qAbs(delta));
        const int source = delta > 0 ? 0 : n - kept;
        const int target = delta > 0 ? n - kept : 0;
        const int vacantFrom = delta > 0 ? 0 : kept;
        const int vacantTo = delta > 0 ? n - kept : n;
        if (mColumns) {
            for (int y = 0; y < mImage.height(); ++y) {
                QRgb* row = mPixels + qint64(y) * mStride;
                // Source and target overlap when more than half of the lines are kept, which
                // memmove allows and memcpy does not.
                std::memmove(row + target, row + source, size_t(kept) * 4);
                std::fill(row + vacantFrom, row + vacantTo, fill);
            }
        } else {
            // Lines along y are contiguous in memory, so the whole block moves in one call, row
            // padding included.
            std::memmove(mPixels + qint64(target) * mStride, mPixels + qint64(source) * mStride,
                size_t(kept) * size_t(mStride) * 4);
            for (int y = vacantFrom; y < vacantTo; ++y)
                std::fill(mPixels + qint64(y) * mStride, mPixels + qint64(y) * mStride + mImage.width(), fill);
        }
    }
    // This image becomes `source` (same size) moved by one line toward the
    // end when `shifted`, the first line getting fill: one copy per row
    // instead of a copy and a move.
    void copyShiftedFrom(const QImage& source, bool shifted, QRgb fill)
    {
        const int n = along();
        const int by = shifted && n > 0 ? 1 : 0;
        const auto* from = reinterpret_cast<const QRgb*>(source.constBits());
        const int sourceStride = source.bytesPerLine() / 4;
        if (mColumns) {
            for (int y = 0; y < mImage.height(); ++y) {
                QRgb* row = mPixels + qint64(y) * mStride;
                const QRgb* in = from + qint64(y) * sourceStride;
                std::memcpy(row + by, in, size_t(n - by) * 4);
                if (by)
                    row[0] = fill;
            }
        } else {
            const int width = mImage.width();
            for (int y = n - 1; y >= by; --y)
                std::memcpy(mPixels + qint64(y) * mStride, from + qint64(y - by) * sourceStride, size_t(width) * 4);
            if (by)
                std::fill(mPixels, mPixels + width, fill);
        }
    }
    // The pixel line `line` as a rectangle of the image.
    QRect lineRect(int line) const
    {
        return mColumns ? QRect(line, 0, 1, mImage.height()) : QRect(0, line, mImage.width(), 1);
    }
    void paintLineFromBuffer(const ViewRenderData& state, int line, int offset)
    {
        if (mColumns)
            fillImageColumnFrom(state, mImage, line, offset);
        else
            fillImageRowFrom(state, mImage, line, offset);
    }

private:
    // There is no bounds check here: callers clamp a and p first. The offset is computed in 64
    // bits so that large images do not overflow an int.
    QRgb& at(int a, int p) { return mColumns ? mPixels[qint64(p) * mStride + a] : mPixels[qint64(a) * mStride + p]; }

    QImage& mImage;
    bool mColumns;
    QRgb* mPixels;
    int mStride;
};

QRgb noDataColor(const ViewRenderData& state)
{
    return hasColorTable(state) ? state.colorTable().at(kNoDataColorIndex) : state.fillColor();
}

// A new index line: the image starts again.
void followIndexLine(const ViewScanData& layout, ViewRenderData& state, ViewProperties& properties)
{
    // The image is cleared only when the index cell differs from the remembered one; clearing on
    // every slice would wipe the positions already painted on this line. Callers have checked the
    // drawer before.
    const int line = axisCellIndex(layout, 1);
    if (line != properties.mIndexAxisLine) {
        y2dClearBuffer(state.drawer());
        properties.mIndexAxisLine = line;
    }
}

void drawEncoded(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, int axis, bool columns)
{
    ViewProperties* properties = state.properties<ViewProperties>();
    if (!properties || !state.drawer())
        return;
    // This runs before the test for a current line of -1, so a new index line clears the image
    // even when the slice itself is not painted.
    followIndexLine(layout, state, *properties);
    if (properties->mCurrentLine == -1)
        return stopPass(samplesOut, countOut);
    // k indexes axisPixelMap below, so a position outside the cells must leave here. It also
    // leaves before y2dLock, so no lock stays held.
    const int k = axisCellIndex(layout, axis);
    if (k < 0 || k >= state.axisPixelMap().size())
        return;
    // Several positions can share one pixel line when there are more positions than pixels. Until
    // markSliceArrived reports true, the band is painted in the no-data colour instead of the
    // slice's colours.
    const bool complete = state.markSliceArrived(k);
    const QRgb noData = noDataColor(state);
    const int offset = properties->mCurrentOffset;
    y2dLock(state.drawer());
    Canvas canvas(*y2dImage(state.drawer()), columns);
    // A cell reaches to the next cell's first pixel: with boundaries 0, 3, 6 and 10 pixels along,
    // cells 0 and 1 are 3 wide and cell 2 takes the remaining 4.
    const int width = cellPixelWidth(state.axisPixelMap().size(), canvas.along(), state.axisPixelMap(), k);
    canvas.paintLines(state.axisPixelMap().at(k), width,
        [&](int p) { return complete ? lineColor(state, p, offset) : noData; });
    y2dUnlock(state.drawer());
    *samplesOut = samples;
    *countOut = count;
}

void drawMerged(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, bool block, bool columns)
{
    ViewProperties* properties = state.properties<ViewProperties>();
    if (!properties || !state.drawer())
        return;
    int n = 0;
    const EncoderAxisRange& index = layout.indexAxis();
    // Counts the index positions with both ends included: 0 to 10 in steps of 2 gives 6. A step of
    // 0 makes the quotient infinite or NaN, toInt returns false, and nothing is painted.
    const bool counted = pixelmath::toInt((index.end - index.start) / index.step + 1, n);
    // followIndexLine is not used here: each index position has its own band in the same image, so
    // a new index line must not clear the others.
    const int g = axisCellIndex(layout, 1);
    if (properties->mCurrentLine == -1)
        return stopPass(samplesOut, countOut);
    const int k = axisCellIndex(layout, 0);
    if (!counted || n <= 0 || k < 0 || k >= state.axisPixelMap().size())
        return;
    const bool complete = state.markSliceArrived(k);
    const QRgb noData = noDataColor(state);
    const int offset = properties->mCurrentOffset;
    y2dLock(state.drawer());
    Canvas canvas(*y2dImage(state.drawer()), columns);
    const int first = state.axisPixelMap().at(k);
    const int width = cellPixelWidth(state.axisPixelMap().size(), canvas.along(), state.axisPixelMap(), k);
    const int extent = canvas.across();
    if (block) {
        // Each index position gets an equal share across: with 300 pixels and 6 positions r is 50,
        // and position 2 covers 100 to 149. The division drops the remainder, so of 305 pixels the
        // last 5 belong to no band. The band has one colour, the one lineColor gives for pixel 0.
        const qint64 r = extent / n;
        canvas.paintRect(first, width, g * r, g * r + r, complete ? lineColor(state, 0, offset) : noData);
    } else {
        const qint64 y0 = qint64(g) * (extent / n);
        int lines = 0;
        // If the line count is not finite, lines stays 0 and the loop paints nothing.
        pixelmath::toInt(state.indexBandLines(), lines);
        for (int i = 0; i < lines; ++i) {
            const int p = int(float(i) / float(lines) * float(extent));
            canvas.paintRect(first, width, y0 + i, y0 + i + 1, complete ? lineColor(state, p, offset) : noData);
        }
    }
    y2dUnlock(state.drawer());
    *samplesOut = samples;
    *countOut = count;
}

void scrollEncoded(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, int axis, bool columns)
{
    ViewProperties* properties = state.properties<ViewProperties>();
    if (!properties || !state.drawer())
        return;
    followIndexLine(layout, state, *properties);
    if (properties->mCurrentLine == -1)
        return stopPass(samplesOut, countOut);
    const int positions = axisCellCount(layout, axis);
    const int p = axisCellIndex(layout, axis);
    const int visible = properties->mVisibleLines;
    int w = 0;
    if (p < 0 || !pixelmath::toInt(properties->mPixelsPerLine, w) || w < 0)
        return;
    if (w == 0 && !state.markSliceArrived(p))
        return;
    y2dLock(state.drawer());
    // The old position must be read before it is overwritten, since the distance moved is worked
    // out from it below.
    const int previous = properties->mPreviousLine;
    properties->mPreviousLine = p;
    // The window of positions shown: the current one stays three quarters in
    // once it gets there, until the window reaches the last position.
    const int q = int(unsigned(visible) * 3 / 4);
    // With 100 visible lines q is 75. Of 1000 positions, position 50 sits at slot 50 with the
    // window starting at 0; position 80 gives first 5 and slot 75; position 980 is near the end,
    // so the window stays at 899 and the slot moves on to 81.
    int first = 0;
    int slot = p;
    bool scrolling = false;
    if (q < p) {
        if (p + visible - q < positions - 1) {
            first = p - q;
            slot = q;
            scrolling = true;
        } else {
            first = positions - 1 - visible;
            slot = p - first;
        }
    }
    // d is negative when the encoder moves forward: from 80 to 82 it is -2, and the content moves
    // two lines toward the start. This shift has to come before painting, or it would carry the
    // newly painted lines away from their slots.
    const qint64 d = qint64(previous) - p;
    Canvas canvas(*y2dImage(state.drawer()), columns);
    if (scrolling && d != 0)
        canvas.shift(d * w, y2dBackgroundColor(state.drawer()));
    const qint64 x0 = qint64(slot) * w;
    qint64 slotWidth = w;
    // In column views the last position also takes the pixels left between its slot and the
    // image's end.
    if (columns && p == positions - 1)
        slotWidth = canvas.along() - x0;
    // Here the colour buffer is addressed by position, not through mCurrentOffset: with 512
    // samples per beam, position 80 starts at entry 40960. The product is kept in 64 bits, and a
    // slot whose offset does not fit an int is skipped, because lineColor takes an int.
    const qint64 samplesPerBeam = layout.samplesPerBeam();
    auto paintSlot = [&](qint64 s, qint64 width) {
        const qint64 base = (first + s) * samplesPerBeam;
        if (base < INT_MIN || base > INT_MAX)
            return;
        canvas.paintLines(s * w, width, [&](int across) { return lineColor(state, across, int(base)); });
    };
    // Moving backward uncovers d lines at the start of the window, which are repainted from the
    // colour buffer. The second bound covers jumps longer than the window.
    if (scrolling && d > 0)
        for (qint64 s = 0; s < d && s < visible; ++s)
            paintSlot(s, w);
    paintSlot(slot, slotWidth);
    // Moving forward uncovers lines at the far end: with 100 visible lines and d -2, slots 99 and
    // 98 are repainted.
    if (scrolling && d < 0)
        for (qint64 s = qint64(visible) - 1; s >= visible + d && s >= 0; --s)
            paintSlot(s, w);
    y2dUnlock(state.drawer());
    *samplesOut = samples;
    *countOut = count;
}

void scrollStacking(ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, bool columns)
{
    ViewProperties* properties = state.properties<ViewProperties>();
    if (!properties || !state.drawer())
        return;
    y2dLock(state.drawer());
    QImage& layer = *y2dFrameLayer(state.drawer());
    Canvas canvas(layer, columns);
    const int extent = canvas.along();
    int x = properties->mWritePosition;
    // While paused the last written line is painted again instead of adding one: a write position
    // of 10 goes back to 9 and ends at 10 again.
    if (state.isPaused() && x > 0)
        --x;
    bool moved = false;
    if (extent > 0 && x >= extent) {
        // Full: keep the newer half (the scroll block) and write on after it.
        const int block = qBound(1, properties->mScrollBlock, extent);
        canvas.shift(-block, y2dBackgroundColor(state.drawer()));
        x = extent - block;
        moved = true;
    }
    canvas.paintLineFromBuffer(state, x, properties->mCurrentOffset);
    // Only the new line changed the layer, unless it moved.
    if (moved)
        y2dSetImage(state.drawer(), layer);
    else
        y2dShowFrameLayer(state.drawer(), canvas.lineRect(x));
    properties->mWritePosition = x + 1;
    y2dUnlock(state.drawer());
    *samplesOut = samples;
    *countOut = count;
}

void scrollSmooth(ViewRenderData& state, const void* samples, quint32 count, const void** samplesOut,
    quint32* countOut, bool columns)
{
    ViewProperties* properties = state.properties<ViewProperties>();
    if (!properties || !state.drawer())
        return;
    y2dLock(state.drawer());
    QImage& layer = *y2dFrameLayer(state.drawer());
    QImage& image = *y2dImage(state.drawer());
    // The direct copy needs equal sizes and 32-bit pixels on both sides, since Canvas copies whole
    // rows by pixel count. Other pairs take the slower branch below.
    if (image.size() == layer.size() && image.format() == QImage::Format_RGB32
        && layer.format() == QImage::Format_RGB32) {
        // The new layer is written into the image's buffer, then the two
        // trade places: the picture shown is the one before this slice's
        // line, as a copy followed by a move would give, at the cost of one
        // copy.
        Canvas next(image, columns);
        next.copyShiftedFrom(layer, !state.isPaused(), y2dBackgroundColor(state.drawer()));
        next.paintLineFromBuffer(state, 0, properties->mCurrentOffset);
        // After the swap the image holds the old layer, and the layer holds the picture with the
        // new line, ready as the source for the next slice.
        y2dSwapImageAndFrameLayer(state.drawer());
    } else {
        // The picture shown is the one before this slice's line.
        y2dSetImage(state.drawer(), layer);
        // The Canvas is made after the layer has been handed to the image: should the two share
        // pixel data, bits() detaches the layer first, and the writes below leave the shown
        // picture alone.
        Canvas canvas(*y2dFrameLayer(state.drawer()), columns);
        if (!state.isPaused())
            canvas.shift(1, y2dBackgroundColor(state.drawer()));
        canvas.paintLineFromBuffer(state, 0, properties->mCurrentOffset);
    }
    y2dUnlock(state.drawer());
    *samplesOut = samples;
    *countOut = count;
}

} // namespace

#define STAGE_PARAMS                                                                                        \
    const ViewScanData &layout, ViewRenderData &state, const void *samples, quint32 count,                  \
        const void **samplesOut, quint32 *countOut, const SliceInfo *info
// Contains a return, so it must come before any work in a stage. Null samples mean that an earlier
// stage stopped the pass, and stopPass carries that on. The macro ends in its own semicolon.
#define STAGE_NULL_STOP                                                                                     \
    Q_UNUSED(layout);                                                                                       \
    Q_UNUSED(info);                                                                                         \
    if (!samples)                                                                                           \
        return stopPass(samplesOut, countOut);

void drawEncodedColumn(STAGE_PARAMS, int axis)
{
    STAGE_NULL_STOP
    drawEncoded(layout, state, samples, count, samplesOut, countOut, axis, true);
}

void drawEncodedRow(STAGE_PARAMS, int axis)
{
    STAGE_NULL_STOP
    drawEncoded(layout, state, samples, count, samplesOut, countOut, axis, false);
}

// With the axis fixed, the parameter list matches RenderStage, so this function can serve as a
// stage directly; the variant with an axis argument cannot.
void drawEncodedColumnOnScanAxis(STAGE_PARAMS)
{
    drawEncodedColumn(layout, state, samples, count, samplesOut, countOut, info, 0);
}

void drawEncodedRowOnScanAxis(STAGE_PARAMS)
{
    drawEncodedRow(layout, state, samples, count, samplesOut, countOut, info, 0);
}

void drawMergedEncodedColumn(STAGE_PARAMS, bool block)
{
    STAGE_NULL_STOP
    drawMerged(layout, state, samples, count, samplesOut, countOut, block, true);
}

void drawMergedEncodedRow(STAGE_PARAMS, bool block)
{
    STAGE_NULL_STOP
    drawMerged(layout, state, samples, count, samplesOut, countOut, block, false);
}

// Fixes block to false: each band shows the slice's samples line by line, where the Block variant
// fills it with one colour.
void drawMergedEncodedColumnLines(STAGE_PARAMS)
{
    drawMergedEncodedColumn(layout, state, samples, count, samplesOut, countOut, info, false);
}

void drawMergedEncodedColumnBlock(STAGE_PARAMS)
{
    drawMergedEncodedColumn(layout, state, samples, count, samplesOut, countOut, info, true);
}

void drawMergedEncodedRowLines(STAGE_PARAMS)
{
    drawMergedEncodedRow(layout, state, samples, count, samplesOut, countOut, info, false);
}

void drawMergedEncodedRowBlock(STAGE_PARAMS)
{
    drawMergedEncodedRow(layout, state, samples, count, samplesOut, countOut, info, true);
}

// Horizontal means columns is true: positions run along x, and the last one stretches to the
// image's edge.
void scrollEncodedHorizontal(STAGE_PARAMS, int axis)
{
    STAGE_NULL_STOP
    scrollEncoded(layout, state, samples, count, samplesOut, countOut, axis, true);
}

void scrollEncodedVertical(STAGE_PARAMS, int axis)
{
    STAGE_NULL_STOP
    scrollEncoded(layout, state, samples, count, samplesOut, countOut, axis, false);
}

void scrollEncodedHorizontalOnScanAxis(STAGE_PARAMS)
{
    scrollEncodedHorizontal(layout, state, samples, count, samplesOut, countOut, info, 0);
}

void scrollEncodedVerticalOnScanAxis(STAGE_PARAMS)
{
    scrollEncodedVertical(layout, state, samples, count, samplesOut, countOut, info, 0);
}

void scrollStackingHorizontal(STAGE_PARAMS)
{
    STAGE_NULL_STOP
    scrollStacking(state, samples, count, samplesOut, countOut, true);
}

// Passing false makes lines of full image width that stack downward from the top.
void scrollStackingVertical(STAGE_PARAMS)
{
    STAGE_NULL_STOP
    scrollStacking(state, samples, count, samplesOut, countOut, false);
}

void scrollSmoothHorizontal(STAGE_PARAMS)
{
    STAGE_NULL_STOP
    scrollSmooth(state, samples, count, samplesOut, countOut, true);
}

// New lines enter at the top row, and older ones move down by one per slice unless paused.
void scrollSmoothVertical(STAGE_PARAMS)
{
    STAGE_NULL_STOP
    scrollSmooth(state, samples, count, samplesOut, countOut, false);
}
