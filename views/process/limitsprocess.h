#pragma once

#include <QtGlobal>

struct ViewScanData;
struct ViewRenderData;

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

// The A-scan's amplitude range in percent of full screen height (the
// preference: 100, 150 or 200); 100 without preferences.
Q_DECL_EXPORT double aScanPercentFsh();
