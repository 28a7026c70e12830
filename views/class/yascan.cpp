/*
 * Draws one beam of one frame as an amplitude curve over the sound path and turns cursor positions
 * into pixels and back-end settings. The master cursor's first point picks the frame and the beam,
 * which readerSettings() and extractorSettings() hand to the data-source steps;
 * beforeRenderSlices() then adapts the interface shift and the sample range to the slice about to
 * be drawn. Changed parameters come in through updateParamSysMeasure() and
 * updateParamSysCritical(), which refresh the marks, the interface gate and the cursors.
 * Parameters are read inside a transaction, while render state is written under the data-feed lock
 * and the pixel maps are guarded by renderMapsLock(). The rest serves the overlay, the envelope,
 * the reference curve and the CSV export.
 */
#include "views/class/yascan.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/class/yviewgeometry.h"

#include "views/draw/ascanviewproperties.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "views/draw/ascanstages.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/ydraw2d.h"

#include "config/config.h"
#include "config/curves/calibrationstatus.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "config/scans/wizardtcgparams.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/slice/slice.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/catchall.h"
#include "dorvutils/storage.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/csv/datacsvdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/frames/frame.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "vorl/framedata.h"
#include "views/draw/yviewcursormanager.h"
#include "ylib/interpolation.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QPainter>

#include <typeinfo>

#include <cmath>
#include <cstring>
#include <optional>

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YAScan::YAScan(const QString& fileName, const QString& scanName, const QString& masterCursorName)
    : YView(zel::enums::View2dType::AScan, fileName, scanName, true, true,
        zel::cursor::Axis(zel::enums::Axis::MetalPath), zel::cursor::Axis(zel::enums::Axis::Amplitude),
        masterCursorName, steps())
{
    // Qt needs both types registered by name before a queued connection or a queued call can carry
    // them as arguments.
    qRegisterMetaType<QVector<short>>();
    qRegisterMetaType<QVector<short>*>();
    allocateExtendedProperties();
    sizing().setKind(YViewSizing::Kind::SampleByBeam);
}

YAScan::~YAScan()
{
    // Cut the feed while the object is still a YAScan: once the base destructor runs, virtual
    // calls no longer reach the overrides of this class and its members are gone.
    disconnectDataFeed();
}

