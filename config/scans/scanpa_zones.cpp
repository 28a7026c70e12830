// The calibration zones of a phased-array scan: their depth or path limits,
// the user's start and range adjusted into them, the beam window and the
// outline the views draw; and the beam-segment operations they and the
// calibrations share.
#include "config/scans/scanpa.h"

#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QDomElement>

#include <cmath>
#include <cstdlib>

namespace zel::config {

using param::Transaction;
using RefType = enums::wizard::ReferenceType;

namespace {

bool isDepthType(int type)
{
    return type == RefType::Thickness || type == RefType::DepthSDH;
}

// Gives -1 for a zone built without a type leaf, so callers can compare the result with the
// reference types and need no null test of their own.
int referenceTypeOf(const ScanPA::ReferenceLeaf* leaf)
{
    if (!leaf)
        return -1;
    Transaction read(true);
    return leaf->value().toInt();
}

// Recognises the marker (0, 0), which beamPointsAtPath writes for a beam without a point. The
// comparison is exact because the marker is written as literal zeros and not computed.
bool atOrigin(const QPointF& p)
{
    return p.x() == 0.0 && p.y() == 0.0;
}

// Serves only to rank which end of a beam is nearer. For points on one straight line this sum
// orders them as the true distance would.
double manhattan(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) + std::fabs(a.y() - b.y());
}

// A horizontal line in the plane where y is the depth. It is long enough that whether a crossing
// counts as bounded depends on the beam's own ends, not on the line's.
QLineF depthLine(double depth)
{
    return QLineF(QPointF(-1e11, depth), QPointF(1e11, depth));
}

} // namespace

// --- beam segments ---

QVector<QPointF> ScanPA::beamCrossingsAtDepth(const QVector<QLineF>& beams, double depth)
{
    const QLineF line = depthLine(depth);
    QVector<QPointF> crossings;
    crossings.reserve(beams.size());
    for (const QLineF& beam : beams) {
        QPointF crossing;
        // A beam that ends above the depth or starts below it adds nothing, so the result can be
        // shorter than the beams and its indices need not match theirs. With beams reaching from 0
        // to 10 and from 0 to 20, depth 15 gives one point. CalibrationZonePoints::recalculate
        // compares the sizes to notice this.
        if (line.intersects(beam, &crossing) == QLineF::BoundedIntersection)
            crossings.append(crossing);
    }
    return crossings;
}

// Gives exactly one point per beam, in the same order, by falling back to the end nearer to where
// the extended beam would meet the depth. A beam from (0, 0) to (10, 10) asked at depth 15 meets
// the line at (15, 15), which is 30 from the first end and 10 from the second, so (10, 10) is
// taken.
QVector<QPointF> ScanPA::clampedBeamCrossingsAtDepth(const QVector<QLineF>& beams, double depth)
{
    const QLineF line = depthLine(depth);
    QVector<QPointF> crossings;
    crossings.reserve(beams.size());
    for (const QLineF& beam : beams) {
        QPointF meeting;
        const QLineF::IntersectionType kind = line.intersects(beam, &meeting);
        if (kind == QLineF::BoundedIntersection) {
            crossings.append(meeting);
            continue;
        }
        // A beam parallel to the depth line has no meeting point, and Qt then gives none to
        // measure from. The origin stands in, so the end nearer to it is chosen; on a tie the
        // second end wins.
        if (kind == QLineF::NoIntersection)
            meeting = QPointF(0.0, 0.0);
        crossings.append(
            manhattan(beam.p1(), meeting) < manhattan(beam.p2(), meeting) ? beam.p1() : beam.p2());
    }
    return crossings;
}

