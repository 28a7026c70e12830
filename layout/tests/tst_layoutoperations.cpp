// The document operations that reach the parameter tree: re-targeting to the
// scans of a configuration and to the open files, completion from the session
// cursors, and the filter criteria of an open file.
#include "layoutitemtestsupport.h"
#include "layouttestsupport.h"

#include "config/tests/filefixture.h"

#include "layout/tree/layouttree_template.h"
#include "layout/ylayoutfilter.h"

#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/lscan.h"
#include "config/scans/scanlist.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <gtest/gtest.h>

using namespace layouttest;

namespace {

using zel::param::Transaction;

class LayoutOperations : public filetest::FileFixture
{
protected:
    void TearDown() override
    {
        // The collector is set through a static call and may hold references to local variables of
        // a test, as the one in the endSave() test does, so it must not stay for the next test.
        YLayoutDoc::setCursorLinkCollector(nullptr);
        filetest::FileFixture::TearDown();
    }
    // An open file whose scans have these classes, in place of its first
    // (sectorial) scan. Each mono-element scan transmits on a probe of its
    // own; TOFD scans receive on one more.
    zel::config::File* fileWith(const QString& name, const QStringList& classes)
    {
        zel::config::File* file = newFile(name);
        // All the changes below share this transaction, which ends when the function returns.
        Transaction guard;
        zel::config::Config* config = file->config();
        zel::config::ScanList* scans = config->scans();
        const QString receiver = QStringLiteral("receiver");
        // This probe is added whether or not the list holds a TOFD scan. All TOFD scans of the
        // file receive on it.
        config->probes()->addNamedChild(receiver, zel::config::ProbeMono::staticClassName());
        for (int i = 0; i < classes.size(); ++i) {
            // The cast is unchecked, so classes may name scan classes only.
            auto* scan = static_cast<zel::config::Scan*>(scans->addNamedChild(QStringLiteral("scan%1").arg(i), classes[i]));
            if (classes[i] != QLatin1String("config::Conventional") && classes[i] != QLatin1String("config::TOFD"))
                continue;
            // The number follows the index of the scan, not a count of mono-element scans: for a
            // sectorial and a TOFD scan, scan1 transmits on mono1 and receives on receiver, and
            // there is no mono0.
            const QString probe = QStringLiteral("mono%1").arg(i);
            config->probes()->addNamedChild(probe, zel::config::ProbeMono::staticClassName());
            scan->elements().probeNameTx()->setValue(probe);
            scan->elements().probeNameRx()->setValue(classes[i] == QLatin1String("config::TOFD") ? receiver : probe);
        }
        // The file's own scan goes last, so the list does not run empty on the way unless classes
        // is empty. Afterwards child i is the scan made from classes[i], which the tests below
        // count on.
        scans->removeChild(scans->children().first());
        return file;
    }
    static int scanCount(zel::config::File* file)
    {
        Transaction guard(true);
        return file->config()->scans()->children().size();
    }
    static zel::session::Session* sessionOf(zel::config::File* file)
    {
        return static_cast<zel::session::Session*>(file->session());
    }
};

// The third view has no scanid, so the tests can see what becomes of a view without a scan. The
// widths of the row add up to 100.
QString twoScanLayout(const char* first, const char* second)
{
    return inSheet(QStringLiteral("<row height=\"100\"><view type=\"%1\" scanid=\"0\" width=\"30\"/>"
                                  "<view type=\"%2\" scanid=\"1\" width=\"30\"/>"
                                  "<view class=\"LayoutItemSummary\" width=\"40\"/></row>")
                       .arg(QLatin1String(first), QLatin1String(second)));
}

// Reads the first sheet of the first window only, in the order of its views, which is enough for
// the layouts of twoScanLayout().
QList<int> scanIds(const YLayoutDoc& doc)
{
    QList<int> ids;
    for (const StViewInfo* v : doc.mWindows[0][0].views)
        ids << v->scanId;
    return ids;
}

const QString sscan = QStringLiteral("config::SScan");
const QString conventional = QStringLiteral("config::Conventional");
const QString tofd = QStringLiteral("config::TOFD");

TEST_F(LayoutOperations, ALinkIsMadeOnlyOnceBothItsCursorsExist)
{
    zel::config::File* file = newFile(QStringLiteral("f1"));
    int made = 0;
    {
        Transaction guard;
        zel::session::CursorList* cursors = sessionOf(file)->cursors();
        // The cursor is built with the list as its parent, between the two calls that bracket a
        // change of children; they must stay paired.
        cursors->beginChildrenChange();
        auto* cursor = new zel::session::Cursor(cursors, QStringLiteral("angular"), -1,
            zel::enums::CursorType::Angular, zel::cursor::AxisPair(), QString());
        cursors->endChildrenChange();
        // The id comes from the session, so the layout below has to be built around it.
        made = cursor->layoutId()->value().value();
    }
    // Cursors 9001 and 9002 are in the layout but not made for this file, as
    // the extractors of a layout saved from recorded data are not for a live
    // file: their links are left out, without an error.
    itemtest::RegisteredClasses classes;
    StSplitNode leaf;
    StSheetInfo sheet;
    sheet.root = leaf;
    auto* view = new StViewInfo;
    // The shared uuid ties the view to the only leaf of the sheet's split tree.
    view->uuid = leaf.uuid;
    view->className = QStringLiteral("LayoutItemDefault");
    // The view lists three cursors, but the session holds only the first.
    for (int id : { made, 9001, 9002 }) {
        view->cursors.append(new StCursorInfo);
        view->cursors.last()->id = id;
    }
    sheet.views.append(view);
    YLayoutDoc doc;
    // Cursor ids stand in the first and third places. The first link has one end in the session
    // and the second has none. Both must be left out, hence the 2 in the expected message.
    doc.mCursorLinks.append(new StCursorLink { made, 0, 9001, 0, 2 });
    doc.mCursorLinks.append(new StCursorLink { 9001, 0, 9002, 0, 2 });
    StLayoutContext context;
    context.fileName = QStringLiteral("f1");
    context.live = true;
    {
        LayoutTree<ChildSheet> tree(nullptr);
        zel::logger::init();
        // The level must admit informational lines, or the message about the links left out would
        // not be written.
        zel::logger::setLevel(zel::logger::LevelInfo);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        tree.resetAndLoadLayout(doc, sheet, context);
        // Both captures end before the checks, since the text of a failed check would otherwise go
        // into the capture.
        const std::string errors = testing::internal::GetCapturedStderr();
        const std::string infos = testing::internal::GetCapturedStdout();
        EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
        EXPECT_NE(infos.find("2 cursor links of the layout left out"), std::string::npos) << infos;
    }
    // The tree is destroyed by now, and the deletions it put off run here while the registered
    // classes still exist.
    itemtest::deliverDeletes();
}

TEST_F(LayoutOperations, ReorderScanIdsMapsScansOfEachKind)
{
    zel::config::File* convPa = fileWith(QStringLiteral("convpa.utcfg"), { conventional, sscan });
    // The one scan of a new file plus the two added, less the one removed.
    ASSERT_EQ(scanCount(convPa), 2);
    YLayoutDoc doc = fromText(twoScanLayout("sscan", "conventional"));
    ASSERT_EQ(scanIds(doc), (QList<int> { 0, 1, -1 }));
    // Indexes outside the list of configurations are refused, on either side of the range.
    EXPECT_FALSE(doc.reorderScanIds(1, convPa->config()));
    EXPECT_FALSE(doc.reorderScanIds(-1, convPa->config()));
    ASSERT_TRUE(doc.reorderScanIds(0, convPa->config()));
    // The file has its scans in the opposite order, so the sectorial view moves from 0 to 1 and
    // the conventional one from 1 to 0. The view without a scan goes from -1 to 0.
    EXPECT_EQ(scanIds(doc), (QList<int> { 1, 0, 0 }));
    // The kinds now describe the file: scan 0 is conventional, kind 2, and scan 1 is sectorial,
    // kind 0.
    EXPECT_EQ(doc.mConfigs[0].scanTypes, (QHash<int, int> { { 0, 2 }, { 1, 0 } }));

    zel::config::File* paTofd = fileWith(QStringLiteral("patofd.utcfg"), { sscan, tofd });
    YLayoutDoc twoPa = fromText(twoScanLayout("sscan", "sscan"));
    // One sectorial and one TOFD scan cannot feed two sectorial views. A refusal must change
    // nothing, not even the -1 of the third view.
    EXPECT_FALSE(twoPa.reorderScanIds(0, paTofd->config()));
    EXPECT_EQ(scanIds(twoPa), (QList<int> { 0, 1, -1 }));

    zel::config::File* one = fileWith(QStringLiteral("one.utcfg"), { sscan });
    EXPECT_FALSE(twoPa.reorderScanIds(0, one->config()));

    // An entry without scan kinds counts its scans as sectorial.
    YLayoutDoc bare = twoPa;
    bare.mConfigs[0].scanTypes.clear();
    zel::config::File* twoSectorial = fileWith(QStringLiteral("two.utcfg"), { sscan, sscan });
    EXPECT_TRUE(bare.reorderScanIds(0, twoSectorial->config()));
    // Both scans keep their ids here, yet the view without a scan still goes to 0.
    EXPECT_EQ(scanIds(bare), (QList<int> { 0, 1, 0 }));
}

TEST_F(LayoutOperations, BindConfigFilesTakesTheLastOpenFileOfThePath)
{
    // Two open files of one path.
    zel::config::File* first = addFile(QStringLiteral("first"));
    zel::config::File* second = addFile(QStringLiteral("second"));
    {
        Transaction guard;
        // Both files get the same path, so only their order in the list of open files tells them
        // apart.
        first->startAsNewFile(path(QStringLiteral("weld.utcfg")));
        second->startAsNewFile(path(QStringLiteral("weld.utcfg")));
    }
    // This file is opened last but under another path. It must not be picked, as the last one
    // counts only among files of the same path.
    newFile(QStringLiteral("other.utcfg"));
    YLayoutDoc doc;
    doc.load(dataPath(QStringLiteral("workspace.xml")));
    // The entries of the loaded workspace are pointed at this test's own directory, so that the
    // first one matches the open files.
    doc.mConfigs[0].file = path(QStringLiteral("weld.utcfg"));
    // No open file has this path, so the name the entry already has must stay.
    doc.mConfigs[1].file = path(QStringLiteral("missing.utdata"));
    doc.mConfigs[1].fileName = QStringLiteral("kept");
    doc.bindConfigFiles();
    EXPECT_EQ(doc.mConfigs[0].fileName, second->objectName());
    EXPECT_EQ(doc.mConfigs[1].fileName, QStringLiteral("kept"));
    // Views take the name from their configuration: the first sheet from entry 0 and the second
    // from entry 1. The view in the second window must end up with no name.
    EXPECT_EQ(doc.mWindows[0][0].views[0]->fileName, second->objectName());
    EXPECT_EQ(doc.mWindows[0][1].views[0]->fileName, QStringLiteral("kept"));
    EXPECT_TRUE(doc.mWindows[1][0].views[0]->fileName.isEmpty());
}

TEST_F(LayoutOperations, EndSaveCollectsLinksAndRefusesWhatCannotBeRead)
{
    zel::config::File* file = newFile(QStringLiteral("weld.utcfg"));
    int cursorId = 0;
    {
        Transaction guard;
        zel::session::CursorList* cursors = sessionOf(file)->cursors();
        cursors->beginChildrenChange();
        auto* cursor = new zel::session::Cursor(cursors, QStringLiteral("angular"), -1,
            zel::enums::CursorType::Angular, zel::cursor::AxisPair(), QString());
        cursors->endChildrenChange();
        cursorId = cursor->layoutId()->value().value();
    }
    YLayoutDoc doc = fromText(inSheet(QStringLiteral(
        "<row height=\"100\"><view type=\"s\" width=\"50\"><cursor type=\"angular\" id=\"1\"/></view>"
        "<view type=\"a\" width=\"50\" datacursor=\"1\"><annotation type=\"box\" id=\"2\"/></view></row>")));
    // The id read from the text is overwritten with that of the session's cursor. The second view
    // then takes its data from a cursor of the first; this dependency runs one way only and so
    // forms no ring.
    StViewInfo* s = doc.mWindows[0][0].views[0];
    s->cursors[0]->id = cursorId;
    doc.mWindows[0][0].views[1]->dataCursor = cursorId;
    // Cursors are looked up in the open file that the view names, so each view needs the name
    // before endSave().
    for (StViewInfo* v : doc.mWindows[0][0].views)
        v->fileName = file->objectName();

    QStringList collected;
    // The collector is expected to run once, for the angular cursor, and the link it appends must
    // end up in mCursorLinks. It refers to the local list, which has to live through all the later
    // endSave() calls of this test.
    YLayoutDoc::setCursorLinkCollector([&](const zel::session::Cursor& cursor, QList<StCursorLink*>& links) {
        collected << cursor.objectName();
        links.append(new StCursorLink { cursor.layoutId()->value().value(), 0, 99, 1, 3 });
    });
    zel::logger::init();
    zel::logger::setLevel(zel::logger::LevelError);
    testing::internal::CaptureStderr();
    doc.endSave();
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
    // The annotation is not in the session: one line, and the walk goes on.
    EXPECT_EQ(log.count(QStringLiteral("ERROR")), 1) << log.toStdString();
    EXPECT_EQ(collected, (QStringList { "angular" }));
    ASSERT_EQ(doc.mCursorLinks.size(), 1);
    EXPECT_EQ(doc.mCursorLinks[0]->cursorIdA, cursorId);

    // Views of a file that is not open: one line per entry, no links.
    YLayoutDoc closed = fromText(inSheet(QStringLiteral(
        "<view type=\"s\" width=\"100\"><cursor type=\"angular\" id=\"1\"/><cursor type=\"gate\" id=\"2\"/>"
        "<annotation type=\"box\" id=\"3\"/></view>")));
    closed.mWindows[0][0].views[0]->fileName = QStringLiteral("closed");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(closed.endSave());
    // Two cursors and one annotation make the three lines.
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()).count(QStringLiteral("ERROR")), 3);
    EXPECT_TRUE(closed.mCursorLinks.isEmpty());

    // A ring of views can never be read back: the save is refused.
    YLayoutDoc ring = fromText(inSheet(QStringLiteral("<view type=\"s\" width=\"100\"/>")));
    StSheetInfo& sheet = ring.mWindows[0][0];
    // The copy is made before the first view gets its cursor, so both views start without one.
    auto* other = new StViewInfo(*sheet.views[0]);
    // The first view owns cursor 501 and takes its data from 502; the other owns 502 and takes its
    // data from 501. That closes the ring.
    sheet.views[0]->cursors.append(new StCursorInfo);
    sheet.views[0]->cursors[0]->id = 501;
    sheet.views[0]->noDataCursor = false;
    sheet.views[0]->dataCursor = 502;
    other->cursors.append(new StCursorInfo);
    other->cursors[0]->id = 502;
    other->noDataCursor = false;
    other->dataCursor = 501;
    sheet.views.append(other);
    EXPECT_EQ(messageOf([&] { ring.endSave(); }), QStringLiteral("Views do not form a directed graph"));

    YLayoutDoc empty;
    // A document without views must pass through unchanged and without an error.
    empty.endSave();
    EXPECT_EQ(describe(empty), describe(YLayoutDoc()));
}

