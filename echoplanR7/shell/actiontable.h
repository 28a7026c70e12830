#pragma once

#include <QActionGroup>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace zel {
namespace gui {
class Actions;
}
} // namespace zel

// The program's command vocabulary: every named action of a main window with
// its text, icon, shortcut, status tip, group flags and handler, and the
// window's recent entries, submenus and cursor group. Each window fills
// its own registry once, while it is built; menus, toolbars and the widgets of
// other subsystems take the actions from the registry by name.
class ActionTable
{
public:
    enum class Kind { Plain, Checkable, Checked, ChoiceList, SpinBox };
    enum class Shortcut { None, New, Open, Save, SaveAs, Close, Quit, CtrlT, CtrlI };

    struct Row
    {
        const char* name;
        const char* text;
        // Below ":/icons/"; a path starting with ":" is whole; empty: no icon.
        const char* icon;
        Shortcut shortcut;
        int flags;
        Kind kind;
        // The window's slot (SLOT() form) or the container's quit
        // ("quit"); null when the action is connected elsewhere.
        const char* handler;
        // Given explicitly; null: the text without "&".
        const char* statusTip;
    };

    // The rows in building order.
    static const std::vector<Row>& rows();
    // ":/icons/..." of a row's icon; empty for none.
    static QString iconPath(const Row& row);
    // Every icon path the table names.
    static QStringList iconPaths();

    static constexpr int recentCount = 10;

    ActionTable() = default;
    ActionTable(const ActionTable&) = delete;
    ActionTable& operator=(const ActionTable&) = delete;

    // Registers every row in the registry, connects the window's handlers
    // (queued) and the container's quit, builds the recent file and session
    // entries, the submenus and the cursor group as children of the window,
    // and leaves only the actions of flags 0 enabled.
    void create(zel::gui::Actions& registry, QWidget* window, QObject* container);

    const QList<QAction*>& recentFileActions() const { return mRecentFileActions; }
    const QList<QAction*>& recentSessionActions() const { return mRecentSessionActions; }
    QMenu* recentFilesMenu() const { return mRecentFilesMenu; }
    QMenu* recentSessionsMenu() const { return mRecentSessionsMenu; }
    QMenu* view3dOptionsMenu() const { return mView3dOptionsMenu; }
    QMenu* rulersMenu() const { return mRulersMenu; }
    QMenu* cursorKindMenu() const { return mCursorKindMenu; }
    QActionGroup* cursorGroup() const { return mCursorGroup; }

private:
    QList<QAction*> mRecentFileActions;
    QList<QAction*> mRecentSessionActions;
    QPointer<QMenu> mRecentFilesMenu;
    QPointer<QMenu> mRecentSessionsMenu;
    QPointer<QMenu> mView3dOptionsMenu;
    QPointer<QMenu> mRulersMenu;
    QPointer<QMenu> mCursorKindMenu;
    QPointer<QActionGroup> mCursorGroup;
};
