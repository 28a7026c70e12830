// The thickness B-scans on a recorded plate: the gates that choose the
// measurement and the reference, the curves and their colours, the B-scan
// switch, the reference fractions of the depth axis and the export.
#include "viewfixture.h"

#include "views/class/kinds/ycscan.h"
#include "views/class/kinds/ythicknessbscan.h"
#include "views/class/kinds/ythicknessbscanenc.h"
#include "views/class/kinds/ythicknessbscanscrolling.h"
#include "views/class/kinds/ythicknessbscansettings.h"
#include "views/class/measureviewkinds.h"
#include "views/class/yviewcreators.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/draw/depthstages.h"
#include "views/draw/viewscandata.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "session/views/options/options2d.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>

#include <cmath>

namespace viewtest {
namespace {

constexpr int kFrames = 12;
constexpr quint32 kThicknessBeams = 16;
constexpr quint32 kThicknessSamples = 256;
constexpr int kFrontWall = 50;

// A plate: the front wall at sample 50, the back wall 50 + 4 beam + frame
// samples further.
int backWall(int frame, quint32 beam)
{
    return kFrontWall + 50 + 4 * int(beam) + frame;
}

qint16 plateSample(int frame, quint32 beam, quint32 sample)
{
    if (int(sample) == kFrontWall)
        return 8000;
    if (int(sample) == backWall(frame, beam))
        return 12000;
    return 200;
}

// Counts the critical updates.
template <class V> class Counted : public V
{
public:
    Counted(const QString& file, const QString& scan)
        : V(file, scan, QString())
    {
    }
    void updateParamSysCritical() override
    {
        // A restart of the feed (after a resize) runs it too; not counted.
        if (!mRestarting)
            ++criticalUpdates;
        V::updateParamSysCritical();
    }
    void restartDataFeed() override
    {
        mRestarting = true;
        V::restartDataFeed();
        mRestarting = false;
    }
    int criticalUpdates = 0;

private:
    bool mRestarting = false;
};

class ThicknessBScans : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        registerMeasureViewKinds();
        mFile = rasterFile(QStringLiteral("plate"), kFrames, kThicknessBeams, kThicknessSamples, plateSample);
    }

    template <class V> Counted<V>* thicknessView(int width = 240, int height = 256)
    {
        return makeView<Counted<V>>(mFile, width, height);
    }

    static void setOption(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        param::Param* options = view->viewEntry()->options();
        // An unchanged value answers false.
        (*options)[QLatin1String(name)]->setVariantValue(value);
        if (value.userType() == QMetaType::UInt)
            EXPECT_EQ((*options)[QLatin1String(name)]->variantValue().toInt(), value.toInt()) << name;
        else
            EXPECT_EQ((*options)[QLatin1String(name)]->variantValue().toString(), value.toString()) << name;
    }
    // The measurement gate behind the front wall, chosen as master.
    static void chooseMasterGate(YView* view)
    {
        session::Gate* gate = addGate(view, QStringLiteral("measure_") + view->viewName(), 80, 200, 25.0);
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
    }
    // The reference gate over the front wall.
    static void chooseReferenceGate(YView* view)
    {
        session::Gate* gate = addGate(view, QStringLiteral("reference_") + view->viewName(), 30, 70, 25.0);
        Transaction guard;
        view->viewEntry()->referenceCursor()->setVariantValue(gate->objectName());
    }
    static bool hasStage(YView* view, RenderStage stage)
    {
        view->rebuildRenderStages();
        return view->renderContext().contains(stage);
    }
    static int countPixels(const QImage& image, QRgb color)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFFu) == color ? 1 : 0;
        return n;
    }

    config::File* mFile = nullptr;
};

TEST(ThicknessLineColor, NoneNamesAndOtherTexts)
{
    const struct
    {
        const char* text;
        int color;
    } cases[] = {{"None", -1}, {"Red", 0xff3333}, {"White", 0xffffff}, {"Black", 0x000000}, {"Brown", 0x966208},
        {"Light Blue", 0x0080ff}, {"Pink", 0xff28ff}, {"no colour", 0x000000}, {"", 0x000000}};
    for (const auto& c : cases)
        EXPECT_EQ(YThicknessBScanSettings::lineColor(QLatin1String(c.text)), c.color) << c.text;
}

