/*
 * Files each incoming slice into a table with one row per scan-axis cell and passes the table on
 * in place of the slice. Both stages run the same placement and differ only in the row length. The
 * placement also records the written row as current and dirty in the view properties, or marks it
 * as none when the slice is dropped.
 */
#include "views/draw/encodedstages.h"

#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The cell of a position on an axis; false when the step cannot place it.
bool cellOf(const EncoderAxisRange& axis, double position, qint64& cell)
{
    // Written as a negation so that a NaN step fails too.
    if (!(axis.step > 0.0))
        return false;
    // Cells are centred on their positions: with start 10 and step 2, position 13 gives (13 - 9) /
    // 2 = 2. The limit below keeps the cast to qint64 defined.
    const double c = std::trunc((position - (axis.start - axis.step / 2)) / axis.step);
    if (!std::isfinite(c) || std::fabs(c) > 1e15)
        return false;
    cell = qint64(c);
    return true;
}

void dropSlice(ViewProperties& p, const void** samplesOut, quint32* countOut)
{
    p.mCurrentLine = -1;
    p.mCurrentOffset = -1;
    stopPass(samplesOut, countOut);
}

void placeAtScanPosition(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, int stride)
{
    auto* p = state.properties<ViewProperties>();
    if (!p) {
        stopPass(samplesOut, countOut);
        return;
    }
    const qint64 slices = qMax(0, layout.scanAxis().count);
    qint16* table = p->mEncodedBuffer;
    const qint64 tableSize = table ? qint64(p->mEncodedBufferSize) : 0;

    qint64 index = 0;
    // Done before the scan position is checked, so a changed index cell empties the table even
    // when this slice is then dropped.
    if (cellOf(layout.indexAxis(), layout.indexAxis().position, index) && index != p->mIndexAxisLine && table)
        std::fill(table, table + tableSize, qint16(0));

    const EncoderAxisRange& axis = layout.scanAxis();
    const double position = axis.position;
    qint64 cell = 0;
    // Needed besides the cell test, because truncation maps positions up to one step below the
    // first cell to 0 as well.
    const bool inside = position >= axis.start - axis.step / 2 && position < axis.end + axis.step / 2;
    if (!inside || stride <= 0 || !cellOf(axis, position, cell) || cell < 0 || cell >= slices) {
        dropSlice(*p, samplesOut, countOut);
        return;
    }
    const qint64 offset = cell * stride;
    // A row must fit completely; a partly fitting one would let the copy run past the table.
    if (!table || offset + stride > tableSize) {
        dropSlice(*p, samplesOut, countOut);
        return;
    }
    p->mCurrentLine = int(cell);
    p->mCurrentOffset = int(offset);
    p->mDirtyFirstLine = p->mDirtyLastLine = int(cell);
    p->mDirtyFirstSample = 0;
    p->mDirtyLastSample = stride - 1;
    // A slice shorter than the row leaves the row's tail as it was, and a longer one is cut.
    const qint64 n = std::min<qint64>(count, stride);
    if (samples && n > 0)
        std::memcpy(table + offset, samples, size_t(n) * sizeof(qint16));
    handOn(table, quint32(std::min<qint64>(slices * stride, tableSize)), samplesOut, countOut);
}

} // namespace

void placeSamplesAtScanPosition(RENDER_STAGE_ARGS)
{
    (void)info;
    placeAtScanPosition(layout, state, samples, count, samplesOut, countOut, layout.samplesPerBeam());
}

void placeStripesAtScanPosition(RENDER_STAGE_ARGS)
{
    (void)info;
    placeAtScanPosition(layout, state, samples, count, samplesOut, countOut, state.stripeCount());
}
