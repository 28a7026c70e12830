// The input dialog: what its static helpers return when accepted and when
// cancelled, the validator on its line edit, and the list view of a choice.
#include "commonUI/widgets/inputdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <functional>

using zel::gui::InputDialog;

namespace {

// Answers the next input dialog once it shows.
void answer(std::function<void(QInputDialog*)> act)
{
    // The static helpers block in their own event loop, so this must be called before them: the
    // timer fires inside that loop. It lives on the heap because this function returns before the
    // dialog exists.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<InputDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                // Stopped before acting, so that events processed by the action cannot answer
                // twice. Deletion is deferred because the timer's own signal is still running this
                // lambda, which the connection owns.
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    timer->start(10);
}

QLineEdit* lineEditOf(QInputDialog* dialog)
{
    // Only direct children count, so an editor nested inside a spin box or combo box is not taken
    // for the dialog's own. Null when there is none.
    return dialog->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST(InputDialog, GetTextKeepsOnlyWhatTheValidatorAcceptsAndCancelGivesNull)
{
    QIntValidator digits(0, 9999);
    QString typed;
    // Capturing locals by reference works because getText returns only after the dialog has
    // closed.
    answer([&](QInputDialog* dialog) {
        QLineEdit* edit = lineEditOf(dialog);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->validator(), &digits);
        // The larger value wins in each dimension: a minimum hint of 200 by 100 would give 500 by
        // 100.
        EXPECT_EQ(dialog->size(), QSize(500, 75).expandedTo(dialog->minimumSizeHint()));
        // Removes the initial "7", which could otherwise end up in the typed text.
        edit->clear();
        // Keys arrive one at a time, so the validator drops "a" and "b" and leaves "123", within 0
        // to 9999.
        QTest::keyClicks(edit, QStringLiteral("12ab3"));
        typed = edit->text();
        dialog->accept();
    });
    bool ok = false;
    EXPECT_EQ(InputDialog::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Number"), &digits,
                                   QLineEdit::Normal, QStringLiteral("7"), &ok),
              QStringLiteral("123"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(typed, QStringLiteral("123"));

    answer([](QInputDialog* dialog) { dialog->reject(); });
    const QString cancelled = InputDialog::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Text"), nullptr,
                                                   QLineEdit::Normal, QStringLiteral("start"), &ok);
    // The flag was still true from the accepted call, so the cancel itself must have cleared it.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(cancelled.isNull());
}

TEST(InputDialog, TheNumberAndItemHelpersGiveTheStartValueWhenCancelled)
{
    struct Case
    {
        const char* what;
        bool accept;
        // Deferred, so that the answer can be armed before the dialog opens.
        std::function<QVariant()> run;
        QVariant expected;
    };
    const QStringList items { QStringLiteral("one"), QStringLiteral("two") };
    // Accepting yields what the editor holds: 50 is clamped to 10, and 1.234 at two decimals
    // becomes 1.23. Cancelling yields the untouched start value, 1.234. Indexes -1 and 2 lie
    // outside the two items, so cancelling there gives a null string.
    const Case cases[] = {
        { "int accepted", true, [] { return QVariant(InputDialog::getInt(nullptr, "t", "l", 5, 0, 10, 1)); }, 5 },
        { "int cancelled", false, [] { return QVariant(InputDialog::getInt(nullptr, "t", "l", 5, 0, 10, 1)); }, 5 },
        { "int out of range", true, [] { return QVariant(InputDialog::getInt(nullptr, "t", "l", 50, 0, 10, 1)); },
          10 },
        { "double accepted", true,
          [] { return QVariant(InputDialog::getDouble(nullptr, "t", "l", 1.234, 0.0, 2.0, 2)); }, 1.23 },
        { "double cancelled", false,
          [] { return QVariant(InputDialog::getDouble(nullptr, "t", "l", 1.234, 0.0, 2.0, 2)); }, 1.234 },
        { "item accepted", true,
          [&] { return QVariant(InputDialog::getItem(nullptr, "t", "l", items, 1, false)); }, QStringLiteral("two") },
        { "item outside cancelled", false,
          [&] { return QVariant(InputDialog::getItem(nullptr, "t", "l", items, -1, false)); }, QString() },
        { "item beyond cancelled", false,
          [&] { return QVariant(InputDialog::getItem(nullptr, "t", "l", items, 2, false)); }, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString title;
        answer([&](QInputDialog* dialog) {
            title = dialog->windowTitle();
            c.accept ? dialog->accept() : dialog->reject();
        });
        const QVariant result = c.run();
        EXPECT_EQ(title, QStringLiteral("t"));
        // Rounding in the editor may change the last bits, so doubles are compared with a
        // tolerance.
        if (c.expected.type() == QVariant::Double) {
            EXPECT_DOUBLE_EQ(result.toDouble(), c.expected.toDouble());
        } else {
            EXPECT_EQ(result, c.expected);
        }
        // A null QString equals an empty one, so the comparison above cannot tell them apart.
        if (c.expected.type() == QVariant::String && c.expected.toString().isNull()) {
            EXPECT_TRUE(result.toString().isNull());
        }
    }
}

TEST(InputDialog, AChoiceOfProductsShowsAListView)
{
    // As the main window asks for the product of a new configuration.
    InputDialog dialog(nullptr, Qt::WindowFlags());
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems({ QStringLiteral("Mirel 16:64"), QStringLiteral("Mirel 32:128") });
    QString chosen;
    answer([&](QInputDialog* shown) {
        auto* list = shown->findChild<QListView*>();
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->model()->rowCount(), 2);
        // Row 1 is the second entry, so the text expected below cannot come from a default first
        // row.
        list->setCurrentIndex(list->model()->index(1, 0));
        shown->accept();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.textValue(), QStringLiteral("Mirel 32:128"));
}
