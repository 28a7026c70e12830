/*
 * Checks the annotation dock's table from the preferences to the screen: which columns stand in
 * which order, what the cells show, the CSV export, the context menu, and the headings in the
 * offered languages. The tests feed the dock with setAnnotationIds() and read back through the
 * view's model, through the exported file or from painted pixels and texts. Values are written
 * inside a transaction that must end before the table can follow, and a column rebuild arrives
 * only with the event loop, hence the waits. Dialogs and menus that would block are closed by
 * timers that fire in their own event loops.
 */
#include "annotationfixture.h"
#include "../catalogues.h"
#include "../panelnames.h"

#include "echoplanR7/annotations/annotationmodel.h"
#include "echoplanR7/annotations/annotationtableview.h"
#include "echoplanR7/annotations/annotationwidget.h"

#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/prefs.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace annotationtest {
namespace {

using zel::param::Transaction;
using CT = zel::enums::CursorType;

// The tests use the result without a check, so the parameter system must already hold a
// zel::config::Prefs when this is called.
zel::config::Prefs* prefs()
{
    return dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
}

// Every switch of the annotation preferences, in the table's order.
QList<zel::config::Prefs::AnnotationPrefsItem*> allSwitches()
{
    auto& p = prefs()->annotationPrefs;
    QList<zel::config::Prefs::AnnotationPrefsItem*> items;
    // The casts give the four differently typed groups one common type, which the braced list
    // needs.
    for (zel::param::Param* group : { static_cast<zel::param::Param*>(&p.generalPrefs),
                                      static_cast<zel::param::Param*>(&p.cursorPosPrefs),
                                      static_cast<zel::param::Param*>(&p.cursorMeasPrefs),
                                      static_cast<zel::param::Param*>(&p.defectZonePrefs) }) {
        // A std::function, since the lambda calls itself and a variable declared with auto cannot
        // be used in its own initializer.
        std::function<void(zel::param::Param*)> walk = [&](zel::param::Param* node) {
            // A switch ends the descent, and any other node is searched deeper, so switches are
            // found at whatever depth a group nests them.
            for (zel::param::Param* child : node->children()) {
                if (auto* item = dynamic_cast<zel::config::Prefs::AnnotationPrefsItem*>(child))
                    items << item;
                else
                    walk(child);
            }
        };
        walk(group);
    }
    return items;
}

class AnnotationTableTest : public AnnotationFixture
{
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        // A child of the window, which deletes it; the tests only borrow the pointer.
        mDock = new AnnotationWidget(mWindow.get());
        mWindow->addDockWidget(Qt::BottomDockWidgetArea, mDock);
    }

    QAbstractItemModel* model() const { return mDock->tableView()->model(); }

    QStringList headers() const
    {
        QStringList texts;
        for (int i = 0; i < model()->columnCount(); ++i)
            texts << model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return texts;
    }
    // The band above the headings is read from Qt::UserRole. A column outside the groups gives an
    // empty string here, so the list keeps one entry per column.
    QStringList groups() const
    {
        QStringList texts;
        for (int i = 0; i < model()->columnCount(); ++i)
            texts << model()->headerData(i, Qt::Horizontal, Qt::UserRole).toString();
        return texts;
    }

    // Sets a switch and waits for the table's rebuild after the commit.
    void setSwitch(zel::config::Prefs::AnnotationPrefsItem* item, bool on, int expectedColumns)
    {
        {
            // The inner braces end the transaction before the wait. The table rebuilds after the
            // commit, so waiting with the guard still open would run into the time limit.
            Transaction guard;
            item->setValue(zel::BaseType<bool>(on));
        }
        // On a failure this leaves the helper only, not the test that called it; the message
        // carries the column count reached.
        ASSERT_TRUE(waitUntil([&] { return model()->columnCount() == expectedColumns; }))
            << model()->columnCount();
    }

