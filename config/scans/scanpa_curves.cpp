// The phased-array calibrations: the measured sensitivity and wedge-delay
// curves with their merges and checks, their correction tables, the
// tolerance bounds, and the curves' XML form.
#include "config/scans/scanpa.h"

#include "config/curves/sizingcurve.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"

#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fit.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel::config {

using param::Transaction;
using RefType = enums::wizard::ReferenceType;
using Points = ScanPA::ACCurveParam::Points;

namespace {

// Raw amplitudes: 16376 is 100 %, 32752 is 200 %.
constexpr double RawPerPercent = 32752 * 0.005;

// Saturates instead of wrapping in the cast to 16 bits: 80 % gives 13100.8 and so 13101, while 201
// % gives 32916, which does not fit and becomes 32767.
qint16 rawOfPercent(double percent)
{
    const double raw = roundHalfUp(percent * RawPerPercent);
    return qint16(std::clamp(raw, -32768.0, 32767.0));
}

// A merged amplitude stays a raw amplitude: two strong echoes do not wrap,
// a vanished echo (or a logarithm of nothing) gives 0.
qint16 clampAmplitude(double amplitude)
{
    // The finite test must come first: a NaN compares false with everything and would slip past
    // the <= test into the cast.
    if (!std::isfinite(amplitude) || amplitude <= 0.0)
        return 0;
    return qint16(std::min(std::trunc(amplitude), 32767.0));
}

// Tells apart the two geometries used below: these types place the reference at a depth, Radius
// places it at a path along the beam, and every other type has no crossing.
bool isDepthType(int type)
{
    return type == RefType::Thickness || type == RefType::DepthSDH;
}

// Projects each focal law's beam on the x-z plane; y is dropped. One line comes out per point, in
// the same order, so a beam's index is also its point's index. The line runs from startpath to
// stoppath.
QVector<QLineF> beamsOf(const Points& points)
{
    QVector<QLineF> beams;
    beams.reserve(points.size());
    for (const ScanPA::Point& p : points)
        beams.append(
            QLineF(QPointF(p.startpath.x(), p.startpath.z()), QPointF(p.stoppath.x(), p.stoppath.z())));
    return beams;
}

// Six significant digits, as the C library's %g prints them (−0 keeps its
// sign).
QString numberText(double v)
{
    if (v == 0.0 && std::signbit(v))
        return QStringLiteral("-0");
    // Six digits make the saved text lossy: 12.34567 is written as 12.3457, so a curve read back
    // need not equal the one saved bit for bit.
    return QString::number(v, 'g', 6);
}

QString pointText(const datatype::Point3d& p)
{
    // Writes the form readPoint3d() takes back: one separator character and no space after it. The
    // three-argument arg() fills all places in one pass.
    return QStringLiteral("%1,%2,%3").arg(numberText(p.x()), numberText(p.y()), numberText(p.z()));
}

// On failure out keeps its old value, as it does in the other readers here.
bool readDouble(const QString& text, double& out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool readAmplitude(const QString& text, qint16& out)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    // The range is tested on the int, before narrowing, so 40000 is refused rather than turned
    // into a negative amplitude. Negative amplitudes within 16 bits are accepted.
    if (!ok || v < -32768 || v > 32767)
        return false;
    out = qint16(v);
    return true;
}

bool readOffset(const QString& text, quint32& out)
{
    // A minus sign is refused explicitly, after trimming, so that no negative number can become a
    // huge unsigned offset. The whole unsigned 32-bit range is accepted, since the marker for no
    // crossing has to survive a save and load.
    if (text.trimmed().startsWith(QLatin1Char('-')))
        return false;
    bool ok = false;
    const quint32 v = text.toUInt(&ok, 10);
    if (!ok)
        return false;
    out = v;
    return true;
}

// Three C-locale numbers separated by one character each, nothing after
// them; "nan" and "inf" are no coordinates, and a number is read whole.
bool readPoint3d(const QString& text, datatype::Point3d& out)
{
    // The atomic group (?>...) stops the matcher from giving digits back. Without it "12345" would
    // pass as 1, 3 and 5 with 2 and 4 taken as separators; with it the first number swallows all
    // five digits and the match fails. Since the separator is exactly one character, "1,2,3" is
    // read but "1, 2, 3" is not.
    static const QString number = QStringLiteral("((?>[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?))");
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\s*") + number + QStringLiteral(".") + number + QStringLiteral(".") + number));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        // The pattern checks only the shape. A number such as 1e999 fits it and is turned down
        // here.
        if (!readDouble(match.captured(i + 1), v[i]))
            return false;
    }
    out = datatype::Point3d(v[0], v[1], v[2]);
    return true;
}

