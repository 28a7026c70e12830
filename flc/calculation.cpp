/*
 * Computes the element delays, exit points, angles and near field of a scan's focal laws, for one
 * probe or a transmit and receive pair, with or without a wedge. checkInputs screens the raw
 * numbers; the constructor sizes the law list and time buffers, and throws a Result when validate
 * refuses the setup. run then sets the apertures, gets the focus points and traces both halves of
 * each law, writing into the caller's list. Element times pass through mTimes to finishHalf, which
 * turns them into delays. Failures during tracing are thrown and come back from run as a Result.
 */
#include "flc/calculation.h"

#include "flc/focalisationcontext.h"
#include "flc/focuspointcalculator.h"
#include "flc/interfacepositioncalculator.h"
#include "flc/vectoroperations.h"

#include "enums/catalogue.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zel::flc {

namespace {

using ScanType = enums::Scan::Type;

// The scan's angles and those of a Trace are in radians, while the angles stored in a law are in
// degrees; these two factors convert between them.
constexpr double degreesPerRadian = 57.29577951308232;
constexpr double radiansPerDegree = 0.017453292519943295;
// Element masks are 128 bits per half.
constexpr int maskBits = 128;

// Bit 37 is bit 5 of word 1. A number outside 0 to 127 answers false instead of reading past the
// mask, so elements from 128 on count as off.
bool bitSet(const quint32* words, int bit)
{
    return bit >= 0 && bit < maskBits && (words[bit >> 5] >> (bit & 31)) & 1u;
}

// Sets count bits beginning at from: 4 and 3 give bits 4, 5 and 6. Bits outside the mask are
// dropped, and existing bits stay set, so callers clear the mask first.
void setBits(std::array<quint32, 4>& mask, qint64 from, qint64 count)
{
    for (qint64 bit = std::max<qint64>(from, 0); bit < from + count && bit < maskBits; ++bit)
        mask[bit >> 5] |= 1u << (bit & 31);
}

// The size of a first..last range as the validation compares it: as an
// unsigned number, so that a reversed range counts as very large.
quint32 rangeSize(int first, int last)
{
    // 0..15 gives 16, 5..4 gives 0 and 5..3 gives 4294967295. The subtraction is done in 64 bits
    // so that extreme ends cannot overflow.
    return quint32(qint64(last) - qint64(first) + 1);
}

// Times are path length / velocity in mm/us, in ns.
double travelTime(double length, double velocity)
{
    // 11.8 mm at 5.9 mm/us takes 2 us, returned as 2000.
    return length / velocity * 1000;
}

} // namespace

// Prepares everything run needs, or throws a Result. The law list belongs to the caller and must
// outlive this object, because run fills it through the stored pointer. validate comes last since
// it reads the element counts, velocities and probe count set before it.
Calculation::Calculation(
    const ScanInput& scan, const ProbePair& probes, QVector<FocalLawTxRx>* laws, bool fullAperture)
    : mScan(scan)
    , mProbes(probes)
    , mLaws(laws)
{
    mElementCount = { mProbes[0]->input().probe.nbElements, mProbes[1]->input().probe.nbElements };
    // One probe used both ways is recognised by both entries being the same object, not by equal
    // contents.
    mProbeCount = mProbes[0] == mProbes[1] ? 1 : 2;
    mInterfaceCalculator = QSharedPointer<InterfacePositionCalculator>::create(mScan, mProbes);
    auto context = QSharedPointer<FocalisationContext>::create(&mScan, mLaws, &mProbes, mInterfaceCalculator);
    mFocusCalculator = std::make_unique<FocusPointCalculator>(context, mLaws);

    // Refused before the list is sized: a huge beam count must not allocate.
    if (mScan.beamQty > 2048)
        throw Result(Error::TooManyFocalLaws);
    mLaws->resize(int(mScan.beamQty));
    for (FocalLawTxRx& law : *mLaws) {
        law.tx.elements.resize(mElementCount[0]);
        law.rx.elements.resize(mElementCount[1]);
    }
    mWedgeVelocity = { mProbes[0]->input().wedge.velocity, mProbes[1]->input().wedge.velocity };
    mPartVelocity = mScan.velocity;
    mTimes[0].resize(size_t(mElementCount[0]));
    mTimes[1].resize(size_t(mElementCount[1]));
    mPrepared = true;

    const Result result = validate(fullAperture);
    if (!result.ok())
        throw result;
}

Calculation::~Calculation() = default;