    // An invalid value and an empty text both come back as an empty string, so a test for "no data
    // at all" has to ask the index itself with isValid().
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return model()->index(row, column).data(role).toString();
    }

    AnnotationWidget* mDock = nullptr;
};

// Columns 0-3 are general, 4-11 cursor position, 12-21 cursor measurements, 22-31 defect
// measurements and 32-35 comments. Some headings occur twice (Δ Depth at 6 and 30, Area at 7 and
// 31), so the tests address columns by number and not by text.
const QStringList defaultHeaders = {
    "Lock", "Name", "View", "Type",
    "Δ Scan", "Δ Index", "Δ Depth", "Area", "Center Scan", "Center Index", "Center Depth", "Center True Depth",
    "Max", "Max dB REF", "Min", "Mean", "Depth", "True Depth", "Max D", "Min D", "Standard Dev", "Bonding",
    "Scan 1", "Scan 2", "Δ Scan", "Index 1", "Index 2", "Δ Index", "Depth 1", "Depth 2", "Δ Depth", "Area",
    "Comment", "Comment2", "Comment3", "Comment4",
};

TEST_F(AnnotationTableTest, ColumnsFollowThePreferencesInTheTableOrder)
{
    EXPECT_EQ(headers(), defaultHeaders);
    QStringList expectedGroups;
    // The conditions are tried in order: 3 and 32 get no group, 11 is still "Cursor Position", 12
    // the first of "Cursor Measurements" and 22 the first of "Defect Measurements".
    for (int i = 0; i < 36; ++i)
        expectedGroups << (i < 4 || i >= 32 ? QString()
                           : i < 12         ? QStringLiteral("Cursor Position")
                           : i < 22         ? QStringLiteral("Cursor Measurements")
                                            : QStringLiteral("Defect Measurements"));
    EXPECT_EQ(groups(), expectedGroups);
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal, Qt::UserRole + 1), QVariant());

    // One measurement off removes exactly its column; on puts it back.
    auto* deltaDepth = &prefs()->annotationPrefs.cursorPosPrefs.cursorPosDeltaDepthPref;
    setSwitch(deltaDepth, false, 35);
    QStringList without = defaultHeaders;
    // Removed by position: the same heading stands again at 30, among the defect measurements, and
    // must stay.
    without.removeAt(6);
    EXPECT_EQ(headers(), without);
    setSwitch(deltaDepth, true, 36);
    EXPECT_EQ(headers(), defaultHeaders);

    // Everything off leaves Lock and Name.
    {
        // All switches change in one transaction, and the wait is for the end state: 34 of the 36
        // columns go.
        Transaction guard;
        for (auto* item : allSwitches())
            item->setValue(zel::BaseType<bool>(false));
    }
    ASSERT_TRUE(waitUntil([&] { return model()->columnCount() == 2; }));
    EXPECT_EQ(headers(), (QStringList { "Lock", "Name" }));
}