// Turns a path into a fraction of the first beam and places a point at that same fraction on each
// beam. With a start path of 10, a first beam 50 long and a path of 30, t is 0.4. A path outside
// the beam gives the origin for each beam instead of an empty list, so that indices still match
// the beams.
QVector<QPointF> ScanPA::beamPointsAtPath(const QVector<QLineF>& beams, double startPath, double path)
{
    QVector<QPointF> points;
    if (beams.isEmpty())
        return points;
    const double length = beams.first().length();
    // May divide by zero; the infinity or NaN that results is caught by the test that follows,
    // before t is used.
    const double t = (path - startPath) / length;
    // A first beam without length places no point: no crossing for any.
    if (!(length > 0.0) || !std::isfinite(t) || t < 0.0 || t > 1.0)
        return QVector<QPointF>(beams.size(), QPointF(0.0, 0.0));
    points.reserve(beams.size());
    for (const QLineF& beam : beams)
        points.append(beam.p1() + t * (beam.p2() - beam.p1()));
    return points;
}

// The count is raised to at least 0 before the conversion to unsigned, since a negative one would
// wrap to a huge number of samples.
QVector<int> ScanPA::sampleIndicesOfPoints(
    const QVector<QLineF>& beams, const QVector<QPointF>& points, int samplesPerBeam)
{
    // A window of length 1 over samplesPerBeam samples: the fraction along
    // the beam times the count.
    return sampleIndicesOfPoints(
        beams, points, samplesPerBeam, SampleAxis::ofWindow(0.0, 1.0, unsigned(qMax(0, samplesPerBeam))), 0.0, 1.0);
}

// Chooses between the scan's own axis and one built from the wedge delay's stored window. The
// scan's axis applies only when bucket count, start and range all agree with the current ones.
SampleAxis ScanPA::wedgeDelayAxis() const
{
    Transaction read(true);
    const unsigned samples = wedgeDelayBucketsPerBeam()->value().value();
    const double startPath = wedgeDelayStartPath()->value().value();
    const double rangePath = wedgeDelayRangePath()->value().value();
    // The paths are compared exactly, without a tolerance: the smallest difference selects the
    // axis built from the wedge delay's own numbers.
    if (samples == sampling().bucketsPerBeam()->value().value()
        && startPath == paths().startPath()->value().value()
        && rangePath == paths().rangePath()->value().value())
        return SampleAxis::of(this);
    return SampleAxis::ofWindow(startPath, rangePath, samples);
}

// Each point is turned into a fraction of its beam, then into a path, which the axis maps to a
// sample. With a start path of 10, a range of 50 and a point 0.4 along the beam, the axis is asked
// for path 30. Pairs are handled up to the shorter of the two lists.
QVector<int> ScanPA::sampleIndicesOfPoints(const QVector<QLineF>& beams, const QVector<QPointF>& points,
    int samplesPerBeam, const SampleAxis& axis, double startPath, double rangePath)
{
    QVector<int> indices;
    const int n = std::min(beams.size(), points.size());
    indices.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double length = beams[i].length();
        // A beam without a point, a beam without length or a count of zero gives -1 and not a
        // skipped entry, so that result i still belongs to beam i.
        if (atOrigin(points[i]) || !(length > 0.0) || samplesPerBeam <= 0) {
            indices.append(-1);
            continue;
        }
        // A distance has no sign, so the point is taken to lie on the beam, ahead of its first
        // end.
        const double fraction = QLineF(beams[i].p1(), points[i]).length() / length;
        // A point at the beam's end (a crossing clamped to it) is its last
        // bucket: the samples past the window lie further along the beam.
        const double sample
            = fraction >= 1.0 ? samplesPerBeam : roundHalfUp(axis.sampleAt(startPath + fraction * rangePath));
        // Keeps the index within 0 to samplesPerBeam - 1: with 100 samples, 100 becomes 99 and -1
        // becomes 0. The bounds are tested on the double, so an out-of-range number is not
        // converted to int.
        indices.append(sample >= samplesPerBeam ? samplesPerBeam - 1 : sample < 0.0 ? 0 : int(sample));
    }
    return indices;
}

// --- zone limits ---

