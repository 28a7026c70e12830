// What counts as unsaved work on a recording shown in a window with real
// views: every kind of change the inspector makes to what the file keeps of
// its sheets (cursors, gates, annotations, sheets), made as the inspector
// makes it, is asked about at Close File and at Exit; once saved, nothing
// is. (Curves and calibrations live in the configuration, whose changes
// count through its undo stack.)
#include "echoplanR7/tests/filesfixture.h"

#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetclasses.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "views/class/kinds/registerviewkinds.h"
#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "views/draw/yviewcursormanager.h"
#include "views/tests/support/recordeddata.h"
#include "views/tests/support/recordingrecipe.h"

#include "config/config.h"
#include "config/scans/scanlist.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "device/list.h"
#include "device/utlist.h"
#include "enums/catalogue.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include <functional>

using namespace shelltest;
using zel::param::Transaction;
using CT = zel::enums::CursorType;

namespace {

// The S-scan and the A-scan of the sectorial scan, the TOFD view of the
// TOFD scan.
const char kLayout[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Work\"><window><sheet name=\"Work\">"
                       "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                       "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                       "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"100\"/></row>"
                       "</sheet></window></ViewLayout>";

class UnsavedWork : public FilesFixture
{
protected:
    void SetUp() override
    {
        qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
        zel::session::registerViewClasses();
        registerViewKinds();
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
        registerSheetClasses();
        EchoplanMainWindow::setTabWidgetFactory(
            [](EchoplanMainWindow* window) -> QTabWidget* { return new MainTabWidget(window); });
        FilesFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([] {
            Transaction guard(true);
            return !zel::device::List::local()->ut()->children().isEmpty();
        }, 10000));
        EchoplanMainWindow::setSaveDialogHook([this](QDialog& dialog) {
            ++mAsked;
            static_cast<SaveFilesDialog&>(dialog).cancelClicked();
        });
    }
    void TearDown() override
    {
        FilesFixture::TearDown();
        EchoplanMainWindow::setTabWidgetFactory(nullptr);
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::DeInit();
    }

    Sheet* sheet() const { return static_cast<MainTabWidget*>(mWindow->tabWidget())->currentSheet(); }
    // The frame showing that view type of the layout on that scan.
    LayoutContainerViewData2D* frameOf(int scanId, const char* viewType) const
    {
        for (LayoutContainerViewData2D* frame : sheet()->findChildren<LayoutContainerViewData2D*>()) {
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
    bool unsaved()
    {
        mWindow->sheetsChanged();
        Transaction guard(true);
        return SaveFilesDialog::hasUnsavedWork(mWindow->fileId());
    }

    EchoplanMainWindow* mWindow = nullptr;
    int mAsked = 0;
};

TEST_F(UnsavedWork, EveryChangeIsAskedAboutAtCloseFileAndExitAndNothingOnceSaved)
{
    const viewtest::RecordedData& data = viewtest::RecordedData::of(viewtest::RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid()) << data.error().toStdString();
    const QString path = mDir.filePath(QStringLiteral("work.utdata"));
    ASSERT_TRUE(QFile::copy(data.path(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QString layoutPath = mDir.filePath(QStringLiteral("work.xml"));
    {
        QFile out(layoutPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kLayout);
    }

    mWindow = newWindow();
    mWindow->resize(1200, 900);
    mWindow->show();
    ASSERT_TRUE(mWindow->openFile(path));
    StLayoutContext context;
    context.fileName = mWindow->fileId();
    context.live = false;
    {
        Transaction guard(true);
        context.encoderSetup = fileOf(mWindow)->config()->encoders()->setup()->value().toInt();
    }
    {
        // The layout names the kinds of the file's scans, as a layout saved
        // from a sheet of this file does.
        YLayoutDoc layout;
        layout.load(layoutPath);
        if (layout.mConfigs.isEmpty())
            layout.mConfigs.append(StConfigFile());
        Transaction guard(true);
        const QList<zel::param::Param*> scans = fileOf(mWindow)->config()->scans()->children();
        layout.mConfigs[0].scanCount = scans.size();
        for (int i = 0; i < scans.size(); ++i)
            layout.mConfigs[0].scanTypes.insert(i, scans[i]->findChild(QStringLiteral("type"), 0)->variantValue().toInt());
        layout.save(layoutPath);
    }
    sheet()->slotLoadLayout(sheet()->tree().rootSheet(), layoutPath, context, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") && frameOf(0, "ascan") && frameOf(0, "sscan"); }, 10000));
    mWindow->slotSaveCurrentFile();
    ASSERT_FALSE(unsaved());
    // Saved and opened again: the inspector goes on from a reopened file.
    mWindow->slotCloseCurrentFile();
    ASSERT_EQ(mAsked, 0);
    ASSERT_TRUE(mWindow->openFile(path));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frameOf(1, "tofd") != nullptr; }, 10000));
    QTest::qWait(200);
    ASSERT_FALSE(unsaved());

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
    };
    for (const Change& change : changes) {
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
        mWindow->slotSaveCurrentFile();
        EXPECT_FALSE(unsaved()) << "still unsaved once saved";
    }
    const int asked = mAsked;
    mWindow->slotCloseCurrentFile();
    EXPECT_EQ(mAsked, asked);
    EXPECT_TRUE(mWindow->currentFileId().isEmpty());
}

} // namespace
