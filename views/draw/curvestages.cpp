/*
 * Drawing stages that lay curves and limit lines over a view through the Y2dDrawer held in
 * ViewRenderData. Each stage takes a sample pointer and count, draws if what it needs is present,
 * and ends by giving that same pointer and count to handOn, so a stage that cannot draw still
 * passes its input along. The pen is state shared through the drawer: the position and amplitude
 * curves paint with whatever pen is current, so a pen stage has to run before them and no
 * limit-line stage may come between. The thickness stages set their own pens, and
 * drawThicknessSegments also keeps its last position and pixels in ViewProperties from one call to
 * the next.
 */
#include "views/draw/curvestages.h"

#include "views/draw/calibcurveproperties.h"
#include "views/draw/gridfunctions.h"
#include "views/draw/pixelmath.h"
#include "views/draw/sliceinfo.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/wedgedelaycurveproperties.h"
#include "views/draw/ydraw2d.h"

#include "datasource/slice/slicelist.h"
#include "enums/viewenums.h"
#include "ylib/appsetupvalues.h"


namespace {

constexpr QRgb kGreen = 0x00FF00u;

// The clamp comes before the cast, because a setting of 256 would otherwise wrap to a width of 0.
quint8 curveWidth() { return quint8(qBound(0, AppSetupValues::instance().ascanLineWidth, 255)); }

void line(Y2dDrawer* drawer, int x0, int y0, int x1, int y1)
{
    y2dMoveTo(drawer, x0, y0);
    y2dDrawLine(drawer, x1, y1);
}

// The pixel of the last beam along the beam axis.
bool lastBeamPixel(const ViewRenderData& state, int& x)
{
    // False leaves x untouched, so callers must test the result before using the pixel as the
    // right end of a line.
    if (state.lastBeam() < 0 || state.lastBeam() >= state.pixelSampleMap().size())
        return false;
    x = state.pixelSampleMap().at(state.lastBeam());
    return true;
}

// The thickness values a curve shows: curve 1 the thickness, 2 to 4 the
// minimum, maximum and mean.
double thicknessOf(const zel::datasource::DepthStats& stats, int curve)
{
    // The index here counts from 0, so curve 1 of the comment above is case 0, taken from
    // windowLength. Index 3 falls to the default, the mean.
    switch (curve) {
    case 0:
        return stats.windowLength;
    case 1:
        return stats.minDepth;
    case 2:
        return stats.maxDepth;
    default:
        return stats.meanDepth;
    }
}

// A negative colour marks a curve as switched off. The thickness stages use this to leave early
// when there is nothing to draw.
bool anyThicknessCurve(const ViewRenderData& state)
{
    for (int color : state.thicknessColors())
        if (color >= 0)
            return true;
    return false;
}

} // namespace

// Callers give x along the scan and y along the depth, as for a horizontal view. In any other
// orientation the two are swapped here, so callers need only pick the matching width or height for
// their scales.
void drawOrientedLine(ViewRenderData& state, int x0, int y0, int x1, int y1)
{
    if (!zel::enums::viewoptions::isHorizontal(state.orientation()))
        line(state.drawer(), y0, x0, y1, x1);
    else
        line(state.drawer(), x0, y0, x1, y1);
}

void setWedgeDelayCurvePen(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    if (state.drawer())
        y2dSetPenSettings(state.drawer(), QRgb(AppSetupValues::instance().ascanColor), curveWidth(), false);
    handOn(samples, count, samplesOut, countOut);
}

void setCalibrationCurvePen(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo* info)
{
    setWedgeDelayCurvePen(layout, state, samples, count, samplesOut, countOut, info);
}

