/*
 * Turns a band of depth or sound path into one stripe of sample indices per beam and shows the
 * result as a curve over the beams. The reader settings pick the stored frames of the master
 * cursor's index line and the extractor settings pick the samples, which then pass through the
 * steps given to the constructor. What differs between curves comes from the hooks in mGeometry
 * and from fillZone, valuePixel and fillBeamRecord. Pixel maps and peaks live in the render
 * record, whose resets here hold the data lock; cursor placement reads the beam map that
 * clearBuffers prepares.
 */
#include "views/class/ycalibrationcurveview.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/process/viewlookups.h"

#include "config/scans/lscan.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/sscan.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "datasource/transformers/absolutesignaltransformer.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/storage.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/datafeedmutexlocker.h"
#include "views/process/limitsprocess.h"
#include "ylib/logger.h"

#include <QLineF>
#include <QSet>

#include <typeinfo>

using zel::datasource::BucketStripe;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

namespace {

QList<zel::datasource::StepCreator*> calibrationSteps()
{
    using namespace zel::datasource;
    // Samples are made absolute before the software gain is applied, and the cumulator comes last.
    // The list holds non-const pointers, hence the casts.
    return {const_cast<ExtractorStepCreator*>(SpaceEnvelopeZoneExtractor::creator()),
        const_cast<TransformerStepCreator*>(AbsoluteSignalTransformer::creator()),
        const_cast<TransformerStepCreator*>(SoftGainTransformer::creator()),
        const_cast<CumulatorStepCreator*>(SingleCumulator::creator())};
}

// The beams in the (x, depth) plane, from the start path to the stop path.
QVector<QLineF> beamLines(const QVector<zel::config::Scan::InterExitPoint>& exits)
{
    // The order of the exit points is kept, so a line's index is its beam number; setZoneStripes
    // relies on this for its offsets. The y coordinate is dropped.
    QVector<QLineF> lines;
    lines.reserve(exits.size());
    for (const zel::config::Scan::InterExitPoint& e : exits)
        lines.append(QLineF(QPointF(e.startPathPoint.x(), e.startPathPoint.z()),
            QPointF(e.stopPathPoint.x(), e.stopPathPoint.z())));
    return lines;
}

} // namespace

YCalibrationCurveView::YCalibrationCurveView(int type, const QString& fileId, const QString& scanRefId,
    const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName)
    : YView(type, fileId, scanRefId, false, true, horizontal, vertical, masterCursorName, calibrationSteps())
{
    // The curve buffers are reset through the envelope hook, which runs only
    // while envelopes are shown. The master cursor stays YView's: a cursor
    // passed in belongs to the layout and outlives this view.
    setEnvelopeDisplay(true);
}

YCalibrationCurveView::~YCalibrationCurveView()
{
    // Disconnecting has to happen in this body: once it ends, mGeometry is destroyed and virtual
    // calls resolve to YView's versions.
    disconnectDataFeed();
}

void YCalibrationCurveView::clearBuffers()
{
    // Held until the geometry hook returns, so that code taking the same lock never meets the
    // zeroed maps before the hook has filled them. Without a hook both maps stay zero.
    DatafeedMutexLocker lock(this);
    renderRecord().setAxisPixelMap(QVector<int>(32753, 0));
    renderRecord().setPixelSampleMap(QVector<int>(qMax(0, scanData().beamCount()), 0));
    if (mGeometry.pixelMap)
        mGeometry.pixelMap(scanData(), renderRecord());
}

void YCalibrationCurveView::computeLimits()
{
    // In any other orientation, or without a ratio hook, the record keeps the limits it had.
    if (mGeometry.ratio && (isHorizontalOrientation() || isVerticalOrientation()))
        mGeometry.ratio(scanData(), renderRecord());
}

// The two public ranges share this: beamsAlong tells whether the requested axis runs over the
// beams or over the curve's values. Without a valueLimits hook neither axis is answered and the
// caller's numbers stay as passed in.
void YCalibrationCurveView::curveRange(bool beamsAlong, float& first, float& second)
{
    if (!mGeometry.valueLimits)
        return;
    guardedRange(first, second, [&] {
        if (beamsAlong)
            FindHLimitsForCalibCurve(scanData(), renderRecord(), first, second);
        else
            mGeometry.valueLimits(scanData(), renderRecord(), first, second);
    });
}

