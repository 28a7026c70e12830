/*
 * Computes DGS curves from a diagram whose columns are distances in near-field lengths and whose
 * rows are reflector sizes relative to the probe's effective diameter. The probe, velocity and
 * delay settings convert sound paths to columns and back. acceptReference() turns a reference echo
 * into the probe sensitivity stored on the host, and rebuildFromDiagram() builds on that value to
 * set the gain and replace the curve's points. refreshFromPoints() then brings the table, the
 * sub-curves and the interpolated neighbours up to date. NaN marks a missing diagram value, and -1
 * a missing row, column or size.
 */
#include "config/curves/dgscurve.h"

#include "config/curves/calibrationstatus.h"
#include "config/curves/curvehost.h"
#include "config/curves/dgscurvelist.h"
#include "config/geometry/part.h"
#include "config/geometry/partreadings.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"

#include "paramsys/transaction.h"
#include "paramsys/prefs.h"
#include "paramsys/watcher.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <gsl/gsl_interp2d.h>

#include <cmath>
#include <limits>
#include <mutex>

namespace zel::config {

using param::Transaction;

namespace {

// NaN compares unequal even to itself, so results are tested with std::isfinite().
constexpr double noValue = std::numeric_limits<double>::quiet_NaN();

// The diagram as a bilinear interpolation over its row and column indices,
// built once: at index coordinates it is exactly the row and column blend of
// the table.
class DiagramInterpolation
{
public:
    // C++ constructs a function-local static once, on first use, even when several threads arrive
    // together.
    static const DiagramInterpolation& instance()
    {
        static DiagramInterpolation diagram;
        return diagram;
    }
    // Column and row are index coordinates, not paths or sizes. GSL reports a point outside the
    // grid through its status, so z counts only when this returns true.
    bool value(double column, double row, double& z) const
    {
        if (!mInterp)
            return false;
        return gsl_interp2d_eval_e(mInterp, mColumns, mRows, mValues, column, row, nullptr, nullptr, &z)
            == GSL_SUCCESS;
    }

private:
    DiagramInterpolation()
    {
        // GSL's default handler aborts the process on an error; the null and status checks below
        // can only work with it off.
        curvemath::disableGslAbort();
        for (int j = 0; j < DGSCurve::diagramColumns; ++j)
            mColumns[j] = j;
        for (int i = 0; i < DGSCurve::diagramRows; ++i)
            mRows[i] = i;
        mInterp = gsl_interp2d_alloc(gsl_interp2d_bilinear, DGSCurve::diagramColumns, DGSCurve::diagramRows);
        if (!mInterp)
            return;
        for (int i = 0; i < DGSCurve::diagramRows; ++i) {
            // Columns are the x axis and rows the y axis, hence j before i here and i before j in
            // the table.
            for (int j = 0; j < DGSCurve::diagramColumns; ++j)
                gsl_interp2d_set(mInterp, mValues, j, i, DGSCurve::diagramTable[i][j]);
        }
        if (gsl_interp2d_init(
                mInterp, mColumns, mRows, mValues, DGSCurve::diagramColumns, DGSCurve::diagramRows)
            != GSL_SUCCESS) {
            gsl_interp2d_free(mInterp);
            // Null is the failure state that value() and the destructor test, so the freed pointer
            // must not stay behind.
            mInterp = nullptr;
            logger::error(QStringLiteral("DGSCurve: the diagram interpolation could not be built"));
        }
    }
    ~DiagramInterpolation()
    {
        if (mInterp)
            gsl_interp2d_free(mInterp);
    }

