// The parameter tree views: the rows and headings a panel list shows, their
// expanded states kept in the category leaves and the settings, the look of
// the panels, help, editing, and the calls in either order.
#include "panelfixture.h"

#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"

#include "config/config.h"
#include "config/configmodel.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "paramsys/leaf.h"
#include "paramsys/menucategory.h"
#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace paneltest;
using namespace zel;
using param::Transaction;
using ST = enums::Scan::Type;

// The same overload stands in tst_menubuilder.cpp. Being inline with an identical body, the two
// definitions may be linked into one program; a change to one has to be made to the other.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class ParamTreeViewTest : public PanelFixture
{
protected:
    // A scan panel as the instrument panel makes it: rooted at the System
    // root, told the file, given the list.
    std::unique_ptr<ParamTreeView> scanPanel(config::File* file, ST::E type)
    {
        // The view has no parent, so the caller owns it through the pointer and it goes at the end
        // of the caller's scope.
        auto view = std::make_unique<ParamTreeView>(nullptr, QStringLiteral("scanPanel"));
        // Tall enough that many rows are laid out at once without scrolling. Tests that need a
        // scroll bar make the view smaller themselves.
        view->resize(400, 2000);
        view->setRootParam(param::System::instance(), false);
        view->setFileId(file->objectName());
        view->setParams(MenuBuilder::menuScan(scanOf(file, type)));
        settle();
        return view;
    }
    // Runs the event loop three times because handling one event may post another. It does not
    // wait for time to pass, so work behind a longer timer needs a real wait instead.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The headings at the top level, with their expanded state.
    static QMap<QString, bool> headings(const QTreeView& view)
    {
        // Keyed by title, so an absent heading reads as false through value(), just like a closed
        // one. Tests that expect a closed heading first check contains() or pass true as the
        // fallback.
        QMap<QString, bool> result;
        const QAbstractItemModel* m = view.model();
        for (int row = 0; row < m->rowCount(); ++row) {
            const QModelIndex index = m->index(row, 0);
            if (index.data(param::Model::MenuCategoryRole).toBool())
                result.insert(index.data().toString(), view.isExpanded(index));
        }
        return result;
    }
    // Returns the first top-level match in column 0, or an invalid index if there is none. The
    // tests often call it anew instead of keeping the index, since a plain QModelIndex is not kept
    // up to date when rows change.
    static QModelIndex topRow(const QTreeView& view, const QString& text)
    {
        const QAbstractItemModel* m = view.model();
        for (int row = 0; row < m->rowCount(); ++row) {
            if (m->index(row, 0).data().toString() == text)
                return m->index(row, 0);
        }
        return QModelIndex();
    }
    // The event is delivered directly and handled before the call returns, so no window has to be
    // active. sendEvent does not take ownership, which allows an event on the stack.
    static void focusIn(QWidget* w)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(w, &event);
    }
    // Walks the model and not the view, so rows below closed headings are included. Each level
    // adds two spaces in front, so a row moved to another depth changes the result even if its
    // text stays.
    static QStringList rowTexts(const QAbstractItemModel* m, const QModelIndex& parent = QModelIndex())
    {
        QStringList texts;
        for (int row = 0; row < m->rowCount(parent); ++row) {
            const QModelIndex index = m->index(row, 0, parent);
            texts << index.data().toString();
            for (const QString& t : rowTexts(m, index))
                texts << QStringLiteral("  ") + t;
        }
        return texts;
    }
};

} // namespace

