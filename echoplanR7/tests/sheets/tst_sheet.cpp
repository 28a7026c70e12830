/*
 * Drives sheets, their panes and their tabs through the slots of a shown window and checks pane
 * trees, action states, messages, signals and saved files. Tests start with one tab, then split
 * panes or put items into the leaves and call the slot under test. Message texts are read back
 * from mMessages and mQuestions, while mAnswer and mDialogs supply the replies and must be set
 * before the slot that asks. Layouts enter as XML files in mDir or as YLayoutDoc records, where a
 * view belongs to the pane with the same uuid. Two limits recur: 24 panes on a sheet and 16 tabs.
 */
#include "sheetfixture.h"

#include "echoplanR7/dialogs/savelayoutdialog.h"
#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"

#include "layout/items/layoutcontainer.h"
#include "paramsys/leaft.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

namespace sheettest {
namespace {

using namespace zel;
using param::Transaction;

class SheetTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because mWindow is used right after it. The tab
        // widget is then made with one sheet, so sheet() has a current sheet from the first line
        // of a test.
        SheetFixture::SetUp();
        mTabs = new MainTabWidget(mWindow.get());
        mWindow->setCentralWidget(mTabs);
        mTabs->slotAddTab();
        mWindow->show();
    }
    Sheet* sheet() { return mTabs->currentSheet(); }
    // Splits the current pane until the sheet has n panes.
    static void growTo(Sheet* s, int n)
    {
        // Each pass relies on the splitter adding a pane. At 24 panes the sheet refuses to split,
        // so an n above 24 would keep this loop running for ever.
        while (s->paneCount() < n)
            s->slotHorizontalSplitter();
    }
    static void fillWithItems(Sheet* s, const QString& fileId = QStringLiteral("f1"))
    {
        // The views are numbered in leaf order, so three panes get v0, v1 and v2. Tests that
        // compare two sheets pane by pane depend on that order.
        int i = 0;
        for (LayoutTree<EpChildSheet>::LeafIterator it(&s->tree()); !it.atEnd(); it.step())
            it.current()->setContent(testItem(fileId, QStringLiteral("v%1").arg(i++)));
    }
    // A layout file of one sheet of n test items side by side.
    QString layoutFile(int n, const QString& className = QStringLiteral("TestItem"))
    {
        QString views;
        // Only the second view takes className; the others stay TestItem. A call with 3 and an
        // unknown class thus gives a file with two loadable views around one that cannot be
        // created. With n below 2 the class name has no effect on the content.
        for (int i = 0; i < n; ++i)
            views += QStringLiteral("<view class=\"%1\" width=\"10\"/>").arg(i == 1 ? className : QStringLiteral("TestItem"));
        // Both arguments go into the file name, so layouts of different size or class do not
        // overwrite each other within one test.
        const QString path = mDir.filePath(QStringLiteral("layout%1%2.xml").arg(n).arg(className));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"L\"><window><sheet name=\"L\">"
                                  "<row height=\"100\">%1</row></sheet></window></ViewLayout>")
                       .arg(views)
                       .toUtf8());
        // The file is closed when it goes out of scope here, so the text is on disk before the
        // caller hands the path to the sheet.
        return path;
    }
    StLayoutContext context() const
    {
        // The scan name decides whether the sheet accepts a layout: with this value the loads
        // succeed, and the same context with an empty scan name is refused.
        StLayoutContext c;
        c.fileName = QStringLiteral("f1");
        c.scanName = QStringLiteral("any");
        return c;
    }
    static bool isCurrent(config::File* file, const QString& name)
    {
        Transaction guard(true);
        auto* s = static_cast<session::Session*>(file->session());
        // The result of the search is dereferenced at once, so the name must exist in the session
        // of that file.
        return (*s->findCursorOrAnnotation(name))[QStringLiteral("isCurrent")]->variantValue().toBool();
    }
    // Accepts the save dialog with that name.
    void saveAs(const QString& name)
    {
        // The handler stays in place after this call and answers later dialogs too. It holds its
        // own copy of the name, so it does not depend on the caller's string. The cast requires
        // that the next dialog run is the save dialog.
        mDialogs.mExec = [name](QDialog& d) {
            static_cast<SaveLayoutDialog&>(d).nameEdit()->setText(name);
            return int(QDialog::Accepted);
        };
        mTabs->slotSaveSheet();
    }
    QString layoutsFolder() const { return mDir.filePath(QStringLiteral("myfiles/db/layouts")); }

    MainTabWidget* mTabs = nullptr;
};

