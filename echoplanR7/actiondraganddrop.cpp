/*
 * Implements a menu entry drawn as a push button. Qt asks createWidget() for a button per
 * container, and this object then filters the button's events to add hovering and triggering on
 * press. The buttons are tracked through guarded pointers, so one destroyed elsewhere leaves a
 * null entry.
 */
#include "echoplanR7/actiondraganddrop.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QWidget>

ActionDragAndDrop::ActionDragAndDrop()
    : QWidgetAction(nullptr)
{
    setAutoRepeat(false);
}

ActionDragAndDrop::ActionDragAndDrop(const QIcon& icon, const QString& toolTip, const QString& text,
                                     QWidget* container, QObject* menu)
    : ActionDragAndDrop()
{
    setIcon(icon);
    setToolTip(toolTip);
    setText(text);
    // The connection is by name because the menu comes as a plain QObject; it must have a hide()
    // slot.
    if (menu)
        connect(this, SIGNAL(signalHideMenu()), menu, SLOT(hide()));
    if (container)
        container->addAction(this);
}

ActionDragAndDrop::~ActionDragAndDrop() = default;

bool ActionDragAndDrop::eventFilter(QObject* object, QEvent* event)
{
    QPushButton* button = nullptr;
    for (const QPointer<QPushButton>& b : qAsConst(mButtons)) {
        if (b && b.data() == object)
            button = b;
    }
    if (button) {
        switch (event->type()) {
        case QEvent::Enter:
            activate(QAction::Hover);
            button->setDown(true);
            event->ignore();
            // Returning false lets the button handle the event too.
            return false;
        case QEvent::Leave:
            button->setDown(false);
            event->ignore();
            return false;
        case QEvent::MouseButtonPress:
            // Acts on the press, without waiting for the release, and triggers before the menu is
            // asked to hide.
            activate(QAction::Trigger);
            emit signalHideMenu();
            event->ignore();
            return false;
        default:
            break;
        }
    }
    return QWidgetAction::eventFilter(object, event);
}

QWidget* ActionDragAndDrop::createWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    mButtons.append(button);
    // Copies the action's state as it is now, so set text, icon and tool tip beforehand.
    button->setToolTip(toolTip());
    button->setIcon(icon());
    button->setText(text());
    button->setEnabled(isEnabled());
    button->installEventFilter(this);
    return button;
}

void ActionDragAndDrop::deleteWidget(QWidget* widget)
{
    // Runs backwards so that a removal does not shift entries still to be visited; null entries
    // are dropped as well.
    for (int i = mButtons.size() - 1; i >= 0; --i) {
        if (!mButtons.at(i) || mButtons.at(i).data() == widget)
            mButtons.removeAt(i);
    }
    // The base class hides the button and schedules its deletion.
    QWidgetAction::deleteWidget(widget);
}
