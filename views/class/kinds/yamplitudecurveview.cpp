/*
 * Draws beams against amplitude for the calibration views, with target and tolerance lines and an
 * envelope of the beams' maxima. A change of the subclass's leaves reaches the view through the
 * breakers set up in `subscribeToParamSys`; `updateParamSysMeasure` then turns the target and
 * tolerance percentages into amplitude indexes, kept in the `CalibCurveProperties` record. The
 * draw stages work from the same render record, so the updates hold the datafeed mutex while they
 * change it. Percentages become indexes by one factor, 32752 * 0.005 = 163.76, which has to stay
 * the same wherever it is used.
 */
#include "views/class/kinds/yamplitudecurveview.h"

#include "views/draw/ascanstages.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/process/limitsprocess.h"
#include "views/process/pixelmaps.h"

#include "config/scans/scangainleaves.h"
#include "config/scans/scanpa.h"
#include "datasource/steps/extractorsettings.h"
#include "paramsys/breaker.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <cmath>

using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;

YAmplitudeCurveView::YAmplitudeCurveView(
    int type, const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YCalibrationCurveView(type, fileId, scanRefId, zel::cursor::Axis(zel::enums::Axis::FocalLaw),
        zel::cursor::Axis(zel::enums::Axis::Amplitude), masterCursorName)
{
    // Inside a constructor the call reaches this class's version, even while a subclass is being
    // built.
    allocateExtendedProperties();
    sizing().setKind(YViewSizing::Kind::Curve);
    setCurveGeometry({&CalculateRatioCalibCurve, &FindVLimitsForCalibCurve, &BuildPixelMapForCalibCurve});
}

YAmplitudeCurveView::~YAmplitudeCurveView()
{
    // The feed must stop while this class's overrides are still in place: after this body, virtual
    // calls reach the base versions. A subclass with members of its own that the feed reads has to
    // disconnect in its own destructor as well.
    disconnectDataFeed();
}

bool YAmplitudeCurveView::isMirroredHorizontally() const
{
    return orientation() == zel::enums::viewoptions::Orientation::HorizontalRight;
}

bool YAmplitudeCurveView::isMirroredVertically() const
{
    const int o = orientation();
    return o == 0 || o == 1 || o == 3;
}

// Looks the amplitude's index up in the axis pixel map: 50 % gives 50 * 163.76 = 8188, and the
// entry there is the row. Values past the end of the map take its last entry. On false, `pixel` is
// left as it was.
bool YAmplitudeCurveView::valuePixel(double percent, int& pixel) const
{
    const QVector<int> rows = renderData().axisPixelMap();
    const double index = std::round(percent * 32752.0 * 0.005);
    // The negated test also turns away NaN, which `index < 0.0` would let through to the cast.
    if (rows.isEmpty() || !(index >= 0.0))
        return false;
    // Limited while still a double, since casting a value too large for an int is undefined.
    pixel = rows.at(int(qMin(index, double(rows.size() - 1))));
    return true;
}

int YAmplitudeCurveView::unitOf(const zel::cursor::Axis& axis) const
{
    // Degrees for the beams of a sectorial scan, beam numbers otherwise.
    if (axis.kind() == zel::enums::Axis::FocalLaw && scanData().scanType() == zel::enums::Scan::Type::Sectorial)
        return 40;
    return axisUnit(axis);
}

int YAmplitudeCurveView::horizontalUnit() const
{
    return unitOf(horizontalAxis());
}

int YAmplitudeCurveView::verticalUnit() const
{
    return unitOf(verticalAxis());
}

void YAmplitudeCurveView::allocateExtendedProperties()
{
    // Pointers taken from the old record dangle from here on, and the target and tolerance indexes
    // have to be computed again for the new one.
    delete renderData().kindProperties();
    renderRecord().setKindProperties(new CalibCurveProperties);
}

void YAmplitudeCurveView::appendPreDrawStages(QList<RenderStage>& stages)
{
    stages.append(&clearDrawBuffer);
}

void YAmplitudeCurveView::appendDrawStages(QList<RenderStage>& stages)
{
    // The pen stage goes in first, ahead of the two stages that draw with it. Outside the
    // horizontal orientations, or at another data resolution, it is the one stage added here.
    stages.append(&setCalibrationCurvePen);
    if (isHorizontalOrientation() && scanData().dataResolution() == 1) {
        stages.append(&drawAmplitudeCurve);
        stages.append(&drawToleranceLines);
    }
}

void YAmplitudeCurveView::appendEnvelopeDrawStages(QList<RenderStage>& stages)
{
    // The envelope curve is drawn with the current frame's stage, which
    // only the horizontal orientations set.
    if (isHorizontalOrientation() && scanData().dataResolution() == 1)
        renderRecord().setCurveStage(&drawAmplitudeCurve);
    stages.append(&drawEnvelopeCurves);
}

void YAmplitudeCurveView::fillBeamRecord(CurveBeamRecord& record, int beam)
{
    // A beam outside the envelope, such as one asked for before there are maxima, reads as
    // amplitude 0.
    record.amplitude
        = beam >= 0 && beam < renderData().envelopeMax().size() ? quint16(renderData().envelopeMax().at(beam)) : 0;
    record.sample = 0;
}

void YAmplitudeCurveView::subscribeToParamSys()
{
    Transaction guard;
    YView::subscribeToParamSys();
    auto* pa = dynamic_cast<zel::config::ScanPA*>(scan());
    // On another kind of scan the view keeps just the dependencies that the base has added.
    if (!pa)
        return;
    const QList<zel::param::Param*> leaves = followedLeaves(*pa);
    for (zel::param::Param* leaf : leaves)
        watch().measure()->addDependency(leaf);
    for (zel::param::Param* leaf : leaves)
        watch().masterCursor()->addDependency(leaf);
}

void YAmplitudeCurveView::updateParamSysMeasure()
{
    DatafeedMutexLocker lock(this);
    YView::updateParamSysMeasure();
    auto* properties = renderData().properties<CalibCurveProperties>();
    if (!properties)
        return;
    try {
        Transaction read(true);
        auto* pa = dynamic_cast<zel::config::ScanPA*>(scan());
        if (!pa)
            return;
        // Percent of full-screen height to amplitude-map indexes: 100 % is
        // 16376.
        const double target = pa->gain().refAmplitude()->variantValue().toDouble();
        // A target of 80 % becomes 80 * 163.76 = 13100.8, rounded to 13101; a tolerance of 5 %
        // becomes 819 on the same scale. If reading a leaf throws, the index not yet assigned
        // keeps its earlier value.
        properties->mTargetIndex = int(std::lround(target * 32752.0 * 0.005));
        properties->mToleranceIndex = int(std::lround(tolerance(*pa) * 32752.0 * 0.005));
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Failed in %1::updateParamSysMeasure  : %2")
                               .arg(QLatin1String(viewType() == zel::enums::View2dType::TCGCalibrationCurve
                                                          ? "YTcgCalibCurveView"
                                                          : "YSensitivityCurveView"),
                                   e.message()));
    }
}

void YAmplitudeCurveView::updateParamSysCritical()
{
    DatafeedMutexLocker lock(this);
    YView::updateParamSysCritical();
    // Set after the base's update, so that this range is the one that stays. 16376 is the index of
    // 100 %, as in `valuePixel`.
    if (positiveAmplitudes()) {
        renderRecord().setAmplitudeRange(0, 16376);
    }
    setResizePending();
    notify(0);
}