TEST_F(ParamTreeViewTest, ASectorialScanShowsItsHeadingsInTheirDefaultStatesAndThePanelLook)
{
    config::File* file = openFile(QStringLiteral("weld"));
    auto view = scanPanel(file, ST::Sectorial);
    const QMap<QString, bool> h = headings(*view);
    EXPECT_TRUE(h.value(QStringLiteral("Gain")));
    EXPECT_TRUE(h.value(QStringLiteral("Acquisition Area")));
    EXPECT_TRUE(h.value(QStringLiteral("TX")));
    EXPECT_TRUE(h.value(QStringLiteral("RX")));
    // Fatal and ahead of the state check, because value() would also return false for a heading
    // that is not there.
    ASSERT_TRUE(h.contains(QStringLiteral("Focusing")));
    EXPECT_FALSE(h.value(QStringLiteral("Focusing")));
    for (const char* absent : { "TOFD", "Straightening", "LW Removal" })
        EXPECT_FALSE(h.contains(QLatin1String(absent))) << absent;

    EXPECT_EQ(view->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(view->font().pointSize(), 8);
    EXPECT_TRUE(view->alternatingRowColors());
    EXPECT_TRUE(view->isHeaderHidden());
    EXPECT_EQ(view->indentation(), 10);
    EXPECT_EQ(view->model()->columnCount(), 2);
    const QModelIndex gain = topRow(*view, QStringLiteral("Gain"));
    // This row lies below the "Gain" heading and has a rectangle only while that heading is open,
    // which the first check above has established.
    EXPECT_EQ(view->visualRect(view->model()->index(0, 0, gain)).height(), 28);
    EXPECT_EQ(view->currentIndex(), view->model()->index(0, 0));

    // grab() renders the widget without showing it, so the picture can be taken from a hidden
    // view.
    const QImage image = view->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The picture is written only when the environment variable names a directory; an ordinary run
    // leaves no file behind.
    if (!qEnvironmentVariableIsEmpty("PANEL_GRAB_DIR"))
        image.save(qEnvironmentVariable("PANEL_GRAB_DIR") + QStringLiteral("/sectorial-scan-panel.png"));
}

TEST_F(ParamTreeViewTest, TofdHeadingsOfALiveAndOfARecordedFile)
{
    struct Case
    {
        bool recorded;
        bool straightening;
    };
    // The recorded file is the one with "Straightening"; the scan type is the same in both cases,
    // so the heading depends on the kind of file.
    for (const Case& c : { Case { false, false }, Case { true, true } }) {
        SCOPED_TRACE(c.recorded);
        config::File* file = openFile(c.recorded ? QStringLiteral("recorded") : QStringLiteral("live"), c.recorded);
        // Made anew for each case and destroyed at the end of the pass, so no view carries over
        // from the live file to the recorded one.
        auto view = scanPanel(file, ST::TOFD);
        const QMap<QString, bool> h = headings(*view);
        EXPECT_TRUE(h.contains(QStringLiteral("TOFD")));
        EXPECT_EQ(h.contains(QStringLiteral("Straightening")), c.straightening);
        EXPECT_FALSE(h.contains(QStringLiteral("Focusing")));
    }
}

TEST_F(ParamTreeViewTest, AHeadingsStateOutlivesTheViewsTheFilesAndTheRun)
{
    config::File* file = openFile(QStringLiteral("weld"));
    {
        // The views live in this inner block so that they are gone before the System is torn down
        // further on.
        auto view = scanPanel(file, ST::Sectorial);
        const QModelIndex focusing = topRow(*view, QStringLiteral("Focusing"));
        view->expand(focusing);
        // Read back without sync(): QSettings objects in one process share their pending changes,
        // so the value is visible as soon as the view has stored it.
        EXPECT_TRUE(QSettings().value(QStringLiteral("menuStates/scan_focusing")).toBool());
        // A second view over the same file opens it as its rows come.
        auto second = scanPanel(file, ST::Sectorial);
        EXPECT_TRUE(headings(*second).value(QStringLiteral("Focusing")));
        view->collapse(topRow(*view, QStringLiteral("Focusing")));
        // "Gain" is open by default and "Focusing" was opened above, so both end in a state that
        // has to be written out: a false that merely stayed in memory would come back as true.
        view->collapse(topRow(*view, QStringLiteral("Gain")));
    }
    // Brings the pending changes to disk, since the next block reads the file itself and not
    // through QSettings.
    QSettings().sync();
    {
        QFile ini(QSettings().fileName());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(ini.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("[menuStates]"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("scan_focusing=false"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("scan_gain=false"))) << text.toStdString();
    }
    // Everything destroyed and built again from the same settings.
    param::System::deInit();
    // From here on `file` must not be used, as what it pointed to went with the old System.
    param::System::init();
    // Neither name is that of the first file, which shows that the states are kept per category
    // and not per file.
    for (const char* name : { "again", "another" }) {
        SCOPED_TRACE(name);
        config::File* next = openFile(QLatin1String(name));
        auto view = scanPanel(next, ST::Sectorial);
        const QMap<QString, bool> h = headings(*view);
        // The fallback of true makes a missing heading fail here instead of passing for a closed
        // one.
        EXPECT_FALSE(h.value(QStringLiteral("Focusing"), true));
        EXPECT_FALSE(h.value(QStringLiteral("Gain"), true));
        // "TX" was never touched, so it still opens in its default state next to the two stored
        // ones.
        EXPECT_TRUE(h.value(QStringLiteral("TX")));
    }
}

TEST_F(ParamTreeViewTest, ActivatingAHeadingTogglesItAndWritesItsLeaf)
{
    config::File* file = openFile(QStringLiteral("weld"));
    auto view = scanPanel(file, ST::Sectorial);
    const QModelIndex gain = topRow(*view, QStringLiteral("Gain"));
    ASSERT_TRUE(view->isExpanded(gain));
    // The signal is emitted directly, so the test does not depend on whether the platform
    // activates on a single click, a double click or a key.
    emit view->activated(gain);
    EXPECT_FALSE(view->isExpanded(gain));
    // The leaf is reached through the file, not through the view, to show that the toggle was
    // written to the parameter and is not just a look of the tree.
    auto* leaf = dynamic_cast<param::MenuCategory*>(file->misc()->findChild(QStringLiteral("scan_gain"), 0));
    ASSERT_TRUE(leaf);
    {
        Transaction guard(true);
        EXPECT_FALSE(leaf->variantValue().toBool());
    }
    emit view->activated(topRow(*view, QStringLiteral("Gain")));
    EXPECT_TRUE(view->isExpanded(topRow(*view, QStringLiteral("Gain"))));
}

TEST_F(ParamTreeViewTest, AnEmptyViewPaintsNoItemsAndAListMakesRowZeroCurrentWithItsHelp)
{
    config::File* file = openFile(QStringLiteral("weld"));
    ParamTreeView view(nullptr, QStringLiteral("empty"));
    view.resize(300, 200);
    view.setRootParam(param::System::instance(), true);
    EXPECT_FALSE(view.hasItems());
    const QImage empty = view.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("PANEL_GRAB_DIR"))
        empty.save(qEnvironmentVariable("PANEL_GRAB_DIR") + QStringLiteral("/empty-panel.png"));
    // The text's pixels lie around the centre, near the inactive text colour.
    const QColor text = view.palette().color(QPalette::Inactive, QPalette::Text);
    // Counts the pixels whose lightness, on a scale of 0 to 255, is less than 60 away from the
    // text colour, so the softened edges of letters count too. The area has to lie inside the
    // picture.
    auto inkIn = [&](const QRect& area) {
        int ink = 0;
        // bottom() and right() of a QRect are the last row and column inside it, so both loops run
        // up to and including them.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += std::abs(QColor(empty.pixel(x, y)).lightness() - text.lightness()) < 60 ? 1 : 0;
        return ink;
    };
    // For the 300 by 200 view this is an 80 by 24 area starting at (110, 88), centred on (150,
    // 100).
    const QRect middle(view.width() / 2 - 40, view.height() / 2 - 12, 80, 24);
    EXPECT_GT(inkIn(middle), 10);
    // A corner without ink shows that the background is not itself taken for text, which would
    // make the check before it worthless.
    EXPECT_EQ(inkIn(QRect(2, 2, 40, 30)), 0);

    // Connected before the list is set, because the help is asked for as soon as the first row
    // becomes current.
    QSignalSpy help(&view, &ParamTreeView::signalHelpWanted);
    view.setFileId(file->objectName());
    view.setParams(MenuBuilder::menuReport(file->objectName()));
    settle();
    ASSERT_TRUE(view.hasItems());
    EXPECT_EQ(view.currentIndex(), view.model()->index(0, 0));
    ASSERT_FALSE(help.isEmpty());
    // The last signal counts, since more than one may arrive while the rows come in.
    EXPECT_EQ(help.last().at(0).toString(), view.model()->index(0, 0).data(param::Model::HelpFileRole).toString());
    EXPECT_TRUE(help.last().at(0).toString().contains(QLatin1String("Category:"))) << help.last().at(0).toString().toStdString();
}

TEST_F(ParamTreeViewTest, TheColumnsShareTheWidthLeftBesideTheScrollBar)
{
    config::File* file = openFile(QStringLiteral("weld"));
    ParamTreeView view(nullptr, QStringLiteral("widths"));
    // A fixed width makes the expected column widths independent of the style the test runs under;
    // the ASSERT below confirms that the sheet took effect.
    view.verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 16px; }"));
    view.setRootParam(param::System::instance(), true);
    view.setFileId(file->objectName());
    view.setParams(MenuBuilder::menuReport(file->objectName()));
    ASSERT_EQ(view.verticalScrollBar()->sizeHint().width(), 16);
    // The view's width beyond its contents. Adding it back in each resize gives exactly the
    // contents width a case asks for.
    const int frame = view.width() - view.contentsRect().width();
    // The widths leave out the 16 pixels of the bar. From 600, 584 remain and split into 292 and
    // 292. From 601, 585 remain and the odd pixel goes to the second column. From 200, 184 remain;
    // three fifths are 110.4, so the names get 111 and the values 73.
    struct Case
    {
        int contents;
        int first;
        int second;
    };
    // Half each where the names fit in half; where they do not, the names
    // take up to three fifths of what is left beside the bar.
    for (const Case& c : { Case { 600, 292, 292 }, Case { 601, 292, 293 }, Case { 200, 111, 73 } }) {
        view.resize(c.contents + frame, 300);
        view.show();
        settle();
        // Fatal, because a window that did not take the requested size would make the expected
        // columns meaningless.
        ASSERT_EQ(view.contentsRect().width(), c.contents);
        EXPECT_EQ(view.columnWidth(0), c.first);
        EXPECT_EQ(view.columnWidth(1), c.second);
    }
}

