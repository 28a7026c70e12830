/*
 * Supplies the amplitude curve view with the TCG wizard's zone, its tolerance and its reflector
 * type, read from the scan at each call. The stripes run over the scan's whole beam count instead
 * of a beam range of the zone.
 */
#include "views/class/kinds/ytcgcalibcurveview.h"

#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpa.h"
#include "config/scans/wizardtcgparams.h"

YTcgCalibCurveView::YTcgCalibCurveView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YAmplitudeCurveView(zel::enums::View2dType::TCGCalibrationCurve, fileId, scanRefId, masterCursorName)
{
}

YTcgCalibCurveView::~YTcgCalibCurveView()
{
    // The feed ends before the base destructor, from which these overrides are out of reach.
    disconnectDataFeed();
}

QList<zel::param::Param*> YTcgCalibCurveView::followedLeaves(zel::config::ScanPA& scan) const
{
    return {scan.gain().refAmplitude(), scan.tcg().tcg()->refTolerance(),
        scan.tcgWizardZone().start, scan.tcgWizardZone().range};
}

double YTcgCalibCurveView::tolerance(zel::config::ScanPA& scan) const
{
    return scan.tcg().tcg()->refTolerance()->variantValue().toDouble();
}

void YTcgCalibCurveView::fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings)
{
    const zel::config::ScanPA::Zone& zone = scan.tcgWizardZone();
    const unsigned beams = scan.elements().beamQty()->variantValue().toUInt();
    // Beams count from 0, so 16 beams give 0 to 15. Without beams the pair is 1 to 0, an empty
    // span, as an unsigned 0 - 1 would wrap to the largest value.
    setZoneStripes(settings, scan.tcg().tcg()->reflectorType()->value().toInt(), zone.start->variantValue().toDouble(),
        zone.range->variantValue().toDouble(), beams == 0 ? 1u : 0u, beams == 0 ? 0u : beams - 1,
        zone.min->isWizardZone());
}