TEST_F(ThicknessBScans, TheFactoryMakesEachClassUnderItsName)
{
    const QStringList names = measureViewKindNames();
    for (const char* name : {"YThicknessBScan", "YThicknessBScanEnc", "YThicknessBScanScrolling",
             "YSensitivityCurveView", "YTcgCalibCurveView", "YWedgeDelayCurveView", "YAScan"}) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
        EXPECT_TRUE(YViewCreators::contains(QLatin1String(name))) << name;
    }
    std::unique_ptr<YView> view(
        YViewCreators::create(QStringLiteral("YThicknessBScan"), mFile->objectName(), scanOf(mFile), QString()));
    ASSERT_NE(dynamic_cast<YThicknessBScan*>(view.get()), nullptr);
    EXPECT_EQ(view->viewType(), 4);
    EXPECT_STREQ(view->metaObject()->className(), "YThicknessBScan");
}

TEST_F(ThicknessBScans, AReferenceGateRunsOneCriticalUpdateAndStartsTheDepthsAtIt)
{
    auto* view = thicknessView<YThicknessBScan>();
    chooseMasterGate(view);
    settle(view);
    float start = 0.0f, end = 0.0f;
    view->verticalRange(start, end);
    const float range = end - start;
    EXPECT_GT(range, 0.0f);
    EXPECT_FALSE(view->scanData().isThicknessReferenced());
    EXPECT_EQ(view->valueAt(0), 0.0);
    EXPECT_FALSE(view->verticalAxis().isFrameRelative());
    EXPECT_EQ(view->horizontalAxis().kind(), int(enums::Axis::Frame));
    EXPECT_EQ(view->verticalAxis().kind(), int(enums::Axis::Z));

    const int before = view->criticalUpdates;
    chooseReferenceGate(view);
    ASSERT_TRUE(waitUntil([&] { return view->scanData().isThicknessReferenced(); }, 3000));
    settle(view);
    EXPECT_EQ(view->criticalUpdates - before, 1);
    view->verticalRange(start, end);
    EXPECT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(end, range);
    EXPECT_TRUE(view->verticalAxis().isFrameRelative());

    // Each column's reference detection: the depth of its sample on the
    // digitiser's axis down the view's law (35 degrees here), as a fraction
    // of the range from the start path, so that the origin is the depth the
    // points' own depths are read in.
    ASSERT_TRUE(waitUntil([&] { return view->valueAt(0) != 0.0; }, 5000));
    {
        Transaction guard(true);
        const config::SampleAxis axis = config::SampleAxis::of(view->scan());
        const double startPath = view->scan()->paths().startPath()->value().value();
        const double rangePath = view->scan()->paths().rangePath()->value().value();
        const int law = view->masterCursor()->points()->count() > 0
            ? int((*view->masterCursor()->points())[0]->focalLaw()->value().value())
            : 0;
        const double depth = axis.pathOf(kFrontWall) * std::cos(view->scanData().lawAngleRad(law));
        EXPECT_GT(std::fabs(depth - axis.pathOf(kFrontWall)), 1e-3);
        EXPECT_NEAR(view->valueAt(0), (depth - startPath) / rangePath, 1e-12);
    }
    EXPECT_EQ(view->valueAt(-1), 0.0);
    EXPECT_EQ(view->valueAt(100000), 0.0);
    // A second selection of the same gate changes nothing.
    const int after = view->criticalUpdates;
    view->reconnectGatesOptions();
    EXPECT_EQ(view->criticalUpdates, after);
}

