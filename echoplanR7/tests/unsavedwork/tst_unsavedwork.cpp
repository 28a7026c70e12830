// What counts as unsaved work on a recording shown in a window with real
// views: every kind of change the inspector makes to what the file keeps of
// its sheets (cursors, gates, annotations, sheets), made as the inspector
// makes it, is asked about at Close File and at Exit; once saved, nothing
// is; Save Session asks about it too. (Curves and calibrations live in the
// configuration, whose changes count through its undo stack.)
#include "echoplanR7/tests/recordedviewsfixture.h"

#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetclasses.h"
#include "echoplanR7/sheets/sheetdrag.h"
#include "echoplanR7/shell/propertiesdock.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "commonUI/trees/paramtreeview.h"
#include "views/class/kinds/registerviewkinds.h"
#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"
#include "views/tests/support/recordeddata.h"
#include "views/tests/support/recordedviewhost.h"
#include "views/tests/support/recordingrecipe.h"
#include "ylib/interpolation.h"

#include "config/config.h"
#include "config/scans/scanlist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "device/list.h"
#include "device/utlist.h"
#include "enums/catalogue.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "paramsys/paramdoc.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "dorvutils/storage.h"
#include "vorl/framedata.h"
#include "ylib/dialogprovider.h"
#include "session/views/registerviewclasses.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeData>
#include <QMenuBar>
#include <QTimer>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <iterator>

#include <dlfcn.h>

using namespace shelltest;
using zel::param::Transaction;
using CT = zel::enums::CursorType;

