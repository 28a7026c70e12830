/*
 * Implements an action whose submenu is rebuilt from lists of names and values, and which triggers
 * itself once an entry is chosen. The menu has no parent widget, so this class deletes it.
 */
#include "echoplanR7/actionchoicelist.h"

#include <QIcon>
#include <QMenu>

ActionChoiceList::ActionChoiceList(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent)
{
    setStatusTip(text);
}

ActionChoiceList::ActionChoiceList(const QString& text, QObject* parent)
    : QAction(text, parent)
{
    setStatusTip(text);
}

ActionChoiceList::ActionChoiceList(QObject* parent)
    : QAction(parent)
{
}

ActionChoiceList::~ActionChoiceList()
{
    // QAction does not own its menu; if the menu has gone already, the pointer is null and the
    // delete does nothing.
    delete mMenu.data();
}

void ActionChoiceList::clear()
{
    if (mMenu) {
        // The old menu may be the one whose entry the user just chose and
        // still be running its signal: it goes once control is back.
        mMenu->deleteLater();
        mMenu = nullptr;
    }
    setMenu(nullptr);
    mValue = QVariant();
}

void ActionChoiceList::setChoices(int currentIndex, const QStringList& names, const QVariantList& values)
{
    // This also empties the value, so value() stays invalid until the user picks an entry, even if
    // one is marked as current.
    clear();
    auto* menu = new QMenu;
    const int count = qMin(names.size(), values.size());
    const QIcon dot(QString::fromLatin1(currentIconPath()));
    for (int i = 0; i < count; ++i) {
        auto* item = new QAction(names.at(i), menu);
        item->setData(values.at(i));
        if (i == currentIndex)
            item->setIcon(dot);
        menu->addAction(item);
    }
    connect(menu, &QMenu::triggered, this, &ActionChoiceList::menuItemTriggered);
    mMenu = menu;
    setMenu(menu);
}

void ActionChoiceList::menuItemTriggered(QAction* item)
{
    if (!item)
        return;
    // The value is stored before triggering because listeners read it then. A listener that calls
    // setChoices() must read it first.
    mValue = item->data();
    activate(QAction::Trigger);
}