// The constructor calls this while the base class is still being built, so it must not touch the
// object's state. The list order is the processing order: take one beam, apply the soft gain, then
// keep the result.
QList<zel::datasource::StepCreator*> YAScan::steps()
{
    using namespace zel::datasource;
    // The creators are handed out as const objects but the list holds plain pointers, hence the
    // casts.
    return {const_cast<ExtractorStepCreator*>(BeamExtractor::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

// Replaces the render record's kind properties with a fresh A-scan record and fills it from the
// parameters. A failure to read them is logged and not passed on, so the view still gets a record
// with its defaults.
void YAScan::allocateExtendedProperties()
{
    // The record is held by a plain pointer, so the previous one has to be deleted here or it
    // would leak; deleting null does nothing.
    delete renderData().kindProperties();
    auto* record = new AScanViewProperties;
    // Set before the parameters are read, so that the polarity has a defined value even when
    // updateExtendedProperties() throws.
    record->lwPositivePolarity = true;
    renderRecord().setKindProperties(record);
    try {
        updateExtendedProperties();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Error allocating extended properties in YAScan: %1").arg(message));
        });
    }
}

namespace {

// The fraction 0 to 1 of the A-scan's samples onto the TOFD time window.
zel::interpolation::PiecewiseInterpolant timeWindow(const zel::config::TOFD& tofd)
{
    // One straight segment, used mostly backwards: with a start of 10 and a stop of 50,
    // inverse(20) gives the fraction 0.25 of the sample range.
    zel::interpolation::PiecewiseInterpolant window;
    window.addLinearSegment(zel::interpolation::Domain {0.0, 1.0},
        zel::interpolation::Point {0.0, tofd.startTime()->variantValue().toDouble()},
        zel::interpolation::Point {1.0, tofd.stopTime()->variantValue().toDouble()});
    return window;
}

} // namespace

// Collects the TOFD marks as fractions 0 to 1 of the sample range, so that they do not depend on
// the view's size. For another kind of scan the marks keep their defaults, which clears those left
// in the record.
void YAScan::updateExtendedProperties()
{
    // Read first, then written under the data lock the render stages take.
    AScanViewProperties marks;
    marks.lwPositivePolarity = true;
    {
        // The transaction ends with this block, before the data lock is taken: the render thread
        // is not held up while parameters are read.
        Transaction guard(true);
        auto* tofd = scan()->classType() == zel::enums::Scan::Type::TOFD ? dynamic_cast<zel::config::TOFD*>(scan())
                                                                         : nullptr;
        // A scan that calls itself TOFD but is not one throws here, before anything in the record
        // has changed.
        if (scan()->classType() == zel::enums::Scan::Type::TOFD && !tofd)
            throw std::bad_cast();
        if (tofd) {
            const auto number = [](zel::param::Param* leaf) { return leaf->variantValue().toDouble(); };
            zel::interpolation::PiecewiseInterpolant depth;
            depth.addTofdSegment(zel::interpolation::Domain {0.0, 1.0}, fileId(), scanRefId(), false);
            marks.tofdMarks = true;
            // The depth segment runs from sample fraction to depth, so its inverse at depth 0 is
            // the surface and its inverse at the part's thickness is the back wall.
            marks.surfaceFraction = depth.inverse(0.0);
            marks.backWallFraction = depth.inverse(number(config()->part()->thickness()));
            const zel::interpolation::PiecewiseInterpolant window = timeWindow(*tofd);
            if (tofd->activateStraightening()->variantValue().toBool()
                && tofd->showStraighteningIndicators()->variantValue().toBool()) {
                const double position = number(tofd->lateralWavePosition());
                const double tolerance = number(tofd->lateralWaveIFTTolerance());
                // With a time window of 10 to 50, a position of 20 and a tolerance of 2, the marks
                // lie at (18 - 10) / 40 = 0.2 and (22 - 10) / 40 = 0.3.
                marks.lwWindowStart = window.inverse(position - tolerance);
                marks.lwWindowEnd = window.inverse(position + tolerance);
                marks.lwPositivePolarity = tofd->lateralWaveIFTPeakPolarity()->variantValue().toInt() != 0;
                marks.straighteningMarks = true;
            }
            if (tofd->lwRemovalActive()->variantValue().toBool()
                && tofd->lwRemovalIndicators()->variantValue().toBool()) {
                const double start = number(tofd->lwRemovalZoneStart());
                marks.lwRemovalStart = window.inverse(start);
                // The zone is given as a start and a length, not as two ends, so the end is their
                // sum.
                marks.lwRemovalEnd = window.inverse(start + number(tofd->lwRemovalZoneRange()));
                marks.lwRemovalMarks = true;
            }
        }
    }
    DatafeedMutexLocker lock(this);
    auto* p = renderData().properties<AScanViewProperties>();
    if (!p)
        return;
    // Copied field by field on purpose of keeping interfaceSample: beforeRenderSlices() maintains
    // it in the same record, and assigning the whole of marks would reset the shift.
    p->surfaceFraction = marks.surfaceFraction;
    p->backWallFraction = marks.backWallFraction;
    p->tofdMarks = marks.tofdMarks;
    p->lwWindowStart = marks.lwWindowStart;
    p->lwWindowEnd = marks.lwWindowEnd;
    p->lwPositivePolarity = marks.lwPositivePolarity;
    p->straighteningMarks = marks.straighteningMarks;
    p->lwRemovalMarks = marks.lwRemovalMarks;
    p->lwRemovalStart = marks.lwRemovalStart;
    p->lwRemovalEnd = marks.lwRemovalEnd;
}

// The free-hand cursor of an A-scan is a gate cursor.
QString YAScan::addFreeHandCursor(int layoutId)
{
    return cursorManager().addGateCursor(layoutId);
}

// Adds the A-scan's own leaves to those the base class watches. The ones put on the measure
// breaker are read by readCursorOptions() and updateExtendedProperties(), so a change to one of
// them can alter cursors or marks.
void YAScan::subscribeToParamSys()
{
    Transaction guard;
    YView::subscribeToParamSys();
    zel::config::Scan* s = scan();
    zel::session::ViewOptions2dData* options = viewEntry()->options();
    zel::param::Breaker* measure = watch().measure();
    YViewWatch::watch(measure, {options->dacShow(), s->dac().dacCalStatus(), options->dgsShow(),
        s->dgs().dgsCalStatus(), options->tcgShow(), s->tcg().tcg()->calStatus(), s->ift().iftActive(),
        options->iftCulling()});
    if (s->classType() == zel::enums::Scan::Type::TOFD) {
        // The reference cast throws std::bad_cast when the object does not match its class type,
        // so nothing below can run on a wrong scan.
        auto& tofd = dynamic_cast<zel::config::TOFD&>(*s);
        YViewWatch::watch(measure, {tofd.lateralWavePosition(), tofd.lateralWaveIFTPeakPolarity(),
            tofd.lateralWaveIFTTolerance(), tofd.activateStraightening(), tofd.showStraighteningIndicators(),
            tofd.lwRemovalIndicators(), tofd.lwRemovalZoneStart(), tofd.lwRemovalZoneRange(),
            config()->part()->thickness()});
    }
    zel::param::System* system = zel::param::System::instance();
    // Without a system or with preferences of another type, the display range is simply not
    // watched.
    if (auto* prefs = system ? dynamic_cast<zel::config::Prefs*>(system->prefs()) : nullptr)
        YViewWatch::watch(watch().clear(), {&prefs->aScanDisplayRange});
}

zel::cursor::Axis YAScan::horizontalAxis() const
{
    return horizontalAxisForDepthPath();
}

zel::cursor::Axis YAScan::verticalAxis() const
{
    return verticalAxisForDepthPath();
}

QList<ViewPositionAxis> YAScan::positionAxes() const
{
    return projectionsupport::entries(
        *this, {zel::enums::Axis::FocalLaw, zel::enums::Axis::ScanEncoder, zel::enums::Axis::IndexEncoder});
}

// Works out the scale ratios from the current sample range; beforeRenderSlices() calls it after
// changing that range and before clearBuffers().
void YAScan::computeLimits()
{
    // An orientation the view does not know keeps the ratios it had.
    if (zel::enums::viewoptions::isKnownOrientation(renderData().orientation()))
        CalculateRatioAScan(scanData(), renderRecord());
}

// Sizes both lookup tables and fills them anew for the current data and view size. The tables are
// replaced before the build, so a change in samples per beam cannot leave a column table of the
// old length.
void YAScan::clearBuffers()
{
    DatafeedMutexLocker lock(this);
    // Every 16-bit value has its row; every sample of a slice its column.
    renderRecord().setAxisPixelMap(QVector<int>(65536, 0));
    // A negative sample count is taken as 0, since a vector cannot have a negative size.
    renderRecord().setPixelSampleMap(QVector<int>(qMax(0, scanData().samplesPerBeam()), 0));
    BuildPixelMapForAScan(scanData(), renderRecord());
}

// In a horizontal orientation this axis carries the sound path, in a vertical one the amplitude;
// verticalRange() is the mirror case. With an unknown orientation first and last are left as the
// caller set them, and a failed conversion is logged, so callers should give both a starting
// value.
void YAScan::horizontalRange(float& first, float& second, bool absolute)
{
    QMutexLocker maps(&renderMapsLock());
    try {
        if (isHorizontalOrientation())
            ConvertPixelRangeForAScan(scanData(), renderRecord(), first, second, absolute);
        else if (isVerticalOrientation())
            FindVLimitsForAScan(scanData(), renderRecord(), first, second);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("%1: no display limits: %2").arg(viewName(), e.message()));
    }
}