namespace {

// A report draws the part's 3D scene through Mesa, whose driver would be
// unloaded before the leak check at exit and leave its allocations with no
// module to suppress them by: keep it loaded, as the 3D tests' main does.
[[maybe_unused]] const bool kDriverPinned = [] {
    return dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr
        || dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

// The S-scan and the A-scan of the sectorial scan, the TOFD view of the
// TOFD scan.
const char kLayout[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Work\"><window><sheet name=\"Work\">"
                       "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                       "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                       "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"100\"/></row>"
                       "</sheet></window></ViewLayout>";

class UnsavedWork : public RecordedViewsFixture
{
protected:
    void SetUp() override
    {
        RecordedViewsFixture::SetUp();
        EchoplanMainWindow::setSaveDialogHook([this](QDialog& dialog) {
            ++mAsked;
            static_cast<SaveFilesDialog&>(dialog).cancelClicked();
        });
    }

    // The frame showing that view type of the layout on that scan.
    LayoutContainerViewData2D* frameOf(int scanId, const char* viewType, EchoplanMainWindow* window = nullptr) const
    {
        for (LayoutContainerViewData2D* frame : sheet(window)->findChildren<LayoutContainerViewData2D*>()) {
            YViewFrame* viewFrame = frame->viewFrame();
            if (!viewFrame || !frame->view())
                continue;
            StViewInfo info;
            viewFrame->saveViewInfo(&info);
            if (info.scanId == scanId && xmlViewTypeKey(info.className, info.subType) == QLatin1String(viewType))
                return frame;
        }
        return nullptr;
    }
    int cursorsOfType(LayoutContainerViewData2D* frame, int type) const
    {
        Transaction guard(true);
        YView* view = frame->view();
        int n = 0;
        for (zel::param::ParamList* list :
            {static_cast<zel::param::ParamList*>(view->session()->cursors()),
                static_cast<zel::param::ParamList*>(view->session()->annotations())}) {
            for (zel::param::Param* child : list->children()) {
                auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
                if (cursor && cursor->ownerView()->variantValue().toString() == view->viewName()
                    && cursor->cursorType()->variantValue().toInt() == type)
                    ++n;
            }
        }
        return n;
    }

    // The name of the first cursor of that type the frame's view owns.
    QString cursorOfType(LayoutContainerViewData2D* frame, int type) const
    {
        Transaction guard(true);
        YView* view = frame->view();
        for (zel::param::Param* child : view->session()->cursors()->children()) {
            auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
            if (cursor && cursor->ownerView()->variantValue().toString() == view->viewName()
                && cursor->cursorType()->variantValue().toInt() == type)
                return cursor->objectName();
        }
        return QString();
    }

    // A command chosen from a menu: the press on the entry, then its
    // release, on which the menu triggers the command.
    void choose(const char* actionName)
    {
        QWidget* target = mWindow->menuBar();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::processEvents();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        mWindow->actions()->action(QLatin1String(actionName))->trigger();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void activate(LayoutContainerViewData2D* frame)
    {
        frame->activate();
        QCoreApplication::processEvents();
    }
    // The value cell of the row of Cursor Properties with that name, once
    // the dock shows it; invalid when it never does.
    QModelIndex cursorPropertiesRow(const QString& name)
    {
        ParamTreeView* tree = mWindow->propertiesDock()->cursorTree();
        QModelIndex found;
        (void)QTest::qWaitFor([&] {
            const QModelIndexList rows = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
            if (!rows.isEmpty())
                found = rows.first().sibling(rows.first().row(), 1);
            return found.isValid();
        }, 5000);
        return found;
    }
    // As the inspector types a value in Cursor Properties: a double click
    // on the row's value, the number in place of the one shown, Return.
    // The number is the one shown moved by `step`.
    void typeInCursorProperties(const QString& name, double step)
    {
        // The keys go to the window in front, as the inspector's do.
        QApplication::setActiveWindow(mWindow);
        mWindow->propertiesDock()->show();
        mWindow->propertiesDock()->showCursorProperties();
        ParamTreeView* tree = mWindow->propertiesDock()->cursorTree();
        const QModelIndex cell = cursorPropertiesRow(name);
        ASSERT_TRUE(cell.isValid()) << "no row " << name.toStdString();
        for (QModelIndex up = cell.parent(); up.isValid(); up = up.parent())
            tree->expand(up);
        tree->scrollTo(cell);
        bool ok = false;
        const double shown = cell.data(Qt::DisplayRole).toString().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        ASSERT_TRUE(ok) << cell.data(Qt::DisplayRole).toString().toStdString();
        // A click on the value opens its editor; a click that only made the
        // row current is followed by another.
        QWidget* editor = nullptr;
        const auto editorOpen = [&] {
            editor = QApplication::focusWidget();
            return editor && editor != tree && tree->isAncestorOf(editor);
        };
        for (int click = 0; click < 3 && !editorOpen(); ++click) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(cell).center());
            (void)QTest::qWaitFor(editorOpen, 1000);
        }
        ASSERT_TRUE(editorOpen()) << "no editor";
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
            spin->selectAll();
        QTest::keyClicks(editor, QString::number(shown + step, 'f', 2));
        QPointer<QWidget> open(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits and closes once the key is handled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 2000)) << "the editor stayed open";
        const QString now = cursorPropertiesRow(name).data(Qt::DisplayRole).toString();
        EXPECT_NE(now.section(QLatin1Char(' '), 0, 0).toDouble(), shown) << "the typed value was not taken: " << qPrintable(now) << qPrintable(mPosted.join('|'));
    }
    // As a drag of the views tree does: the built-in layout of that template
    // for one scan of that mix (a phased-array scan unless said), under the
    // file's scan of that index, taken by the frame's pane on entering, then
    // dropped there; until its views replaced the pane's.
    void dropBuiltInLayoutOnto(LayoutContainerViewData2D* frame, const QString& templateName,
        std::function<bool()> shown, const QString& mix = QStringLiteral("1pa"), int scan = 0)
    {
        ASSERT_NE(frame, nullptr);
        EpChildSheet* pane = nullptr;
        for (QObject* up = frame->parent(); up && !pane; up = up->parent())
            pane = qobject_cast<EpChildSheet*>(up);
        ASSERT_NE(pane, nullptr);
        QString layout;
        for (QDirIterator it(QStringLiteral(":/layouts"), QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (path.endsWith(QLatin1Char('_') + templateName + QStringLiteral(".xml"))
                && path.contains(QLatin1Char('/') + mix + QLatin1Char('/')))
                layout = path;
        }
        ASSERT_FALSE(layout.isEmpty());
        LayoutDrag drag;
        drag.sourceFile = mWindow->fileId();
        drag.layoutFile = layout;
        drag.context.fileName = mWindow->fileId();
        drag.context.live = false;
        drag.context.probeName = QLatin1String("");
        {
            // The tree offers a layout under the scan it is for.
            Transaction guard(true);
            drag.context.encoderSetup = fileOf(mWindow)->config()->encoders()->setup()->value().toInt();
            drag.context.scanName = fileOf(mWindow)->config()->scans()->children().at(scan)->objectName();
        }
        QMimeData data;
        data.setData(QLatin1String(LayoutDrag::mimeType), drag.toByteArray());
        QObject source;
        SheetDrag::setSourceResolver([&source](const QDropEvent&) -> QObject* { return &source; });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(pane, &enter);
        EXPECT_TRUE(enter.isAccepted()) << "the pane refused the drag";
        // Yes to closing what the pane showed, when asked.
        mReplies << QMessageBox::Yes;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QCoreApplication::sendEvent(pane, &drop);
        SheetDrag::setSourceResolver({});
        EXPECT_TRUE(drop.isAccepted()) << "the drop was refused";
        EXPECT_TRUE(QTest::qWaitFor(shown, 10000)) << qPrintable(mPosted.join(QLatin1Char('\n')));
        mReplies.clear();
    }
    bool unsaved(EchoplanMainWindow* window = nullptr)
    {
        window = window ? window : mWindow;
        window->sheetsChanged();
        Transaction guard(true);
        return SaveFilesDialog::hasUnsavedWork(window->fileId());
    }
    // The file's cursors and annotations as its session holds them.
    static QString marksOf(EchoplanMainWindow* window)
    {
        Transaction guard(true);
        auto* session = static_cast<zel::session::Session*>(fileOf(window)->session());
        return zel::param::ParamDoc(session->cursors(), zel::param::ParamDoc::normal).toString()
            + zel::param::ParamDoc(session->annotations(), zel::param::ParamDoc::normal).toString();
    }

    // A stored sheets document without what each opening hands out anew:
    // the cursors' ids and the names of their points.
    static std::string sheetsOf(const QByteArray& document)
    {
        QString text = QString::fromUtf8(document);
        text.replace(QRegularExpression(QStringLiteral(" (id|cursorid[AB])=\"\\d+\"")), QString());
        text.replace(QRegularExpression(QStringLiteral("<session_CursorPos\\d+ ")), QStringLiteral("<point "));
        // The y of a point is that of its beam plane, which only a
        // conversion from a physical position sets (not yet on a sheet
        // never shown); reading a point computes it again.
        text.replace(QRegularExpression(QStringLiteral(" y=\"[^\"]*\"")), QString());
        return text.toStdString();
    }

    // The recording with the work layout, saved, closed and opened again,
    // as the inspector goes on from a reopened file: nothing unsaved.
    void openSavedAndReopened(const QString& name, QString* path)
    {
        *path = openWithLayout(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(), name, kLayout);
        ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") && frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
        mWindow->slotSaveCurrentFile();
        ASSERT_FALSE(unsaved());
        mWindow->slotCloseCurrentFile();
        ASSERT_EQ(mAsked, 0);
        ASSERT_TRUE(mWindow->openFile(*path));
        ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") != nullptr; }, 10000));
        QTest::qWait(200);
        ASSERT_FALSE(unsaved());
    }
    // The number of the interface language of that locale code; -1 if none.
    static int languageOf(const char* code)
    {
        for (int language = 0; language < 10; ++language)
            if (zel::param::Prefs::Language::localeCode(language) == QLatin1String(code))
                return language;
        return -1;
    }
    // As the preference dialog sets it.
    static void setLanguage(int language)
    {
        {
            Transaction guard;
            auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
            ASSERT_NE(prefs, nullptr);
            prefs->language().setValue(zel::enums::Prefs::Language::Value(language));
        }
        // The widgets hear of the new translators through a posted event,
        // handled outside the transaction: a view painted meanwhile waits
        // for its drawing thread, which may be waiting for the transaction.
        QCoreApplication::processEvents();
    }
    static QStringList shownNames(const MainTabWidget* tabs)
    {
        QStringList names;
        for (int i = 0; tabs && i < tabs->count(); ++i)
            names << tabs->tabText(i);
        return names;
    }
    static QStringList storedNames(const MainTabWidget* tabs)
    {
        QStringList names;
        if (tabs)
            for (const StSheetInfo& record : tabs->sheetRecords())
                names << record.name;
        return names;
    }

    int mAsked = 0;
};

TEST_F(UnsavedWork, EveryChangeIsAskedAboutAtCloseFileAndExitAndNothingOnceSaved)
{
    QString path;
    ASSERT_NO_FATAL_FAILURE(openSavedAndReopened(QStringLiteral("work.utdata"), &path));

    auto* tabs = static_cast<MainTabWidget*>(mWindow->tabWidget());
    struct Change
    {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a hyperbolic cursor added to the TOFD view",
            [&] {
                LayoutContainerViewData2D* tofd = frameOf(1, "tofd");
                const int before = cursorsOfType(tofd, CT::Hyperbolic);
                activate(tofd);
                choose("cursor_hyperbolic");
                EXPECT_EQ(cursorsOfType(tofd, CT::Hyperbolic), before + 1);
            }},
        {"a gate added to the A-scan",
            [&] {
                LayoutContainerViewData2D* ascan = frameOf(0, "ascan");
                const int before = cursorsOfType(ascan, CT::Gate);
                activate(ascan);
                choose("cursor_gate");
                EXPECT_EQ(cursorsOfType(ascan, CT::Gate), before + 1);
            }},
        {"the gate's width typed in Cursor Properties",
            [&] { typeInCursorProperties(QStringLiteral("Gate Width"), -0.4); }},
        {"the current cursor moved with the keys",
            [&] {
                LayoutContainerViewData2D* ascan = frameOf(0, "ascan");
                activate(ascan);
                QWidget* widget = ascan->viewFrame()->viewWidget();
                widget->setFocus();
                QTest::keyClick(widget, Qt::Key_Right);
                QTest::keyClick(widget, Qt::Key_Right);
                QCoreApplication::processEvents();
            }},
        {"the current cursor deleted",
            [&] {
                LayoutContainerViewData2D* ascan = frameOf(0, "ascan");
                const int before = cursorsOfType(ascan, CT::Gate);
                activate(ascan);
                choose("cursor_delete");
                EXPECT_EQ(cursorsOfType(ascan, CT::Gate), before - 1);
            }},
        {"a cartesian cursor added to the S-scan",
            [&] {
                LayoutContainerViewData2D* sscan = frameOf(0, "sscan");
                const int before = cursorsOfType(sscan, CT::Cartesian);
                activate(sscan);
                choose("cursor_cartesian");
                EXPECT_EQ(cursorsOfType(sscan, CT::Cartesian), before + 1);
            }},
        {"the cursor's surface distance typed in Cursor Properties",
            [&] { typeInCursorProperties(QStringLiteral("Surface Dist"), 3.0); }},
        {"the TOFD view's extractor's position typed in Cursor Properties",
            [&] {
                const QString extractor = cursorOfType(frameOf(1, "tofd"), CT::CartesianExtractor);
                ASSERT_FALSE(extractor.isEmpty());
                // Chosen as current, as a click on it does.
                mWindow->propertiesDock()->slotCursorChanged(mWindow->fileId(), extractor);
                typeInCursorProperties(QStringLiteral("Enc. Scan Axis"), 5.0);
            }},
        {"an annotation added to the S-scan",
            [&] {
                LayoutContainerViewData2D* sscan = frameOf(0, "sscan");
                const int before = cursorsOfType(sscan, CT::Box);
                activate(sscan);
                choose("annotation_rectbox");
                EXPECT_EQ(cursorsOfType(sscan, CT::Box), before + 1);
            }},
        {"a sheet added", [&] { choose("layout_addTabSheet"); }},
        {"a sheet removed", [&] { choose("layout_removeTabSheet"); }},
        {"a sheet copied", [&] { choose("layout_copyTabSheet"); }},
        {"a sheet removed with its tab's close button",
            [&] {
                // The question in its own box, answered there.
                ASSERT_EQ(tabs->count(), 2);
                zel::gui::MessageBox::setQuestionHook({});
                mBoxCloser.stop();
                QStringList asked;
                QTimer answer;
                QObject::connect(&answer, &QTimer::timeout, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        asked << box->text();
                        QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::Yes)), Qt::LeftButton);
                    }
                });
                answer.start(10);
                QWidget* close = tabs->tabBar()->tabButton(1, QTabBar::RightSide);
                ASSERT_NE(close, nullptr);
                QTest::mouseClick(close, Qt::LeftButton);
                answer.stop();
                mBoxCloser.start(10);
                answerQuestionsFromReplies();
                EXPECT_EQ(asked, QStringList{QStringLiteral("Do you really want to delete sheet \"Sheet 2\" ?")});
                EXPECT_EQ(tabs->count(), 1);
            }},
        {"a built-in layout dropped onto the A-scan's pane",
            [&] {
                dropBuiltInLayoutOnto(frameOf(0, "ascan"), QStringLiteral("thickness"),
                    [&] { return frameOf(0, "thicknessbscan") || frameOf(0, "thicknessbscanenc"); });
            }},
    };
    // The last change replaces the A-scan: made in the last run.
    const auto makeEach = [&](bool last) {
        for (const Change& change : changes) {
            if (!last && &change == &changes[std::size(changes) - 1])
                continue;
            SCOPED_TRACE(change.what);
            change.make();
            EXPECT_TRUE(unsaved());
            const int asked = mAsked;
            mWindow->slotCloseCurrentFile();
            EXPECT_EQ(mAsked, asked + 1) << "Close File did not ask";
            ASSERT_FALSE(mWindow->currentFileId().isEmpty());
            EchoplanMainWindowContainer::instance()->quit();
            EXPECT_EQ(mAsked, asked + 2) << "Exit did not ask";
            ASSERT_FALSE(mWindow->currentFileId().isEmpty());
            // A session names the file as stored: its unsaved work is asked
            // about first, and Cancel writes no session.
            EXPECT_FALSE(mWindow->saveSession());
            EXPECT_EQ(mAsked, asked + 3) << "Save Session did not ask";
            mWindow->slotSaveCurrentFile();
            EXPECT_FALSE(unsaved()) << "still unsaved once saved";
        }
    };
    {
        SCOPED_TRACE("a reopened file");
        makeEach(false);
    }
    // Saved as a session and loaded again: nothing unsaved, and every
    // change counts there too.
    const int askedBefore = mAsked;
    mAnswers.mFiles << mDir.filePath(QStringLiteral("work.utsession"));
    ASSERT_TRUE(mWindow->saveSession());
    mReplies << QMessageBox::Yes;
    mWindow->loadSession(mDir.filePath(QStringLiteral("work.utsession")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") && frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
    QTest::qWait(200);
    ASSERT_FALSE(unsaved());
    ASSERT_EQ(mAsked, askedBefore);
    // The window in front again, as the inspector has it.
    QApplication::setActiveWindow(mWindow);
    {
        SCOPED_TRACE("a window loaded from a session");
        makeEach(true);
    }
    const int asked = mAsked;
    mWindow->slotCloseCurrentFile();
    EXPECT_EQ(mAsked, asked);
    EXPECT_TRUE(mWindow->currentFileId().isEmpty());
}

// The names a built-in layout gives its sheets show in the interface's
// language while the file keeps them as the layout stores them: saving,
// reopening and switching the language change no stored name and leave
// nothing unsaved; a name the inspector types is stored as typed, even one
// that reads as a built-in name's translation.
TEST_F(UnsavedWork, BuiltInSheetNamesShowTranslatedAndAreStoredAsTheLayoutHasThem)
{
    class Renaming : public Answers
    {
    public:
        QString getText(QWidget*, const QString&, const QString&, QLineEdit::EchoMode, const QString&, bool* ok) override
        {
            *ok = true;
            return mTyped;
        }
        QString mTyped;
    } renaming;
    const int french = languageOf("fr");
    ASSERT_GE(french, 0);
    struct Restore
    {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore { [&] {
        setLanguage(0);
        zel::gui::DialogProvider::setInstance(&mAnswers);
    } };
    setLanguage(french);
    const QString calibration = QCoreApplication::translate("YLayoutFilter", "Calibration");
    const QString merged = QCoreApplication::translate("YLayoutFilter", "S/Merged");
    ASSERT_EQ(calibration, QString::fromUtf8("\u00c9talonnage"));
    ASSERT_NE(merged, QLatin1String("S/Merged"));

    const QString path =
        openWithLayout(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(), QStringLiteral("named.utdata"), kLayout);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") && frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
    // Two sheets named as built-in layouts name theirs, loaded as a session
    // gives a window its sheets.
    QString twoSheets = QString::fromLatin1(kLayout);
    const int sheetStart = twoSheets.indexOf(QLatin1String("<sheet "));
    const int sheetEnd = twoSheets.indexOf(QLatin1String("</sheet>")) + int(qstrlen("</sheet>"));
    const QString one = twoSheets.mid(sheetStart, sheetEnd - sheetStart);
    twoSheets.replace(sheetStart, sheetEnd - sheetStart,
                      QString(one).replace(QLatin1String("name=\"Work\""), QLatin1String("name=\"Calibration\""))
                          + QString(one).replace(QLatin1String("name=\"Work\""), QLatin1String("name=\"S/Merged\"")));
    YLayoutDoc doc;
    doc.loadFromByteArray(twoSheets.toUtf8());
    auto* tabs = qobject_cast<MainTabWidget*>(mWindow->tabWidget());
    ASSERT_NE(tabs, nullptr);
    tabs->loadLayoutDoc(doc, true);

    const QStringList english { QStringLiteral("Calibration"), QStringLiteral("S/Merged") };
    EXPECT_EQ(shownNames(tabs), (QStringList { calibration, merged }));
    EXPECT_EQ(storedNames(tabs), english);
    mWindow->slotSaveCurrentFile();
    ASSERT_FALSE(unsaved());
    mWindow->slotCloseCurrentFile();
    ASSERT_EQ(mAsked, 0);

    ASSERT_TRUE(mWindow->openFile(path));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") != nullptr; }, 10000));
    tabs = qobject_cast<MainTabWidget*>(mWindow->tabWidget());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(shownNames(tabs), (QStringList { calibration, merged }));
    EXPECT_EQ(storedNames(tabs), english);
    EXPECT_FALSE(unsaved()) << "reopened";

    // A switch of language shows the names anew and stores nothing.
    setLanguage(0);
    EXPECT_EQ(shownNames(tabs), english);
    EXPECT_EQ(storedNames(tabs), english);
    setLanguage(french);
    EXPECT_EQ(shownNames(tabs), (QStringList { calibration, merged }));
    EXPECT_EQ(storedNames(tabs), english);
    EXPECT_FALSE(unsaved()) << "after the language switches";

    // The inspector's own name for the first sheet, spelt as the second's
    // translation would be: stored as typed and kept so through a save.
    zel::gui::DialogProvider::setInstance(&renaming);
    tabs->setCurrentIndex(0);
    // Accepted as shown, the name stays stored as the layout has it.
    renaming.mTyped = calibration;
    choose("layout_renameTabSheet");
    EXPECT_EQ(storedNames(tabs), english);
    EXPECT_FALSE(unsaved()) << "a name accepted as shown";
    renaming.mTyped = merged;
    choose("layout_renameTabSheet");
    EXPECT_EQ(shownNames(tabs), (QStringList { merged, merged }));
    EXPECT_EQ(storedNames(tabs), (QStringList { merged, english[1] }));
    EXPECT_TRUE(unsaved()) << "a renamed sheet";
    mWindow->slotSaveCurrentFile();
    mWindow->slotCloseCurrentFile();
    ASSERT_TRUE(mWindow->openFile(path));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") != nullptr; }, 10000));
    tabs = qobject_cast<MainTabWidget*>(mWindow->tabWidget());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(storedNames(tabs), (QStringList { merged, english[1] }));
    setLanguage(0);
    EXPECT_EQ(shownNames(tabs), (QStringList { merged, english[1] }));
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(mAsked, 0);
}

// A default sheet name is stored in its source form and shown in the
// interface's language: a switch of language with the file open is no work
// to save, a save in any language stores "Sheet 1", and a name stored in
// any language's form ("Лист 2", "3. lap") opens as the default name of the
// window's language.
TEST_F(UnsavedWork, DefaultSheetNamesAreStoredInTheirSourceFormAndShownInTheLanguage)
{
    const int russian = languageOf("ru");
    const int german = languageOf("de");
    ASSERT_GE(russian, 0);
    ASSERT_GE(german, 0);
    struct Restore
    {
        ~Restore() { setLanguage(0); }
    } restore;
    const auto sheetName = [](int number) {
        return QCoreApplication::translate("MainTabWidget", "Sheet %1").arg(number);
    };
    const auto tabs = [this] { return qobject_cast<MainTabWidget*>(mWindow->tabWidget()); };
    const auto storedLayout = [this] {
        Transaction guard(true);
        return QString::fromUtf8(fileOf(mWindow)->sessionLayout()->value());
    };

    // The inspector opens the saved file and changes the language.
    QString path;
    ASSERT_NO_FATAL_FAILURE(openSavedAndReopened(QStringLiteral("sheets.utdata"), &path));
    ASSERT_EQ(shownNames(tabs()), QStringList { QStringLiteral("Sheet 1") });

    setLanguage(russian);
    ASSERT_NE(sheetName(1), QStringLiteral("Sheet 1"));
    EXPECT_EQ(shownNames(tabs()), QStringList { sheetName(1) });
    EXPECT_EQ(storedNames(tabs()), QStringList { QStringLiteral("Sheet 1") });
    EXPECT_FALSE(unsaved()) << "a language switch";
    // Saved in Russian, the file keeps the source form.
    mWindow->slotSaveCurrentFile();
    EXPECT_TRUE(storedLayout().contains(QLatin1String("<sheet name=\"Sheet 1\""))) << storedLayout().toStdString();
    EXPECT_FALSE(storedLayout().contains(sheetName(1)));
    mWindow->slotCloseCurrentFile();
    EXPECT_EQ(mAsked, 0);

    setLanguage(german);
    ASSERT_TRUE(mWindow->openFile(path));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") != nullptr; }, 10000));
    EXPECT_EQ(shownNames(tabs()), QStringList { sheetName(1) });
    EXPECT_EQ(sheetName(1), QString::fromUtf8("Blatt 1"));
    EXPECT_FALSE(unsaved()) << "reopened in German";

    // Sheets stored by a window of another language open with this one's
    // default names and store the source form; a name of the user's stays.
    YLayoutDoc doc;
    doc.mWindows.append(QVector<StSheetInfo>());
    for (const char* name : { "\u041b\u0438\u0441\u0442 2", "3. lap", "Feuille 4", "Weld root" }) {
        StSheetInfo record;
        record.name = QString::fromUtf8(name);
        doc.mWindows[0].append(record);
    }
    tabs()->loadSheets(doc);
    EXPECT_EQ(shownNames(tabs()), (QStringList { sheetName(2), sheetName(3), sheetName(4), QStringLiteral("Weld root") }));
    EXPECT_EQ(storedNames(tabs()), (QStringList { QStringLiteral("Sheet 2"), QStringLiteral("Sheet 3"),
                                 QStringLiteral("Sheet 4"), QStringLiteral("Weld root") }));
    setLanguage(0);
    EXPECT_EQ(shownNames(tabs()), (QStringList { QStringLiteral("Sheet 2"), QStringLiteral("Sheet 3"),
                                QStringLiteral("Sheet 4"), QStringLiteral("Weld root") }));
}

// What the inspector only looks at is no work to save: a file opened and
// closed again untouched, every sheet shown, the window laid out anew, a
// report made. Neither Close
// File nor the file itself says anything changed, and saved after them the
// file stores the sheets it was opened with.
TEST_F(UnsavedWork, OpeningShowingEverySheetAndReportingAskNothing)
{
    static const char twoSheets[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Work\"><window>"
                                    "<sheet name=\"Work\">"
                                    "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                                    "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                                    "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"100\"/></row>"
                                    "</sheet></window></ViewLayout>";
    const QString path =
        openWithLayout(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(), QStringLiteral("look.utdata"), twoSheets);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") && frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
    // A second sheet: a copy of the first.
    choose("layout_copyTabSheet");
    auto* tabs = static_cast<MainTabWidget*>(mWindow->tabWidget());
    ASSERT_EQ(tabs->count(), 2);
    mWindow->slotSaveCurrentFile();
    mWindow->slotCloseCurrentFile();
    ASSERT_EQ(mAsked, 0);
    const QByteArray stored = [&] {
        zel::Storage storage(path, zel::Storage::ReadOnly);
        return storage.value(QStringLiteral("sessionLayout")).toByteArray();
    }();
    ASSERT_FALSE(stored.isEmpty());

    // The report's questions answered: the dialog accepted, the file named.
    struct ReportAnswers : Answers
    {
        QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override
        {
            return mFiles.isEmpty() ? QString() : mFiles.takeFirst();
        }
    } answers;
    answers.mExec = [](QDialog&) { return int(QDialog::Accepted); };
    zel::gui::DialogProvider::setInstance(&answers);
    struct Restore
    {
        Answers* answers;
        ~Restore() { zel::gui::DialogProvider::setInstance(answers); }
    } restore{&mAnswers};
    struct Look
    {
        const char* what;
        std::function<void()> make;
    };
    const Look looks[] = {
        {"opened and closed untouched", [] {}},
        {"every sheet shown",
            [&] {
                QTabBar* bar = tabs->tabBar();
                for (int i = bar->count() - 1; i >= 0; --i) {
                    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
                    ASSERT_EQ(tabs->currentIndex(), i);
                    for (LayoutContainerViewData2D* frame : sheet()->findChildren<LayoutContainerViewData2D*>())
                        if (frame->view())
                            viewtest::RecordedViewHost::settle(frame->view());
                }
            }},
        {"the window laid out anew",
            [&] {
                const QSize size = mWindow->size();
                mWindow->resize(size.width() * 3 / 4, size.height() * 3 / 4);
                for (LayoutContainerViewData2D* frame : sheet()->findChildren<LayoutContainerViewData2D*>())
                    if (frame->view())
                        viewtest::RecordedViewHost::settle(frame->view());
                mWindow->resize(size);
            }},
        {"a report made",
            [&] {
                answers.mFiles = QStringList{mDir.filePath(QStringLiteral("look.pdf"))};
                choose("report_createreport");
                EXPECT_TRUE(QFileInfo::exists(mDir.filePath(QStringLiteral("look.pdf"))));
            }},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        // As File > Recents does: a press on the menu, the file opened.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mWindow->menuBar(), &press);
        ASSERT_TRUE(mWindow->openFile(path));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mWindow->menuBar(), &release);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->count() == 2 && frameOf(0, "sscan") != nullptr; }, 10000));
        for (LayoutContainerViewData2D* frame : sheet()->findChildren<LayoutContainerViewData2D*>())
            if (frame->view())
                viewtest::RecordedViewHost::settle(frame->view());
        look.make();
        EXPECT_FALSE(unsaved());
        const int asked = mAsked;
        choose("file_closeFile");
        EXPECT_EQ(mAsked, asked) << "Close File asked";
        ASSERT_TRUE(mWindow->currentFileId().isEmpty());
    }
    // Saved after a look, the file stores the sheets it was opened with.
    ASSERT_TRUE(mWindow->openFile(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->count() == 2 && frameOf(0, "sscan") != nullptr; }, 10000));
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        look.make();
        mWindow->slotSaveCurrentFile();
        zel::Storage storage(path, zel::Storage::ReadOnly);
        EXPECT_EQ(sheetsOf(storage.value(QStringLiteral("sessionLayout")).toByteArray()), sheetsOf(stored));
    }
}