ScanPA::CalibrationZoneLimit::CalibrationZoneLimit(
    ScanPA* scan, const QString& name, Side side, bool wizardZone, ReferenceLeaf* referenceType)
    : LeafOutput(scan, name, true)
    , mScan(scan)
    , mSide(side)
    , mWizardZone(wizardZone)
    , mReferenceType(referenceType)
{
    Transaction guard(false);
    if (mReferenceType)
        addDependency(mReferenceType);
    // Remembers the type for which the path dependency is made. A later change of type needs it to
    // find the dependency to drop, because the leaf then holds the new type.
    mReferenceInputType = referenceTypeOf(mReferenceType);
    addReferenceDependency(mReferenceInputType);
    addDependency(scan->focalLaws().interExitPointList());
}

// The depth types read the exit-point list, on which every limit depends
// anyway; Radius reads the start or the stop path.
param::Param* ScanPA::CalibrationZoneLimit::referenceInput(int type) const
{
    if (type != RefType::Radius)
        return nullptr;
    // The casts give both branches of the conditional one common pointer type.
    return mSide == Minimum ? static_cast<Param*>(mScan->paths().startPath())
                            : static_cast<Param*>(mScan->paths().stopPath());
}

void ScanPA::CalibrationZoneLimit::addReferenceDependency(int type)
{
    if (Param* input = referenceInput(type))
        addDependency(input);
}

void ScanPA::CalibrationZoneLimit::removeReferenceDependency(int type)
{
    if (Param* input = referenceInput(type))
        removeDependency(input);
}

// Both types are needed because referenceInput finds the dependency from the type alone. On a
// minimum limit, going from Radius to Thickness drops the start path; going back adds it again.
void ScanPA::CalibrationZoneLimit::switchReferenceDependency(int newType, int oldType)
{
    if (newType == oldType)
        return;
    removeReferenceDependency(oldType);
    addReferenceDependency(newType);
}

void ScanPA::CalibrationZoneLimit::notifyDependencyAffected(const Param* dependency)
{
    // The type the dependencies were made for stands for the committed one:
    // a rolled-back change of type switches back the same way.
    if (mReferenceType && dependency && dependency->objectName() == mReferenceType->objectName()) {
        // The leaf is read anew here while mReferenceInputType still names the previous type. It
        // is overwritten only after the switch has used it.
        const int type = referenceTypeOf(mReferenceType);
        switchReferenceDependency(type, mReferenceInputType);
        mReferenceInputType = type;
    }
    markDirty();
}

// Radius copies the scan's start or stop path; the depth types search the exit points. With any
// other type the last value stays and the call still succeeds. Exit points that are invalid or
// empty make it fail, and empty ones also reset the value to 0.
bool ScanPA::CalibrationZoneLimit::recalculate()
{
    const int type = referenceTypeOf(mReferenceType);
    if (type == RefType::Radius) {
        mValue = mSide == Minimum ? mScan->paths().startPath()->value().value() : mScan->paths().stopPath()->value().value();
        return true;
    }
    if (!isDepthType(type))
        return true;
    const InterExitPointList* list = mScan->focalLaws().interExitPointList();
    if (!list->isValid())
        return false;
    const QVector<InterExitPoint>& records = list->value();
    if (records.isEmpty()) {
        mValue = 0.0;
        return false;
    }
    // The common band of the beams for a calibration zone, the band of any
    // beam for the wizard's.
    const bool largest = (mSide == Minimum) != mWizardZone;
    // For two beams covering depths 2 to 20 and 5 to 30, a calibration zone gets 5 to 20, which
    // both cross, and the wizard's gets 2 to 30.
    double limit = 0.0;
    for (int i = 0; i < records.size(); ++i) {
        const double z = mSide == Minimum ? records[i].startPathPoint.z() : records[i].stopPathPoint.z();
        // The first record always seeds the limit, so the initial 0.0 never competes with real
        // depths.
        if (i == 0 || (largest ? z > limit : z < limit))
            limit = z;
    }
    mValue = limit;
    return true;
}

// --- user start and range ---

namespace {

// Picks the depth or the path label by the current reference type, and an empty name for any other
// type. The texts passed in are the translation keys, so they are shown as they are when no
// translation is found.
QString zoneName(
    const ScanPA::ReferenceLeaf* referenceType, const char* context, const char* depth, const char* path)
{
    const int type = referenceTypeOf(referenceType);
    if (isDepthType(type))
        return QCoreApplication::translate(context, depth);
    if (type == RefType::Radius)
        return QCoreApplication::translate(context, path);
    return QString();
}

} // namespace

