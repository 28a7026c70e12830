#pragma once

#include "config/scans/sampleaxis.h"
#include "config/scans/scanelementsleaves.h"
#include "datasource/steps/steptypes.h"
#include "ylib/ymath.h"

#include <QVector>
#include <QtGlobal>

namespace zel {
namespace datasource {
struct SliceList;
}
} // namespace zel

// What a measurement box measures of the samples inside it: the minimum and
// maximum with their positions, the mean, the standard deviation and the
// bonding ratio (BoxStats), and the dB-drop zone with its area and limits
// (DefectStats). The measurement box fills the inputs once per slice list on
// the view thread and writes the results into its session box. The passes
// allocate nothing and read the samples in place.

struct BoxStats
{
    qint32 minSlice = 0;
    qint32 minSample = 0;
    qint32 maxSlice = 0;
    qint32 maxSample = 0;
    // Position of the maximum in the view plane (beam views only).
    double maxPositionX = 0.0;
    double maxPositionZ = 0.0;
    // Absolute raw sample values at the minimum and the maximum.
    double min = 0.0;
    double max = 0.0;
    // Percent values.
    double mean = 0.0;
    double standardDeviation = 0.0;
    double bondingRatio = 0.0;
    qint32 sampleCount = 0;
};

// The first pair limits the zone along the session box's first axis, the
// second along its second. Equal values in a pair mean no limit.
struct DefectStats
{
    double area = 0.0;
    double horizontalLow = 0.0;
    double horizontalHigh = 0.0;
    double verticalLow = 0.0;
    double verticalHigh = 0.0;
};

// The settings the passes read, gathered before them.
struct BoxStatsInputs
{
    // "bucketsPerBeam" and "beamQty" of the scan.
    int bucketsPerBeam = 0;
    int beamQty = 0;
    // Per beam its sampled path ("interExitPointList"); not owned.
    const QVector<zel::config::Scan::InterExitPoint>* beams = nullptr;
    // The scan's sample axis and its window ("startPath", "rangePath"): a
    // beam's segment runs over the window, its samples lie where the
    // digitiser took them. Without a spacing no sample has a place.
    zel::config::SampleAxis axis;
    double startPath = 0.0;
    double rangePath = 0.0;
    // "bondingRatioReference", percent.
    double bondingReference = 0.0;
    // The annotation thresholds as written; the passes widen them by half
    // their display step.
    double minDepth = 0.0;
    double maxDepth = 0.0;
    // "annotationDefectAmplDef": 0 "Percent" (dB drop), 1 "db" (window).
    int amplitudeMode = 0;
    double minAmplitude = 0.0;
    double maxAmplitude = 0.0;
    bool amplitudeAbsolute = false;
    // "annotationdbAtt", percent, and "annotationDbInverted".
    double dbAttenuation = 50.0;
    bool dbInverted = false;
    // "step" of the scan-axis encoder.
    double scanStep = 0.0;
    // "boxArea" of the session box.
    double boxArea = 0.0;
    bool referenceUnset = true;
    bool depthMode = false;
    zel::datasource::ExtractorType extractorType = zel::datasource::ScanExtractorType;
    // The view's data extent (x, y, width, height) and the box in view
    // (rect1) and user (rect2) coordinates.
    zel::math::Box2d extent;
    zel::math::Box2d rect1;
    zel::math::Box2d rect2;
    // Beam views: "xScan" and "zScan" of point 0, "boxDeltaIndex" and
    // "boxDeltaDepth".
    double p0x = 0.0;
    double p0z = 0.0;
    double deltaIndex = 0.0;
    double deltaDepth = 0.0;
};

namespace boxstatistics {

// Percent of full screen height of a raw sample.
inline double percentOf(double raw)
{
    return 200.0 * raw / 32752.0;
}
// A magnitude above 32752 marks an invalid sample.
inline bool isValidSample(int raw)
{
    return raw >= -32752 && raw <= 32752;
}

// The maximum in dB against the scan's reference amplitude `reference`
// (percent) and gain offset (dB): 0 dB for a peak at the reference.
// False when there is no such figure: a reference of 0 % or less, or a
// maximum of 0 (minus infinity).
Q_DECL_EXPORT bool dbRelativeToReference(double maxRaw, double reference, double gainOffset, double& db);

// Column views: every slice is one column of the image.
Q_DECL_EXPORT void columnStatistics(
    const zel::datasource::SliceList& slices, const BoxStatsInputs& in, BoxStats& stats, DefectStats& defect);
// Beam views: the list's first slice holds the frame beam after beam. False
// when that slice carries no data: nothing is to be written then.
Q_DECL_EXPORT bool beamStatistics(
    const zel::datasource::SliceList& slices, const BoxStatsInputs& in, BoxStats& stats, DefectStats& defect);
// Depth of sample `sample` of a column slice; false when the slice, the
// scan's beams or its bucket count cannot give one.
Q_DECL_EXPORT bool sampleDepth(const zel::datasource::SliceList& slices, int slice, int sample,
    const BoxStatsInputs& in, double& depth);

} // namespace boxstatistics
