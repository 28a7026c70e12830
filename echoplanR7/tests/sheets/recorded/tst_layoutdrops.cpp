// Built-in layouts dropped onto the panes of a recording with real views, as
// the inspector drags them from the views tree: onto a view the drop
// replaces (the question answered Yes), then onto a new sheet, many times
// over. Each round must leave a working window; under the sanitizer build
// it is where a use of a pane or view after its deletion shows.
#include "echoplanR7/tests/recordedviewsfixture.h"

#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/sheets/epchildsheet.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetclasses.h"
#include "echoplanR7/sheets/sheetdrag.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/class/yviewwidget.h"
#include "views/tests/support/recordeddata.h"
#include "views/tests/support/recordingrecipe.h"

#include "config/config.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "device/list.h"
#include "device/utlist.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/layoutrecords.h"
#include "layout/ylayoutdoc.h"
#include "session/views/registerviewclasses.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

using namespace shelltest;
using zel::param::Transaction;
using VT = zel::enums::View2dType;
using CT = zel::enums::CursorType;

namespace {

const char kLinearLayout[]
    = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Lin\"><window><sheet name=\"Lin\">"
      "<row height=\"100\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
      "<view type=\"ascan\" scanid=\"0\" width=\"30\"/>"
      "<view class=\"LayoutItemDefault\" width=\"20\"/></row>"
      "</sheet></window></ViewLayout>";

class LayoutDrops : public RecordedViewsFixture
{
protected:
    void SetUp() override
    {
        RecordedViewsFixture::SetUp();
        // Every question is answered Yes, as the inspector did.
        zel::gui::MessageBox::setQuestionHook([this](const QString& text, const QString&,
                                                  QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            mQuestions << text;
            return QMessageBox::Yes;
        });
        SheetDrag::setSourceResolver([this](const QDropEvent&) -> QObject* { return &mSource; });
    }
    void TearDown() override
    {
        SheetDrag::setSourceResolver({});
        RecordedViewsFixture::TearDown();
    }

    MainTabWidget* tabs() const { return static_cast<MainTabWidget*>(mWindow->tabWidget()); }
    // The pane showing a view of that type on the current sheet.
    EpChildSheet* paneOf(VT::E type) const
    {
        for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet()->tree()); !it.atEnd(); it.step()) {
            auto* frame = qobject_cast<LayoutContainerViewData2D*>(it.current()->content());
            if (frame && frame->view() && frame->view()->viewType() == int(type))
                return it.current();
        }
        return nullptr;
    }
    // The built-in layout of that template for the file's scans.
    static QString builtInLayout(const QString& templateName)
    {
        for (QDirIterator it(QStringLiteral(":/layouts"), QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (path.endsWith(QLatin1Char('_') + templateName + QStringLiteral(".xml"))
                && path.contains(QLatin1String("/1pa/")))
                return path;
        }
        return QString();
    }
    // The drag of the views tree, entering the pane and dropped on it.
    bool drop(EpChildSheet* pane, const QString& layoutFile)
    {
        LayoutDrag drag;
        drag.sourceFile = mWindow->fileId();
        drag.layoutFile = layoutFile;
        drag.context.fileName = mWindow->fileId();
        drag.context.live = false;
        drag.context.scanName = QLatin1String("");
        drag.context.probeName = QLatin1String("");
        {
            Transaction guard(true);
            drag.context.encoderSetup = fileOf(mWindow)->config()->encoders()->setup()->value().toInt();
        }
        QMimeData data;
        data.setData(QLatin1String(LayoutDrag::mimeType), drag.toByteArray());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(pane, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(pane, &event);
        return event.isAccepted();
    }
    // A C-scan of a new gate of the A-scan, extracted into the empty pane
    // as the A-scan's menu does it; false when it did not come.
    bool extractCScan()
    {
        auto* aScan = qobject_cast<LayoutContainerViewData2D*>(paneOf(VT::AScan)->content());
        EpChildSheet* empty = nullptr;
        for (LayoutTree<EpChildSheet>::LeafIterator it(&sheet()->tree()); !it.atEnd(); it.step())
            if (!qobject_cast<LayoutContainerViewData2D*>(it.current()->content()))
                empty = it.current();
        if (!aScan || !empty)
            return false;
        // The release lands where the laid-out pane is.
        const auto over = [empty] {
            QWidget* at = QApplication::widgetAt(empty->mapToGlobal(empty->rect().center()));
            return at && (at == empty || empty->isAncestorOf(at));
        };
        if (!QTest::qWaitFor(over, 10000))
            return false;
        QMenu menu;
        QAction* extract = aScan->addExtractAction(&menu, QStringLiteral("C-Scan"), QString(), VT::CScan,
            QStringLiteral(":/default_view_option/1CSCANH.xml"), CT::Gate);
        extract->trigger();
        const QPoint at = empty->mapToGlobal(empty->rect().center());
        QMouseEvent release(QEvent::MouseButtonRelease, aScan->mapFromGlobal(at), at, Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(aScan, &release);
        return QTest::qWaitFor([this] { return paneOf(VT::CScan) != nullptr; }, 10000)
            && aScan->extractedViewCount() == 1;
    }
    // Until the queued load has put the thickness view on the current sheet
    // and the panes it replaced are gone.
    bool loaded()
    {
        const bool shown = QTest::qWaitFor([this] { return paneOf(VT::ThicknessBScan) != nullptr; }, 10000);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    }

    QObject mSource;
};

// Counts the resizes of every view frame and, past a ceiling for one frame,
// swallows them: a frame that resized itself from its own layout pass would
// otherwise recurse until the stack runs out instead of failing the test.
class FrameResizes : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Resize || !qobject_cast<YViewFrame*>(watched))
            return false;
        const int count = ++mCounts[watched];
        mMost = std::max(mMost, count);
        return count > kCeiling;
    }
    void reset()
    {
        mCounts.clear();
        mMost = 0;
    }
    // The most resizes one frame took since the reset.
    int most() const { return mMost; }
    static constexpr int kCeiling = 40;

