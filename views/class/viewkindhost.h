#pragma once

#include <QString>
#include <QThread>

class QWidget;
class ViewRenderData;
class ViewScanData;
class YViewCursors;
class YViewGeometry;
class YViewInput;
class YViewSizing;
class YViewWatch;

// What a view kind may reach of the view core it derives from: the records
// it draws from and shapes, the parts of the core it configures, and who
// the view is. The view implements it and keeps its fields to itself, so a
// kind changes nothing of the core but through these.
class Q_DECL_EXPORT ViewKindHost
{
public:
    virtual ~ViewKindHost();

    // Who the view is: its kind (a view type code), the names of its file,
    // scan and view entry, the widget it paints on (none before it is
    // shown) and the data axes as made.
    virtual int viewType() const = 0;
    virtual const QString& fileId() const = 0;
    virtual const QString& scanRefId() const = 0;
    virtual const QString& viewName() const = 0;
    virtual QWidget* widget() const = 0;
    virtual const YViewGeometry& viewGeometry() const = 0;

    // The drawing state and the scan record, read under the data-feed lock.
    virtual const ViewRenderData& renderData() const = 0;
    virtual const ViewScanData& scanData() const = 0;

    // How the kind sizes its slices and colour buffer, and the cursors it
    // draws (their manager and creators).
    virtual YViewSizing& sizing() = 0;
    virtual YViewCursors& cursors() = 0;

protected:
    // The drawing state a kind's scales, maps and stages write (the
    // data-feed lock held, or the thread not rendering yet), and the scan
    // record of a kind that gives its frames a shape of its own.
    virtual ViewRenderData& renderRecord() = 0;
    virtual ViewScanData& scanRecord() = 0;
    // The breakers a kind adds its own leaves to (inside a transaction).
    virtual YViewWatch& watch() = 0;
    // Where a mouse press landed and what it is dragging.
    virtual YViewInput& input() = 0;

    // While the frame sets the view up, a kind's changes notify nothing.
    virtual bool isInitialising() const = 0;
    // Whether the user may drag a zoom rectangle; set by the kind's
    // constructor.
    virtual void setZoomRectAllowed(bool allowed) = 0;
    // The next draw sizes the buffers to the widget again.
    virtual void setResizePending() = 0;
    // For a kind that paints on its own rather than through the core.
    virtual void countPaint() = 0;
    virtual void setViewThreadPriority(QThread::Priority priority) = 0;
};
