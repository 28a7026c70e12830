#pragma once

#include "views/draw/viewpositionaxis.h"

#include "datasource/steps/steptypes.h"
#include "session/cursors/axis.h"

#include <QList>
#include <QString>

class CurveAmplitudeReference;
struct ViewDataPoint;
class ViewRenderData;
class ViewScanData;
class YViewCursor;

namespace zel {
namespace interpolation {
class PiecewiseInterpolant;
}
namespace config {
class Config;
class File;
class Scan;
}
namespace session {
class Cursor;
class CursorPos;
class Session;
class View2dData;
}
} // namespace zel

// What the cursors and their manager ask of the view they are drawn on,
// as operations of their own. It is a base apart from the host's QObject so
// that its table is not the view's first: the view's own operations keep
// the places right after QObject's, where its kinds and peers reach them,
// and the view declares these after them.
class Q_DECL_EXPORT CursorHostOperations
{
public:
    // Who the view is: its kind (a view type code), its name and the names of
    // its file and scan.
    virtual int viewType() const = 0;
    virtual const QString& viewName() const = 0;
    virtual const QString& fileId() const = 0;
    virtual const QString& scanRefId() const = 0;

    // The tree objects of the view; they throw the child-not-found exception
    // when one is gone. Call inside a transaction.
    virtual zel::config::File* file() const = 0;
    virtual zel::config::Config* config() const = 0;
    virtual zel::config::Scan* scan() const = 0;
    virtual zel::session::Session* session() const = 0;
    virtual zel::session::View2dData* viewEntry() const = 0;
    virtual zel::session::Cursor* masterCursor() const = 0;

    // The drawing state and the scan record; read them under the data-feed
    // lock.
    virtual const ViewRenderData& renderData() const = 0;
    virtual const ViewScanData& scanData() const = 0;

    // The other cursors drawn on the view: the axes the view hands to its
    // cursors; every cursor of the view in its array's order (the one asking
    // included); the last of a cursor type, or null.
    virtual const zel::cursor::AxisPair& cursorAxes() const = 0;
    virtual QList<YViewCursor*> viewCursors() const = 0;
    virtual YViewCursor* cursorOfType(int type) const = 0;
    // The DAC or DGS cursor that gates measure their peaks against; null
    // when the view has none. View thread, under the data lock.
    virtual CurveAmplitudeReference* curveAmplitudeReference() const = 0;
    // The factor of the arrow-key step sequence under way (1 at its start).
    virtual double keyStepFactor() const = 0;
    // Whether a search of every cursor over shown slices began after the
    // change of the given stamp (see Param::nextChangeStamp); any thread.
    virtual bool cursorsSearchedSince(quint64 stamp) const = 0;
    // Every cursor's newest raw results into the tree, for a reader of the
    // raw leaves.
    virtual void writeCursorRawResults() = 0;

    // How the data lies on the widget.
    virtual bool isHorizontalOrientation() const = 0;
    virtual bool isVerticalOrientation() const = 0;
    bool isMirroredHorizontally() const { return hostIsMirroredHorizontally(); }
    bool isMirroredVertically() const { return hostIsMirroredVertically(); }
    virtual void mirrorPoint(int& x, int& y) const = 0;
    zel::cursor::Axis horizontalAxis() const { return hostHorizontalAxis(); }
    zel::cursor::Axis verticalAxis() const { return hostVerticalAxis(); }
    void horizontalRange(float& first, float& second) { hostHorizontalRange(first, second); }
    void verticalRange(float& first, float& second) { hostVerticalRange(first, second); }
    virtual void axisRangeInterpolant(zel::interpolation::PiecewiseInterpolant& out, int axis) = 0;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) { hostCursorPosToPixel(pos, x, y); }
    void dataPointToPixel(ViewDataPoint& point) { hostDataPointToPixel(point); }
    QList<ViewPositionAxis> positionAxes() const { return hostPositionAxes(); }
    // The step types at both ends of the view's data pipeline.
    virtual zel::datasource::ExtractorType firstStepType() const = 0;
    virtual zel::datasource::CumulatorType lastStepType() const = 0;

    virtual bool widgetHasFocus() const = 0;
    // A repaint of the widget, and the data fed again.
    void askForWidgetUpdate() { hostAskForWidgetUpdate(); }
    virtual void refreshData() = 0;
    // The cursors' results searched again over what the view shows, for a
    // cursor whose move changes nothing of the picture itself.
    virtual void refreshCursorResults() { refreshData(); }

protected:
    // Deleted through the host's QObject only.
    ~CursorHostOperations() = default;

    // The view declares these among its own operations, in the order its
    // kinds and peers reach them by place; the host reaches them here.
    virtual bool hostIsMirroredHorizontally() const = 0;
    virtual bool hostIsMirroredVertically() const = 0;
    virtual zel::cursor::Axis hostHorizontalAxis() const = 0;
    virtual zel::cursor::Axis hostVerticalAxis() const = 0;
    virtual void hostHorizontalRange(float& first, float& second) = 0;
    virtual void hostVerticalRange(float& first, float& second) = 0;
    virtual void hostCursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) = 0;
    virtual void hostDataPointToPixel(ViewDataPoint& point) = 0;
    virtual QList<ViewPositionAxis> hostPositionAxes() const = 0;
    virtual void hostAskForWidgetUpdate() = 0;
};
