/*
 * Draws an A-scan curve, its marks, a reference curve and envelope curves through the drawer held
 * in the render state. The stages share one signature and hand the incoming samples on unchanged,
 * so they can be chained. The pen is state they share: drawAScan paints with whatever pen the
 * drawer holds, so setCurvePenForBackground affects only what is drawn after it. The reference and
 * envelope stages run a stage stored in the state over other data, discard its output and put the
 * pen back.
 */
#include "views/draw/ascanstages.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/horizontalscanassembler.h"
#include "views/draw/verticalscanassembler.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include "config/prefs.h"
#include "enums/viewenums.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/appsetupvalues.h"


#include <memory>

namespace {

// Compared with the alpha included, so a black that is not fully opaque does not match.
constexpr QRgb kOpaqueBlack = 0xFF000000u;

// Clamps before narrowing: 300 becomes 255 and -1 becomes 0, where a bare cast would wrap them to
// 44 and 255.
quint8 widthOf(int value) { return quint8(qBound(0, value, 255)); }

// Values beyond 32752 in either direction are not drawn as amplitudes; 32752 and -32752 themselves
// still are.
bool isSpecial(qint16 v) { return v > 0x7FF0 || v < -0x7FF0; }

// Samples first to last with their pixels: calls visit(sample, pixel) for
// each drawable one.
template <class Visit>
void forEachSample(const ViewRenderData& state, const qint16* samples, int first, int last, Visit visit)
{
    // The range is cut to the map alone: with 500 entries and last at 799 the loop stops at 499,
    // and an empty map gives no visit. The length of the sample array is not known here, so the
    // caller must keep last inside it.
    const QVector<int>& map = state.pixelSampleMap();
    const int end = qMin(last, map.size() - 1);
    for (int i = qMax(first, 0); i <= end; ++i)
        if (!isSpecial(samples[i]))
            visit(samples[i], map.at(i));
}

} // namespace

double aScanPercentFsh()
{
    // Opened before the tree is touched and held until the result has been computed.
    zel::param::Transaction read(true);
    zel::param::System* system = zel::param::System::instance();
    const auto* prefs = system ? dynamic_cast<const zel::config::Prefs*>(system->prefs()) : nullptr;
    // Falls back to 100 when there is no system or its preferences are absent or of another type.
    return prefs ? prefs->aScanDisplayRange.percentFsh() : 100.0;
}

QRgb curveColorFor(QRgb background)
{
    const AppSetupValues& setup = AppSetupValues::instance();
    return QRgb(background == kOpaqueBlack ? setup.ascanColor : setup.ascanColorHighContrast);
}

// Draws one span per pixel, from the lowest to the highest sample that falls on it, so peaks
// survive when many samples share a pixel. Samples 5, 9, 2 on pixel 10 give the span 2 to 9. If 12
// and 15 follow on pixel 11, its span starts as 9 to 12 and grows to 9 to 15, touching the one
// before.
void drawAScanMinMax(ViewRenderData& state, const ScanAssembler& assembler, const qint16* samples, int first, int last)
{
    QVector<QLine> lines;
    lines.reserve(qMax(assembler.sampleAxisLength(), 0) + 1);
    bool started = false;
    int pixel = 0;
    qint16 low = 0;
    qint16 high = 0;
    forEachSample(state, samples, first, last, [&](qint16 s, int p) {
        if (!started) {
            started = true;
            pixel = p;
            low = high = s;
        } else if (p != pixel) {
            assembler.addSpan(lines, low, high, pixel);
            // The new span reaches back to the previous one, so the trace
            // stays connected.
            const qint16 previousLow = low;
            const qint16 previousHigh = high;
            low = qMin(s, previousHigh);
            high = qMax(s, previousLow);
            pixel = p;
        } else {
            low = qMin(low, s);
            high = qMax(high, s);
        }
    });
    // A span is added only when the pixel changes, so the last one is still pending here; without
    // a drawable sample there is none.
    if (started)
        assembler.addSpan(lines, low, high, pixel);
    y2dPaintLines(state.drawer(), lines, y2dPen(state.drawer()));
}

// Joins one point per pixel, taking the largest signed sample where several share it: 3, 8, 5 give
// a point at 8. Special samples are skipped, so the line runs straight between their drawable
// neighbours.
void drawAScanPolyline(ViewRenderData& state, const ScanAssembler& assembler, const qint16* samples, int first, int last)
{
    QVector<QPoint> points;
    points.reserve(qMax(assembler.sampleAxisLength(), 0) + 1);
    bool started = false;
    int pixel = 0;
    qint16 largest = 0;
    forEachSample(state, samples, first, last, [&](qint16 s, int p) {
        if (!started) {
            started = true;
            pixel = p;
            largest = s;
        } else if (p != pixel) {
            assembler.addPoint(points, largest, pixel);
            pixel = p;
            largest = s;
        } else {
            largest = qMax(largest, s);
        }
    });
    if (started)
        assembler.addPoint(points, largest, pixel);
    y2dPaintPolyline(state.drawer(), points, y2dPen(state.drawer()));
}