TEST_F(LayoutOperations, FilterForFile)
{
    zel::config::File* file = fileWith(QStringLiteral("mix.utcfg"), { sscan, QStringLiteral("config::LScan"), tofd });
    {
        // The block ends the transaction before filterForFile() reads the file.
        Transaction guard;
        file->config()->encoders()->setup()->setValue(zel::enums::Encoder::Setup::ScanAndIndexAxes);
        // Child 1 is the L-scan because fileWith() has removed the file's own scan; the unchecked
        // cast depends on that. The angle of 0 is set for the zeroDegreeBeam check below.
        static_cast<zel::config::LScan*>(file->config()->scans()->children()[1])->angle()->setValue(0.0);
    }
    YLayoutFilter::Filter filter;
    YLayoutFilter::filterForFile(filter, file->objectName());
    EXPECT_EQ(filter.type, MultiScanLayout);
    EXPECT_EQ(filter.scanCount, 3);
    // The kinds follow the order of the scans: sectorial is 0, the L-scan 1 and TOFD 3.
    EXPECT_EQ(filter.scanTypes, (QVector<int> { 0, 1, 3 }));
    // ScanAndIndexAxes is reported as 2, the setup that goes with allowed D-scans.
    EXPECT_EQ(filter.encoderSetup, 2);
    EXPECT_TRUE(filter.dScanAllowed);
    EXPECT_TRUE(filter.bScanAllowed);
    EXPECT_FALSE(filter.analysis);
    EXPECT_TRUE(filter.zeroDegreeBeam);

    zel::config::File* one = fileWith(QStringLiteral("one.utcfg"), { sscan });
    // The same object is filled again, so the flags left by the file with three scans have to be
    // overwritten with false, not merely set where they are true.
    YLayoutFilter::filterForFile(filter, one->objectName());
    EXPECT_EQ(filter.type, SingleScanLayout);
    EXPECT_FALSE(filter.zeroDegreeBeam);
    EXPECT_FALSE(filter.dScanAllowed);

    // A name that belongs to no open file is an error and does not give an empty filter.
    EXPECT_THROW(YLayoutFilter::filterForFile(filter, QStringLiteral("closed")), zel::Exception);
}

} // namespace