TEST_F(SheetTest, SplitsStopAtTwentyFourPanes)
{
    growTo(sheet(), 23);
    EXPECT_TRUE(action(QStringLiteral("layout_splitHor"))->isEnabled());
    // This is the step from 23 to 24 panes, which must still succeed and then switch off both
    // split actions.
    sheet()->slotVerticalSplitter();
    EXPECT_EQ(sheet()->paneCount(), 24);
    EXPECT_FALSE(action(QStringLiteral("layout_splitHor"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("layout_splitVert"))->isEnabled());
    // A direct call goes past the disabled action, so this shows that the sheet itself holds the
    // limit and does not leave it to the user interface.
    sheet()->slotHorizontalSplitter();
    EXPECT_EQ(sheet()->paneCount(), 24);
    EXPECT_TRUE(action(QStringLiteral("layout_deleteArea"))->isEnabled());
}

TEST_F(SheetTest, ADroppedLayoutFillsUpToTwentyFourPanesAndNoMore)
{
    const QString three = layoutFile(3);
    // The dropped layout takes the place of one pane, so 22 panes become 22 - 1 + 3 = 24, exactly
    // the limit. Starting from 23 the sum is 25, and the load is refused as a whole instead of
    // placing part of the views.
    growTo(sheet(), 22);
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), three, context(), 0);
    EXPECT_EQ(sheet()->paneCount(), 24);
    EXPECT_TRUE(mMessages.isEmpty());

    mTabs->slotAddTab();
    growTo(sheet(), 23);
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), three, context(), 0);
    EXPECT_EQ(sheet()->paneCount(), 23);
    // The count is asserted, not just expected, because the following lines index the list and
    // must not run on an empty one.
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].text, QStringLiteral("Unable to load layout: Would create too many views."));
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Warning);
}

TEST_F(SheetTest, LoadsRunWithoutPaintingAndSkipOnlyUnknownViews)
{
    // A new sheet has one pane, which the layout replaces, so 1 - 1 + 24 stays within the limit.
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), layoutFile(24), context(), 0);
    EXPECT_EQ(sheet()->paneCount(), 24);
    // Updates are off during the load and have to be on again afterwards, or the sheet would no
    // longer repaint. The items tell the first half: each notes whether updates were enabled when
    // it was loaded.
    EXPECT_TRUE(sheet()->updatesEnabled());
    for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet()->tree()); !it.atEnd(); it.step()) {
        // The content of a loaded pane is a container around the view, so the item has to be taken
        // out before its type can be checked.
        auto* item = qobject_cast<TestItem*>(static_cast<LayoutContainer*>(it.current()->content())->item());
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->mLoadedWithUpdates);
    }

    mTabs->slotAddTab();
    // The middle view has a class that cannot be created. Its pane is still built, so the sheet
    // has 3 panes, but only two items load.
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), layoutFile(3, QStringLiteral("NoSuchClass")), context(), 0);
    EXPECT_EQ(sheet()->paneCount(), 3);
    // The counter runs on over both loads of this test: 24 items from the first and 2 from the
    // second.
    EXPECT_EQ(TestItem::sLoaded, 24 + 2);
}