// Maps the two limits and the target from the selected value range to rows. With a range of 10 to
// 30 and a height of 400, a limit of 15 gives the fraction 0.25 and row 100. The target is dashed,
// the limits are solid.
void drawWedgeDelayLimitLines(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    const auto* curve = state.properties<WedgeDelayCurveProperties>();
    int right = 0;
    if (state.drawer() && curve && lastBeamPixel(state, right)) {
        const bool first = curve->mRangeUnit == 1;
        const double start = first ? curve->mRangeStart1 : curve->mRangeStart2;
        const double end = first ? curve->mRangeEnd1 : curve->mRangeEnd2;
        const double span = end - start;
        auto draw = [&](double value, bool dashed) {
            const double fraction = (value - start) / span;
            int y = 0;
            // Written as a negated range test so that NaN is rejected too: an empty range makes
            // span 0, and 0 / 0 would pass a plain "below 0 or above 1" check.
            if (!(fraction >= 0.0 && fraction <= 1.0) || !pixelmath::roundHalfUp(state.height() * fraction, y))
                return;
            // A limit at the range end lies on the bottom row, not below it.
            y = qMin(y, state.height() - 1);
            y2dSetPenSettings(state.drawer(), kGreen, curveWidth(), dashed);
            line(state.drawer(), 0, y, right, y);
        };
        draw(curve->mLowerLimit, false);
        draw(curve->mUpperLimit, false);
        draw(curve->mTarget, true);
    }
    handOn(samples, count, samplesOut, countOut);
}

// Draws solid lines at target minus and plus tolerance and a dashed one at the target, with rows
// looked up in axisPixelMap. The outer lines are clamped to the map: with 200 entries, target 190
// and tolerance 20, they use entries 170 and 199. The target is not clamped, so one outside the
// map has no line.
void drawToleranceLines(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    const auto* curve = state.properties<CalibCurveProperties>();
    const QVector<int>& map = state.axisPixelMap();
    int right = 0;
    if (state.drawer() && curve && !map.isEmpty() && lastBeamPixel(state, right)) {
        const int target = curve->mTargetIndex;
        const int tolerance = curve->mToleranceIndex;
        auto yAt = [&](qint64 index, int& y) {
            if (index < 0 || index >= map.size())
                return false;
            y = map.at(int(index));
            return true;
        };
        int y = 0;
        y2dSetPenSettings(state.drawer(), kGreen, curveWidth(), false);
        // The sums are done in 64 bits because two large int values could overflow before the
        // clamp is applied.
        if (yAt(qMax<qint64>(qint64(target) - tolerance, 0), y))
            line(state.drawer(), 0, y, right, y);
        if (yAt(qMin<qint64>(qint64(target) + tolerance, map.size() - 1), y))
            line(state.drawer(), 0, y, right, y);
        y2dSetPenSettings(state.drawer(), kGreen, curveWidth(), true);
        if (yAt(target, y))
            line(state.drawer(), 0, y, right, y);
    }
    handOn(samples, count, samplesOut, countOut);
}

// Draws the stored peak positions in the envelope colour by calling drawPositionCurve as a helper.
// This leaves the envelope pen set on the drawer.
void drawPeakPositionCurve(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo* info)
{
    if (state.drawer()) {
        const AppSetupValues& setup = AppSetupValues::instance();
        y2dSetPenSettings(state.drawer(), QRgb(setup.envelopeColor),
            quint8(qBound(0, setup.envelopeLineWidth, 255)), false);
        // The inner call hands on the peak positions, so its outputs go to throwaway variables.
        // The caller's outputs get this stage's own samples from the handOn below.
        const void* ignored = nullptr;
        quint32 ignoredCount = 0;
        drawPositionCurve(layout, state, state.peakPositions().constData(),
            quint32(state.peakPositions().size()), &ignored, &ignoredCount, info);
    }
    handOn(samples, count, samplesOut, countOut);
}

