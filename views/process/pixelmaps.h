#pragma once

#include <QtGlobal>

class ViewScanData;
class ViewRenderData;

// The pixel maps of the 2D views, filled after the view has sized and
// zeroed them: per pixel (or pixel line) the data index it shows, per data
// index the pixel that shows it, and per pixel line the slice shown there.
// The render stages colour and draw through them. A map never gets an entry
// from a ratio that is not a number: such entries keep their value.
//
// The image-view maps (C-scan, B-scan, sectorial scan) use the size of the
// drawer's image, the others the view's width and height.

Q_DECL_EXPORT void BuildPixelMapForCScan(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForBScan(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForNCSScan(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForScrolling(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForScrollingStripe(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForStripe(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForCalibCurve(const ViewScanData& layout, ViewRenderData& state);
// The same map in every orientation: the mirrored ones are mirrored by the
// blit.
Q_DECL_EXPORT void BuildPixelMapForWedgeDelayCurve(const ViewScanData& layout, ViewRenderData& state);
Q_DECL_EXPORT void BuildPixelMapForAScan(const ViewScanData& layout, ViewRenderData& state);
