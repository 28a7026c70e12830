// The built-in layouts an encoded phased-array recording is offered, and
// what their C-scan and top view show once a sheet's layout tree has made
// their views on the reopened file: the data, also where the top view names
// no box cursor, and the same data after the sheets went through a session.
#include "views/tests/rasterfixture.h"
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yviewframe.h"
#include "views/draw/colorstages.h"
#include "views/draw/cursors/yviewcursor.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/geometry/part.h"
#include "config/inspection/measvalue.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpathsleaves.h"
#include "dorvutils/storage.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/tree/childsheet.h"
#include "layout/tree/layouttree_template.h"
#include "layout/ylayoutdoc.h"
#include "layout/ylayoutfilter.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>

namespace viewtest {
namespace {

using VT = zel::enums::View2dType;

// The built-in layout of that name, loaded; fails the test when none.
std::unique_ptr<YLayoutDoc> builtinLayout(const QString& name)
{
    YLayoutFilter all(QStringLiteral(":/layouts"));
    for (const YLayoutFilter::LayoutEntry& entry : all.entries()) {
        if (entry.document.mName == name) {
            // Read again: a document's cursor ids are drawn when it is read.
            auto doc = std::make_unique<YLayoutDoc>();
            doc->load(entry.document.mFileName);
            return doc;
        }
    }
    ADD_FAILURE() << "no built-in layout " << name.toStdString();
    return nullptr;
}

bool showsViewType(const YLayoutDoc& doc, std::initializer_list<int> types)
{
    for (const StViewInfo* view : doc.mWindows.at(0).at(0).views) {
        if (view->is2dView() && std::find(types.begin(), types.end(), view->subType) != types.end())
            return true;
    }
    return false;
}

// The share of the picture in its most frequent colour, and how many
// colours it has.
struct Colours
{
    double commonest = 1.0;
    int count = 0;
};

Colours coloursOf(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int n : counts)
        most = std::max(most, n);
    Colours c;
    c.count = counts.size();
    c.commonest = image.isNull() ? 1.0 : double(most) / (image.width() * image.height());
    return c;
}

using Tree = LayoutTree<ChildSheet>;

// Sheets of the program's layout tree over a file of the base fixture.
template <class Base> class SheetsOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        registerViewKinds();
        LayoutItemFactory::DeInit();
        LayoutItemFactory::Init();
        LayoutItemFactory::Register<YViewFrame>(QStringLiteral("YViewFrame"));
    }
    void TearDown() override
    {
        dropSheets();
        LayoutItemFactory::DeInit();
        Base::TearDown();
    }

    // A sheet of the layout tree that a sheet of the program holds, loaded
    // with the record on the analysed file as a sheet restores it.
    void loadSheet(YLayoutDoc& doc, config::File* file) { loadSheet(doc, doc.mWindows[0][0], file); }
    // A scan name loads the sheet for that scan alone, as a layout of a
    // scan's own node of the views tree is dropped.
    void loadSheet(const YLayoutDoc& doc, StSheetInfo& sheet, config::File* file, const QString& scanName = {})
    {
        auto tree = std::make_unique<Tree>(nullptr);
        tree->rootSheet()->resize(480, 1280);
        tree->rootSheet()->show();
        StLayoutContext context = contextOf(file);
        context.scanName = scanName;
        tree->resetAndLoadLayout(doc, sheet, context);
        QCoreApplication::processEvents();
        // A sheet of its own window shrinks to its panes' hints when it is
        // split; in the program its window keeps its size.
        tree->rootSheet()->resize(480, 1280);
        QCoreApplication::processEvents();
        expectEveryPaneHasItsView(*tree);
        mSheets.push_back(std::move(tree));
    }
    // The layout's first sheet dropped into the pane of the last sheet that
    // shows a view of that type, as a layout dropped onto a pane is loaded.
    void loadIntoPane(YLayoutDoc& doc, int subType, config::File* file)
    {
        ASSERT_FALSE(mSheets.empty());
        Tree& tree = *mSheets.back();
        ChildSheet* pane = nullptr;
        for (Tree::LeafIterator it(&tree); !it.atEnd() && !pane; it.step()) {
            if (it.current()->content() && it.current()->content()->subType() == subType)
                pane = it.current();
        }
        ASSERT_NE(pane, nullptr);
        tree.loadLayout(pane, doc, doc.mWindows[0][0], contextOf(file));
        QCoreApplication::processEvents();
        // The pane's old view goes now, while its file is there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expectEveryPaneHasItsView(tree);
    }
    static StLayoutContext contextOf(config::File* file)
    {
        StLayoutContext context;
        context.live = false;
        context.fileName = file->objectName();
        Transaction guard(true);
        context.encoderSetup = file->config()->encoders()->setup()->value().toInt();
        return context;
    }
    static void expectEveryPaneHasItsView(Tree& tree)
    {
        for (Tree::LeafIterator it(&tree); !it.atEnd(); it.step()) {
            auto* frame = dynamic_cast<YViewFrame*>(it.current()->content());
            EXPECT_TRUE(frame && frame->view()) << "a pane without its view";
        }
    }

    // The n-th frame of that view type, over the sheets in order.
    YViewFrame* frameOf(int subType, int n = 0) const
    {
        for (const auto& tree : mSheets) {
            for (Tree::LeafIterator it(tree.get()); !it.atEnd(); it.step()) {
                auto* frame = dynamic_cast<YViewFrame*>(it.current()->content());
                if (frame && frame->subType() == subType && n-- == 0)
                    return frame;
            }
        }
        return nullptr;
    }

    void dropSheets()
    {
        while (!mSheets.empty())
            mSheets.pop_back();
        QCoreApplication::processEvents();
    }

    std::vector<std::unique_ptr<Tree>> mSheets;
};

