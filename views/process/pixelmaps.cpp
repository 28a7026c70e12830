/*
 * Turns view geometry into lookup tables held by the render state, so that drawing needs no
 * arithmetic per pixel. The image kinds combine a row part and a column part into one flat data
 * index through fillSeparableImageMap, while the other kinds run one loop over a map whose size is
 * already set. Counts and ratios come from the view kind's properties record, so that record has
 * to be up to date before a builder runs. A builder that finds no record of its kind, or no image
 * where it needs one, returns without touching the maps.
 */
#include "views/process/pixelmaps.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/pixelmath.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/wedgedelaycurveproperties.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"

#include "enums/viewenums.h"

#include <cmath>
#include <vector>

namespace {

bool isHorizontal(const ViewRenderData& state)
{
    return zel::enums::viewoptions::isHorizontal(state.orientation());
}

// trunc(a) through the checked conversion (0 for a value that is not a number).
int t(double a)
{
    int out = 0;
    pixelmath::toInt(a, out);
    return out;
}

// A combined index, formed in 64 bits and clamped like every pixel value.
int combined(qint64 v) { return int(qBound<qint64>(-(qint64(1) << 28), v, qint64(1) << 28)); }

// Image maps are stored row by row, so columns is also the distance between two rows in the map.
struct ImageSize
{
    int columns = 0;
    int rows = 0;
};

// False leaves size as it was. True only means that an image exists: its width or height may still
// be 0.
bool imageSize(const ViewRenderData& state, ImageSize& size)
{
    if (!state.drawer() || !state.drawer()->image)
        return false;
    size.columns = state.drawer()->image->width();
    size.rows = state.drawer()->image->height();
    return true;
}

// Fills the image map with combined(row(i) + column(j)): each part worked
// out once per row and once per column instead of once per pixel.
template <class Row, class Column>
void fillSeparableImageMap(ViewRenderData& state, const ImageSize& size, Row row, Column column)
{
    // Clamped first because a negative int cast to size_t would ask for a huge allocation.
    std::vector<qint64> columns(size_t(qMax(size.columns, 0)));
    for (int j = 0; j < size.columns; ++j)
        columns[size_t(j)] = column(j);
    int* map = state.writablePixelSampleMap();
    // The map may be shorter than the image, so writing is bounded by its size. With 250 entries
    // and 100 columns, row 2 starts at 200 and gets 50 entries, and row 3 ends the loop.
    const qint64 n = state.pixelSampleMap().size();
    for (int i = 0; i < size.rows; ++i) {
        const qint64 first = qint64(i) * size.columns;
        if (first >= n)
            break;
        const qint64 r = row(i);
        const int count = int(qMin<qint64>(size.columns, n - first));
        int* out = map + first;
        for (int j = 0; j < count; ++j)
            out[j] = combined(r + columns[size_t(j)]);
    }
}

// The line map: per column (orientations 0-1) or row (2-3), trunc(x / n x L).
void fillLineSliceMap(ViewRenderData& state, const ImageSize& size, int lines)
{
    // x stays below n, so with a positive line count the result stays below lines: 4 pixels over
    // 10 lines give 0, 2, 5 and 7.
    const int n = isHorizontal(state) ? size.columns : size.rows;
    QVector<quint32> map(qMax(n, 0));
    for (int x = 0; x < n; ++x)
        map[x] = quint32(t(double(x) / n * lines));
    state.setLineSliceMap(map);
}

// Map i = trunc(i x (samples / n)) over the whole sample map.
void fillScrollingMap(ViewRenderData& state, int samples)
{
    const int n = state.pixelSampleMap().size();
    if (n == 0)
        return;
    // The early return above keeps this division from meeting an empty map. 320 samples over 100
    // entries give a ratio of 3.2, and the last entry is trunc(316.8) = 316.
    const double ratio = double(samples) / n;
    int* map = state.writablePixelSampleMap();
    for (int i = 0; i < n; ++i)
        pixelmath::toInt(i * ratio, map[i]);
}

} // namespace