// Works on its arguments alone, so it can run before any probe geometry exists. It covers finite
// numbers, positive velocities and sizes; how the settings fit together is left to validate. The
// second argument of a Result tells which record failed, 0 for transmitting and 1 for receiving.
Result Calculation::checkInputs(
    const ScanInput& scan, const ProbeWedgeInput& transmitting, const ProbeWedgeInput& receiving)
{
    auto finite = [](std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    if (!finite({ scan.skewAngle, scan.startAngle, scan.stopAngle, scan.angularResolution, scan.focalDistance,
            scan.focalDistanceTx, scan.rotationAngle, scan.indexOffset, scan.velocity })
        || !(scan.velocity > 0))
        return Result(Error::InvalidArguments);
    for (double correction : scan.wedgeDelayCorrection)
        if (!std::isfinite(correction))
            return Result(Error::InvalidArguments);

    const ProbeWedgeInput* records[2] = { &transmitting, &receiving };
    qint64 elements = 0;
    for (int i = 0; i < 2; ++i) {
        const ProbeInput& p = records[i]->probe;
        const WedgeInput& w = records[i]->wedge;
        if (!finite({ p.elementGapDim1, p.elementGapDim2, p.elementSizeDim1, p.elementSizeDim2,
                p.elementOffsetDim1, p.elementOffsetDim2, p.frequency })
            || !finite({ w.height, w.backHeight, w.width, w.length, w.cutAngle, w.roofAngle, w.probeBackDistance,
                w.probeSideDistance, w.radius, w.velocity, w.spacing, w.probeInset, w.center.x(), w.center.y(),
                w.center.z(), w.rotation[0], w.rotation[1], w.rotation[2], w.translation[0], w.translation[1],
                w.translation[2] }))
            return Result(Error::InvalidArguments, i);
        // A velocity and a surface number are demanded only with a wedge, but the wedge's numbers
        // must be finite either way, as the check above does not look at hasWedge.
        if (w.hasWedge && (!(w.velocity > 0) || w.contactSurface < 0 || w.contactSurface > 4))
            return Result(Error::InvalidArguments, i);
        // Checked before any element or law record exists: a huge count
        // must be refused, not allocated.
        if (p.nbElementsDim1 < 1 || p.nbElementsDim1 > maxElementsPerDimension || p.nbElementsDim2 < 1
            || p.nbElementsDim2 > maxElementsPerDimension)
            return Result(Error::InvalidArguments, i);
        // Both records are added up even when they describe the same probe, because each law holds
        // a list of elements for each half.
        elements += qint64(p.nbElementsDim1) * p.nbElementsDim2;
    }
    if (scan.beamQty > 2048)
        return Result(Error::TooManyFocalLaws);
    // The product is formed in 64 bits: 2048 beams with 128 elements in each half make 2048 * 256
    // = 524288 records.
    if (qint64(scan.beamQty) * elements > maxElementRecords)
        return Result(Error::TooManyFocalLaws);
    return Result();
}

// Checks run in a fixed order and the first failure is returned, so moving one changes which error
// is reported when several apply. Some later checks also lean on earlier ones.
Result Calculation::validate(bool fullAperture)
{
    const ScanInput& s = mScan;
    const bool linear = s.scanType == ScanType::Linear;
    const quint32 nTx = rangeSize(s.firstActiveElementTx, s.lastActiveElementTx);
    const quint32 nRx = rangeSize(s.firstActiveElementRx, s.lastActiveElementRx);

    if ((s.scanType == ScanType::Sectorial || linear) && s.focalisation == 3) {
        // A limit of exactly 0 is refused along with a change of sign: 0 to 30 and -10 to 20 both
        // fail, 30 to 60 passes. A range that is negative throughout passes here and is caught by
        // the next test.
        if ((s.startAngle >= 0 && s.stopAngle <= 0) || (s.startAngle <= 0 && s.stopAngle >= 0))
            return Result(Error::AnglesNotInSameQuadrant);
        if (s.startAngle < 0)
            return Result(Error::FocusBehindWedgeOffset);
    }

    if (linear) {
        if (nTx == 0 || nRx == 0)
            return Result(Error::TooFewElementsForLinearScan);
        if (nTx != nRx)
            return Result(Error::LinearElementMismatch);
        if (qint64(nTx) < qint64(s.activatedElements))
            return Result(Error::TooManyElementsForLinearScan);
        // 64 elements with 16 active give 64 - 16 + 1 = 49 positions, or 98 with double
        // resolution, where each start position serves two laws. setApertures steps through the
        // laws in the same way.
        const int factor = s.doubleResolution ? 2 : 1;
        const qint64 positionsTx = (qint64(nTx) - s.activatedElements + 1) * factor;
        const qint64 positionsRx = (qint64(nRx) - s.activatedElements + 1) * factor;
        if (positionsTx < qint64(s.beamQty) || positionsRx < qint64(s.beamQty))
            return Result(Error::TooManyFocalLaws);
    }

    if (mProbeCount == 2) {
        const WedgeInput& tx = mProbes[0]->input().wedge;
        const WedgeInput& rx = mProbes[1]->input().wedge;
        // The radius matters only on curved surfaces; flat wedges, surface 0, may carry different
        // values.
        if (tx.contactSurface != rx.contactSurface || (tx.contactSurface != 0 && tx.radius != rx.radius))
            return Result(Error::WedgesIncompatible);
        const int surface = tx.contactSurface;
        const int configuration = mProbes[0]->input().probe.wedgeConfiguration;
        // Compares the whole pair, including spacings, with the diameter: lengths of 30 and 30
        // with spacings of 5 and 5 give 35, so a radius of 30 is refused.
        if ((surface == 2 || surface == 4) && configuration == 1
            && tx.radius < (tx.length + rx.length + tx.spacing + rx.spacing) / 2)
            return Result(Error::ProbeSpacingExceedsDiameter);
        if ((surface == 1 || surface == 3) && configuration == 0
            && tx.radius < (tx.width + rx.width + tx.spacing + rx.spacing) / 2)
            return Result(Error::ProbeSpacingExceedsDiameter);
    }

    const quint32 maxElements = linear ? 128 : 32;
    if (nTx > maxElements)
        return Result(Error::TooManyElements, 0);
    // For a linear scan with one probe this test can be left out, since both ranges were already
    // found equal and the transmit one has just been checked.
    if ((!linear || mProbeCount == 2) && nRx > maxElements)
        return Result(Error::TooManyElements, 1);

    if (s.beamQty > 2048)
        return Result(Error::TooManyFocalLaws);

    for (int i = 0; i < mProbeCount; ++i) {
        const Result result = validateProbe(i, fullAperture);
        if (!result.ok())
            return result;
    }

    // The masks hold 128 elements per half: every range must lie inside them
    // and inside its probe, and no aperture may be empty.
    auto rangeOk = [](int first, int last, int elements) {
        return first >= 0 && last >= first && last < maskBits && last < elements;
    };
    if (!rangeOk(s.firstActiveElementTx, s.lastActiveElementTx, mElementCount[0]))
        return Result(Error::InvalidArguments, 0);
    if (!rangeOk(s.firstActiveElementRx, s.lastActiveElementRx, mElementCount[1]))
        return Result(Error::InvalidArguments, 1);
    // With double resolution every second law uses one element less, so a single active element
    // would leave those laws without an aperture.
    if (linear && s.activatedElements < (s.doubleResolution ? 2 : 1))
        return Result(Error::InvalidArguments);
    return Result();
}

// Checks one probe and its wedge. It is not free of side effects: for surface 4 it also stores the
// body centre in the probe's output geometry.
Result Calculation::validateProbe(int i, bool fullAperture)
{
    const ProbeGeometry& g = *mProbes[i];
    const ProbeInput& probe = g.input().probe;
    const WedgeInput& wedge = g.input().wedge;
    ProbeWedge3D& geometry = g.output();

    if (probe.userType == 0) {
        if (probe.nbElementsDim2 > 1)
            return Result(Error::OneDProbeWithTwoDElement, i);
        if (std::abs(mScan.skewAngle) > 0.001)
            return Result(Error::OneDSkewAngleNotSupported, i);
        if (std::abs(mScan.rotationAngle) > 0.001)
            return Result(Error::OneDRotationAngleNotSupported, i);
    }
    // Full aperture lifts this refusal for a linear scan with a 2D probe.
    if (probe.userType == enums::Probe::UserType::PhasedArray2D && mScan.scanType == ScanType::Linear
        && !fullAperture)
        return Result(Error::TwoDLinearScanningNotSupported, i);
    if (!wedge.hasWedge)
        return Result();

    const int surface = wedge.contactSurface;
    if ((surface == 2 || surface == 4) && wedge.length / 2 > wedge.radius)
        return Result(Error::WedgeLengthExceedsDiameter, i);
    if ((surface == 1 || surface == 3) && wedge.width / 2 > wedge.radius)
        return Result(Error::WedgeWidthExceedsDiameter, i);
    // The steering limit on this surface depends on how far the centre of the elements lies from
    // the centre of curvature, measured in the x-z plane. With two probes that centre is asked
    // from the other probe.
    if (surface == 4) {
        double x = 0, y = 0, z = 0;
        for (const Element3D& e : geometry.elements) {
            x += e.center.x();
            y += e.center.y();
            z += e.center.z();
        }
        const double n = geometry.elements.size();
        geometry.bodyCenter = Point3d(x / n, y / n, z / n);
        const Point3d c = mProbeCount == 1 ? g.curvatureCenter() : mProbes[1 - i]->pairCurvatureCenter(g);
        const double d = std::hypot(geometry.bodyCenter.x() - c.x(), geometry.bodyCenter.z() - c.z());
        // With a part velocity of 5.9, a wedge velocity of 2.36 and d a fifth of the radius, the
        // ratio is 2.5 * 0.2 = 0.5, which limits both angles to about 30 degrees. Above 1 there is
        // no arcsine and no limit is applied.
        const double ratio = mPartVelocity / mWedgeVelocity[i] * d / wedge.radius;
        if (ratio <= 1) {
            const double limit = std::abs(std::asin(ratio));
            if (std::abs(mScan.startAngle) > limit || std::abs(mScan.stopAngle) > limit)
                return Result(Error::ConvexLimitsReached, i, truncatedInt(limit * degreesPerRadian));
        }
    }
    // A cut angle contradicts two heights that are practically the same: 20 and 20.3 are refused,
    // while 20 and 20.5 or more pass.
    if (std::abs(wedge.height - wedge.backHeight) < 0.5 && wedge.cutAngle > 1e-8)
        return Result(Error::CutAngleSidesEqual, i);

    const std::array<Point3d, 10>& P = geometry.outline;
    // The corners are sorted by y here because their order is not assumed. An element lying
    // exactly on a limit is accepted.
    const double yMax = std::max(P[5].y(), P[7].y());
    const double yMin = std::min(P[5].y(), P[7].y());
    for (const Element3D& e : geometry.elements) {
        const Point3d& c = e.center;
        if (c.y() > yMax || c.y() < yMin || c.z() < P[5].z() || c.z() > P[0].z())
            return Result(Error::ElementOutsideWedge, i);
    }
    return Result();
}

// The scan mask holds four words for transmitting followed by four for receiving. An element is
// off only if neither half uses it, and a negative number also counts as off, which is why trace
// tests for it separately.
bool Calculation::switchedOffInScan(int element) const
{
    return !bitSet(mScan.elementMask.data(), element) && !bitSet(mScan.elementMask.data() + 4, element);
}

// Rebuilds the masks of all laws from the scan's ranges, keeps the elements allowed by the given
// mask, and puts each half's origin at the mean centre of what remains.
void Calculation::setApertures(const std::array<quint32, 8>& mask)
{
    const ScanInput& s = mScan;
    FocalLawTxRx* laws = mLaws->data();
    const int n = mLaws->size();
    auto andWith = [&](std::array<quint32, 4>& half, int offset) {
        for (int w = 0; w < 4; ++w)
            half[w] &= mask[offset + w];
    };
    if (s.scanType == ScanType::Linear) {
        qint64 startTx = s.firstActiveElementTx;
        qint64 startRx = s.firstActiveElementRx;
        const int a = s.activatedElements;
        for (int k = 0; k < n; ++k) {
            const bool even = k % 2 == 0;
            // With double resolution and 4 active elements the laws use 0-3, 1-3, 1-4 and 2-4.
            // Their middles are 1.5, 2, 2.5 and 3, so the beam advances by half an element per
            // law.
            const int size = (!s.doubleResolution || even) ? a : a - 1;
            laws[k].tx.elementMask.fill(0);
            laws[k].rx.elementMask.fill(0);
            setBits(laws[k].tx.elementMask, startTx, size);
            setBits(laws[k].rx.elementMask, startRx, size);
            andWith(laws[k].tx.elementMask, 0);
            andWith(laws[k].rx.elementMask, 4);
            // The start moves on after an even law, so the shorter odd law and the full law after
            // it begin at the same element.
            if (!s.doubleResolution || even) {
                ++startTx;
                ++startRx;
            }
        }
    } else {
        for (int k = 0; k < n; ++k) {
            laws[k].tx.elementMask.fill(0);
            laws[k].rx.elementMask.fill(0);
            setBits(laws[k].tx.elementMask, s.firstActiveElementTx,
                rangeSize(s.firstActiveElementTx, s.lastActiveElementTx));
            setBits(laws[k].rx.elementMask, s.firstActiveElementRx,
                rangeSize(s.firstActiveElementRx, s.lastActiveElementRx));
            andWith(laws[k].tx.elementMask, 0);
            andWith(laws[k].rx.elementMask, 4);
        }
    }

    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < 2; ++i) {
            FocalLaw& half = laws[k][i];
            const QVector<Element3D>& elements = mProbes[i]->output().elements;
            const int count = std::min(mElementCount[i], maskBits);
            double x = 0, y = 0, z = 0;
            int active = 0;
            for (int j = 0; j < count; ++j) {
                if (!bitSet(half.elementMask.data(), j))
                    continue;
                const Point3d& c = elements[j].center;
                x += c.x();
                y += c.y();
                z += c.z();
                ++active;
            }
            // A half without active elements keeps the origin it already had. run relies on this
            // by setting the apertures twice.
            if (active > 0)
                half.origin = Point3d(x / active, y / active, z / active);
        }
    }
}

