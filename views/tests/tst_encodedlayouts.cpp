// The built-in layouts an encoded phased-array recording is offered, and
// what their C-scan and top view show once the layout's views are made on
// the reopened file as a sheet makes them: the data, also where the top
// view names no box cursor.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yviewframe.h"

#include "config/file.h"
#include "enums/catalogue.h"
#include "session/cursors/cursor.h"
#include "enums/viewenums.h"
#include "layout/ylayoutdoc.h"
#include "layout/ylayoutfilter.h"

#include <QHash>
#include <QSet>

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

class EncodedLayouts : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerViewKinds();
    }
    void TearDown() override
    {
        // Followers before the views whose cursors they follow.
        dropFrames();
        RecordedFixture::TearDown();
    }

    // The frames of a sheet, made in the order of its views on the analysed
    // file, as a sheet restores them.
    void loadSheet(YLayoutDoc& doc, config::File* file) { loadSheet(doc.mWindows[0][0], file); }
    void loadSheet(StSheetInfo& sheet, config::File* file)
    {
        StLayoutContext context;
        context.live = false;
        context.fileName = file->objectName();
        {
            Transaction guard(true);
            context.encoderSetup = file->config()->encoders()->setup()->value().toInt();
        }
        for (StViewInfo* info : sheet.views) {
            if (!info->is2dView())
                continue;
            auto frame = std::make_unique<YViewFrame>();
            frame->resize(480, 320);
            frame->loadViewInfo(info, context);
            ASSERT_NE(frame->view(), nullptr) << "view type " << info->subType;
            frame->show();
            mFrames.push_back({info->subType, std::move(frame)});
            mRecords.push_back(info);
        }
        QCoreApplication::processEvents();
    }

    // The n-th frame of that view type.
    YViewFrame* frameOf(int subType, int n = 0) const
    {
        for (const auto& f : mFrames) {
            if (f.first == subType && n-- == 0)
                return f.second.get();
        }
        return nullptr;
    }

    void dropFrames()
    {
        while (!mFrames.empty())
            mFrames.pop_back();
        mRecords.clear();
        QCoreApplication::processEvents();
    }

    std::vector<std::pair<int, std::unique_ptr<YViewFrame>>> mFrames;
    // The record each frame was made from, in the same order.
    std::vector<StViewInfo*> mRecords;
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
        dropFrames();
    }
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
        // Each beam gives up at most its last sample at the area's edge (and
        // one more where the edge's rounding falls short).
        EXPECT_GE(taken.size(), int(scan.beams * (scan.samples - 2))) << settings.stripes.size() << " stripes";
        for (quint32 beam : {0u, scan.beams / 2, scan.beams - 1})
            EXPECT_TRUE(taken.contains(qint32(beam * scan.samples + scan.samples / 2))) << "beam " << beam;
        mHost.close(frame);
    }
}

} // namespace
} // namespace viewtest