void YCalibrationCurveView::readerSettings(Transaction& t, zel::datasource::ReaderSettings& settings)
{
    YView::readerSettings(t, settings);
    // Only the stored frames of the line: a position the recording skipped
    // would reach the view as an empty slice, which clears the picture.
    const QList<quint32> line = projectionsupport::indexLineFrames(*this, true);
    // Whatever YView chose is replaced. With no storage the list stays empty, and the cursor step
    // below finds nothing to move.
    settings.frameIds.clear();
    if (settings.storage) {
        const QList<quint64> ids = settings.storage->frameIds();
        const QSet<quint64> stored(ids.cbegin(), ids.cend());
        for (quint32 id : line)
            if (stored.contains(id))
                settings.frameIds.append(id);
    }
    try {
        Transaction read(true);
        zel::session::Cursor* cursor = masterCursor();
        if (!cursor)
            return;
        const zel::session::CursorPos* point = cursorPoint(cursor, 0);
        const double frame = pointFrame(point, scanData().framesPerIndexStep());
        // Written as a negated test so that NaN is rejected too. The upper bound is 2^32, beyond
        // which the cast to quint32 would be undefined.
        if (!(frame >= 0.0 && frame < 4294967296.0))
            return;
        const quint32 id = quint32(frame);
        // Moves the cursor's frame to the end so that it is read last: with frames 10, 11, 12 and
        // the cursor on 11 the list becomes 10, 12, 11. A frame that isn't on the stored line is
        // not added.
        if (settings.frameIds.removeOne(id))
            settings.frameIds.append(id);
    } catch (const zel::param::ChildNotFoundException&) {
        // Without a cursor point the line alone.
    }
}

void YCalibrationCurveView::extractorSettings(Transaction& t, zel::datasource::ExtractorSettings& settings)
{
    YView::extractorSettings(t, settings);
    Transaction read(true);
    auto* pa = dynamic_cast<zel::config::ScanPA*>(scan());
    if (!pa) {
        // Clears the stripes YView may have set, since zones are computed from phased-array beams
        // only.
        settings.stripes.clear();
        return;
    }
    fillZone(*pa, settings);
}

// Leaves x and y untouched whenever the position can't be placed, so callers must initialise them.
void YCalibrationCurveView::cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y)
{
    if (!pos || !(isHorizontalOrientation() || isVerticalOrientation()))
        return;
    const bool horizontal = isHorizontalOrientation();
    double beam = 0.0;
    double value = 0.0;
    {
        // The transaction covers only the two axis reads and is closed before the pixel lookup.
        Transaction read(true);
        beam = (horizontal ? horizontalAxis() : verticalAxis()).value(*pos);
        value = (horizontal ? verticalAxis() : horizontalAxis()).value(*pos);
    }
    const QVector<int> beams = renderData().pixelSampleMap();
    int across = 0;
    if (beams.isEmpty() || !(beam >= 0.0) || !valuePixel(value, across))
        return;
    // The fraction is cut off and beams past the end use the last entry: with 64 beams, 3.7 reads
    // entry 3 and 80 reads entry 63. Negative and NaN beams were turned away above.
    const int along = beams.at(qMin(int(beam), beams.size() - 1));
    x = horizontal ? along : across;
    y = horizontal ? across : along;
}

bool YCalibrationCurveView::valuePixel(double, int&) const
{
    // False makes cursorPosToPixel give up without writing a pixel.
    return false;
}

void YCalibrationCurveView::horizontalRange(float& first, float& second)
{
    // Beams run along x in the horizontal orientation and along y in the vertical one, so
    // verticalRange passes the opposite test.
    if (isHorizontalOrientation() || isVerticalOrientation())
        curveRange(isHorizontalOrientation(), first, second);
}

void YCalibrationCurveView::verticalRange(float& first, float& second)
{
    if (isHorizontalOrientation() || isVerticalOrientation())
        curveRange(isVerticalOrientation(), first, second);
}

void YCalibrationCurveView::resetData()
{
    DatafeedMutexLocker lock(this);
    // One zero peak per beam, with the second list emptied; qMax keeps a negative beam count from
    // becoming a vector size.
    renderRecord().setBeamPeaks(QVector<qint16>(qMax(0, scanData().beamCount()), 0), QVector<quint32>());
}