// Expects samples to be quint32 positions, one per beam, counted through all beams in a row. Beam
// 2 with 500 samples per beam, position 1130 and a window from 100 to 200 gives 1130 - 1000 - 100
// = 30, a fraction of 0.3, and row 120 at a height of 400.
void drawPositionCurve(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    const auto* curve = state.properties<WedgeDelayCurveProperties>();
    if (state.drawer() && curve && samples && !curve->mWindowStarts.isEmpty()
        && !curve->mWindowEnds.isEmpty()) {
        const auto* positions = static_cast<const quint32*>(samples);
        // yOf and the loop index four sequences by beam without further checks, so n is the
        // shortest of them. The count is capped before the cast so that a huge value cannot turn
        // into a negative int.
        const int n = qMin(qMin(state.pixelSampleMap().size(), int(qMin<quint32>(count, 1u << 30))),
            qMin(curve->mWindowStarts.size(), curve->mWindowEnds.size()));
        // A beam's position inside its window; a window of no length gives none.
        auto yOf = [&](int beam, int& y) {
            const double start = curve->mWindowStarts.at(beam);
            const double length = double(curve->mWindowEnds.at(beam)) - start;
            const double fraction =
                (double(positions[beam]) - double(beam) * layout.samplesPerBeam() - start) / length;
            return pixelmath::roundHalfUp(state.height() * fraction, y);
        };
        QVector<QLine> lines;
        for (int i = 1; i < n; ++i) {
            int y0 = 0;
            int y1 = 0;
            // A segment needs both its ends, so a beam without a position leaves a gap on either
            // side instead of being bridged.
            if (yOf(i - 1, y0) && yOf(i, y1))
                lines.append(QLine(state.pixelSampleMap().at(i - 1), y0, state.pixelSampleMap().at(i), y1));
        }
        y2dPaintLines(state.drawer(), lines, y2dPen(state.drawer()));
    }
    handOn(samples, count, samplesOut, countOut);
}

// Expects samples to be qint16 amplitudes, one per beam, and uses each amplitude directly as an
// index into axisPixelMap.
void drawAmplitudeCurve(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    if (state.drawer() && samples) {
        const auto* amplitudes = static_cast<const qint16*>(samples);
        const QVector<int>& map = state.axisPixelMap();
        const int n = qMin(state.pixelSampleMap().size(), int(qMin<quint32>(count, 1u << 30)));
        // Above 100 % the curve leaves the top edge; a negative amplitude
        // has no pixel.
        auto yOf = [&](qint16 a, int& y) {
            if (a < 0)
                return false;
            // 0x7FF0 stands for 200 %, so 100 % is 16376. That amplitude is still looked up in the
            // map, while 16377 already goes to row -1.
            if (double(a) * 200 / 0x7FF0 > 100) {
                y = -1;
                return true;
            }
            if (a >= map.size())
                return false;
            y = map.at(a);
            return true;
        };
        QVector<QLine> lines;
        for (int i = 1; i < n; ++i) {
            int y0 = 0;
            int y1 = 0;
            if (yOf(amplitudes[i - 1], y0) && yOf(amplitudes[i], y1))
                lines.append(QLine(state.pixelSampleMap().at(i - 1), y0, state.pixelSampleMap().at(i), y1));
        }
        y2dPaintLines(state.drawer(), lines, y2dPen(state.drawer()));
    }
    handOn(samples, count, samplesOut, countOut);
}

// Redraws the whole curves from a SliceList, which samples must point to; count is not used for
// the drawing. In a horizontal view 400 high and 800 wide, with 200 samples per line and 100
// slices, c is 2 pixels per sample and b is 8 pixels per slice.
void drawThicknessCurves(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    const auto* properties = state.properties<ViewProperties>();
    if (!samples || !state.drawer() || !properties)
        return handOn(samples, count, samplesOut, countOut);
    const auto& list = *static_cast<const zel::datasource::SliceList*>(samples);
    const int s = properties->mSamplesPerLine;
    const int slices = list.slices.size();
    if (s <= 0 || state.width() <= 0 || state.height() <= 0 || slices == 0 || !anyThicknessCurve(state))
        return handOn(samples, count, samplesOut, countOut);
    const bool vertical = !zel::enums::viewoptions::isHorizontal(state.orientation());
    const double c = double(vertical ? state.width() : state.height()) / s;
    const double b = double(vertical ? state.height() : state.width()) / slices;
    // A white underlay first, so the curves stand out on the data.
    for (int pass = 0; pass < 2; ++pass) {
        for (int curve = 0; curve < 4; ++curve) {
            const int color = state.thicknessColors()[size_t(curve)];
            if (color < 0)
                continue;
            y2dSetPenSettings(state.drawer(), pass == 0 ? 0xFFFFFFu : QRgb(color), pass == 0 ? 4 : 2, false);
            bool started = false;
            int previous = 0;
            for (int j = 0; j < slices; ++j) {
                int y = 0;
                // A depth that lands on pixel 0 counts as no value, so the slice adds no point and
                // does not replace previous.
                if (!pixelmath::toInt(c * thicknessOf(list.slices.at(j).depthStats(), curve), y) || y == 0)
                    continue;
                if (started) {
                    int x0 = 0;
                    int x1 = 0;
                    // Points sit at slice centres: with b at 8, slice 3 is joined from 20 to 28.
                    if (pixelmath::toInt(b * (j + 0.5), x0) && pixelmath::toInt(b * (j - 0.5), x1))
                        drawOrientedLine(state, x0, y, x1, previous);
                }
                started = true;
                previous = y;
            }
        }
    }
    handOn(samples, count, samplesOut, countOut);
}

