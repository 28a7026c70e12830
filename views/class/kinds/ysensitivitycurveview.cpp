/*
 * Feeds the amplitude curve view with the sensitivity zone of a scan: the leaves to follow, the
 * tolerance and the stripes for the extractor. The overrides read the scan they are handed and
 * keep no copy of it here.
 */
#include "views/class/kinds/ysensitivitycurveview.h"

#include "config/scans/scangainleaves.h"
#include "config/scans/scanpa.h"

YSensitivityCurveView::YSensitivityCurveView(
    const QString& fileId, const QString& scanRefId, const QString& masterCursorName)
    : YAmplitudeCurveView(zel::enums::View2dType::SensitivityCurve, fileId, scanRefId, masterCursorName)
{
}

YSensitivityCurveView::~YSensitivityCurveView()
{
    // Stopped here, while the overrides of this class can still be reached; once the base
    // destructor runs, virtual calls no longer arrive at them.
    disconnectDataFeed();
}

QList<zel::param::Param*> YSensitivityCurveView::followedLeaves(zel::config::ScanPA& scan) const
{
    const zel::config::ScanPA::Zone& zone = scan.sensitivityZone();
    return {scan.gain().refAmplitude(), scan.sensitivityAmplitudeTolerance(), zone.start,
        zone.range, zone.beamStart, zone.beamRange};
}

double YSensitivityCurveView::tolerance(zel::config::ScanPA& scan) const
{
    return scan.sensitivityAmplitudeTolerance()->variantValue().toDouble();
}

void YSensitivityCurveView::fillZone(zel::config::ScanPA& scan, zel::datasource::ExtractorSettings& settings)
{
    const zel::config::ScanPA::Zone& zone = scan.sensitivityZone();
    // Only the zone's beams: start to start + range - 1 (none for a range of 0).
    const unsigned first = zone.beamStart->variantValue().toUInt();
    const unsigned range = zone.beamRange->variantValue().toUInt();
    // Start 4 with range 8 gives beams 4 to 11. Range 0 gives 1 to 0, a first above the last, so
    // that 0 + 0 - 1 never wraps round.
    setZoneStripes(settings, scan.sensitivityReferenceType()->value().toInt(),
        zone.start->variantValue().toDouble(), zone.range->variantValue().toDouble(), range == 0 ? 1u : first,
        range == 0 ? 0u : first + range - 1, zone.min->isWizardZone());
}
