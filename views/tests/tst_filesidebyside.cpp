// Files open side by side share nothing: opening, showing and closing a
// second file changes no stored value of the first, and a cursor that
// other views follow comes back from the file on the law it was saved on.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"

#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "enums/catalogue.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/tree/childsheet.h"
#include "layout/tree/layouttree_template.h"
#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/paramdoc.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"

#include <QFile>

namespace viewtest {
namespace {

using CT = zel::enums::CursorType;
using Tree = LayoutTree<ChildSheet>;

// The sheet of a linear raster: the L-scan with its cursor, the A-scan
// following it with a gate, and the merged C-scan of that gate.
const char kMergedSheet[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Merged\"><window>"
                            "<sheet name=\"Merged\"><row height=\"100\">"
                            "<view type=\"sscan\" scanid=\"0\" width=\"34\"><cursor type=\"angular\" id=\"1\"/></view>"
                            "<view type=\"ascan\" scanid=\"0\" width=\"33\" datacursor=\"1\"><cursor type=\"gate\" id=\"2\"/></view>"
                            "<view type=\"mergedcscan\" scanid=\"0\" width=\"33\" datacursor=\"2\"/>"
                            "</row></sheet></window></ViewLayout>";

// The sheet of the second file: its S-scan and A-scan, its TOFD view.
const char kOtherSheet[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Other\"><window>"
                           "<sheet name=\"Other\"><row height=\"100\">"
                           "<view type=\"sscan\" scanid=\"0\" width=\"34\"><cursor type=\"angular\" id=\"1\"/></view>"
                           "<view type=\"ascan\" scanid=\"0\" width=\"33\" datacursor=\"1\"/>"
                           "<view type=\"tofd\" scanid=\"1\" width=\"33\"/>"
                           "</row></sheet></window></ViewLayout>";

// The sheet of a second file with one linear scan.
const char kLinearSheet[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Linear\"><window>"
                            "<sheet name=\"Linear\"><row height=\"100\">"
                            "<view type=\"sscan\" scanid=\"0\" width=\"50\"><cursor type=\"angular\" id=\"1\"/></view>"
                            "<view type=\"ascan\" scanid=\"0\" width=\"50\" datacursor=\"1\"/>"
                            "</row></sheet></window></ViewLayout>";

// The linear scan of the weld recordings on a raster of both encoders,
// index lines 0.4 mm apart.
RecordingRecipe linearRaster()
{
    RecordingRecipe recipe = RecordingRecipe::linearRaster();
    // Apart from the name, this is RecordingRecipe::linearRaster() unchanged. Both tests pass this
    // same recipe to recording().
    recipe.name = QStringLiteral("sidebysideraster");
    return recipe;
}

// The fixture owns the sheets on display. showSheet() adds one to mSheets and hands out a plain
// pointer, which stays good until dropSheet() or TearDown() destroys that sheet.
class FilesSideBySide : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerViewKinds();
        // The factory is reset before YViewFrame is registered, so the registration lands in the
        // freshly initialised factory. views() and viewOf() depend on this class, since they cast
        // the content of each leaf to YViewFrame.
        LayoutItemFactory::DeInit();
        LayoutItemFactory::Init();
        LayoutItemFactory::Register<YViewFrame>(QStringLiteral("YViewFrame"));
    }
    void TearDown() override
    {
        // The sheets go first, while the factory and the base fixture still stand. The events they
        // leave behind are run before either is taken down.
        mSheets.clear();
        QCoreApplication::processEvents();
        LayoutItemFactory::DeInit();
        RecordedFixture::TearDown();
    }

    YLayoutDoc layoutOf(const char* xml, const QString& name)
    {
        const QString path = mDir.filePath(name);
        QFile out(path);
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a document cannot do.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
        // Closing flushes the text to disk. Without it, load() could read an empty or partial file
        // from the same path.
        out.close();
        YLayoutDoc doc;
        doc.load(path);
        return doc;
    }
    // The file's sheet, shown: kept until the test drops it.
    Tree* showSheet(YLayoutDoc& doc, config::File* file)
    {
        StLayoutContext context;
        context.live = false;
        context.fileName = file->objectName();
        {
            // Blocks that only read parameters open a Transaction with true, those that set them
            // open one without. The inner scope ends this guard before the tree is built and
            // events are run.
            Transaction guard(true);
            context.encoderSetup = file->config()->encoders()->setup()->value().toInt();
        }
        auto tree = std::make_unique<Tree>(nullptr);
        tree->rootSheet()->resize(1000, 800);
        tree->rootSheet()->show();
        // Only the first sheet of the first window is shown, so the document must hold at least
        // one of each. The sheet texts above have exactly one.
        tree->resetAndLoadLayout(doc, doc.mWindows[0][0], context);
        // The pointer is taken before the move empties the unique_ptr. It stays valid when mSheets
        // grows, because the vector moves the owners and not the trees. settleAll() comes after
        // the push, since it walks mSheets and would otherwise miss the new sheet.
        Tree* shown = tree.get();
        mSheets.push_back(std::move(tree));
        settleAll();
        return shown;
    }
    void dropSheet(Tree* sheet)
    {
        for (auto it = mSheets.begin(); it != mSheets.end(); ++it)
            if (it->get() == sheet) {
                // erase() destroys the tree and invalidates the iterator, hence the break. A
                // pointer that is not in the list changes nothing.
                mSheets.erase(it);
                break;
            }
        QCoreApplication::processEvents();
    }
    QList<YView*> views(Tree* sheet) const
    {
        QList<YView*> list;
        for (Tree::LeafIterator it(sheet); !it.atEnd(); it.step()) {
            // Leaves whose content is not a YViewFrame, and frames still without a view, are
            // passed over, so callers get no null entries.
            auto* frame = dynamic_cast<YViewFrame*>(it.current()->content());
            if (frame && frame->view())
                list << frame->view();
        }
        return list;
    }
    YView* viewOf(Tree* sheet, const char* type) const
    {
        for (Tree::LeafIterator it(sheet); !it.atEnd(); it.step()) {
            auto* frame = dynamic_cast<YViewFrame*>(it.current()->content());
            if (!frame || !frame->view())
                continue;
            StViewInfo info;
            frame->saveViewInfo(&info);
            // The key built from the saved class name and subtype is compared with the type as the
            // sheet texts write it, for example mergedcscan. With two views of one type the first
            // in leaf order wins, and without a match the result is null.
            if (xmlViewTypeKey(info.className, info.subType) == QLatin1String(type))
                return frame->view();
        }
        return nullptr;
    }
    void settleAll()
    {
        // Pending events run first, then the views of every open sheet are settled, not just those
        // of the newest. That gives the first file's views the chance to react to a second file
        // before its stored values are compared.
        QCoreApplication::processEvents();
        for (const auto& sheet : mSheets)
            for (YView* view : views(sheet.get()))
                RecordedViewHost::settle(view);
    }

    std::vector<std::unique_ptr<Tree>> mSheets;
};

// The first cursor of the type that the view owns.
zel::session::Cursor* cursorOf(YView* view, int type)
{
    Transaction guard(true);
    // The session keeps the cursors of its views in one list, so a cursor is picked by its owner's
    // name as well as by its type. The type alone could return the extractor of another view.
    for (zel::param::Param* child : view->session()->cursors()->children()) {
        auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
        if (cursor && cursor->ownerView()->variantValue().toString() == view->viewName()
            && cursor->cursorType()->variantValue().toInt() == type)
            return cursor;
    }
    return nullptr;
}

// Everything the file keeps: its configuration and its session as
// documents.
QString storedOf(config::File* file)
{
    Transaction guard(true);
    QString stored;
    // A braced list in a range-for needs one element type, so the configuration is cast to the
    // base pointer. The order is fixed, configuration and then session, which makes two results
    // comparable as plain text.
    for (zel::param::Param* branch : {static_cast<zel::param::Param*>(file->config()), file->session()}) {
        zel::param::ParamDoc doc(branch, zel::param::ParamDoc::normal);
        stored += doc.toString();
    }
    return stored;
}

TEST_F(FilesSideBySide, OpeningShowingAndClosingAnotherFileChangesNothingOfTheFirst)
{
    const RecordedData& raster = recording(linearRaster());
    ASSERT_TRUE(raster.isValid());
    config::File* first = raster.open(QStringLiteral("rast1"));
    ASSERT_NE(first, nullptr);
    YLayoutDoc merged = layoutOf(kMergedSheet, QStringLiteral("merged.xml"));
    Tree* sheet = showSheet(merged, first);
    YView* mergedView = viewOf(sheet, "mergedcscan");
    ASSERT_NE(mergedView, nullptr);
    zel::session::Cursor* extractor = cursorOf(mergedView, CT::CartesianExtractor);
    ASSERT_NE(extractor, nullptr);
    // Between two laws, as a drag leaves it.
    {
        Transaction guard;
        auto* p = static_cast<zel::session::CursorPos*>(extractor->points()->children().at(0));
        const QVector<config::Scan::InterExitPoint>& laws = p->scan()->focalLaws().interExitPointList()->value();
        ASSERT_GT(laws.size(), 8);
        // The point lies three tenths of the way from law 5 to law 6: with laws at 10.0 and 11.0
        // it would be 10.3. The size check above keeps both indexes in range.
        const double between = 0.7 * laws[5].startPathPoint.x() + 0.3 * laws[6].startPathPoint.x();
        p->xScan()->setValue(zel::datatype::Position(between));
    }
    settleAll();
    {
        Transaction guard(true);
        auto* p = static_cast<zel::session::CursorPos*>(extractor->points()->children().at(0));
        const QVector<config::Scan::InterExitPoint>& laws = p->scan()->focalLaws().interExitPointList()->value();
        // The strict bounds show that the cursor kept its place between the laws and did not snap
        // to either one. They also rely on x rising with the law index.
        ASSERT_GT(p->cachedX(), laws[5].startPathPoint.x());
        ASSERT_LT(p->cachedX(), laws[6].startPathPoint.x());
    }
    // Taken once, after the first file's own sheet has settled, and never renewed. A change caused
    // by any of the second files therefore also shows in the later comparisons.
    const QString before = storedOf(first);

    // Second files of other kinds, one after the other beside the first.
    struct Second
    {
        const char* name;
        RecordingRecipe (*recipe)();
        const char* sheet;
    };
    // Each recipe is paired with a sheet that fits its scans: kOtherSheet asks for scan ids 0 and
    // 1, kLinearSheet for 0 alone.
    const Second seconds[] = {
        {"tofd1", &RecordingRecipe::sectorialAndTofdOnVWeld, kOtherSheet},
        {"lin1", &RecordingRecipe::linearOnVWeld, kLinearSheet},
        {"raster2", &RecordingRecipe::sectorialAndTofdRaster, kOtherSheet},
    };
    for (const Second& c : seconds) {
        SCOPED_TRACE(c.name);
        const RecordedData& data = recording(c.recipe());
        ASSERT_TRUE(data.isValid());
        config::File* second = data.open(QLatin1String(c.name));
        ASSERT_NE(second, nullptr);
        // The second file has no sheet yet, so this settles the first file's views after the
        // opening.
        settleAll();
        EXPECT_EQ(storedOf(first).toStdString(), before.toStdString()) << "the second file opened";
        YLayoutDoc other = layoutOf(c.sheet, QLatin1String(c.name) + QStringLiteral(".xml"));
        Tree* otherSheet = showSheet(other, second);
        EXPECT_EQ(storedOf(first).toStdString(), before.toStdString()) << "the second file shown";
        // The views are destroyed before the file they show is removed. The first file's sheet
        // stays open throughout.
        dropSheet(otherSheet);
        {
            Transaction guard;
            files()->removeChild(second);
        }
        settleAll();
        EXPECT_EQ(storedOf(first).toStdString(), before.toStdString()) << "the second file closed";
    }
}


// The merged C-scan's extractor, which the A-scan's follows, placed between
// two laws of the linear scan and saved with the sheet: the file opened
// again puts it where it was, on the law it was on, and its follower with it.
TEST_F(FilesSideBySide, AFollowedCursorBetweenTwoLawsReopensWhereItWasSaved)
{
    const RecordedData& raster = recording(linearRaster());
    ASSERT_TRUE(raster.isValid());
    config::File* file = raster.open(QStringLiteral("rast1"));
    ASSERT_NE(file, nullptr);
    YLayoutDoc merged = layoutOf(kMergedSheet, QStringLiteral("merged.xml"));
    Tree* sheet = showSheet(merged, file);
    YView* mergedView = viewOf(sheet, "mergedcscan");
    ASSERT_NE(mergedView, nullptr);
    zel::session::Cursor* extractor = cursorOf(mergedView, CT::CartesianExtractor);
    ASSERT_NE(extractor, nullptr);
    // Near the end of the probe, well away from law 0.
    {
        Transaction guard;
        auto* p = static_cast<zel::session::CursorPos*>(extractor->points()->children().at(0));
        const QVector<config::Scan::InterExitPoint>& laws = p->scan()->focalLaws().interExitPointList()->value();
        ASSERT_GT(laws.size(), 8);
        const int n = laws.size();
        // With n above 8 the indexes are at least 6 and 7, and the last law, n - 1, is left out.
        // For 64 laws the point lies three tenths of the way from law 61 to law 62.
        const double between = 0.7 * laws[n - 3].startPathPoint.x() + 0.3 * laws[n - 2].startPathPoint.x();
        p->xScan()->setValue(zel::datatype::Position(between));
    }
    settleAll();
    const auto standing = [](zel::session::Cursor* cursor) {
        Transaction guard(true);
        auto* p = static_cast<zel::session::CursorPos*>(cursor->points()->children().at(0));
        // Law and position are joined into one text, so a single comparison covers both. Twelve
        // significant digits let smaller rounding differences from saving and loading pass.
        return QStringLiteral("law %1 x %2").arg(p->cachedFocalLaw()).arg(p->cachedX(), 0, 'g', 12).toStdString();
    };
    const std::string placed = standing(extractor);
    zel::session::Cursor* follower = cursorOf(viewOf(sheet, "ascan"), CT::CartesianExtractor);
    ASSERT_NE(follower, nullptr);
    // Checked before saving, because the comparison after reopening says something about following
    // only if the follower stood at the same place here.
    ASSERT_EQ(standing(follower), placed) << "the A-scan's extractor does not follow";

    // As Save does: the sheet goes into the file, which is written, closed
    // and opened again.
    YLayoutDoc workspace;
    workspace.mKind = WorkspaceLayout;
    StConfigFile entry;
    entry.fileName = file->objectName();
    entry.file = file->filePath();
    workspace.mConfigs.append(entry);
    // The sheet must still exist when its layout is taken. It is stored as one window with one
    // sheet, the shape that showSheet() reads back.
    workspace.mWindows.append({sheet->toSheetInfo()});
    workspace.endSave();
    // Copied now, because the path is needed for loading after the file object has been removed.
    const QString path = file->filePath();
    {
        Transaction guard;
        // The layout is set before save(), so that it is part of what gets written.
        file->setSessionLayout(workspace.toByteArray());
        file->save();
    }
    // From here the old sheet, view and cursor pointers are stale. Each is assigned anew from the
    // reopened file before it is used again.
    dropSheet(sheet);
    {
        Transaction guard;
        files()->removeChild(file);
    }
    {
        Transaction guard;
        file = static_cast<config::File*>(files()->addNamedChild(QStringLiteral("rast1")));
        file->load(path);
    }
    QByteArray stored;
    {
        Transaction guard(true);
        stored = file->sessionLayout()->value();
    }
    YLayoutDoc reopened;
    reopened.loadFromByteArray(stored);
    // An ASSERT, since showSheet() indexes the first window without checking.
    ASSERT_EQ(reopened.mWindows.size(), 1);
    sheet = showSheet(reopened, file);
    mergedView = viewOf(sheet, "mergedcscan");
    ASSERT_NE(mergedView, nullptr);
    extractor = cursorOf(mergedView, CT::CartesianExtractor);
    ASSERT_NE(extractor, nullptr);
    EXPECT_EQ(standing(extractor), placed);
    follower = cursorOf(viewOf(sheet, "ascan"), CT::CartesianExtractor);
    ASSERT_NE(follower, nullptr);
    // Compared with the saved place and not with the extractor, so that both cursors landing
    // together on a wrong law would still fail.
    EXPECT_EQ(standing(follower), placed);
}

} // namespace
} // namespace viewtest
