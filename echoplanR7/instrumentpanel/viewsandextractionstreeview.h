// The "Views" page of the instrument panel: what the inspector can put into
// a sheet (the summary and measurement pages, the 3D views, the acquisition
// layout, the built-in and the user's layouts), dragged from here onto the
// sheet panes, with a floating preview of the layout under the mouse. Renames
// and deletes the user's layout files.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTreeWidget>

class ConfigTreeItem;
class QAction;
class QLabel;
class QMenu;

class ViewsAndExtractionsTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    ViewsAndExtractionsTreeView(QString fileId, QWidget* parent, QString objectName);
    ~ViewsAndExtractionsTreeView() override;

    ConfigTreeItem* configItem() const { return mConfigItem; }
    QLabel* preview() const { return mPreview; }
    QTreeWidgetItem* hoveredItem() const { return mHoveredItem; }
    // How many preview pictures were drawn so far.
    int previewBuilds() const { return mPreviewBuilds; }

    // A user layout: a layout node whose file lies directly in the user's
    // "db/layouts" folder (both compared canonically).
    static bool isUserLayout(const QTreeWidgetItem* item);
    // Where the preview goes for the mouse at globalPos on that screen.
    static QPoint previewOffset(const QPoint& globalPos, const QRect& screen);
    // The context menu over the item, null where it has none; the caller
    // owns it.
    QMenu* createContextMenu(QTreeWidgetItem* item);

signals:
    void refreshLayoutList();
    void layoutFilesChanged();

public slots:
    void slotItemClicked(QTreeWidgetItem* item, int column);
    void renameCurrentUserLayout();
    void deleteCurrentUserLayout();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*> items) const override;

private:
    void hidePreview();
    void updatePreview(QTreeWidgetItem* item, const QPoint& globalPos);
    QString sourceFileId() const;

    ConfigTreeItem* mConfigItem = nullptr;
    QLabel* mPreview = nullptr;
    QTreeWidgetItem* mHoveredItem = nullptr;
    int mPreviewBuilds = 0;
};