// Both limits must exist before the start is built, since adjust reads them without a null test.
ScanPA::CalibrationZoneUserStart::CalibrationZoneUserStart(ScanPA* scan, const QString& name,
    ReferenceLeaf* referenceType, CalibrationZoneLimit* min, CalibrationZoneLimit* max)
    : LeafInputAdj(scan, name, 0.0, true)
    , mReferenceType(referenceType)
    , mMin(min)
    , mMax(max)
{
    Transaction guard(false);
    if (mReferenceType)
        addDependency(mReferenceType);
    addDependency(mMin);
    addDependency(mMax);
}

QString ScanPA::CalibrationZoneUserStart::uiNameShort() const
{
    return zoneName(mReferenceType, "ScanPA::CalibrationZoneUserStart", "Box Start Depth", "Box Start Path");
}

param::Param::WidgetProps ScanPA::CalibrationZoneUserStart::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

// Keeps the start from the minimum up to just over 0.05 short of the maximum, which leaves room
// for the smallest range that CalibrationZoneUserRange::adjust falls back to. With limits 5 and
// 20, a request of 2 gives 5 and one of 25 gives 19.949999.
datatype::Length ScanPA::CalibrationZoneUserStart::adjust(const datatype::Length& requested) const
{
    const double min = mMin->value().value();
    const double max = mMax->value().value();
    const double v = requested.value();
    if (min > v)
        return min;
    const double hi = max - 0.05 - 1e-6;
    return v > hi ? hi : v;
}

ScanPA::CalibrationZoneUserRange::CalibrationZoneUserRange(ScanPA* scan, const QString& name,
    ReferenceLeaf* referenceType, CalibrationZoneLimit* max, CalibrationZoneUserStart* start)
    : LeafInputAdj(scan, name, 5.0, true)
    , mReferenceType(referenceType)
    , mMax(max)
    , mStart(start)
{
    Transaction guard(false);
    addDependency(mMax);
    addDependency(mStart);
}

QString ScanPA::CalibrationZoneUserRange::uiNameShort() const
{
    return zoneName(mReferenceType, "ScanPA::CalibrationZoneUserRange", "Box Range Depth", "Box Range Path");
}

param::Param::WidgetProps ScanPA::CalibrationZoneUserRange::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

// Shortens the range so that start plus range ends 1e-6 below the maximum. With start 10 and
// maximum 20, a request of 15 gives 9.999999 and one of 5 is kept. The result depends on the start
// already adjusted, hence the dependency on it.
datatype::Length ScanPA::CalibrationZoneUserRange::adjust(const datatype::Length& requested) const
{
    const double s = mStart->value().value();
    const double max = mMax->value().value();
    if (s > max)
        return 0.05;
    const double hi = max - 1e-6;
    // When less than 0.05 is left below the limit, the floor of 0.05 wins over the limit.
    if (s + requested.value() > hi)
        return std::max(hi - s, 0.05);
    return requested;
}

// --- beam window ---

ScanPA::CalibrationZoneBeamStart::CalibrationZoneBeamStart(ScanPA* scan, const QString& name)
    : LeafRTInput(scan, name, 0u, true)
    , mScan(scan)
{
    Transaction guard(false);
    addDependency(scan->elements().beamQty());
}

QString ScanPA::CalibrationZoneBeamStart::uiNameShort() const
{
    return QCoreApplication::translate("ScanPA::CalibrationZoneBeamStart", "Zone Beam Start");
}

param::Param::WidgetProps ScanPA::CalibrationZoneBeamStart::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

// Leaves at least two beams from the start on: with 16 beams the last start is 14, for beams 14
// and 15. Below two beams the unsigned subtraction would wrap, so 0 is given instead.
datatype::Index ScanPA::CalibrationZoneBeamStart::max() const
{
    const unsigned beams = mScan->elements().beamQty()->value().value();
    return beams >= 2 ? beams - 2 : 0u;
}