// Builds the stripes for the zone from zoneStart to zoneStart + zoneRange, measured as sound path
// for referenceType 1 and as depth otherwise. firstBeam and lastBeam are both inclusive. The old
// stripes go first, so every early return leaves the extractor with none.
void YCalibrationCurveView::setZoneStripes(zel::datasource::ExtractorSettings& settings, int referenceType,
    double zoneStart, double zoneRange, unsigned firstBeam, unsigned lastBeam, bool clampToBeam)
{
    using zel::config::ScanPA;
    settings.stripes.clear();
    auto* pa = dynamic_cast<ScanPA*>(scan());
    if (!pa) {
        zel::logger::error(
            QStringLiteral("YCalibrationCurveView::setZoneStripes: scan \"%1\" is not phased-array").arg(scanRefId()));
        return;
    }
    QVector<QLineF> beams;
    double startPath = 0.0;
    double rangePath = 0.0;
    zel::config::SampleAxis axis;
    int samples = 0;
    {
        // Everything needed is copied out here, so the geometry below runs without an open
        // transaction.
        Transaction read(true);
        beams = beamLines(pa->focalLaws().interExitPointList()->value());
        startPath = pa->paths().startPath()->variantValue().toDouble();
        rangePath = pa->paths().rangePath()->variantValue().toDouble();
        axis = zel::config::SampleAxis::of(pa);
        samples = pa->sampling().bucketsPerBeam()->variantValue().toInt();
    }
    const int count = beams.size();
    if (samples <= 0 || count == 0)
        return;

    const double zoneEnd = zoneStart + zoneRange;
    QVector<QPointF> starts;
    QVector<QPointF> ends;
    if (referenceType == 1) {
        // The beams' segments begin at the start path itself.
        starts = ScanPA::beamPointsAtPath(beams, startPath, zoneStart);
        ends = ScanPA::beamPointsAtPath(beams, startPath, zoneEnd);
    } else if (clampToBeam) {
        starts = ScanPA::clampedBeamCrossingsAtDepth(beams, zoneStart);
        ends = ScanPA::clampedBeamCrossingsAtDepth(beams, zoneEnd);
    } else {
        // The unclamped crossings can come back shorter than the beam list; indices would then no
        // longer match beam numbers, which is why the sizes are checked before use.
        starts = ScanPA::beamCrossingsAtDepth(beams, zoneStart);
        ends = ScanPA::beamCrossingsAtDepth(beams, zoneEnd);
        // A beam that misses either depth leaves no zone at all.
        if (starts.size() < count || ends.size() < count)
            return;
    }
    // The buckets where the digitiser took the samples at the zone's ends.
    const QVector<int> first = ScanPA::sampleIndicesOfPoints(beams, starts, samples, axis, startPath, rangePath);
    const QVector<int> last = ScanPA::sampleIndicesOfPoints(beams, ends, samples, axis, startPath, rangePath);

    QList<BucketStripe> stripes;
    stripes.reserve(count);
    // A stripe is appended for every beam, empty ones included, so that position j in the list
    // stays beam j. A beam outside the range, or whose two ends fall into the same bucket, gets an
    // empty stripe.
    for (int j = 0; j < count; ++j) {
        BucketStripe stripe;
        if (unsigned(j) >= firstBeam && unsigned(j) <= lastBeam && j < first.size() && j < last.size()
            && first[j] != last[j]) {
            // A zone that begins before the beam starts at its first bucket.
            const int s = first[j] < 0 ? 0 : first[j];
            const int e = last[j];
            // Indices count through the whole frame, beam after beam. With 100 samples per beam,
            // beam 2 and a zone from -1 to 3, the start becomes 0 and the stripe holds 200 to 203.
            const qint32 offset = qint32(j) * samples;
            // Fails when the zone also ends before the beam starts, as the start was raised to 0
            // and the end was not.
            if (e >= s) {
                stripe.indices.reserve(e - s + 1);
                for (int k = s; k <= e; ++k)
                    stripe.indices.append(offset + k);
            }
        }
        stripes.append(stripe);
    }
    settings.stripes = stripes;
}

// Describes each beam's path segment and angle, then lets fillBeamRecord add the curve's own
// values, with the data lock and the read transaction held throughout. The list is empty without a
// scan and for scans neither sectorial nor linear.
QList<CurveBeamRecord> YCalibrationCurveView::beamRecords()
{
    QList<CurveBeamRecord> records;
    DatafeedMutexLocker lock(this);
    Transaction read(true);
    zel::config::Scan* s = scan();
    if (!s)
        return records;
    const int n = s->sampling().bucketsPerBeam()->variantValue().toInt();
    const int type = s->scanType()->variantValue().toInt();
    const QVector<zel::config::Scan::InterExitPoint>& exits = s->focalLaws().interExitPointList()->value();
    try {
        double start = 0.0;
        double step = 0.0;
        if (type == zel::enums::Scan::Type::Sectorial) {
            // Casting to a reference throws std::bad_cast if the object doesn't match its declared
            // type. Both casts precede the first append, so that failure returns an empty list.
            auto& sectorial = dynamic_cast<zel::config::SScan&>(*s);
            start = sectorial.startAngle()->value().value();
            step = sectorial.angularResolution()->value().value();
        } else if (type == zel::enums::Scan::Type::Linear) {
            // The step stays 0, giving all beams of a linear scan the same angle.
            start = dynamic_cast<zel::config::LScan&>(*s).angle()->value().value();
        } else {
            return records;
        }
        // Without cells along the beam there are no cell centres.
        if (n <= 0)
            return records;
        for (int i = 0; i < exits.size(); ++i) {
            const zel::config::Scan::InterExitPoint& e = exits.at(i);
            const CurveBeamRecord::Point a {e.startPathPoint.x(), e.startPathPoint.y(), e.startPathPoint.z()};
            const CurveBeamRecord::Point b {e.stopPathPoint.x(), e.stopPathPoint.y(), e.stopPathPoint.z()};
            CurveBeamRecord record;
            // For a sectorial scan starting at 40 with a step of 0.5, beam 4 gets 42. The cell
            // count was checked to be positive, as a negative one would turn into a huge unsigned
            // number.
            initBeamPathSegment(record, i * step + start, a, b, unsigned(n));
            fillBeamRecord(record, i);
            records.append(record);
        }
    } catch (const std::bad_cast&) {
        zel::logger::error(QStringLiteral("YCalibrationCurveView::beamRecords: scan \"%1\" is not of its type")
                               .arg(scanRefId()));
    }
    return records;
}