void YAScan::verticalRange(float& first, float& second, bool absolute)
{
    QMutexLocker maps(&renderMapsLock());
    try {
        if (isHorizontalOrientation())
            FindVLimitsForAScan(scanData(), renderRecord(), first, second);
        else if (isVerticalOrientation())
            ConvertPixelRangeForAScan(scanData(), renderRecord(), first, second, absolute);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("%1: no display limits: %2").arg(viewName(), e.message()));
    }
}

void YAScan::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y, bool absolute)
{
    // Without a position x and y stay as the caller passed them.
    if (!pos)
        return;
    // The point's leaves before the maps' lock: nothing is taken inside it.
    const auto values = cursorPosValues(*pos);
    QMutexLocker maps(&renderMapsLock());
    FindXYForAScan(values, scanData(), renderRecord(), x, y, absolute);
    mirrorSoundPath(x, y);
}

// Fills in the point's pixel from its sample number. With absolute set, the interface shift is
// cancelled out: for a shift of 40, sample 100 is looked up as 60, the process adds 40 again, and
// the point leaves with sample 100.
void YAScan::dataPointToPixel(ViewDataPoint& point, bool absolute)
{
    const auto* p = renderData().properties<AScanViewProperties>();
    // The process always adds the shift: take it out first, and put the
    // same one back whatever a search found meanwhile.
    QMutexLocker maps(&renderMapsLock());
    const int shift = absolute && p ? p->interfaceSample : 0;
    point.sample -= shift;
    FindXYFromDataPointForAScan(scanData(), renderRecord(), point);
    point.sample += shift;
    mirrorSoundPath(point.x, point.y);
}

bool YAScan::isMirroredHorizontally() const
{
    return orientation() == zel::enums::viewoptions::Orientation::HorizontalRight;
}

bool YAScan::isMirroredVertically() const
{
    const int o = orientation();
    // Both horizontal orientations count as mirrored because amplitude grows upwards while image
    // rows count downwards; in the vertical orientations it depends on where the sound path
    // starts. This differs from mirrorSoundPath(), which leaves the amplitude axis alone.
    return o == zel::enums::viewoptions::Orientation::HorizontalLeft
        || o == zel::enums::viewoptions::Orientation::HorizontalRight
        || o == zel::enums::viewoptions::Orientation::VerticalBottom;
}

void YAScan::mirrorSoundPath(int& x, int& y) const
{
    // The amplitude map already places full scale on row 0 (or at the
    // right): only the sound path follows the orientation's mirror.
    const int o = orientation();
    YViewGeometry::mirror(x, y, renderData().width(), renderData().height(),
        o == zel::enums::viewoptions::Orientation::HorizontalRight,
        o == zel::enums::viewoptions::Orientation::VerticalBottom);
}

// What the A-scan adds to the view core: stages, skip lines, interface
// search, reference A-scan and exports.

namespace {

// Gives null both for a missing cursor and for one without points, so callers need a single check
// before using the position.
zel::session::CursorPos* firstPoint(zel::session::Cursor* cursor)
{
    if (!cursor || cursor->points()->count() == 0)
        return nullptr;
    return static_cast<zel::session::CursorPos*>((*cursor->points())[0]);
}

} // namespace