class EncodedLayouts : public SheetsOn<RecordedFixture>
{
};

// What the views tree offers a file: the layouts for all its scans, and
// those for each scan alone (the per-scan nodes).
YLayoutFilter::Filter criteriaOf(config::File* file, int scanAlone)
{
    YLayoutFilter::Filter f;
    YLayoutFilter::filterForFile(f, file->objectName());
    if (scanAlone >= 0) {
        f.type = SingleScanLayout;
        f.scanCount = 1;
        f.scanTypes = {f.scanTypes.value(scanAlone)};
        f.dScanAllowed = true;
        f.analysis = true;
    }
    return f;
}

TEST_F(EncodedLayouts, AnEncodedPhasedArrayRecordingIsOfferedItsCScanAndTopViewLayouts)
{
    const struct
    {
        const char* what;
        std::function<RecordingRecipe()> recipe;
        int scanAlone; // -1: the whole file
        QStringList offered;
        bool cScans; // a sectorial scan has no C-scan layout
    } cases[] = {
        {"sectorial and TOFD, whole file", &RecordingRecipe::sectorialAndTofdOnVWeld, -1,
            {QStringLiteral("1 PA + 1 TOFD \u2013 S/A/Top")}, false},
        {"sectorial scan alone", &RecordingRecipe::sectorialAndTofdOnVWeld, 0,
            {QStringLiteral("1 PA \u2013 S/A/Top"), QStringLiteral("1 PA \u2013 S/A/B")}, false},
        {"linear", &RecordingRecipe::linearOnVWeld, -1,
            {QStringLiteral("1 PA \u2013 S/A/B/C"), QStringLiteral("1 PA \u2013 S/A/Top")}, true},
    };
    YLayoutFilter layouts(QStringLiteral(":/layouts"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordedData& data = recording(c.recipe());
        ASSERT_TRUE(data.isValid());
        config::File* file = data.open(QStringLiteral("offer%1").arg(&c - cases));
        ASSERT_NE(file, nullptr);
        const YLayoutFilter::Filter criteria = criteriaOf(file, c.scanAlone);
        EXPECT_EQ(criteria.encoderSetup, 1);
        layouts.filter(criteria);
        QStringList names;
        bool anyCScan = false;
        bool anyTop = false;
        for (const YLayoutDoc& doc : layouts.filteredLayouts()) {
            names << doc.mName;
            anyCScan = anyCScan || showsViewType(doc, {VT::CScan, VT::ScrollingCScan, VT::EncodedCScan});
            anyTop = anyTop || showsViewType(doc, {VT::Top, VT::ScrollingTop, VT::EncodedTop});
        }
        for (const QString& name : c.offered)
            EXPECT_TRUE(names.contains(name)) << name.toStdString() << " not in " << names.join(", ").toStdString();
        EXPECT_EQ(anyCScan, c.cScans) << names.join(", ").toStdString();
        EXPECT_TRUE(anyTop);
    }
}

TEST_F(EncodedLayouts, TheirCScanAndTopViewShowTheReopenedRecording)
{
    const RecordedData& data = recording(RecordingRecipe::linearOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    const struct
    {
        const char* layout;
        int viewType;
    } cases[] = {
        {"1 PA \u2013 S/A/B/C", VT::CScan},
        {"1 PA \u2013 S/A/Top", VT::Top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        std::unique_ptr<YLayoutDoc> doc = builtinLayout(QString::fromUtf8(c.layout));
        ASSERT_TRUE(doc);
        loadSheet(*doc, file);
        YViewFrame* frame = frameOf(c.viewType);
        ASSERT_NE(frame, nullptr);
        YView* view = frame->view();
        RecordedViewHost::settle(view);
        const QImage shown = RecordedViewHost::grabView(frame);
        RecordedViewHost::saveScreenshot(shown, QStringLiteral("encodedlayout_%1.png").arg(c.viewType));
        // A view that shows nothing is one colour; data of a weld recording
        // gives many.
        const Colours colours = coloursOf(shown);
        EXPECT_GT(colours.count, 8);
        EXPECT_LT(colours.commonest, 0.9);
        dropSheets();
    }
}

// Two sheets with a C-scan each, saved as a session saves its sheets and
// restored: each C-scan follows the gate of its own sheet's A-scan again
// and shows what it showed before, also where the user has moved the
// C-scan's pane ahead of the A-scan's.
TEST_F(EncodedLayouts, EachSheetsCScanFollowsItsOwnGateAfterASessionRoundTrip)
{
    const RecordedData& data = recording(RecordingRecipe::linearOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    const QString name = QStringLiteral("1 PA \u2013 S/A/B/C");
    std::unique_ptr<YLayoutDoc> first = builtinLayout(name);
    std::unique_ptr<YLayoutDoc> second = builtinLayout(name);
    ASSERT_TRUE(first && second);
    loadSheet(*first, file);
    loadSheet(*second, file);
    {
        // The second sheet's C-scan to the top, where its S-scan was.
        ChildSheet* cscan = nullptr;
        ChildSheet* sscan = nullptr;
        for (Tree::LeafIterator it(mSheets[1].get()); !it.atEnd(); it.step()) {
            const int type = it.current()->content()->subType();
            if (type == VT::CScan)
                cscan = it.current();
            else if (type == VT::SLScan)
                sscan = it.current();
        }
        ASSERT_TRUE(cscan && sscan);
        cscan->swapContent(sscan);
        QCoreApplication::processEvents();
    }

    // The gate each C-scan follows belongs to its own sheet's A-scan.
    const auto followsItsGate = [this](int sheet) {
        YView* cscan = frameOf(VT::CScan, sheet)->view();
        YView* ascan = frameOf(VT::AScan, sheet)->view();
        Transaction guard(true);
        zel::session::Cursor* master = cscan->masterCursor();
        return master && master->cursorType()->variantValue().toInt() == int(zel::enums::CursorType::Gate)
            && master->ownerView()->variantValue().toString() == ascan->viewName();
    };
    // What each C-scan shows: the values of its slices (its picture also
    // carries the frame's number, which a restore may change).
    const auto shownValues = [this] {
        QVector<QVector<qint16>> shown;
        for (int sheet = 0; sheet < 2; ++sheet) {
            YView* view = frameOf(VT::CScan, sheet)->view();
            RecordedViewHost::settle(view);
            QVector<qint16> values;
            for (const zel::datasource::Slice& slice : view->lastSliceList().slices)
                values += QVector<qint16>(slice.samples(), slice.samples() + slice.sampleQty());
            // Not one value all over, as a C-scan without its gate shows.
            EXPECT_GT(QSet<qint16>(values.begin(), values.end()).size(), 1) << "sheet " << sheet;
            shown << values;
        }
        return shown;
    };
    for (int sheet = 0; sheet < 2; ++sheet)
        EXPECT_TRUE(followsItsGate(sheet)) << "sheet " << sheet << " before";
    const QVector<QVector<qint16>> before = shownValues();

    // The session's document: its file and both sheets as their panes are.
    YLayoutDoc session;
    session.mKind = WorkspaceLayout;
    StConfigFile entry;
    entry.fileName = file->objectName();
    entry.file = file->filePath();
    entry.scanCount = 1;
    entry.scanTypes.insert(0, 1);
    session.mConfigs.append(entry);
    session.mWindows.append({mSheets[0]->toSheetInfo(), mSheets[1]->toSheetInfo()});
    session.endSave();
    const QByteArray bytes = session.toByteArray();
    dropSheets();

    YLayoutDoc restored;
    restored.loadFromByteArray(bytes);
    restored.bindConfigFiles();
    ASSERT_EQ(restored.mWindows.size(), 1);
    ASSERT_EQ(restored.mWindows[0].size(), 2);
    loadSheet(restored, restored.mWindows[0][0], file);
    loadSheet(restored, restored.mWindows[0][1], file);
    for (int sheet = 0; sheet < 2; ++sheet)
        EXPECT_TRUE(followsItsGate(sheet)) << "sheet " << sheet << " restored";
    const QVector<QVector<qint16>> after = shownValues();
    for (int sheet = 0; sheet < 2; ++sheet)
        EXPECT_TRUE(after[sheet] == before[sheet]) << "sheet " << sheet << " shows other values";
}

// The views of one scan in a sheet: those that show one frame (the S-scan,
// the A-scans) and the extraction cursors of those that show them all.
struct ScanViews
{
    QList<YView*> oneFrame;
    QList<std::pair<YView*, YViewCursor*>> extractors;
};

int scanFrameOf(zel::session::Cursor* cursor)
{
    Transaction guard(true);
    auto* point = static_cast<zel::session::CursorPos*>(cursor->points()->children().first());
    return point->scanFrame()->variantValue().toInt();
}

// Every layout the views tree offers the recording's phased-array scan or
// its TOFD scan alone: the views of the scan that show one frame show the
// frame of the extraction cursor dragged in any view that shows them all,
// and a frame chosen in one of them (its slider) moves the others and those
// cursors; so again once the sheet is saved and reopened, where every view
// shows the frame it was left on.
TEST_F(EncodedLayouts, TheViewsOfAScanShowTheFrameOfEachOthersCursorsThroughASaveAndReopen)
{
    const struct
    {
        std::function<RecordingRecipe()> recipe;
        QList<int> scans;
    } recordings[] = { { &RecordingRecipe::sectorialAndTofdOnVWeld, { 0, 1 } },
        { &RecordingRecipe::linearOnVWeld, { 0 } } };
    int linked = 0;
    for (const auto& recorded : recordings) {
        const RecordedData& data = recording(recorded.recipe());
        ASSERT_TRUE(data.isValid());
        config::File* file = data.open();
        ASSERT_NE(file, nullptr);
        const int frames = data.frameIds().size();
        ASSERT_GT(frames, 8);
        zel::Storage stored(data.path(), zel::Storage::ReadOnly);
        const auto positionOf = [&](int frame) {
            return vorl::ScanHeader::read(stored.frame(quint64(frame)).constData()).scanAxisPosition;
        };

        const auto viewsOf = [this]() {
            ScanViews views;
            for (Tree::LeafIterator it(mSheets.back().get()); !it.atEnd(); it.step()) {
                auto* frame = dynamic_cast<YViewFrame*>(it.current()->content());
                YView* view = frame ? frame->view() : nullptr;
                if (!view)
                    continue;
                const int type = frame->subType();
                if (type == VT::SLScan || type == VT::LScan || type == VT::AScan
                    || type == VT::Conventional) {
                    views.oneFrame << view;
                } else if (RecordedViewHost::showsFramesAlong(view)) {
                    if (YViewCursor* extractor = RecordedViewHost::extractorOf(view))
                        views.extractors << std::make_pair(view, extractor);
                }
            }
            return views;
        };
        // Every view of one frame shows that frame's data, and every extraction
        // cursor stands on it.
        const auto showsFrame = [&](const ScanViews& views, int frame) {
            const qint32 position = positionOf(frame);
            const auto allThere = [&] {
                for (YView* view : views.oneFrame) {
                    const zel::datasource::SliceList shown = view->lastSliceList();
                    if (scanFrameOf(view->masterCursor()) != frame || shown.slices.isEmpty()
                        || shown.slices.first().scanPosition() != position)
                        return false;
                }
                for (const auto& extractor : views.extractors) {
                    if (RecordedViewHost::scanFrameOf(extractor.second) != frame)
                        return false;
                }
                return true;
            };
            if (waitUntil(allThere, 5000))
                return true;
            for (YView* view : views.oneFrame)
                ADD_FAILURE() << view->viewName().toStdString() << " on frame "
                              << scanFrameOf(view->masterCursor()) << ", " << frame << " expected";
            for (const auto& extractor : views.extractors)
                ADD_FAILURE() << extractor.second->name().toStdString() << " on frame "
                              << RecordedViewHost::scanFrameOf(extractor.second) << ", " << frame
                              << " expected";
            return false;
        };
        // Each extraction cursor dragged, then each view's slider moved; the
        // frame they end on.
        const auto movesEach = [&](const ScanViews& views, int frame) {
            for (const auto& extractor : views.extractors) {
                SCOPED_TRACE(extractor.second->name().toStdString());
                EXPECT_TRUE(RecordedViewHost::dragAcrossFrames(extractor.first, extractor.second)) << "not grabbed";
                const int dragged = RecordedViewHost::scanFrameOf(extractor.second);
                EXPECT_NE(dragged, frame) << "the drag moved nothing";
                frame = dragged;
                showsFrame(views, frame);
            }
            for (YView* view : views.oneFrame) {
                SCOPED_TRACE(view->viewName().toStdString());
                frame = (frame + frames / 3) % frames;
                {
                    // As the slider sets it.
                    Transaction guard;
                    auto* point = static_cast<zel::session::CursorPos*>(
                        view->masterCursor()->points()->children().first());
                    point->scanFrame()->setValue(zel::datatype::IntegerIndex(frame));
                }
                showsFrame(views, frame);
            }
            return frame;
        };

        YLayoutFilter layouts(QStringLiteral(":/layouts"));
        for (int scan : recorded.scans) {
            QString scanName;
            {
                Transaction guard(true);
                scanName = file->config()->scans()->at(unsigned(scan))->objectName();
            }
            layouts.filter(criteriaOf(file, scan));
            for (const YLayoutDoc& offered : layouts.filteredLayouts()) {
                SCOPED_TRACE(offered.mName.toStdString());
                // The 3D view, the summary and the measurement table are not
                // made here; the main view beside them is alone with its scan.
                if (!std::all_of(offered.mWindows[0][0].views.cbegin(), offered.mWindows[0][0].views.cend(),
                        [](const StViewInfo* view) { return view->is2dView(); }))
                    continue;
                // S/A keeps an S-scan and an A-scan of their own frames.
                if (offered.mName.endsWith(QStringLiteral(" S/A")))
                    continue;
                std::unique_ptr<YLayoutDoc> doc = builtinLayout(offered.mName);
                ASSERT_TRUE(doc);
                loadSheet(*doc, doc->mWindows[0][0], file, scanName);
                ScanViews views = viewsOf();
                if (views.oneFrame.size() + views.extractors.size() < 2) {
                    dropSheets();
                    continue;
                }
                ++linked;
                int frame = views.oneFrame.isEmpty()
                    ? RecordedViewHost::scanFrameOf(views.extractors.first().second)
                    : scanFrameOf(views.oneFrame.first()->masterCursor());
                showsFrame(views, frame);
                frame = movesEach(views, frame);

                // Saved with the file and reopened: on the frame it was left on,
                // and linked as before.
                const QByteArray bytes = mSheets.back()->toLayoutDoc().toByteArray();
                dropSheets();
                YLayoutDoc reopened;
                reopened.loadFromByteArray(bytes);
                loadSheet(reopened, reopened.mWindows[0][0], file, scanName);
                views = viewsOf();
                showsFrame(views, frame);
                movesEach(views, frame);
                dropSheets();
            }
        }
    }
    // The S/A/B, S/A/Top, S/A/D and calibration layouts of a sectorial scan,
    // the S/A/B, A/TOFD and S/A/D layouts of a TOFD scan, and a linear
    // scan's layouts with its C-scan and thickness B-scan.
    EXPECT_GE(linked, 10);
}

// The top view of S/A/Top follows the S-scan's angular cursor for its
// frame: the cursor swept over the beams moves the A-scan to another beam
// and leaves the top view's picture as it is, drawn once.
TEST_F(EncodedLayouts, TheTopViewFollowingTheAngularCursorIsNotDrawnAgainWhenItSweepsTheBeams)
{
    const RecordedData& data = recording(RecordingRecipe::linearOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    std::unique_ptr<YLayoutDoc> doc = builtinLayout(QStringLiteral("1 PA \u2013 S/A/Top"));
    ASSERT_TRUE(doc);
    loadSheet(*doc, file);
    YView* top = frameOf(VT::Top)->view();
    YView* ascan = frameOf(VT::AScan)->view();
    RecordedViewHost::settle(top);
    RecordedViewHost::settle(ascan);
    zel::session::Cursor* angular = top->masterCursor();
    ASSERT_NE(angular, nullptr);
    ASSERT_EQ(angular, ascan->masterCursor());
    const int drawn = RecordedViewHost::renderCountOf(top);
    for (int law : {3, 9, 1}) {
        SCOPED_TRACE(law);
        const int ascanDrawn = RecordedViewHost::renderCountOf(ascan);
        {
            Transaction guard;
            zel::cursor::Axis(zel::enums::Axis::FocalLaw)
                .setValue(*static_cast<zel::session::CursorPos*>(angular->points()->children().first()), law);
        }
        EXPECT_TRUE(RecordedViewHost::waitForRenderCount(ascan, ascanDrawn + 1));
        RecordedViewHost::settle(top);
    }
    EXPECT_EQ(RecordedViewHost::renderCountOf(top), drawn);
}

// A top or end view with no box cursor cuts the whole area its beams
// sample: live as reopened, every beam's samples are in its stripes.
TEST_F(EncodedLayouts, ATopOrEndViewWithoutABoxExtractsEveryBeam)
{
    const RecordedData& data = recording(RecordingRecipe::linearOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    const RecordedData::ScanLayout& scan = data.scan(0);
    const struct
    {
        const char* className;
        RecordedViewHost::Context context;
    } cases[] = {
        {"YTopView", RecordedViewHost::Context::Analysis},
        {"YEndView", RecordedViewHost::Context::Analysis},
        {"YTopViewEnc", RecordedViewHost::Context::LiveEncoded},
        {"YEndViewEnc", RecordedViewHost::Context::LiveEncoded},
        {"YScrollingTop", RecordedViewHost::Context::LiveTimeBased},
        {"YScrollingEnd", RecordedViewHost::Context::LiveTimeBased},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        YViewFrame* frame = mHost.show(file, QLatin1String(c.className), 0, QSize(480, 320), c.context);
        ASSERT_NE(frame, nullptr);
        YView* view = frame->view();
        RecordedViewHost::settle(view);
        zel::datasource::ExtractorSettings settings;
        {
            // As the view builds its settings: the data-feed lock first.
            zel::session::DatafeedMutexLocker lock(view);
            Transaction t;
            view->extractorSettings(t, settings);
        }
        ASSERT_FALSE(settings.stripes.isEmpty());
        QSet<qint32> taken;
        for (const zel::datasource::BucketStripe& stripe : settings.stripes)
            for (qint32 index : stripe.indices)
                taken.insert(index);
        // The area runs to the stop path: the buckets the digitiser filled
        // past it lie outside. Each beam gives up at most its last sample
        // within at the area's edge (and one more where the edge's rounding
        // falls short).
        int within = 0;
        {
            Transaction guard(true);
            config::Scan* s = file->config()->scans()->at(0);
            const double stop
                = s->paths().startPath()->value().value() + s->paths().rangePath()->value().value();
            within = config::SampleAxis::of(s).lastSampleWithin(int(scan.samples) - 1, stop) + 1;
        }
        ASSERT_GE(within, int(scan.samples) - 4);
        EXPECT_GE(taken.size(), int(scan.beams) * (within - 2)) << settings.stripes.size() << " stripes";
        for (quint32 beam : {0u, scan.beams / 2, scan.beams - 1})
            EXPECT_TRUE(taken.contains(qint32(beam * scan.samples + scan.samples / 2))) << "beam " << beam;
        mHost.close(frame);
    }
}


// Built-in layouts on synthetic two-axis rasters of one linear 0 degree scan.
class RasterLayouts : public SheetsOn<RasterFixture>
{
protected:
    // The frame of that view type on a sheet of the built-in layout of that
    // name, which the file must be offered; null (and a failure) when not.
    YViewFrame* sheetOf(config::File* file, const QString& name, int viewType)
    {
        const QStringList names = offered(file);
        EXPECT_TRUE(names.contains(name)) << names.join(", ").toStdString();
        std::unique_ptr<YLayoutDoc> doc = names.contains(name) ? builtinLayout(name) : nullptr;
        if (!doc)
            return nullptr;
        loadSheet(*doc, file);
        return frameOf(viewType);
    }
    static QStringList offered(config::File* file)
    {
        YLayoutFilter layouts(QStringLiteral(":/layouts"));
        YLayoutFilter::Filter f;
        YLayoutFilter::filterForFile(f, file->objectName());
        layouts.filter(f);
        QStringList names;
        for (const YLayoutDoc& doc : layouts.filteredLayouts())
            names << doc.mName;
        return names;
    }
    // The thickness B-scan's data gate is a gate, and its cursor's minimum,
    // maximum, mean and current readings are the plate's thickness.
    void expectReadsThickness(config::File* file, YViewFrame* frame, double expected, double sample);
    // A raster over a plate whose back wall is at sample kBackWall, the
    // part's thickness set to its depth over `wallOverThickness` (above 1, a
    // part thinner than the data shows): the expected reading, and the
    // spacing of two samples.
    config::File* plate(const QString& name, double& expected, double& sample, double wallOverThickness = 1.0);
    // Every index position's echo height of indexedSample among the values
    // the view shows, once its list has come.
    static void expectShowsEveryPositionsEcho(YView* view, const Raster& r);
    Raster linearRaster() const
    {
        Raster r;
        r.linear = true;
        r.indexStepIsCoverage = true;
        return r;
    }
    // The fixture's sectorial scan, its passes as far apart as its beams
    // reach across the index axis.
    Raster sectorialRaster() const
    {
        Raster r;
        r.indexStepIsCoverage = true;
        return r;
    }
};

// A plate seen at 0 degrees: its back wall at sample 22 of 64 in every beam.
constexpr quint32 kBackWall = 22;
qint16 plateSample(int, quint32, quint32 sample)
{
    return sample == kBackWall ? qint16(16000) : qint16(100);
}

// The Thickness layout measures in its A-scan's gate: its thickness B-scan
// has that gate as its data gate, and with the gate around the part's back
// wall the B-scan's cursor reads the plate's thickness as its minimum,
// maximum, mean and current values.
TEST_F(RasterLayouts, TheThicknessLayoutReadsThePlatesThicknessAtItsCursor)
{
    double expected = 0.0;
    double sample = 0.0;
    config::File* file = plate(QStringLiteral("plate"), expected, sample);
    YViewFrame* frame = sheetOf(file, QStringLiteral("1 PA \u2013 Thickness"), VT::ThicknessBScan);
    ASSERT_NE(frame, nullptr);
    expectReadsThickness(file, frame, expected, sample);
}

// The same layout dropped onto the A-scan pane of a sheet that shows the
// file already: nested in that pane, it reads the plate's thickness as on a
// sheet of its own.
TEST_F(RasterLayouts, TheThicknessLayoutNestedInAPaneReadsThePlatesThickness)
{
    double expected = 0.0;
    double sample = 0.0;
    config::File* file = plate(QStringLiteral("nestedplate"), expected, sample);
    ASSERT_NE(sheetOf(file, QStringLiteral("1 PA \u2013 S/A/B/C"), VT::CScan), nullptr);
    std::unique_ptr<YLayoutDoc> thickness = builtinLayout(QStringLiteral("1 PA \u2013 Thickness"));
    ASSERT_TRUE(thickness);
    loadIntoPane(*thickness, VT::AScan, file);
    YViewFrame* frame = frameOf(VT::ThicknessBScan);
    ASSERT_NE(frame, nullptr);
    expectReadsThickness(file, frame, expected, sample);
}

config::File* RasterLayouts::plate(const QString& name, double& expected, double& sample, double wallOverThickness)
{
    config::File* file = encodedRaster(name, linearRaster(), plateSample);
    Transaction guard;
    auto* scan = static_cast<config::Scan*>(file->config()->scans()->children().first());
    const config::SampleAxis axis = config::SampleAxis::of(scan);
    sample = axis.spacing();
    expected = axis.pathOf(kBackWall);
    file->config()->part()->thickness()->setValue(datatype::Length(expected / wallOverThickness));
    return file;
}

void RasterLayouts::expectReadsThickness(config::File* file, YViewFrame* frame, double expected, double sample)
{
    {
        Transaction guard(true);
        zel::session::Cursor* master = frame->view()->masterCursor();
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->cursorType()->variantValue().toInt(), int(zel::enums::CursorType::Gate));
    }
    // The user puts the gate around the back wall: the A-scan's first
    // placement, in whole millimetres, has no width on a range this short.
    {
        Transaction guard;
        auto* gate = dynamic_cast<zel::session::Gate*>(frame->view()->masterCursor());
        ASSERT_NE(gate, nullptr);
        const int samples[] = {int(kBackWall) - 8, int(kBackWall) + 8};
        for (int i = 1; i >= 0; --i) {
            auto* point = static_cast<zel::session::CursorPos*>(gate->points()->children().at(i));
            (*point)[QStringLiteral("sample")]->setVariantValue(samples[i]);
            (*point)[QStringLiteral("amplitude")]->setVariantValue(25.0);
        }
    }
    // The four readings of the B-scan's cursor, once they hold a value.
    QMap<QString, double> readings;
    const auto read = [&] {
        readings.clear();
        Transaction guard(true);
        for (zel::param::Param* child : file->measurementsPool()->children()) {
            auto* value = dynamic_cast<config::MeasValue*>(child);
            if (!value || value->noData())
                continue;
            for (const char* stem : {"Min", "Max", "Avg", "Cur"}) {
                if (value->objectName().endsWith(QLatin1String(stem)))
                    readings[QLatin1String(stem)] = value->value().value();
            }
        }
        return readings.size() == 4 && readings.value(QStringLiteral("Cur")) > 0.0;
    };
    EXPECT_TRUE(waitUntil(read, 10000)) << readings.size() << " readings";
    for (auto it = readings.cbegin(); it != readings.cend(); ++it)
        EXPECT_NEAR(it.value(), expected, sample) << it.key().toStdString();
}

// Each index position's echo has a height of its own.
qint16 indexedSample(int frame, quint32, quint32 sample)
{
    return sample == 30 ? qint16(4000 + 9000 * (frame / 10)) : qint16(100);
}

// A raster of one scan is offered a merged layout, whose top view, with no
// box cursor, places each index position's data in its own band across the
// scan axis, in the order of the positions: a linear scan the one with the
// merged C-scan, a sectorial scan (which has no C-scan) the one without.
TEST_F(RasterLayouts, ARasterOfOneScanIsOfferedAMergedTopViewThatPlacesEachIndexPosition)
{
    const struct
    {
        const char* what;
        Raster raster;
        const char* layout;
        const char* notOffered;
    } cases[] = {
        {"linear", linearRaster(), "1 PA \u2013 S/Merged", nullptr},
        {"sectorial", sectorialRaster(), "1 PA \u2013 S/Merged Top", "1 PA \u2013 S/Merged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Raster& r = c.raster;
        ASSERT_EQ(r.scanPositions, 10);
        config::File* file = encodedRaster(QStringLiteral("oneraster_%1").arg(QLatin1String(c.what)), r, indexedSample);
        if (c.notOffered) {
            EXPECT_FALSE(offered(file).contains(QString::fromUtf8(c.notOffered)));
        }
        YViewFrame* frame = sheetOf(file, QString::fromUtf8(c.layout), VT::MergedTop);
        ASSERT_NE(frame, nullptr);
        YView* view = frame->view();
        ASSERT_TRUE(waitUntil(
            [&] {
                const zel::datasource::SliceList list = view->lastSliceList();
                return !list.slices.isEmpty() && list.receivedQty >= list.expectedQty && list.expectedQty > 0;
            },
            10000));
        RecordedViewHost::settle(view);
        const QImage shown = RecordedViewHost::grabView(frame);
        RecordedViewHost::saveScreenshot(shown, QStringLiteral("mergedtop_%1.png").arg(QLatin1String(c.what)));
        const auto colourOf = [&](int pass) {
            return view->renderData().colorTable().at(sampleToColorIndex(indexedSample(pass * 10, 0, 30)))
                | 0xFF000000u;
        };
        ASSERT_NE(colourOf(0), colourOf(1));
        ASSERT_NE(colourOf(1), colourOf(2));
        // Down a column in the middle of the scan axis: the bands of the
        // three positions, one after the other, whichever way the index axis
        // runs.
        const int x = shown.width() / 2;
        QList<int> order;
        for (int y = 0; y < shown.height(); ++y) {
            for (int pass = 0; pass < r.indexPositions; ++pass) {
                if (shown.pixel(x, y) == colourOf(pass) && (order.isEmpty() || order.last() != pass))
                    order << pass;
            }
        }
        if (!order.isEmpty() && order.first() == 2)
            std::reverse(order.begin(), order.end());
        EXPECT_EQ(order, (QList<int>{0, 1, 2}));
        dropSheets();
    }
}

// The largest value of the view's slices once its list is complete.
qint16 largestShown(YView* view)
{
    const zel::datasource::SliceList list = view->lastSliceList();
    qint16 most = 0;
    for (const zel::datasource::Slice& slice : list.slices)
        for (quint32 k = 0; k < slice.sampleQty(); ++k)
            most = std::max(most, slice.samples()[k]);
    return most;
}

void RasterLayouts::expectShowsEveryPositionsEcho(YView* view, const Raster& r)
{
    QSet<qint16> shown;
    const bool seen = waitUntil(
        [&] {
            shown.clear();
            for (const zel::datasource::Slice& slice : view->lastSliceList().slices)
                for (quint32 k = 0; k < slice.sampleQty(); ++k)
                    shown.insert(slice.samples()[k]);
            for (int pass = 0; pass < r.indexPositions; ++pass)
                if (!shown.contains(indexedSample(pass * r.scanPositions, 0, 30)))
                    return false;
            return true;
        },
        10000);
    QStringList values;
    for (qint16 v : shown)
        values << QString::number(v);
    EXPECT_TRUE(seen) << "shows " << values.join(QLatin1Char(' ')).toStdString();
}

// The merged layout's C-scan follows a gate of the layout's A-scan, as every
// C-scan layout's does, and so shows the gated echo of each index position.
TEST_F(RasterLayouts, TheMergedLayoutsCScanFollowsAGateAndShowsEachPositionsEcho)
{
    const Raster r = linearRaster();
    config::File* file = encodedRaster(QStringLiteral("mergedgate"), r, indexedSample);
    YViewFrame* frame = sheetOf(file, QStringLiteral("1 PA \u2013 S/Merged"), VT::MergedCScan);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    YViewFrame* ascan = frameOf(VT::AScan);
    ASSERT_NE(ascan, nullptr);
    {
        Transaction guard;
        zel::session::Cursor* master = view->masterCursor();
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->cursorType()->variantValue().toInt(), int(zel::enums::CursorType::Gate));
        EXPECT_EQ(master->ownerView()->variantValue().toString(), ascan->view()->viewName());
        // Moved over the echoes, as the user drags it: the end first, a
        // start beyond the end being held back to it.
        const int samples[] = {20, 40};
        for (int i = 1; i >= 0; --i) {
            auto* point = static_cast<zel::session::CursorPos*>(master->points()->children().at(i));
            point->calculateFromUTPos(samples[i], 0);
            (*point)[QStringLiteral("sample")]->setVariantValue(samples[i]);
            (*point)[QStringLiteral("amplitude")]->setVariantValue(1.0);
        }
    }
    expectShowsEveryPositionsEcho(view, r);
}

// The top view of the S/A/Top layout shows one index position at a time:
// moving the index slider (the master cursor's index frame) shows that
// position's data.
TEST_F(RasterLayouts, TheTopViewFollowsTheIndexSlider)
{
    const Raster r = linearRaster();
    config::File* file = encodedRaster(QStringLiteral("topindex"), r, indexedSample);
    YViewFrame* frame = sheetOf(file, QStringLiteral("1 PA \u2013 S/A/Top"), VT::Top);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    for (int pass : {0, 2, 1}) {
        SCOPED_TRACE(pass);
        {
            // As the slider sets it.
            Transaction guard;
            zel::session::Cursor* master = view->masterCursor();
            ASSERT_NE(master, nullptr);
            (*static_cast<zel::session::CursorPos*>(master->points()->children().first()))[QStringLiteral(
                "indexFrame")]
                ->setVariantValue(pass);
        }
        const qint16 echo = indexedSample(pass * r.scanPositions, 0, 30);
        EXPECT_TRUE(waitUntil([&] { return largestShown(view) == echo; }, 10000))
            << "shows " << largestShown(view) << " for " << echo;
    }
}

} // namespace
} // namespace viewtest
