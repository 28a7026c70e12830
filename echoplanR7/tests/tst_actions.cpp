// The named command registry and its look-up through the main window.
#include "echoplanR7/actions.h"
#include "echoplanR7/echoplanmainwindow.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QKeySequence>
#include <QPointer>

#include <gtest/gtest.h>

using zel::gui::Actions;

namespace {

// Registers an action with an empty shortcut that is neither checkable nor checked, so a test
// spells out just what it varies. The result is addAction's own: false when the name is already
// taken.
bool add(Actions& a, const QString& name, const QString& text, int flags = 0, bool enabled = true,
         const QString& tip = QString())
{
    return a.addAction(name, QString(), text, QKeySequence(), tip, flags, enabled, false, false);
}

// Look-up goes by exact name and gives nullptr on a miss, so the test asks before adding as well
// as after.
TEST(Actions, AddActionAndLookUp)
{
    Actions actions;
    EXPECT_EQ(actions.action("file_closeApp"), nullptr);
    // After the empty tip come flags 0, then disabled, checkable and checked. These three are the
    // opposite of a plain QAction's defaults, so an argument that got lost on the way would show
    // below.
    EXPECT_TRUE(actions.addAction("file_closeApp", QString(), "E&xit", QKeySequence("Ctrl+Q"), QString(), 0, false,
                                  true, true));
    QAction* exit = actions.action("file_closeApp");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->objectName(), QStringLiteral("file_closeApp"));
    EXPECT_EQ(exit->text(), QStringLiteral("E&xit"));
    // No tip was given, so it is made from the text: "E&xit" becomes "Exit".
    EXPECT_EQ(exit->statusTip(), QStringLiteral("Exit"));
    EXPECT_EQ(exit->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_TRUE(exit->isCheckable());
    EXPECT_TRUE(exit->isChecked());
    EXPECT_FALSE(exit->isEnabled());
    EXPECT_EQ(exit->property("actionflags").toInt(), 0);
    EXPECT_EQ(exit->parent(), &actions);
    // Names are case-sensitive: another spelling is a miss, not a second way to the same action.
    EXPECT_EQ(actions.action("File_CloseApp"), nullptr);
    EXPECT_EQ(actions.actionByName(QStringLiteral("file_closeApp")), exit);
    EXPECT_EQ(actions.actionByName(nullptr, QStringLiteral("file_closeApp")), exit);

    // Every "&" goes from the tip; a given tip is kept.
    EXPECT_TRUE(add(actions, "a", "&Save && &Close"));
    // The doubled "&&" goes too instead of becoming one "&", and the spaces on both sides of it
    // stay, hence two spaces between the words.
    EXPECT_EQ(actions.action("a")->statusTip(), QStringLiteral("Save  Close"));
    EXPECT_TRUE(add(actions, "b", "&Open", 0, true, "Opens"));
    EXPECT_EQ(actions.action("b")->statusTip(), QStringLiteral("Opens"));

    // A taken name creates nothing and keeps the first action.
    EXPECT_FALSE(add(actions, "file_closeApp", "Other"));
    EXPECT_EQ(actions.action("file_closeApp"), exit);
    // The three are file_closeApp, a and b. A fourth would mean that the refused call had still
    // left an action behind as a child of the registry.
    EXPECT_EQ(actions.findChildren<QAction*>().size(), 3);
}

// Toolbars and status tips show a command without its accelerator, also where
// a language marks it as a trailing group, as Chinese texts do.
TEST(Actions, ToolbarAndStatusTipShowTheTextWithoutItsAccelerator)
{
    struct Case { const char* text; const char* statusTip; const char* toolbar; };
    const Case cases[] = {
        {"&Play", "Play", "Play"},
        {"Save &As...", "Save As...", "Save As"},
        {"播放(&P)", "播放", "播放"},
        {"停止 (&S)", "停止", "停止"},
        {"打开（&O）...", "打开...", "打开"},
    };
    Actions actions;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString name = QStringLiteral("a%1").arg(n++);
        ASSERT_TRUE(add(actions, name, QString::fromUtf8(c.text)));
        EXPECT_EQ(actions.action(name)->statusTip(), QString::fromUtf8(c.statusTip));
        // The toolbar text also drops the trailing dots that the status tip keeps: "Save &As..."
        // gives "Save As..." as the tip and "Save As" on the toolbar.
        EXPECT_EQ(actions.action(name)->iconText(), QString::fromUtf8(c.toolbar));
    }
}

