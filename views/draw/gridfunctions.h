#pragma once

#include <QRgb>
#include <QVector>
#include <QtGlobal>

#include "views/draw/viewrenderdata.h"

class QImage;
class ViewScanData;
namespace zel::datasource {
struct SliceList;
}

// The cell grid of the encoded and scrolling views: encoder positions to
// cells, cells to pixel bands, which cells have arrived, and the painting of
// one image row or column through the view's colour buffer.

// Axis 0 is the scan-encoder axis, 1 the index-encoder axis.
Q_DECL_EXPORT double axisStart(const ViewScanData& layout, int axis);
Q_DECL_EXPORT double axisEnd(const ViewScanData& layout, int axis);
Q_DECL_EXPORT double axisStep(const ViewScanData& layout, int axis);
Q_DECL_EXPORT double axisPosition(const ViewScanData& layout, int axis);
Q_DECL_EXPORT int axisCellCount(const ViewScanData& layout, int axis);

// start - step / 2 <= position < end + step / 2.
Q_DECL_EXPORT bool isInsideCells(double position, double start, double end, double step);
// trunc((position - (start - step / 2)) / step); -1 when that is not a
// number (a step of 0).
Q_DECL_EXPORT int cellIndex(double position, double start, double step);
// The cell of the axis' current position.
Q_DECL_EXPORT int axisCellIndex(const ViewScanData& layout, int axis);
// Pixels of cell i: up to the next cell's first pixel, or to total for the
// last cell; at least 1. 0 for a cell the boundaries do not hold.
Q_DECL_EXPORT int cellPixelWidth(int count, int total, const QVector<int>& boundaries, int i);
// Marks the slice as arrived; true when every slice that shares its first
// pixel has arrived.
Q_DECL_EXPORT bool markSliceDrawn(int slice, const QVector<int>& boundaries, QVector<quint8>& pendingFlags);
// Whether the slices a pixel line shows are all present: the line's own
// (the last it shows) and every one since the previous line's. The line is
// the pixel's column when horizontal, else its row.
Q_DECL_EXPORT bool areSlicesPresent(const ViewRenderData& state, bool horizontal,
    const zel::datasource::SliceList& slices, int row, int column, int width, int height);
// The same for pixel line `line` of `lineCount`.
Q_DECL_EXPORT bool lineSlicesPresent(const ViewRenderData& state, const zel::datasource::SliceList& slices,
    int line, int lineCount);
// The colour of pixel p of a line across the samples: colour-buffer entry
// pixelMap[p] + offset; fillColor() when the buffer is empty or holds no
// such entry.
Q_DECL_EXPORT QRgb lineColor(const ViewRenderData& state, int p, int offset);
// Paints a row or column of the image from the colour buffer, starting at
// the current slice's offset in it.
Q_DECL_EXPORT void fillImageRow(const ViewRenderData& state, QImage& image, int row);
Q_DECL_EXPORT void fillImageColumn(const ViewRenderData& state, QImage& image, int column);
// The same from a given colour-buffer offset.
Q_DECL_EXPORT void fillImageRowFrom(const ViewRenderData& state, QImage& image, int row, int offset);
Q_DECL_EXPORT void fillImageColumnFrom(const ViewRenderData& state, QImage& image, int column, int offset);

// Per position its first pixel line, and per pixel line its sample offset.
inline const QVector<int>& sliceBoundaries(const ViewRenderData& state) { return state.axisPixelMap(); }
inline const QVector<int>& pixelMap(const ViewRenderData& state) { return state.pixelSampleMap(); }
