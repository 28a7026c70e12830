// The projection and scrolling view kinds on recorded files: the classes the
// frame's factory makes for each stored type, what each kind extracts and
// colours with, the C-scan of a gated recording, the scrolling B-scan's
// strip and the conversions against the drawn pixels.

#include "sizedview.h"
#include "viewfixture.h"

#include "views/class/kinds/projectionsupport.h"
#include "views/class/kinds/registerprojectionviewkinds.h"
#include "views/class/kinds/ycscan.h"
#include "views/class/kinds/ydscanencscrolling.h"
#include "views/class/kinds/ydscan.h"
#include "views/class/kinds/yendview.h"
#include "views/class/kinds/yncsscan.h"
#include "views/class/kinds/yscrollingbscan.h"
#include "views/class/kinds/yscrollingcscan.h"
#include "views/class/kinds/yscrollingend.h"
#include "views/class/kinds/yscrollingtop.h"
#include "views/class/kinds/ytofdview.h"
#include "views/class/kinds/ytofdviewenc.h"
#include "views/class/kinds/ytopview.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewframe.h"
#include "views/draw/colorstages.h"
#include "views/draw/depthstages.h"
#include "views/draw/viewproperties.h"

#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/tofd.h"
#include "datasource/steps/extractorsettings.h"
#include "layout/layoutrecords.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/options/options2d.h"

#include <QDir>

#include <algorithm>
#include <thread>

namespace viewtest {
namespace {

class ViewKinds : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        registerProjectionViewKinds();
    }

    // A gate over [first, last] at `percent`, chosen as the view's master.
    static session::Gate* masterGate(YView* view, int first, int last, double percent)
    {
        session::Gate* gate = addGate(view, QStringLiteral("gate_") + view->viewName(), first, last, percent);
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
        return gate;
    }

    static StLayoutContext encodedContext()
    {
        StLayoutContext context;
        context.live = true;
        context.encoderSetup = 1;
        return context;
    }

    static QList<int> kindsOf(const YView* view)
    {
        QList<int> kinds;
        for (const ViewPositionAxis& a : view->positionAxes())
            kinds << a.axisKind;
        return kinds;
    }

    static QRgb paletteColor(const YView* view, qint16 value)
    {
        return view->renderData().colorTable().at(sampleToColorIndex(value));
    }
};

// Stored types, then the class each context makes of them: analysis, live
// time-based, live encoded. Empty: no class of these kinds.
struct FactoryCase
{
    std::initializer_list<int> types;
    const char* analysis;
    const char* timeBased;
    const char* encoded;
};

TEST_F(ViewKinds, TheFactoryMakesTheKindOfEveryStoredTypeInEachContext)
{
    const FactoryCase cases[] = {
        {{2, 3, 8, 18, 22, 24, 26}, "YDScan", "YScrollingBScan", "YDScanEncScrolling"},
        {{7, 19, 25}, "YCScan", "YScrollingCScan", "YCScanEnc"},
        {{14, 21, 28}, "YTopView", "YScrollingTop", "YTopViewEnc"},
        {{16, 20, 29}, "YEndView", "YScrollingEnd", "YEndViewEnc"},
        {{17}, "YNCSScan", "YNCSScan", "YNCSScan"},
        {{23, 27, 31}, "YTOFDView", "YScrollingTOFDScan", "YTOFDViewEnc"},
        {{36, 40}, "YMergedCScan", "YMergedCScan", "YMergedCScanEnc"},
        {{37}, "YMergedTopView", "YMergedTopView", "YMergedTopView"},
    };
    const QStringList mine = projectionViewKindNames();
    for (int type = -1; type <= 46; ++type) {
        const FactoryCase* expected = nullptr;
        for (const FactoryCase& c : cases)
            expected = std::find(c.types.begin(), c.types.end(), type) != c.types.end() ? &c : expected;
        StLayoutContext contexts[3];
        contexts[0].live = false;
        contexts[1].live = true;
        contexts[1].encoderSetup = 0;
        contexts[2].live = true;
        contexts[2].encoderSetup = 1;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "type " << type << " context " << k);
            const YViewFrame::FactoryRow row = YViewFrame::factoryRow(YViewFrame::adaptViewType(type, contexts[k]));
            const QString made = row.kind == YViewFrame::Creatable && row.className
                    && mine.contains(QLatin1String(row.className))
                ? QLatin1String(row.className)
                : QString();
            const char* want = !expected ? "" : k == 0 ? expected->analysis : k == 1 ? expected->timeBased : expected->encoded;
            EXPECT_EQ(made, QLatin1String(want));
            if (!made.isEmpty()) {
                EXPECT_TRUE(YViewCreators::contains(made));
            }
        }
    }
}