void YAScan::appendPreDrawStages(QList<RenderStage>& stages)
{
    // Clearing comes before the grid, which it would otherwise wipe out, and the pen is chosen
    // before the curve stages that follow.
    stages.append(&clearDrawBuffer);
    stages.append(&drawViewGrid);
    stages.append(&setCurvePenForBackground);
}

void YAScan::appendDrawStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() == 1)
        stages.append(&drawAScan);
}

void YAScan::appendEnvelopeDrawStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() == 1)
        renderRecord().setCurveStage(&drawAScan);
    // Added at every data resolution, whereas the curve stage it relies on is set just above for
    // resolution 1 and otherwise stays what it was.
    stages.append(&drawEnvelopeCurves);
}

void YAScan::appendReferenceDrawStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() == 1)
        renderRecord().setReferenceStage(&drawAScan);
    stages.append(&drawReferenceAScan);
}

// Starts the envelope over with one entry per sample. The maximum restarts from 0; the minimum is
// restarted too when rectification is 0, and in the other modes it is passed back as it stands.
void YAScan::envelopeStages()
{
    DatafeedMutexLocker lock(this);
    const int n = qMax(0, scanData().samplesPerBeam());
    renderRecord().setEnvelope(QVector<qint16>(n, 0),
        scanData().rectification() == 0 ? QVector<qint16>(n, 255) : renderData().envelopeMin());
}

void YAScan::referenceStages()
{
    DatafeedMutexLocker lock(this);
    renderRecord().setReference(QVector<qint16>(qMax(0, scanData().samplesPerBeam()), 0));
}

// Pixel positions of the surface line and of each leg's end within the range shown. For a range of
// 0 to 100 on 200 pixels, a leg of 30 and 3 skips, the scale is 2 and the lines fall on 0, 60, 120
// and 180; mirrored they become 199, 139, 79 and 19. An empty range, no pixels, or a leg that is
// negative or not finite gives no line.
QVector<int> YAScan::skipLinePixels(double first, double last, int extent, bool mirrored, double legLength, int skips)
{
    QVector<int> pixels;
    const double span = std::fabs(last - first);
    if (extent <= 0 || span <= 0.0 || !std::isfinite(legLength) || legLength < 0.0)
        return pixels;
    const double scale = extent / span;
    for (int k = 0; k <= skips; ++k) {
        double p = (k * legLength - first) * scale;
        // Positions grow with k, so the first one past the edge ends the search. Written as a
        // negated test, it also stops on a NaN, which compares false with everything.
        if (!(p < extent))
            break;
        // A range that starts deeper than the surface has lines before its first pixel; they are
        // skipped and not the end of the loop, because later legs may still be visible.
        if (p < 0.0)
            continue;
        // Mirrored as the picture is: pixel q goes to extent - 1 - q, so
        // that the surface line at the range's start stays on the view.
        pixels.append(mirrored ? extent - 1 - int(p) : int(p));
        // With a leg of zero length each k gives the same pixel, so one line is enough.
        if (legLength == 0.0)
            break;
    }
    return pixels;
}

// Draws dashed lines where the beam meets the surface and the back wall along its path. The
// transaction is closed before the display range is asked for, since that call takes the maps'
// lock and parameters are not read inside it. Whatever fails is logged, and the picture is left
// without these lines.
void YAScan::drawPartOverlay(QPainter* painter)
{
    try {
        if (!painter || !renderData().drawer() || !renderData().drawer()->image)
            return;
        const int orientation = renderData().orientation();
        if (!zel::enums::viewoptions::isKnownOrientation(orientation))
            return;
        double thickness = 0.0, angle = 0.0;
        int skips = 0;
        {
            Transaction guard(true);
            thickness = scanData().partThickness();
            skips = viewEntry()->options()->nbSkips()->variantValue().toInt();
            if (zel::session::CursorPos* pos = firstPoint(masterCursor()))
                angle = pos->angle()->value().value();
        }
        // A beam at an angle travels further to cross the part: a thickness of 10 at 60 degrees
        // gives a leg of 10 / 0.5 = 20. The factor turns degrees into radians. Past 90 degrees the
        // cosine and the leg turn negative, and skipLinePixels() then returns nothing. Without a
        // master cursor the angle is 0 and the leg equals the thickness.
        const double leg = thickness / std::cos(float(angle * 0.017453292519943295));
        const QImage& image = *renderData().drawer()->image;
        // Equal starting values make an empty range, so if the range call fails before setting
        // them no line is drawn.
        float first = 0.0f, last = 0.0f;
        const bool horizontal = zel::enums::viewoptions::isHorizontal(orientation);
        if (horizontal)
            horizontalRange(first, last);
        else
            verticalRange(first, last);
        const int extent = horizontal ? image.width() : image.height();
        using Orientation = zel::enums::viewoptions::Orientation;
        const bool mirrored = orientation == Orientation::HorizontalRight || orientation == Orientation::VerticalBottom;
        QVector<QLine> lines;
        for (int q : skipLinePixels(first, last, extent, mirrored, leg, skips))
            lines.append(horizontal ? QLine(q, 0, q, image.height()) : QLine(0, q, image.width(), q));
        if (lines.isEmpty())
            return;
        painter->save();
        // A pen of width 0 is cosmetic in Qt: one pixel wide whatever the painter's scale.
        painter->setPen(QPen(QBrush(QColor(0, 128, 255)), 0, Qt::DashLine));
        painter->drawLines(lines);
        painter->restore();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("%1: no skip lines: %2").arg(viewName(), message));
        });
    }
}