// All five children are required, looked up by their exact lower-case names in any order; unknown
// children are ignored. The chain stops at the first failure and may leave the point half filled,
// so the caller must drop it when this returns false.
bool readPoint(const QDomElement& element, ScanPA::Point& point)
{
    const auto text = [&element](const char* name, QString& out) {
        const QDomElement child = element.firstChildElement(QLatin1String(name));
        if (child.isNull())
            return false;
        out = child.text();
        return true;
    };
    QString angle, amplitude, offset, start, stop;
    return text("angle", angle) && text("amplitude", amplitude) && text("offset", offset)
        && text("startpath", start) && text("stoppath", stop) && readDouble(angle, point.angle)
        && readAmplitude(amplitude, point.amplitude) && readOffset(offset, point.offset)
        && readPoint3d(start, point.startpath) && readPoint3d(stop, point.stoppath);
}

} // namespace

// --- curves ---

ScanPA::ACCurveParam::ACCurveParam(ScanPA* scan, const QString& name, CalibrationStatus* status)
    : Input(scan, name)
    , mScan(scan)
{
    Transaction guard(false);
    // The curve sits between two parts of the status: it depends on the status's guard, and the
    // status depends on the curve. An affected dependency ends in notifyDependencyAffected(),
    // which drops the points.
    addDependency(status->guard());
    status->addDependency(this);
}

ScanPA::ACCurveParam::~ACCurveParam() = default;

// The common way to replace the points, used by the setters, the clearing methods and the loader.
// The comparison with value() has to come before ParamT::setValue(), as afterwards old and new
// could no longer be told apart. The sensitivity curve never sends the notice.
void ScanPA::ACCurveParam::store(const Points& points)
{
    // The measured wedge delays give the focal laws' correction.
    if (mScan && this == mScan->wedgeDelayCurve() && points != value())
        DeviceSetupNotice::send(this);
    ParamT::setValue(points);
}

// Guards every access to the measurement by the curve's own index: the merges and
// setPointsInZone() read measured[i] without a further bounds test and rely on this.
bool ScanPA::ACCurveParam::matchesSize(const Points& measured) const
{
    if (measured.size() == value().size())
        return true;
    logger::error(QStringLiteral("%1: a measurement of %2 points does not fit the curve's %3 points")
                      .arg(path())
                      .arg(measured.size())
                      .arg(value().size()));
    return false;
}

// An empty curve takes the measurement as it is; a filled one is only ever refined by merging, so
// a fresh calibration needs clearPoints() first. False means nothing was stored: an empty
// measurement for an empty curve, a wrong number of points, or a merge that refused.
bool ScanPA::ACCurveParam::setValue(const Points& measured)
{
    Transaction guard(false);
    if (value().isEmpty()) {
        if (measured == value())
            return false;
        store(measured);
        return true;
    }
    if (!matchesSize(measured))
        return false;
    // The merge is the derived curve's own. It reports refusal with an empty list, which the size
    // test below recognises because the stored curve is known not to be empty here.
    const Points merged = mergeInZone(measured);
    // A merge that cannot place the measurement refuses it (it said why).
    if (merged.size() != value().size())
        return false;
    store(merged);
    return true;
}

// Goes through store(), so emptying a filled wedge-delay curve also sends the device setup notice.
void ScanPA::ACCurveParam::clearPoints()
{
    Transaction guard(false);
    store(Points());
}

// Which dependency changed does not matter: the measurement no longer belongs to the present setup
// and is dropped whole.
void ScanPA::ACCurveParam::notifyDependencyAffected(const Param*)
{
    clearPoints();
}

// Zeroes amplitudes only; angles, offsets and paths stay. Zero also serves as "not measured":
// after clearing a zone, setPointsInZone() copies new amplitudes into it, whereas a merge would
// leave the zeros standing.
void ScanPA::ACCurveParam::clearAmplitudes(unsigned beamStart, unsigned beamRange)
{
    Transaction guard(false);
    Points points = value();
    // Summed in 64 bits because start plus range could wrap as unsigned, then cut to the curve:
    // with 10 points, start 8 and range 5 the end is 10 and beams 8 and 9 are cleared. A start
    // beyond the curve clears nothing.
    const qint64 end = std::min<qint64>(qint64(beamStart) + beamRange, points.size());
    for (qint64 i = beamStart; i < end; ++i)
        points[int(i)].amplitude = 0;
    store(points);
}

