/*
 * Turns a cursor's position or a data point into a pixel (x, y), with a function per kind of view.
 * For cursors, cursorPosValues first copies the parameter leaves into plain numbers, and the
 * FindXYFor functions compute from those, the scan's layout and the view's render state. Outside
 * the A-scan and beam-fraction cases, a function works out a line coordinate and a sample
 * coordinate separately, and place() assigns them to x and y by the view's orientation. Several
 * functions return without writing when a scale is missing, so the caller must give x and y a
 * meaningful value beforehand.
 */
#include "views/process/cursorposprocess.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/process/limitsprocess.h"
#include "views/process/viewlookups.h"

#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "enums/viewenums.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/logger.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Relies on the enumerators' order: whatever does not come after HorizontalRight counts as
// horizontal.
bool horizontal(const ViewRenderData& state)
{
    return state.orientation() <= zel::enums::viewoptions::Orientation::HorizontalRight;
}

// Properties that are null or of another type fall back to one shared default object, so the
// reference returned is always valid. The data-point functions that must not run on defaults test
// kindProperties() themselves first.
const ViewProperties& propertiesOf(const ViewRenderData& state)
{
    static const ViewProperties defaults;
    const auto* p = dynamic_cast<const ViewProperties*>(state.kindProperties());
    return p ? *p : defaults;
}

// The two roundings differ below zero and are not interchangeable: toward0(-0.7) gives 0 and
// nearest(-0.7) gives -1. Adding 0.5 before toward0 therefore rounds to nearest only for values
// from -0.5 up.
int toward0(double v) { return int(v); }
int nearest(double v) { return int(std::floor(v + 0.5)); }
double fraction(double v, double a, double b) { return (v - a) / (b - a); }

// With an origin of 10 and 2 samples per pixel, sample 15 gives 5 / 2 + 0.5 = 3, so pixel 3.
int samplePixel(const ViewProperties& p, double s) { return toward0((s - p.mSampleOrigin) / p.mSamplesPerPixel + 0.5); }
// The centre of a line's band (a beam's or a frame's), `lines` past the
// view's first. The ratio is a float: 13 lines at 1/17 line a pixel read
// 220.99999 in double and 221 in float, so a cursor and a data point on one
// line fell on two pixels; the band's centre is never that close to a
// pixel's edge.
int scanLinePixel(const ViewProperties& p, double lines)
{
    constexpr double kRatioRounding = 1e-3;
    // At 17 pixels a line, 13 lines give 221 + 8.5 + 0.5 = 230, exactly on a pixel's edge. With
    // the ratio's error the sum is 229.99999, which would truncate to 229; the added thousandth
    // brings it back to 230.
    return toward0(lines / double(p.mLinesPerPixel) + 0.5 * double(p.mPixelsPerLine) + 0.5 + kRatioRounding);
}
int linePixel(const ViewProperties& p, double l) { return scanLinePixel(p, l - p.mFirstLine); }
// Unlike linePixel, this counts from the layout's first frame and ignores mFirstLine. The third
// frame after the first, at 4 pixels a line, gives 12 + 2 + 0.5, so pixel 14.
int framePixel(const ViewProperties& p, const ViewScanData& layout, double f)
{
    return toward0((f - layout.firstFrame()) * p.mPixelsPerLine + 0.5 * p.mPixelsPerLine + 0.5);
}

// Line-axis coordinate and sample-axis coordinate into (x, y).
void place(const ViewRenderData& state, int line, int sample, int& x, int& y)
{
    if (horizontal(state)) {
        x = line;
        y = sample;
    } else {
        x = sample;
        y = line;
    }
}

// The pixels along the axis that place() uses for samples. The A-scan functions lay samples along
// the other axis, so for them this is the amplitude's extent.
int sampleExtent(const ViewRenderData& state) { return horizontal(state) ? state.height() : state.width(); }

void masterBox(const ViewScanData& layout, BoxAxis axis, double& a, double& b)
{
    zel::param::Transaction read(true);
    viewBoxRange(layout, axis, 3, a, b);
}