// Index of the first sample in start to end, both included, that reaches the threshold; the sign
// of the threshold tells which side to look on. In 0, 5, 40, 90 with the window 1 to 3, a
// threshold of 40 gives 2, while 100 is not reached and gives the window's end, 3. Missing samples
// or a window that does not fit in count also give end.
int YAScan::interfaceSample(const qint16* samples, int count, int start, int end, qint16 threshold)
{
    if (!samples || start < 0 || end < start || end >= count)
        return end;
    for (int i = start; i <= end; ++i) {
        if (threshold >= 0 ? samples[i] >= threshold : samples[i] <= threshold)
            return i;
    }
    return end;
}

// Searches backwards, so just the saturated tail is cut and a saturated peak earlier in the beam
// stays: 100, 32767, 200, 32767 gives 2. The result is -1 when there are no samples or when all of
// them exceed 0x7FF0 (32752) in magnitude.
int YAScan::lastUnsaturatedSample(const qint16* samples, int count)
{
    for (int i = (samples ? count : 0) - 1; i >= 0; --i) {
        if (std::abs(int(samples[i])) <= 0x7FF0)
            return i;
    }
    return -1;
}

// Turns the interface gate into sample numbers for beforeRenderSlices(). The values are gathered
// in a local and stored in one go under the data lock, so that a render cannot see the new start
// with the old end. After a failed read, what was gathered up to then is stored.
void YAScan::readInterfaceSettings()
{
    InterfaceSettings read;
    try {
        Transaction guard(true);
        zel::config::Scan* s = scan();
        read.active = s->ift().iftActive()->variantValue().toBool();
        read.culling = viewEntry()->options()->iftCulling()->variantValue().toBool();
        const int subSampling = s->sampling().subSampling()->variantValue().toInt();
        // The test on the subsampling also keeps the division below from dividing by zero.
        if (read.active && subSampling > 0) {
            const double rate = s->sampling().acquisitionFreq()->variantValue().toDouble() / subSampling;
            // Adding 0.5 before the cut to int rounds to the nearest sample. A start of 5 with a
            // frequency of 1e8 and a subsampling of 2 gives 5 / 1e6 * 5e7 = sample 250; a range of
            // 2 adds 100, so the gate ends at 350.
            read.start = int(s->ift().iftGateStart()->variantValue().toDouble() / 1e6 * rate + 0.5);
            read.end = read.start + int(s->ift().iftGateRange()->variantValue().toDouble() / 1e6 * rate + 0.5);
            // A setting of 50 becomes 50 * 32752 * 0.005 = 8188 in sample units, and 200 becomes
            // 32752, which still fits in 16 bits.
            read.threshold = qint16(qRound(s->ift().iftGateThreshold()->variantValue().toDouble() * 32752 * 0.005));
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("%1: no interface gate: %2").arg(viewName(), e.message()));
    }
    DatafeedMutexLocker lock(this);
    mInterface = read;
}

// Updates the interface shift and the last sample to draw from the first slice of the list, before
// it is rendered. Most of the cost lies in rebuilding the maps, so the method returns early when
// neither value has changed.
void YAScan::beforeRenderSlices(const zel::datasource::SliceList& list)
{
    auto* p = renderData().properties<AScanViewProperties>();
    if (!p)
        return;
    const int n = scanData().samplesPerBeam();
    const int remembered = renderData().lastSample();
    const zel::datasource::Slice* slice = list.slices.isEmpty() ? nullptr : &list.slices.first();
    const qint16* samples = slice ? slice->samples() : nullptr;
    const int count = slice ? int(slice->sampleQty()) : 0;
    // An inactive interface gate leaves the shift as it is; culling draws
    // up to the last unsaturated sample without a shift.
    const bool searched = mInterface.active && !mInterface.culling;
    const int shift
        = searched ? interfaceSample(samples, count, mInterface.start, mInterface.end, mInterface.threshold) : 0;
    // Outside culling the full beam is drawn, so leaving culling brings the range back, for
    // example to 999 for 1000 samples.
    const int last = mInterface.active && mInterface.culling ? lastUnsaturatedSample(samples, count) : n - 1;
    const bool shiftChanges = mInterface.active && shift != p->interfaceSample;
    if (!shiftChanges && last == remembered)
        return;
    {
        // The GUI thread's cursor geometry and rulers may be reading them.
        QMutexLocker maps(&renderMapsLock());
        if (mInterface.active)
            p->interfaceSample = shift;
        if (last != remembered) {
            // The order matters: the ratios are computed from the new range, and the pixel maps
            // are then built from those ratios.
            renderRecord().setSampleRange(renderData().firstSample(), last);
            computeLimits();
            clearBuffers();
        }
    }
    // Posted after the maps' lock is released. The change to a zero shift under culling is not
    // announced from here.
    if (searched && shiftChanges)
        postInterfaceMoved();
}

