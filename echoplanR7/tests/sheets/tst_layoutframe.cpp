/*
 * Puts items into layout frames and reads back what a user would see: title and tool tip, bar
 * order, pixel and palette colours, the close button and bound actions. The measurement table is
 * driven through its record: a semicolon list of names goes in by loadViewInfo(), rows are added,
 * moved, removed or dropped, and the result comes out of chosenPaths() or saveViewInfo().
 * Parameters touched directly are reached inside a Transaction, whose scope is closed before the
 * frame or table has to act on them.
 */
#include "sheetfixture.h"

#include "echoplanR7/frames/analysisbar.h"
#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/frames/layoutframemenubar.h"
#include "echoplanR7/items/layoutitemdefault.h"
#include "echoplanR7/items/layoutitemmeasurement.h"

#include "commonUI/trees/paramtreeview.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/measureitemselection.h"
#include "dorvutils/storedvariant.h"
#include "paramsys/leaf.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/uipalettes.h"

#include <QAction>
#include <QBoxLayout>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace sheettest {
namespace {

using namespace zel;
using param::Transaction;

class LayoutFrameTest : public SheetFixture
{
};

// A frame that binds one action, as the view containers do.
class BindingFrame : public LayoutFrame
{
public:
    // Each call adds one bridge, so a second activation that kept the first bridge would show as a
    // count of two. Both pointers go on unchecked and must be set before the frame becomes
    // current.
    void enableAction() override
    {
        LayoutFrame::enableAction();
        addActionBridge(mLeaf, mAction);
    }
    param::Leaf* mLeaf = nullptr;
    QAction* mAction = nullptr;
};

// Samples one pixel in from the right edge and one down from the top: a bar 200 wide is read at x
// 198, y 1. grab() also renders a widget that was never shown.
QColor topRightOf(QWidget& w)
{
    return w.grab().toImage().pixelColor(w.width() - 2, 1);
}

TEST_F(LayoutFrameTest, TheTitleBarEndsBlueWhenActiveAndGreyWhenNot)
{
    LayoutFrame frame;
    frame.resize(200, 100);
    // The frame is never shown, so its layout may not have sized the bar; setting the width by
    // hand gives the sampled pixel a known place.
    frame.titleBar()->resize(200, 18);
    frame.setCurrent(false);
    const QColor idle = topRightOf(*frame.titleBar());
    EXPECT_LT(std::abs(idle.red() - idle.blue()), 20);
    frame.setCurrent(true);
    const QColor active = topRightOf(*frame.titleBar());
    EXPECT_GT(active.blue(), active.red() + 100);
    EXPECT_TRUE(frame.titleBar()->isHighlighted());
}

// Bars are inserted directly behind the item, which pushes earlier ones down: item 0, second 1,
// first 2. Making the frame current has to reach both bars, not just the latest.
TEST_F(LayoutFrameTest, ASecondBarSitsBetweenTheItemAndTheFirst)
{
    LayoutFrame frame;
    LayoutItem* item = new TestItem;
    frame.setItem(item);
    AnalysisBar* first = frame.addParamAnalysisBar(QStringLiteral("/nothing"), true);
    AnalysisBar* second = frame.addParamAnalysisBar(QStringLiteral("/nothing"), false);
    auto* box = qobject_cast<QBoxLayout*>(frame.layout());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->indexOf(item), 0);
    EXPECT_EQ(box->indexOf(second), 1);
    EXPECT_EQ(box->indexOf(first), 2);
    EXPECT_EQ(first->objectName(), QStringLiteral("analbar_2"));
    frame.setCurrent(true);
    EXPECT_TRUE(first->isHighlighted());
    EXPECT_TRUE(second->isHighlighted());
}

// The value beside the slider stays readable in both interface palettes:
// its text never takes the colour of the field under it.
TEST_F(LayoutFrameTest, TheBarsValueIsReadableInEitherPalette)
{
    zel::gui::initUiPalettes();
    for (const int theme : { 0, 1 }) {
        SCOPED_TRACE(theme);
        {
            // The inner scope ends the Transaction before the frame is built, so the frame and its
            // bar start out under the new palette.
            Transaction guard;
            static_cast<param::Prefs*>(param::System::instance()->prefs())->uiPalette().setValue(enums::Prefs::UIPalette::Value(theme));
        }
        LayoutFrame frame;
        frame.setItem(new TestItem);
        AnalysisBar* bar = frame.addParamAnalysisBar(QStringLiteral("/nothing"), true);
        for (const bool active : { false, true }) {
            if (active)
                frame.activate();
            else
                frame.deactivate();
            for (QWidget* field : { static_cast<QWidget*>(bar->spinBox()), static_cast<QWidget*>(bar) }) {
                const QPalette p = field->palette();
                for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
                    // qGray() turns a colour into one brightness from 0 to 255, so a mere
                    // difference in hue does not pass: black text on pure blue is 0 against 39,
                    // while black on white is 0 against 255.
                    const int text = qGray(p.color(group, QPalette::Text).rgb());
                    const int base = qGray(p.color(group, QPalette::Base).rgb());
                    EXPECT_GT(std::abs(text - base), 100) << field->metaObject()->className() << " group " << group;
                }
            }
        }
    }
    // The preference belongs to the one System instance and outlives this test, so palette 0 is
    // put back for the tests that follow. The checks above are EXPECT, not ASSERT, which lets a
    // failed run still get here.
    Transaction guard;
    static_cast<param::Prefs*>(param::System::instance()->prefs())->uiPalette().setValue(enums::Prefs::UIPalette::Value(0));
}