// Flags work as a bit mask: a call reaches the actions that have all bits of the given value set,
// while 0 reaches just those whose flags are 0.
TEST(Actions, GroupSwitches)
{
    Actions actions;
    const int flags[] = { 0, 1, 2, 4, 3, 5 };
    for (int f : flags)
        add(actions, QStringLiteral("a%1").arg(f), "x", f, true);
    // Gives one digit per action in the order of the flags array, so the digits stand for flags 0,
    // 1, 2, 4, 3 and 5.
    auto enabled = [&] {
        QString states;
        for (int f : flags)
            states += actions.action(QStringLiteral("a%1").arg(f))->isEnabled() ? '1' : '0';
        return states;
    };
    // Bit 1 is set in 1, 3 and 5, so the second, fifth and sixth digits turn to 0.
    actions.setEnabledByFlags(1, false);
    EXPECT_EQ(enabled(), QStringLiteral("101100"));
    // If 0 were matched as an ordinary mask, it would fit every action; here it switches off a0
    // alone.
    actions.setEnabledByFlags(0, false);
    EXPECT_EQ(enabled(), QStringLiteral("001100"));
    // Both bits of 5 must be set: a5 comes on, while a1 has only one of them and stays off. a4 was
    // on already.
    actions.setEnabledByFlags(5, true);
    EXPECT_EQ(enabled(), QStringLiteral("001101"));
    // Switching by name touches one action whatever its flags, and an unknown name is ignored
    // without an error.
    actions.setEnabled("a4", false);
    actions.setEnabled("unknown", true);
    EXPECT_EQ(enabled(), QStringLiteral("001001"));

    // A handed-over action without the property counts as flags 0.
    auto* bare = new QAction("bare");
    actions.registerAction("bare", bare, 2);
    EXPECT_EQ(bare->property("actionflags").toInt(), 2);
    // An invalid QVariant removes the dynamic property from the object rather than storing an
    // empty value.
    bare->setProperty("actionflags", QVariant());
    actions.setEnabledByFlags(0, true);
    EXPECT_TRUE(bare->isEnabled());
    EXPECT_TRUE(actions.action("a0")->isEnabled());
}

// The QPointers are declared outside the registry's scope: they outlive it and turn null when
// their action is deleted, which is how the test sees who released what.
TEST(Actions, RegistryDeletesEveryListedAction)
{
    QPointer<QAction> made;
    QPointer<QAction> handed;
    QPointer<QAction> replaced;
    QPointer<QAction> again;
    {
        Actions actions;
        add(actions, "made", "Made");
        made = actions.action("made");
        replaced = new QAction("first");
        actions.registerAction("handed", replaced, 1);
        handed = new QAction("second");
        // Disabled before the hand-over, to show that registering takes an action's enabled state
        // as it is.
        handed->setEnabled(false);
        actions.registerAction("handed", handed, 1);
        // The replaced action leaves the registry and is released with it.
        EXPECT_TRUE(replaced.isNull());
        EXPECT_FALSE(handed->isEnabled());
        EXPECT_EQ(actions.action("handed"), handed.data());
        // Registering the same action again keeps it.
        actions.registerAction("handed", handed, 4);
        // Treating this as an ordinary replacement would delete the very action being registered.
        // Instead it stays, and its flags change from 1 to 4.
        EXPECT_FALSE(handed.isNull());
        EXPECT_EQ(handed->property("actionflags").toInt(), 4);
        // An action deleted elsewhere leaves an empty entry, not a dangling one.
        again = new QAction("again");
        actions.registerAction("again", again, 0);
        // The registry is destroyed while it still has this entry, so its clean-up must cope with
        // an action that is already gone.
        delete again.data();
        EXPECT_EQ(actions.action("again"), nullptr);
    }
    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(handed.isNull());
}

TEST(Actions, LookUpThroughTheMainWindow)
{
    EchoplanMainWindow window;
    window.actions()->addAction("file_closeFile", QString(), "&Close", QKeySequence(), QString(), 1, true, false,
                                false);
    auto* dock = new QDockWidget(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    auto* inner = new QWidget(dock);
    dock->setWidget(inner);
    auto* deeper = new QWidget(inner);
    // A dialog without a parent has no main window above it, so look-ups from it or from its child
    // must end in nullptr.
    QDialog orphan;
    auto* inOrphan = new QWidget(&orphan);

    EXPECT_EQ(EchoplanMainWindow::mainWindowOf(dock), &window);
    // The search finds a window above the widget, so the main window is not its own result.
    EXPECT_EQ(EchoplanMainWindow::mainWindowOf(&window), nullptr);
    EXPECT_EQ(EchoplanMainWindow::mainWindowOf(nullptr), nullptr);
    EXPECT_EQ(EchoplanMainWindow::actionsOf(dock), window.actions());
    EXPECT_EQ(EchoplanMainWindow::actionsOf(deeper), window.actions());
    EXPECT_EQ(EchoplanMainWindow::actionsOf(&orphan), nullptr);
    EXPECT_EQ(EchoplanMainWindow::actionsOf(inOrphan), nullptr);

    QAction* close = window.actions()->action("file_closeFile");
    // The same command is reached through the registry's static function and the window's, from a
    // widget three levels below the window.
    EXPECT_EQ(Actions::actionOf("file_closeFile", deeper), close);
    EXPECT_EQ(EchoplanMainWindow::actionOf("file_closeFile", deeper), close);
    EXPECT_EQ(Actions::actionOf("file_closeFile", inOrphan), nullptr);
    EXPECT_EQ(Actions::actionOf("file_other", deeper), nullptr);
    Actions::setEnabledOf("file_closeFile", deeper, false);
    EXPECT_FALSE(close->isEnabled());
    EchoplanMainWindow::setActionEnabled("file_closeFile", inner, true);
    EXPECT_TRUE(close->isEnabled());
    // Without a main window there is no registry to switch, so the call does nothing and the
    // action stays enabled from the step before.
    Actions::setEnabledOf("file_closeFile", inOrphan, false);
    EXPECT_TRUE(close->isEnabled());
}

} // namespace