void BuildPixelMapForCScan(const ViewScanData&, ViewRenderData& state)
{
    const auto* p = state.properties<ViewProperties>();
    ImageSize size;
    if (!p || !imageSize(state, size))
        return;
    const int lines = p->mDataLineCount;
    const int stripes = state.stripeCount();
    const double rows = size.rows;
    const double columns = size.columns;
    if (isHorizontal(state)) {
        fillLineSliceMap(state, size, lines);
        fillSeparableImageMap(state, size, [&](int i) { return qint64(t(i / rows * stripes)); },
            [&](int j) { return qint64(t(j / columns * lines)) * stripes; });
    } else {
        fillLineSliceMap(state, size, lines);
        if (size.rows == 0)
            return;
        fillSeparableImageMap(state, size, [&](int i) { return qint64(t(i / rows * lines)) * stripes; },
            [&](int j) { return qint64(t(j / columns * stripes)); });
    }
}

// Works like the C-scan map with samples in place of stripes: the index is line x samples +
// sample, and lines run across the columns when horizontal.
void BuildPixelMapForBScan(const ViewScanData&, ViewRenderData& state)
{
    const auto* p = state.properties<ViewProperties>();
    ImageSize size;
    if (!p || !imageSize(state, size))
        return;
    const int lines = p->mDataLineCount;
    const int samples = p->mSamplesPerLine;
    const double rows = size.rows;
    const double columns = size.columns;
    fillLineSliceMap(state, size, lines);
    // Keep the order of the operations in these lambdas, because the result is truncated: 100.0 x
    // 29 / 100 gives 29, while 29 / 100.0 x 100 falls just under 29 and gives 28.
    if (isHorizontal(state))
        fillSeparableImageMap(state, size, [&](int i) { return qint64(t(double(samples) * i / rows)); },
            [&](int j) { return qint64(samples) * t(double(lines) * j / columns); });
    else
        fillSeparableImageMap(state, size, [&](int i) { return qint64(t(i / rows * lines)) * samples; },
            [&](int j) { return qint64(t(j / columns * samples)); });
}

// Beams take the place of lines, and here they run down the rows when horizontal. With 16 beams of
// 200 samples on 400 columns by 64 rows, row 10 gives beam 2 and column 101 gives sample 50, so
// the index is 450. No line map is written.
void BuildPixelMapForNCSScan(const ViewScanData& layout, ViewRenderData& state)
{
    const auto* p = state.properties<ViewProperties>();
    ImageSize size;
    if (!p || !imageSize(state, size) || size.rows == 0 || size.columns == 0)
        return;
    const int beams = layout.beamCount();
    const int samples = p->mSamplesPerLine;
    const double rows = size.rows;
    const double columns = size.columns;
    if (isHorizontal(state))
        fillSeparableImageMap(state, size, [&](int i) { return qint64(samples) * t(beams / rows * i); },
            [&](int j) { return qint64(t(samples / columns * j)); });
    else
        fillSeparableImageMap(state, size, [&](int i) { return qint64(t(samples / rows * i)); },
            [&](int j) { return qint64(samples) * t(beams / columns * j); });
}

void BuildPixelMapForScrolling(const ViewScanData& layout, ViewRenderData& state)
{
    fillScrollingMap(state, layout.samplesPerBeam());
}

void BuildPixelMapForScrollingStripe(const ViewScanData&, ViewRenderData& state)
{
    fillScrollingMap(state, state.stripeCount());
}

void BuildPixelMapForStripe(const ViewScanData& layout, ViewRenderData& state)
{
    // This map goes from index to pixel: with 256 entries on 100 pixels, entry 128 gets pixel 50.
    // An empty map skips the loop and so the division.
    const int n = state.axisPixelMap().size();
    const int extent = isHorizontal(state) ? state.width() : state.height();
    int* map = state.writableAxisPixelMap();
    for (int i = 0; i < n; ++i)
        map[i] = t(double(i) / n * extent);
    // The sample map differs between stripe views, so the record carries the function that fills
    // it. Without one, only the axis map is written.
    const auto* p = state.properties<ViewProperties>();
    if (p && p->mSampleMapProcess)
        p->mSampleMapProcess(layout, state);
}

