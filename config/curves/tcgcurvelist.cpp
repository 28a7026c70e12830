/*
 * Keeps the TCG curves in line with the scan's settings and encodes them for the device. A changed
 * dependency arrives in notifyDependencyAffected, which rebuilds the curves in constant-slope mode
 * when needed and then hands over to reconcile. The curves call back here for the sub-sampling
 * factor and slope limit while they are edited. gainTable reads the curves' visible points and
 * writes them as records, one block per focal law.
 */
#include "config/curves/tcgcurvelist.h"

#include "config/curves/curvelist_impl.h"
#include "config/curves/tcgcurve.h"

#include "device/utsubcircuit.h"

namespace zel::config {

// This specialization has to be declared before the class is instantiated; the header does so, and
// the definition precedes the instantiation below.
template <> const QString& CurveList<TcgCurve>::staticClassName()
{
    static const QString name = QStringLiteral("config::CurveList<TcgCurve>");
    return name;
}

// The header's extern template keeps other units from instantiating the class; they link to this
// one.
template class CurveList<TcgCurve>;

namespace {
// The device's 11-bit gain field: -102.4 to 102.3 dB.
constexpr int minGainTenths = -1024;
constexpr int maxGainTenths = 1023;
} // namespace

TCGCurveList::TCGCurveList(
    param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation, BoolLeaf* split)
    : CurveList(parent, name, status, interpolation, split)
{
    param::Transaction guard(false);
    if (const CurveHost* s = host()) {
        // The leaves have different types, so the casts give the braced list the single element
        // type it needs.
        for (param::Param* p : { static_cast<param::Param*>(s->tcgCalGainLeaf()),
                 static_cast<param::Param*>(s->tcgRefToleranceLeaf()),
                 static_cast<param::Param*>(s->tcgWizardTypeLeaf()),
                 static_cast<param::Param*>(s->tcgConstantGainSlopeLeaf()),
                 static_cast<param::Param*>(s->refAmplitudeLeaf()), static_cast<param::Param*>(s->beamQtyLeaf()),
                 static_cast<param::Param*>(s->subSamplingLeaf()) })
            addDependency(p);
    }
}

TCGCurveList::~TCGCurveList() = default;

unsigned TCGCurveList::subSamplingFactor() const
{
    param::Transaction guard(true);
    const CurveHost* s = host();
    return s ? s->subSamplingLeaf()->value().value() : 1u;
}

double TCGCurveList::maximumSlope() const
{
    param::Transaction guard(true);
    const CurveHost* s = host();
    if (!s)
        return std::numeric_limits<double>::infinity();
    double perMicrosecond = std::numeric_limits<double>::infinity();
    // An Exception while the device is being read means no slope limit; it does not reach the
    // curve that asked.
    try {
        device::UT* unit = s->selectedDevice();
        if (!unit)
            return perMicrosecond;
        device::UT::SubCircuit* circuit = s->isMono() ? unit->ut() : unit->pa();
        if (!circuit)
            return perMicrosecond;
        perMicrosecond = circuit->tcgGainSlopeMax()->value().value();
    } catch (const Exception&) {
        return std::numeric_limits<double>::infinity();
    }
    // Samples per mm times mm per microsecond gives samples per microsecond. For 12 dB per
    // microsecond, 10 samples per mm and a velocity of 6, the limit is 12 / 60 = 0.2 dB per
    // sample.
    const double perSample
        = perMicrosecond / (s->samplesPerMmLeaf()->value().value() * s->velocityLeaf()->value().value());
    return (std::isfinite(perSample) && perSample > 0) ? perSample : std::numeric_limits<double>::infinity();
}

void TCGCurveList::buildConstantSlope(double slope)
{
    const CurveHost* s = host();
    // A slope of practically zero builds no curves, and it could not serve as the divisor below.
    if (!s || std::fabs(slope) <= 1e-12)
        return;
    const int s0 = sampleOfPath(0.0);
    const int beams = int(s->beamQtyLeaf()->value().value());
    for (int f = 0; f < beams; ++f) {
        double low = 0.0, high = 0.0;
        gainRange(f, low, high);
        // Without a device the range is open: the device's field caps it.
        high = std::min(high, maxGainTenths / 10.0);
        // The path at which the line from 0 dB reaches the upper gain: 40 dB at 0.5 dB per mm
        // gives 80 mm.
        const double p = high / slope;
        auto* entry = new Entry(false, f, this);
        // The entry is handed to the list before its points are added, because addPoint calls back
        // into the list for this focal law.
        setCurveObj(f, entry);
        entry->curve.addPoint(0.0, s0, 0.0);
        entry->curve.addPoint(p, sampleOfPath(p), high);
    }
}

void TCGCurveList::notifyDependencyAffected(const Param* dependency)
{
    if (isLeaving())
        return;
    param::Transaction guard(false);
    bool changed = false;
    const CurveHost* s = host();
    if (!s) {
        reconcile(dependency, changed);
        return;
    }
    const bool constant = s->tcgWizardTypeLeaf()->value().toInt() == enums::wizard::TcgWizardType::ConstantDB;
    if (constant) {
        const double slope = s->tcgConstantGainSlopeLeaf()->value().value();
        const double scale = std::min(std::fabs(slope), std::fabs(mLastSlope));
        const bool sameSlope = std::fabs(slope - mLastSlope) <= 1e-12 * (scale == 0 ? 1.0 : scale);
        // Curves are rebuilt on entering the mode, on a new slope, or when the beam count or the
        // gain triggered the call. Other changes leave the existing curves alone.
        const bool rebuild
            = !(mConstantMode && sameSlope && dependency != s->beamQtyLeaf() && dependency != s->gainLeaf());
        if (rebuild) {
            deleteAllCurves();
            // The curves are built for the scan's beams as they are now.
            settings().focalLawQty = s->beamQtyLeaf()->value().value();
            buildConstantSlope(slope);
            mLastSlope = slope;
            changed = true;
        }
    }
    // Stored after the rebuild test, which needs the mode seen by the previous call.
    mConstantMode = constant;
    reconcile(dependency, changed);
}

const quint8* TCGCurveList::gainTable()
{
    quint8* table = gainTableData();
    // Focal laws skipped below, and records not written, stay zero.
    std::fill(table, table + tableSize, quint8(0));
    param::Transaction guard(true);
    const int n = int(sampleQty());
    const unsigned factor = std::max(1u, subSamplingFactor());
    const int d = int(std::ceil(3.0 / double(factor)));
    bool logged = false;
    for (int k : focalLaws()) {
        if (k < 0 || k >= tableFocalLaws)
            continue;
        const TcgCurve* curve = curveForFocalLaw(k);
        Points p = curve->visiblePoints(n);
        if (p.isEmpty())
            continue;
        // visiblePoints can add end points close to existing ones, so the spacing is restored by
        // pushing later points on: with d = 3, samples 0, 1, 50 become 0, 3, 50. Points pushed
        // past the range are then removed.
        if (d >= 2) {
            for (int i = 1; i < p.size(); ++i) {
                if (p.at(i).sample < p.at(i - 1).sample + d)
                    p[i].sample = p.at(i - 1).sample + d;
            }
            for (int i = p.size() - 1; i >= 0; --i) {
                if (p.at(i).sample >= n)
                    p.removeAt(i);
            }
            if (p.isEmpty())
                continue;
        }
        quint8* block = table + k * blockSize;
        int e = 0, i = 0;
        while (true) {
            // A point on the last sample gets no record of its own; it has already served as the
            // end of the previous record's slope.
            if (p.at(i).sample >= n - 1)
                break;
            // Positions count samples before sub-sampling. The 64-bit product cannot wrap ahead of
            // the reach test below.
            const quint64 raw = quint64(quint32(p.at(i).sample)) * factor;
            const double g = p.at(i).value * 10.0;
            // Rounds half away from zero: 12.34 dB becomes 123 and -12.34 dB becomes -123, then
            // the value is held within the gain field.
            const int tenths = std::clamp(int(g < 0 ? -std::trunc(-g + 0.5) : std::trunc(g + 0.5)), minGainTenths,
                maxGainTenths);
            ++i;
            double slope = 0.0;
            // The slope is in tenths of a dB per raw sample. A rise of 20 dB over 100 samples with
            // factor 2 gives 200 / 200 = 1. The last point has no successor and keeps 0.
            if (i < p.size() && p.at(i).sample > p.at(i - 1).sample)
                slope = 10.0 * (p.at(i).value - p.at(i - 1).value)
                    / (double(p.at(i).sample - p.at(i - 1).sample) * factor);
            // With factor 4, sample 524288 gives 2097152, one past the limit. The record is left
            // zero but still takes up its place, and the error is logged once per call.
            if (raw > 0x1fffffu) {
                if (!logged)
                    logger::error(QStringLiteral("%1: a TCG point of focal law %2 lies beyond the device table's reach")
                                      .arg(objectName())
                                      .arg(k));
                logged = true;
            } else {
                writeGainRecord(block + e * recordSize, quint32(raw), tenths, slope);
            }
            if (i == tableRecords)
                break;
            ++e;
            if (e > tableRecords - 1 || i >= p.size())
                break;
        }
    }
    return table;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(TCGCurveList, CurveList)

} // namespace zel::config
