/*
 * Computes the scales and axis limits of the 2D views, A-scans and curve views. The first half
 * divides data counts by pixel extents and stores the ratios in the view's properties record; the
 * second half returns the start and end values of an axis through reference parameters. Both read
 * the view's size through two helpers that swap width and height with the orientation. The ratios
 * have to be calculated first, because the encoded scrolling limits read the stored pixels per
 * line back and can store the first visible line. Bad input mostly leaves the earlier values
 * standing, so callers should initialise what they pass in.
 */
#include "views/process/limitsprocess.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/wedgedelaycurveproperties.h"
#include "views/process/viewlookups.h"

#include "enums/viewenums.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "ylib/interpolation.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <algorithm>
#include <cmath>

namespace {

bool isHorizontal(const ViewRenderData& state)
{
    return zel::enums::viewoptions::isHorizontal(state.orientation());
}
// Pixel extent along the axis on which lines follow each other: the width when horizontal,
// otherwise the height. sampleSize is the other extent.
int lineSize(const ViewRenderData& state) { return isHorizontal(state) ? state.width() : state.height(); }
int sampleSize(const ViewRenderData& state) { return isHorizontal(state) ? state.height() : state.width(); }

// Stores numerator / divisor unless the divisor is 0.
template <class T>
void setRatio(T& ratio, double numerator, double divisor)
{
    // A zero divisor keeps the ratio from the previous calculation instead of storing infinity or
    // NaN.
    if (divisor != 0.0)
        ratio = T(numerator / divisor);
}

int scanPositions(const ViewScanData& layout)
{
    // Both end positions count: start 0, end 10 and step 2 give 5 + 1 = 6. A zero step makes the
    // quotient infinite or NaN and yields 1. The clamp comes before the cast because converting an
    // out-of-range double to int is undefined.
    const double n = (layout.scanAxis().end - layout.scanAxis().start) / layout.scanAxis().step;
    return std::isfinite(n) ? int(qBound(-double(1 << 28), n, double(1 << 28))) + 1 : 1;
}

// The common core: lines L, samples S; s is the sample divisor (S - 1, or S
// for the sectorial scan). swapped: the samples run along the line extent.
void linesAndSamples(ViewRenderData& state, ViewProperties& p, int lines, int samples, int s, bool swapped,
    bool infiniteSamples)
{
    // The counts are stored before the checks below, so they are up to date even when an unknown
    // orientation or an empty view leaves the ratios as they were.
    p.mLineCount = lines;
    p.mDataLineCount = lines;
    p.mFirstLine = 0;
    p.mSamplesPerLine = samples;
    p.mSampleOrigin = 0;
    if (!zel::enums::viewoptions::isKnownOrientation(state.orientation()))
        return;
    const int lineExtent = swapped ? sampleSize(state) : lineSize(state);
    const int sampleExtent = swapped ? lineSize(state) : sampleSize(state);
    if (lines == 0 || lineExtent == 0 || sampleExtent == 0)
        return;
    // With 200 lines over 800 pixels this gives 0.25 lines per pixel and 4 pixels per line.
    p.mLinesPerPixel = float(double(lines) / lineExtent);
    p.mPixelsPerLine = float(double(lineExtent) / lines);
    if (s != 0) {
        p.mSamplesPerPixel = float(double(s) / sampleExtent);
        p.mPixelsPerSample = float(double(sampleExtent) / s);
    } else if (infiniteSamples) {
        // With a single sample there is no interval to spread over the extent, so the pair takes
        // its limit values. Without the flag the old sample ratios stay.
        p.mSamplesPerPixel = 0.0f;
        p.mPixelsPerSample = INFINITY;
    }
}

} // namespace

// Divides by the sample count less one, the number of intervals between the first and last sample.
void CalculateRatioLinesSamples(const ViewScanData& layout, ViewRenderData& state)
{
    if (auto* p = state.properties<ViewProperties>())
        linesAndSamples(state, *p, layout.scanAxis().count, layout.samplesPerBeam(), layout.samplesPerBeam() - 1, false,
            false);
}

// Here the lines are beams and the samples run along the line extent, so the extents are swapped
// and the divisor is the full sample count.
void CalculateRatioNCSScan(const ViewScanData& layout, ViewRenderData& state)
{
    if (auto* p = state.properties<ViewProperties>())
        linesAndSamples(state, *p, layout.beamCount(), layout.samplesPerBeam(), layout.samplesPerBeam(), true, false);
}