// Each kind's type, colour stage in amplitude and depth mode, and the
// master-cursor axes its extraction follows.
TEST_F(ViewKinds, EachKindHasItsTypeStagesAndFollowedAxes)
{
    config::File* file = dataFile(QStringLiteral("kinds"), 4);
    using A = enums::Axis;
    struct Case
    {
        const char* className;
        int type;
        RenderStage amplitude;
        RenderStage depth;
        QList<int> followed;
    };
    const Case cases[] = {
        {"YCScan", 7, &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthCScan16Bits, {A::IndexEncoder}},
        {"YDScan", 8, &colorAndDrawStripeList16Bits, &colorAndDrawStripeList16Bits, {A::FocalLaw, A::IndexEncoder}},
        {"YTopView", 14, &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthTop16Bits,
            {A::Amplitude, A::IndexEncoder}},
        {"YEndView", 16, &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthEnd16Bits,
            {A::Amplitude, A::IndexEncoder}},
        // It shows the frame under the master cursor: it follows the cursor there.
        {"YNCSScan", 17, &colorAndDrawData16Bits, &colorAndDrawData16Bits, {A::ScanEncoder, A::IndexEncoder}},
        {"YScrollingBScan", 18, &colorData16Bits, &colorData16Bits, {A::FocalLaw, A::IndexEncoder}},
        {"YScrollingCScan", 19, &colorData16Bits, &colorData16BitsForDepthCScan, {}},
        {"YScrollingEnd", 20, &colorData16Bits, &colorData16BitsForDepthEnd, {}},
        {"YScrollingTop", 21, &colorData16Bits, &colorData16BitsForDepthTop, {}},
        {"YScrollingTOFDScan", 23, &colorData16Bits, &colorData16Bits, {}},
        {"YCScanEnc", 25, &colorData16BitsForStripe, &colorData16BitsForDepthCScan, {A::IndexEncoder}},
        {"YDScanEncScrolling", 26, &colorData16BitsForEncoded, &colorData16BitsForEncoded,
            {A::FocalLaw, A::IndexEncoder}},
        {"YTOFDViewEnc", 27, &colorData16BitsForEncoded, &colorData16BitsForEncoded, {A::FocalLaw, A::IndexEncoder}},
        {"YTopViewEnc", 28, &colorData16BitsForStripe, &colorData16BitsForDepthTop, {A::Amplitude, A::IndexEncoder}},
        {"YEndViewEnc", 29, &colorData16BitsForStripe, &colorData16BitsForDepthEnd, {A::Amplitude, A::IndexEncoder}},
        {"YTOFDView", 31, &colorAndDrawStripeList16Bits, &colorAndDrawStripeList16Bits, {A::IndexEncoder}},
        {"YMergedCScan", 36, &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthCScan16Bits, {}},
        {"YMergedTopView", 37, &colorAndDrawStripeList16Bits, &colorAndDrawStripeListDepthTop16Bits, {A::Amplitude}},
        {"YMergedCScanEnc", 40, &colorData16BitsForStripe, &colorData16BitsForDepthCScan, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<YView> view(
            YViewCreators::create(QLatin1String(c.className), file->objectName(), scanOf(file), QString()));
        ASSERT_TRUE(view);
        EXPECT_STREQ(view->metaObject()->className(), c.className);
        EXPECT_EQ(view->viewType(), c.type);
        EXPECT_EQ(kindsOf(view.get()), c.followed);
        for (bool depth : {false, true}) {
            session::DatafeedMutexLocker lock(view.get());
            view->setDepthPathMode(depth ? enums::viewoptions::DepthAmplitude::DepthMode : enums::viewoptions::DepthAmplitude::AmplitudeMode);
            view->rebuildRenderStages();
            EXPECT_TRUE(view->renderContext().contains(depth ? c.depth : c.amplitude)) << depth;
        }
    }
    // The scrolling D-scan is a scrolling B-scan of the B-scan's type.
    std::unique_ptr<YView> dscan(YViewCreators::create(
        QLatin1String(YViewFrame::factoryRow(22).className), file->objectName(), scanOf(file), QString()));
    ASSERT_TRUE(dscan);
    EXPECT_STREQ(dscan->metaObject()->className(), "YScrollingBScan");
    EXPECT_EQ(dscan->viewType(), int(enums::View2dType::ScrollingBScan));
    // The encoded B-scan is an encoded D-scan, stored as such.
    std::unique_ptr<YView> bscan(YViewCreators::create(
        QLatin1String(YViewFrame::factoryRow(YViewFrame::adaptViewType(24, encodedContext())).className),
        file->objectName(), scanOf(file), QString()));
    ASSERT_TRUE(bscan);
    EXPECT_STREQ(bscan->metaObject()->className(), "YDScanEncScrolling");
    EXPECT_EQ(bscan->viewType(), int(enums::View2dType::EncodedDScan));
}

// The straightening window in samples of the time window, truncated.
TEST(TofdStraightening, TheWindowLiesAtTheLateralWaveWithinItsTolerance)
{
    struct Case
    {
        double start, stop, lateral, tolerance, samples;
        quint32 first, last, reference;
    };
    const Case cases[] = {
        {0.0, 8.0, 2.0, 1.0, 1024, 128, 384, 256},
        {1.0, 9.0, 3.0, 1.0, 800, 100, 300, 200},
        {0.0, 3.0, 1.0, 0.5, 100, 16, 50, 33},
        // Before the window, or no window at all: sample 0.
        {0.0, 8.0, -2.0, 1.0, 1024, 0, 0, 0},
        {5.0, 5.0, 5.0, 1.0, 1024, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lateral << " in [" << c.start << ", " << c.stop << "]");
        const projectionsupport::StraighteningWindow w
            = projectionsupport::straighteningWindow(c.start, c.stop, c.lateral, c.tolerance, c.samples);
        EXPECT_EQ(w.first, c.first);
        EXPECT_EQ(w.last, c.last);
        EXPECT_EQ(w.reference, c.reference);
    }
}

// The TOFD view's synchronisation and bands follow the scan's flags; a
// scan that is not TOFD gets the base settings and no band.
TEST_F(ViewKinds, TheTofdViewStraightensAndBandsAsTheScanSays)
{
    config::File* file = openFile(QStringLiteral("tofdview"));
    config::TOFD* tofd = nullptr;
    {
        Transaction guard;
        auto* probes = file->config()->probes();
        probes->addNamedChild(QStringLiteral("tx"), config::ProbeMono::staticClassName());
        probes->addNamedChild(QStringLiteral("rx"), config::ProbeMono::staticClassName());
        tofd = static_cast<config::TOFD*>(
            file->config()->scans()->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
        tofd->elements().probeNameTx()->setValue(QStringLiteral("tx"));
        tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
    }
    const QColor green(0, 128, 0, 64);
    const QColor orange(255, 165, 0, 80);
    struct Case
    {
        bool straighten, indicators, removal, removalIndicators;
        QList<QColor> bands;
    };
    const Case cases[] = {
        {true, true, false, false, {green}},
        {true, false, false, false, {}},
        {false, true, false, false, {}},
        {false, false, true, true, {orange}},
        {true, true, true, true, {green, orange}},
        {false, false, true, false, {}},
    };
    SizedView<YTOFDView> view(file->objectName(), QStringLiteral("tofd"));
    view.setPictureSize(200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.straighten << c.indicators << c.removal << c.removalIndicators);
        Transaction guard;
        tofd->activateStraightening()->setVariantValue(c.straighten);
        tofd->showStraighteningIndicators()->setVariantValue(c.indicators);
        tofd->lwRemovalActive()->setVariantValue(c.removal);
        tofd->lwRemovalIndicators()->setVariantValue(c.removalIndicators);
        ASSERT_EQ(tofd->activateStraightening()->variantValue().toBool(), c.straighten);
        ASSERT_EQ(tofd->lwRemovalActive()->variantValue().toBool(), c.removal);
        zel::datasource::ExtractorSettings settings;
        view.extractorSettings(guard, settings);
        EXPECT_EQ(settings.iftGate.enabled, c.straighten);
        const projectionsupport::StraighteningWindow expected = c.straighten
            ? projectionsupport::straighteningWindow(tofd->startTime()->value().value(),
                tofd->stopTime()->value().value(), tofd->lateralWavePosition()->value().value(),
                tofd->lateralWaveIFTTolerance()->value().value(), double(tofd->sampling().bucketsPerBeam()->value().value()))
            : projectionsupport::StraighteningWindow();
        EXPECT_EQ(settings.iftGate.first, expected.first);
        EXPECT_EQ(settings.iftGate.last, expected.last);
        EXPECT_EQ(settings.iftGate.reference, expected.reference);
        EXPECT_EQ(settings.iftGate.mode, 0u);
        EXPECT_EQ(view.renderData().overlayColors(), c.bands);
        ASSERT_EQ(view.renderData().overlayPolygons().size(), c.bands.size());
        for (const QPolygonF& band : view.renderData().overlayPolygons()) {
            // Closed, across the whole width in orientation 0.
            ASSERT_EQ(band.size(), 5);
            EXPECT_EQ(band.first(), band.last());
            EXPECT_EQ(band.at(1).x(), 200.0);
        }
    }
    // On a sectorial scan: the base settings, no band, no exception.
    YTOFDView plain(file->objectName(), scanOf(file));
    Transaction guard;
    zel::datasource::ExtractorSettings settings;
    EXPECT_NO_THROW(plain.extractorSettings(guard, settings));
    EXPECT_TRUE(plain.renderData().overlayPolygons().isEmpty());
    EXPECT_FALSE(settings.iftGate.enabled);
}

// The encoded beam views start at three pixels per frame; the view thread's
// slices ask the GUI thread for one cursor refresh however many come
// before it runs.
TEST_F(ViewKinds, TheEncodedBeamViewsCoalesceTheirCursorRefreshes)
{
    config::File* file = dataFile(QStringLiteral("beamviews"), 2);
    std::unique_ptr<YEncodedBeamView> views[] = {
        std::make_unique<YDScanEncScrolling>(file->objectName(), scanOf(file)),
        std::make_unique<YTOFDViewEnc>(file->objectName(), scanOf(file)),
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view->metaObject()->className());
        const ViewProperties* p = view->viewProperties();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->mSamplesPerPixel, 1.0f);
        EXPECT_EQ(p->mLinesPerPixel, 1.0f / 3.0f);
        EXPECT_EQ(p->mPixelsPerLine, 3.0f);
        EXPECT_EQ(p->mPixelsPerSample, 1.0f);
        for (int round = 1; round <= 2; ++round) {
            std::thread renderer([&] {
                for (int i = 0; i < 50; ++i)
                    view->beforeRenderSlices(zel::datasource::SliceList());
            });
            renderer.join();
            QCoreApplication::processEvents();
            EXPECT_EQ(view->cursorRefreshCount(), round);
        }
    }
}

