#pragma once

#include "views/class/yview.h"
#include "views/draw/renderstage.h"

#include <functional>
#include <memory>

// What the projection and scrolling kinds share beyond their bases: the
// frames of the master cursor's index line, its beam, the axes shown in
// depth-path mode and the position entries their extraction follows.
namespace projectionsupport {

// The frames of the index line on which point 0 of the master cursor
// stands: first = first frame + frames per index step x "indexFrame", then
// one frame per scan position. Empty without a master cursor or point 0, or
// for a scan axis without positions. Inside a transaction. With
// `firstLineWithoutCursor` a view without a master cursor reads the first
// index line (the scrolling views replay a recording that way).
Q_DECL_EXPORT QList<quint32> indexLineFrames(YView& view, bool firstLineWithoutCursor = false);
// The beam under point 0 of the master cursor when it is in the scan area;
// `fallback` otherwise, or without a point.
Q_DECL_EXPORT quint32 cursorBeam(YView& view, quint32 fallback);
// The master cursor's encoder positions handed to the view on an encoded
// scan (the frame's rulers follow them); nothing without a point.
Q_DECL_EXPORT void followCursorEncoders(YView& view);
// The entries {axis kind, the view's file, its master cursor} in order.
Q_DECL_EXPORT QList<ViewPositionAxis> entries(const YView& view, std::initializer_list<int> kinds);

} // namespace projectionsupport

namespace zel::param {
class Breaker;
}

struct CursorPosValues;

namespace projectionsupport {

// The position processes and stages that tell the box projections apart.
struct Processes
{
    void (*scales)(const ViewScanData&, ViewRenderData&);
    // The limits along the axis that is not the scan axis.
    void (*otherLimits)(const ViewScanData&, ViewRenderData&, float&, float&);
    void (*cursorToPixel)(const CursorPosValues&, const ViewScanData&, ViewRenderData&, int&, int&);
    // None: the caller's pixel is only mirrored.
    void (*markerToPixel)(const ViewScanData&, ViewRenderData&, ViewDataPoint&);
    RenderStage amplitudeStage;
    RenderStage depthStage;
    // Scales, cursor conversions also for an orientation outside 0-3.
    bool scalesEveryOrientation;
    bool cursorEveryOrientation;
    // The master cursor's encoder positions reach the frame's rulers.
    bool followsEncoders;
    // The extraction zone is the master cursor's box, whose corners and
    // level are followed.
    bool followsBox;
};

// FindVLimitsForCScan without writing the beam window: the C-scans' other
// limits.
Q_DECL_EXPORT void cScanIndexRange(const ViewScanData& layout, ViewRenderData& state, float& start, float& end);

// The operations of a box projection after its processes, on the view's
// drawing state `state` (the kind's own); the conversions mirror the pixel
// in every orientation.
Q_DECL_EXPORT void computeScales(const YView& view, ViewRenderData& state, const Processes& processes);
// Limits along the horizontal or vertical direction: the scan axis one way,
// the processes' other limits the other; with `encodedScanAxis` the scan
// axis keeps its limits on time-based data. Inside a transaction.
Q_DECL_EXPORT void displayRange(const YView& view, ViewRenderData& state, const Processes& processes,
    bool horizontal, bool encodedScanAxis, float& first, float& second);
Q_DECL_EXPORT void cursorToPixel(const YView& view, ViewRenderData& state, const Processes& processes,
    zel::session::CursorPos* pos, int& x, int& y);
Q_DECL_EXPORT void markerToPixel(
    const YView& view, ViewRenderData& state, const Processes& processes, ViewDataPoint& point);
// The data point of a top or end view along the scan axis only, the other
// coordinate -1: the centre of its scan position's pixel lines, as the
// pictures place them (a fraction of the beam range put most positions off
// their lines). Unmirrored, orientations 0-3.
Q_DECL_EXPORT void scanAxisMarker(const ViewScanData& layout, ViewRenderData& state, ViewDataPoint& point);
// The data point of a strip, which grows by one pixel line a frame: the
// line `value` itself past the strip's first line (as its cursors take
// "scanFrame"), the sample by the sample window or, with `stripes`, at the
// centre of its stripe's pixels. Unmirrored; orientations 0-3 only.
Q_DECL_EXPORT void stripMarker(const YView& view, bool stripes, ViewDataPoint& point);
// The colour stage for 16-bit data, none for other data.
Q_DECL_EXPORT void appendColorStage(
    const YView& view, const Processes& processes, QList<RenderStage>& stages);

} // namespace projectionsupport

namespace projectionsupport {

// Makes `breaker` follow the master cursor's box: point 0 "xScan", point 0
// "zScan", point 3 "xScan", point 3 "zScan", point 0 "amplitude", in this
// order; a cursor with fewer points stops the list where it ends. Inside a
// transaction.
Q_DECL_EXPORT void watchBoxLeaves(YView& view, zel::param::Breaker* breaker);
// After a change of the box: the stripe sizes again, the sample window on
// all stripes and the gate level of point 0's amplitude (kept without a
// point). Under the data-feed lock.
Q_DECL_EXPORT void refitStripes(YView& view);

} // namespace projectionsupport

namespace zel::config {
class CSVDoc;
}

namespace projectionsupport {

// Writes a view's CSV document: with an empty `fileName` through the save
// dialog proposing the display text of the view's type, else to exactly
// `fileName`. The document is made by `make` from a copy of the view's last
// slices taken under its data-feed lock before any transaction opens.
// True when a file was written; failures are logged, nothing is thrown.
Q_DECL_EXPORT bool exportSlices(YView& view, const QString& fileName,
    const std::function<std::unique_ptr<zel::config::CSVDoc>(const zel::datasource::SliceList&)>& make);
// The C-scans' document of `slices`: the depth document in depth mode
// (told whether the reference cursor is unset), the amplitude one else.
Q_DECL_EXPORT std::unique_ptr<zel::config::CSVDoc> cScanCSVDoc(YView& view, const zel::datasource::SliceList& slices);

} // namespace projectionsupport

namespace projectionsupport {

// The pixel of a frame and a time fraction `u` of a TOFD view: the centre of
// the frame's `pixelsPerFrame` pixels along the scan axis, u of the image
// across; other orientations leave x and y as they are.
Q_DECL_EXPORT void tofdFramePixel(const YView& view, double frame, double pixelsPerFrame, double u, int& x, int& y);
// The pixel of a time fraction `u` across a TOFD view of `extent` pixels,
// rounded as a data point's sample is: a cursor on a sample's start lands
// where a gate's peak or a marker on that sample does.
Q_DECL_EXPORT int tofdTimePixel(double u, int extent);

} // namespace projectionsupport

namespace projectionsupport {

// The samples of a TOFD straightening window: the lateral wave at
// `lateral` ± `tolerance` in a time window [start, stop] of `samples`
// samples, each truncated toward zero (none before the window).
struct StraighteningWindow
{
    quint32 first = 0;
    quint32 last = 0;
    quint32 reference = 0;
};
Q_DECL_EXPORT StraighteningWindow straighteningWindow(
    double start, double stop, double lateral, double tolerance, double samples);
// The fraction of the time window [start, stop] at `time`; 0 for an empty
// window.
Q_DECL_EXPORT double timeFraction(double start, double stop, double time);

} // namespace projectionsupport