void drawAScanOverlays(ViewRenderData& state, const ScanAssembler& assembler)
{
    const auto* marks = state.properties<AScanViewProperties>();
    Y2dDrawer* drawer = state.drawer();
    if (!marks || !drawer)
        return;
    const quint8 width = widthOf(AppSetupValues::instance().ascanLineWidth);
    const QPen saved = y2dPen(drawer);
    // The marks need contrast: white on opaque black, black on any other background.
    const QRgb line = y2dBackgroundColor(drawer) == kOpaqueBlack ? 0xFFFFFFu : 0u;
    int pixel = 0;
    y2dSetPenSettings(drawer, line, width, false);
    if (assembler.samplePixelAt(marks->surfaceFraction, pixel))
        assembler.drawAcross(drawer, pixel);
    // The polygons persist in the state, so those of an earlier pass are dropped even when no new
    // ones follow.
    state.clearOverlays();
    if (marks->straighteningMarks) {
        y2dSetPenSettings(drawer, line, width, true);
        int x1, x2, y1, y2;
        if (assembler.windowRectangle(x1, x2, y1, y2)) {
            state.addOverlay(assembler.rectanglePolygon(x1, x2, y1, y2), QColor(204, 255, 255, 64));
            y2dDrawPolygons(drawer, state.overlayPolygons(), state.overlayColors());
        }
    }
    if (marks->lwRemovalMarks) {
        int a = 0;
        int b = 0;
        if (assembler.samplePixelAt(marks->lwRemovalStart, a) && assembler.samplePixelAt(marks->lwRemovalEnd, b)) {
            // The window polygon has already been drawn, and y2dDrawPolygons takes the whole list;
            // keeping it would lay its translucent fill on twice.
            state.clearOverlays();
            state.addOverlay(assembler.sampleBandPolygon(a, b), QColor(255, 165, 0, 80));
            y2dDrawPolygons(drawer, state.overlayPolygons(), state.overlayColors());
        }
    }
    // A fraction above 1.0 means no back wall line.
    if (marks->backWallFraction <= 1.0 && assembler.samplePixelAt(marks->backWallFraction, pixel)) {
        y2dSetPenSettings(drawer, 0x0000FFu, width, false);
        assembler.drawAcross(drawer, pixel);
    }
    y2dRestorePen(drawer, saved);
}

void drawAScan(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    // Null samples are passed on with a count of 0 whatever count came in; a missing drawer skips
    // the drawing but keeps the real count.
    if (!samples || !state.drawer()) {
        *samplesOut = samples;
        *countOut = samples ? count : 0;
        return;
    }
    std::unique_ptr<ScanAssembler> assembler;
    if (zel::enums::viewoptions::isHorizontal(state.orientation()))
        assembler.reset(new HorizontalScanAssembler(state, state.axisPixelMap(), state.pixelSampleMap()));
    else
        assembler.reset(new VerticalScanAssembler(state, state.axisPixelMap(), state.pixelSampleMap()));
    const auto* marks = state.properties<AScanViewProperties>();
    // The marks go first so that the curve lies on top, and they restore the pen that the curve
    // then uses.
    if (marks && marks->tofdMarks)
        drawAScanOverlays(state, *assembler);
    // Computed in 64 bits: a count of 0 gives -1 and an empty loop, where unsigned arithmetic
    // would wrap to 4294967295.
    const int last = int(qMin<qint64>(state.lastSample(), qint64(count) - 1));
    const auto* values = static_cast<const qint16*>(samples);
    // Compares the axis length with the sample window, not with the samples delivered. For samples
    // 0 to 999, an axis of 500 pixels takes the spans and one of 1200 the polyline.
    if (assembler->sampleAxisLength() < state.lastSample() - state.firstSample())
        drawAScanMinMax(state, *assembler, values, state.firstSample(), last);
    else
        drawAScanPolyline(state, *assembler, values, state.firstSample(), last);
    *samplesOut = samples;
    *countOut = count;
}

void drawReferenceAScan(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo* info)
{
    if (state.drawer() && state.referenceStage()) {
        const QPen saved = y2dPen(state.drawer());
        y2dSetPenSettings(state.drawer(), 0xFF808080u, 0, false);
        const void* ignored = nullptr;
        quint32 ignoredCount = 0;
        // The stored stage gets the reference in place of the live samples, and its outputs end in
        // throwaway variables so that the next stage still receives the live ones.
        state.referenceStage()(layout, state, state.reference().constData(),
            quint32(state.reference().size()), &ignored, &ignoredCount, info);
        y2dRestorePen(state.drawer(), saved);
    }
    *samplesOut = samples;
    *countOut = count;
}

void drawEnvelopeCurves(const ViewScanData& layout, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo* info)
{
    if (state.drawer() && state.curveStage()) {
        const AppSetupValues& setup = AppSetupValues::instance();
        const QPen saved = y2dPen(state.drawer());
        y2dSetPenSettings(state.drawer(), QRgb(setup.envelopeColor), widthOf(setup.envelopeLineWidth), false);
        const void* ignored = nullptr;
        quint32 ignoredCount = 0;
        if (!state.envelopeMax().isEmpty())
            state.curveStage()(layout, state, state.envelopeMax().constData(),
                quint32(state.envelopeMax().size()), &ignored, &ignoredCount, info);
        // The lower curve is drawn only when rectification is 0, while the upper one needs just a
        // non-empty envelope.
        if (layout.rectification() == 0 && !state.envelopeMin().isEmpty())
            state.curveStage()(layout, state, state.envelopeMin().constData(),
                quint32(state.envelopeMin().size()), &ignored, &ignoredCount, info);
        y2dRestorePen(state.drawer(), saved);
    }
    *samplesOut = samples;
    *countOut = count;
}

// Leaves the pen changed on purpose of its use by later stages, unlike the reference and envelope
// stages, which restore it.
void setCurvePenForBackground(const ViewScanData&, ViewRenderData& state, const void* samples, quint32 count,
    const void** samplesOut, quint32* countOut, const SliceInfo*)
{
    if (state.drawer())
        y2dSetPenSettings(state.drawer(), curveColorFor(y2dBackgroundColor(state.drawer())),
            widthOf(AppSetupValues::instance().ascanLineWidth), false);
    *samplesOut = samples;
    *countOut = count;
}