// A value per (frame, beam) in the gate, smaller echoes outside it.
qint16 rasterSample(int frame, quint32 beam, quint32 sample)
{
    if (sample == 20)
        return qint16(1000 + 600 * frame + 40 * int(beam));
    if (sample == 50)
        return qint16(30000);
    return qint16(100);
}

// A time-based recording: one scan position per frame of the index line.
TEST_F(ViewKinds, TheCScanShowsTheGatedPeakOfEveryScanPositionAndBeam)
{
    constexpr int kFrames = 10;
    constexpr int kBeams = 16;
    config::File* file = rasterFile(QStringLiteral("raster"), kFrames, kBeams, 64, rasterSample);
    auto* view = makeView<YCScan>(file, 200, 160);
    {
        Transaction guard;
        masterGate(view, 10, 40, 1.0);
    }
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->renderCount() > 0; }, 5000));
    const QImage image = grabbed(view);
    if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
        image.save(QDir(qEnvironmentVariable("ECHOPLAN_SCREENSHOTS")).filePath(QStringLiteral("cscan.png")));
    // One list of the index line's frames.
    EXPECT_EQ(view->lastSliceList().slices.size(), kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int beam = 0; beam < kBeams; ++beam) {
            // The centre of the cell: scan positions across, beams down.
            const int x = int((frame + 0.5) * image.width() / kFrames);
            const int y = int((beam + 0.5) * image.height() / kBeams);
            EXPECT_EQ(image.pixel(x, y) | 0xFF000000u,
                paletteColor(view, rasterSample(frame, quint32(beam), 20)) | 0xFF000000u)
                << frame << "," << beam << " at " << x << "," << y;
        }
    }
    // The export writes where it is told, amplitude and depth documents alike
    // (the document finds the file through its window).
    widgetOf(view)->setProperty("fileId", file->objectName());
    for (bool depth : {false, true}) {
        view->setDepthPathMode(depth ? enums::viewoptions::DepthAmplitude::DepthMode : enums::viewoptions::DepthAmplitude::AmplitudeMode);
        const QString path = mDir.filePath(QStringLiteral("cscan%1.csv").arg(int(depth)));
        EXPECT_TRUE(view->exportToCSV(path)) << depth;
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << depth;
        EXPECT_GT(written.size(), 0) << depth;
    }
    view->setDepthPathMode(enums::viewoptions::DepthAmplitude::AmplitudeMode);
}