// The index range covered by a merged view, from the beams' paths or from their zones. Only the
// first and last exit points count. Zone ends at 2, 8 and 3, 9 with an encoder range of 0 to 100
// and a step of 1 give 2 to 109. Without exit points it throws, and the merged FindXY functions
// let that through to their caller.
void mergedRange(const ViewScanData& layout, bool pathCoverage, double& lo, double& hi)
{
    zel::param::Transaction read(true);
    const QVector<zel::config::Scan::InterExitPoint> points = viewExitPoints(layout);
    if (points.isEmpty())
        throw zel::Exception(
            QStringLiteral("No exit points: no index coverage"), zel::Exception::SeverityMinor);
    const auto& a = points.first();
    const auto& b = points.last();
    const double xs[] = {pathCoverage ? a.startPathPoint.x() : a.zoneStart.x(),
        pathCoverage ? a.stopPathPoint.x() : a.zoneStop.x(), pathCoverage ? b.startPathPoint.x() : b.zoneStart.x(),
        pathCoverage ? b.stopPathPoint.x() : b.zoneStop.x()};
    double start = 0.0, stop = 0.0;
    indexEncoderRange(layout, start, stop);
    // Minimum and maximum are taken over all four ends because a stop may lie below its start.
    const double low = *std::min_element(std::begin(xs), std::end(xs));
    // A pass narrower than one index step (a sectorial scan's beams leave
    // from one point) covers that step, as the view's index range has it:
    // the cursors lie where the ruler reads their position.
    const double high = std::max(*std::max_element(std::begin(xs), std::end(xs)), low + indexEncoderStep(layout));
    lo = low + start;
    hi = high + stop;
}

} // namespace

// Reads the leaves inside one transaction, so the pixel functions can work on plain numbers
// afterwards. The range path is filled only on request and when the position has a scan;
// FindXYForDScan needs it for thickness-referenced views.
CursorPosValues cursorPosValues(const zel::session::CursorPos& pos, bool withRangePath)
{
    zel::param::Transaction read(true);
    CursorPosValues v;
    const auto number = [](const zel::param::Param* leaf) { return leaf->variantValue().toDouble(); };
    v.focalLaw = number(pos.focalLaw());
    v.sample = number(pos.sample());
    v.scanFrame = number(pos.scanFrame());
    v.amplitude = number(pos.amplitude());
    v.xScan = number(pos.xScan());
    v.zScan = number(pos.zScan());
    v.metalPath = number(pos.metalPath());
    v.indexEncoder = number(pos.indexEncoder());
    v.scanEncoder = number(pos.scanEncoder());
    v.inScanArea = pos.isInScanArea()->variantValue().toBool();
    if (withRangePath) {
        if (zel::config::Scan* scan = pos.scan())
            v.rangePath = number(scan->paths().rangePath());
    }
    return v;
}

void FindXYForNCSScan(const CursorPosValues& pos, const ViewScanData&, ViewRenderData& state, int& x, int& y)
{
    const ViewProperties& p = propertiesOf(state);
    // Beams run along the rows of this view: the line axis is y in 0-1.
    const int line = linePixel(p, pos.focalLaw);
    const int sample = samplePixel(p, pos.sampleInArea());
    // The arguments are swapped on purpose: place() puts its first coordinate on x in horizontal
    // orientations, where this view has its samples.
    place(state, sample, line, x, y);
}

void FindXYForDScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    const ViewProperties& p = propertiesOf(state);
    const int line = scanLinePixel(p, pos.scanFrame - layout.firstFrame());
    int sample;
    if (layout.isThicknessReferenced()) {
        static std::atomic<bool> logged {false};
        if (pos.rangePath == 0.0) {
            // The exchange lets a single call in the whole process log this, whichever thread or
            // view comes first. x and y keep the caller's values.
            if (!logged.exchange(true))
                zel::logger::error(QStringLiteral("FindXYForDScan: range path 0, no pixel"));
            return;
        }
        // The picture's samples span the view's path window, the axis's
        // over the samples, not the range path: 1356 samples of 0.0295 mm
        // in 1360 buckets span 40.12 mm, not 40.
        const double span = double(layout.stopPath()) - layout.startPath();
        // Depth scales straight to pixels here, without the sample origin: a depth of 10 over a
        // span of 40 in a view 400 pixels deep gives pixel 100.
        sample = toward0(pos.zScan / (span > 0.0 ? span : pos.rangePath) * sampleExtent(state));
    } else {
        sample = samplePixel(p, pos.sampleInArea());
    }
    place(state, line, sample, x, y);
}