void YAScan::postInterfaceMoved()
{
    // Lets one notification wait at a time: when a fast feed moves the interface several times
    // before the GUI thread gets to it, the later moves find the flag set and add no event.
    if (mInterfacePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(this, "interfaceMovedQueued", Qt::QueuedConnection);
}

void YAScan::interfaceMovedQueued()
{
    // Cleared before the work, so that a move arriving during the refresh posts a new event and is
    // not lost.
    mInterfacePosted.store(false);
    try {
        notify(0);
        cursorManager().refreshCursors();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("%1: cursors not re-placed: %2").arg(viewName(), message));
        });
    }
}

// Starts from the base class's settings, then chooses the beam from the master cursor and, for a
// TOFD scan, replaces the interface window with one around the lateral wave.
void YAScan::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    // The interface gate's leaves refresh the settings: the search takes
    // the gate as it is now.
    readInterfaceSettings();
    Transaction guard(true);
    if (zel::session::CursorPos* pos = firstPoint(masterCursor())) {
        const CursorPosValues values = cursorPosValues(*pos);
        // The beam index is unsigned, so a negative focal law would wrap to a huge number; outside
        // the scan area or without a cursor the base class's choice stays.
        if (values.inScanArea && values.focalLaw >= 0)
            settings.beamIndex = quint32(values.focalLaw);
    }
    zel::config::Scan* s = scan();
    if (s->classType() != zel::enums::Scan::Type::TOFD)
        return;
    const auto& tofd = dynamic_cast<const zel::config::TOFD&>(*s);
    // A TOFD A-scan is straightened on the lateral wave like the TOFD view:
    // the interface window becomes the lateral wave's.
    settings.scanIndex = quint32(qMax(0, s->index()->variantValue().toInt()));
    zel::datasource::GateWindow& wave = settings.iftGate;
    // Reset first, so that no value of the base class's interface gate is left in the lateral
    // wave's window.
    wave = zel::datasource::GateWindow();
    wave.enabled = tofd.activateStraightening()->variantValue().toBool();
    if (!wave.enabled) {
        wave.mode = 1;
        return;
    }
    const zel::interpolation::PiecewiseInterpolant window = timeWindow(tofd);
    const double buckets = tofd.sampling().bucketsPerBeam()->variantValue().toDouble();
    const double position = tofd.lateralWavePosition()->variantValue().toDouble();
    const double tolerance = tofd.lateralWaveIFTTolerance()->variantValue().toDouble();
    // A window reaching before the first sample starts there: the samples
    // are unsigned.
    const auto sample = [](double at) { return quint32(qBound(0.0, std::trunc(at), 2147483647.0)); };
    // With a time window of 10 to 50, 400 buckets, a position of 20 and a tolerance of 2, the
    // window runs from sample 80 to 120 with its reference at 100.
    wave.first = sample(window.inverse(position - tolerance) * buckets);
    wave.last = sample(window.inverse(position + tolerance) * buckets);
    // Rounded, the wave's own sample may pass a window narrower than one
    // sample: the extractor refuses a reference outside its window.
    wave.reference = qBound(wave.first, sample(std::round(window.inverse(position) * buckets)), wave.last);
    // Here the sign alone carries the polarity of the wave's peak.
    wave.threshold = tofd.lateralWaveIFTPeakPolarity()->variantValue().toInt() != 0 ? qint16(1) : qint16(-1);
    wave.mode = 0;
    wave.absolute = false;
}

// Limits the reader to the frame under the master cursor. Without a cursor, or with a negative
// position, the frame list stays empty.
void YAScan::readerSettings(Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    settings.frameIds.clear();
    Transaction guard(true);
    if (zel::session::CursorPos* pos = firstPoint(masterCursor())) {
        // Frames are numbered scan position first within each index step: index 3 with 200 frames
        // per step and scan position 17 gives 3 * 200 + 17 = 617. The arithmetic is done in 64
        // bits so that a large index does not overflow before the sign is checked.
        const qint64 frame = qint64(pos->indexFrame()->value().value()) * qMax(1, scanData().framesPerIndexStep())
            + qint64(pos->scanFrame()->value().value());
        if (frame >= 0)
            settings.frameIds.append(quint32(frame));
    }
}

void YAScan::updateParamSysCritical()
{
    try {
        // Held across the whole update, so that no render under this lock runs between the base
        // class's changes and the pending resize.
        DatafeedMutexLocker lock(this);
        YView::updateParamSysCritical();
        setResizePending();
        notify(0);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Failed in YAScan::updateParamSysCritical : %1").arg(message));
        });
    }
}

