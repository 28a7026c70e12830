/*
 * Draws, per beam, the position of the strongest echo in the wedge-delay zone against a target
 * with its tolerance. The scan's parameters flow two ways: fillZone turns the zone into bucket
 * stripes and per-beam windows, and fillLocalProperties turns zone, reference and tolerance into
 * the range and limits that valuePixel and the draw stages use. Both write the
 * WedgeDelayCurveProperties record, which is shared with the rendering thread, so updates after
 * construction hold the data-feed lock. The reference type decides whether values are read on the
 * metal path or the Z axis.
 */
#include "views/class/kinds/ywedgedelaycurveview.h"

#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/draw/wedgedelaycurveproperties.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"
#include "views/draw/pixelmath.h"

#include "config/scans/scanelementsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanpa.h"
#include "datasource/steps/extractorsettings.h"
#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YWedgeDelayCurveView::YWedgeDelayCurveView(
    const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YCalibrationCurveView(zel::enums::View2dType::WedgeDelayCurve, fileId, scanRefId,
        zel::cursor::Axis(zel::enums::Axis::FocalLaw), zel::cursor::Axis(zel::enums::Axis::MetalPath),
        masterCursorName)
{
    // Inside a constructor the virtual call resolves to this class's own version, so a further
    // derived override would not run here.
    allocateExtendedProperties();
    sizing().setKind(YViewSizing::Kind::Curve);
    setCurveGeometry({&CalculateRatioWedgeDelayCurve, &FindVLimitsForWedgeDelayCurve, &BuildPixelMapForWedgeDelayCurve});
}

YWedgeDelayCurveView::~YWedgeDelayCurveView()
{
    disconnectDataFeed();
}

namespace {

// Overrides the unit of the view's own axes: a focal law of a sectorial scan, and metal path or Z
// by unit system. The rest falls through to the view's general answer, including the focal law of
// other scan types.
int wedgeDelayUnit(const YView& view, const zel::cursor::Axis& axis, int scanType, int unitSystem)
{
    switch (axis.kind()) {
    case zel::enums::Axis::FocalLaw:
        if (scanType == zel::enums::Scan::Type::Sectorial)
            return 40;
        break;
    case zel::enums::Axis::MetalPath:
    case zel::enums::Axis::Z:
        return unitSystem == zel::enums::Prefs::UnitSystem::Imperial ? 8 : 2;
    default:
        break;
    }
    return view.axisUnit(axis);
}

} // namespace

int YWedgeDelayCurveView::horizontalUnit() const
{
    return wedgeDelayUnit(*this, horizontalAxis(), scanData().scanType(), scanData().unitSystem());
}

int YWedgeDelayCurveView::verticalUnit() const
{
    return wedgeDelayUnit(*this, verticalAxis(), scanData().scanType(), scanData().unitSystem());
}

zel::cursor::Axis YWedgeDelayCurveView::valueAxis() const
{
    try {
        Transaction read(true);
        auto* pa = dynamic_cast<zel::config::ScanPA*>(scan());
        if (!pa)
            return viewGeometry().verticalDataAxis();
        // Type 1 keeps the metal path axis given to the constructor; the other types measure
        // depth. fillLocalProperties and valuePixel split on the same value, so the three must
        // change together.
        if (pa->wedgeDelayReferenceType()->value().toInt() == 1)
            return viewGeometry().verticalDataAxis();
        return zel::cursor::Axis(zel::enums::Axis::Z);
    } catch (const zel::Exception&) {
        // No scan: the constructor's axis.
        return viewGeometry().verticalDataAxis();
    }
}

zel::cursor::Axis YWedgeDelayCurveView::horizontalAxis() const
{
    if (isHorizontalOrientation())
        return viewGeometry().horizontalDataAxis();
    // Turning the view swaps the roles: beams run across and values down in the horizontal
    // orientation, the reverse in the vertical one. verticalAxis mirrors this, so the two never
    // return the same role.
    if (isVerticalOrientation())
        return valueAxis();
    // In neither orientation the axes stay as made, whatever the reference type.
    return viewGeometry().horizontalDataAxis();
}

zel::cursor::Axis YWedgeDelayCurveView::verticalAxis() const
{
    if (isHorizontalOrientation())
        return valueAxis();
    if (isVerticalOrientation())
        return viewGeometry().horizontalDataAxis();
    return viewGeometry().verticalDataAxis();
}