// Converts the depth back into a path along the beam, then into a sample index. At 60 degrees a
// depth of 10 is a path of 20; in a window from 10 to 50 holding 400 samples that is sample 100.
// The cosine, the window and the sample count are checked first, since a zero in one of them
// leaves no scale.
void FindXYForEncodedScrolling(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    static std::atomic<bool> logged {false};
    const ViewProperties& p = propertiesOf(state);
    const double c = std::cos(layout.lawAngleRad(pos.focalLaw));
    const double range = double(layout.stopPath()) - layout.startPath();
    if (c == 0.0 || range == 0.0 || layout.samplesPerBeam() == 0) {
        if (!logged.exchange(true))
            zel::logger::error(QStringLiteral("FindXYForEncodedScrolling: no depth scale, no pixel"));
        return;
    }
    // A point lies on its sample's start edge; the window's ends are floats,
    // whose rounding may leave it a hair short, in the sample before.
    constexpr double kOnSampleEdge = 1e-3;
    const int i = toward0((pos.zScan / c - layout.startPath()) / range * layout.samplesPerBeam() + kOnSampleEdge);
    // Subtracts the same two offsets as FindXYFromDataPointForEncoded, so a cursor and a data
    // point on one frame share a pixel. Change them together.
    const int line = scanLinePixel(p, pos.scanFrame - layout.firstFrame() - p.mFirstLine);
    place(state, line, samplePixel(p, i), x, y);
}

void FindXYForScrollingBScan(
    const CursorPosValues& pos, const ViewScanData&, ViewRenderData& state, int& x, int& y)
{
    const ViewProperties& p = propertiesOf(state);
    // Here the origin is added and the state's first sample subtracted, unlike samplePixel but
    // like FindXYFromDataPointForScrolling. Sample 50 with origin 10, first sample 20 and 2
    // samples per pixel gives pixel 20.
    const int sample
        = toward0((pos.sampleInArea() + p.mSampleOrigin - state.firstSample()) / p.mSamplesPerPixel + 0.5);
    // In the scrolling views the position's scanFrame is already a pixel along the line axis, so
    // it is not scaled.
    place(state, toward0(pos.scanFrame), sample, x, y);
}

// Shared by both C-scan functions, which must rule out lo == hi beforehand because the index
// fraction divides by their difference.
void cScanPixel(const CursorPosValues& pos, double lo, double hi, bool scrolling, const ViewScanData& layout,
    ViewRenderData& state, int& x, int& y)
{
    const double u = fraction(pos.xScan, lo, hi);
    const double step = layout.scanAxis().step;
    // Half a step is added at both ends so that a position falls in the middle of its cell: on an
    // axis from 0 to 9 with step 1 and 100 pixels, position 0 gives pixel 5 and position 9 gives
    // 95.
    const double g = fraction(pos.scanEncoder, layout.scanAxis().start - step / 2, layout.scanAxis().end + step / 2);
    const int index = nearest(u * sampleExtent(state));
    const int line = scrolling ? toward0(pos.scanFrame) : nearest(g * (horizontal(state) ? state.width() : state.height()));
    place(state, line, index, x, y);
}

void FindXYForCScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    float lo = 0.0f, hi = 0.0f;
    FindVLimitsForCScan(layout, state, lo, hi);
    // No index range (no exit record): no pixel rather than a division by 0.
    if (lo == hi)
        return;
    cScanPixel(pos, lo, hi, false, layout, state, x, y);
}