// Reads the options first and touches the cursors last. A failure in between is logged, and the
// decisions already in changes are still applied; those not reached stay empty and alter nothing.
void YAScan::updateParamSysMeasure()
{
    CursorChanges changes;
    try {
        YView::updateParamSysMeasure();
        readCursorOptions(changes);
        updateExtendedProperties();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Failed in YAScan::updateParamSysMeasure : %1").arg(message));
        });
    }
    readInterfaceSettings();
    applyCursorChanges(changes);
    // For a TOFD scan the lateral wave's leaves also shape the extractor's window, so in analysis
    // the thread needs its settings again. Other scans skip this.
    if (isAnalysis() && !isInitialising()) {
        bool tofd = false;
        zel::logger::logExceptions(QStringLiteral("YAScan::updateParamSysMeasure"), [&] {
            Transaction guard(true);
            tofd = scan()->classType() == zel::enums::Scan::Type::TOFD;
        });
        if (tofd)
            updateViewThreadSettings();
    }
}

// Decides which cursors should exist without touching them: applyCursorChanges() does that later,
// outside this transaction, because it takes the data and maps locks.
void YAScan::readCursorOptions(CursorChanges& changes)
{
    using Status = zel::enums::CalibrationStatus;
    Transaction guard;
    zel::config::Scan* s = scan();
    zel::session::ViewOptions2dData* options = viewEntry()->options();
    const auto on = [](const zel::param::Param* leaf) { return leaf->variantValue().toBool(); };
    // The option applies while its curve is accepted and on; off, or with
    // the curve off, its cursor goes.
    const auto follow = [&](auto* show, const zel::config::CalibrationStatus* status,
                            const zel::param::Param* active) {
        const bool available = status->value().toInt() == Status::Accepted && on(active);
        show->setEnabled(available);
        return on(show) && on(active);
    };
    changes.addDac = follow(options->dacShow(), s->dac().dacCalStatus(), s->dac().dacActive());
    changes.addDgs = follow(options->dgsShow(), s->dgs().dgsCalStatus(), s->dgs().dgsActive());
    changes.addTcg = follow(options->tcgShow(), s->tcg().tcg()->calStatus(), s->tcg().tcg()->active());
    options->iftCulling()->setEnabled(on(s->ift().iftActive()));
    // Culling cuts the curve without shifting it, so the interface cursor is wanted just while the
    // gate is on and culling is off.
    changes.addInterface = on(s->ift().iftActive()) && !on(options->iftCulling());
}

// Brings the cursors in line with the decisions; an empty one leaves its cursor alone. Errors are
// logged here and do not reach the caller.
void YAScan::applyCursorChanges(const CursorChanges& changes)
{
    using CT = zel::enums::CursorType;
    YViewCursorManager& manager = cursorManager();
    zel::logger::logExceptions(QStringLiteral("YAScan::applyCursorChanges"), [&] {
        bool changed = false;
        if (!changes.addInterface) {
            // Undecided: left as it is.
        } else if (*changes.addInterface) {
            changed |= !manager.addIFTGateCursor().isEmpty();
        } else {
            manager.deleteCursorsOfType(CT::IFTGate);
            {
                // An inactive gate makes beforeRenderSlices() keep the shift it finds, so it has
                // to be zeroed here or the curve's positions would stay offset. The data lock is
                // taken before the maps' lock.
                DatafeedMutexLocker lock(this);
                QMutexLocker maps(&renderMapsLock());
                if (auto* p = renderData().properties<AScanViewProperties>())
                    p->interfaceSample = 0;
            }
            notify(0);
            manager.refreshCursors();
        }
        // Each creator checks again that its curve is on and adds one at most.
        const struct
        {
            std::optional<bool> add;
            int type;
            QString (YViewCursorManager::*create)();
        } curves[] = {{changes.addDac, CT::DACCursor, &YViewCursorManager::addDacCursor},
            {changes.addDgs, CT::DGSCursor, &YViewCursorManager::addDgsCursor},
            {changes.addTcg, CT::TCGCursor, &YViewCursorManager::addTcgCursor}};
        // The three curves share the same rule: delete when not wanted, create when wanted and
        // absent. Asking for an existing cursor first avoids a second one when the update runs
        // again.
        for (const auto& curve : curves) {
            if (!curve.add)
                continue;
            if (!*curve.add)
                manager.deleteCursorsOfType(curve.type);
            else if (!manager.hasCursorOfType(curve.type))
                changed |= !(manager.*curve.create)().isEmpty();
        }
        // One refresh covers all the cursors added above.
        if (changed)
            manager.refreshCursors();
    });
}

// Appends one beam of the given scan to out, keeping what is already there. The first block of
// that scan decides: if it cannot supply the beam the answer is false, and out is unchanged.
bool YAScan::appendBeamSamples(const zel::vorl::FrameData& frame, int scanIndex, int focalLaw, QVector<short>* out)
{
    QVector<zel::vorl::FrameScan> blocks;
    if (!out || frame.isNull() || !frame.scans(&blocks))
        return false;
    for (const zel::vorl::FrameScan& block : blocks) {
        if (int(block.header.scanIndex) != scanIndex)
            continue;
        if (block.header.headerMarker == 0 || focalLaw < 0 || quint32(focalLaw) >= block.header.beamQty)
            return false;
        const quint32 n = block.header.samplesOut();
        const char* at = block.beamSamples(quint32(focalLaw));
        const char* end = frame.data() + frame.size();
        // The header's counts are checked against the real frame before copying, at two bytes per
        // sample: 500 samples need 1000 bytes between the beam's start and the frame's end.
        // Multiplying in 64 bits keeps a large count from wrapping.
        if (at < block.start || at + 2ull * n > end)
            return false;
        const int first = out->size();
        out->resize(first + int(n));
        std::memcpy(out->data() + first, at, 2ull * n);
        return true;
    }
    return false;
}