// A name longer than its column wraps onto a taller row, and the row
// follows the panel's width back and forth.
TEST_F(ParamTreeViewTest, ANameWiderThanItsColumnWrapsOntoATallerRow)
{
    config::File* file = openFile(QStringLiteral("weld"));
    auto view = scanPanel(file, ST::Sectorial);
    // Rows below closed headings have no rectangle to measure, and the longest name may be one of
    // them.
    view->expandAll();
    // The row of the longest name.
    QModelIndex longest;
    // A std::function and not auto, because the lambda calls itself and needs a name with a known
    // type to capture.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < view->model()->rowCount(parent); ++row) {
            const QModelIndex index = view->model()->index(row, 0, parent);
            // Compares the number of characters, which stands in for the width in pixels. Of
            // several equally long names the first one found wins.
            if (!longest.isValid() || index.data().toString().size() > longest.data().toString().size())
                longest = index;
            walk(index);
        }
    };
    walk(QModelIndex());
    ASSERT_TRUE(longest.isValid());
    const QString name = longest.data().toString();
    // Three times the name's width leaves its column, about half the panel, with roughly one and a
    // half times the name, enough for the indentation as well.
    const int wide = view->fontMetrics().horizontalAdvance(name) * 3;
    struct Case
    {
        int width;
        bool taller;
    };
    // The wide case comes again after the narrow one, so a row that grows but never shrinks back
    // is caught.
    for (const Case& c : { Case { wide, false }, Case { 150, true }, Case { wide, false } }) {
        SCOPED_TRACE(c.width);
        view->resize(c.width, 600);
        view->show();
        settle();
        const QRect cell = view->visualRect(longest);
        // 28 is the height of a one-line row, as checked for the sectorial panel above; anything
        // more means that the name wrapped.
        EXPECT_EQ(cell.height() > 28, c.taller) << name.toStdString() << " in " << cell.width() << " px";
        // The bar's room is taken from its size hint, not from whether it is showing, so the
        // columns do not change when the bar comes or goes.
        EXPECT_EQ(view->columnWidth(0) + view->columnWidth(1),
                  view->contentsRect().width() - view->verticalScrollBar()->sizeHint().width());
    }
}

