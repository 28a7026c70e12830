#pragma once

#include "views/draw/viewdatapoint.h"

#include <QtGlobal>

class ViewScanData;
class ViewRenderData;

namespace zel::session {
class CursorPos;
}

// The position conversions of the 2D views: a session cursor's point or a
// data point to a pixel of the view's image. Every process returns the
// unmirrored pixel; the view mirrors it with YView::mirrorPoint, the one
// place that mirrors. The processes handle orientations 0 to 3 only.

// The point's values the conversions read, taken once inside a transaction
// (each leaf recalculated when out of date).
struct CursorPosValues
{
    double focalLaw = 0.0;
    double sample = 0.0;
    double scanFrame = 0.0;
    double amplitude = 0.0;
    double xScan = 0.0;
    double zScan = 0.0;
    double metalPath = 0.0;
    double indexEncoder = 0.0;
    double scanEncoder = 0.0;
    bool inScanArea = true;
    // The scan's "rangePath", read only for a thickness-referenced view.
    double rangePath = 0.0;

    // The sample, or 0 outside the scan area.
    double sampleInArea() const { return inScanArea ? sample : 0.0; }
};

Q_DECL_EXPORT CursorPosValues cursorPosValues(const zel::session::CursorPos& pos, bool withRangePath = false);

// Point processes. Those of the top, end, C-scan and merged views read the
// tree (master cursor, exit records, index encoder) and raise its exceptions.
Q_DECL_EXPORT void FindXYForNCSScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForDScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForEncodedScrolling(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForScrollingBScan(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForCScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForScrollingCScan(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForTopView(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForEndView(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForScrollingTop(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForScrollingEnd(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForMergedCScan(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForMergedTopView(
    const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void FindXYForAScan(const CursorPosValues& pos, const ViewScanData& layout, ViewRenderData& state, int& x,
    int& y, bool withoutShift = false);

// The tree-free cores of the C-scan, the top and end, and the merged
// conversions: lo and hi are the index range, a and b the master cursor's
// coordinates at its points 0 and 3.
Q_DECL_EXPORT void cScanPixel(const CursorPosValues& pos, double lo, double hi, bool scrolling,
    const ViewScanData& layout, ViewRenderData& state, int& x, int& y);
Q_DECL_EXPORT void boxAxisPixel(double value, double a, double b, double line, const ViewRenderData& state, int& x, int& y);

// Data point processes; each does nothing without a properties record
// (the end view's does not test it).
Q_DECL_EXPORT void FindXYFromDataPoint(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
Q_DECL_EXPORT void FindXYFromDataPointForEncoded(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
Q_DECL_EXPORT void FindXYFromDataPointForScrolling(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
Q_DECL_EXPORT void FindXYFromDataPointForTopView(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
Q_DECL_EXPORT void FindXYFromDataPointForEndView(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
Q_DECL_EXPORT void FindXYFromDataPointForAScan(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