void CalculateRatioCScan(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    linesAndSamples(state, *p, layout.scanAxis().count, state.stripeCount(), state.stripeCount() - 1, false, false);
    // Overrides the count just stored by linesAndSamples, so this has to follow it. mDataLineCount
    // and the line ratios still rest on the scan axis count.
    p->mLineCount = scanPositions(layout);
    CalculateRatioStripe(layout, state);
}

void CalculateRatioEndViewEnc(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    // One sample with divisor 0 takes the infinite branch. The single-sample step below then
    // replaces the 0 samples per pixel with 1 / sample extent, while mPixelsPerSample remains
    // infinite.
    linesAndSamples(state, *p, layout.scanAxis().count, 1, 0, false, true);
    p->mLineCount = scanPositions(layout);
    CalculateRatioStripeSingleSample(layout, state);
}

void CalculateRatioEncoded(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    linesAndSamples(state, *p, layout.scanAxis().count, layout.samplesPerBeam(), layout.samplesPerBeam() - 1, false,
        false);
    p->mLineCount = scanPositions(layout);
    // Replaces the samples per pixel of the full beam by those of the displayed sample window, so
    // it has to run after linesAndSamples.
    CalculateRatioSampleWindow(layout, state);
}

void CalculateRatioSampleWindow(const ViewScanData&, ViewRenderData& state)
{
    if (auto* p = state.properties<ViewProperties>())
        setRatio(p->mSamplesPerPixel, state.lastSample() - state.firstSample(), sampleSize(state));
}

void CalculateRatioStripe(const ViewScanData&, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    // Recalculating restarts writing at position 0, and the scroll block is half the line extent.
    p->mWritePosition = 0;
    setRatio(p->mSamplesPerPixel, state.stripeCount(), sampleSize(state));
    p->mScrollBlock = int(lineSize(state) * 0.5);
}

void CalculateRatioStripeSingleSample(const ViewScanData&, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    p->mWritePosition = 0;
    setRatio(p->mSamplesPerPixel, 1, sampleSize(state));
    p->mScrollBlock = int(lineSize(state) * 0.5);
}

void CalculateRatioScrolling(const ViewScanData& layout, ViewRenderData& state)
{
    auto* p = state.properties<ViewProperties>();
    if (!p)
        return;
    const int extent = lineSize(state);
    p->mWritePosition = 0;
    p->mScrollBlock = int(extent * 0.5);
    setRatio(p->mSamplesPerPixel, state.lastSample() - state.firstSample(), sampleSize(state));
    // A negative count would become a huge unsigned number, so it is raised to 0 first and then
    // leaves the line values unchanged.
    const unsigned positions = unsigned(qMax(layout.scanAxis().count, 0));
    if (positions == 0 || extent <= 0)
        return;
    // Each line is a band of whole pixels, at least 3 wide.
    const unsigned third = unsigned(extent) / 3;
    // For 900 pixels the threshold is 300. With 400 positions, 300 lines of 3 pixels are visible.
    // With 200 positions the width is 4.5 rounded up to 5, which leaves 180 visible lines and 0.2
    // lines per pixel.
    if (positions >= third) {
        p->mVisibleLines = int(third);
        p->mPixelsPerLine = 3.0f;
        p->mLinesPerPixel = 0.33333334f;
    } else {
        const int width = int(std::ceil(double(extent) / positions));
        p->mPixelsPerLine = float(width);
        p->mVisibleLines = extent / width;
        p->mLinesPerPixel = 1.0f / float(width);
    }
}

void CalculateRatioCalibCurve(const ViewScanData&, ViewRenderData& state)
{
    if (auto* p = state.properties<CalibCurveProperties>()) {
        // Extent less one puts the first beam on pixel 0 and the last on the last pixel. A window
        // of one beam has divisor 0 and keeps the old ratio.
        setRatio(p->mPixelsPerBeam, lineSize(state) - 1, state.lastBeam() - state.firstBeam());
        setRatio(p->mPixelsPerAmplitude, sampleSize(state) - 1, state.amplitudeMax() - state.amplitudeMin());
    }
}