// Stores a measurement in one of three ways: whole into an empty curve, even outside the zone;
// merged if the zone already holds an amplitude; otherwise by copying the zone's amplitudes alone.
// False leaves the curve as it was.
bool ScanPA::ACCurveParam::setPointsInZone(const Points& measured, unsigned beamStart, unsigned beamRange)
{
    Transaction guard(false);
    if (value().isEmpty()) {
        store(measured);
        return true;
    }
    if (!matchesSize(measured))
        return false;
    Points points = value();
    const qint64 end = std::min<qint64>(qint64(beamStart) + beamRange, points.size());
    bool measuredBefore = false;
    for (qint64 i = beamStart; i < end; ++i) {
        // One non-zero amplitude is enough to treat the whole zone as measured and to take the
        // merge for it.
        if (points[int(i)].amplitude != 0) {
            measuredBefore = true;
            break;
        }
    }
    if (measuredBefore) {
        // What the zone means here depends on the curve: the sensitivity merge keeps to it, the
        // wedge-delay merge ignores it and covers every beam.
        points = merge(measured, beamStart, beamRange);
        if (points.size() != value().size())
            return false;
    } else {
        for (qint64 i = beamStart; i < end; ++i)
            points[int(i)].amplitude = measured[int(i)].amplitude;
    }
    store(points);
    return true;
}

// A filled curve must have one point per beam of the present element setup; otherwise the result
// is 0 and the reason is left untouched. An empty curve skips that test and is left to Input.
int ScanPA::ACCurveParam::checkValue(QString& reason) const
{
    Transaction read(true);
    if (!value().isEmpty() && unsigned(value().size()) != mScan->elements().beamQty()->value().value())
        return 0;
    return Input::checkValue(reason);
}

QList<int> ScanPA::ACCurveParam::referenceSampleIndices(double reference) const
{
    return referenceSampleIndices(reference, value());
}

// Finds, for each beam, the sample at which the reference should appear. The result has either one
// entry per point or none at all: it is empty without points, for a reference type that is neither
// depth nor radius, or when the crossings do not pair up with the beams. Single entries can be
// negative for a beam that has no usable crossing, so callers check both the size and each index.
QList<int> ScanPA::ACCurveParam::referenceSampleIndices(double reference, const Points& points) const
{
    if (points.isEmpty())
        return {};
    Transaction read(true);
    const unsigned samples = mScan->wedgeDelayBucketsPerBeam()->value().value();
    const int type = mScan->wedgeDelayReferenceType()->value().toInt();
    const double startPath = mScan->wedgeDelayStartPath()->value().value();
    const double rangePath = mScan->wedgeDelayRangePath()->value().value();
    const QVector<QLineF> beams = beamsOf(points);
    QVector<QPointF> crossings;
    if (isDepthType(type))
        crossings = beamCrossingsAtDepth(beams, reference);
    else if (type == RefType::Radius)
        crossings = beamPointsAtPath(beams, startPath, reference);
    // Also catches the types not handled above: their crossings stayed empty while there are
    // beams.
    if (crossings.size() != beams.size())
        return {};
    // Limits the unsigned count to the largest int before it becomes signed, so that it cannot
    // turn negative.
    const int n = int(std::min<unsigned>(samples, 0x7fffffffu));
    // The reference's sample where the digitiser took the window's samples,
    // as the measured offsets were.
    const QVector<int> indices
        = sampleIndicesOfPoints(beams, crossings, n, mScan->wedgeDelayAxis(), startPath, rangePath);
    return QList<int>(indices.begin(), indices.end());
}

// Returns the largest distance between measured and expected reference position over the beams.
// Beams without a crossing are skipped, so 0 can also mean that nothing was comparable;
// isWithinTolerance() is the stricter test, as it fails on such a beam.
double ScanPA::ACCurveParam::maxReferenceDeviation(const Points& points) const
{
    Transaction read(true);
    const QList<int> reference
        = referenceSampleIndices(mScan->wedgeDelayReference()->value().value(), points);
    const double samples = mScan->wedgeDelayBucketsPerBeam()->value().value();
    // Without a window there is no position to compare.
    if (reference.isEmpty() || samples <= 0.0)
        return 0.0;
    const SampleAxis axis = mScan->wedgeDelayAxis();
    const double startPath = mScan->wedgeDelayStartPath()->value().value();
    const double rangePath = mScan->wedgeDelayRangePath()->value().value();
    const bool radius = mScan->wedgeDelayReferenceType()->value() == RefType::Radius;
    double largest = 0.0;
    for (int i = 0; i < points.size() && i < reference.size(); ++i) {
        if (reference[i] < 0 || points[i].offset == AngularCalibrationCurve::NoCrossing)
            continue;
        const QPointF start(points[i].startpath.x(), points[i].startpath.z());
        const QPointF stop(points[i].stoppath.x(), points[i].stoppath.z());
        // Offset and reference index go through the same axis, so both become fractions of the
        // same beam and their difference is a true distance in the x-z plane.
        const QPointF measured
            = start + axis.fractionOf(points[i].offset, startPath, rangePath) * (stop - start);
        const QPointF expected = start + axis.fractionOf(reference[i], startPath, rangePath) * (stop - start);
        // Radius compares along the beam, depth only vertically. For a beam from (0,0) to (30,40)
        // and fractions 0.52 and 0.50 the deviation is 0.02 * 50 = 1.0 by path, but 0.02 * 40 =
        // 0.8 by depth.
        const double deviation
            = radius ? QLineF(measured, expected).length() : std::fabs(measured.y() - expected.y());
        largest = std::max(largest, deviation);
    }
    return largest;
}

