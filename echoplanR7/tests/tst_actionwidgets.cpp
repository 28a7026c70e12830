// The choice list, spin box and push-button actions.
#include "echoplanR7/actionchoicelist.h"
#include "echoplanR7/actiondraganddrop.h"
#include "echoplanR7/actionspinbox.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Renders an icon at one fixed size and pixel format, so that two icons can be compared by what
// they show rather than as objects.
QImage pixels(const QIcon& icon)
{
    return icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ActionChoiceList, ChoicesMarkTheCurrentEntry)
{
    const QImage dot = pixels(QIcon(ActionChoiceList::currentIconPath()));
    // A missing image would make the later comparison worthless, since two null images are equal;
    // the test stops here instead.
    ASSERT_FALSE(dot.isNull());
    ActionChoiceList list(QStringLiteral("Palette"), nullptr);
    EXPECT_EQ(list.statusTip(), QStringLiteral("Palette"));
    EXPECT_EQ(list.menu(), nullptr);
    QSignalSpy triggered(&list, &QAction::triggered);

    // The first argument is the index of the current entry, not its value: 1 marks "two", whose
    // value is 20.
    list.setChoices(1, { "one", "two", "three" }, { 10, 20, 30 });
    QMenu* menu = list.menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 3);
    const char* texts[] = { "one", "two", "three" };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries.at(i)->text(), QString::fromUtf8(texts[i]));
        EXPECT_EQ(entries.at(i)->data(), QVariant(10 * (i + 1)));
        EXPECT_EQ(!entries.at(i)->icon().isNull(), i == 1);
    }
    EXPECT_EQ(pixels(entries.at(1)->icon()), dot);

    // Choosing an entry makes the list itself emit triggered, once, after which value() holds the
    // data of that entry.
    entries.at(2)->trigger();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(list.value(), QVariant(30));
    // A call without an entry is ignored: no signal follows.
    list.menuItemTriggered(nullptr);
    EXPECT_EQ(triggered.count(), 1);

    // More names than values: only the pairs become entries.
    list.setChoices(-1, { "a", "b", "c" }, { 1 });
    ASSERT_EQ(list.menu()->actions().size(), 1);
    // Index -1 means that nothing is current: the entry gets no mark and value() is invalid, so
    // the earlier choice of 30 does not live on.
    EXPECT_TRUE(list.menu()->actions().at(0)->icon().isNull());
    EXPECT_FALSE(list.value().isValid());

    list.setChoices(0, {}, {});
    // Empty choices still give a menu, though one without entries; clear() is what takes the menu
    // away.
    ASSERT_NE(list.menu(), nullptr);
    EXPECT_TRUE(list.menu()->actions().isEmpty());
    list.clear();
    EXPECT_EQ(list.menu(), nullptr);
    EXPECT_FALSE(list.value().isValid());
    // Carries out deletions put off with deleteLater, because no event loop runs in this test to
    // do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The action holds value and range, and each toolbar or menu it is added to gets a spin box of its
// own. Changes flow both ways, but triggered is for edits made in a box, not for setValue or
// setRange.
TEST(ActionSpinBox, OnlyUserEditsTrigger)
{
    ActionSpinBox spin(QStringLiteral("Skips"), nullptr);
    EXPECT_FALSE(spin.isEnabled());
    EXPECT_EQ(spin.value(), 0);
    EXPECT_EQ(spin.minimum(), 0);
    EXPECT_EQ(spin.maximum(), 1);
    QSignalSpy triggered(&spin, &QAction::triggered);

    QToolBar bar;
    bar.addAction(&spin);
    QMenu menu;
    menu.addAction(&spin);
    QSpinBox* inBar = bar.findChild<QSpinBox*>();
    QSpinBox* inMenu = menu.findChild<QSpinBox*>();
    ASSERT_NE(inBar, nullptr);
    ASSERT_NE(inMenu, nullptr);
    EXPECT_FALSE(inBar->isEnabled());
    EXPECT_EQ(inBar->maximum(), 1);

    spin.setRange(5, 10);
    // The action keeps its 0 although that lies below the new range, while the boxes can't show it
    // and move to the minimum, 5. That move must not be taken for an edit, or the action would
    // trigger.
    EXPECT_EQ(spin.value(), 0);
    EXPECT_EQ(inBar->value(), 5);
    EXPECT_EQ(inMenu->value(), 5);
    EXPECT_EQ(inMenu->minimum(), 5);
    spin.setValue(8);
    EXPECT_EQ(inBar->value(), 8);
    EXPECT_EQ(triggered.count(), 0);

    spin.setEnabled(true);
    EXPECT_TRUE(inMenu->isEnabled());
    // A change in one box stands for the user's edit. It is copied to the other box, and that copy
    // must not count as a second edit: the count rises by one, not two.
    inMenu->setValue(9);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(spin.value(), 9);
    EXPECT_EQ(inBar->value(), 9);
    inBar->setValue(6);
    EXPECT_EQ(triggered.count(), 2);

    // A spin box made later starts from the stored value and range.
    QToolBar later;
    later.addAction(&spin);
    QSpinBox* late = later.findChild<QSpinBox*>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->value(), 6);
    EXPECT_EQ(late->maximum(), 10);
    // Filling the new box with 6 changes its value as well, and this too must not trigger.
    EXPECT_EQ(triggered.count(), 2);

    // Widgets deleted by their owner are skipped afterwards.
    bar.removeAction(&spin);
    // This box is deleted directly, without the action being told, so the next setValue must
    // notice by itself that the box is gone.
    delete inMenu;
    spin.setValue(7);
    EXPECT_EQ(late->value(), 7);
    EXPECT_EQ(triggered.count(), 2);
}

TEST(ActionDragAndDrop, PressTriggersAndHidesTheMenu)
{
    QMenu menu;
    auto* action = new ActionDragAndDrop(QIcon(), QStringLiteral("Drag me"), QStringLiteral("Sheet"), &menu, &menu);
    // The menu is passed in but does not become the parent, so the action would not be deleted
    // with it. The test therefore removes it from the menu and deletes it at the end.
    EXPECT_EQ(action->parent(), nullptr);
    EXPECT_TRUE(menu.actions().contains(action));
    QSignalSpy triggered(action, &QAction::triggered);
    QSignalSpy hovered(action, &QAction::hovered);
    menu.popup(QPoint(10, 10));
    // The menu must really be open, or its being hidden after the press would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QPushButton* button = menu.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Sheet"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Drag me"));

    // Enter and leave are sent by hand, so the result does not depend on where the mouse pointer
    // happens to be.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(hovered.count(), 1);
    EXPECT_TRUE(button->isDown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->isDown());

    // Just a press, with no release: the action must not wait for a full click as a normal push
    // button does.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(menu.isVisible());
    menu.removeAction(action);
    delete action;
}

} // namespace