void CalculateRatioWedgeDelayCurve(const ViewScanData&, ViewRenderData& state)
{
    if (auto* p = state.properties<WedgeDelayCurveProperties>())
        setRatio(p->mPixelsPerBeam, lineSize(state) - 1, state.lastBeam() - state.firstBeam());
}

void CalculateRatioAScan(const ViewScanData&, ViewRenderData& state)
{
    auto* p = state.properties<AScanViewProperties>();
    if (!p)
        return;
    // Samples first to last span pixels 0 to lineSize - 1: the last sample
    // on the last pixel (a divisor one smaller put it just outside).
    setRatio(p->mPixelsPerSample, lineSize(state) - 1, state.lastSample() - state.firstSample());
    const double span = state.amplitudeMax() - state.amplitudeMin();
    // The percentage shrinks the scale as the full-screen height grows: 401 pixels, a span of 100
    // and 200 percent give 400 / 100 / 2 = 2 pixels per amplitude step.
    if (span != 0.0)
        p->mPixelsPerAmplitude = float(((sampleSize(state) - 1) / span) / (aScanPercentFsh() * 0.01));
}

// Display limits.

namespace {

bool validOrientation(const ViewRenderData& state)
{
    return zel::enums::viewoptions::isKnownOrientation(state.orientation());
}

// A degenerate divisor is logged the first time only, whichever process met
// it: the rulers ask for limits at every repaint.
void logDegenerate(const char* process, const char* what)
{
    zel::logger::logOnce(zel::logger::LevelError, QStringLiteral("FindLimits|") + QLatin1String(what),
        QStringLiteral("%1: %2, limits unchanged").arg(QLatin1String(process), QLatin1String(what)));
}

// Maps sample numbers linearly onto the sound path. With a path from 10 to 60 and 500 samples,
// samples 100 to 300 give 20 to 40. Numbers outside the beam are extrapolated, not clamped.
void soundPathLimits(const ViewScanData& layout, double first, double last, float& start, float& end,
    const char* process)
{
    if (layout.samplesPerBeam() <= 0) {
        logDegenerate(process, "no samples per beam");
        return;
    }
    const double range = double(layout.stopPath()) - layout.startPath();
    const double n = layout.samplesPerBeam();
    start = float(layout.startPath() + range * (first / n));
    end = float(layout.startPath() + range * (last / n));
}

int sampleOrigin(const ViewRenderData& state)
{
    // A record of another kind, or none, fails the cast and counts as origin 0.
    const auto* p = dynamic_cast<const ViewProperties*>(state.kindProperties());
    return p ? p->mSampleOrigin : 0;
}

void amplitudeLimits(const ViewScanData& layout, const ViewRenderData& state, double percent, float& start,
    float& end)
{
    const double count = layout.amplitudeLevels();
    if (count == 0.0)
        return;
    start = float(state.amplitudeMin() / count * percent);
    // The upper limit is the far edge of the highest level, hence the added 1: levels 0 to 255 of
    // 256 reach the full percentage.
    end = float((state.amplitudeMax() + 1) / count * percent);
}

// Start and stop (point 0 and the given second point) of a master-cursor
// coordinate, the whole area's without a box, inside the process's own
// transaction.
void masterCursorLimits(
    const ViewScanData& layout, BoxAxis axis, int second, float& start, float& end, const char* logText)
{
    zel::param::Transaction read(true);
    // A view without its master cursor keeps its limits; any other failed
    // look-up reaches the caller.
    try {
        // Called just to see whether the cursor exists; its result is dropped. Keeping
        // viewBoxRange outside the try block is what lets its exceptions through.
        viewMasterCursor(layout);
    } catch (const zel::Exception&) {
        if (logText)
            zel::logger::error(QLatin1String(logText));
        return;
    }
    double a = 0.0, b = 0.0;
    viewBoxRange(layout, axis, second, a, b);
    start = float(a);
    end = float(b);
}

} // namespace

void FindLimitsForScanAxis(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    // Half a step is added on both sides so that each end position lies in the middle of its cell:
    // 0 to 10 with step 2 becomes -1 to 11.
    start = float(layout.scanAxis().start - 0.5 * layout.scanAxis().step);
    end = float(layout.scanAxis().end + 0.5 * layout.scanAxis().step);
}