// Fetches the beam under the master cursor for use as a reference. The recorded file comes first,
// and the session's current frame is used when the file gives nothing.
void YAScan::getRefAScanData(QVector<signed short>* data)
{
    if (!data)
        return;
    Transaction guard(true);
    zel::session::CursorPos* pos = firstPoint(masterCursor());
    if (!pos)
        return;
    const int frameId = int(pos->indexFrame()->value().value()) * qMax(1, scanData().framesPerIndexStep())
        + int(pos->scanFrame()->value().value());
    const int focalLaw = int(pos->focalLaw()->value().value());
    const int scanIndex = scan()->index()->variantValue().toInt();
    QByteArray stored;
    try {
        const zel::Storage& storage = file()->storage();
        if (storage.isOpen() && frameId >= 0)
            stored = storage.frame(quint64(frameId));
    } catch (const zel::Exception& e) {
        // A frame that cannot be read is not an error yet: stored stays null and the live frame is
        // tried next.
        zel::logger::debug(QStringLiteral("%1: frame %2 not read: %3").arg(viewName()).arg(frameId).arg(e.message()));
    }
    bool appended = false;
    // A stored frame that lacks the beam does not fall back to the live one; it ends in the
    // warning below.
    if (!stored.isNull()) {
        appended = appendBeamSamples(zel::vorl::FrameData(stored.constData(), quint32(stored.size())), scanIndex,
            focalLaw, data);
    } else if (zel::session::Session* s = session()) {
        const zel::session::Frame live = s->currentFrame();
        if (!live.isEmpty())
            appended = appendBeamSamples(live.data(), scanIndex, focalLaw, data);
    }
    if (!appended)
        zel::logger::warn(QStringLiteral("%1: no reference A-scan in frame %2 (scan %3, focal law %4)")
                                 .arg(viewName()).arg(frameId).arg(scanIndex).arg(focalLaw));
}

void YAScan::loadRefAScan(QVector<signed short> samples)
{
    // This has to come before the samples are set, because referenceStages() fills the reference
    // with zeros. It takes and releases the data lock itself.
    if (renderData().referenceShown())
        referenceStages();
    DatafeedMutexLocker lock(this);
    renderRecord().setReference(samples);
    pushSettings();
}

void YAScan::saveEnvelopeToRefAScan(QVector<signed short>& data, bool maximum)
{
    DatafeedMutexLocker lock(this);
    const QVector<qint16>& source = maximum ? renderData().envelopeMax() : renderData().envelopeMin();
    // An empty maximum counts as having no envelope, even when the minimum is asked for; the
    // caller's data is then left as it was.
    if (renderData().envelopeMax().isEmpty() || source.isEmpty())
        return;
    data = source;
}

bool YAScan::exportToCSV(QString fileName)
{
    return writeCSV(fileName, 0, nullptr);
}

bool YAScan::saveRefAScanToCSV(QString fileName, QVector<signed short>* data)
{
    return writeCSV(fileName, 1, data);
}

// Writes the beam under the master cursor; mode 1 marks the file as a reference A-scan. Without a
// cursor, frame 0 and focal law 0 are taken. Any exception is logged and answered with false.
bool YAScan::writeCSV(const QString& fileName, int mode, QVector<short>* data)
{
    try {
        int scanIndex = 0, frameId = 0, focalLaw = 0;
        QString scanName;
        {
            Transaction guard(true);
            zel::config::Scan* s = scan();
            scanIndex = s->index()->variantValue().toInt();
            scanName = s->objectName();
            if (zel::session::CursorPos* pos = firstPoint(masterCursor())) {
                frameId = int(pos->indexFrame()->value().value()) * qMax(1, scanData().framesPerIndexStep())
                    + int(pos->scanFrame()->value().value());
                focalLaw = int(pos->focalLaw()->value().value());
            }
        }
        // Frame and focal law are given as ranges whose end is excluded, so n to n + 1 means
        // exactly one.
        zel::session::DataCSVDoc doc(widget(), scanIndex, frameId, frameId + 1, focalLaw, focalLaw + 1, mode == 1);
        doc.setScanName(scanName);
        // The frame is always the source; the caller's vector gets the
        // samples written.
        if (data)
            doc.setSamples(data);
        // With no file name the document's own save() takes over, given a title; otherwise the
        // file is written directly under the name passed in.
        const bool written = fileName.isEmpty() ? doc.save(QStringLiteral("A-scan")) : doc.writeFile(fileName);
        if (!written)
            zel::logger::error(QStringLiteral("YAScan::exportToCSV failed... %1").arg(fileName));
        return written;
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("YAScan::exportToCSV failed... %1").arg(message));
        });
    }
    return false;
}