TEST_F(SheetTest, ADamagedOrShortLayoutIsRefusedAndTheSheetStays)
{
    growTo(sheet(), 2);
    const QString damaged = mDir.filePath(QStringLiteral("damaged.xml"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off inside a tag, so the XML cannot be parsed. Closing the file next puts
    // these bytes on disk before the sheet reads them.
    file.write("<!DOCTYPE ViewLayout><ViewLayout version=\"1\"><window><sheet");
    file.close();
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), damaged, context(), 0);
    EXPECT_EQ(sheet()->paneCount(), 2);
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to load layout"));
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Critical);
    // The cause of the parse error is only required to be present; its wording is left open,
    // unlike the title and the icon.
    EXPECT_FALSE(mMessages[0].text.isEmpty());
    EXPECT_TRUE(sheet()->updatesEnabled());

    // The sheet index counts from 0 and the file has one sheet, so 1 is the first index out of
    // range. The layout itself is sound, which leaves the index as the reason for the refusal.
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), layoutFile(3), context(), 1);
    EXPECT_EQ(sheet()->paneCount(), 2);
    ASSERT_EQ(mMessages.size(), 2);
    EXPECT_EQ(mMessages[1].text, QStringLiteral("The layout has no sheet 1."));
}

TEST_F(SheetTest, ALayoutForOtherScansIsRefusedWithAWarning)
{
    growTo(sheet(), 2);
    // The file has a scan of every kind; the layout none.
    StLayoutContext unmatched = context();
    // Everything else equals a context that loads, so the empty scan name alone causes the
    // refusal.
    unmatched.scanName.clear();
    sheet()->slotLoadLayout(sheet()->tree().currentLeaf(), layoutFile(3), unmatched, 0);
    EXPECT_EQ(sheet()->paneCount(), 2);
    EXPECT_TRUE(sheet()->updatesEnabled());
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].text,
              QStringLiteral("Unable to load layout: It was made for other scans than those of this file."));
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to load layout"));
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Warning);
}

TEST_F(SheetTest, FocusKeepsTheCursorFlagsInStep)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), QStringLiteral("v0")));
    const QString a = cursorName(enums::CursorType::Cartesian);
    const QString b = cursorName(enums::CursorType::Angular);
    // The spy records the file id as argument 0 and the cursor name as argument 1 of each change.
    QSignalSpy cursors(sheet(), &Sheet::signalCursorChanged);
    sheet()->slotCursorGotFocus(a);
    sheet()->slotCursorGotFocus(b);
    // Moving the focus from a to b has to clear the flag on a as well as set it on b, so that the
    // two are not current together.
    EXPECT_FALSE(isCurrent(mFile, a));
    EXPECT_TRUE(isCurrent(mFile, b));
    ASSERT_EQ(cursors.count(), 2);
    EXPECT_EQ(cursors.at(1).at(0).toString(), QStringLiteral("f1"));
    EXPECT_EQ(cursors.at(1).at(1).toString(), b);
    EXPECT_TRUE(action(QStringLiteral("cursor_delete"))->isEnabled());
    // Focus on the cursor that is already current is still announced: the count goes from 2 to 3,
    // and the flag stays set.
    sheet()->slotCursorGotFocus(b);
    EXPECT_EQ(cursors.count(), 3);
    EXPECT_TRUE(isCurrent(mFile, b));

    // Cursors and annotations share one focus. Taking it with one kind enables the delete action
    // of that kind and disables that of the other, in both directions.
    sheet()->slotCursorGotFocus(annotationBoxName());
    EXPECT_TRUE(action(QStringLiteral("annotation_delete"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("cursor_delete"))->isEnabled());
    sheet()->slotCursorGotFocus(b);
    EXPECT_TRUE(action(QStringLiteral("cursor_delete"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("annotation_delete"))->isEnabled());
    sheet()->slotCursorGotFocus(annotationBoxName());
    sheet()->slotContentFocusOut(nullptr, 0);
    EXPECT_FALSE(isCurrent(mFile, annotationBoxName()));

    // The remembered cursor's file is gone: the new cursor is marked, no signal.
    config::File* other = openFile(QStringLiteral("f2"));
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f2"), QStringLiteral("v0")));
    {
        // The inner block ends the transaction before the focus slots run. The fixture's pointer
        // is cleared along with the removal, so no later code reaches the removed file through it.
        Transaction guard;
        static_cast<param::ParamList*>(param::System::instance()->files())->removeChild(mFile);
        mFile = nullptr;
    }
    // The checks count from here, since earlier steps have already sent signals. The first focus
    // after the loss of the file adds none; the second adds one, because by then the remembered
    // cursor is in a file that is open.
    const int before = cursors.count();
    sheet()->slotCursorGotFocus(b);
    EXPECT_TRUE(isCurrent(other, b));
    EXPECT_EQ(cursors.count(), before);
    sheet()->slotCursorGotFocus(a);
    EXPECT_EQ(cursors.count(), before + 1);
}

TEST_F(SheetTest, AnnotationsOfTheShownViewsAndAnEmptyListAtTheEnd)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), viewName(enums::View2dType::SLScan)));
    // With false the list holds bare names, with true full parameter paths below the session of
    // the file.
    EXPECT_EQ(sheet()->annotationList(false), QStringList({ annotationBoxName() }));
    EXPECT_EQ(sheet()->annotationList(true),
        QStringList({ QStringLiteral("/files/f1/session/annotations/") + annotationBoxName() }));
    EXPECT_FALSE(sheet()->isEmpty());
    // An emptied sheet's views are gone at once, before their file may close,
    // not at the next turn of the event loop.
    QPointer<LayoutItem> shown(sheet()->tree().rootSheet()->content());
    ASSERT_TRUE(shown);
    // No events are processed between this call and the checks, so a view that was merely
    // scheduled for deletion would leave the pointer set and fail.
    sheet()->clear();
    EXPECT_TRUE(sheet()->isEmpty());
    EXPECT_TRUE(shown.isNull());

    mTabs->slotAddTab();
    // The pointer is taken before the removal, because sheet() returns another sheet afterwards.
    // The spy keeps what it recorded even once the sheet is gone. Earlier lists may hold anything;
    // only the last one must be empty.
    Sheet* doomed = sheet();
    QSignalSpy lists(doomed, &Sheet::signalAnnotationListChanged);
    mTabs->slotRemoveTab(mTabs->currentIndex());
    ASSERT_GE(lists.count(), 1);
    EXPECT_TRUE(lists.last().at(0).toStringList().isEmpty());
}