// A recording replays the scan line into the strip, one row per frame.
TEST_F(ViewKinds, TheScrollingBScanAddsOneRowPerFrameInBothModes)
{
    config::File* file = rasterFile(QStringLiteral("strip"), 30, 16, 64,
        [](int frame, quint32, quint32 sample) { return qint16(sample < 32 && frame % 2 == 0 ? 16376 : 0); });
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto* view = makeView<YScrollingBScan>(file, 64, 200, false);
        {
            Transaction guard;
            param::Param* options = view->viewEntry()->options();
            static_cast<param::Leaf*>((*options)[QStringLiteral("orientation")])
                ->setVariantValue(QVariant::fromValue(enums::viewoptions::Orientation::E(2)));
            static_cast<param::Leaf*>((*options)[QStringLiteral("scrollingMode")])
                ->setVariantValue(QVariant::fromValue(enums::viewoptions::ScrollingMode::E(mode)));
        }
        // The view takes the options on the GUI thread: before the shown
        // widget starts the feed, or their refresh would clear the strip
        // after the view thread drew rows of it.
        ASSERT_TRUE(waitUntil([&] { return view->orientation() == 2 && view->scrollingMode() == mode; }));
        widgetOf(view)->show();
        ASSERT_TRUE(waitUntil([&] { return view->viewThread()->renderCount() >= 30; }, 10000))
            << view->viewThread()->renderCount();
        const QImage image = grabbed(view);
        if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
            image.save(QDir(qEnvironmentVariable("ECHOPLAN_SCREENSHOTS"))
                           .filePath(QStringLiteral("scrollingbscan%1.png").arg(mode)));
        EXPECT_EQ(view->orientation(), 2);
        const ViewProperties* properties = view->viewProperties();
        if (mode == 0) {
            // Stacking: one row written from the top per rendered frame;
            // the strip is tall enough not to fold back.
            session::DatafeedMutexLocker lock(view);
            EXPECT_EQ(properties->mWritePosition, view->viewThread()->renderCount());
            EXPECT_GE(properties->mWritePosition, 30);
        }
        // Rows alternate bright and dark in the left half (the gated half of
        // each beam's samples), the right half stays dark.
        int bright = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            (qRed(image.pixel(10, y)) > 0xC0 ? bright : dark)++;
            EXPECT_LT(qRed(image.pixel(image.width() - 5, y)), 0x40) << y;
        }
        EXPECT_GE(bright, 14);
        EXPECT_GE(dark, 10);
        destroy(view);
    }
}

} // namespace
} // namespace viewtest