// Turns both tolerance bounds into sample indices per beam and asks that every offset lie between
// them, bounds included: with 95 and 105, offset 95 passes and 106 fails. No points, no window or
// a single beam missing either bound gives false.
bool ScanPA::ACCurveParam::isWithinTolerance(const Points& points) const
{
    Transaction read(true);
    const QList<int> low = referenceSampleIndices(mScan->wedgeDelayToleranceAdjLow()->value().value(), points);
    const QList<int> high = referenceSampleIndices(mScan->wedgeDelayToleranceAdjHi()->value().value(), points);
    if (low.isEmpty() || low.size() != high.size() || low.size() != points.size())
        return false;
    for (int i = 0; i < points.size(); ++i) {
        // Must precede the casts below: a negative upper index made unsigned would become an
        // enormous bound and let nearly any offset pass.
        if (low[i] < 0 || high[i] < 0)
            return false;
        // Unsigned, as stored: an offset of no crossing lies above every bound.
        if (!(quint32(low[i]) <= points[i].offset && points[i].offset <= quint32(high[i])))
            return false;
    }
    return true;
}

double ScanPA::ACCurveParam::maxAmplitudeDeviation(const Points& points) const
{
    return maxAmplitudeDeviation(points, 0u, unsigned(points.size()));
}

// Returns percent, although the comparison is made in raw counts. With an 80 % reference (13101)
// an amplitude of 12000 deviates by 1101 counts, about 6.72 %. Echoes above and below the
// reference count alike.
double ScanPA::ACCurveParam::maxAmplitudeDeviation(const Points& points, unsigned first, unsigned count) const
{
    Transaction read(true);
    const int reference = rawOfPercent(mScan->gain().refAmplitude()->value().value());
    double largest = 0.0;
    const qint64 end = std::min<qint64>(qint64(first) + count, points.size());
    for (qint64 i = first; i < end; ++i) {
        const int deviation = std::abs(points[int(i)].amplitude - reference);
        // The largest value so far is kept in percent and rounded back to raw counts, so an equal
        // deviation does not replace it over a floating-point remainder.
        if (deviation > roundHalfUp(largest * RawPerPercent))
            largest = deviation * 200.0 / 32752.0;
    }
    return largest;
}

bool ScanPA::ACCurveParam::isAmplitudeWithinTolerance(const Points& points) const
{
    return isAmplitudeWithinTolerance(points, 0u, unsigned(points.size()));
}

// Both bounds are rounded to raw counts and included: 75 % and 85 % allow 12282 to 13920. An empty
// range of beams passes, unlike isWithinTolerance(), which refuses an empty list.
bool ScanPA::ACCurveParam::isAmplitudeWithinTolerance(
    const Points& points, unsigned first, unsigned count) const
{
    Transaction read(true);
    const qint16 low = rawOfPercent(mScan->sensitivityAmpToleranceAdjLow()->value().value());
    const qint16 high = rawOfPercent(mScan->sensitivityAmpToleranceAdjHi()->value().value());
    const qint64 end = std::min<qint64>(qint64(first) + count, points.size());
    for (qint64 i = first; i < end; ++i) {
        if (points[int(i)].amplitude < low || points[int(i)].amplitude > high)
            return false;
    }
    return true;
}

// --- merges ---

Points ScanPA::SensitivityCurve::mergeInZone(const Points& measured) const
{
    Transaction read(true);
    const Zone& zone = scan()->sensitivityZone();
    return merge(measured, zone.beamStart->value().value(), zone.beamRange->value().value());
}