TEST_F(SheetTest, TabsStopAtSixteenAndEmptySheetsGoUnasked)
{
    auto closeButton = [this](int tab) { return mTabs->tabBar()->tabButton(tab, QTabBar::RightSide); };
    EXPECT_EQ(mTabs->tabText(0), QStringLiteral("Sheet 1"));
    ASSERT_NE(closeButton(0), nullptr);
    // A single sheet cannot be closed; its button becomes usable as soon as there is a second tab.
    EXPECT_FALSE(closeButton(0)->isEnabled());
    mTabs->slotAddTab();
    EXPECT_TRUE(closeButton(0)->isEnabled());
    EXPECT_TRUE(closeButton(1)->isEnabled());
    // Two tabs are open, so 20 more requests would make 22; those past the 16th are ignored.
    for (int i = 0; i < 20; ++i)
        mTabs->slotAddTab();
    EXPECT_EQ(mTabs->count(), 16);
    for (const char* name : { "layout_addTabSheet", "layout_copyTabSheet", "layout_clearTabSheet" })
        EXPECT_FALSE(action(QString::fromLatin1(name))->isEnabled()) << name;
    // The current sheet is empty, so it is deleted without a question, and the count of 15 makes
    // adding possible again.
    mTabs->slotDeleteSheet();
    EXPECT_EQ(mTabs->count(), 15);
    EXPECT_TRUE(mQuestions.isEmpty());
    EXPECT_TRUE(action(QStringLiteral("layout_addTabSheet"))->isEnabled());

    fillWithItems(sheet());
    // Now the sheet has content, so deleting and clearing both ask. The answer No must leave the
    // tab count and the content as they were, and No is also the default button of both questions.
    mAnswer = QMessageBox::No;
    mTabs->slotDeleteSheet();
    mTabs->slotClearSheet();
    EXPECT_EQ(mTabs->count(), 15);
    EXPECT_FALSE(sheet()->isEmpty());
    ASSERT_EQ(mQuestions.size(), 2);
    EXPECT_EQ(mDefaults, QList<QMessageBox::StandardButton>({ QMessageBox::No, QMessageBox::No }));
    EXPECT_EQ(mQuestions[0], QStringLiteral("Do you really want to delete sheet \"Sheet 15\" ?"));
    mAnswer = QMessageBox::Yes;
    mTabs->slotDeleteSheet();
    EXPECT_EQ(mTabs->count(), 14);
}

