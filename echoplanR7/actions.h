#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QKeySequence;
class QWidget;

namespace zel {
namespace gui {

// A window's registry of commands: QActions found by name, each carrying the
// int property "actionflags" whose bits name the groups switched together
// (1 needs a file, 2 acts on the focused view, 4 on the focused cursor; 0 is
// always usable). Menus, toolbars and panels never keep the window's actions:
// they look them up here by name. The registry owns every action it lists.
// GUI thread only.
class Actions : public QObject
{
    Q_OBJECT
public:
    Actions();
    ~Actions() override;

    // Creates and lists a new action; false when the name is taken already
    // (nothing is created then). An empty status tip becomes the plain text;
    // the toolbar shows the plain text too.
    bool addAction(const QString& name, const QString& iconPath, const QString& text, const QKeySequence& shortcut,
                   const QString& statusTip, int flags, bool enabled, bool checked, bool checkable);
    // Lists an action made elsewhere (without parent) and takes it over. An
    // action listed under the name before is deleted, unless it is this one.
    void registerAction(const QString& name, QAction* action, int flags);

    // Null for an unregistered name; names are compared case-sensitively.
    QAction* action(const QString& name) const;
    QAction* actionByName(QString name) const { return action(name); }
    // The same look-up, for callers that name the registry's owner.
    QAction* actionByName(QObject* owner, const QString& name) const
    {
        Q_UNUSED(owner)
        return action(name);
    }

    // The action of that name in the main window that contains the widget.
    static QAction* actionOf(const QString& name, QWidget* widget);
    // Every enabling and disabling of a listed action goes through here.
    static void setActionEnabled(QAction* action, bool enabled);
    void setEnabled(const QString& name, bool enabled);
    static void setEnabledOf(const QString& name, QWidget* widget, bool enabled);
    // Switches every action whose flags hold all bits of the mask; a mask of
    // 0 switches the actions of no group.
    void setEnabledByFlags(int mask, bool enabled);

    static const char* flagsProperty() { return "actionflags"; }

    // A command's text as status tips show it: without its accelerator,
    // whether marked in place ("&Play") or, as Chinese texts do, as a
    // trailing group ("播放(&P)").
    static QString plainText(const QString& text);

private:
    // Guarded: an action deleted elsewhere leaves a null entry, skipped.
    QHash<QString, QPointer<QAction>> mActions;
};

} // namespace gui
} // namespace zel