// Adds the gain still missing in the new measurement to the gain the curve already asks for, beam
// by beam inside the zone; beams outside keep their amplitude. Adding decibels multiplies ratios,
// so the result is close to current * measured / reference: at 80 % (13101), a current 6550 and a
// measured 11000 give 5499.
Points ScanPA::SensitivityCurve::merge(const Points& measured, unsigned beamStart, unsigned beamRange) const
{
    Transaction read(true);
    const Points& current = value();
    if (!matchesSize(measured))
        return {};
    const double reference = scan()->gain().refAmplitude()->value().value();
    const double referenceRaw = rawOfPercent(reference);
    // Not cut to the curve's length, as the loop below already runs over the existing points only.
    const qint64 end = qint64(beamStart) + beamRange;
    Points merged;
    merged.reserve(current.size());
    for (int i = 0; i < current.size(); ++i) {
        Point point;
        point.angle = current[i].angle;
        point.amplitude = current[i].amplitude;
        if (i >= qint64(beamStart) && i < end) {
            // Computed before the amplitudes are tested: a measured 0 gives an infinity or NaN
            // here, which the first branch below then leaves unused.
            const double gain = 20.0 * std::log10(referenceRaw / measured[i].amplitude);
            // A beam without an echo on either side becomes 0, and a stored 0 stays 0 through
            // later merges; it takes a cleared or unmeasured zone to get a new value in.
            if (measured[i].amplitude <= 0 || current[i].amplitude <= 0) {
                point.amplitude = 0;
            } else if (!(std::fabs(gain) < 0.1)) {
                // Corrections under 0.1 dB, about 1.2 % in amplitude, never reach this point, so
                // repeated good measurements do not make the curve drift. The negated comparison
                // lets a NaN through on purpose of the clamp, which turns it into 0.
                const double currentGain = 20.0 * std::log10(referenceRaw / current[i].amplitude);
                point.amplitude = clampAmplitude(
                    (reference * 0.01 * 16376) / std::pow(10.0, (currentGain + gain) / 20.0));
            }
        }
        merged.append(point);
    }
    return merged;
}

// Passes the zone on to fit the common signature; the merge below does not use it.
Points ScanPA::WedgeDelayCurve::mergeInZone(const Points& measured) const
{
    Transaction read(true);
    const Zone& zone = scan()->wedgeDelayZone();
    return merge(measured, zone.beamStart->value().value(), zone.beamRange->value().value());
}

// Starts from the stored points and changes offsets only, for all beams whatever the zone. The
// measurement's angles, amplitudes and paths are not taken over. An empty result means refusal,
// with the cause already logged.
Points ScanPA::WedgeDelayCurve::merge(const Points& measured, unsigned, unsigned) const
{
    Transaction read(true);
    const Points& current = value();
    if (!matchesSize(measured))
        return {};
    // The expected samples are worked out on the stored beams, not on those of the new
    // measurement.
    const QList<int> reference = referenceSampleIndices(scan()->wedgeDelayReference()->value().value());
    if (reference.size() != current.size()) {
        logger::error(QStringLiteral("%1: no reference crossing to merge a measurement of %2 points into")
                          .arg(path())
                          .arg(measured.size()));
        return {};
    }
    Points merged = current;
    for (int i = 0; i < merged.size(); ++i) {
        const quint32 was = current[i].offset;
        const quint32 now = measured[i].offset;
        // A missing crossing is final: once a beam carries the marker, later merges keep it until
        // the curve is cleared and measured anew.
        if (reference[i] < 0 || was == AngularCalibrationCurve::NoCrossing
            || now == AngularCalibrationCurve::NoCrossing) {
            merged[i].offset = AngularCalibrationCurve::NoCrossing;
            continue;
        }
        // The residual adds to the previous deviation, without wrapping.
        const qint64 sum = qint64(now) + qint64(was) - qint64(reference[i]);
        // With reference 100, a stored 104 and a new 98 the sum is 102: the old deviation of +4
        // plus the residual of -2. The upper limit stays one below NoCrossing so that a large sum
        // cannot be mistaken for the marker.
        merged[i].offset
            = quint32(std::clamp<qint64>(sum, 0, qint64(AngularCalibrationCurve::NoCrossing) - 1));
    }
    return merged;
}

// --- curve XML ---

QDomElement ScanPA::ACCurveParam::saveXml(param::ParamDoc& doc) const
{
    // Writes one "point" element per beam with the five children readPoint() demands; a name
    // changed here must change there too. The scan type goes along as an attribute because
    // loadXml() accepts the points only for the same type.
    Transaction read(true);
    QDomElement element = Param::saveXml(doc);
    element.setAttribute(QStringLiteral("originalScanType"), mScan->scanType()->value().toString());
    const auto child = [&doc](QDomElement& parent, const char* name, const QString& text) {
        QDomElement e = doc.createElement(QLatin1String(name));
        e.appendChild(doc.createTextNode(text));
        parent.appendChild(e);
    };
    for (const Point& p : value()) {
        QDomElement point = doc.createElement(QStringLiteral("point"));
        child(point, "angle", numberText(p.angle));
        child(point, "amplitude", QString::number(p.amplitude));
        child(point, "offset", QString::number(p.offset));
        child(point, "startpath", pointText(p.startpath));
        child(point, "stoppath", pointText(p.stoppath));
        element.appendChild(point);
    }
    return element;
}

