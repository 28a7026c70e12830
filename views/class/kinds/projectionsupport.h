#pragma once

#include "views/class/yview.h"

#include <functional>
#include <memory>

// What the projection and scrolling kinds share beyond their bases: the
// frames of the master cursor's index line, its beam, the axes shown in
// depth-path mode and the position entries their extraction follows.
namespace projectionsupport {

// The frames of the index line on which point 0 of the master cursor
// stands: first = first frame + frames per index step x "indexFrame", then
// one frame per scan position. Empty without a master cursor or point 0, or
// for a scan axis without positions. Inside a transaction.
Q_DECL_EXPORT QList<quint32> indexLineFrames(YView& view);
// The beam under point 0 of the master cursor when it is in the scan area;
// `fallback` otherwise, or without a point.
Q_DECL_EXPORT quint32 cursorBeam(YView& view, quint32 fallback);
// The master cursor's encoder positions handed to the view on an encoded
// scan (the frame's rulers follow them); nothing without a point.
Q_DECL_EXPORT void followCursorEncoders(YView& view);
// In depth-path mode the sound path is shown as depth.
Q_DECL_EXPORT zel::cursor::Axis depthPathAxis(const zel::cursor::Axis& shown, bool depthMode);
// The entries {axis kind, the view's file, its master cursor} in order.
Q_DECL_EXPORT QList<ViewPositionAxis> entries(const YView& view, std::initializer_list<int> kinds);

} // namespace projectionsupport

namespace zel::param {
class Breaker;
}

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

} // namespace projectionsupport