bool ScanPA::CalibrationZoneBeamStart::isValidValue(const datatype::Index& v) const
{
    const unsigned beams = mScan->elements().beamQty()->value().value();
    // With fewer than two beams no start is valid, not even the 0 that max() reports.
    if (beams < 2)
        return false;
    return LeafRTInput::isValidValue(v);
}

bool ScanPA::CalibrationZoneBeamStart::setVariantValue(const QVariant& value)
{
    // The refusal is asked first; a refused value never reaches the base class's setter.
    return !refusesUnfit(value) && LeafRTInput::setVariantValue(value);
}

ScanPA::CalibrationZoneBeamRange::CalibrationZoneBeamRange(
    ScanPA* scan, const QString& name, CalibrationZoneBeamStart* beamStart)
    : LeafInputAdj(scan, name, 1024u, false)
    , mScan(scan)
    , mBeamStart(beamStart)
{
    Transaction guard(false);
    addDependency(scan->elements().beamQty());
    addDependency(mBeamStart);
}

QString ScanPA::CalibrationZoneBeamRange::uiNameShort() const
{
    return QCoreApplication::translate("ScanPA::CalibrationZoneBeamRange", "Zone Beam Range");
}

param::Param::WidgetProps ScanPA::CalibrationZoneBeamRange::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

// The full beam count, whatever the start. The part of it that the start takes up is considered in
// adjust, not here.
BaseType<unsigned int> ScanPA::CalibrationZoneBeamRange::max() const
{
    return mScan->elements().beamQty()->value().value();
}

QDomElement ScanPA::CalibrationZoneBeamRange::saveXml(param::ParamDoc& doc) const
{
    // Relies on the order of the document roles: up to and including extended, a null element is
    // returned and the range is not written.
    if (doc.role() <= param::ParamDoc::extended)
        return QDomElement();
    return LeafInputAdj::saveXml(doc);
}

BaseType<unsigned int> ScanPA::CalibrationZoneBeamRange::adjust(const BaseType<unsigned int>& requested) const
{
    const unsigned beams = mScan->elements().beamQty()->value().value();
    return param::adjustedBeamRange(requested.value(), mBeamStart->value().value(), beams);
}

// --- outline ---

ScanPA::CalibrationZonePoints::CalibrationZonePoints(ScanPA* scan, const QString& name, bool wizardZone,
    ReferenceLeaf* referenceType, CalibrationZoneUserStart* start, CalibrationZoneUserRange* range,
    CalibrationZoneBeamStart* beamStart, CalibrationZoneBeamRange* beamRange)
    : Output(scan, name)
    , mScan(scan)
    , mWizardZone(wizardZone)
    , mReferenceType(referenceType)
    , mStart(start)
    , mRange(range)
    , mBeamStart(beamStart)
    , mBeamRange(beamRange)
{
    Transaction guard(false);
    addInput(scan->focalLaws().interExitPointList());
    addInput(mStart);
    addInput(mRange);
    addInput(mBeamStart);
    addInput(mBeamRange);
}

// Projects the exit points of the window's beams onto the x-z plane, with z as the line's y, which
// is the layout depthLine expects.
QVector<QLineF> ScanPA::CalibrationZonePoints::zoneBeamLines() const
{
    Transaction read(true);
    QVector<QLineF> lines;
    if (!mBeamStart->isValid() || !mBeamRange->isValid())
        return lines;
    const QVector<InterExitPoint>& records = mScan->focalLaws().interExitPointList()->value();
    // 64-bit arithmetic keeps start plus range from wrapping as an unsigned sum would. A start of
    // 4 with a range of 1024 over 16 records ends at 16.
    const qint64 first = mBeamStart->value().value();
    // Never past the records the list holds, whatever the window says.
    const qint64 end = std::min<qint64>(first + qint64(mBeamRange->value().value()), records.size());
    for (qint64 i = first; i < end; ++i) {
        const InterExitPoint& record = records[int(i)];
        // A record that starts at zero in x and z is left out, so a line's index is not its beam
        // number.
        if (record.startPathPoint.x() == 0.0 && record.startPathPoint.z() == 0.0)
            continue;
        lines.append(QLineF(QPointF(record.startPathPoint.x(), record.startPathPoint.z()),
            QPointF(record.stopPathPoint.x(), record.stopPathPoint.z())));
    }
    return lines;
}