// Replaces the curve and does not merge: it ends in store(), not setValue(). The old points go
// first, so every early return leaves the curve empty. The points are gathered in a local list,
// and one bad entry rejects them all rather than leaving a partial curve.
void ScanPA::ACCurveParam::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    if (element.isNull()) {
        logger::error(
            QStringLiteral("Error parsing sensivity curve XML element at line %1").arg(element.lineNumber()));
        clearPoints();
        return;
    }
    // Emptied without a stamp yet; a rollback still finds the committed
    // points.
    if (!isAffected())
        storedCommittedValue() = storedValue();
    storedValue().clear();
    const QString type = element.attribute(QStringLiteral("originalScanType"));
    // A curve measured for another kind of scan is never loaded.
    if (type != mScan->scanType()->value().toString())
        return;
    Points points;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        // Any child node that is not an element has an empty tag name and counts as an error, XML
        // comments included. The tag's case is ignored here, while the names inside a point must
        // match exactly.
        if (child.tagName().toLower() != QLatin1String("point")) {
            logger::error(QStringLiteral("Error parsing calibration curve XML element at line: %1")
                              .arg(node.lineNumber()));
            clearPoints();
            return;
        }
        Point point;
        if (!readPoint(child, point)) {
            clearPoints();
            return;
        }
        points.append(point);
    }
    if (points != value())
        store(points);
}

// --- correction tables ---

ScanPA::SensitivityCorrection::SensitivityCorrection(ScanPA* scan, const QString& name)
    : Output(scan, name)
{
    // Uses the scan's curve and gain leaves at once, so they must exist before this table is
    // built.
    Transaction guard(false);
    addInput(scan->sensitivityCurve());
    addInput(scan->gain().refAmplitude());
}

QString ScanPA::SensitivityCorrection::uiNameShort() const
{
    return QStringLiteral("Sensitivity Correction Table");
}

QVariant ScanPA::SensitivityCorrection::variantValue() const
{
    QVariantList values;
    for (const datatype::Gain& gain : value())
        values << gain.value();
    return values;
}

// Gives each beam the gain in dB that lifts its measured amplitude to the reference: at 80 %, a
// raw 6550 is about 40 % and needs about 6.02 dB. Stronger echoes than the reference get a
// negative gain. The table is emptied before the inputs are checked, so a failed run leaves no old
// values behind.
bool ScanPA::SensitivityCorrection::recalculate() const
{
    Transaction read(true);
    QList<datatype::Gain>& table = storedValue();
    table.clear();
    const ScanPA* scan = parent<ScanPA>();
    if (!scan->sensitivityCurve()->isValid() || !scan->gain().refAmplitude()->isValid())
        return false;
    const double reference = scan->gain().refAmplitude()->value().value();
    for (const Point& p : scan->sensitivityCurve()->value()) {
        const double percent = p.amplitude * 200.0 / 32752.0;
        // No echo, no correction.
        table.append(p.amplitude > 0 ? 20.0 * std::log10(reference / percent) : 0.0);
    }
    return true;
}

ScanPA::WedgeDelayCorrection::WedgeDelayCorrection(ScanPA* scan, const QString& name)
    : Output(scan, name)
{
    // Lists all that recalculate() draws on, directly or through the reference indices and the
    // axis. A value newly used there has to be added here, or the table would not follow its
    // changes.
    Transaction guard(false);
    for (Param* input :
        { static_cast<Param*>(scan->wedgeDelayCurve()), static_cast<Param*>(scan->gain().refAmplitude()),
            static_cast<Param*>(scan->wedgeDelayReference()), static_cast<Param*>(scan->paths().velocity()),
            static_cast<Param*>(scan->wedgeDelayBucketsPerBeam()),
            static_cast<Param*>(scan->wedgeDelayRangePath()),
            // The reference indices also follow the reference type and the
            // window's start.
            static_cast<Param*>(scan->wedgeDelayReferenceType()),
            static_cast<Param*>(scan->wedgeDelayStartPath()),
            // And the samples' places: the scan's axis while the window is
            // the scan's own.
            static_cast<Param*>(scan->sampling().bucketsPerBeam()),
            static_cast<Param*>(scan->sampling().acquisitionFreq()),
            static_cast<Param*>(scan->sampling().subSampling()),
            static_cast<Param*>(scan->paths().startPath()), static_cast<Param*>(scan->paths().rangePath()),
            static_cast<Param*>(scan->paths().delayOffset()) })
        addInput(input);
}

QString ScanPA::WedgeDelayCorrection::uiNameShort() const
{
    return QStringLiteral("Wedge Delay Correction Table");
}