// Maps a value linearly onto the buffer's rows, the range start at row 0. With a range of 10 to 30
// and 200 rows, 15 gives the fraction 0.25 and row 50; 30 gives 200, which is brought back to 199.
bool YWedgeDelayCurveView::valuePixel(double value, int& pixel) const
{
    const auto* curve = renderData().properties<WedgeDelayCurveProperties>();
    if (!curve)
        return false;
    const bool first = curve->mRangeUnit == 1;
    const double start = first ? curve->mRangeStart1 : curve->mRangeStart2;
    const double span = (first ? curve->mRangeEnd1 : curve->mRangeEnd2) - start;
    const int height = renderData().height();
    // Written as a negation so that a NaN span is refused along with zero and negative ones,
    // before the division below.
    if (!(span > 0.0) || height <= 0)
        return false;
    // Values outside the range land on the first or last row instead of being refused.
    const double fraction = qBound(0.0, (value - start) / span, 1.0);
    if (!pixelmath::roundHalfUp(height * fraction, pixel))
        return false;
    // The range end lies on the bottom row, not below it.
    pixel = qMin(pixel, height - 1);
    return true;
}

void YWedgeDelayCurveView::allocateExtendedProperties()
{
    delete renderData().kindProperties();
    renderRecord().setKindProperties(new WedgeDelayCurveProperties);
    // No lock here: the constructor runs before any render, and may run
    // inside its caller's transaction.
    zel::logger::logExceptions(
        QStringLiteral("YWedgeDelayCurveView::allocateExtendedProperties"), [this] { fillLocalProperties(); });
}

void YWedgeDelayCurveView::resetData()
{
    DatafeedMutexLocker lock(this);
    // A vector cannot take a negative size. At 0 both arrays are empty and fillBeamRecord answers
    // zeros.
    const int beams = qMax(0, scanData().beamCount());
    renderRecord().setBeamPeaks(QVector<qint16>(beams, 0), QVector<quint32>(beams, 0));
}

void YWedgeDelayCurveView::appendEnvelopeStages(QList<RenderStage>& stages)
{
    if (!renderData().envelopeShown())
        return;
    stages.append(&accumulateBeamPeaks);
    envelopeStages();
}

void YWedgeDelayCurveView::appendPreDrawStages(QList<RenderStage>& stages)
{
    stages.append(&clearDrawBuffer);
}

void YWedgeDelayCurveView::appendDrawStages(QList<RenderStage>& stages)
{
    stages.append(&setWedgeDelayCurvePen);
    // The pen stage comes first because stages run after it draw with it. The limit lines are
    // horizontal rows from valuePixel's scale, so they are left out when the values run across.
    if (isHorizontalOrientation() && scanData().dataResolution() == 1)
        stages.append(&drawWedgeDelayLimitLines);
}

void YWedgeDelayCurveView::appendEnvelopeDrawStages(QList<RenderStage>& stages)
{
    if (isHorizontalOrientation() && scanData().dataResolution() == 1)
        stages.append(&drawPeakPositionCurve);
}

void YWedgeDelayCurveView::fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings)
{
    zel::config::ScanPA* pa = &scan;
    const zel::config::ScanPA::Zone& zone = pa->wedgeDelayZone();
    const unsigned beams = pa->elements().beamQty()->variantValue().toUInt();
    // The last two beam numbers are inclusive: 16 beams give 0 to 15. Without beams the pair is 1
    // and 0, an empty span, since 0 - 1 in unsigned arithmetic would wrap to a huge beam number.
    setZoneStripes(settings, pa->wedgeDelayReferenceType()->value().toInt(),
        zone.start->variantValue().toDouble(), zone.range->variantValue().toDouble(), beams == 0 ? 1u : 0u,
        beams == 0 ? 0u : beams - 1, zone.min->isWizardZone());
    // Must follow setZoneStripes, whose stripes it reads. The members keep the windows so that
    // fillLocalProperties can copy them into a newly allocated record.
    stripeWindows(settings.stripes, pa->sampling().bucketsPerBeam()->variantValue().toInt(), mWindowStarts,
        mWindowEnds);
    // The builders run under the data-feed lock: the stages see the new
    // windows with the new stripes.
    if (auto* properties = renderData().properties<WedgeDelayCurveProperties>()) {
        properties->mWindowStarts = mWindowStarts;
        properties->mWindowEnds = mWindowEnds;
    }
}

void YWedgeDelayCurveView::stripeWindows(const QList<zel::datasource::BucketStripe>& stripes, int bucketsPerBeam,
    QList<int>& starts, QList<int>& ends)
{
    starts.clear();
    ends.clear();
    for (int i = 0; i < stripes.size(); ++i) {
        const QVector<qint32>& indices = stripes.at(i).indices;
        if (indices.isEmpty()) {
            // An empty stripe still takes an entry, so that list position i remains beam i.
            starts.append(-1);
            ends.append(-1);
        } else {
            // Relies on stripe i belonging to beam i and on its indices being in ascending order.
            // With 100 buckets per beam, stripe 2 holding 230 to 260 gives the window 30 to 60.
            starts.append(indices.first() - i * bucketsPerBeam);
            ends.append(indices.last() - i * bucketsPerBeam);
        }
    }
}