private:
    QHash<QObject*, int> mCounts;
    int mMost = 0;
};

TEST_F(LayoutDrops, ThicknessDroppedOverTheAScanSettlesAtEveryPaneSize)
{
    const QString thickness = builtInLayout(QStringLiteral("thickness"));
    const QString sabc = builtInLayout(QStringLiteral("sabc"));
    ASSERT_FALSE(thickness.isEmpty());
    ASSERT_FALSE(sabc.isEmpty());
    QFile sabcFile(sabc);
    ASSERT_TRUE(sabcFile.open(QIODevice::ReadOnly));
    const QByteArray sabcXml = sabcFile.readAll();
    openWithLayout(
        viewtest::RecordingRecipe::linearOnVWeld(), QStringLiteral("lin1.utdata"), sabcXml.constData());
    YLayoutDoc startDoc;
    startDoc.load(mDir.filePath(QStringLiteral("lin1.utdata.xml")));
    FrameResizes resizes;
    qApp->installEventFilter(&resizes);
    const auto drain = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    // The nested panes are a few tags high. The drop at two window sizes,
    // then window sizes a pixel apart: through them the panes' tag bars
    // wrap and their frames pass the heights of one and two rows of tags.
    for (const QSize& window : { QSize(1200, 900), QSize(1500, 885) }) {
        SCOPED_TRACE(testing::Message() << "drop at " << window.width() << " x " << window.height());
        mWindow->resize(window);
        sheet()->loadSheetLayout(startDoc, 0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return paneOf(VT::AScan) && paneOf(VT::SLScan); }, 10000));
        drain();
        resizes.reset();
        ASSERT_TRUE(drop(paneOf(VT::AScan), thickness));
        ASSERT_TRUE(loaded());
        drain();
        ASSERT_LE(resizes.most(), FrameResizes::kCeiling);
        for (int step = 0; step < 120; ++step) {
            const QSize size(window.width() - 3 * step, window.height() - step);
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
            resizes.reset();
            mWindow->resize(size);
            drain();
            // The sheet resizes each frame once; laying it out resizes it no more.
            ASSERT_LE(resizes.most(), 1);
            // A pane without room for its picture says so.
            for (const YViewFrame* frame : mWindow->findChildren<YViewFrame*>()) {
                const QSize view = frame->viewWidget()->size();
                if (!frame->view() || !frame->isVisible()
                    || (view.width() >= YViewTag::tagHeight() && view.height() >= YViewTag::tagHeight()))
                    continue;
                const auto* notice = frame->findChild<QLabel*>(QStringLiteral("tooSmallNotice"));
                ASSERT_TRUE(notice && notice->isVisible()) << frame->viewTitle().toStdString();
            }
        }
    }
    qApp->removeEventFilter(&resizes);
    mWindow->setSaveQuestionAsked(true);
}

TEST_F(LayoutDrops, ThicknessDroppedOverAViewAndOntoNewSheetsRoundAfterRound)
{
    const QString thickness = builtInLayout(QStringLiteral("thickness"));
    ASSERT_FALSE(thickness.isEmpty());
    openWithLayout(viewtest::RecordingRecipe::linearOnVWeld(), QStringLiteral("lin1.utdata"), kLinearLayout);
    YLayoutDoc startDoc;
    startDoc.load(mDir.filePath(QStringLiteral("lin1.utdata.xml")));

    // Each round starts from the S-scan and A-scan, drops the layout over
    // one of them (in turn), then onto a new sheet, which goes again.
    // A soak run asks for more rounds.
    const int rounds = qEnvironmentVariableIsSet("ECHOPLAN_DROP_ROUNDS")
        ? qEnvironmentVariableIntValue("ECHOPLAN_DROP_ROUNDS")
        : 30;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(tabs()->currentIndex(), 0);
        sheet()->loadSheetLayout(startDoc, 0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return paneOf(VT::AScan) && paneOf(VT::SLScan); }, 10000));
        ASSERT_TRUE(extractCScan());
        // Over the A-scan the question comes, for the C-scan that goes with it.
        const bool overAScan = round % 2 == 0;
        const int asked = mQuestions.size();
        ASSERT_TRUE(drop(paneOf(overAScan ? VT::AScan : VT::SLScan), thickness));
        ASSERT_TRUE(loaded());
        ASSERT_EQ(mQuestions.size(), asked + (overAScan ? 1 : 0));
        if (overAScan)
            ASSERT_TRUE(QTest::qWaitFor([this] { return paneOf(VT::CScan) == nullptr; }, 10000));
        else
            EXPECT_NE(paneOf(VT::CScan), nullptr);
        tabs()->slotAddTab();
        ASSERT_EQ(tabs()->currentIndex(), 1);
        ASSERT_TRUE(drop(sheet()->tree().rootSheet(), thickness));
        ASSERT_TRUE(loaded());
        tabs()->slotRequestDeleteSheet(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(tabs()->count(), 1);
    }
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));
    mWindow->setSaveQuestionAsked(true);
}

} // namespace