void FindXYForScrollingCScan(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    float lo = 0.0f, hi = 0.0f;
    FindVLimitsForCScan(layout, state, lo, hi);
    if (lo == hi)
        return;
    cScanPixel(pos, lo, hi, true, layout, state, x, y);
}

// The line argument is already a pixel; only the value is scaled. Value 15 in a range from 10 to
// 30 over 200 pixels gives 50, and a range with a above b simply runs the other way. An empty
// range leaves x and y untouched.
void boxAxisPixel(double value, double a, double b, double line, const ViewRenderData& state, int& x, int& y)
{
    if (a == b)
        return;
    place(state, toward0(line), toward0(fraction(value, a, b) * sampleExtent(state)), x, y);
}

void FindXYForTopView(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    // Starting both ends at 0 makes a range that is never filled in count as empty in
    // boxAxisPixel, so no pixel is written.
    double a = 0.0, b = 0.0;
    masterBox(layout, BoxAxis::XScan, a, b);
    boxAxisPixel(pos.xScan, a, b, framePixel(propertiesOf(state), layout, pos.scanFrame), state, x, y);
}

void FindXYForEndView(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    double a = 0.0, b = 0.0;
    masterBox(layout, BoxAxis::ZScan, a, b);
    boxAxisPixel(pos.zScan, a, b, framePixel(propertiesOf(state), layout, pos.scanFrame), state, x, y);
}

void FindXYForScrollingTop(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    double a = 0.0, b = 0.0;
    masterBox(layout, BoxAxis::XScan, a, b);
    boxAxisPixel(pos.xScan, a, b, pos.scanFrame, state, x, y);
}

void FindXYForScrollingEnd(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    double a = 0.0, b = 0.0;
    masterBox(layout, BoxAxis::ZScan, a, b);
    boxAxisPixel(pos.zScan, a, b, pos.scanFrame, state, x, y);
}

void FindXYForMergedCScan(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    double lo = 0.0, hi = 0.0;
    mergedRange(layout, false, lo, hi);
    // The index position is added to xScan because mergedRange adds the encoder's range to the
    // beams' own x coordinates; both must stay in the same frame of reference.
    boxAxisPixel(pos.indexEncoder + pos.xScan, lo, hi, framePixel(propertiesOf(state), layout, pos.scanFrame), state,
        x, y);
}

void FindXYForMergedTopView(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y)
{
    double lo = 0.0, hi = 0.0;
    mergedRange(layout, true, lo, hi);
    boxAxisPixel(pos.indexEncoder + pos.xScan, lo, hi, framePixel(propertiesOf(state), layout, pos.scanFrame), state,
        x, y);
}

namespace {
// Indexes outside the map are held at the ends of the axis: below 0 gives the first pixel, past
// the map the last one. An empty map therefore sends every index from 0 up to the last pixel.
int aScanSamplePixel(const ViewRenderData& state, int k)
{
    if (k < 0)
        return 0;
    if (k >= state.pixelSampleMap().size())
        return (horizontal(state) ? state.width() : state.height()) - 1;
    return state.pixelSampleMap().at(k);
}

// The shift from a sample index to an index in the pixel map. Properties that are absent or not an
// A-scan's give 0, and withoutShift leaves out the interface's part only.
int aScanOffset(const ViewRenderData& state, bool withoutShift)
{
    const auto* p = state.properties<AScanViewProperties>();
    return p ? p->sampleOffset + (withoutShift ? 0 : p->interfaceSample) : 0;
}
} // namespace

void FindXYForAScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y,
    bool withoutShift)
{
    if (layout.dataResolution() != 1)
        return;
    // Amplitude 100 becomes 16376 and 200 reaches the upper bound. The bounds also keep the value
    // within the 16-bit cast that follows.
    const int a = qBound(-32752, nearest(pos.amplitude * 32752 * 0.005), 32752);
    // The map is indexed by the 16-bit pattern, so negative amplitudes lie in its upper half:
    // -16376 reads entry 49160.
    const int pattern = int(quint16(qint16(a)));
    const int sample = aScanSamplePixel(state, int(pos.sampleInArea()) + aScanOffset(state, withoutShift));
    int& amplitudePixel = horizontal(state) ? y : x;
    if (pattern < state.axisPixelMap().size())
        amplitudePixel = state.axisPixelMap().at(pattern);
    // When the map is too short for the pattern, the caller's incoming coordinate is what gets
    // bounded here, so x and y are inputs as well as results.
    amplitudePixel = qBound(0, amplitudePixel, sampleExtent(state) - 1);
    (horizontal(state) ? x : y) = sample;
}