// Returns the first failure, whether returned by the focus calculation or thrown while tracing.
// Laws finished before a failure keep their values in the list, so its contents are complete only
// after a successful result.
Result Calculation::run()
{
    try {
        // The first pass, with all bits set, gives each half the origin of its whole range; the
        // second applies the scan's mask. A half that the mask empties thus still has the middle
        // of its range as origin.
        std::array<quint32, 8> all;
        all.fill(0xffffffffu);
        setApertures(all);
        setApertures(mScan.elementMask);

        const Result focus = mFocusCalculator->compute();
        if (!focus.ok())
            return focus;

        FocalLawTxRx* laws = mLaws->data();
        const int n = mLaws->size();
        if (mProbeCount == 2) {
            for (int k = 0; k < n; ++k) {
                for (int i = 0; i < 2; ++i) {
                    // Both halves aim at the receiving focus.
                    FocalLaw& half = laws[k][i];
                    const Point3d target = laws[k].rx.focusPoint;
                    if (mProbes[i]->input().wedge.hasWedge)
                        computeWedge(half, target, i, -1, false, true);
                    else
                        computeContact(half, target, i);
                }
            }
        } else if (mProbes[0]->input().wedge.hasWedge) {
            for (int k = 0; k < n; ++k) {
                // The transmit half comes first because tracing the receive elements with a
                // wedge-delay correction reads the transmit origin and exit point of the same law.
                computeWedge(laws[k].tx, laws[k].tx.focusPoint, 0, k, true, false);
                if (sameHalves(laws[k])) {
                    // One probe with the same aperture and focus both ways:
                    // the receive half traces exactly like the transmit one.
                    FocalLaw& rx = laws[k].rx;
                    const FocalLaw& tx = laws[k].tx;
                    rx.exitPoint = tx.exitPoint;
                    rx.incidentAngle = tx.incidentAngle;
                    rx.refractedAngle = tx.refractedAngle;
                    rx.wedgeTime = tx.wedgeTime;
                    rx.partTime = tx.partTime;
                    rx.centreDelay = tx.centreDelay;
                    rx.elements = tx.elements;
                    // Not copied, because the near field uses the range of its own half. Ranges
                    // 0-15 and 0-31 can end up with equal masks once the scan mask is applied, yet
                    // they count 16 and 32 elements.
                    rx.nearField = nearField(rx, 1);
                    if (!std::isfinite(rx.nearField))
                        throw Result(Error::NoSolutionFound, 1);
                } else {
                    computeWedge(laws[k].rx, laws[k].rx.focusPoint, 1, k, true, false);
                }
            }
        } else {
            for (int k = 0; k < n; ++k) {
                computeContact(laws[k].tx, laws[k].tx.focusPoint, 0);
                computeContact(laws[k].rx, laws[k].rx.focusPoint, 1);
            }
        }
    } catch (const Result& result) {
        return result;
    } catch (Error::E code) {
        return Result(code);
    }
    // Set only when every law was finished; the early returns leave it untouched.
    mComputed = true;
    return Result();
}