TEST_F(ThicknessBScans, TheExtractorMeasuresBetweenTheGatesAndColoursTheCurves)
{
    auto* view = thicknessView<YThicknessBScan>();
    chooseMasterGate(view);
    chooseReferenceGate(view);
    setOption(view, "minLineColor", QStringLiteral("Red"));
    setOption(view, "avgLineColor", QStringLiteral("None"));
    setOption(view, "depthPathMode", 1u);
    settle(view);
    zel::datasource::ExtractorSettings settings;
    {
        session::DatafeedMutexLocker lock(view);
        Transaction guard(true);
        view->extractorSettings(guard, settings);
    }
    EXPECT_TRUE(settings.secondGate.enabled);
    EXPECT_EQ(settings.secondGate.first, 80u);
    EXPECT_EQ(settings.secondGate.last, 200u);
    EXPECT_EQ(settings.secondGate.threshold, 4094);
    EXPECT_TRUE(settings.firstGate.enabled);
    EXPECT_EQ(settings.firstGate.first, 30u);
    EXPECT_EQ(settings.firstGate.last, 70u);
    EXPECT_FALSE(settings.depthAsAmplitude);
    EXPECT_EQ(view->renderData().thicknessColors()[1], 0xff3333);
    EXPECT_EQ(view->renderData().thicknessColors()[3], -1);

    // The thinnest wall is beam 0's: 50 samples plus the frame. A slow
    // machine may still show the pass from before the gates were chosen.
    ASSERT_TRUE(waitUntil(
        [&] {
            const zel::datasource::SliceList shown = view->lastSliceList();
            return shown.slices.size() > 0 && shown.slices.at(0).depthStats().windowStart == kFrontWall;
        },
        10000));
    const zel::datasource::SliceList list = view->lastSliceList();
    for (int frame = 0; frame < list.slices.size(); ++frame) {
        const zel::datasource::DepthStats stats = list.slices.at(frame).depthStats();
        EXPECT_EQ(stats.windowStart, kFrontWall) << frame;
        EXPECT_EQ(stats.minDepth, backWall(frame, 0) - kFrontWall) << frame;
        EXPECT_EQ(stats.maxDepth, backWall(frame, kThicknessBeams - 1) - kFrontWall) << frame;
    }
    const QImage red = grabbed(view);
    if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
        red.save(QDir(qEnvironmentVariable("ECHOPLAN_SCREENSHOTS")).filePath(QStringLiteral("thicknessbscan.png")));
    EXPECT_GT(countPixels(red, 0xff3333), 0);

    setOption(view, "minLineColor", QStringLiteral("None"));
    ASSERT_TRUE(waitUntil([&] { return view->renderData().thicknessColors()[1] == -1; }, 3000));
    EXPECT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    EXPECT_EQ(countPixels(grabbed(view), 0xff3333), 0);
}