TEST_F(ParamTreeViewTest, TheCallsInEitherOrderGiveTheSameRowsAndCurrentRow)
{
    config::File* file = openFile(QStringLiteral("weld"));
    const QStringList list = MenuBuilder::menuScan(scanOf(file, ST::Sectorial));
    ParamTreeView first(nullptr, QStringLiteral("first"));
    first.setRootParam(param::System::instance(), false);
    first.setFileId(file->objectName());
    first.setParams(list);
    ParamTreeView second(nullptr, QStringLiteral("second"));
    // The list arrives before there is a root to resolve it against, so the view has to keep it
    // and build its rows once the root is known.
    second.setParams(list);
    second.setRootParam(param::System::instance(), false);
    second.setFileId(file->objectName());
    settle();
    // Both views get the focus, so a current row that is put off until then is in place before the
    // two are compared.
    focusIn(&first);
    focusIn(&second);
    EXPECT_EQ(rowTexts(second.model()), rowTexts(first.model()));
    // Two empty models would also be equal; this rules that out.
    EXPECT_FALSE(rowTexts(first.model()).isEmpty());
    // The indexes belong to different models and can never be equal, so the row number and the
    // text are compared instead.
    EXPECT_EQ(second.currentIndex().row(), first.currentIndex().row());
    EXPECT_EQ(second.currentIndex().data().toString(), first.currentIndex().data().toString());
    EXPECT_TRUE(second.currentIndex().isValid());
}