bool ScanPA::WedgeDelayCorrection::recalculate() const
{
    Transaction read(true);
    QList<datatype::Lapse>& table = storedValue();
    table.clear();
    const ScanPA* scan = parent<ScanPA>();
    const WedgeDelayCurve* curve = scan->wedgeDelayCurve();
    for (const Param* input :
        { static_cast<const Param*>(curve), static_cast<const Param*>(scan->gain().refAmplitude()),
            static_cast<const Param*>(scan->wedgeDelayReference()),
            static_cast<const Param*>(scan->paths().velocity()),
            static_cast<const Param*>(scan->wedgeDelayBucketsPerBeam()),
            static_cast<const Param*>(scan->wedgeDelayRangePath()) }) {
        if (!input->isValid())
            return false;
    }
    const double velocity = scan->paths().velocity()->value().value();
    const unsigned samples = scan->wedgeDelayBucketsPerBeam()->value().value();
    const double range = scan->wedgeDelayRangePath()->value().value();
    const Points& points = curve->value();
    if (points.isEmpty() || samples == 0)
        return true;
    const double span = range / velocity;
    // Also covers a zero velocity, whose quotient is infinite or NaN, before the velocity is used
    // as a divisor again below.
    if (!std::isfinite(span) || std::fabs(span) <= 1e-12)
        return true;
    // One sample's time: the spacing of the window's samples over the velocity.
    const double period = scan->wedgeDelayAxis().spacing() / velocity;
    const QList<int> reference = curve->referenceSampleIndices(scan->wedgeDelayReference()->value().value());
    if (reference.size() != points.size())
        return false;
    const int n = points.size();
    std::vector<double> x(static_cast<size_t>(n));
    std::vector<double> y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // One beam without a crossing fails the whole table, as the fit needs a delay for each.
        // The message counts focal laws from 1.
        if (reference[i] < 0 || points[i].offset == AngularCalibrationCurve::NoCrossing) {
            setFailureText(QCoreApplication::translate(
                "ScanPA::WedgeDelayCorrection", "%1 of %2: FL %3 doesn't intersect")
                               .arg(uiNameShort(), scan->uiNameShort(), QString::number(i + 1)));
            return false;
        }
        x[size_t(i)] = i;
        // The offset is widened to a signed type first: 98 against a reference of 100 must give
        // -2, where unsigned arithmetic would wrap to a huge number. An early echo thus yields a
        // negative delay.
        y[size_t(i)] = double(qint64(points[i].offset) - reference[i]) * period;
    }
    double c0 = y[0];
    double c1 = 0.0;
    double cov00 = 0.0, cov01 = 0.0, cov11 = 0.0, sumsq = 0.0;
    // One focal law has no slope: its own delay for all.
    if (n > 1) {
        // GSL's default handler ends the program on an error; with it off, the status returned by
        // the fit can be tested.
        curvemath::disableGslAbort();
        if (gsl_fit_linear(x.data(), 1, y.data(), 1, size_t(n), &c0, &c1, &cov00, &cov01, &cov11, &sumsq)
                != GSL_SUCCESS
            || !std::isfinite(c0) || !std::isfinite(c1)) {
            // Undoes whatever the failed fit left in the coefficients: the first beam's delay then
            // applies to all beams.
            c0 = y[0];
            c1 = 0.0;
        }
    }
    table.reserve(n);
    for (int i = 0; i < n; ++i) {
        double delay = c0 + c1 * i;
        double error = 0.0;
        // The estimate is the same line, c0 + c1 * i; its error figure is required by the call but
        // not used.
        if (n > 1)
            gsl_fit_linear_est(double(i), c0, c1, cov00, cov01, cov11, &delay, &error);
        table.append(delay);
    }
    return true;
}

// --- tolerance bounds ---

namespace {

// Ties a bound to the reference and the tolerance it is computed from, both within one
// transaction.
template <class Leaf> void dependOn(Leaf* leaf, param::Param* a, param::Param* b)
{
    Transaction guard(false);
    leaf->addDependency(a);
    leaf->addDependency(b);
}

} // namespace

ScanPA::SensitivityAmpToleranceAdjLow::SensitivityAmpToleranceAdjLow(ScanPA* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    dependOn(this, scan->gain().refAmplitude(), scan->sensitivityAmplitudeTolerance());
}

bool ScanPA::SensitivityAmpToleranceAdjLow::recalculate()
{
    const auto* scan = parent<ScanPA>();
    // Limited to the leaf's own minimum, so a wide tolerance around a low reference gives a range
    // that is narrower below than above. 80 with a tolerance of 5 gives 75.
    mValue = std::max(
        scan->gain().refAmplitude()->value().value() - scan->sensitivityAmplitudeTolerance()->value().value(),
        min().value());
    return true;
}

ScanPA::SensitivityAmpToleranceAdjHi::SensitivityAmpToleranceAdjHi(ScanPA* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    dependOn(this, scan->gain().refAmplitude(), scan->sensitivityAmplitudeTolerance());
}