// A gate whose end is typed past the last sample reads the echo on the beam,
// as the A-scan's gate does: 1,360 samples, a gate from 680 to 2 mm past the
// last sample, an echo at 1,210. The gate's end is cut to the last sample
// within the range, and the C-scan and the thickness B-scan find 1,210, not
// sample 0.
TEST_F(ThicknessBScans, AGateEndingPastTheBeamReadsTheEchoOnIt)
{
    constexpr quint32 kLong = 1360;
    constexpr quint32 kEcho = 1210;
    constexpr int kLongFrames = 3;
    constexpr quint32 kLongBeams = 4;
    config::File* file = rasterFile(QStringLiteral("long"), kLongFrames, kLongBeams, kLong,
        [](int, quint32, quint32 sample) { return qint16(sample == kEcho ? 12000 : sample == 0 ? 9000 : 200); });
    YView* views[] = {makeView<YCScan>(file, 200, 160), makeView<Counted<YThicknessBScan>>(file, 240, 256)};
    using Trigger = enums::GateTriggerReferenceType;
    for (YView* view : views) {
        SCOPED_TRACE(view->metaObject()->className());
        session::Gate* gate = addGate(view, QStringLiteral("late_") + view->viewName(), 680, int(kLong) - 1, 25.0);
        {
            Transaction guard;
            ASSERT_EQ(view->scan()->sampling().bucketsPerBeam()->value().value(), kLong);
            const config::SampleAxis axis = config::SampleAxis::of(view->scan());
            gate->endPoint()->metalPath()->setValue(datatype::TravelLength(axis.pathOf(kLong - 1) + 2.0));
            ASSERT_LE(gate->endPoint()->sample()->value().value(), int(kLong) - 1);
            ASSERT_GT(gate->endPoint()->sample()->value().value(), int(kEcho));
        }
        const bool thickness = dynamic_cast<YThicknessBScan*>(view) != nullptr;
        // Every beam of every frame: the C-scan's gated position, the
        // thickness B-scan's depth from sample 0.
        const auto readsTheEcho = [&] {
            const zel::datasource::SliceList list = view->lastSliceList();
            if (list.slices.size() != kLongFrames)
                return false;
            for (const zel::datasource::Slice& slice : list.slices) {
                if (thickness) {
                    const zel::datasource::DepthStats stats = slice.depthStats();
                    if (stats.missing || stats.windowLength != qint32(kEcho) || stats.minDepth != qint32(kEcho)
                        || stats.maxDepth != qint32(kEcho))
                        return false;
                } else if (slice.secondGateIndices() != QVector<qint32>(int(kLongBeams), qint32(kEcho))) {
                    return false;
                }
            }
            return true;
        };
        // The signed peak first, the search that read sample 0: before the
        // gate is chosen nothing reads the echo.
        const std::pair<Trigger::E, bool> triggers[]
            = {{Trigger::Peak, false}, {Trigger::Peak, true}, {Trigger::LeadingFlank, false}};
        for (const auto& [trigger, absolute] : triggers) {
            SCOPED_TRACE(testing::Message() << (trigger == Trigger::Peak ? "peak" : "leading flank")
                                            << (absolute ? ", absolute" : ", signed"));
            {
                Transaction guard;
                gate->triggeredBy()->setValue(Trigger::Value(trigger));
                gate->isAbsoluteTriggered()->setValue(BaseType<bool>(absolute));
                view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
            }
            settle(view);
            zel::datasource::ExtractorSettings settings;
            quint32 gateEnd = 0;
            {
                session::DatafeedMutexLocker lock(view);
                Transaction guard(true);
                view->extractorSettings(guard, settings);
                gateEnd = quint32(gate->endPoint()->sample()->value().value());
            }
            // The C-scan in amplitude mode takes the peak whatever the trigger.
            EXPECT_EQ(settings.secondGate.mode, thickness ? quint32(trigger) : 0u);
            EXPECT_EQ(settings.secondGate.absolute, absolute);
            EXPECT_EQ(settings.secondGate.first, 680u);
            EXPECT_EQ(settings.secondGate.last, gateEnd);
            EXPECT_TRUE(waitUntil(readsTheEcho, 10000));
        }
    }
}

TEST_F(ThicknessBScans, ShowBScanOffLeavesOnlyWhatEachClassDrawsWithout)
{
    auto* recorded = thicknessView<YThicknessBScan>();
    auto* encoded = thicknessView<YThicknessBScanEnc>();
    auto* scrolling = thicknessView<YThicknessBScanScrolling>();
    EXPECT_TRUE(recorded->showsBScan());
    EXPECT_TRUE(hasStage(recorded, &colorAndDrawStripeList16Bits));
    EXPECT_FALSE(hasStage(recorded, &clearDrawBuffer));
    EXPECT_TRUE(hasStage(recorded, &drawThicknessCurves));
    EXPECT_TRUE(hasStage(scrolling, &colorData16Bits));
    EXPECT_TRUE(hasStage(scrolling, &drawThicknessSegments));
    EXPECT_TRUE(hasStage(encoded, &colorData16BitsForEncoded) || hasStage(encoded, &colorData16BitsForDepthCScan));
    EXPECT_TRUE(hasStage(encoded, &drawThicknessSegments));

    for (YView* view : {static_cast<YView*>(recorded), static_cast<YView*>(encoded), static_cast<YView*>(scrolling)})
        setOption(view, "showBScan", false);
    ASSERT_TRUE(waitUntil([&] {
        return !recorded->showsBScan() && !encoded->showsBScan() && !scrolling->showsBScan();
    }, 3000));
    EXPECT_TRUE(hasStage(recorded, &clearDrawBuffer));
    EXPECT_FALSE(hasStage(recorded, &colorAndDrawStripeList16Bits));
    EXPECT_TRUE(hasStage(scrolling, &colorDataAsFiltered));
    EXPECT_FALSE(hasStage(scrolling, &colorData16Bits));
    EXPECT_FALSE(hasStage(encoded, &colorData16BitsForEncoded));
    EXPECT_FALSE(hasStage(encoded, &colorData16BitsForDepthCScan));
    EXPECT_TRUE(hasStage(encoded, &drawThicknessSegments));
}