    double mColumns[DGSCurve::diagramColumns];
    double mRows[DGSCurve::diagramRows];
    double mValues[DGSCurve::diagramColumns * DGSCurve::diagramRows];
    gsl_interp2d* mInterp = nullptr;
};

} // namespace

DGSCurve::DGSCurve(int focalLaw, param::Param* list)
    : DgsSizingCurve(focalLaw, list)
{
}

DGSCurve::~DGSCurve() = default;

void DGSCurve::critical(const QString& text)
{
    gui::MessageBox::postMessage(QMessageBox::Critical, text);
}

// Gathers the host's settings for one calculation. found turns true only once the transmitting
// probe's frequency has been read; until then nearField and wedgePath keep their defaults.
DGSCurve::Probe DGSCurve::probe() const
{
    Probe p;
    const CurveHost* scan = mOwner ? mOwner->host() : nullptr;
    if (!scan)
        return p;
    Transaction guard(true);
    p.ped = scan->dgsPedLeaf()->value().value();
    p.nfl = scan->dgsNflLeaf()->value().value();
    p.velocity = scan->velocityLeaf()->value().value();
    const double delay = scan->delayOffsetLeaf()->value().value();
    double wedgeVelocity = p.velocity;
    try {
        config::Probe* tx = scan->probeTx();
        if (!tx)
            return p;
        p.frequency = tx->frequency()->value().value();
        p.found = true;
        // An exception from the wedge must not discard the probe, so it is caught here and the
        // scan's velocity is used for the wedge path.
        try {
            wedgeVelocity = tx->wedge()->lwVelocity()->value().value();
        } catch (const Exception&) {
            wedgeVelocity = p.velocity;
        }
    } catch (const Exception&) {
        return p;
    }
    // Near-field length in millimetres, from a diameter in millimetres, a frequency in hertz and a
    // velocity in millimetres per microsecond: 10, 4000000 and 5 give 100 * 4000000 / 20000000 =
    // 20.
    p.nearField = p.ped * p.ped * p.frequency / (p.velocity * 4000000.0);
    // A velocity of 0 ends here as infinity or NaN; the 0.0 makes normalizedDistance() answer -1.
    if (!std::isfinite(p.nearField))
        p.nearField = 0.0;
    // The delay counts the way out and back, so half of it gives the one-way path.
    p.wedgePath = delay * wedgeVelocity * 0.5;
    return p;
}

// Expresses a sound path in near-field lengths, with the wedge path counted in. With a near field
// of 20 and a wedge path of 4, a sound path of 36 gives 40 / 20 = 2.
double DGSCurve::normalizedDistance(double soundPath) const
{
    const Probe p = probe();
    if (!p.found || !(p.nearField > 0))
        return -1.0;
    return (soundPath + p.wedgePath) / p.nearField;
}

// Inverse of normalizedDistance(): with the same numbers, 2 gives 2 * 20 - 4 = 36. Short distances
// can come out negative, inside the wedge.
double DGSCurve::distanceOfNormalized(double a) const
{
    const Probe p = probe();
    return a * p.nearField - p.wedgePath;
}

// Turns a reflector size into a fractional row. Row 0 is the back wall, passed as size 0; rows 1
// to 38 cover 0.025 to 0.95 of the effective diameter, so size 2 on diameter 10 gives 0.2 * 40 =
// row 8. A refused size posts a message, whatever report flag the caller was given.
double DGSCurve::sizeRow(double reflectorSize) const
{
    const Probe p = probe();
    // The negated comparison also refuses NaN, which a plain "less than" would let through.
    if (!(p.ped >= 0.01)) {
        critical(tr("Probe Effective Diameter (PED) is too small (< 0.01)"));
        return -1.0;
    }
    if (reflectorSize == 0)
        return 0.0;
    const double g = reflectorSize / p.ped;
    // The slack admits ratios that rounding puts just outside the limits, and the clamp then
    // returns exactly row 1 or 38.
    if (g >= 0.025 - 1e-12 && g <= 0.95 + 1e-12)
        return std::clamp(g * 38.0 / 0.95, 1.0, 38.0);
    critical(tr("Reference reflector is out of range."));
    return -1.0;
}

// Turns a sound path into a fractional column, linear between the paths of the two tabulated
// distances around it. Between paths 20 and 40, a path of 25 lies a quarter of the way from column
// e to e + 1. report decides only whether a failure posts a message.
double DGSCurve::diagramColumn(double soundPath, bool report) const
{
    const Probe p = probe();
    if (!(p.ped >= 0.01)) {
        if (report)
            critical(tr("Probe Effective Diameter (PED) is too small (< 0.01)."));
        return -1.0;
    }
    if (!(p.nfl >= 0.01)) {
        if (report)
            critical(tr("Near Field (NFL) is too small (< 0.01)."));
        return -1.0;
    }
    double a = normalizedDistance(soundPath);
    // Distances computed from 0.7 or 100 near fields land a rounding away.
    if (!(a >= 0.7 * (1 - 1e-9) && a <= 100.0 * (1 + 1e-9))) {
        if (report)
            critical(tr("Reference echo is out of range (0.7 - 100 Nearfields)."));
        return -1.0;
    }
    a = std::clamp(a, 0.7, 100.0);
    int e = diagramColumns - 1;
    // Looks for the last tabulated distance not beyond a, which relies on diagramDistances being
    // in ascending order.
    while (e > 0 && diagramDistances[e] > a)
        --e;
    // The last column has no right neighbour to interpolate towards.
    if (e == diagramColumns - 1)
        return e;
    const double de = distanceOfNormalized(diagramDistances[e]);
    const double dn = distanceOfNormalized(diagramDistances[e + 1]);
    if (!(dn > de))
        return e;
    return std::clamp(e + (soundPath - de) / (dn - de), double(e), double(e + 1));
}

double DGSCurve::diagramValue(double soundPath, double reflectorSize, bool report) const
{
    const double r = sizeRow(reflectorSize);
    const double c = diagramColumn(soundPath, report);
    // The -1 results must be caught before they reach the interpolation as coordinates.
    if (r < 0 || c < 0)
        return noValue;
    double z = noValue;
    if (!DiagramInterpolation::instance().value(c, r, z))
        return noValue;
    return z;
}

// Reads along one whole row, so no reflector size is converted and no message is posted.
double DGSCurve::diagramRowValue(double soundPath, int row) const
{
    if (row < 0 || row >= diagramRows)
        return noValue;
    const double c = diagramColumn(soundPath, false);
    if (c < 0)
        return noValue;
    const int j = int(std::floor(c));
    // On the last column j + 1 would lie past the row, so the entry is read directly below.
    if (j <= diagramColumns - 2)
        return diagramTable[row][j] + (diagramTable[row][j + 1] - diagramTable[row][j]) * (c - j);
    return diagramTable[row][j];
}

// Column 3 is taken as the entry at one near field: buildDiagramCurve() combines this value with
// distanceOfNormalized(1.0).
double DGSCurve::referenceGainAtNearField(double reflectorSize) const
{
    const double r = sizeRow(reflectorSize);
    if (r < 0)
        return noValue;
    const int i = int(std::floor(r));
    // sizeRow() gives either 0 or at least 1, so the back-wall row is never blended with a disc
    // row. The upper limit keeps i + 1 inside the table.
    if (r > 0 && r < diagramRows - 1)
        return diagramTable[i][3] + (diagramTable[i + 1][3] - diagramTable[i][3]) * (r - i);
    return diagramTable[i][3];
}

int DGSCurve::addPoint(double path, int sample, double amplitude)
{
    insertPoint(Point { path, sample, amplitude });
    refreshFromPoints();
    return mPoints.size() - 1;
}

void DGSCurve::refreshFromPoints()
{
    if (mPoints.size() > 3) {
        // The smooth fill rewrites the points' range only.
        interpolateParabolic(mPoints, tableRow(0));
    } else {
        resetTable();
    }
    // The table must be filled first, since percentage sub-curves are scaled from row 0.
    computeSubCurves();
    if (mOwner)
        mOwner->refreshInterpolated(focalLaw());
}

int DGSCurve::addPointAtSample(int sample, double amplitude)
{
    return addPoint(mOwner ? mOwner->pathOfSample(sample) : double(sample), sample, amplitude);
}

// Converts the reference reflector to the flat disc diameter in millimetres by which the diagram's
// rows are chosen, or -1 if there is none. It reads mReferenceDistance, so acceptReference() has
// to set that beforehand.
double DGSCurve::equivalentReferenceSize() const
{
    const CurveHost* scan = mOwner ? mOwner->host() : nullptr;
    if (!scan)
        return -1.0;
    Transaction guard(true);
    const double s = scan->dgsRefSizeLeaf()->value().value();
    const double z = mReferenceDistance;
    const Probe p = probe();
    const int type = scan->dgsRefTypeLeaf()->value().toInt();
    using RefType = enums::Scan::DGSRefType;
    if (type == RefType::BackWall)
        return 0.0;
    if (type == RefType::FlatBottomHole)
        return s;
    if (!p.found || !(p.frequency > 0))
        return -1.0;
    // The wavelength in metres.
    const double lambda = p.velocity * 1000.0 / p.frequency;
    if (type == RefType::SideDrilledHole) {
        // Sizes are in millimetres, so the wavelength is converted before comparing. Velocity 6
        // and 4000000 Hz give 1.5 mm, so the hole must exceed 2.25 mm; a size equal to the limit
        // within rounding is refused.
        const double lambdaMm = lambda * 1000.0;
        const bool clearlyLarger
            = s > 1.5 * lambdaMm && !(std::fabs(s - 1.5 * lambdaMm) <= 1e-12 * std::fabs(s));
        if (!(normalizedDistance(z) > 1) || !clearlyLarger)
            return -1.0;
        // Worked in metres and returned in millimetres: wavelength 0.0015, hole 3 mm and distance
        // 48 mm give 0.671 * sqrt(0.0015 * 0.012), about 2.85 mm.
        const double d = 0.670938266718937526 * std::sqrt(lambda * std::sqrt((s / 1000.0) * (z / 1000.0)));
        return (d > 0 && std::isfinite(d)) ? d * 1000.0 : -1.0;
    }
    if (type == RefType::SphericalShapedHole) {
        if (!(normalizedDistance(z) > 1.5))
            return -1.0;
        // Far-field echoes of a sphere of radius s/2 and a flat disc of
        // diameter D agree when D^2 = lambda s / pi.
        const double d = std::sqrt(lambda * 1000.0 * s / M_PI);
        return (d > 0 && std::isfinite(d)) ? d : -1.0;
    }
    return -1.0;
}

// Returns 1 when the sensitivity has been stored, 0 when the amplitude is outside 87 to 93 and
// nothing was touched, and -1 when the reference cannot be used. The window is centred on 90, the
// amplitude that rebuildFromDiagram() gives to a diagram value of 0 dB.
int DGSCurve::acceptReference(int sample, double amplitude)
{
    if (!(amplitude >= 87.0 && amplitude <= 93.0))
        return 0;
    const CurveHost* scan = mOwner ? mOwner->host() : nullptr;
    if (!scan || mOwner->sampleQty() == 0)
        return -1;
    Transaction guard(false);
    mReferenceDistance = mOwner->pathOfSample(sample);
    const double nearest = distanceOfNormalized(0.7);
    const double farthest = distanceOfNormalized(100.0);
    if (nearest > mReferenceDistance || farthest < mReferenceDistance) {
        // What the inspector can change: where the curve begins and ends
        // follows the near-field length.
        const bool imperial = param::Prefs::isImperial();
        const auto length = [imperial](double mm) {
            return imperial ? QString::number(mm / 25.4, 'f', 3) + QStringLiteral(" in")
                            : QString::number(mm, 'f', 2) + QStringLiteral(" mm");
        };
        critical(nearest > mReferenceDistance
                ? tr("Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 "
                     "times the near-field length. Change \"DGS Near Field Length\" on the Scan page.")
                      .arg(length(mReferenceDistance), length(nearest))
                : tr("Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 "
                     "times the near-field length. Change \"DGS Near Field Length\" on the Scan page.")
                      .arg(length(mReferenceDistance), length(farthest)));
        return -1;
    }
    const double e = equivalentReferenceSize();
    // Only the exact -1 is a failure; 0 is the valid answer for a back wall.
    if (e == -1.0) {
        critical(
            tr("Unable to calculate DSR from reference; check the calibration, reference type and size."));
        return -1;
    }
    const double l
        = mReferenceDistance + scan->velocityLeaf()->value().value() * scan->delayOffsetLeaf()->value().value() * 0.5;
    // The reflector's row and the corrected distance's column must exist
    // before the diagram is read.
    if (sizeRow(e) < 0 || diagramColumn(l, true) < 0)
        return -1;
    const double value = diagramValue(l, e, true);
    if (!std::isfinite(value))
        return -1;
    // Sensitivity is the current gain less the diagram's value, with a correction for back walls
    // and less the attenuation out and back. Gain 40, value 15 and 0.01 dB per mm over 50 mm give
    // 40 - 15 - 1 = 24.
    double dsr = scan->gainLeaf()->value().value() - value;
    if (scan->dgsRefTypeLeaf()->value().toInt() == enums::Scan::DGSRefType::BackWall)
        dsr += scan->dgsDvkLeaf()->value().value();
    dsr -= 2.0 * mReferenceDistance * scan->dgsTbAttLeaf()->value().value();
    scan->dgsProbeSensitivityLeaf()->setValue(datatype::Double(dsr));
    gui::MessageBox::postMessage(QMessageBox::Information, tr("The DGS reference echo accepted."));
    return 1;
}

// Writes one point per diagram column to out, in dB, and the gain for this reflector size to gain.
// The sample field of these points holds the column number, so callers derive the real sample from
// the path. With apply the gain is also written to the host; buildSubCurve() passes false to leave
// the settings alone.
bool DGSCurve::buildDiagramCurve(Curve* out, double* gain, double reflectorSize, bool apply)
{
    const CurveHost* scan = mOwner ? mOwner->host() : nullptr;
    if (!scan || !out || !gain)
        return false;
    Transaction guard(false);
    const double r = sizeRow(reflectorSize);
    if (r < 0)
        return false;
    const double vref = referenceGainAtNearField(reflectorSize);
    const double d1 = distanceOfNormalized(1.0);
    double materialAttenuation = 0.0;
    materialAttenuation = PartReadings::configPart(mOwner->parentParam())->dgsMatAtt()->value().value();
    // With a diagram value of 15, one near field at 20 mm, 0.01 dB per mm and a sensitivity of 24,
    // the gain is 15 + 0.4 + 24 = 39.4.
    const double result
        = vref + 2.0 * d1 * materialAttenuation + scan->dgsProbeSensitivityLeaf()->value().value();
    if (!std::isfinite(result))
        return false;
    *gain = result;
    if (apply) {
        scan->dgsRefGainLeaf()->setValue(datatype::Gain(result));
        // This automatic gain change must not reset the DGS calibration.
        param::Watcher* watch = mOwner->calStatus()->guard();
        // Remembered so that the dependency is put back only if it was there before.
        const bool watched = watch->dependencySet().contains(scan->gainRefLeaf());
        if (watched)
            watch->removeDependency(scan->gainRefLeaf());
        scan->gainLeaf()->setValue(datatype::Gain(result));
        scan->gainRefLeaf()->setValue(datatype::Gain(result));
        if (watched)
            watch->addDependency(scan->gainRefLeaf());
    }
    // Refers the curve to one near field: if both attenuations are equal, the point there comes
    // out as 0 dB.
    const double offset = vref + 2.0 * d1 * scan->dgsTbAttLeaf()->value().value();
    const int i = int(std::floor(r));
    const double t = r - i;
    for (int y = 0; y < diagramColumns; ++y) {
        const double dy = distanceOfNormalized(diagramDistances[y]);
        double v = diagramTable[i][y];
        // Row 0 and the last row are used unblended, which also keeps i + 1 inside the table.
        if (r > 0 && r < diagramRows - 1)
            v += (diagramTable[i + 1][y] - diagramTable[i][y]) * t;
        out->addPoint(dy, y, v - offset + 2.0 * dy * materialAttenuation);
    }
    return true;
}

// Returns the number of points. The old points are cleared only after the diagram curve has been
// built, so a failed build keeps them.
int DGSCurve::rebuildFromDiagram()
{
    const CurveHost* scan = mOwner ? mOwner->host() : nullptr;
    if (!scan)
        return mPoints.size();
    Transaction guard(false);
    Curve diagram(focalLaw());
    double gain = 0.0;
    if (!buildDiagramCurve(&diagram, &gain, scan->dgsRegLevelLeaf()->value().value(), true))
        return mPoints.size();
    mPoints.clear();
    // Every point first and the rest once: a point at a time refilled the
    // table and every blended neighbour for each point, for each beam.
    resetTable();
    // A reflector that needs more gain shows a lower echo: 0 dB becomes 90, and 20 dB becomes 9.
    for (const Point& p : diagram.points())
        insertPoint(Point { p.path, mOwner->sampleOfPath(p.path), 90.0 * std::pow(10.0, p.value / -20.0) });
    refreshFromPoints();
    return mPoints.size();
}

// In ERS units the sub-curve value is a reflector size with its own diagram curve; otherwise it is
// a percentage of the main curve. The old points go first, so an early return leaves the sub-curve
// empty.
void DGSCurve::buildSubCurve(quint8 index)
{
    if (index > 2)
        return;
    Points& sub = mSubCurves[index];
    sub.clear();
    if (mPoints.isEmpty())
        return;
    const CurveHost* scan = mOwner ? mOwner->host() : nullptr;
    const double v = mSubCurveValues[index];
    double* row = tableRow(index + 1);
    const bool ers = scan && scan->dgsUnitsLeaf()->value().toInt() == enums::ScanDGSUnits::ERS;
    if (ers) {
        Curve diagram(focalLaw());
        double g = 0.0;
        // A size outside the diagram draws no sub-curve.
        if (!buildDiagramCurve(&diagram, &g, v, false))
            return;
        // The diagram curve is relative to g, the gain for its own size, while the display refers
        // to gainRefLeaf(). The difference shifts the points: a reference gain 6 dB above g about
        // doubles their amplitudes.
        const double gainRef = scan->gainRefLeaf()->value().value();
        for (const Point& p : diagram.points())
            sub.append(Point { p.path, mOwner->sampleOfPath(p.path),
                90.0 * std::pow(10.0, (p.value - (gainRef - g)) / -20.0) });
        // The parabolic fill writes only the range of the points, so the rest of the row is first
        // marked as having no value.
        std::fill(row, row + tableSamples, -1.0);
        interpolateParabolic(sub, row);
        return;
    }
    const double factor = v * 0.01;
    for (const Point& p : mPoints)
        sub.append(Point { p.path, p.sample, p.value * factor });
    const double* row0 = amplitudeTable();
    const int last = std::min(mPoints.last().sample, sampleBound());
    for (int s = std::max(mPoints.first().sample, 0); s < last; ++s) {
        // Negative entries mean no value, and scaling them would only blur that mark.
        if (row0[s] >= 0)
            row[s] = row0[s] * factor;
    }
}

} // namespace zel::config