TEST_F(SheetTest, RenamingTakesOnlyAnAcceptedNonEmptyName)
{
    const struct
    {
        bool ok;
        const char* typed;
        const char* shown;
    } cases[] = { { true, "Weld", "Weld" }, { false, "Root", "Weld" }, { true, "", "Weld" } };
    // The cases run in order on the same tab. The first sets the name, and the other two, a
    // cancelled dialog and an empty text, must leave the name that the first one set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        mDialogs.mOk = c.ok;
        mDialogs.mText = QString::fromLatin1(c.typed);
        mTabs->slotRenameSheet();
        EXPECT_EQ(mTabs->tabText(0), QString::fromLatin1(c.shown));
    }
    // Renaming changes the text of the tab only; the object name of the sheet keeps its first
    // value.
    EXPECT_EQ(sheet()->objectName(), QStringLiteral("Sheet 1"));
}

TEST_F(SheetTest, MaximisingShowsOneContentAloneAndADragEnterRestores)
{
    sheet()->slotHorizontalSplitter();
    // After one split the root has two leaves, so the second child is a pane and the cast holds.
    EpChildSheet* pane = static_cast<EpChildSheet*>(sheet()->tree().rootSheet()->secondChild());
    LayoutItem* content = pane->content();
    sheet()->executeMinMax(pane);
    EXPECT_TRUE(sheet()->isMaximized());
    EXPECT_TRUE(sheet()->tree().rootSheet()->isHidden());
    // Maximising moves the content out of its pane to the sheet and hides the tree. The same call
    // a second time puts it back into the pane it came from.
    EXPECT_EQ(content->parentWidget(), sheet());
    sheet()->executeMinMax(pane);
    EXPECT_FALSE(sheet()->isMaximized());
    EXPECT_EQ(content->parentWidget(), pane);
    EXPECT_FALSE(sheet()->tree().rootSheet()->isHidden());

    sheet()->slotContentGotFocus(content, 0);
    sheet()->executeMinMax(pane);
    QMimeData data;
    QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the state can be checked on the next
    // line. The mime data is empty: entering with a drag is enough to restore the panes, whatever
    // is being dragged.
    QCoreApplication::sendEvent(sheet(), &enter);
    EXPECT_FALSE(sheet()->isMaximized());
    EXPECT_EQ(content->parentWidget(), pane);
}

TEST_F(SheetTest, ACopyHasTheSameTreeAndViews)
{
    growTo(sheet(), 3);
    fillWithItems(sheet());
    const StSheetInfo original = sheet()->layoutRecord();
    mTabs->slotCopyTab();
    ASSERT_EQ(mTabs->count(), 2);
    EXPECT_EQ(mTabs->currentIndex(), 1);
    const StSheetInfo copy = sheet()->layoutRecord();
    ASSERT_EQ(copy.views.size(), 3);
    EXPECT_EQ(copy.root.direction, original.root.direction);
    // The root must have two children before child 1 is read. With 3 panes one of the children is
    // split again, and the copy is compared at that level too.
    ASSERT_EQ(copy.root.children.size(), 2u);
    EXPECT_EQ(copy.root.children[1].node.children.size(), original.root.children[1].node.children.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.views[i]->className, QStringLiteral("TestItem"));
        // The pane order is compared through the view ids v0 to v2, since the class name is the
        // same in all panes.
        EXPECT_EQ(copy.views[i]->options.documentElement().attribute(QStringLiteral("view")),
            original.views[i]->options.documentElement().attribute(QStringLiteral("view")));
    }
}