void FindLimitsForScrollingView(const ViewScanData&, ViewRenderData& state, float& start, float& end)
{
    if (!validOrientation(state))
        return;
    start = 0.0f;
    end = float(lineSize(state));
}

// Places a window of fixed length on the scan axis so that the current position sits three
// quarters along it, except near the ends. With writeState false the limits are computed without
// moving mFirstLine.
void FindLimitsForEncodedScrolling(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool writeState)
{
    if (!validOrientation(state))
        return;
    auto* p = state.properties<ViewProperties>();
    const double s = layout.scanAxis().start;
    const double e = layout.scanAxis().end;
    const double step = layout.scanAxis().step;
    const double c = layout.scanAxis().position;
    const double n = unsigned(layout.scanAxis().count);
    const double k = p ? p->mPixelsPerLine : 1.0;
    if (n == 0.0 || step == 0.0 || k == 0.0) {
        logDegenerate("FindLimitsForEncodedScrolling", "no positions, no step or no pixels per line");
        return;
    }
    // Axis units per line times the lines that fit: 0 to 99 with step 1 and 100 positions is 1
    // unit per line, and 200 pixels at 4 per line hold 50 lines, so the length is 50.
    const double length = (e - s + step) / n * (lineSize(state) / k);
    double w;
    // Continuing with length 50: position 20 is not past 37.5, so the window stays at the start;
    // position 60 gives 60 - 37.5 = 22.5; position 95 is too near the end and gives 99 - 50 = 49.
    // The negated test also sends a NaN to the start.
    if (!(c - s > 0.75 * length))
        w = s;
    else if (c + 0.25 * length < e - 1)
        w = c - 0.75 * length;
    else
        w = e - length > 0.0 ? e - length : 0.0;
    // Rounded to float before use, so that the first line and the returned limits derive from the
    // same value.
    w = double(float(w));
    if (writeState && p)
        p->mFirstLine = int((w - s) / step);
    start = float(w - step / 2);
    end = float(w + length - step / 2);
}

void FindLimitsForSoundPath(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    soundPathLimits(layout, 0.0, double(unsigned(qMax(0, layout.samplesPerBeam()))), start, end,
        "FindLimitsForSoundPath");
}

void FindLimitsForSoundPathWindow(const ViewScanData& layout, ViewRenderData& state, float& start, float& end)
{
    // Window samples are counted from the record's origin, which is subtracted to get the sample
    // number within the beam.
    const int origin = sampleOrigin(state);
    soundPathLimits(layout, state.firstSample() - origin, state.lastSample() - origin, start, end,
        "FindLimitsForSoundPathWindow");
}

void ConvertPixelRangeForAScan(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool withoutShift)
{
    const auto* p = state.properties<AScanViewProperties>();
    // An offset of 20 and an interface sample of 30 turn first sample 150 into 100, or into 130
    // when withoutShift drops the interface part.
    const int offset = p ? p->sampleOffset + (withoutShift ? 0 : p->interfaceSample) : 0;
    soundPathLimits(layout, state.firstSample() - offset, state.lastSample() - offset, start, end,
        "ConvertPixelRangeForAScan");
}

void FindVLimitsForAScan(const ViewScanData& layout, ViewRenderData& state, float& start, float& end)
{
    amplitudeLimits(layout, state, aScanPercentFsh(), start, end);
}

void FindVLimitsForCalibCurve(const ViewScanData& layout, ViewRenderData& state, float& start, float& end)
{
    amplitudeLimits(layout, state, 100.0, start, end);
}

void FindHLimitsForCalibCurve(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    // A sectorial scan is labelled by angle, other types by beam number starting at 1.
    if (layout.scanType() == zel::enums::Scan::Type::Sectorial) {
        start = layout.startAngle();
        end = layout.stopAngle();
    } else {
        start = 1.0f;
        end = float(layout.beamCount());
    }
}

void FindVLimitsForWedgeDelayCurve(const ViewScanData&, ViewRenderData& state, float& start, float& end)
{
    const auto* p = state.properties<WedgeDelayCurveProperties>();
    if (!p)
        return;
    // Unit 1 selects the first range pair; any other value selects the second.
    start = float(p->mRangeUnit == 1 ? p->mRangeStart1 : p->mRangeStart2);
    end = float(p->mRangeUnit == 1 ? p->mRangeEnd1 : p->mRangeEnd2);
}

