#pragma once

#include "layout/items/layoutitem.h"

#include <QtGlobal>

class QVBoxLayout;

// A layout item that frames exactly one other item: it draws the frame whose
// colour shows whether the item is active, relays the item's signals under
// its own identity, and forwards identity, persistence and closing to the
// item, so that a pane treats the container as the item. Sheet and report
// code that need the framed item ask isContainer() and item().
class Q_DECL_EXPORT LayoutContainer : public LayoutItem
{
    Q_OBJECT
public:
    explicit LayoutContainer(QWidget* parent = nullptr);
    ~LayoutContainer() override;

    QString& viewId() override;
    QString& fileId() override;
    QString& cursorId() override;
    // The container's own picture with the item's own picture over it at the
    // item's place (an item that does not render through widgets shows).
    QPixmap getPicture() override;
    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* viewInfo) override;
    bool isContainer() const override;
    void setCurrent(bool current) override;
    int extractedViewCount() override;
    bool confirmClose() override;
    // Subclasses ask for confirmation first.
    virtual void requestClose(bool force);

    LayoutItem* item() const { return mItem; }
    // Deletes the framed item and frames the new one (none for null).
    void setItem(LayoutItem* item);

public slots:
    void slotCloseEvent(bool force);
    void slotCloseEvent();
    void slotFocusIn(LayoutItem* item);
    void slotFocusOut(LayoutItem* item);

private:
    LayoutItem* mItem = nullptr;
    QVBoxLayout* mLayout = nullptr;
};
