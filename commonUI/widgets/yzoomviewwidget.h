// The range strip under a 2D view: its range is the file's frame count, its
// interval the view's first frame and frame count; dragging it writes the
// view's first frame and zoom.
#pragma once

#include "commonUI/widgets/ycumulwidget.h"

#include <QString>

namespace zel::session {
class View2dData;
}

class YZoomViewWidget : public YCumulWidget
{
    Q_OBJECT
public:
    explicit YZoomViewWidget(QWidget* parent = nullptr);
    ~YZoomViewWidget() override;

    // Binds the strip to a view; a file or view that cannot be found is
    // ignored without a message.
    void setView(const QString& fileId, const QString& viewId);

public slots:
    // Shows what the view's leaves hold.
    void slotParamSysChanged();
    // Writes an interval into the view's leaves.
    void slotRangeChanged(int start, int end);

private:
    // The bound view; null when the file or the view is gone. The caller
    // holds the transaction.
    zel::session::View2dData* boundView() const;

    QString mViewId;
    QString mFileId;
};
