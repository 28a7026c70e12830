/*
 * Keeps the commands of a window in a hash from name to action and switches them on and off singly
 * or by group. Actions come in through addAction(), which creates them, or registerAction(), which
 * takes over existing ones. Both store the group bits as a property on the action, where
 * setEnabledByFlags() reads them back. The entries are guarded pointers, so an action deleted
 * elsewhere is found as null.
 */
#include "echoplanR7/actions.h"

#include "echoplanR7/echoplanmainwindow.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QRegularExpression>

namespace zel {
namespace gui {

Actions::Actions()
    : QObject(nullptr)
{
}

Actions::~Actions()
{
    // Each entry is removed before its action is deleted, so the hash no longer lists it under
    // that name during the deletion. An action listed under two names is deleted once, as the
    // second pointer is null by then.
    while (!mActions.isEmpty()) {
        const auto entry = mActions.begin();
        QPointer<QAction> action = entry.value();
        mActions.erase(entry);
        delete action.data();
    }
}

bool Actions::addAction(const QString& name, const QString& iconPath, const QString& text,
                        const QKeySequence& shortcut, const QString& statusTip, int flags, bool enabled, bool checked,
                        bool checkable)
{
    if (mActions.contains(name))
        return false;
    auto* action = new QAction(QIcon(iconPath), text, this);
    action->setObjectName(name);
    const QString plain = plainText(text);
    // Qt strips only the "&" and a trailing ellipsis of a toolbar text,
    // which leaves "(P)" behind.
    if (plain != QString(text).remove(QLatin1Char('&'))) {
        static const QRegularExpression ellipsis(QStringLiteral("(\\.\\.\\.|\u2026)$"));
        action->setIconText(QString(plain).remove(ellipsis));
    }
    action->setStatusTip(statusTip.isEmpty() ? plain : statusTip);
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    action->setChecked(checked);
    action->setProperty(flagsProperty(), flags);
    setActionEnabled(action, enabled);
    mActions.insert(name, action);
    return true;
}

QString Actions::plainText(const QString& text)
{
    // Matches one accelerator character in ordinary or full-width parentheses, with the spaces
    // before it.
    static const QRegularExpression group(QStringLiteral("\\s*[(\uFF08]&[^&\\s][)\uFF09]"));
    return QString(text).remove(group).remove(QLatin1Char('&'));
}

void Actions::registerAction(const QString& name, QAction* action, int flags)
{
    if (!action)
        return;
    action->setProperty(flagsProperty(), flags);
    // Fetched before the insert overwrites the entry.
    QPointer<QAction> replaced = mActions.value(name);
    mActions.insert(name, action);
    // The registry owns what it listed: a replaced action would otherwise leak.
    if (replaced && replaced.data() != action) {
        // The old action may still be listed under another name, and deleting it would empty that
        // entry.
        bool listedElsewhere = false;
        for (const QPointer<QAction>& listed : qAsConst(mActions))
            listedElsewhere = listedElsewhere || listed == replaced;
        if (!listedElsewhere)
            delete replaced.data();
    }
}

QAction* Actions::action(const QString& name) const
{
    if (mActions.isEmpty())
        return nullptr;
    // An unknown name yields a default QPointer, hence null.
    return mActions.value(name).data();
}

QAction* Actions::actionOf(const QString& name, QWidget* widget)
{
    Actions* registry = EchoplanMainWindow::actionsOf(widget);
    return registry ? registry->action(name) : nullptr;
}

void Actions::setActionEnabled(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

void Actions::setEnabled(const QString& name, bool enabled)
{
    if (QAction* a = action(name))
        setActionEnabled(a, enabled);
}

void Actions::setEnabledOf(const QString& name, QWidget* widget, bool enabled)
{
    if (QAction* a = actionOf(name, widget))
        setActionEnabled(a, enabled);
}

void Actions::setEnabledByFlags(int mask, bool enabled)
{
    // Enabling an action emits signals, and a slot might change the registry; the loop therefore
    // walks a copy.
    const QList<QPointer<QAction>> snapshot = mActions.values();
    for (const QPointer<QAction>& action : snapshot) {
        if (!action)
            continue;
        const int flags = action->property(flagsProperty()).toInt();
        // Mask 3 switches an action with flags 7 but not one with flags 1. The second condition is
        // needed for mask 0, which would otherwise match each action.
        if ((flags & mask) == mask && (mask != 0 || flags == 0))
            setActionEnabled(action, enabled);
    }
}

} // namespace gui
} // namespace zel
