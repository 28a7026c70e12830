// A file handed over to the running program opens in its own window beside
// the file open there: while it opens, shows its sheets and closes, nothing
// the first file keeps changes, not even a cursor placed between two laws
// of a linear scan that the views beside it follow.
#include "echoplanR7/tests/recordedviewsfixture.h"

#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "enums/catalogue.h"
#include "layout/xmlviewtypes.h"
#include "paramsys/paramdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"

#include <QTest>

using namespace shelltest;
using zel::param::Transaction;
using CT = zel::enums::CursorType;

namespace {

// The L-scan with its cursor, the A-scan following it with a gate, and the
// merged C-scan of that gate.
const char kMergedSheet[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Merged\"><window>"
                            "<sheet name=\"Merged\"><row height=\"100\">"
                            "<view type=\"sscan\" scanid=\"0\" width=\"34\"><cursor type=\"angular\" id=\"1\"/></view>"
                            "<view type=\"ascan\" scanid=\"0\" width=\"33\" datacursor=\"1\"><cursor type=\"gate\" id=\"2\"/></view>"
                            "<view type=\"mergedcscan\" scanid=\"0\" width=\"33\" datacursor=\"2\"/>"
                            "</row></sheet></window></ViewLayout>";

// The S-scan and the A-scan of the sectorial scan, the TOFD view of the
// TOFD scan.
const char kTofdSheet[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Tofd\"><window><sheet name=\"Tofd\">"
                          "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                          "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                          "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"100\"/></row>"
                          "</sheet></window></ViewLayout>";

class HandOverBeside : public RecordedViewsFixture
{
protected:
    YView* viewOf(EchoplanMainWindow* window, const char* viewType) const
    {
        for (LayoutContainerViewData2D* frame : sheet(window)->findChildren<LayoutContainerViewData2D*>()) {
            YViewFrame* viewFrame = frame->viewFrame();
            if (!viewFrame || !frame->view())
                continue;
            StViewInfo info;
            viewFrame->saveViewInfo(&info);
            if (xmlViewTypeKey(info.className, info.subType) == QLatin1String(viewType))
                return frame->view();
        }
        return nullptr;
    }
    // Everything the window's file keeps: its configuration and its
    // session as documents.
    static QString storedOf(EchoplanMainWindow* window)
    {
        Transaction guard(true);
        zel::config::File* file = fileOf(window);
        if (!file)
            return QString();
        return zel::param::ParamDoc(file->config(), zel::param::ParamDoc::normal).toString()
            + zel::param::ParamDoc(file->session(), zel::param::ParamDoc::normal).toString();
    }
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(HandOverBeside, AFileHandedOverOpensShowsAndClosesAndTheFirstKeepsEverything)
{
    // The TOFD recording to hand over, given its sheet once, saved and
    // closed.
    const QString handed = openWithLayout(
        viewtest::RecordingRecipe::sectorialAndTofdOnVWeld(), QStringLiteral("tofd1.utdata"), kTofdSheet);
    ASSERT_TRUE(QTest::qWaitFor([this] { return viewOf(mWindow, "ascan") != nullptr; }, 10000));
    mWindow->slotSaveCurrentFile();
    mWindow->slotCloseCurrentFile();
    ASSERT_TRUE(mWindow->fileId().isEmpty());

    // The linear scan on a raster of both encoders, index lines 0.4 mm apart.
    viewtest::RecordingRecipe raster = viewtest::RecordingRecipe::linearRaster();
    raster.name = QStringLiteral("handoverraster");
    openWithLayout(raster, QStringLiteral("rast1.utdata"), kMergedSheet);
    ASSERT_TRUE(QTest::qWaitFor([this] { return viewOf(mWindow, "mergedcscan") && viewOf(mWindow, "ascan"); }, 10000));
    settle();
    // The merged C-scan's extractor, which the A-scan's follows, dragged
    // between two laws; the file saved.
    YView* merged = viewOf(mWindow, "mergedcscan");
    {
        Transaction guard;
        zel::session::Cursor* extractor = nullptr;
        for (zel::param::Param* child : merged->session()->cursors()->children()) {
            auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
            if (cursor && cursor->ownerView()->variantValue().toString() == merged->viewName()
                && cursor->cursorType()->variantValue().toInt() == CT::CartesianExtractor)
                extractor = cursor;
        }
        ASSERT_NE(extractor, nullptr);
        auto* p = static_cast<zel::session::CursorPos*>(extractor->points()->children().at(0));
        const QVector<zel::config::Scan::InterExitPoint>& laws = p->scan()->focalLaws().interExitPointList()->value();
        ASSERT_GT(laws.size(), 8);
        p->xScan()->setValue(
            zel::datatype::Position(0.7 * laws[5].startPathPoint.x() + 0.3 * laws[6].startPathPoint.x()));
    }
    settle();
    mWindow->slotSaveCurrentFile();
    settle();
    const QString before = storedOf(mWindow);
    ASSERT_FALSE(before.isEmpty());

    // A TOFD recording handed over by a second start of the program.
    EchoplanMainWindowContainer::instance()->handleMessageReceived(handed);
    EchoplanMainWindow* other = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (EchoplanMainWindow* w : windows())
                if (w != mWindow && !w->fileId().isEmpty())
                    other = w;
            return other && viewOf(other, "ascan");
        },
        20000));
    settle();
    EXPECT_EQ(storedOf(mWindow).toStdString(), before.toStdString()) << "the file handed over is open";
    EXPECT_TRUE(mPosted.isEmpty()) << qPrintable(mPosted.join('\n'));

    other->slotCloseCurrentFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->fileId().isEmpty(); }, 10000));
    settle();
    EXPECT_EQ(storedOf(mWindow).toStdString(), before.toStdString()) << "the file handed over is closed";
}

} // namespace