// The comparison is exact. The slightest difference in origin or focus leads to a separate trace
// of the receive half, which costs time but gives a result of its own.
bool Calculation::sameHalves(const FocalLawTxRx& law) const
{
    return law.tx.elementMask == law.rx.elementMask && law.tx.origin == law.rx.origin
        && law.tx.focusPoint == law.rx.focusPoint;
}

// Without a wedge the sound enters the part at the element itself, so the path is a straight line
// at the part velocity and the element centre serves as exit point.
void Calculation::computeContact(FocalLaw& half, const Point3d& F, int i)
{
    const ProbeWedge3D& geometry = mProbes[i]->output();
    const Element3D* elements = geometry.elements.constData();
    FocalLawElement* out = half.elements.data();
    std::vector<double>& times = mTimes[i];
    for (int j = 0; j < mElementCount[i]; ++j) {
        out[j].position = elements[j].center;
        if (bitSet(half.elementMask.data(), j)) {
            times[size_t(j)] = travelTime(distance(elements[j].center, F), mPartVelocity);
            out[j].exitPoint = elements[j].center;
            if (!std::isfinite(times[size_t(j)]))
                throw Result(Error::NoSolutionFound, i);
        } else {
            // -1 marks an element that takes no part; finishHalf compares with exactly this value
            // and passes it on as the delay.
            times[size_t(j)] = -1;
            out[j].exitPoint = Point3d();
        }
    }
    const Point3d ray = minus(F, half.origin);
    // A focus at the origin leaves no direction to measure, so the angle is taken as 0.
    half.refractedAngle = ray == Point3d() ? 0.0 : angleBetween(geometry.normal, ray) * degreesPerRadian;
    half.partTime = travelTime(norm(ray), mPartVelocity);
    // With the exit point at the origin the wedge path is zero, and nearField subtracts nothing
    // for it.
    half.exitPoint = half.origin;
    half.incidentAngle = 0;
    half.wedgeTime = 0;
    finishHalf(half, i);
}