TEST_F(SheetTest, ATabChangeRelaysTheIdsInOrder)
{
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), QStringLiteral("vA")));
    mTabs->slotAddTab();
    sheet()->tree().rootSheet()->setContent(testItem(QStringLiteral("f1"), QStringLiteral("vB")));
    QStringList events;
    // The receiver object is declared after the list, so it is destroyed first and its connections
    // end before the list they write to is gone.
    QObject scope;
    QObject::connect(mTabs, &MainTabWidget::signalViewChanged, &scope, [&events](QString f, QString v) { events << "view:" + f + "/" + v; });
    QObject::connect(mTabs, &MainTabWidget::signalAnnotationListChanged, &scope, [&events](QStringList) { events << "annotations"; });
    mTabs->setCurrentIndex(0);
    // The ids of the sheet being left are sent first, then a pair of empty ids, then those of the
    // sheet being shown, and the annotation list last. The exact list also rules out repeated
    // signals.
    EXPECT_EQ(events, QStringList({ "view:f1/vB", "view:/", "view:f1/vA", "annotations" }));
}

TEST_F(SheetTest, LoadSheetsKeepsTheRecordsUpToSixteen)
{
    // Five tabs are open before the load, so a result of 3 shows that the records replace the old
    // sheets and are not added to them.
    for (int i = 0; i < 4; ++i)
        mTabs->slotAddTab();
    auto docOf = [](int n) {
        YLayoutDoc doc;
        doc.mWindows.append(QVector<StSheetInfo>());
        for (int i = 0; i < n; ++i) {
            StSheetInfo record;
            record.name = QStringLiteral("R%1").arg(i);
            auto* view = new StViewInfo;
            // A root without children is a single pane, and the shared uuid places the view in it.
            view->uuid = record.root.uuid;
            view->className = QStringLiteral("TestItem");
            record.views.append(view);
            doc.mWindows[0].append(record);
        }
        return doc;
    };
    mTabs->loadSheets(docOf(3));
    ASSERT_EQ(mTabs->count(), 3);
    EXPECT_EQ(mTabs->currentIndex(), 0);
    EXPECT_EQ(mTabs->tabText(2), QStringLiteral("R2"));
    EXPECT_FALSE(mTabs->sheet(2)->isEmpty());
    // Of 17 records the first 16 become sheets, and the log names the one that is left out.
    const std::string log = logOf([&] { mTabs->loadSheets(docOf(17)); });
    EXPECT_EQ(mTabs->count(), 16);
    EXPECT_NE(log.find("1 sheet records beyond the 16th were left out"), std::string::npos) << log;
}

TEST_F(SheetTest, TheShellsNameForTheWorkspaceDocumentGivesTheSameSheets)
{
    mTabs->slotAddTab();
    mTabs->slotAddTab();
    mTabs->setTabText(1, QStringLiteral("Second"));
    // Collects the sheet names of all windows in document order, so that two documents can be
    // compared by content and order.
    const auto names = [](const YLayoutDoc& doc) {
        QStringList list;
        for (const QVector<StSheetInfo>& window : doc.mWindows)
            for (const StSheetInfo& record : window)
                list << record.name;
        return list;
    };
    const QStringList expected = names(mTabs->workspaceDocument());
    // Without this check two documents that both lack the renamed sheet could still compare equal.
    EXPECT_TRUE(expected.contains(QStringLiteral("Second")));
    EXPECT_EQ(names(mTabs->workspaceLayoutDoc()), expected);
}