// Adds only the newest segment of each curve, from the position and pixels remembered by the last
// call to the current slice's depth values in info. It therefore relies on being called once per
// new position, in order.
void drawThicknessSegments(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo* info)
{
    ViewProperties* properties = state.properties<ViewProperties>();
    if (!state.drawer() || !properties || !info)
        return handOn(samples, count, samplesOut, countOut);
    const bool vertical = !zel::enums::viewoptions::isHorizontal(state.orientation());
    const int positions = layout.scanAxis().count;
    int p = axisCellIndex(layout, 0);
    // Read before the branches below overwrite mPreviousLine with the value for the next call.
    const int previous = properties->mPreviousLine;
    int extent = 0;
    int lines = positions;
    if (positions == 1) {
        // No encoder: a scrolling view, one pixel per position.
        p = properties->mWritePosition == 0 ? 1 : properties->mWritePosition;
        const int along = vertical ? state.height() : state.width();
        // Once p reaches the end of the view, the remembered position moves back by the scroll
        // block. With 100 pixels and a block of 10, p = 99 is kept as it is, but p = 100 stores
        // 90.
        properties->mPreviousLine = p + 1 > along ? along - properties->mScrollBlock : p;
        // Here the depth range follows from the pixels: 5 samples per pixel over 400 pixels give
        // an extent of 2000, and so a scale m of 0.2.
        if (!pixelmath::toInt(double(properties->mSamplesPerPixel) * (vertical ? state.width() : state.height()), extent))
            return handOn(samples, count, samplesOut, countOut);
        lines = along;
    } else {
        properties->mPreviousLine = p;
        extent = properties->mSamplesPerLine;
    }
    if (extent <= 0 || state.width() <= 0 || state.height() <= 0 || lines <= 0 || !anyThicknessCurve(state))
        return handOn(samples, count, samplesOut, countOut);
    const double m = double(vertical ? state.width() : state.height()) / extent;
    const double o = double(vertical ? state.height() : state.width()) / lines;
    std::array<int, 4> pixels {};
    for (int curve = 0; curve < 4; ++curve)
        pixelmath::toInt(m * thicknessOf(info->depthStats, curve), pixels[size_t(curve)]);
    // Position 0 has no earlier one to join, so nothing is drawn, but its pixels are still stored
    // below as the start of the next segment. The scrolling branch turns a write position of 0
    // into 1 and so passes this test.
    if (p != 0) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int curve = 0; curve < 4; ++curve) {
                const int color = state.thicknessColors()[size_t(curve)];
                if (color < 0)
                    continue;
                y2dSetPenSettings(
                    state.drawer(), pass == 0 ? 0xFFFFFFu : QRgb(color), pass == 0 ? 4 : 2, false);
                int x0 = 0;
                int x1 = 0;
                // Both ends are cell centres: at 4 pixels per cell, going from position 9 to 10
                // draws from 38 to 42.
                if (pixelmath::toInt(o * (p + 0.5), x0) && pixelmath::toInt(o * (previous + 0.5), x1))
                    drawOrientedLine(state, x0, pixels[size_t(curve)], x1,
                        properties->mPreviousThicknessPixels[size_t(curve)]);
            }
        }
    }
    // Must follow the drawing, which still needs the old pixels as the far end of each segment.
    properties->mPreviousThicknessPixels = pixels;
    handOn(samples, count, samplesOut, countOut);
}