// One frame goes through four loads and keeps its state between them, so the expected texts build
// on the step before. The title comes from the item, the tool tip from the file that the context
// names.
TEST_F(LayoutFrameTest, TitleAndToolTipComeFromTheItemAndItsFile)
{
    LayoutFrame frame;
    EXPECT_EQ(frame.titleBar()->title(), QStringLiteral("No view"));
    auto* item = new TestItem;
    frame.setItem(item);
    StViewInfo record;
    StLayoutContext context;
    context.fileName = QStringLiteral("f1");
    item->setIds(QStringLiteral("f1"), QStringLiteral("v1"), QStringLiteral("Table"));
    frame.loadViewInfo(&record, context);
    EXPECT_EQ(frame.titleBar()->title(), QStringLiteral("Table"));
    EXPECT_EQ(frame.titleBar()->toolTip(), QStringLiteral("f1.utcfg"));

    {
        Transaction guard;
        mFile->setValue(QFileInfo());
    }
    frame.loadViewInfo(&record, context);
    EXPECT_EQ(frame.titleBar()->toolTip(), QStringLiteral("New File"));

    // A file that is not open: the title, not the tool tip.
    item->setIds(QStringLiteral("f1"), QStringLiteral("v1"), QStringLiteral("Other"));
    // The item still carries f1 and only the context names another file, so an unchanged tool tip
    // shows that the lookup goes by the context.
    context.fileName = QStringLiteral("closed");
    frame.loadViewInfo(&record, context);
    EXPECT_EQ(frame.titleBar()->title(), QStringLiteral("Other"));
    EXPECT_EQ(frame.titleBar()->toolTip(), QStringLiteral("New File"));

    // No title of its own and no view entry: both stay.
    item->setIds(QStringLiteral("f1"), QStringLiteral("no such view"), QString());
    context.fileName = QStringLiteral("f1");
    frame.loadViewInfo(&record, context);
    EXPECT_EQ(frame.titleBar()->title(), QStringLiteral("Other"));
    EXPECT_EQ(frame.titleBar()->toolTip(), QStringLiteral("New File"));
}

TEST_F(LayoutFrameTest, RepeatedActivationLeavesOneSetOfBridges)
{
    BindingFrame frame;
    frame.mAction = action(QStringLiteral("view_rulertop"));
    {
        Transaction guard(true);
        frame.mLeaf = dynamic_cast<param::Leaf*>(param::Param::fromPath(
            QStringLiteral("/files/f1/session/views/%1/options/topRuler").arg(viewName(enums::View2dType::SLScan))));
    }
    ASSERT_NE(frame.mLeaf, nullptr);
    frame.setCurrent(true);
    // The second call finds the frame current already and must not add to the bridge of the first:
    // 1, not 2. Leaving the current state drops the count to 0 and disables the action.
    frame.setCurrent(true);
    EXPECT_EQ(frame.actionBridgeCount(), 1);
    frame.setCurrent(false);
    EXPECT_EQ(frame.actionBridgeCount(), 0);
    EXPECT_FALSE(frame.mAction->isEnabled());
}

// The first click disables the button, and Qt ignores click() on a disabled button, so the second
// one emits nothing until enableCloseButton() is called.
TEST_F(LayoutFrameTest, TheCloseButtonAsksOnceAndStaysDisabled)
{
    LayoutFrame frame;
    QSignalSpy closes(&frame, &LayoutItem::signalCloseEvent);
    QPushButton* close = frame.titleBar()->closeButton();
    close->click();
    close->click();
    ASSERT_EQ(closes.count(), 1);
    EXPECT_FALSE(closes.at(0).at(0).toBool());
    EXPECT_FALSE(close->isEnabled());
    frame.enableCloseButton();
    EXPECT_TRUE(close->isEnabled());
}

