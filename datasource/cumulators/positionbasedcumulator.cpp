/*
 * Merges slices into a fixed grid held as a list of row slices. The first input builds the grid,
 * and each slice then goes to the row of its scan position, starting at the column of its index
 * position. A cell keeps the stronger sample or, in depth mode, the one with the smaller
 * second-gate index, along with its peak and gate data. The grid is emitted once the expected
 * number of slices has come in, and periodically before that if the settings ask for it.
 */
#include "datasource/cumulators/positionbasedcumulator.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"
#include "ylib/logger.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace datasource {

PositionBasedCumulator::PositionBasedCumulator(QObject* parent)
    : Cumulator(parent)
{
}

PositionBasedCumulator::PositionBasedCumulator(QObject* parent, const CumulatorSettings& settings)
    : Cumulator(parent, settings)
{
}

PositionBasedCumulator::~PositionBasedCumulator() = default;

const CumulatorStepCreator* PositionBasedCumulator::creator()
{
    static const CumulatorStepCreatorT<PositionBasedCumulator, PositionBasedCumulatorType> instance;
    return &instance;
}

namespace {
// Reals become ints only after clamping, in double, to the int's range.
qint32 toInt(double v, double lo, double hi)
{
    // Without this test a NaN would come out of std::min as hi.
    if (std::isnan(v))
        return qint32(lo);
    return qint32(std::max(lo, std::min(hi, v)));
}
constexpr double IntMax = 2147483647.0;
} // namespace

void PositionBasedCumulator::reset()
{
    Cumulator::reset();
    mWarned = false;
}

void PositionBasedCumulator::warnOnce(const char* what)
{
    // Grid building is retried for every slice while it fails, so the flag keeps the log to one
    // line until reset.
    if (mWarned)
        return;
    mWarned = true;
    logger::warn(QStringLiteral("merged grid: %1, no cell is written").arg(QLatin1String(what)));
}

bool PositionBasedCumulator::buildGrid()
{
    const CumulatorSettings& s = mSettings;
    // The negated comparison also rejects a NaN. A column count of exactly 0 is refused without a
    // warning.
    if (!(s.columnQty >= 1.0) || s.lastRow < 0) {
        if (s.columnQty != 0.0)
            warnOnce("no columns or rows");
        return false;
    }
    // The upper limit leaves room for the n + 1 gate entries below.
    const qint32 n = toInt(s.columnQty, 1.0, IntMax - 1);
    Slice row(quint32(n), 0, 0);
    row.setPeakIndex(0, 0);
    qint16* cells = row.data();
    std::fill(cells, cells + n, SAMPLE_FILTERED);
    const QVector<qint32> gates(n + 1, 0);
    row.setFirstGateIndices(gates);
    row.setSecondGateIndices(gates);
    // lastRow is inclusive, so 9 gives 10 rows. Each is detached so that writing to one leaves the
    // others unchanged.
    for (qint32 r = 0; r <= s.lastRow; ++r) {
        Slice copy = row;
        copy.detach();
        mSlices.slices.append(copy);
    }
    mSlices.expectedQty = s.sliceQty;
    return true;
}