// Traces the central ray, which gives the half its times, exit point and angles, and the element
// rays, which give the delays. A law number is passed on to trace only with lawCorrection, and the
// central ray is never corrected.
void Calculation::computeWedge(
    FocalLaw& half, const Point3d& F, int i, int law, bool lawCorrection, bool allElements)
{
    const ProbeWedge3D& geometry = mProbes[i]->output();
    const Element3D* elements = geometry.elements.constData();
    FocalLawElement* out = half.elements.data();
    std::vector<double>& times = mTimes[i];
    Trace t;

    // Besides filling the half, this leaves the crossing fraction of the central ray in t as the
    // starting value for the next trace.
    auto central = [&] {
        Trace c;
        trace(half.origin, F, i, -1, -1, true, c);
        t.fraction = c.fraction;
        half.wedgeTime = travelTime(distance(half.origin, c.exit), mWedgeVelocity[i]);
        half.partTime = travelTime(distance(c.exit, F), mPartVelocity);
        half.exitPoint = c.exit;
        half.incidentAngle = c.incident * degreesPerRadian;
        half.refractedAngle = c.refracted * degreesPerRadian;
    };

    // Here the central ray has to come before the elements: it supplies their first starting
    // fraction, and a corrected transmit element needs the exit point it stores.
    if (!allElements)
        central();
    for (int j = 0; j < mElementCount[i]; ++j) {
        out[j].position = elements[j].center;
        const bool active = bitSet(half.elementMask.data(), j);
        // Elements that take no part are traced only where a failure of
        // theirs ends the calculation (two probes).
        if (active || allElements) {
            // Neighbouring elements cross at nearly the same fraction of
            // their horizontal distance: the previous one is a close start.
            trace(elements[j].center, F, i, j, lawCorrection ? law : -1, false, t);
            if (active) {
                times[size_t(j)] = t.time;
                out[j].exitPoint = t.exit;
                continue;
            }
        }
        times[size_t(j)] = -1;
        out[j].exitPoint = Point3d();
    }
    // With two probes the elements go first, so a failing element is reported ahead of a failing
    // central ray. No correction is used there, so nothing in the loop waits for the central ray.
    if (allElements)
        central();
    finishHalf(half, i);
}