TEST_F(ParamTreeViewTest, AnEditCommitsAloneAndARefusedValueShowsTheOldOne)
{
    config::File* file = openFile(QStringLiteral("weld"));
    auto view = scanPanel(file, ST::Sectorial);
    const QModelIndex gainHeading = topRow(*view, QStringLiteral("Gain"));
    // Column 1 holds the value. Row 0 below the heading is the gain itself, as the check of the
    // scan's gain leaf confirms.
    const QModelIndex gainValue = view->model()->index(0, 1, gainHeading);
    config::Scan* scan = scanOf(file, ST::Sectorial);
    ASSERT_TRUE(view->model()->setData(gainValue, 12.5));
    // The edit ran with no transaction around it, so the model opened one of its own; it must not
    // leave it open for whatever comes next.
    EXPECT_FALSE(Transaction::isOpen());
    {
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(scan->gain().gain()->value().value(), 12.5);
    }
    // Taken after the accepted edit, so it is the text for 12.5 that has to survive the refused
    // one.
    const QString shown = gainValue.data().toString();
    // The return value is left unchecked; what counts is that the parameter and the displayed text
    // stay as they were.
    view->model()->setData(gainValue, QStringLiteral("abc"));
    {
        Transaction guard(true);
        EXPECT_DOUBLE_EQ(scan->gain().gain()->value().value(), 12.5);
    }
    EXPECT_EQ(view->model()->index(0, 1, gainHeading).data().toString(), shown);
}

