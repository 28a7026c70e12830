/*
 * Drives the annotation columns dialog, the defect zone dialog and the annotation dock in real
 * main windows, and checks what they change elsewhere: the table columns of two windows, the
 * detection mode in the file's configuration, the current cursor of a view. A changed preference
 * reaches the tables through the event loop, so those checks wait with waitUntil() before they
 * read the result. Where a dialog would run modally, a DialogProvider set by the test notes it
 * instead, so that nothing waits for a user.
 */
#include "annotationfixture.h"

#include "echoplanR7/annotations/annotationpreferencedialog.h"
#include "echoplanR7/annotations/annotationpropertydialog.h"
#include "echoplanR7/annotations/annotationwidget.h"
#include "echoplanR7/annotations/annotationtableview.h"

#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/scans/scan.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "views/class/yview.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/tests/testncview.h"
#include "ylib/dialogprovider.h"

#include <QComboBox>
#include <QTreeView>

namespace annotationtest {
namespace {

using zel::param::Transaction;

class AnnotationDialogsTest : public AnnotationFixture
{
};

TEST_F(AnnotationDialogsTest, TheColumnsDialogSwitchesTheColumnsOfEveryWindow)
{
    // Two docks in two windows: the switches belong to the preferences and not to a window, so one
    // dialog must reach both tables.
    auto* firstDock = new AnnotationWidget(mWindow.get());
    std::unique_ptr<EchoplanMainWindow> second(makeWindow());
    auto* secondDock = new AnnotationWidget(second.get());
    ASSERT_EQ(firstDock->tableView()->model()->columnCount(), 36);

    AnnotationPreferenceDialog dialog(mWindow.get(), QStringLiteral("annotpreferenceDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Annotations Columns"));
    QTreeView* tree = dialog.columnsTree();
    QAbstractItemModel* model = tree->model();
    ASSERT_EQ(model->rowCount(), 4);
    const QStringList groups = { "General", "Cursor Position", "Cursor Measurements", "Defect Measurements" };
    // The 34 switches (6 + 8 + 10 + 10) are two fewer than the 36 columns, since Lock and Name
    // stay whatever is switched off.
    const int items[] = { 6, 8, 10, 10 };
    QModelIndex deltaDepth;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex group = model->index(row, 0);
        EXPECT_EQ(group.data().toString(), groups[row]);
        EXPECT_TRUE(tree->isExpanded(group));
        // A group row carries its name only: no check state in column 1 and no description in
        // column 2.
        EXPECT_FALSE(model->index(row, 1).data(Qt::CheckStateRole).isValid());
        EXPECT_FALSE(model->index(row, 2).data().isValid());
        ASSERT_EQ(model->rowCount(group), items[row]);
        // Row 2 of "Cursor Position" stands for table column 6: the four general columns, then Δ
        // Scan and Δ Index, come before it.
        if (row == 1)
            deltaDepth = model->index(2, 1, group);
    }
    ASSERT_EQ(model->index(deltaDepth.row(), 0, deltaDepth.parent()).data().toString(), QStringLiteral("Δ Depth"));
    EXPECT_EQ(model->index(deltaDepth.row(), 2, deltaDepth.parent()).data().toString(),
              QStringLiteral("Length of the annotation in Depth axis"));
    EXPECT_EQ(deltaDepth.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    ASSERT_TRUE(model->setData(deltaDepth, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(deltaDepth.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    ASSERT_TRUE(waitUntil([&] {
        return firstDock->tableView()->model()->columnCount() == 35
            && secondDock->tableView()->model()->columnCount() == 35;
    }));
    // With column 6 gone, Area moves up from 7 to 6.
    EXPECT_EQ(firstDock->tableView()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Area"));
    ASSERT_TRUE(model->setData(deltaDepth, Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(waitUntil([&] { return secondDock->tableView()->model()->columnCount() == 36; }));
    EXPECT_EQ(secondDock->tableView()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Δ Depth"));
}

TEST_F(AnnotationDialogsTest, TheDetectionModeStoresItsValueAndShowsItsParameters)
{
    mWindow->attachFile(QStringLiteral("f1"));
    auto* dialog = qobject_cast<AnnotationPropertyDialog*>(mWindow->defectZoneDock()->widget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Defect Zone"));
    // Reads the mode from the file's configuration, so the checks tell a stored value from one
    // that only the combo box shows.
    auto mode = [this] {
        Transaction guard(true);
        return mFile->config()->inspection()->annotationDefectAmplDef()->value().toInt();
    };
    auto rows = [](ParamTreeView* tree) { return tree->model()->rowCount(); };
    EXPECT_EQ(dialog->detectionModeBox()->currentIndex(), 0);
    EXPECT_EQ(rows(dialog->amplitudeTree()), 2);
    EXPECT_EQ(rows(dialog->bondingTree()), 1);
    EXPECT_EQ(rows(dialog->thicknessTree()), 2);

    // Mode 1 gives the amplitude tree a third row, and mode 0 takes it away again.
    dialog->detectionModeBox()->setCurrentIndex(1);
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(rows(dialog->amplitudeTree()), 3);
    dialog->detectionModeBox()->setCurrentIndex(0);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(rows(dialog->amplitudeTree()), 2);

    // A file in "%FSH" opens on it.
    dialog->detectionModeBox()->setCurrentIndex(1);
    // A second dialog built for the same file takes its mode from what the first one stored, not
    // from the first one's combo box.
    AnnotationPropertyDialog reopened(mWindow.get(), QStringLiteral("f1"));
    EXPECT_EQ(reopened.detectionModeBox()->currentText(), QStringLiteral("%FSH"));
    EXPECT_EQ(rows(reopened.amplitudeTree()), 3);

    mWindow->slotShowAnnotationPropertieDialog();
    EXPECT_FALSE(mWindow->defectZoneDock()->isHidden());
}

// A box drawn on a view: its session annotation and its cursor.
class TestBox : public YViewCursor
{
public:
    explicit TestBox(YView* view)
        : YViewCursor(-1, view, view->cursorManager().axisPair(), zel::enums::CursorType::Box, 4, true,
                      QStringLiteral("AnnotationBox"), true)
    {
    }
    // Empty, as the test needs the box's name and its place among the view's cursors, not a
    // position.
    void setPosFromData() override {}
    void Minimize() override {}
};

TEST_F(AnnotationDialogsTest, AClickMakesTheAnnotationCurrentOnlyWhenItsViewHoldsIt)
{
    auto* dock = new AnnotationWidget(mWindow.get());
    TestNcView view(QStringLiteral("f1"), scanOf(mFile, zel::enums::Scan::Type::Sectorial)->objectName());
    const QString drawn = view.cursorManager().initCursor(new TestBox(&view));
    // With two boxes in the view, the check after the click tells the chosen box from the other
    // one.
    const QString other = view.cursorManager().initCursor(new TestBox(&view));
    ASSERT_FALSE(drawn.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    // An annotation of the same view that the view does not hold.
    addAnnotation(QStringLiteral("notDrawn"), zel::enums::CursorType::Box, view.viewName());
    dock->setAnnotationIds({ pathOf(drawn), pathOf(QStringLiteral("notDrawn")) });
    ASSERT_EQ(dock->tableView()->model()->rowCount(), 2);

    // Rows stand in the order of the ids given above, so row 0 is the drawn box.
    dock->selectCursor(dock->tableView()->model()->index(0, 1));
    ASSERT_NE(view.cursorManager().currentCursor(), nullptr);
    EXPECT_EQ(view.cursorManager().currentCursorName(), drawn);

    // Row 1 names this view as its owner, yet the view has no such cursor, so the current one must
    // stay as it was.
    dock->selectCursor(dock->tableView()->model()->index(1, 1));
    EXPECT_EQ(view.cursorManager().currentCursorName(), drawn);
}

TEST_F(AnnotationDialogsTest, TheDocksPreferencesSlotOpensTheColumnsDialogOfItsWindow)
{
    struct Recorder : zel::gui::DialogProvider
    {
        // Notes the dialog instead of running it: no nested event loop starts, and 0 is the result
        // of a rejected dialog.
        int exec(QDialog& dialog) override
        {
            names << dialog.objectName();
            parents << dialog.parentWidget();
            titles << dialog.windowTitle();
            return 0;
        }
        QStringList names;
        QStringList titles;
        QList<QWidget*> parents;
    } recorder;
    zel::gui::DialogProvider::setInstance(&recorder);
    auto* dock = new AnnotationWidget(mWindow.get());
    // Called by name through the meta-object, which works only while showPrefs is a slot or
    // otherwise invokable.
    ASSERT_TRUE(QMetaObject::invokeMethod(dock, "showPrefs"));
    // A dock outside any main window has nowhere to open it.
    AnnotationWidget loose(nullptr);
    loose.showPrefs();
    zel::gui::DialogProvider::setInstance(nullptr);
    // One entry in each list: the dock in the window opened its dialog, the loose one opened none.
    EXPECT_EQ(recorder.names, QStringList { QStringLiteral("annotpreferenceDialog") });
    EXPECT_EQ(recorder.titles, QStringList { QStringLiteral("Annotations Columns") });
    EXPECT_EQ(recorder.parents, QList<QWidget*> { mWindow.get() });
}

} // namespace
} // namespace annotationtest