// Finds where one ray crosses from the wedge into the part and how long it takes. On entry
// out.fraction is the starting value for the search, on return the fraction found. The start is a
// copy, so correcting it leaves the stored element position alone. Failures are thrown with the
// probe index.
void Calculation::trace(
    Point3d start, const Point3d& target, int i, int element, int law, bool angles, Trace& out) const
{
    const ProbeGeometry& g = *mProbes[i];
    const WedgeInput& wedge = g.input().wedge;
    const double vW = mWedgeVelocity[i];

    // The wedge-delay correction moves the start back along the law's
    // central ray. It is applied before the ray is turned into its vertical
    // plane, in the frame in which that ray was stored.
    const QList<double>& corrections = mScan.wedgeDelayCorrection;
    // Laws beyond the end of the list are not corrected.
    if (law >= 0 && law < corrections.size() && std::abs(corrections.at(law)) > 1e-12) {
        const FocalLaw& tx = mLaws->at(law).tx;
        const Point3d ray = minus(tx.exitPoint, tx.origin);
        // Normalizing a zero vector gives a zero vector, so a law whose exit point equals its
        // origin is simply not shifted.
        const QVector3D u = QVector3D(float(ray.x()), float(ray.y()), float(ray.z())).normalized();
        // Time multiplied by velocity gives the distance: a correction of 0.5 at 2.4 mm/us moves
        // the start by 1.2 mm away from the exit point, a negative one towards it.
        const QVector3D shift = u * (float(-corrections.at(law)) * float(vW));
        start = Point3d(start.x() + shift.x(), start.y() + shift.y(), start.z() + shift.z());
    }

    Point3d e;
    if (wedge.contactSurface == 0) {
        // Fermat's crossing in the vertical plane through start and target.
        const double dx = target.x() - start.x();
        const double dy = target.y() - start.y();
        const double h = std::sqrt(dx * dx + dy * dy);
        double u = 0;
        // The surface is at z = 0 with the wedge above it at negative z, so -start.z() is the
        // height in the wedge and target.z() the depth in the part.
        if (!InterfacePositionCalculator::planarOffset(
                -start.z(), target.z(), h, vW, mPartVelocity, u, out.fraction))
            throw Result(Error::NoSolutionFound, i);
        // Dividing by the distance makes the value usable for an element with another h: u = 3 and
        // h = 12 give 0.25. When the target lies straight below there is no fraction, and -1 is
        // stored. The direction then falls back to x to avoid dividing by zero.
        out.fraction = h > 0 ? u / h : -1;
        const double cx = h > 0 ? dx / h : 1.0;
        const double cy = h > 0 ? dy / h : 0.0;
        e = Point3d(start.x() + u * cx, start.y() + u * cy, 0);
    } else {
        const Result r = mInterfaceCalculator->interfacePoint(start, e, target, i, out.fraction);
        if (!r.ok())
            throw Result(r.code, i);
    }
    out.exit = e;
    out.time = travelTime(distance(start, e), vW) + travelTime(distance(target, e), mPartVelocity);
    if (!isFinite(e) || !std::isfinite(out.time))
        throw Result(Error::NoSolutionFound, i);

    // Requested for the central ray alone, as elements need just a time and an exit point.
    if (angles) {
        // The surface normal at the exit point, pointing into the part.
        const Point3d& c = g.output().curvatureCenter;
        // Straight down for a flat contact. Surfaces 2 and 4 curve in the x-z plane, 1 and 3 in
        // the y-z plane, and the order of subtraction depends on which side the centre lies: with
        // surface 2, a centre at z = 50 and an exit at z = 0 give (0, 0, 50).
        Point3d normal(0, 0, 1);
        switch (wedge.contactSurface) {
        case 2:
            normal = Point3d(c.x() - e.x(), 0, c.z() - e.z());
            break;
        case 4:
            normal = Point3d(e.x() - c.x(), 0, e.z() - c.z());
            break;
        case 1:
            normal = Point3d(0, c.y() - e.y(), c.z() - e.z());
            break;
        case 3:
            normal = Point3d(0, e.y() - c.y(), e.z() - c.z());
            break;
        default:
            break;
        }
        // Both angles stay in radians until computeWedge converts them. In the Snell case the sine
        // is capped at 1: 0.5 * 5.9 / 2.36 would be 1.25 and gives 90 degrees instead of an
        // invalid number.
        out.incident = angleBetween(minus(e, start), normal);
        // A focus on the surface may be the crossing itself: its refracted
        // angle is then the one Snell's law gives the incidence.
        out.refracted = target == e
            ? std::asin(std::min(1.0, std::sin(out.incident) * mPartVelocity / vW))
            : angleBetween(minus(target, e), normal);
        if (!std::isfinite(out.incident) || !std::isfinite(out.refracted))
            throw Result(Error::NoSolutionFound, i);
    }

    // The exit point must lie between the two outline corners in x, with a small allowance for
    // rounding. An element switched off in both halves of the scan mask may miss the wedge; the
    // central ray, passed as element -1, may not.
    const double xa = g.output().outline[0].x();
    const double xb = g.output().outline[1].x();
    if ((e.x() > std::max(xa, xb) + 1e-9 || e.x() < std::min(xa, xb) - 1e-9)
        && !(element >= 0 && switchedOffInScan(element)))
        throw Result(Error::BeamExitPointOutsideWedge, i);
}