// The instrument panel asks for the same list again after every change of
// its item, a collapse included: none of it moves the view the user scrolled.
TEST_F(ParamTreeViewTest, EditsCollapsesAndTheSameListAgainKeepTheScrollAndTheOpenHeadings)
{
    config::File* file = openFile(QStringLiteral("weld"));
    auto view = scanPanel(file, ST::Sectorial);
    const QStringList list = MenuBuilder::menuScan(scanOf(file, ST::Sectorial));
    // Low enough that the panel has to scroll; at the height scanPanel() gives it there might be
    // nothing to move.
    view->resize(400, 200);
    view->show();
    settle();
    QScrollBar* bar = view->verticalScrollBar();
    // Half of a maximum above 6 is at least 3, so the position is clearly off the top and a jump
    // back to zero cannot go unnoticed.
    ASSERT_GT(bar->maximum(), 6);
    const int scrolled = bar->maximum() / 2;
    bar->setValue(scrolled);
    // Both headings are moved out of their default states, so a rebuild that fell back to the
    // defaults would show up in the comparison below.
    view->collapse(topRow(*view, QStringLiteral("TX")));
    view->expand(topRow(*view, QStringLiteral("Focusing")));
    settle();
    const QMap<QString, bool> open = headings(*view);
    const QModelIndex current = view->currentIndex();
    ASSERT_TRUE(current.isValid());
    // Confirms the starting point: these two changes themselves did not move the view, so any
    // later shift belongs to a step.
    ASSERT_EQ(bar->value(), scrolled);

    // The steps build on one another. rxOpen is the state "RX" should have after the step; it
    // starts open, so only the collapse has to say false.
    struct Step { const char* what; std::function<void()> act; bool rxOpen = true; };
    const Step steps[] = {
        {"edit", [&] {
             const QModelIndex gain = view->model()->index(0, 1, topRow(*view, QStringLiteral("Gain")));
             ASSERT_TRUE(view->model()->setData(gain, 12.5));
         }},
        {"collapse", [&] { view->collapse(topRow(*view, QStringLiteral("RX"))); }, false},
        {"expand", [&] { view->expand(topRow(*view, QStringLiteral("RX"))); }},
        {"same list", [&] { view->setParams(list); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        settle();
        EXPECT_EQ(bar->value(), scrolled);
        // Starts from the state before the steps and changes "RX" alone, so a step that opens or
        // closes any other heading fails.
        QMap<QString, bool> expected = open;
        expected[QStringLiteral("RX")] = step.rxOpen;
        EXPECT_EQ(headings(*view), expected);
        EXPECT_EQ(view->currentIndex(), current);
    }
    // Another list starts again from its first row.
    view->setParams(MenuBuilder::menuReport(file->objectName()));
    settle();
    EXPECT_EQ(view->currentIndex(), view->model()->index(0, 0));
}

TEST_F(ParamTreeViewTest, FileIdsThatNameNoFile)
{
    config::File* file = openFile(QStringLiteral("weld"));
    ParamTreeView view(nullptr, QStringLiteral("ids"));
    // A null root is "no file": no look-up, nothing thrown.
    EXPECT_NO_THROW(view.setRootParam(nullptr, true));
    // isNull() and not isEmpty(): having no file is told apart from an id that was set to an empty
    // string.
    EXPECT_TRUE(view.fileId().isNull());
    EXPECT_EQ(logOf([&] { view.setFileId(QStringLiteral("")); }), "");
    EXPECT_EQ(view.sourceModel()->config(), nullptr);

    view.setRootParam(file->config(), true);
    // The id is worked out from the root, here a configuration inside the file, without a call to
    // setFileId.
    EXPECT_EQ(view.fileId(), file->objectName());
    EXPECT_EQ(view.sourceModel()->config(), file->config());
    // Naming the file the view already has is no error and logs nothing.
    EXPECT_EQ(logOf([&] { view.setFileId(file->objectName()); }), "");

    const std::string log = logOf([&] { view.setFileId(QStringLiteral("nofile")); });
    EXPECT_NE(log.find("ids setFileId fileId:\"nofile\" not found"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // An unknown id clears the configuration; the one of the former file must not stay in the
    // model.
    EXPECT_EQ(view.sourceModel()->config(), nullptr);
    // The same unknown id again is silent, so a panel that repeats its calls does not fill the
    // log.
    EXPECT_EQ(logOf([&] { view.setFileId(QStringLiteral("nofile")); }), "");
    // Rooted at the System root, which lies in no file.
    view.setRootParam(param::System::instance(), true);
    EXPECT_TRUE(view.fileId().isNull());
}

namespace {
// Global because a Qt message handler is a plain function and cannot capture a test's local
// variables.
QStringList gLogged;
// Messages are only collected, not passed on to the former handler, so nothing is printed while
// this one is installed.
void keepLogged(QtMsgType, const QMessageLogContext&, const QString& text)
{
    gLogged << text;
}
} // namespace

// A click on a value opens its editor; on a value the file's state locks it
// opens none, says why, and logs no failed edit.
TEST_F(ParamTreeViewTest, AClickEditsAnEditableValueAndSaysWhyALockedOneIsNot)
{
    struct Case
    {
        const char* what;
        bool recorded;
        bool edits;
        // The tool tip expected after the clicks; empty means that none may be showing.
        QString said;
    };
    const Case cases[] = {
        { "a configuration", false, true, QString() },
        { "a recorded data file", true, false, QStringLiteral("This cannot be changed in a recorded data file.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config::File* file = openFile(QLatin1String(c.recorded ? "recorded" : "live"), c.recorded);
        ParamTreeView view(nullptr, QStringLiteral("partPanel"));
        view.resize(400, 2000);
        view.setParams(MenuBuilder::menuPart(file->objectName()));
        // The root is the file and not the System, because the paths of the part list begin at the
        // file's children. It is set after the list, an order the view has to accept.
        view.setRootParam(file, true);
        view.show();
        view.expandAll();
        settle();
        const QModelIndex identifiers = topRow(view, QStringLiteral("Identifiers"));
        ASSERT_TRUE(identifiers.isValid());
        const QModelIndex component = view.model()->index(0, 1, identifiers);
        // Makes sure that the cell to be clicked is the intended one, should the order of the part
        // list ever change.
        ASSERT_EQ(component.sibling(component.row(), 0).data().toString(), QStringLiteral("Component"));
        gLogged.clear();
        // A tip still showing from the case before would be taken for this one's.
        QToolTip::hideText();
        // The former handler is kept so that it can be put back after the clicks.
        const QtMessageHandler before = qInstallMessageHandler(keepLogged);
        // The name, then the value.
        for (int column : { 0, 1 }) {
            const QRect cell = view.visualRect(component.sibling(component.row(), column));
            // The click goes to the viewport, which is where an item view receives the mouse and
            // whose coordinates visualRect() uses.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        }
        settle();
        // indexWidget() gives the open editor of a cell and null when there is none.
        EXPECT_EQ(view.indexWidget(component) != nullptr, c.edits);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.said);
        QToolTip::hideText();
        // The value again, once its editor is closed: the cell is selected
        // now, and Qt opens the editor of a selected cell itself, a moment
        // after the click.
        if (QWidget* editor = view.indexWidget(component)) {
            // Escape closes the editor without committing, so the second click meets the same
            // value as the first.
            QTest::keyClick(editor, Qt::Key_Escape);
            settle();
            ASSERT_EQ(view.indexWidget(component), nullptr);
        }
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(component).center());
        if (c.edits) {
            // Polls for up to 5000 ms because Qt delays this kind of editing to tell a click from
            // a double click, which settle() would not wait out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return view.indexWidget(component) != nullptr; }, 5000));
        }
        settle();
        qInstallMessageHandler(before);
        // contains() on a string list looks for a whole entry, so the text has to match Qt's
        // message exactly.
        EXPECT_FALSE(gLogged.contains(QStringLiteral("edit: editing failed"))) << qPrintable(gLogged.join('\n'));
        QToolTip::hideText();
    }
}

TEST_F(ParamTreeViewTest, RowsAreNamedByTheirValueAndAPendingNameWaitsForTheFocus)
{
    // Column 1 names a row; column 0 is the cell made current.
    QStandardItemModel model;
    const auto row = [](const QString& name, const QString& value) {
        return QList<QStandardItem*> { new QStandardItem(name), new QStandardItem(value) };
    };
    model.appendRow(row(QStringLiteral("Gain"), QStringLiteral("12 dB")));
    model.appendRow(row(QStringLiteral("Heading"), QString()));
    model.item(1)->appendRow(row(QStringLiteral("Velocity"), QStringLiteral("5900 m/s")));
    model.appendRow(row(QStringLiteral("Last"), QStringLiteral("3")));
    ParamTreeView view(nullptr, QStringLiteral("names"));
    // A plain item model takes the place of the parameters, so the naming is tested by itself. It
    // is declared before the view and therefore outlives it.
    view.setModel(&model);
    const QModelIndex velocity = model.index(0, 0, model.index(1, 0));

    // Nothing has been current yet, so there is no name to remember either.
    EXPECT_EQ(view.currentName(), QString());
    EXPECT_TRUE(view.selectName(QStringLiteral("5900 m/s")));
    EXPECT_EQ(view.currentIndex(), velocity) << "found below a heading, in column 0";
    EXPECT_EQ(view.currentName(), QStringLiteral("5900 m/s"));
    // A part of a value is no match, and the failed search must leave the current row where it is,
    // as the check after the next one shows.
    EXPECT_FALSE(view.selectName(QStringLiteral("5900")));
    EXPECT_FALSE(view.selectName(QStringLiteral("Velocity"))) << "column 0 names nothing";
    EXPECT_EQ(view.currentIndex(), velocity);
    // No current row: the name of the last row made current.
    view.selectionModel()->clearCurrentIndex();
    EXPECT_EQ(view.currentName(), QStringLiteral("5900 m/s"));
    // A row with no value is current with an empty name.
    view.setCurrentIndex(model.index(1, 0));
    // The row's own empty value is reported, not the remembered "5900 m/s"; the memory serves only
    // while no row is current.
    EXPECT_EQ(view.currentName(), QString());

    view.setPendingName(QStringLiteral("3"));
    // While a name is pending it is reported as the current one, although the current row has not
    // moved yet.
    EXPECT_EQ(view.currentName(), QStringLiteral("3"));
    EXPECT_EQ(view.currentIndex(), model.index(1, 0));
    focusIn(&view);
    // The focus is what turns the pending name into a current row: "3" is the value of the third
    // row.
    EXPECT_EQ(view.currentIndex(), model.index(2, 0));
    // Selected once: the next focus leaves the current row alone.
    view.setCurrentIndex(model.index(0, 0));
    focusIn(&view);
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));
    EXPECT_EQ(view.currentName(), QStringLiteral("12 dB"));
    // A pending name that names no row selects nothing and is dropped.
    view.setPendingName(QStringLiteral("none"));
    focusIn(&view);
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));
    // Back to the name of the current row, which shows that the pending name is really gone and
    // not just unmatched.
    EXPECT_EQ(view.currentName(), QStringLiteral("12 dB"));
}

TEST_F(ParamTreeViewTest, StepsEditsAndTheFirstInvalidRow)
{
    QStandardItemModel model;
    // An invalid QVariant as the default stands for a row that gives no verdict, which is a third
    // state next to true and false.
    const auto row = [](const QString& name, QVariant valid = QVariant(), const QString& reason = QString()) {
        auto* item = new QStandardItem(name);
        item->setData(valid, param::Model::ValidRole);
        item->setData(reason, param::Model::InvalidReasonRole);
        return QList<QStandardItem*> { item, new QStandardItem(QStringLiteral("v ") + name) };
    };
    // The tree is a, then b with b1 below it, then c. At first b1 and c are invalid and b says
    // nothing.
    model.appendRow(row(QStringLiteral("a"), true));
    model.appendRow(row(QStringLiteral("b")));
    model.item(1)->appendRow(row(QStringLiteral("b1"), false, QStringLiteral("b1 is out of range")));
    model.appendRow(row(QStringLiteral("c"), false, QStringLiteral("c is missing")));
    ParamTreeView view(nullptr, QStringLiteral("steps"));
    view.resize(300, 300);
    view.setModel(&model);
    view.show();

    // Depth first, whether or not the heading is open.
    EXPECT_FALSE(view.isAllValid());
    // Both b1 and c are invalid; b1 comes first because the children of b are visited before the
    // row after b. The heading is still closed here.
    EXPECT_EQ(view.firstInvalidReason(), QStringLiteral("b1 is out of range"));
    model.item(1)->child(0)->setData(true, param::Model::ValidRole);
    EXPECT_EQ(view.firstInvalidReason(), QStringLiteral("c is missing"));
    model.item(2)->setData(QVariant(), param::Model::ValidRole);
    EXPECT_TRUE(view.isAllValid()) << "a row that says nothing is not invalid";
    EXPECT_EQ(view.firstInvalidReason(), QString());

    // The arrow keys' moves: into an open heading, not into a closed one.
    view.setCurrentIndex(model.index(0, 0));
    // From a to b, and then straight to c, since b is closed and b1 is not visible.
    EXPECT_TRUE(view.selectNext());
    EXPECT_EQ(view.currentIndex(), model.index(1, 0));
    EXPECT_TRUE(view.selectNext());
    EXPECT_EQ(view.currentIndex(), model.index(2, 0));
    view.expand(model.index(1, 0));
    // With b open the way back from c leads to b1 first, then to b and a. The last of the calls
    // finds no row above and still returns true.
    EXPECT_TRUE(view.selectPrevious());
    EXPECT_EQ(view.currentIndex(), model.index(0, 0, model.index(1, 0)));
    EXPECT_TRUE(view.selectPrevious());
    EXPECT_TRUE(view.selectPrevious());
    EXPECT_TRUE(view.selectPrevious());
    EXPECT_EQ(view.currentIndex(), model.index(0, 0)) << "the first row stays";

    view.setCurrentIndex(model.index(0, 0));
    EXPECT_TRUE(view.editCurrent());
    EXPECT_NE(view.indexWidget(model.index(0, 0)), nullptr);
    model.item(2)->setEditable(false);
    view.setCurrentIndex(model.index(2, 0));
    // True says that there was a current row to act on, not that an editor opened: for the row
    // that cannot be edited it is true as well, and no editor appears.
    EXPECT_TRUE(view.editCurrent());
    EXPECT_EQ(view.indexWidget(model.index(2, 0)), nullptr);
    QStandardItemModel none;
    view.setModel(&none);
    // Without any rows there is no current one, and this is the case that returns false.
    EXPECT_FALSE(view.editCurrent());
    // A model without rows holds nothing invalid, so it counts as valid.
    EXPECT_TRUE(view.isAllValid());
}

TEST_F(ParamTreeViewTest, AddedPathsComeAfterTheRowsShown)
{
    config::File* file = openFile(QStringLiteral("weld"));
    auto view = scanPanel(file, ST::Sectorial);
    const QStringList before = rowTexts(view->model());
    // Counts top-level rows only; it is also the index the added row will have.
    const int rows = view->model()->rowCount();
    ASSERT_GT(rows, 0);
    QString partPath;
    {
        // The path is copied out under the reading transaction, which is closed before the view is
        // changed.
        Transaction guard(true);
        partPath = file->config()->part()->path();
    }
    view->addParams({ partPath });
    settle();
    // The path has no '>', so it becomes a top-level row of its own and not a child of the last
    // heading.
    ASSERT_EQ(view->model()->rowCount(), rows + 1);
    // The new row may bring children, so only the leading part of the texts is compared with the
    // state before.
    EXPECT_EQ(rowTexts(view->model()).mid(0, before.size()), before);
    // The row is identified by the parameter behind it, which does not depend on the title it
    // shows.
    EXPECT_EQ(view->model()->index(rows, 0).data(param::Model::ParamRole).value<param::Param*>(), file->config()->part());
}