// Builds a closed polygon from the near and far points of each beam in the window. It fails when
// an input is invalid or no beam is left; a band that cannot be outlined succeeds with an empty
// polygon.
bool ScanPA::CalibrationZonePoints::recalculate() const
{
    Transaction read(true);
    for (const Param* input :
        { static_cast<const Param*>(mScan->paths().startPath()), static_cast<const Param*>(mScan->elements().beamQty()),
            static_cast<const Param*>(mStart), static_cast<const Param*>(mRange),
            static_cast<const Param*>(mBeamStart), static_cast<const Param*>(mBeamRange),
            static_cast<const Param*>(mScan->focalLaws().interExitPointList()) }) {
        if (!input->isValid())
            return false;
    }
    const QVector<QLineF> beams = zoneBeamLines();
    if (beams.isEmpty())
        return false;
    // The stored polygon is edited in place, and cleared only after the checks, so a failed call
    // leaves the former outline untouched.
    QPolygonF& polygon = storedValue();
    polygon.clear();
    const double s = mStart->value().value();
    const double r = mRange->value().value();
    const int type = referenceTypeOf(mReferenceType);
    QVector<QPointF> a;
    QVector<QPointF> b;
    if (isDepthType(type) && !mWizardZone) {
        a = beamCrossingsAtDepth(beams, s);
        b = beamCrossingsAtDepth(beams, s + r);
        // A band that some beam of the window does not cross has no outline.
        if (a.size() < beams.size() || b.size() < beams.size())
            return true;
    } else if (isDepthType(type)) {
        // The wizard's band may reach past some beams, so the outline follows the ends of those
        // beams instead of vanishing.
        a = clampedBeamCrossingsAtDepth(beams, s);
        b = clampedBeamCrossingsAtDepth(beams, s + r);
    } else if (type == RefType::Radius) {
        // The zone's start is a path counted from the same zero as the scan's, so the scan's start
        // path has to be taken off to get the position along the beam.
        const double p0 = mScan->paths().startPath()->value().value();
        a = beamPointsAtPath(beams, p0, s);
        b = beamPointsAtPath(beams, p0, s + r);
    }
    // Near points go in forwards and far points backwards, so the line runs round the zone without
    // crossing itself. Three beams give a0 a1 a2 b2 b1 b0.
    polygon << a;
    for (int i = b.size() - 1; i >= 0; --i)
        polygon << b[i];
    // A beam whose two points coincide is dropped with its partner.
    for (int j = b.size() - 1; j >= 0; --j) {
        // Partners lie at equal distances from the two ends: of six points, 2 pairs with 3 and 0
        // with 5. Working from the innermost pair outwards keeps this true after a removal, as
        // both neighbours close up evenly.
        const int partner = polygon.size() - 1 - j;
        if (j >= polygon.size() || partner <= j)
            continue;
        const QPointF d = polygon[j] - polygon[partner];
        if (std::fabs(d.x()) <= 1e-12 && std::fabs(d.y()) <= 1e-12) {
            // The partner has the higher index and goes first; removing j first would shift it.
            polygon.remove(partner);
            polygon.remove(j);
        }
    }
    // Repeats the first point to close the outline; an empty polygon stays empty.
    if (!polygon.isEmpty())
        polygon << polygon.first();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::CalibrationZoneLimit, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::CalibrationZoneUserStart, LeafInputAdj)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::CalibrationZoneUserRange, LeafInputAdj)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::CalibrationZoneBeamStart, LeafRTInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::CalibrationZoneBeamRange, LeafInputAdj)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::CalibrationZonePoints, Output)

} // namespace zel::config