TEST_F(ThicknessBScans, TheLiveClassesFollowTheGatesAndTheirTypes)
{
    auto* encoded = thicknessView<YThicknessBScanEnc>();
    auto* scrolling = thicknessView<YThicknessBScanScrolling>();
    EXPECT_EQ(encoded->viewType(), 5);
    EXPECT_EQ(scrolling->viewType(), 6);
    for (YView* view : {static_cast<YView*>(encoded), static_cast<YView*>(scrolling)}) {
        SCOPED_TRACE(view->metaObject()->className());
        EXPECT_EQ(view->positionAxes().size(), 2);
        EXPECT_EQ(view->positionAxes().at(0).axisKind, int(enums::Axis::FocalLaw));
        EXPECT_EQ(view->positionAxes().at(1).axisKind, int(enums::Axis::IndexEncoder));
        chooseReferenceGate(view);
        ASSERT_TRUE(waitUntil([&] { return view->scanData().isThicknessReferenced(); }, 3000));
        float start = 1.0f, end = 0.0f;
        view->verticalRange(start, end);
        EXPECT_EQ(start, 0.0f);
        // The columns carry no reference fraction.
        EXPECT_EQ(view->valueAt(0), 0.0);
    }
    EXPECT_STREQ(scrolling->metaObject()->superClass()->className(), "YView");
}

TEST_F(ThicknessBScans, TheExportWritesWhereItIsToldWithCodesAsEmptyCells)
{
    auto* view = thicknessView<YThicknessBScan>();
    chooseMasterGate(view);
    chooseReferenceGate(view);
    ASSERT_TRUE(waitUntil([&] { return view->lastSliceList().slices.size() > 0; }, 5000));
    settle(view);
    // The document finds its file through the widgets.
    widgetOf(view)->setProperty("fileId", mFile->objectName());
    const QString path = mDir.filePath(QStringLiteral("thickness.csv"));
    ASSERT_TRUE(view->exportToCSV(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One row per frame after the header lines; the filtered tail of each
    // column gives empty cells, the echoes in percent.
    ASSERT_GE(lines.size(), kFrames);
    const QString row = lines.at(lines.size() - kFrames);
    EXPECT_TRUE(row.contains(QStringLiteral(",,"))) << row.toStdString();
    // In amplitude mode (the default) every cell of a column holds its
    // thickness: 50 samples of 256 on frame 0.
    const QString level = QString::number(int(50.0 / kThicknessSamples * 16376) * 200.0 / 32752, 'g', 6);
    EXPECT_TRUE(row.startsWith(QStringLiteral("0,") + level + QLatin1Char(','))) << row.toStdString();
    EXPECT_EQ(row.count(level), 50) << row.toStdString();
    expectGoldenCsv(path, "thickness-bscan.csv");
    // A write that cannot happen reports it.
    EXPECT_FALSE(view->exportToCSV(mDir.filePath(QStringLiteral("missing/folder/thickness.csv"))));

    // Without a name the save dialog proposes the view type's text; a
    // cancelled dialog writes nothing.
    QString proposed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    EXPECT_FALSE(view->exportToCSV());
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_Thickness B-Scan.csv"))) << proposed.toStdString();
}

} // namespace
} // namespace viewtest
