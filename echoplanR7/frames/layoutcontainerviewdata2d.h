#pragma once

#include "echoplanR7/frames/layoutframe.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class EpChildSheet;
class QAction;
class QMenu;
class QMimeData;
class YView;
class YViewFrame;
class YZoomViewWidget;

namespace zel::param {
class Leaf;
}
namespace zel::session {
class View2dData;
class ViewOptions2dData;
}

// The file id of the main window that contains the widget; empty when the
// widget is in none.
QString currentFileIdOf(QWidget* widget);

// The container of a pane that shows one 2D data view (a YViewFrame). While
// active it binds the window's view and cursor actions to its view; it
// creates, deletes and links cursors, zooms the view, asks before a view with
// extracted views closes, adds the analysis bars and the zoom strip of a
// recorded view, and carries the two pending mouse operations (an extraction
// into another pane, a cursor link), both completed by the next release and
// cancelled by any key. GUI thread only.
class LayoutContainerViewData2D : public LayoutFrame
{
    Q_OBJECT
public:
    explicit LayoutContainerViewData2D(QWidget* parent = nullptr);
    ~LayoutContainerViewData2D() override;

    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void setCurrent(bool current) override;
    int extractedViewCount() override;
    bool confirmClose() override;
    void requestClose(bool force) override;
    void enableAction() override;
    void disableAction() override;

    // The scan of the view; empty without a view.
    QString viewScanId() const;
    // The nearest pane among the widget's ancestors (its parent first).
    static EpChildSheet* paneOf(QWidget* widget);
    // The actions a view kind enables, beyond those every view enables.
    static QStringList kindActions(int viewType);
    // The 26 actions that deactivation disables, in their order.
    static const QStringList& deactivatedActions();
    // The 16 actions bound to the view entry's display options, in order,
    // with the option each is bound to.
    using OptionOf = zel::param::Leaf* (*)(const zel::session::ViewOptions2dData*);
    static const QList<QPair<QString, OptionOf>>& bridgedOptions();

    // Fills the view's context menu for a press at the global position;
    // false (the menu left empty) without a view or when a look-up fails.
    bool buildContextMenu(QMenu& menu, const QPoint& globalPos);
    // An entry of an extraction submenu that arms the extraction.
    QAction* addExtractAction(QMenu* menu, const QString& text, const QString& iconPath, int extract,
                              const QString& layoutFile, int cursorType, const QString& cursorId = QStringLiteral("New"),
                              int cursorLayoutId = -1);

    // Sends the view widget a wheel event of `steps` notches at its centre.
    void zoomView(int steps);

    YViewFrame* viewFrame() const;
    YView* view() const;
    YZoomViewWidget* zoomWidget() const { return mZoomWidget; }
    const QHash<QString, QVariant>& extractionData() const { return mExtractionData; }
    const QString& cursorToLink() const { return mCursorToLink; }

public slots:
    void slotCursorActionTriggered(QAction* act);
    void slotCreateExtractedView();
    // The container's own close slots, in their place among the view's
    // slots; both ask requestClose, as the base's do.
    void slotCloseEvent(bool force);
    void slotCloseEvent();
    void slotZoomInView();
    void slotZoomOutView();
    // Builds the new-item payload of an extraction, creating its cursor
    // first for a "New" one; false (and no payload) when nothing may be made.
    bool createMimeDataForExtraction(QHash<QString, QVariant>& inExtractionData, QMimeData& mimeData,
                                     QString& createdCursor);
    void slotExportToCSV();
    void slotExportToPNG();
    void slotSaveRefAScan();
    void slotSaveEnvToRefAScan();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The session names of the views extracted from this one, directly or
    // through other extracted views.
    QStringList extractedViewNames();
    // Asks the frames of those views to close.
    void closeExtractedViews();
    // The session entry of the hosted view (by the item's file and view id);
    // null for an entry of another kind. Inside a transaction; throws the
    // look-up's exception.
    zel::session::View2dData* viewEntry();
    void completeExtraction(const QPoint& globalPos);
    void completeLink(const QPoint& globalPos);
    void endPending();
    void disconnectActions();
    // Calibrates the scan's velocity from the view's first two gates and
    // reports the result.
    void runVelocityCalibration(YView* view);
    void runAngularCalibration(YView* view);
    // A click on one of the frame's calibration indicators.
    void slotCalibrationTagClicked(const QString& kind);

    QHash<QString, QVariant> mExtractionData;
    QString mCursorToLink;
    YZoomViewWidget* mZoomWidget = nullptr;
};