void BuildPixelMapForCalibCurve(const ViewScanData&, ViewRenderData& state)
{
    const auto* p = state.properties<CalibCurveProperties>();
    if (!p)
        return;
    // The order is reversed so that the highest amplitude comes first. With a range of 0 to 100
    // and 2 pixels per amplitude, entry 0 gets 198 and entry 99 gets 0.
    const int rows = state.axisPixelMap().size();
    int* rowMap = state.writableAxisPixelMap();
    for (int j = 0; j < rows; ++j)
        pixelmath::toInt(
            double(p->mPixelsPerAmplitude) * (state.amplitudeMax() - 1 - j - state.amplitudeMin()),
            rowMap[j]);
    const int beams = state.pixelSampleMap().size();
    int* beamMap = state.writablePixelSampleMap();
    for (int i = 0; i < beams; ++i)
        pixelmath::toInt(double(p->mPixelsPerBeam) * i, beamMap[i]);
}

void BuildPixelMapForWedgeDelayCurve(const ViewScanData& layout, ViewRenderData& state)
{
    const auto* p = state.properties<WedgeDelayCurveProperties>();
    if (!p)
        return;
    // The origin is truncated once and then subtracted from every beam position. With first beam 3
    // and 2.5 pixels per beam it is 7, so beam 3 lands on 0, beam 4 on 3 and beam 2 on -2, before
    // the view's start. If it cannot be converted, the whole map keeps its values.
    int origin = 0;
    if (!pixelmath::toInt(state.firstBeam() * p->mPixelsPerBeam, origin))
        return;
    const int n = qMin(layout.beamCount(), state.pixelSampleMap().size());
    int* map = state.writablePixelSampleMap();
    for (int i = 0; i < n; ++i)
        pixelmath::toInt(i * p->mPixelsPerBeam - origin, map[i]);
}

void BuildPixelMapForAScan(const ViewScanData& layout, ViewRenderData& state)
{
    const auto* p = state.properties<AScanViewProperties>();
    if (!p)
        return;
    // The amplitude at the far end of the axis in sample units, rounded: 100 gives 16376.
    // Rectified data starts at 0, other data spans the same distance on both sides of 0.
    const int top = int(aScanPercentFsh() * 32752 * 0.005 + 0.5);
    const int bottom = layout.rectification() != 0 ? 0 : -top;
    const double span = top - bottom;
    // The table needs one entry for each 16-bit pattern, since a signed amplitude is looked up by
    // its unsigned form: -1 is entry 65535 and -32752 is entry 32784. If it is too small, the
    // sample map below is still filled.
    if (state.axisPixelMap().size() >= 65536 && span > 0) {
        int* map = state.writableAxisPixelMap();
        const bool horizontal = isHorizontal(state);
        const double extent = horizontal ? state.height() - 1 : state.width() - 1;
        for (int v = -32752; v <= 32752; ++v) {
            // Horizontal views flip the result because row 0 is at the top: with top 16376, bottom
            // 0 and height 201, amplitude 4094 is 50 pixels up, hence row 150. Amplitudes outside
            // bottom to top give pixels outside the view, as nothing is clamped here.
            const int pixel = int(std::round((v - bottom) * extent / span));
            map[quint16(qint16(v))] = horizontal ? int(extent) - pixel : pixel;
        }
    }
    // Scrolls by the first sample, with the same single truncation as the wedge delay map.
    int origin = 0;
    if (!pixelmath::toInt(state.firstSample() * double(p->mPixelsPerSample), origin))
        return;
    const int n = qMin(layout.samplesPerBeam(), state.pixelSampleMap().size());
    int* map = state.writablePixelSampleMap();
    for (int i = 0; i < n; ++i)
        pixelmath::toInt(i * double(p->mPixelsPerSample) - origin, map[i]);
}