// A session binds each view to the file its entry names: that view shows
// that file whatever file the window shows; a view that names none shows
// the window's file, as a file's own stored sheets do.
TEST_F(SheetTest, EveryViewShowsTheFileItIsBoundTo)
{
    struct Case
    {
        const char* what;
        QString first;
        QString second;
        QStringList shown;
    };
    const Case cases[] = {
        {"a session's views of two files", QStringLiteral("f2"), QStringLiteral("f1"), {"f2", "f1"}},
        {"bound to the other file, and one unbound", QStringLiteral("f2"), QString(), {"f2", "f1"}},
        {"unbound, as a file stores them", QString(), QString(), {"f1", "f1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        YLayoutDoc doc;
        doc.mKind = WorkspaceLayout;
        StSheetInfo record;
        record.name = QStringLiteral("Two files");
        record.root.direction = COLUMNS_DIR;
        for (const QString& file : {c.first, c.second}) {
            StSplitChild child;
            child.size = 50;
            auto* view = new StViewInfo;
            // Each view takes the uuid of its own child node before that child is added to the
            // root, which ties it to one of the two columns.
            view->uuid = child.node.uuid;
            view->className = QStringLiteral("TestItem");
            view->fileName = file;
            record.views.append(view);
            record.root.children.push_back(child);
        }
        doc.mWindows.append({record});
        mTabs->loadSheets(doc);
        deliverDeletes();
        QStringList shown;
        for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet()->tree()); !it.atEnd(); it.step())
        {
            LayoutItem* item = it.current()->content();
            // A pane may hold the item directly or inside a container. The fallback text makes an
            // empty pane show up as a difference in the lists instead of a null access.
            if (item && item->isContainer())
                item = static_cast<LayoutContainer*>(item)->item();
            shown << (item ? item->fileId() : QStringLiteral("none"));
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// Answers the sheet names of one language.
class SheetNames : public QTranslator
{
public:
    // Only the pointer is kept, so the pattern has to outlive the translator; string literals do.
    explicit SheetNames(const char* pattern) : mPattern(pattern) {}
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "MainTabWidget") == 0 && qstrcmp(source, "Sheet %1") == 0)
            return QString::fromUtf8(mPattern);
        // A null string tells Qt that there is no translation here, so all other texts keep their
        // source wording.
        return QString();
    }
    // A translator that loaded no file counts as empty, and Qt announces no language change when
    // an empty one is installed. Without this override the open tabs would not be renamed.
    bool isEmpty() const override { return false; }

private:
    const char* mPattern;
};

// The default names follow the language, in a window that stays open and in
// a session stored in another language; a name the user gave stays.
TEST_F(SheetTest, DefaultSheetNamesFollowTheLanguage)
{
    mTabs->slotAddTab();
    mTabs->setTabText(1, QStringLiteral("Weld root"));
    SheetNames french("Feuille %1");
    SheetNames german("Blatt %1");
    QCoreApplication::installTranslator(&french);
    // The language change reaches the widgets as a posted event, so the tabs are renamed only once
    // events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(mTabs->tabText(0), QStringLiteral("Feuille 1"));
    EXPECT_EQ(mTabs->tabText(1), QStringLiteral("Weld root"));
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::installTranslator(&german);
    QCoreApplication::processEvents();
    EXPECT_EQ(mTabs->tabText(0), QStringLiteral("Blatt 1"));

    // A session saved in English opens with German default names, and so
    // does one saved in French; a name the user gave is kept as stored.
    YLayoutDoc doc;
    doc.mWindows.append(QVector<StSheetInfo>());
    // French is no longer installed at this point, yet its default name must still be recognised.
    // The number comes from the stored name and not from the position: the first tab becomes Blatt
    // 3, not Blatt 1.
    for (const char* name : { "Sheet 3", "Feuille 4", "Weld root" }) {
        StSheetInfo record;
        record.name = QString::fromUtf8(name);
        doc.mWindows[0].append(record);
    }
    mTabs->loadSheets(doc);
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(mTabs->count(), 3);
    EXPECT_EQ(mTabs->tabText(0), QStringLiteral("Blatt 3"));
    EXPECT_EQ(mTabs->tabText(1), QStringLiteral("Blatt 4"));
    EXPECT_EQ(mTabs->tabText(2), QStringLiteral("Weld root"));
}