// Two files open side by side share nothing: the second start's file,
// handed over to the running program, opens in its own window, and the
// cursors and annotations of the file beside it stay as they were, both
// files without unsaved work.
TEST_F(UnsavedWork, AFileHandedOverBesideAnotherChangesNothingOfEither)
{
    const auto placeMarks = [this] {
        activate(frameOf(0, "sscan"));
        choose("annotation_rectbox");
        activate(frameOf(0, "ascan"));
        choose("cursor_gate");
        mWindow->slotSaveCurrentFile();
    };
    static const char linearLayout[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Lin\"><window><sheet name=\"Lin\">"
                                       "<row height=\"100\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                                       "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                                       "</sheet></window></ViewLayout>";
    // The same linear scan on a raster of both encoders, index lines 0.4 mm
    // apart: both files name their scan, views and marks alike.
    viewtest::RecordingRecipe linearRaster = viewtest::RecordingRecipe::linearRaster();
    // The raster first, with marks of its own, saved and closed.
    const QString raster = openWithLayout(linearRaster, QStringLiteral("rast1.utdata"), linearLayout);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
    placeMarks();
    ASSERT_FALSE(unsaved());
    mWindow->slotCloseCurrentFile();
    ASSERT_EQ(mAsked, 0);
    openWithLayout(viewtest::RecordingRecipe::linearOnVWeld(), QStringLiteral("lin1.utdata"), linearLayout);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
    placeMarks();
    ASSERT_FALSE(unsaved());
    const QString linearMarks = marksOf(mWindow);

    EchoplanMainWindowContainer::instance()->handleMessageReceived(raster);
    EchoplanMainWindow* other = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (EchoplanMainWindow* w : windows())
            if (w != mWindow && !w->fileId().isEmpty())
                other = w;
        return other && frameOf(0, "ascan", other) && frameOf(0, "sscan", other);
    }, 20000));
    // What the opening queued (loads of sheets, the views' first frames)
    // has run.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(marksOf(mWindow), linearMarks);
    EXPECT_FALSE(unsaved()) << "the file beside it";
    EXPECT_FALSE(unsaved(other)) << "the file handed over";
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
    // Saved side by side, each file's layout names its own file only.
    for (EchoplanMainWindow* window : {mWindow, other}) {
        window->slotSaveCurrentFile();
        QString path;
        {
            Transaction guard(true);
            path = fileOf(window)->filePath();
        }
        SCOPED_TRACE(path.toStdString());
        zel::Storage storage(path, zel::Storage::ReadOnly);
        YLayoutDoc stored;
        stored.loadFromByteArray(storage.value(QStringLiteral("sessionLayout")).toByteArray());
        QStringList named;
        for (const StConfigFile& entry : qAsConst(stored.mConfigs))
            named << QFileInfo(entry.file).fileName();
        EXPECT_EQ(named.join(QLatin1Char(',')).toStdString(), QFileInfo(path).fileName().toStdString());
    }
}

