#pragma once

#include "config/scans/scanelementsleaves.h"

#include <QVector>

class ViewScanData;

namespace zel {
namespace param {
class Param;
} // namespace param
namespace session {
class Cursor;
class CursorPos;
} // namespace session
} // namespace zel

// The tree objects a process reaches through the names in a view's scan
// record. Each throws the tree's zel::Exception when a name is gone; call
// them inside a transaction.

// The view's master cursor (file, its session, the view entry's selection).
Q_DECL_EXPORT zel::session::Cursor* viewMasterCursor(const ViewScanData& layout);
// Point `index` of the cursor; out of range throws the point list's exception.
Q_DECL_EXPORT zel::session::CursorPos* cursorPoint(zel::session::Cursor* cursor, int index);
// Whether the cursor is a box: it has its four corner points.
Q_DECL_EXPORT bool hasBoxCorners(const zel::session::Cursor* cursor);
// The coordinate of a cursor point that bounds a top or end view.
enum class BoxAxis { XScan, ZScan };
// The range along `axis` a top or end view shows: that coordinate of the
// master cursor's points 0 and `second` when the cursor is a box, else the
// extent of the whole area the scan's beams sample, so that a view without
// a box cursor shows all its data.
Q_DECL_EXPORT void viewBoxRange(const ViewScanData& layout, BoxAxis axis, int second, double& a, double& b);
// A coordinate leaf of a cursor point reached by its accessor
// (`point->zScan()`), recalculated when out of date.
Q_DECL_EXPORT double pointValue(const zel::param::Param* leaf);
Q_DECL_EXPORT double pointValue(const zel::session::CursorPos* point, BoxAxis axis);
// The frame id a cursor point stands on: its index frame x frames per index
// step (at least 1) + its scan frame.
Q_DECL_EXPORT double pointFrame(const zel::session::CursorPos* point, int framesPerIndexStep);
// A gate level in sample units (200 % = 32752), rounded half up: the
// amplitude of the cursor's point.
Q_DECL_EXPORT qint16 amplitudeLevel(double percent);
Q_DECL_EXPORT qint16 pointAmplitudeLevel(const zel::session::CursorPos* point);
// The scan's exit records, one per beam, recalculated when out of date.
Q_DECL_EXPORT QVector<zel::config::Scan::InterExitPoint> viewExitPoints(const ViewScanData& layout);
// The start and stop of the configuration's index encoder.
Q_DECL_EXPORT void indexEncoderRange(const ViewScanData& layout, double& start, double& stop);
// The index axis' step, in millimetres.
Q_DECL_EXPORT double indexEncoderStep(const ViewScanData& layout);
