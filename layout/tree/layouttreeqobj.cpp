#include "layout/tree/layouttreeqobj.h"

#include "layout/items/layoutitem.h"
#include "layout/tree/childsheet.h"

LayoutTreeQObj::LayoutTreeQObj(QObject* parent)
    : QObject(parent)
{
}

LayoutTreeQObj::~LayoutTreeQObj() = default;

void LayoutTreeQObj::watchChildSheet(ChildSheet* pane)
{
    connect(pane, &ChildSheet::signalContentGotFocus, this, &LayoutTreeQObj::slotContentGotFocus);
}

LayoutItem* LayoutTreeQObj::currentItem() const
{
    return mCurrentItem.data();
}

void LayoutTreeQObj::slotContentGotFocus(LayoutItem* item, int)
{
    if (mCurrentItem)
        mCurrentItem->setCurrent(false);
    if (item != mCurrentItem.data())
        mCurrentItem = item;
    if (mCurrentItem)
        mCurrentItem->setCurrent(true);
}
