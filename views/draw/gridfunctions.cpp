/*
 * Helpers that relate encoder positions, slices and pixel lines to each other and paint single
 * image lines. The axis functions turn a position into a cell, the slice functions decide whether
 * a line's data is complete, and the fill functions colour a row or column through the
 * pixel-to-sample map and the colour buffer. They hold no state of their own; what they need comes
 * from the layout, the render state and the arguments.
 */
#include "views/draw/gridfunctions.h"

#include "views/draw/pixelmath.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewscandata.h"

#include "datasource/slice/slicelist.h"

#include <QImage>

namespace {

// Axis 1 is the index axis; any other number means the scan axis.
const EncoderAxisRange& axisOf(const ViewScanData& layout, int axis)
{
    return axis == 1 ? layout.indexAxis() : layout.scanAxis();
}

bool slicePresent(const zel::datasource::SliceList& slices, quint32 k)
{
    return k < quint32(slices.slices.size()) && !slices.slices.at(int(k)).isNull();
}

int currentOffset(const ViewRenderData& state)
{
    const auto* properties = state.properties<ViewProperties>();
    return properties ? properties->mCurrentOffset : 0;
}

} // namespace

double axisStart(const ViewScanData& layout, int axis) { return axisOf(layout, axis).start; }
double axisEnd(const ViewScanData& layout, int axis) { return axisOf(layout, axis).end; }
double axisStep(const ViewScanData& layout, int axis) { return axisOf(layout, axis).step; }
double axisPosition(const ViewScanData& layout, int axis) { return axisOf(layout, axis).position; }
int axisCellCount(const ViewScanData& layout, int axis) { return axisOf(layout, axis).count; }

// Half-open, so a position on the border between two cells belongs to the upper one and the far
// end lies outside.
bool isInsideCells(double position, double start, double end, double step)
{
    return start - step / 2 <= position && position < end + step / 2;
}

// Measured from the lower border of the first cell, as in isInsideCells. A quotient that does not
// convert to int gives -1.
int cellIndex(double position, double start, double step)
{
    int index = -1;
    if (!pixelmath::toInt((position - (start - step / 2)) / step, index))
        return -1;
    return index;
}

int axisCellIndex(const ViewScanData& layout, int axis)
{
    const EncoderAxisRange& range = axisOf(layout, axis);
    return cellIndex(range.position, range.start, range.step);
}

int cellPixelWidth(int count, int total, const QVector<int>& boundaries, int i)
{
    if (i < 0 || i >= boundaries.size())
        return 0;
    // The last cell runs to the total. Boundaries 0, 3, 3, 7 with total 10 give widths 3, 1, 4 and
    // 3: the second cell has no room of its own but still gets one pixel.
    const int next = (i == count - 1 || i + 1 >= boundaries.size()) ? total : boundaries.at(i + 1);
    return qMax(next - boundaries.at(i), 1);
}

// Clears the slice's flag and tells whether its pixel is complete, meaning no other slice starting
// there is still pending. With boundaries 0, 3, 3, 7, drawing slice 1 gives false while slice 2 is
// pending; drawing slice 2 afterwards gives true.
bool markSliceDrawn(int slice, const QVector<int>& boundaries, QVector<quint8>& pendingFlags)
{
    if (slice >= 0 && slice < pendingFlags.size())
        pendingFlags[slice] = 0;
    if (slice < 0 || slice >= boundaries.size())
        return true;
    const int first = boundaries.at(slice);
    auto pending = [&](int i) { return i < pendingFlags.size() && pendingFlags.at(i) != 0; };
    // Both scans stop at the first different boundary, so slices sharing a pixel must be
    // neighbours in the list.
    for (int i = slice - 1; i >= 0 && boundaries.at(i) == first; --i)
        if (pending(i))
            return false;
    for (int i = slice + 1; i < boundaries.size() && boundaries.at(i) == first; ++i)
        if (pending(i))
            return false;
    return true;
}

bool lineSlicesPresent(const ViewRenderData& state, const zel::datasource::SliceList& slices, int line,
    int lineCount)
{
    const QVector<quint32>& map = state.lineSliceMap();
    // A line without a mapping, or an empty list, counts as present and does not hold up drawing.
    if (line < 0 || line >= map.size() || lineCount <= 0 || slices.slices.isEmpty())
        return true;
    quint32 k0 = 0;
    quint32 k1 = map.at(line);
    if (line == lineCount - 1) {
        k1 = quint32(slices.slices.size() - 1);
        k0 = lineCount >= 2 && lineCount - 2 < map.size() ? map.at(lineCount - 2) : 0;
    } else if (line > 0) {
        k0 = map.at(line - 1);
    }
    if (!slicePresent(slices, k1))
        return false;
    // Starts after k0, which belongs to the previous line.
    for (quint32 k = k0 + 1; k < k1; ++k)
        if (!slicePresent(slices, k))
            return false;
    return true;
}

bool areSlicesPresent(const ViewRenderData& state, bool horizontal, const zel::datasource::SliceList& slices,
    int row, int column, int width, int height)
{
    return horizontal ? lineSlicesPresent(state, slices, column, width) : lineSlicesPresent(state, slices, row, height);
}

QRgb lineColor(const ViewRenderData& state, int p, int offset)
{
    const QVector<QRgb>& colors = state.colorBuffer();
    if (colors.isEmpty() || p < 0 || p >= state.pixelSampleMap().size())
        return state.fillColor();
    // Added in 64 bits, so a large offset cannot wrap round into a valid index.
    const qint64 index = qint64(state.pixelSampleMap().at(p)) + offset;
    return index >= 0 && index < colors.size() ? colors.at(int(index)) : state.fillColor();
}

namespace {

// lineColor over a whole pixel line: the colour of pixel p goes to
// out[p x step], the buffers looked up once.
void fillLine(const ViewRenderData& state, QRgb* out, qint64 step, int count, int offset)
{
    const QVector<QRgb>& colors = state.colorBuffer();
    const QRgb fill = state.fillColor();
    // Without colours nothing counts as mapped, and the second loop paints the whole line in the
    // fill colour.
    const int mapped = colors.isEmpty() ? 0 : qMin(count, state.pixelSampleMap().size());
    const int* map = state.pixelSampleMap().constData();
    const QRgb* color = colors.constData();
    const qint64 size = colors.size();
    int p = 0;
    for (; p < mapped; ++p) {
        const qint64 index = qint64(map[p]) + offset;
        out[p * step] = index >= 0 && index < size ? color[index] : fill;
    }
    for (; p < count; ++p)
        out[p * step] = fill;
}

} // namespace

void fillImageRowFrom(const ViewRenderData& state, QImage& image, int row, int offset)
{
    if (row < 0 || row >= image.height())
        return;
    fillLine(state, reinterpret_cast<QRgb*>(image.scanLine(row)), 1, image.width(), offset);
}

void fillImageColumnFrom(const ViewRenderData& state, QImage& image, int column, int offset)
{
    if (column < 0 || column >= image.width())
        return;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    // Neighbours in a column are one scan line apart. The step comes from the bytes per line, not
    // the width, because scan lines can be padded; a pixel takes 4 bytes.
    fillLine(state, pixels + column, image.bytesPerLine() / 4, image.height(), offset);
}

void fillImageRow(const ViewRenderData& state, QImage& image, int row)
{
    // Uses the current slice's offset, or 0 when the state has no view properties.
    fillImageRowFrom(state, image, row, currentOffset(state));
}

void fillImageColumn(const ViewRenderData& state, QImage& image, int column)
{
    fillImageColumnFrom(state, image, column, currentOffset(state));
}