TEST_F(SheetTest, SavedLayoutsGetSafeFreeNamesAndNoAnnotations)
{
    // The start value tells a dialog that never ran from one that proposed an empty name.
    QString proposed = QStringLiteral("<unset>");
    mDialogs.mExec = [&proposed](QDialog& d) {
        proposed = static_cast<SaveLayoutDialog&>(d).nameEdit()->text();
        return int(QDialog::Rejected);
    };
    fillWithItems(sheet());
    mTabs->slotSaveSheet();
    // A default sheet name is not offered as a layout name; only a name that was given is.
    EXPECT_EQ(proposed, QString());
    mTabs->setTabText(0, QStringLiteral("Weld zone"));
    mTabs->slotSaveSheet();
    EXPECT_EQ(proposed, QStringLiteral("Weld zone"));

    // The spy starts after the two rejected dialogs, so its four signals belong to the four
    // accepted saves.
    QSignalSpy changes(mTabs, &MainTabWidget::layoutFilesChanged);
    // Characters that cannot stand in a file name are dropped, giving abc. Nothing remains of the
    // slashes, so the name layout is used, and a number is added when that file exists: layout,
    // layout1, layout2.
    saveAs(QStringLiteral("a/b:c"));
    saveAs(QStringLiteral("///"));
    saveAs(QStringLiteral("///"));
    saveAs(QStringLiteral("///"));
    EXPECT_EQ(changes.count(), 4);
    QDir folder(layoutsFolder());
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name),
        QStringList({ "abc.xml", "layout.xml", "layout1.xml", "layout2.xml" }));
    QFile saved(folder.filePath(QStringLiteral("abc.xml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The name inside the file keeps the characters that were dropped from the file name.
    EXPECT_TRUE(text.contains("name=\"a/b:c\"")) << text.constData();
    EXPECT_FALSE(text.contains("<annotation")) << text.constData();
}

TEST_F(SheetTest, SheetsThatCannotBeSavedAreRefused)
{
    struct Case
    {
        const char* what;
        std::function<void(Sheet*)> build;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        { "placeholders", [](Sheet*) {}, "Operation not permitted", "Cannot save empty layout." },
        { "two files",
            [](Sheet* s) {
                s->slotHorizontalSplitter();
                LayoutTree<EpChildSheet>::LeafIterator it(&s->tree());
                // Both panes use the same view id, so the file ids are the only difference between
                // them.
                it.current()->setContent(testItem(QStringLiteral("f1"), QStringLiteral("v0")));
                it.step();
                it.current()->setContent(testItem(QStringLiteral("f2"), QStringLiteral("v0")));
            },
            "Operation not permitted",
            "This layout could not be saved because it contains views extracted from multiple files.  To save your "
            "current session, use \"File->Save Session\" instead." },
        { "configuration only",
            [](Sheet* s) {
                auto* table = LayoutItemFactory::createLayoutItem(QStringLiteral("LayoutItemMeasurement"));
                table->fileId() = QStringLiteral("f1");
                s->tree().rootSheet()->setContent(table);
            },
            "Operation not supported", "Cannot save config layout." },
        { "cursor ring",
            [](Sheet* s) {
                auto* item = static_cast<TestItem*>(testItem(QStringLiteral("f1"), QStringLiteral("v0")));
                item->mCursorRing = true;
                s->tree().rootSheet()->setContent(item);
            },
            "", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds on a new sheet, so content of the case before cannot affect it. The
        // four cases bring the count to 5 tabs, well within the limit.
        mTabs->slotAddTab();
        c.build(sheet());
        mMessages.clear();
        saveAs(QStringLiteral("refused"));
        ASSERT_EQ(mMessages.size(), 1);
        EXPECT_EQ(mMessages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(mMessages[0].title, QString::fromLatin1(c.title));
        // A null text stands for a message whose cause is not fixed; only its opening words are
        // compared.
        if (c.text)
            EXPECT_EQ(mMessages[0].text, QString::fromLatin1(c.text));
        else
            EXPECT_TRUE(mMessages[0].text.startsWith(QStringLiteral("Error while saving layout:\n")));
        EXPECT_FALSE(QFileInfo::exists(layoutsFolder() + QStringLiteral("/refused.xml")));
    }
}

} // namespace
} // namespace sheettest
