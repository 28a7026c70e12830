#pragma once

#include "views/draw/ascanstages.h"
#include "views/draw/curvebeamrecord.h"

#include "config/scans/scanelementsleaves.h"

#include <QVector>
#include <QtGlobal>

class ViewScanData;
class ViewRenderData;

// The scale ratios of the 2D views: how many data lines and samples fall on
// a pixel and the reverse, written into the view kind's record whenever the
// size, the orientation or the data size changes.
//
// A ratio whose divisor is 0 (no lines, no samples, an image of no size, a
// one-beam curve view, an empty scrolling axis) keeps its previous value:
// the view then draws nothing new rather than drawing with an infinite
// ratio. The encoded end view's pixels per sample is infinite by design (its
// one sample spans the image) and stays so.

Q_DECL_EXPORT void CalculateRatioLinesSamples(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioNCSScan(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioCScan(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioEndViewEnc(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioEncoded(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioScrolling(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioCalibCurve(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioWedgeDelayCurve(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioAScan(const ViewScanData& layout, ViewRenderData& state);

Q_DECL_EXPORT void CalculateRatioSampleWindow(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioStripe(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void CalculateRatioStripeSingleSample(const ViewScanData& layout, ViewRenderData& state);

// The display limits: the values at the two ends of a view's axis, in the
// axis's unit, for the rulers, tags and cursors. A process writes nothing
// when its orientation is outside 0-3 or a divisor is 0 (logged once).
//
// Two processes also move the view's render state (the C-scan clamps the
// beam window, the encoded scrolling window sets its first line). They do
// so only with `writeState` true, which the view passes from under its
// data-feed lock; the other callers read the same limits without writing.


using BeamPathSegment = CurveBeamRecord;

Q_DECL_EXPORT void FindLimitsForScanAxis(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindLimitsForScrollingView(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindLimitsForEncodedScrolling(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool writeState = false);
Q_DECL_EXPORT void FindLimitsForSoundPath(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindLimitsForSoundPathWindow(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void ConvertPixelRangeForAScan(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool withoutShift);
Q_DECL_EXPORT void FindVLimitsForAScan(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindVLimitsForCalibCurve(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindHLimitsForCalibCurve(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindVLimitsForWedgeDelayCurve(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindVLimitsForTOFD(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
// These read the master cursor; a cursor with too few points throws the
// point list's exception to the caller.
Q_DECL_EXPORT void FindVLimitsForEndView(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindVLimitsForTopView(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);
Q_DECL_EXPORT void FindVLimitsForCScan(
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool writeState = false);

// The index extent of the beams from their exit records; false (nothing
// written) for an empty list or one that does not match the beam count.
Q_DECL_EXPORT bool cScanIndexLimits(const QVector<zel::config::Scan::InterExitPoint>& points,
    const ViewScanData& layout, ViewRenderData& state, float& start, float& end, bool writeState);

Q_DECL_EXPORT void initBeamPathSegment(BeamPathSegment& segment, double angle, const CurveBeamRecord::Point& start,
    const CurveBeamRecord::Point& stop, unsigned samples);
