/*
 * Moves the mark of the current item from one layout item to the next as the focus signals
 * connected in watchChildSheet arrive, and remembers its holder in a guarded pointer.
 */
#include "layout/tree/layouttreeqobj.h"

#include "layout/items/layoutitem.h"
#include "layout/tree/childsheet.h"

#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <exception>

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
    // A slot: what the items' marking throws ends here.
    try {
        // The old mark goes before the pointer moves. A repeated report for the same item clears
        // and sets its mark again, and a null item leaves nothing marked.
        if (mCurrentItem)
            mCurrentItem->setCurrent(false);
        if (item != mCurrentItem.data())
            mCurrentItem = item;
        if (mCurrentItem)
            mCurrentItem->setCurrent(true);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("Error marking the current item: %1").arg(message));
        });
    }
}