void FindXYFromDataPoint(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point)
{
    if (!state.kindProperties())
        return;
    // A point's value counts as a line number, from which both the layout's first frame and
    // mFirstLine are taken off. Without properties the point stays unchanged.
    const ViewProperties& p = propertiesOf(state);
    // Beams or frames run along the rows of these views in orientations 0-1.
    place(state, samplePixel(p, point.sample), linePixel(p, point.value - layout.firstFrame()), point.x, point.y);
}

void FindXYFromDataPointForEncoded(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point)
{
    if (!state.kindProperties())
        return;
    const ViewProperties& p = propertiesOf(state);
    const int line = scanLinePixel(p, double(point.value) - p.mFirstLine - layout.firstFrame());
    place(state, line, samplePixel(p, point.sample), point.x, point.y);
}

void FindXYFromDataPointForScrolling(const ViewScanData&, ViewRenderData& state, ViewDataPoint& point)
{
    if (!state.kindProperties())
        return;
    const ViewProperties& p = propertiesOf(state);
    const int sample
        = toward0((p.mSampleOrigin + point.sample - state.firstSample()) / p.mSamplesPerPixel + 0.5);
    // Rounds to the line's start and adds no half band, unlike scanLinePixel.
    const int line = toward0((point.value - p.mFirstLine) / p.mLinesPerPixel + 0.5);
    place(state, line, sample, point.x, point.y);
}

namespace {
void beamFractionPixel(const ViewRenderData& state, ViewDataPoint& point)
{
    // Both coordinates start at -1, and only the one along the beams is replaced. The other stays
    // -1, as do both when the span is 0, so callers must expect -1.
    point.x = point.y = -1;
    const int span = state.lastBeam() - state.firstBeam() - 1;
    if (span == 0)
        return;
    // With first beam 0 and last beam 11 the span is 10, so beam 5 lies at 0.5, pixel 100 of 200.
    const double c = double(point.value - state.firstBeam()) / span;
    if (horizontal(state))
        point.x = toward0(state.width() * c + 0.5);
    else
        point.y = toward0(state.height() * c + 0.5);
}
} // namespace

void FindXYFromDataPointForTopView(const ViewScanData&, ViewRenderData& state, ViewDataPoint& point)
{
    // Without properties the point is not even reset to -1, whereas the end view's function resets
    // it regardless.
    if (state.kindProperties())
        beamFractionPixel(state, point);
}

void FindXYFromDataPointForEndView(const ViewScanData&, ViewRenderData& state, ViewDataPoint& point)
{
    beamFractionPixel(state, point);
}

void FindXYFromDataPointForAScan(const ViewScanData&, ViewRenderData& state, ViewDataPoint& point)
{
    if (!state.kindProperties())
        return;
    // Overwrites the point's value with its 16-bit pattern, so a point is to be converted once: -5
    // becomes 65531, which a second call would bound to 32752.
    point.value = int(quint16(qint16(qBound(-32752, point.value, 32752))));
    const int sample = aScanSamplePixel(state, point.sample + aScanOffset(state, false));
    // A pattern beyond the map goes to the top edge in horizontal orientations and to the right
    // edge otherwise, where FindXYForAScan keeps the incoming coordinate instead.
    const int amplitude = point.value < state.axisPixelMap().size()
        ? state.axisPixelMap().at(point.value)
        : (horizontal(state) ? 0 : state.width() - 1);
    if (horizontal(state)) {
        point.x = sample;
        point.y = amplitude;
    } else {
        point.x = amplitude;
        point.y = sample;
    }
}