// Cursor Properties read a point as the view's header and the report do: a
// Cartesian cursor put off the fan of the S-scan has no sound path there,
// and says "--", not the length it was left at.
// A built-in layout whose views follow one another, the A-scan of the
// A/TOFD layout on the frame under the TOFD view's cursor: dropped and saved,
// and reopened, it is no work; its cursor dragged, it is, and the A-scan
// shows that frame, again once saved and reopened.
TEST_F(UnsavedWork, ALinkedLayoutIsWorkOnceItsCursorMovesAndReopensOnThatFrame)
{
    const QString path =
        openWithLayout(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(), QStringLiteral("linked.utdata"), kLayout);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") != nullptr; }, 10000));
    const auto shown = [this] { return frameOf(1, "ascan") && frameOf(1, "tofd"); };
    dropBuiltInLayoutOnto(frameOf(1, "tofd"), QStringLiteral("atofd"), shown, QStringLiteral("1tofd"), 1);
    mWindow->slotSaveCurrentFile();
    EXPECT_FALSE(unsaved());
    // The recording the file is a copy of: the open file is not read aside.
    zel::Storage stored(viewtest::RecordedData::of(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld()).path(),
        zel::Storage::ReadOnly);
    // The A-scan's frame, once it shows that frame's data.
    const auto ascanShows = [&](int frame) {
        YView* ascan = frameOf(1, "ascan")->view();
        const qint32 position
            = zel::vorl::ScanHeader::read(stored.frame(quint64(frame)).constData()).scanAxisPosition;
        return QTest::qWaitFor(
            [&] {
                const zel::datasource::SliceList list = ascan->lastSliceList();
                Transaction guard(true);
                auto* point
                    = static_cast<zel::session::CursorPos*>(ascan->masterCursor()->points()->children().first());
                return point->scanFrame()->variantValue().toInt() == frame && !list.slices.isEmpty()
                    && list.slices.first().scanPosition() == position;
            },
            5000);
    };
    const auto reopen = [&] {
        mWindow->slotCloseCurrentFile();
        ASSERT_TRUE(mWindow->openFile(path));
        ASSERT_TRUE(QTest::qWaitFor(shown, 10000));
        for (const char* type : {"ascan", "tofd"})
            viewtest::RecordedViewHost::settle(frameOf(1, type)->view());
    };
    reopen();
    EXPECT_FALSE(unsaved());

    YView* tofd = frameOf(1, "tofd")->view();
    YViewCursor* cursor = viewtest::RecordedViewHost::extractorOf(tofd);
    ASSERT_NE(cursor, nullptr);
    const int before = viewtest::RecordedViewHost::scanFrameOf(cursor);
    EXPECT_TRUE(ascanShows(before));
    ASSERT_TRUE(viewtest::RecordedViewHost::dragAcrossFrames(tofd, cursor));
    const int dragged = viewtest::RecordedViewHost::scanFrameOf(cursor);
    ASSERT_NE(dragged, before);
    EXPECT_TRUE(ascanShows(dragged));
    EXPECT_TRUE(unsaved());
    mWindow->slotSaveCurrentFile();
    EXPECT_FALSE(unsaved());

    reopen();
    EXPECT_FALSE(unsaved());
    EXPECT_TRUE(ascanShows(dragged));
    cursor = viewtest::RecordedViewHost::extractorOf(frameOf(1, "tofd")->view());
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(viewtest::RecordedViewHost::scanFrameOf(cursor), dragged);
    EXPECT_EQ(mAsked, 0);
}