// Needs the element times in mTimes and the half's wedge and part times, so it has to be the last
// step for a half.
void Calculation::finishHalf(FocalLaw& half, int i)
{
    const std::vector<double>& times = mTimes[i];
    FocalLawElement* out = half.elements.data();
    // The slowest element fires first with delay 0. Starting at 0 keeps the -1 marks from ever
    // being the maximum.
    double tmax = 0;
    for (int j = 0; j < mElementCount[i]; ++j)
        tmax = std::max(tmax, times[size_t(j)]);
    try {
        // Adding 0.5 before truncation rounds to the nearest ns: times of 1000.2 and 1500.9 give
        // 500.7 + 0.5, so a delay of 501, and 0.
        for (int j = 0; j < mElementCount[i]; ++j)
            out[j].delay = times[size_t(j)] == -1 ? -1 : truncatedInt(tmax - times[size_t(j)] + 0.5);
        // Measured against the same slowest element, so it can be compared directly with the
        // element delays.
        half.centreDelay = truncatedInt(tmax - (half.wedgeTime + half.partTime) + 0.5);
    } catch (Error::E code) {
        // An error code raised by the conversion does not know its half, so the index is added
        // here.
        throw Result(code, i);
    }
    half.nearField = nearField(half, i);
    if (!isFinite(half.focusPoint) || !isFinite(half.exitPoint) || !isFinite(half.origin)
        || !std::isfinite(half.incidentAngle) || !std::isfinite(half.refractedAngle)
        || !std::isfinite(half.wedgeTime) || !std::isfinite(half.partTime) || !std::isfinite(half.beamAngle)
        || !std::isfinite(half.nearField))
        throw Result(Error::NoSolutionFound, i);
}

