#pragma once

#include "layout/tree/childsheet.h"

#include <QPoint>

class QMimeData;

// The pane of the program's sheets. Whatever is put in is wrapped in the
// container its item asks for; a pane's content is dragged onto another pane
// of the window to swap the two; layouts and new items dropped from the
// window's own panel or panes become a layout load or a new content; closing
// a view leaves the placeholder, closing the placeholder removes the pane;
// the window's file closing closes the panes that show it.
class EpChildSheet : public ChildSheet
{
    Q_OBJECT
public:
    EpChildSheet(QWidget* parent, int id, LayoutItem* content);
    EpChildSheet(QWidget* parent, int id);
    ~EpChildSheet() override;

    void setContent(LayoutItem* content) override;
    ChildSheet* createChildSheet(QWidget* parent, int id, LayoutItem* content) override;
    LayoutItem* createEmptyItem() override;

    // Acts on a payload of the three pane formats; true when taken. Also
    // called in-process for an extraction dropped without a drag.
    bool loadMimeData(const QMimeData* data);

    // The formats a pane takes, in the order a drag enter examines them.
    static const QStringList& acceptedFormats();

public slots:
    void closeContent() override;
    void slotFileWillBeRemoved(QString fileId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void init(LayoutItem* content);
    void startContentDrag(const QPoint& hotSpot);
    bool loadNewItem(const QByteArray& bytes);
    // The content's framed item, or the content itself.
    LayoutItem* shownItem() const;

    QPoint mPressPos;
};