void FindVLimitsForTOFD(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    // The TOFD segment is laid over the domain 0 to 1, so its values at 0 and 1 are the depths at
    // the two ends of the axis.
    zel::interpolation::PiecewiseInterpolant depth;
    depth.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, layout.fileName(), layout.scanName(), false);
    start = float(depth.value(0.0));
    end = float(depth.value(1.0));
}

void FindVLimitsForEndView(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    masterCursorLimits(layout, BoxAxis::ZScan, 1, start, end,
        "Error accessing masterCursor.item in FindVLimitsForEndView()");
}

void FindVLimitsForTopView(const ViewScanData& layout, ViewRenderData&, float& start, float& end)
{
    // Passing no log text makes a missing master cursor silent here, whereas the end view logs an
    // error.
    masterCursorLimits(layout, BoxAxis::XScan, 2, start, end, nullptr);
}

// Works on exit points already fetched, so it needs no transaction. It returns false, with limits
// and beam range untouched, unless there is exactly one point per beam.
bool cScanIndexLimits(const QVector<zel::config::Scan::InterExitPoint>& points, const ViewScanData& layout,
    ViewRenderData& state, float& start, float& end, bool writeState)
{
    if (points.isEmpty() || points.size() != layout.beamCount()) {
        // Asked at every repaint of the rulers. A scan being set up has no
        // exit points yet, or not one per beam: one line per view and state,
        // as it deserves, not an error.
        zel::logger::logOnce(points.isEmpty() ? zel::logger::LevelInfo : zel::logger::LevelWarn,
            QStringLiteral("FindVLimitsForCScan|%1|%2|%3|%4")
                .arg(layout.viewName(), layout.scanName())
                .arg(points.size())
                .arg(layout.beamCount()),
            QStringLiteral("No exit point found in FindVLimitsForCScan()"));
        return false;
    }
    // Trims the beam range to valid indexes of the exit points.
    if (writeState)
        state.setBeamRange(qMax(state.firstBeam(), 0), qMin(state.lastBeam(), points.size() - 1));
    const zel::config::Scan::InterExitPoint& a = points.first();
    const zel::config::Scan::InterExitPoint& b = points.last();
    // Either zone edge of either end beam may have the smallest x, so all four are compared. Beams
    // in between are not looked at.
    const double xs[] = {a.zoneStart.x(), a.zoneStop.x(), b.zoneStart.x(), b.zoneStop.x()};
    const double lo = *std::min_element(std::begin(xs), std::end(xs));
    const double hi = *std::max_element(std::begin(xs), std::end(xs));
    // Moves each edge by the sideways travel to the start path. With edges 2 and 8, start path 10
    // and angles of -30 and 30 degrees, the limits become -3 and 13.
    start = float(lo) + std::sin(layout.startAngleRad()) * layout.startPath();
    end = float(hi) + std::sin(layout.stopAngleRad()) * layout.startPath();
    return true;
}

void FindVLimitsForCScan(const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool writeState)
{
    QVector<zel::config::Scan::InterExitPoint> points;
    try {
        // The transaction closes with the try block; the limits are then computed from the local
        // vector.
        zel::param::Transaction read(true);
        points = viewExitPoints(layout);
    } catch (const zel::Exception&) {
        zel::logger::error(QStringLiteral("Error accessing exit points in FindVLimitsForCScan()"));
        return;
    }
    cScanIndexLimits(points, layout, state, start, end, writeState);
}

// Sets the segment's ends to the centres of the first and last sample, half a sample inside the
// path: x from 0 to 10 with 5 samples gives 1 and 9. With no samples the ends stay at start and
// stop, and y is passed on unchanged.
void initBeamPathSegment(BeamPathSegment& segment, double angle, const CurveBeamRecord::Point& start,
    const CurveBeamRecord::Point& stop, unsigned samples)
{
    segment.angle = angle;
    const double n = samples;
    const double dx = samples ? (stop.x - start.x) / n : 0.0;
    const double dz = samples ? (stop.z - start.z) / n : 0.0;
    segment.first = {start.x + dx / 2, start.y, start.z + dz / 2};
    segment.last = {stop.x - dx / 2, stop.y, stop.z - dz / 2};
}