TEST_F(UnsavedWork, CursorPropertiesSayDashesForAReadingOffTheScanArea)
{
    openWithLayout(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(), QStringLiteral("fan.utdata"), kLayout);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(0, "sscan") != nullptr; }, 10000));
    LayoutContainerViewData2D* sscan = frameOf(0, "sscan");
    activate(sscan);
    choose("cursor_cartesian");
    const QString name = cursorOfType(sscan, CT::Cartesian);
    ASSERT_FALSE(name.isEmpty());
    YView* view = sscan->view();
    const auto placeAt = [&](double across, double down) {
        zel::interpolation::PiecewiseInterpolant h;
        zel::interpolation::PiecewiseInterpolant v;
        view->axisRangeInterpolant(h, 1);
        view->axisRangeInterpolant(v, 2);
        Transaction guard;
        auto* cursor = static_cast<zel::session::Cursor*>((*view->session()->cursors())[name]);
        auto* p = static_cast<zel::session::CursorPos*>(cursor->points()->children().at(0));
        cursor->axes().horizontal.setValue(*p, h.value(across));
        cursor->axes().vertical.setValue(*p, v.value(down));
    };
    mWindow->propertiesDock()->slotCursorChanged(mWindow->fileId(), name);
    ParamTreeView* tree = mWindow->propertiesDock()->cursorTree();
    struct Access : zel::param::ParamItemDelegate
    {
        using ParamItemDelegate::initStyleOption;
    };
    auto* delegate = qobject_cast<zel::param::ParamItemDelegate*>(tree->itemDelegateForColumn(1));
    ASSERT_NE(delegate, nullptr);
    const auto shown = [&] {
        const QModelIndex cell = cursorPropertiesRow(QStringLiteral("Sound Path"));
        QStyleOptionViewItem option;
        if (cell.isValid())
            (delegate->*(&Access::initStyleOption))(&option, cell);
        return option.text;
    };
    const struct
    {
        const char* where;
        double across;
        double down;
        bool dashes;
    } places[] = {{"on the fan", 0.5, 0.6, false}, {"off the fan", 0.02, 0.02, true}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        placeAt(place.across, place.down);
        viewtest::RecordedViewHost::settle(view);
        EXPECT_EQ(shown() == QLatin1String("--"), place.dashes) << qPrintable(shown());
        EXPECT_FALSE(shown().isEmpty());
    }
}

} // namespace