// Estimates the near field length in the part from the aperture as seen along the refracted beam.
// An invalid number passes through unchanged, and both callers test the result for it.
double Calculation::nearField(const FocalLaw& half, int i) const
{
    const ProbeInput& probe = mProbes[i]->input().probe;
    double m;
    // Counts elements by the scan's settings, not by the mask, so switched-off elements do not
    // shorten the aperture.
    if (mScan.scanType == ScanType::Linear)
        m = mScan.activatedElements;
    else if (i == 1)
        m = rangeSize(mScan.firstActiveElementRx, mScan.lastActiveElementRx);
    else
        m = rangeSize(mScan.firstActiveElementTx, mScan.lastActiveElementTx);
    // 16 elements of 0.5 mm with gaps of 0.1 mm span 8 + 1.5 = 9.5 mm. The cosines then project
    // that length from the direction in the wedge to the direction in the part.
    const double D = (probe.elementSizeDim1 * m + probe.elementGapDim1 * (m - 1))
        * std::cos(half.refractedAngle * radiansPerDegree) / std::cos(half.incidentAngle * radiansPerDegree);
    // The shorter side over the longer one, so the ratio does not exceed 1 whichever way the
    // aperture is elongated.
    const double r = D > probe.elementSizeDim2 ? probe.elementSizeDim2 / D : D / probe.elementSizeDim2;
    const double k = 0.6447 * r * r * r - 0.306 * r * r + 0.0494 * r + 0.982;
    const double lambda = mPartVelocity / probe.frequency;
    const double L = distance(half.origin, half.exitPoint);
    // Continuing with 9.5 mm by 10 mm at zero angles, 5.9 mm/us and 5 MHz: k is about 1.31 and
    // lambda 1.18, giving about 25 mm. A wedge path of 10 mm at 2.36 mm/us uses up 10 * 0.4 = 4 mm
    // of it, leaving about 21.
    const double value = D * D * k / (4 * lambda) - L * mWedgeVelocity[i] / mPartVelocity;
    // A negative value means the near field already ends inside the wedge, so none is left in the
    // part.
    return value < 0 ? 0 : value;
}

} // namespace zel::flc