TEST_F(AnnotationTableTest, RowsShowTheAnnotationsOfTheList)
{
    addAnnotation(QStringLiteral("Box1"));
    auto* cartesian = addAnnotation(QStringLiteral("Cart"), CT::Cartesian);
    {
        Transaction guard;
        // The list hands out annotations by name as a general cursor type; the comment texts need
        // the box type, and a null here means the name is missing or is no box.
        auto* box = dynamic_cast<zel::session::AnnotationBox*>(
            (*static_cast<zel::session::Session*>(mFile->session())->annotations())[QStringLiteral("Box1")]);
        ASSERT_NE(box, nullptr);
        box->locked()->setValue(zel::BaseType<bool>(true));
        // Text 0 is the first of the four comments, shown in column 32.
        box->setTextAt(QStringLiteral("first note"), 0);
        cartesian->locked()->setValue(zel::BaseType<bool>(false));
        // The View column shows the title of the owning view, so the title is set on the view that
        // addAnnotation() names as owner by default.
        auto* owner = dynamic_cast<zel::session::View*>((*static_cast<zel::session::Session*>(mFile->session())->views())
                [viewName(zel::enums::View2dType::SLScan)]);
        ASSERT_NE(owner, nullptr);
        owner->title()->setValue(zel::BaseType<QString>(QStringLiteral("Sectorial")));
    }
    // Attached before the rows arrive and alive to the end of the test, so it also follows the
    // column rebuild and the clearing below. In Fatal mode an inconsistent model signal or index
    // ends the program at once.
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    mDock->setAnnotationIds({ pathOf(QStringLiteral("Box1")), pathOf(QStringLiteral("a6")),
                              pathOf(QStringLiteral("Cart")) });
    ASSERT_EQ(model()->rowCount(), 3);

    // The lock is shown as a check state: row 0 was locked above, row 2 unlocked.
    EXPECT_EQ(model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(model()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(cell(0, 1, AnnotationModel::ObjectNameRole), QStringLiteral("Box1"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("Box"));
    EXPECT_EQ(cell(0, 32), QStringLiteral("first note"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("Sectorial"));
    EXPECT_EQ(cell(0, 4, Qt::ToolTipRole), QStringLiteral("Length of the annotation in Scan axis"));
    // A measurement the box cannot compute shows "--".
    EXPECT_EQ(cell(0, 12), QStringLiteral("--"));
    // An annotation that is no box: Lock, Name and Type only.
    EXPECT_EQ(cell(2, 3), QStringLiteral("Cartesian"));
    EXPECT_FALSE(cell(2, 1).isEmpty());
    // One column from each part of the table: the view, a position, a measurement, a defect
    // measurement and a comment.
    for (int column : { 2, 4, 12, 22, 32 }) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(model()->index(2, column).data().isValid());
    }
    // No cell is editable or user-checkable.
    for (int column = 0; column < model()->columnCount(); ++column) {
        // Either flag alone makes the check fail, as the mask keeps both bits.
        const Qt::ItemFlags flags = model()->index(0, column).flags();
        EXPECT_FALSE(flags & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) << column;
    }

    // A click on the lock changes nothing.
    mWindow->show();
    mDock->show();
    AnnotationTableView* view = mDock->tableView();
    view->resize(800, 200);
    const QRect lockCell = view->visualRect(model()->index(0, 0));
    // visualRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, lockCell.center());
    EXPECT_EQ(model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // A column rebuild with rows keeps the tester silent.
    setSwitch(&prefs()->annotationPrefs.generalPrefs.generalViewPref, false, 35);
    mDock->setAnnotationIds({});
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(AnnotationTableTest, WithoutRowsTheHeaderHidesForTheEmptyText)
{
    mWindow->show();
    mDock->show();
    AnnotationTableView* view = mDock->tableView();
    // The header is shown or hidden as the view paints. grab() paints at once, so each change of
    // the rows is followed by one before the header is asked.
    view->grab();
    EXPECT_TRUE(view->horizontalHeader()->isHidden());
    mDock->setAnnotationIds({ pathOf(QStringLiteral("a6")) });
    view->grab();
    EXPECT_FALSE(view->horizontalHeader()->isHidden());
    mDock->setAnnotationIds({});
    const QImage empty = view->viewport()->grab().toImage();
    EXPECT_TRUE(view->horizontalHeader()->isHidden());
    // The text stands in the middle of the table's own rectangle: the rows
    // around its centre hold ink, the top does not.
    auto inked = [&empty](int y) {
        // A row of pixels counts as inked when one of them differs from the pixel at x = 4; the
        // four pixels left out at either side keep the edges out of it.
        const QRgb background = empty.pixel(4, y);
        for (int x = 4; x < empty.width() - 4; ++x)
            if (empty.pixel(x, y) != background)
                return true;
        return false;
    };
    // Which rows the letters cover depends on the font, so ink in any of the 17 rows around the
    // middle is enough: 92 to 108 for a view 200 high.
    bool centre = false;
    for (int y = view->height() / 2 - 8; y <= view->height() / 2 + 8; ++y)
        centre = centre || inked(y);
    EXPECT_TRUE(centre);
    EXPECT_FALSE(inked(4));
}

TEST_F(AnnotationTableTest, TheCurrentCursorSelectsItsOwnRowOnly)
{
    addAnnotation(QStringLiteral("Box1"));
    addAnnotation(QStringLiteral("Box10"));
    // Box10 stands first on purpose: a search by the beginning of the name would stop at row 0
    // when asked for Box1.
    mDock->setAnnotationIds({ pathOf(QStringLiteral("Box10")), pathOf(QStringLiteral("Box1")) });
    auto selectedRow = [this] {
        const QModelIndexList rows = mDock->tableView()->selectionModel()->selectedRows();
        // -1 stands for no selected row and also for more than one.
        return rows.size() == 1 ? rows.first().row() : -1;
    };
    const struct
    {
        const char* file;
        const char* cursor;
        // The row expected to be selected, or -1 when the selection must be empty: for no cursor,
        // for a cursor of another file and for a mere part of a name.
        int row;
    } cases[] = {
        { "f1", "Box1", 1 }, { "f1", "Box10", 0 }, { "f1", "", -1 }, { "f2", "Box1", -1 }, { "f1", "Box", -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        // Starts from a selected row, so an expected -1 shows that the slot clears a selection and
        // does not just leave none.
        mDock->tableView()->selectRow(0);
        mDock->slotCursorChanged(QString::fromLatin1(c.file), QString::fromLatin1(c.cursor));
        EXPECT_EQ(selectedRow(), c.row);
    }
}

TEST_F(AnnotationTableTest, CommasInCommentsKeepTheColumnsOfTheExport)
{
    addAnnotation(QStringLiteral("Box1"));
    {
        Transaction guard;
        auto* box = dynamic_cast<zel::session::AnnotationBox*>(
            (*static_cast<zel::session::Session*>(mFile->session())->annotations())[QStringLiteral("Box1")]);
        ASSERT_NE(box, nullptr);
        box->setTextAt(QStringLiteral("a, b"), 0);
    }
    const QString path = mDir.filePath(QStringLiteral("table.csv"));
    mDock->exportAnnotCSV(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Cells are split at commas outside the backslash escape.
    auto cellsOf = [](const QString& line) {
        // A backslash opens or closes an escaped stretch, where commas do not count: x,\a, b\,y
        // has three cells.
        int cells = 1;
        bool escaped = false;
        for (const QChar c : line) {
            if (c == QLatin1Char('\\'))
                escaped = !escaped;
            else if (c == QLatin1Char(',') && !escaped)
                ++cells;
        }
        return cells;
    };
    // Stays at -1 until a line starting with "Name," is met. The heading has to come before the
    // rows, as each matching row is compared with the count known by then.
    int header = -1;
    bool found = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Name,")))
            header = cellsOf(line);
        if (line.contains(QLatin1String("a, b"))) {
            found = true;
            EXPECT_EQ(cellsOf(line), header) << line.toStdString();
        }
    }
    EXPECT_TRUE(found);
    // Rules out a heading line that was not found (-1) or that was cut short, either of which
    // would make the comparison above say little.
    EXPECT_GT(header, 30);
}

TEST_F(AnnotationTableTest, TheExportProposesTheTableNameAndTheMenuConnectsOnce)
{
    QStringList proposed;
    // Every file dialog that opens is cancelled, its proposal noted.
    QTimer answer;
    // The export blocks in the dialog's own event loop. A timer of interval 0 fires there too,
    // notes the proposed name without its folder and rejects the dialog, which lets the call
    // return.
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&proposed] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
        }
    });
    answer.start();
    mDock->exportAnnotCSV();
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(proposed.first(), QStringLiteral("f1_AnnotationTable.csv"));

    // Two context menus, one connection.
    mWindow->show();
    mDock->show();
    // A context menu blocks like the dialog does, so a second timer closes whichever menu is open.
    QTimer closeMenus;
    closeMenus.setInterval(0);
    QObject::connect(&closeMenus, &QTimer::timeout, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
    });
    closeMenus.start();
    for (int i = 0; i < 2; ++i) {
        // A scroll area receives its context menu events through the viewport, so the event is
        // sent there, with the global position of the same point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), mDock->tableView()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(mDock->tableView()->viewport(), &event);
    }
    closeMenus.stop();
    // Drops the name noted by the direct export, so that the count below belongs to the triggered
    // action alone. A connection made anew by each menu would open two dialogs and give 2.
    proposed.clear();
    action(QStringLiteral("export_annotation_csv"))->trigger();
    EXPECT_EQ(proposed.size(), 1);
    answer.stop();
}

using catalogues::catalogueText;
using catalogues::setLanguage;

// In every offered language the table, its CSV export and the Properties
// dock's cursor page say what the language's catalogue says, as the report
// does: the type of a box, the name heading, the cursor's name and colour.
TEST_F(AnnotationTableTest, EveryOfferedLanguageNamesTheTypeTheHeadingsAndTheCursorPage)
{
    addAnnotation(QStringLiteral("Box1"));
    mDock->setAnnotationIds({ pathOf(QStringLiteral("Box1")) });
    ASSERT_EQ(model()->rowCount(), 1);
    const QString csv = mDir.filePath(QStringLiteral("table.csv"));
    // Language 0 is left out here and set again at the end; numbers that are not offered are
    // skipped.
    for (int language = 1; language < 10; ++language) {
        const QString code = zel::param::Prefs::Language::localeCode(language);
        if (!zel::param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(code.toStdString());
        setLanguage(language);
        // A text as shown, with the context and source text under which the catalogue holds its
        // translation; `where` only labels a failure.
        struct Shown
        {
            const char* where;
            QString text;
            const char* context;
            const char* source;
        };
        QString csvHeading;
        // Written again for each language over the same file, after the language is set, so that
        // its heading is in that language.
        mDock->exportAnnotCSV(csv);
        {
            QFile file(csv);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            // The heading is the first line that is neither empty nor starts with "#", and its
            // first cell is the name column: "Name,View" would give "Name".
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (!line.startsWith(QLatin1Char('#')) && !line.isEmpty()) {
                    csvHeading = line.section(QLatin1Char(','), 0, 0);
                    break;
                }
        }
        // A new page for each language, built after the switch, so its texts cannot be left over
        // from the language before.
        ParamTreeView page(nullptr, QStringLiteral("cursorPage"));
        page.setRootParam(zel::param::System::instance(), true);
        page.setFileId(QStringLiteral("f1"));
        page.setParams(MenuBuilder::menuCursor(QStringLiteral("f1"), QStringLiteral("Box1")));
        auto row = [&](int r) { return page.model()->index(r, 0).data().toString(); };
        const Shown shown[] = {
            { "table type", cell(0, 3), "List_Member", "Box" },
            { "table heading", model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "AnnotationModel",
              "Name" },
            { "CSV heading", csvHeading, "zel::session::AnnotationTableCSVDoc", "Name" },
            { "cursor page name", row(0), "Parameter::LongName", "Name" },
            { "cursor page type", row(1), "Parameter::CursorType", "Type" },
            { "cursor page colour", row(2), "Parameter::Color", "Color" },
        };
        for (const Shown& s : shown) {
            SCOPED_TRACE(s.where);
            const QString expected = catalogueText(code, s.context, s.source);
            // Without this, an entry missing from the catalogue would match a text that is shown
            // empty.
            EXPECT_FALSE(expected.isEmpty()) << "the catalogue translates " << s.source;
            EXPECT_EQ(s.text, expected);
        }
    }
    // Other tests compare with the English headings, so the language must not stay switched.
    setLanguage(0);
}

// Every heading of the table shows whole in every offered language, with the
// row selected (its headings then paint bold): a heading is as wide as its
// text, not as its English text nor as a check box.
TEST_F(AnnotationTableTest, EveryHeadingShowsWholeInEveryLanguage)
{
    addAnnotation(QStringLiteral("Box1"));
    mDock->setAnnotationIds({ pathOf(QStringLiteral("Box1")) });
    mDock->setFloating(true);
    mDock->resize(2200, 220);
    mDock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mDock));
    // The current row makes its headings bold and therefore wider, the harder case for the section
    // widths.
    mDock->tableView()->selectRow(0);
    QHeaderView* header = mDock->tableView()->horizontalHeader();
    for (int language = 0; language < 10; ++language) {
        const QString code = zel::param::Prefs::Language::localeCode(language);
        if (!zel::param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(code.toStdString());
        setLanguage(language);
        // The header appears only when the view has painted with a row in it, and until then its
        // sections have no useful geometry.
        ASSERT_TRUE(waitUntil([&] { return header->isVisible() && header->height() > 0; }));
        QCoreApplication::processEvents();
        // Every section in sight.
        mDock->resize(header->length() + 100, 220);
        // The resize takes effect in the event loop; a header narrower than its sections would
        // leave the last ones unpainted and their text missing.
        ASSERT_TRUE(waitUntil([&] { return header->viewport()->width() >= header->length(); }));
        // A paint device that keeps the drawn texts with their rectangles, so the check reads what
        // was painted and not what the model says.
        panelnames::TextRecorder recorder(header->viewport());
        header->viewport()->render(&recorder);
        for (int section = 0; section < header->count(); ++section) {
            const QString text = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            // For a header 41 high, the lower half starts at 20 and is 21 high, so the odd pixel
            // is not lost.
            const int left = header->sectionViewportPosition(section);
            // The sections paint in the lower half, the groups' band above.
            const QRect cell(left, header->height() / 2, header->sectionSize(section), header->height() - header->height() / 2);
            // A heading may be drawn in several pieces: those whose centre lies in the section are
            // joined in the order of painting. A shortened heading differs from the model's text
            // and fails.
            QString painted;
            for (const auto& item : recorder.texts)
                if (cell.contains(item.rect.center().toPoint()))
                    painted += item.text;
            EXPECT_EQ(painted.toStdString(), text.toStdString()) << header->sectionSize(section) << " px";
        }
    }
    setLanguage(0);
}

// The dock with three annotations under the grouped header.
// ECHOPLAN_ANNOTATIONS_SCREENSHOT names a PNG file to write it to.
TEST_F(AnnotationTableTest, Screenshot)
{
    addAnnotation(QStringLiteral("Box1"));
    addAnnotation(QStringLiteral("Box2"));
    mDock->setAnnotationIds({ pathOf(QStringLiteral("a6")), pathOf(QStringLiteral("Box1")), pathOf(QStringLiteral("Box2")) });
    mDock->setFloating(true);
    mDock->resize(2200, 220);
    mDock->show();
    // The first paint shows the header; the layout places it afterwards.
    mDock->grab();
    QHeaderView* header = mDock->tableView()->horizontalHeader();
    // Grabbing before the layout has placed the header would give a picture without it.
    EXPECT_TRUE(QTest::qWaitFor([header] { return header->isVisible() && header->height() > 0; }));
    const QImage picture = mDock->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    // Unset or empty, the test still paints the dock but writes no file. Otherwise the format
    // follows from the suffix of the name.
    const QByteArray path = qgetenv("ECHOPLAN_ANNOTATIONS_SCREENSHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(path)));
    }
}

} // namespace
} // namespace annotationtest