bool ScanPA::SensitivityAmpToleranceAdjHi::recalculate()
{
    const auto* scan = parent<ScanPA>();
    // The counterpart above the reference, cut at the leaf's maximum: 80 with a tolerance of 5
    // gives 85 if the maximum allows it.
    mValue = std::min(
        scan->gain().refAmplitude()->value().value() + scan->sensitivityAmplitudeTolerance()->value().value(),
        max().value());
    return true;
}

ScanPA::WedgeDelayToleranceAdjLow::WedgeDelayToleranceAdjLow(ScanPA* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    dependOn(this, scan->wedgeDelayReference(), scan->wedgeDelayTolerance());
}

bool ScanPA::WedgeDelayToleranceAdjLow::recalculate()
{
    const auto* scan = parent<ScanPA>();
    // A depth or a path, depending on the reference type; isWithinTolerance() later turns it into
    // one sample index per beam.
    mValue = std::max(
        scan->wedgeDelayReference()->value().value() - scan->wedgeDelayTolerance()->value().value(),
        min().value());
    return true;
}

ScanPA::WedgeDelayToleranceAdjHi::WedgeDelayToleranceAdjHi(ScanPA* scan, const QString& name)
    : LeafOutput(scan, name, true)
{
    dependOn(this, scan->wedgeDelayReference(), scan->wedgeDelayTolerance());
}

bool ScanPA::WedgeDelayToleranceAdjHi::recalculate()
{
    const auto* scan = parent<ScanPA>();
    // Cut at the maximum only. Whether a beam really reaches this bound shows when it is converted
    // to a sample.
    mValue = std::min(
        scan->wedgeDelayReference()->value().value() + scan->wedgeDelayTolerance()->value().value(),
        max().value());
    return true;
}

// --- reference and tolerance of the wedge delay ---

bool ScanPA::WedgeDelayReference::setValue(const datatype::Length& v)
{
    Transaction guard(false);
    // Leaves before the notice, so writing the same value again does not disturb the device setup.
    if (isEqual(value(), v))
        return false;
    DeviceSetupNotice::send(this);
    return LeafInput::setValue(v);
}

param::Param::WidgetProps ScanPA::WedgeDelayReference::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

param::Param::WidgetProps ScanPA::WedgeDelayTolerance::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED | WP_LIVE_UPDATED;
}

namespace {

// Chooses the label by the same split as referenceSampleIndices(), so the name shown fits the way
// the value is used. For any other reference type it is empty. The leaf must have a ScanPA as
// parent.
QString byReferenceType(const param::Param* leaf, const char* context, const char* depth, const char* path)
{
    const auto* scan = leaf->parent<ScanPA>();
    Transaction read(true);
    const int type = scan->wedgeDelayReferenceType()->value().toInt();
    if (isDepthType(type))
        return QCoreApplication::translate(context, depth);
    if (type == RefType::Radius)
        return QCoreApplication::translate(context, path);
    return QString();
}

} // namespace

QString ScanPA::WedgeDelayReference::uiNameShort() const
{
    return byReferenceType(this, "ScanPA::WedgeDelayReference", "Reference Depth", "Reference Path");
}

QString ScanPA::WedgeDelayReference::uiNameLong() const
{
    return uiNameShort();
}

QString ScanPA::WedgeDelayReference::helpFile() const
{
    return LeafInput::helpFile();
}

QString ScanPA::WedgeDelayReference::helpString() const
{
    // The translation context differs from the one of the short name. Texts are looked up by
    // context and source together, so changing either loses the translation.
    return QCoreApplication::translate("Parameter::WedgeDelayReference",
        "Depth or Path of the reference used to calibrate the Wedge Delay.");
}

QString ScanPA::WedgeDelayTolerance::uiNameShort() const
{
    return byReferenceType(this, "ScanPA::WedgeDelayTolerance", "Tolerance Depth", "Tolerance Path");
}

QString ScanPA::WedgeDelayTolerance::uiNameLong() const
{
    return uiNameShort();
}

QString ScanPA::WedgeDelayTolerance::helpFile() const
{
    return LeafInput::helpFile();
}

QString ScanPA::WedgeDelayTolerance::helpString() const
{
    return QCoreApplication::translate("Parameter::WedgeDelayTolerance",
        "Sets the tolerance of the error in wedge delay, used in the delay correction wizard.");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::ACCurveParam, Input)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityCurve, ACCurveParam)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayCurve, ACCurveParam)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityCorrection, Output)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayCorrection, Output)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityAmpToleranceAdjLow, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::SensitivityAmpToleranceAdjHi, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayReference, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayTolerance, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayToleranceAdjLow, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::WedgeDelayToleranceAdjHi, LeafOutput)

} // namespace zel::config