void YWedgeDelayCurveView::fillBeamRecord(CurveBeamRecord& record, int beam)
{
    if (beam >= 0 && beam < renderData().envelopeMax().size()) {
        record.amplitude = quint16(renderData().envelopeMax().at(beam));
        const qint64 position
            = beam < renderData().peakPositions().size() ? qint64(renderData().peakPositions().at(beam)) : 0;
        // The stored position counts from the start of the slice, so the samples of the earlier
        // beams come off: at 500 per beam, position 1620 in beam 3 becomes 120. The 64-bit signed
        // arithmetic keeps the subtraction from wrapping.
        record.sample = qint32(position - qint64(beam) * scanData().samplesPerBeam());
    } else {
        record.amplitude = 0;
        record.sample = 0;
    }
}

void YWedgeDelayCurveView::subscribeToParamSys()
{
    // Covers the reading of the scan and the added dependencies below in one transaction.
    Transaction guard;
    YView::subscribeToParamSys();
    auto* pa = dynamic_cast<zel::config::ScanPA*>(scan());
    if (!pa)
        return;
    const zel::config::ScanPA::Zone& zone = pa->wedgeDelayZone();
    // The leaves from which fillLocalProperties derives the target, the limits and the shown
    // range.
    const QList<zel::param::Param*> leaves {pa->wedgeDelayReference(), pa->wedgeDelayTolerance(), zone.start, zone.range};
    for (zel::param::Param* leaf : leaves)
        watch().measure()->addDependency(leaf);
    for (zel::param::Param* leaf : leaves)
        watch().masterCursor()->addDependency(leaf);
}

// Takes no data-feed lock itself: updateLocalProperties holds it around the call, while the
// constructor needs none.
void YWedgeDelayCurveView::fillLocalProperties()
{
    auto* properties = renderData().properties<WedgeDelayCurveProperties>();
    if (properties) {
        properties->mWindowStarts = mWindowStarts;
        properties->mWindowEnds = mWindowEnds;
        Transaction read(true);
        if (auto* pa = dynamic_cast<zel::config::ScanPA*>(scan())) {
            const int type = pa->wedgeDelayReferenceType()->value().toInt();
            const zel::config::ScanPA::Zone& zone = pa->wedgeDelayZone();
            const double start = zone.start->variantValue().toDouble();
            const double end = start + zone.range->variantValue().toDouble();
            // One pair of range ends is filled and the other zeroed, so no stale range remains
            // after the type changes. A start of 10 with a range of 5 gives 10 to 15.
            if (type == 1) {
                properties->mRangeStart1 = start;
                properties->mRangeEnd1 = end;
                properties->mRangeStart2 = properties->mRangeEnd2 = 0.0;
            } else if (type == 0 || type == 2) {
                properties->mRangeStart2 = start;
                properties->mRangeEnd2 = end;
                properties->mRangeStart1 = properties->mRangeEnd1 = 0.0;
            }
            const double reference = pa->wedgeDelayReference()->variantValue().toDouble();
            const double tolerance = pa->wedgeDelayTolerance()->variantValue().toDouble();
            properties->mTarget = reference;
            // The tolerance applies to both sides: a reference of 20 with 0.5 gives limits of 19.5
            // and 20.5.
            properties->mLowerLimit = reference - tolerance;
            properties->mUpperLimit = reference + tolerance;
            // Holds the reference type itself; valuePixel compares it with 1 to choose the pair
            // filled above.
            properties->mRangeUnit = unsigned(type);
        }
    }
    // Also reached without a phased-array scan, so the next draw sizes its buffers again in either
    // case.
    setResizePending();
}

void YWedgeDelayCurveView::updateLocalProperties()
{
    zel::logger::logExceptions(QStringLiteral("YWedgeDelayCurveView::updateLocalProperties"), [this] {
        // Taken before the transaction that fillLocalProperties opens; the opposite order could
        // deadlock with a render.
        DatafeedMutexLocker lock(this);
        fillLocalProperties();
    });
}

void YWedgeDelayCurveView::updateParamSysMeasure()
{
    // The base class updates first, then the record is refilled from the current parameters.
    YView::updateParamSysMeasure();
    updateLocalProperties();
}

void YWedgeDelayCurveView::updateParamSysCritical()
{
    YView::updateParamSysCritical();
    updateLocalProperties();
}
