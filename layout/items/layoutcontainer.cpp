/*
 * Frames one item in a layout without margins and stands in for it. Calls go inwards: identity,
 * view info and closing questions are handed to the item, with a plain fallback when there is
 * none. Signals go outwards: setItem() connects the item so that focus and close requests come out
 * as the container's own. The container owns the item and deletes it on replacement or
 * destruction.
 */
#include "layout/items/layoutcontainer.h"

#include <QPainter>
#include <QVBoxLayout>

LayoutContainer::LayoutContainer(QWidget* parent)
    : LayoutItem(parent)
    , mLayout(new QVBoxLayout(this))
{
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setLineWidth(1);
    setMidLineWidth(3);
    setMinimumSize(10, 10);
    setFocusPolicy(Qt::ClickFocus);
}

LayoutContainer::~LayoutContainer()
{
    if (mIsCurrent)
        clearFocus();
    if (mItem) {
        // mItem is cleared before the delete, so calls that come back while the item is being
        // destroyed find no item instead of a dying one.
        LayoutItem* item = mItem;
        mItem = nullptr;
        delete item;
    }
}

QString& LayoutContainer::viewId()
{
    // The reference points into the item itself, so it must not be kept across setItem().
    return mItem ? mItem->viewId() : mViewId;
}

QString& LayoutContainer::fileId()
{
    return mItem ? mItem->fileId() : mFileId;
}

QString& LayoutContainer::cursorId()
{
    return mItem ? mItem->cursorId() : mCursorId;
}

QPixmap LayoutContainer::getPicture()
{
    QPixmap picture = renderSelf();
    if (mItem) {
        const QPixmap itemPicture = mItem->getPicture();
        QPainter painter(&picture);
        // The item's geometry is relative to this container, which is also the coordinate frame of
        // the picture.
        painter.drawPixmap(mItem->geometry(), itemPicture, itemPicture.rect());
    }
    return picture;
}

void LayoutContainer::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    if (mItem)
        mItem->loadViewInfo(viewInfo, context);
}

void LayoutContainer::saveViewInfo(StViewInfo* viewInfo)
{
    if (mItem)
        mItem->saveViewInfo(viewInfo);
}

bool LayoutContainer::isContainer() const
{
    return true;
}

void LayoutContainer::setCurrent(bool current)
{
    mIsCurrent = current;
    if (mItem)
        mItem->setCurrent(current);
}

int LayoutContainer::extractedViewCount()
{
    return mItem ? mItem->extractedViewCount() : 0;
}

bool LayoutContainer::confirmClose()
{
    return mItem ? mItem->confirmClose() : true;
}

void LayoutContainer::requestClose(bool force)
{
    emit signalCloseEvent(force);
}

void LayoutContainer::setItem(LayoutItem* item)
{
    if (mItem) {
        LayoutItem* old = mItem;
        mItem = nullptr;
        // Taken out of the layout while it is still a whole widget, then deleted.
        mLayout->removeWidget(old);
        delete old;
    }
    mItem = item;
    if (!mItem)
        return;
    mItem->setParent(this);
    // Focus goes through slots, so that activate() and deactivate() name the container as the
    // sender and recolour its frame. The cursor, maximize and unmaximize signals need no change
    // and are relayed directly.
    connect(mItem, &LayoutItem::signalFocusIn, this, &LayoutContainer::slotFocusIn);
    connect(mItem, &LayoutItem::signalFocusOut, this, &LayoutContainer::slotFocusOut);
    connect(mItem, &LayoutItem::signalCursorGotFocus, this, &LayoutItem::signalCursorGotFocus);
    connect(mItem, &LayoutItem::signalCursorListChanged, this, &LayoutItem::signalCursorListChanged);
    connect(mItem, &LayoutItem::signalMinMaxEvent, this, &LayoutItem::signalMinMaxEvent);
    connect(mItem, &LayoutItem::signalUnmaximize, this, &LayoutItem::signalUnmaximize);
    // slotCloseEvent is overloaded; the bool version is picked so that `force` reaches
    // requestClose(), which subclasses may override.
    connect(mItem, &LayoutItem::signalCloseEvent, this, qOverload<bool>(&LayoutContainer::slotCloseEvent));
    mLayout->insertWidget(0, mItem, 0, Qt::Alignment());
}

void LayoutContainer::slotCloseEvent(bool force)
{
    requestClose(force);
}

void LayoutContainer::slotCloseEvent()
{
    requestClose(false);
}

void LayoutContainer::slotFocusIn(LayoutItem*)
{
    activate();
}

void LayoutContainer::slotFocusOut(LayoutItem*)
{
    deactivate();
}