class ItemsTest : public SheetFixture
{
protected:
    // Builds an options element holding a measurements element whose values attribute is the
    // semicolon list. A QDomDocument is a handle to shared data, so the tree lives on in the
    // record after doc goes out of scope.
    StViewInfo recordOf(const QString& values)
    {
        StViewInfo record;
        QDomDocument doc(QStringLiteral("options"));
        QDomElement root = doc.createElement(QStringLiteral("options"));
        QDomElement measurements = doc.createElement(QStringLiteral("measurements"));
        measurements.setAttribute(QStringLiteral("values"), values);
        root.appendChild(measurements);
        doc.appendChild(root);
        record.options = doc;
        return record;
    }
    void load(LayoutItemMeasurement& table, const QString& values)
    {
        StViewInfo record = recordOf(values);
        StLayoutContext context;
        context.fileName = QStringLiteral("f1");
        table.loadViewInfo(&record, context);
    }
    // The fallback text tells a missing element or attribute apart from an empty selection, which
    // is saved as an empty string.
    QString savedValues(LayoutItemMeasurement& table)
    {
        StViewInfo record;
        table.saveViewInfo(&record);
        return record.options.documentElement().firstChildElement(QStringLiteral("measurements")).attribute(
            QStringLiteral("values"), QStringLiteral("<none>"));
    }
    QStringList poolNames()
    {
        Transaction guard(true);
        QStringList names;
        for (const param::Param* p : mFile->measurementsPool()->children())
            names << p->objectName();
        return names;
    }
    // Replaces the selection by all cells of one row. The current index is left alone, since
    // select() does not move it.
    void selectRow(LayoutItemMeasurement& table, int row)
    {
        QAbstractItemModel* model = table.poolView()->model();
        table.poolView()->selectionModel()->select(model->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static QByteArray pathPayload(const QStringList& paths)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(paths.size());
        for (const QString& p : paths)
            out << p;
        return bytes;
    }
};

TEST_F(ItemsTest, ThePlaceholderShowsTheLogoAndASmallerItalicHint)
{
    LayoutItemDefault placeholder;
    EXPECT_FALSE(placeholder.logoLabel()->pixmap(Qt::ReturnByValue).isNull());
    const QFont hint = placeholder.hintLabel()->font();
    EXPECT_TRUE(hint.italic());
    EXPECT_DOUBLE_EQ(hint.pointSizeF(), QLabel().font().pointSizeF() - 1);
    EXPECT_EQ(placeholder.hintLabel()->text(), QStringLiteral("Drag-and-drop view here ..."));
    EXPECT_EQ(placeholder.layoutClassName(), QStringLiteral("LayoutItemDefault"));
    EXPECT_EQ(placeholder.containerClassName(), QStringLiteral("LayoutFrame"));
}

TEST_F(ItemsTest, StoredNamesRestoreAndSave)
{
    struct Case
    {
        const char* stored;
        const char* saved;
    };
    // An empty piece between two semicolons is dropped, and an empty string means no rows, not one
    // row without a name.
    const Case cases[] = { { "a;;b", "a;b" }, { "", "" }, { "m2;m7", "m2;m7" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LayoutItemMeasurement table;
        load(table, QString::fromLatin1(c.stored));
        EXPECT_EQ(savedValues(table), QString::fromLatin1(c.saved));
    }
    LayoutItemMeasurement table;
    load(table, QStringLiteral("a;;b"));
    EXPECT_EQ(table.chosenPaths(),
        QStringList({ QStringLiteral("/files/f1/measurementsPool/a"), QStringLiteral("/files/f1/measurementsPool/b") }));
    EXPECT_TRUE(table.title().startsWith(QStringLiteral("Measurements | f1.utcfg")));
    // A second load replaces the selection leaf (LeakSanitizer sees the first go).
    load(table, QStringLiteral("a"));
    EXPECT_EQ(table.chosenPaths().size(), 1);
}

TEST_F(ItemsTest, AddingTwiceGivesOneRowAndTheEndsDoNotMove)
{
    const QStringList names = poolNames();
    ASSERT_GE(names.size(), 2);
    LayoutItemMeasurement table;
    // Even an empty list has to be loaded, because the load binds the table to f1; without a file
    // selectionLeaf() is null.
    load(table, QString());
    {
        Transaction guard;
        table.selectionLeaf()->setValue(BaseType<QString>(names[0]));
    }
    table.addSelected();
    table.addSelected();
    ASSERT_EQ(table.chosenPaths().size(), 1);
    {
        Transaction guard;
        table.selectionLeaf()->setValue(BaseType<QString>(names[1]));
    }
    table.addSelected();
    const QStringList order = table.chosenPaths();
    ASSERT_EQ(order.size(), 2);
    selectRow(table, 0);
    table.moveSelectedUp();
    EXPECT_EQ(table.chosenPaths(), order);
    selectRow(table, 1);
    table.moveSelectedDown();
    EXPECT_EQ(table.chosenPaths(), order);
    // From A, B the move gives B, A, and removing row 0 then takes out B, leaving A, which is
    // order[0].
    selectRow(table, 1);
    table.moveSelectedUp();
    EXPECT_EQ(table.chosenPaths(), QStringList({ order[1], order[0] }));
    selectRow(table, 0);
    table.removeSelected();
    EXPECT_EQ(table.chosenPaths(), QStringList({ order[0] }));
}

TEST_F(ItemsTest, OneClickMovesARowOnePlace)
{
    const QStringList names = poolNames();
    ASSERT_GE(names.size(), 4);
    LayoutItemMeasurement table;
    load(table, names.mid(0, 4).join(QLatin1Char(';')));
    const QStringList start = table.chosenPaths();
    ASSERT_EQ(start.size(), 4);
    // A row selected across two or more columns yields several selected cells. A move that counted
    // cells would push the row once per cell, which a model of one column could not reveal.
    ASSERT_GE(table.poolView()->model()->columnCount(), 2) << "every cell of a row is selected";
    const auto order = [&start](std::initializer_list<int> rows) {
        QStringList paths;
        for (int row : rows)
            paths << start[row];
        return paths;
    };
    const auto selectRows = [&table](std::initializer_list<int> rows) {
        QAbstractItemModel* model = table.poolView()->model();
        table.poolView()->selectionModel()->clearSelection();
        for (int row : rows)
            table.poolView()->selectionModel()->select(model->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    struct Case
    {
        const char* what;
        std::initializer_list<int> selected;
        bool up;
        std::initializer_list<int> after;
        // Row of the current index after the move, the bottom row of the moved block in either
        // direction: rows 1 and 2 moved down end at 2 and 3 and give 3, moved up they end at 0 and
        // 1 and give 1. Minus one means no current index, as when nothing moved.
        int current;
    };
    const Case cases[] = {
        { "last up", { 3 }, true, { 0, 1, 3, 2 }, 2 },
        { "first down", { 0 }, false, { 1, 0, 2, 3 }, 1 },
        { "middle up", { 2 }, true, { 0, 2, 1, 3 }, 1 },
        { "two down together", { 1, 2 }, false, { 0, 3, 1, 2 }, 3 },
        { "two up together", { 1, 2 }, true, { 1, 2, 0, 3 }, 1 },
        { "first up", { 0 }, true, { 0, 1, 2, 3 }, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the order 0 1 2 3 again; the expected orders are written against
        // that, not against the result before.
        load(table, names.mid(0, 4).join(QLatin1Char(';')));
        selectRows(c.selected);
        if (c.up)
            table.moveSelectedUp();
        else
            table.moveSelectedDown();
        EXPECT_EQ(table.chosenPaths().join(QLatin1Char(' ')).toStdString(),
            order(c.after).join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(table.poolView()->currentIndex().row(), c.current);
    }
}

TEST_F(ItemsTest, DropsTakeOnlyTheFilesOwnPool)
{
    openFile(QStringLiteral("f2"));
    LayoutItemMeasurement table;
    load(table, QString());
    auto drop = [&table](const QByteArray& bytes) {
        QMimeData data;
        data.setData(QStringLiteral("application/x-layout-parampath"), bytes);
        // A drop reaches the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table, &event);
        return event.isAccepted();
    };
    // The drop counts as accepted although neither path is taken: the first lies in the pool of
    // f2, the second in f1 but outside its pool.
    EXPECT_TRUE(drop(pathPayload({ QStringLiteral("/files/f2/measurementsPool/x"),
        QStringLiteral("/files/f1/config/scans") })));
    EXPECT_TRUE(table.chosenPaths().isEmpty());
    drop(pathPayload({ QStringLiteral("/files/f1/measurementsPool/x"), QStringLiteral("/files/f1/measurementsPool/x") }));
    EXPECT_EQ(table.chosenPaths(), QStringList({ QStringLiteral("/files/f1/measurementsPool/x") }));
    // A count past the bytes is refused whole.
    QByteArray damaged;
    QDataStream out(&damaged, QIODevice::WriteOnly);
    // The count claims 2^31-1 strings and one follows. That path lies in the right pool, yet the
    // row for x stays the only one.
    out << qint32(0x7fffffff) << QStringLiteral("/files/f1/measurementsPool/y");
    drop(damaged);
    EXPECT_EQ(table.chosenPaths().size(), 1);
}

TEST_F(ItemsTest, ATableWithoutFileStaysUnbound)
{
    LayoutItemMeasurement table;
    StViewInfo record = recordOf(QStringLiteral("a"));
    table.loadViewInfo(&record, StLayoutContext());
    EXPECT_EQ(table.selectionLeaf(), nullptr);
    EXPECT_TRUE(table.fileId().isEmpty());
    // Nothing to compare here: the call just has to return while the leaf is null.
    table.addSelected();
}

} // namespace
} // namespace sheettest
