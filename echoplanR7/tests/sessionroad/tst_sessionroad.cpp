// The session road as an inspector takes it, with real views: two recordings
// in two windows, two sheets each, a cursor moved in each; Save Session
// chosen in the File menu; Exit; the session opened from the File menu of a
// new start. Every view comes back showing its own file's data with its
// cursors where they were. With ECHOPLAN_SHOT_DIR set, the two recordings
// and the session are copied there.
#include "echoplanR7/tests/recordedviewsfixture.h"

#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "views/tests/support/recordedviewhost.h"

#include "config/file.h"
#include "enums/catalogue.h"
#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/options/options2d.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/colorpalette.h"
#include "ylib/yxmlcolorpalette.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QTabBar>
#include <QTest>

#include <algorithm>

using namespace shelltest;
using zel::param::Transaction;

namespace {

// The sectorial recording's two scans (the sectorial one and the TOFD one)
// on two sheets, the linear recording's one scan on two sheets.
const char kSectorialFirst[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Weld\"><window><sheet name=\"Weld\">"
                               "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                               "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                               "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"100\"/></row>"
                               "</sheet></window></ViewLayout>";
const char kSectorialSecond[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Tofd\"><window><sheet name=\"Tofd\">"
                                "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"100\"/></row>"
                                "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"100\"/></row>"
                                "</sheet></window></ViewLayout>";
const char kLinearFirst[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Linear\"><window><sheet name=\"Linear\">"
                            "<row height=\"100\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                            "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                            "</sheet></window></ViewLayout>";
const char kLinearSecond[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Top\"><window><sheet name=\"Top\">"
                             "<row height=\"100\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                             "<view type=\"bscan\" scanid=\"0\" width=\"50\"/></row>"
                             "</sheet></window></ViewLayout>";

class SessionRoad : public RecordedViewsFixture
{
protected:
    void SetUp() override
    {
        RecordedViewsFixture::SetUp();
        // What the windows hold beside the session is left as it is.
        EchoplanMainWindow::setSaveDialogHook(
            [](QDialog& dialog) { static_cast<SaveFilesDialog&>(dialog).ignoreClicked(); });
    }
    void TearDown() override
    {
        EchoplanMainWindow::setSaveDialogHook(nullptr);
        RecordedViewsFixture::TearDown();
    }

    static EchoplanMainWindow* windowShowing(const QString& path)
    {
        for (EchoplanMainWindow* window : windows()) {
            zel::config::File* file = fileOf(window);
            if (file && file->filePath() == path)
                return window;
        }
        return nullptr;
    }
    static MainTabWidget* tabsOf(EchoplanMainWindow* window)
    {
        return static_cast<MainTabWidget*>(window->tabWidget());
    }
    // A recording in a window of its own with one layout per sheet.
    EchoplanMainWindow* openWithSheets(const viewtest::RecordingRecipe& recipe, const QString& name,
                                       std::initializer_list<const char*> layouts)
    {
        const QString path = openRecording(recipe, name);
        EchoplanMainWindow* window = windowShowing(path);
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->resize(1200, 900);
        window->show();
        int sheet = 0;
        for (const char* layout : layouts) {
            if (sheet > 0)
                tabsOf(window)->slotAddTab();
            tabsOf(window)->setCurrentIndex(sheet);
            loadLayout(window, name + QString::number(sheet), layout);
            ++sheet;
        }
        return window;
    }
    static QList<LayoutContainerViewData2D*> framesOf(EchoplanMainWindow* window)
    {
        QList<LayoutContainerViewData2D*> frames;
        for (int i = 0; i < tabsOf(window)->count(); ++i)
            frames << tabsOf(window)->sheet(i)->findChildren<LayoutContainerViewData2D*>();
        return frames;
    }
    // Each view of the window's sheets as it stands: its sheet, type and
    // scan, the file whose data it shows, and each of its placed cursors
    // with the place of its points.
    static QStringList viewsOf(EchoplanMainWindow* window)
    {
        QStringList rows;
        for (int i = 0; i < tabsOf(window)->count(); ++i) {
            for (LayoutContainerViewData2D* frame : tabsOf(window)->sheet(i)->findChildren<LayoutContainerViewData2D*>()) {
                YViewFrame* viewFrame = frame->viewFrame();
                YView* view = frame->view();
                if (!viewFrame || !view)
                    continue;
                StViewInfo info;
                viewFrame->saveViewInfo(&info);
                Transaction guard(true);
                auto* file = static_cast<zel::config::File*>(files()->findChild(view->fileId(), 0));
                QStringList cursors;
                for (zel::param::Param* child : view->session()->cursors()->children()) {
                    auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
                    // The crosshair marks where the pointer last went over
                    // the view: it is followed, never placed.
                    if (!cursor || cursor->ownerView()->variantValue().toString() != view->viewName()
                        || cursor->cursorType()->variantValue().toInt() == int(zel::enums::CursorType::CrossHair))
                        continue;
                    QStringList points;
                    for (zel::param::Param* p : cursor->points()->children()) {
                        auto* point = static_cast<zel::session::CursorPos*>(p);
                        points << QStringLiteral("law %1 sample %2 scan %3")
                                      .arg(point->focalLaw()->value().value())
                                      .arg(point->sample()->value().value())
                                      .arg(point->scanEncoder()->value().value(), 0, 'f', 3);
                    }
                    cursors << QStringLiteral("type %1 (%2)")
                                   .arg(cursor->cursorType()->variantValue().toInt())
                                   .arg(points.join(QStringLiteral("; ")));
                }
                cursors.sort();
                rows << QStringLiteral("%1 %2 scan %3 of %4: %5")
                            .arg(tabsOf(window)->tabText(i), xmlViewTypeKey(info.className, info.subType))
                            .arg(info.scanId)
                            .arg(file ? QFileInfo(file->filePath()).fileName() : QStringLiteral("no file"),
                                 cursors.join(QStringLiteral(", ")));
            }
        }
        rows.sort();
        return rows;
    }
    // Every sheet of the window shown in turn until its views have settled
    // (the views place their own cursors as they first show), then the
    // first sheet again.
    static void settle(EchoplanMainWindow* window)
    {
        for (int i = 0; i < tabsOf(window)->count(); ++i) {
            tabsOf(window)->setCurrentIndex(i);
            for (LayoutContainerViewData2D* frame : tabsOf(window)->sheet(i)->findChildren<LayoutContainerViewData2D*>())
                if (frame->view())
                    viewtest::RecordedViewHost::settle(frame->view());
        }
        tabsOf(window)->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
    // The views of every window, by the file the window shows, settled.
    static QMap<QString, QStringList> workspace()
    {
        for (EchoplanMainWindow* window : windows())
            settle(window);
        QMap<QString, QStringList> all;
        for (EchoplanMainWindow* window : windows()) {
            if (zel::config::File* file = fileOf(window))
                all.insert(QFileInfo(file->filePath()).fileName(), viewsOf(window));
        }
        return all;
    }
    // What each window shows, for a failure's message.
    static std::string shownNow()
    {
        QStringList lines;
        for (EchoplanMainWindow* window : windows()) {
            zel::config::File* file = fileOf(window);
            lines << QStringLiteral("%1: %2 frames, %3 sheets")
                         .arg(file ? file->filePath() : QStringLiteral("no file"))
                         .arg(framesOf(window).size())
                         .arg(tabsOf(window)->count());
            lines << viewsOf(window);
        }
        return lines.join(QLatin1Char('\n')).toStdString();
    }
    static bool allViewsShown(int expected)
    {
        int shown = 0;
        for (EchoplanMainWindow* window : windows()) {
            for (LayoutContainerViewData2D* frame : framesOf(window))
                shown += frame->view() ? 1 : 0;
        }
        return shown == expected;
    }
    // The current cursor of the window's first A-scan moved with the keys.
    static void moveCursor(EchoplanMainWindow* window)
    {
        for (int i = 0; i < tabsOf(window)->count(); ++i) {
            tabsOf(window)->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (LayoutContainerViewData2D* frame : framesOf(window)) {
                StViewInfo info;
                if (!frame->viewFrame() || !frame->isVisible())
                    continue;
                frame->viewFrame()->saveViewInfo(&info);
                if (xmlViewTypeKey(info.className, info.subType) != QLatin1String("ascan"))
                    continue;
                frame->activate();
                QCoreApplication::processEvents();
                QWidget* widget = frame->viewFrame()->viewWidget();
                widget->setFocus();
                for (int k = 0; k < 3; ++k)
                    QTest::keyClick(widget, Qt::Key_Right);
                QCoreApplication::processEvents();
                return;
            }
        }
    }
    // A command chosen in the window's menu bar, found there as the user
    // finds it; false when the menus do not offer it.
    static bool chooseFromMenuBar(EchoplanMainWindow* window, const char* name)
    {
        std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) -> QAction* {
            for (QAction* a : actions) {
                if (a->objectName() == QLatin1String(name))
                    return a;
                if (a->menu())
                    if (QAction* inner = find(a->menu()->actions()))
                        return inner;
            }
            return nullptr;
        };
        QAction* chosen = find(window->menuBar()->actions());
        if (!chosen || !chosen->isEnabled())
            return false;
        chosen->trigger();
        return true;
    }
};

TEST_F(SessionRoad, TwoFilesOfTwoSheetsComeBackWithTheirOwnDataAndCursors)
{
    EchoplanMainWindow* sectorial = openWithSheets(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(),
                                                   QStringLiteral("pa1.utdata"), {kSectorialFirst, kSectorialSecond});
    EchoplanMainWindow* linear = openWithSheets(viewtest::RecordingRecipe::linearOnVWeld(),
                                                QStringLiteral("lin1.utdata"), {kLinearFirst, kLinearSecond});
    ASSERT_TRUE(sectorial && linear);
    ASSERT_NE(sectorial, linear);
    // The two recordings are kept for a walk through the program itself.
    const QString kept = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
    if (!kept.isEmpty()) {
        for (const char* name : {"pa1.utdata", "lin1.utdata"}) {
            QFile::remove(kept + QLatin1Char('/') + QLatin1String(name));
            QFile::copy(mDir.filePath(QLatin1String(name)), kept + QLatin1Char('/') + QLatin1String(name));
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return allViewsShown(9); }, 20000)) << shownNow() << qPrintable(mPosted.join(QLatin1Char('\n')));
    QTest::qWait(200);
    const QMap<QString, QStringList> opened = workspace();
    moveCursor(sectorial);
    moveCursor(linear);
    QTest::qWait(200);
    const QMap<QString, QStringList> placed = workspace();
    ASSERT_EQ(placed.size(), 2);
    EXPECT_NE(placed.value(QStringLiteral("pa1.utdata")), opened.value(QStringLiteral("pa1.utdata")))
        << "no cursor moved";
    EXPECT_NE(placed.value(QStringLiteral("lin1.utdata")), opened.value(QStringLiteral("lin1.utdata")))
        << "no cursor moved";
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        EXPECT_EQ(it.value().size(), it.key() == QLatin1String("pa1.utdata") ? 5 : 4);
        for (const QString& row : it.value())
            EXPECT_TRUE(row.contains(QStringLiteral(" of ") + it.key() + QLatin1Char(':'))) << row.toStdString();
    }

    // Save Session from the second window's File menu, then Exit.
    const QString session = mDir.filePath(QStringLiteral("two.utsession"));
    mAnswers.mFiles << session;
    ASSERT_TRUE(chooseFromMenuBar(linear, "file_savesession"));
    ASSERT_TRUE(QTest::qWaitFor([linear] { return !linear->sessionFile().isEmpty(); }, 10000));
    ASSERT_TRUE(QFileInfo::exists(session));
    if (!kept.isEmpty()) {
        QFile::remove(kept + QStringLiteral("/two.utsession"));
        QFile::copy(session, kept + QStringLiteral("/two.utsession"));
    }
    mPosted.clear();
    QPointer<EchoplanMainWindow> first = sectorial;
    QPointer<EchoplanMainWindow> second = linear;
    ASSERT_TRUE(chooseFromMenuBar(sectorial, "file_closeApp"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !first && !second;
        },
        10000));
    mWindow = nullptr;
    ASSERT_EQ(fileCount(), 0);

    // A new start opens the session from its File menu.
    EchoplanMainWindow* start = newWindow();
    start->resize(1200, 900);
    start->show();
    mAnswers.mFiles << session;
    ASSERT_TRUE(chooseFromMenuBar(start, "file_openSession"));
    ASSERT_TRUE(QTest::qWaitFor([] { return fileCount() == 2 && allViewsShown(9); }, 20000)) << shownNow();
    QTest::qWait(200);
    EXPECT_TRUE(mPosted.filter(QStringLiteral("Error")).isEmpty()) << qPrintable(mPosted.join('\n'));
    EXPECT_TRUE(mQuestions.isEmpty()) << qPrintable(mQuestions.join('\n'));
    ASSERT_EQ(windows().size(), 2);
    const QMap<QString, QStringList> back = workspace();
    EXPECT_EQ(back.keys(), placed.keys());
    for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        EXPECT_EQ(back.value(it.key()).join('\n').toStdString(), it.value().join('\n').toStdString()) << it.key().toStdString();
    // The window that opened it shows the first file of the session.
    EXPECT_EQ(QFileInfo(fileOf(start)->filePath()).fileName(), QStringLiteral("pa1.utdata"));
}

// A session whose first file had a splitter dragged and a palette changed,
// loaded again: nothing is asked about either window, untouched or after a
// click on a tab, and Exit writes nothing.
TEST_F(SessionRoad, ASessionLoadedAgainIsNoUnsavedWork)
{
    EchoplanMainWindow* sectorial = openWithSheets(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(),
                                                   QStringLiteral("pa1.utdata"), {kSectorialFirst, kSectorialSecond});
    EchoplanMainWindow* linear = openWithSheets(viewtest::RecordingRecipe::linearOnVWeld(),
                                                QStringLiteral("lin1.utdata"), {kLinearFirst});
    ASSERT_TRUE(sectorial && linear);
    ASSERT_TRUE(QTest::qWaitFor([] { return allViewsShown(7); }, 20000)) << shownNow();
    settle(sectorial);
    settle(linear);

    // The splitter between the first sheet's rows dragged down with the
    // mouse; the A-scan's neighbour given another palette from its menu.
    tabsOf(sectorial)->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QSplitter* rows = nullptr;
    for (EpChildSheet* pane : tabsOf(sectorial)->sheet(0)->findChildren<EpChildSheet*>()) {
        if (!pane->isLeaf() && pane->count() == 2 && pane->orientation() == Qt::Vertical && !rows)
            rows = pane;
    }
    ASSERT_NE(rows, nullptr);
    const QList<int> before = rows->sizes();
    QSplitterHandle* handle = rows->handle(1);
    const QPoint grip = handle->rect().center();
    const auto mouse = [handle](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &event);
    };
    mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    mouse(QEvent::MouseMove, grip + QPoint(0, 60), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, grip + QPoint(0, 60), Qt::NoButton);
    QCoreApplication::processEvents();
    ASSERT_NE(rows->sizes(), before) << "the splitter did not move";
    LayoutContainerViewData2D* sscan = framesOf(sectorial).value(0);
    ASSERT_NE(sscan, nullptr);
    ASSERT_NE(sscan->view(), nullptr);
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    {
        Transaction guard;
        auto* entry = dynamic_cast<zel::session::View2dData*>(
            sscan->view()->session()->views()->findChild(sscan->view()->viewName(), 0));
        ASSERT_NE(entry, nullptr);
        const QString now = entry->options()->palette()->variantValue().toString();
        QString other;
        for (const QString& name : zel::gui::colorPalettes.keys())
            if (name != now && other.isEmpty())
                other = name;
        ASSERT_FALSE(other.isEmpty());
        ASSERT_TRUE(entry->options()->palette()->setVariantValue(other));
        ASSERT_TRUE(entry->options()->lowThreshold()->setVariantValue(12.3));
        ASSERT_TRUE(entry->options()->highThreshold()->setVariantValue(87.6));
    }
    // The second sheet's splitter too, dragged while that sheet shows.
    tabsOf(sectorial)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QSplitter* other = nullptr;
    for (EpChildSheet* pane : tabsOf(sectorial)->sheet(1)->findChildren<EpChildSheet*>()) {
        if (!pane->isLeaf() && pane->count() == 2 && !other)
            other = pane;
    }
    ASSERT_NE(other, nullptr);
    {
        QSplitterHandle* h = other->handle(1);
        const QPoint at = h->rect().center();
        const QPoint to = at + (other->orientation() == Qt::Vertical ? QPoint(0, 47) : QPoint(47, 0));
        QMouseEvent press(QEvent::MouseButtonPress, at, h->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(h, &press);
        QMouseEvent move(QEvent::MouseMove, to, h->mapToGlobal(to), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(h, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, h->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(h, &release);
    }
    tabsOf(sectorial)->setCurrentIndex(0);
    QCoreApplication::processEvents();
    settle(sectorial);
    ASSERT_TRUE(sectorial->sheetsChanged());

    const QString session = mDir.filePath(QStringLiteral("two.utsession"));
    mAnswers.mFiles << session;
    // Save Session asks to save the changed file first: Save.
    EchoplanMainWindow::setSaveDialogHook(
        [](QDialog& dialog) { static_cast<SaveFilesDialog&>(dialog).saveClicked(); });
    ASSERT_TRUE(chooseFromMenuBar(sectorial, "file_savesession"));
    ASSERT_TRUE(QTest::qWaitFor([sectorial] { return !sectorial->sessionFile().isEmpty(); }, 10000));
    QPointer<EchoplanMainWindow> first = sectorial;
    QPointer<EchoplanMainWindow> second = linear;
    ASSERT_TRUE(chooseFromMenuBar(sectorial, "file_closeApp"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !first && !second;
        },
        10000));
    mWindow = nullptr;

    int asked = 0;
    EchoplanMainWindow::setSaveDialogHook([&asked](QDialog& dialog) {
        ++asked;
        static_cast<SaveFilesDialog&>(dialog).cancelClicked();
    });
    const QStringList stored = {mDir.filePath(QStringLiteral("pa1.utdata")), mDir.filePath(QStringLiteral("lin1.utdata"))};
    QList<QDateTime> written;
    for (const QString& path : stored)
        written << QFileInfo(path).lastModified();
    EchoplanMainWindow* start = newWindow();
    start->resize(1200, 900);
    start->show();
    mAnswers.mFiles << session;
    ASSERT_TRUE(chooseFromMenuBar(start, "file_openSession"));
    ASSERT_TRUE(QTest::qWaitFor([] { return fileCount() == 2 && allViewsShown(7); }, 20000)) << shownNow();
    for (EchoplanMainWindow* window : windows())
        settle(window);
    for (EchoplanMainWindow* window : windows())
        EXPECT_FALSE(window->sheetsChanged()) << qPrintable(fileOf(window)->filePath());

    // A click on the other sheet's tab shows it; nothing else.
    EchoplanMainWindow* shown = windowShowing(stored[0]);
    ASSERT_NE(shown, nullptr);
    QTabBar* bar = tabsOf(shown)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    settle(shown);
    for (EchoplanMainWindow* window : windows())
        EXPECT_FALSE(window->sheetsChanged()) << qPrintable(fileOf(window)->filePath());

    // Exit asks nothing and writes nothing.
    QList<QPointer<EchoplanMainWindow>> open;
    for (EchoplanMainWindow* window : windows())
        open << window;
    ASSERT_TRUE(chooseFromMenuBar(shown, "file_closeApp"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return std::all_of(open.cbegin(), open.cend(), [](const QPointer<EchoplanMainWindow>& w) { return !w; });
        },
        10000));
    mWindow = nullptr;
    EXPECT_EQ(asked, 0);
    for (int i = 0; i < stored.size(); ++i)
        EXPECT_EQ(QFileInfo(stored[i]).lastModified(), written[i]) << qPrintable(stored[i]);
}

// A session that holds one window's sheets for two files (as the sessions of
// earlier versions do) gives them to the window that loads it: each view
// still shows the file it names, and closing that file in its own window
// takes its views out of the loading window too.
TEST_F(SessionRoad, ASingleWindowOfTwoFilesBindsEachViewToItsFile)
{
    EchoplanMainWindow* sectorial = openWithSheets(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(),
                                                   QStringLiteral("pa1.utdata"), {kSectorialFirst});
    EchoplanMainWindow* linear = openWithSheets(viewtest::RecordingRecipe::linearOnVWeld(),
                                                QStringLiteral("lin1.utdata"), {kLinearFirst, kLinearSecond});
    ASSERT_TRUE(sectorial && linear);
    ASSERT_TRUE(QTest::qWaitFor([] { return allViewsShown(7); }, 20000)) << shownNow();
    QTest::qWait(200);
    settle(linear);
    const QStringList linearViews = viewsOf(linear);
    // The linear file's sheets alone, in the one window of the session.
    YLayoutDoc doc = tabsOf(linear)->sessionDocument(linear->sheetsByFile());
    doc.mWindows = {doc.mWindows.value(1)};
    const QString session = mDir.filePath(QStringLiteral("one-window.utsession"));
    doc.save(session);
    mReplies << QMessageBox::Yes;
    QPointer<EchoplanMainWindow> other = linear;
    sectorial->setSaveQuestionAsked(true);
    linear->setSaveQuestionAsked(true);
    linear->close();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !other;
    }));
    sectorial->loadSession(session);
    ASSERT_TRUE(QTest::qWaitFor([sectorial] { return viewsOf(sectorial).size() == 4; }, 20000));
    QTest::qWait(200);
    EXPECT_TRUE(mPosted.filter(QStringLiteral("Error")).isEmpty()) << qPrintable(mPosted.join('\n'));
    // The loading window shows the first file, and the linear file's sheets
    // with the linear file's data.
    EXPECT_EQ(QFileInfo(fileOf(sectorial)->filePath()).fileName(), QStringLiteral("pa1.utdata"));
    settle(sectorial);
    EXPECT_EQ(viewsOf(sectorial).join('\n').toStdString(), linearViews.join('\n').toStdString());

    EchoplanMainWindow* shown = windowShowing(mDir.filePath(QStringLiteral("lin1.utdata")));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, sectorial);
    shown->closeCurrentFile();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewsOf(sectorial).isEmpty()) << qPrintable(viewsOf(sectorial).join('\n'));
    EXPECT_EQ(fileCount(), 1);
}

} // namespace