void PositionBasedCumulator::merge(const Slice& slice)
{
    const CumulatorSettings& s = mSettings;
    const double indexSpan = s.indexLength + s.indexExtent;
    if (!(s.scanStep > 0.0) || !(s.indexStep > 0.0) || !(indexSpan > 0.0)) {
        warnOnce("the scan or index pitch is not positive");
        return;
    }
    if (slice.isNull())
        return;
    const qint32 n = qint32(mSlices.slices.first().sampleQty());
    // Rounds to the nearest row, with halves going down: 2.5 gives 2 and 2.6 gives 3. Positions
    // outside the grid are then clamped to the first or last row.
    const double rowReal = std::ceil((slice.scanPosition() / 1000.0 - s.scanStart) / s.scanStep + 0.5) - 1.0;
    // The grid keeps the rows it was built with, whatever lastRow says now.
    const qint32 lastRow = std::min(s.lastRow, qint32(mSlices.slices.size()) - 1);
    const qint32 r = toInt(rowReal, 0.0, double(lastRow));
    // Halves go down here too, but nothing is clamped at the start: -0.4 steps still counts as
    // step 0, while -0.5 becomes -1 and the slice is dropped.
    const double stepReal = std::ceil((slice.indexPosition() / 1000.0 - s.indexStart) / s.indexStep - 0.5);
    if (!(stepReal >= 0.0))
        return;
    const qint32 k = toInt(stepReal, 0.0, IntMax);
    // Scales the step to grid columns: step 10 of size 2 in a span of 40 with 80 columns starts at
    // column 40.
    const double columnReal = std::ceil(double(k) * s.indexStep / indexSpan * s.columnQty - 0.5);
    // 64 bits keep c0 + j from overflowing.
    const qint64 c0 = toInt(columnReal, -IntMax, IntMax);

    Slice& row = mSlices.slices[r];
    qint16* cells = row.data();
    const QVector<qint32> rowSecond = row.secondGateIndices();
    const QVector<qint32> sFirst = slice.firstGateIndices();
    const QVector<qint32> sSecond = slice.secondGateIndices();
    const QVector<qint32> sPeaks = slice.peakIndices();
    const QVector<QPair<qint32, qint32>> sPositions = slice.peakPositions();
    const qint16* in = slice.samples();
    const quint32 m = slice.sampleQty();
    for (quint32 j = 0; j < m; ++j) {
        const qint64 c = c0 + j;
        if (c >= n)
            break;
        if (c < 0)
            continue;
        const qint16 v = in[j];
        const qint16 cell = cells[c];
        bool take;
        if (!s.depthMode) {
            // On equal magnitudes the earlier sample stays.
            take = v <= SAMPLE_MAX && (cell == SAMPLE_FILTERED || magnitude16(v) > magnitude16(cell));
        } else {
            // A slice without second-gate detections counts as index 0.
            const qint32 a = j < quint32(sSecond.size()) ? sSecond.at(int(j)) : 0;
            const qint32 b = c < rowSecond.size() ? rowSecond.at(int(c)) : 0;
            // The sample value plays no part here. Index 3 replaces 7, and 5 replaces 0, but 7
            // does not replace 3.
            take = cell == SAMPLE_FILTERED || a < b || (a >= b && a > 0 && b == 0);
        }
        if (!take)
            continue;
        cells[c] = v;
        row.setAuxIndex(quint32(c), k);
        if (!sPositions.isEmpty() && j < quint32(sPositions.size()))
            row.setPeakPosition(quint32(c), sPositions.at(int(j)).first, sPositions.at(int(j)).second);
        if (!sPeaks.isEmpty() && j < quint32(sPeaks.size()))
            row.setPeakIndex(quint32(c), sPeaks.at(int(j)));
        // The second-gate index stored here is what later slices are compared with in depth mode.
        if (j < quint32(sFirst.size())) {
            row.setFirstGateIndex(quint32(c), sFirst.at(int(j)));
            row.setSecondGateIndex(quint32(c), j < quint32(sSecond.size()) ? sSecond.at(int(j)) : 0);
        }
    }
}

void PositionBasedCumulator::input(const Slice& slice)
{
    if (mSlices.slices.isEmpty() && !buildGrid())
        return;
    merge(slice);
    // Slices that merge wrote nothing for are counted too, so the expected number is still
    // reached.
    ++mReceived;
    mSlices.receivedQty = qint32(mReceived);
    // With 100 expected, the hundredth slice and each one after it emit the whole grid.
    if (qint64(mReceived) >= qint64(mSlices.expectedQty)) {
        emitState();
        return;
    }
    // A last row of 0 gives no notification period.
    if (mSettings.lastRow > 0 && mReceived % quint32(mSettings.lastRow) == 0) {
        emit sliceProcessed(int(mReceived));
        if (mSettings.emitPeriodically)
            emitState();
    }
}

} // namespace datasource
} // namespace zel
