// The scrolling bases and the C-scan gate handler on recorded files: the
// stage each orientation and scrolling mode draws with, the strip after a
// long recording, the stripe's gate level, and the gate windows a C-scan
// extracts with as its chosen gates change.

#include "viewfixture.h"

#include "views/class/bases/ycscanextractionsettingshandler.h"
#include "views/class/bases/yscrollingstripe.h"
#include "views/draw/colorstages.h"
#include "views/draw/gridstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/viewproperties.h"
#include "views/process/limitsprocess.h"
#include "views/tests/testscrollingview.h"

#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

#include <QDir>

namespace viewtest {
namespace {

// A scrolling C-scan kind: the stripe base with the plain test steps.
class TestScrollingStripe : public YScrollingStripe
{
public:
    TestScrollingStripe(const QString& fileId, const QString& scanRefId)
        : YScrollingStripe(enums::View2dType::ScrollingCScan, fileId, scanRefId,
            cursor::Axis(enums::Axis::FocalLaw), QString(), TestNcView::steps())
    {
    }
    ~TestScrollingStripe() override { disconnectDataFeed(); }
    void horizontalRange(float& first, float& second) override
    {
        guardedRange(first, second, [&] { FindLimitsForScrollingView(scanData(), renderRecord(), first, second); });
    }
    void verticalRange(float& first, float& second) override { first = 0.0f, second = 1.0f; }
    void cursorPosToPixel(session::CursorPos*, int& x, int& y) override { x = y = 0; }
};

// Counts the thread-settings requests that reach the view.
class CountingView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    void updateViewThreadSettings() override
    {
        ++requests;
        TestNcView::updateViewThreadSettings();
    }
    int requests = 0;
};

class ScrollingBases : public ViewFixture
{
protected:
    static session::Gate* addGate(YView* view, const QString& name, int points = 2)
    {
        Transaction guard;
        session::CursorList* list = view->session()->cursors();
        list->beginChildrenChange();
        auto* gate = new session::Gate(
            list, name, -1, enums::CursorType::Gate, view->cursorManager().axisPair(), view->viewName());
        list->endChildrenChange();
        for (int i = 0; i < points; ++i)
            gate->points()->addChild();
        return gate;
    }
    static void setPoint(session::Gate* gate, int index, int sample, double amplitude)
    {
        Transaction guard;
        auto* point = static_cast<session::CursorPos*>(gate->points()->children().at(index));
        (*point)[QStringLiteral("sample")]->setVariantValue(sample);
        (*point)[QStringLiteral("amplitude")]->setVariantValue(amplitude);
    }
    static void choose(YView* view, const char* which, const QString& name)
    {
        Transaction guard;
        session::View2dData* entry = view->viewEntry();
        param::Leaf* leaf = QByteArray(which) == "master"
            ? static_cast<param::Leaf*>(entry->masterCursor())
            : static_cast<param::Leaf*>(entry->referenceCursor());
        leaf->setVariantValue(name);
    }
    static void setDepthMode(YView* view, bool depth)
    {
        using Mode = enums::viewoptions::DepthAmplitude;
        Transaction guard;
        view->viewEntry()->options()->depthPathMode()->setValue(
            Mode::Value(depth ? Mode::DepthMode : Mode::AmplitudeMode));
    }
    static datasource::ExtractorSettings extract(YCScanExtractionSettingsHandler& handler)
    {
        datasource::ExtractorSettings settings;
        handler.fillExtractorSettings(settings);
        return settings;
    }
    // Runs the events until the view's request count moves past `from`.
    bool requestedAfter(CountingView* view, int from)
    {
        return waitUntil([&] { return view->requests > from; }, 2000);
    }
};

TEST_F(ScrollingBases, EachOrientationAndScrollingModeDrawsWithItsStage)
{
    auto* view = makeView<TestScrollingView>(dataFile(QStringLiteral("modes"), 3), 200, 100, false);
    struct Case
    {
        int orientation;
        int mode;
        RenderStage expected;
    };
    const Case cases[] = {
        { 0, 0, &scrollStackingHorizontal },
        { 1, 1, &scrollSmoothHorizontal },
        { 2, 0, &scrollStackingVertical },
        { 3, 1, &scrollSmoothVertical },
        { 0, 2, nullptr },
        { 4, 0, nullptr },
    };
    const QList<RenderStage> scrolling = { &scrollStackingHorizontal, &scrollSmoothHorizontal,
        &scrollStackingVertical, &scrollSmoothVertical };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << "/" << c.mode);
        session::DatafeedMutexLocker lock(view);
        view->setOrientation(c.orientation, false);
        view->setScrollingMode(c.mode);
        view->rebuildRenderStages();
        const QList<RenderStage>& stages = view->renderContext();
        int drawn = 0;
        for (RenderStage stage : stages)
            drawn += scrolling.contains(stage) ? 1 : 0;
        if (c.expected) {
            EXPECT_TRUE(stages.contains(c.expected));
            EXPECT_EQ(drawn, 1);
        } else {
            EXPECT_EQ(drawn, 0);
        }
        EXPECT_TRUE(stages.contains(&colorData16Bits));
        EXPECT_EQ(stages.last(), &drawViewGrid);
    }
}

// Every frame of a long recording is one line of the stacking strip.
TEST_F(ScrollingBases, TheStripAfterThreeHundredSlicesIsFullOfData)
{
    config::File* file = dataFile(QStringLiteral("long"), 300, 16, 256,
        [](quint32, quint32 sample) { return qint16(sample < 128 ? 16376 : 0); });
    auto* view = makeView<TestScrollingView>(file, 240, 128);
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->renderCount() >= 300; }, 20000))
        << view->viewThread()->renderCount();
    // The start-up may bring a second pass, which writes the recording on
    // along the same strip; a restart can end the first before its last
    // frame, never the last pass.
    ASSERT_TRUE(settle(view));
    const int slices = view->viewThread()->renderCount();
    ASSERT_EQ(view->viewThread()->lastPassRenderCount(), 300) << slices;
    const QImage image = grabbed(view);
    if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
        image.save(
            QDir(qEnvironmentVariable("ECHOPLAN_SCREENSHOTS")).filePath(QStringLiteral("scrolling.png")));
    // Slices 1 to 240 fill the strip, each 120 after that move it back by
    // half and write on from there: after 300, 60 past the middle.
    const int written = 120 + (slices - 241) % 120 + 1;
    const ViewProperties* properties = view->viewProperties();
    EXPECT_EQ(properties->mScrollBlock, 120);
    EXPECT_EQ(properties->mWritePosition, written);
    if (slices == 300) {
        EXPECT_EQ(written, 180);
    }
    // The bright upper half of each beam runs along the written part; the
    // freed lines after it and the lower half stay dark.
    for (int x : { 0, 119, 120, written - 1 }) {
        EXPECT_GT(qRed(image.pixel(x, 10)), 0xC0) << x;
        EXPECT_LT(qRed(image.pixel(x, image.height() - 10)), 0x40) << x;
    }
    if (written < 240) {
        for (int x : { written, 239 })
            EXPECT_LT(qRed(image.pixel(x, 10)), 0x40) << x;
    }
}

TEST_F(ScrollingBases, TheStripeFollowsTheGateLevelAndRestartsEmpty)
{
    config::File* file = dataFile(QStringLiteral("stripe"), 3);
    auto* view = makeView<TestScrollingStripe>(file, 200, 100, false);
    session::Gate* gate = addGate(view, QStringLiteral("level"));
    choose(view, "master", QStringLiteral("level"));
    struct Case
    {
        double percent;
        qint16 level;
    };
    for (const Case& c : { Case { 100.0, 16376 }, Case { 50.0, 8188 } }) {
        setPoint(gate, 0, 10, c.percent);
        view->updateParamSysMeasure();
        EXPECT_EQ(view->renderData().threshold(), c.level);
        EXPECT_TRUE(view->resizePending());
    }
    // A cursor without points keeps the level.
    addGate(view, QStringLiteral("empty"), 0);
    choose(view, "master", QStringLiteral("empty"));
    view->updateParamSysMeasure();
    EXPECT_EQ(view->renderData().threshold(), 8188);
    // The box extraction is not a stripe's: no stripes, no level in the
    // settings.
    datasource::ExtractorSettings settings;
    {
        Transaction t;
        view->extractorSettings(t, settings);
    }
    EXPECT_TRUE(settings.stripes.isEmpty());
    EXPECT_EQ(settings.amplitudeThreshold, 0);
}

TEST_F(ScrollingBases, TheGateHandlerExtractsTheChosenGatesAndFollowsTheChoice)
{
    config::File* file = dataFile(QStringLiteral("cscan"), 3);
    auto* view = makeView<CountingView>(file, 200, 100, false);
    session::Gate* first = addGate(view, QStringLiteral("first"));
    session::Gate* second = addGate(view, QStringLiteral("second"));
    setPoint(first, 0, 20, 50.0);
    setPoint(first, 1, 60, 0.0);
    setPoint(second, 0, 100, 100.0);
    setPoint(second, 1, 140, 0.0);
    {
        Transaction guard;
        second->triggeredBy()->setValue(
            enums::GateTriggerReferenceType::Value(enums::GateTriggerReferenceType::LeadingFlank));
    }
    choose(view, "master", QStringLiteral("first"));
    YCScanExtractionSettingsHandler handler(view);
    {
        Transaction guard;
        handler.subscribeToParamSys();
    }

    // No reference gate: window 1 is off and flank-triggered.
    datasource::ExtractorSettings s = extract(handler);
    EXPECT_FALSE(s.firstGate.enabled);
    EXPECT_EQ(s.firstGate.mode, 1u);
    EXPECT_EQ(s.firstGate.first + s.firstGate.last + quint32(s.firstGate.threshold), 0u);
    EXPECT_EQ(s.secondGate.first, 20u);
    EXPECT_EQ(s.secondGate.last, 60u);
    EXPECT_EQ(s.secondGate.threshold, 8188);

    // The master changes: the old gate's start no longer asks for settings,
    // the new one's does.
    int before = view->requests;
    choose(view, "master", QStringLiteral("second"));
    ASSERT_TRUE(requestedAfter(view, before));
    QCoreApplication::processEvents();
    before = view->requests;
    setPoint(first, 0, 25, 50.0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->requests, before);
    setPoint(second, 0, 105, 100.0);
    EXPECT_TRUE(requestedAfter(view, before));

    // Depth mode keeps the gate's flank trigger; amplitude mode extracts the
    // peak.
    setDepthMode(view, true);
    s = extract(handler);
    EXPECT_EQ(s.secondGate.first, 105u);
    EXPECT_EQ(s.secondGate.threshold, 16376);
    EXPECT_EQ(s.secondGate.mode, 1u);
    setDepthMode(view, false);
    EXPECT_EQ(extract(handler).secondGate.mode, 0u);

    // A reference gate fills window 1; a master that is no gate leaves
    // window 2 absent.
    choose(view, "reference", QStringLiteral("first"));
    choose(view, "master", QString());
    s = extract(handler);
    EXPECT_TRUE(s.firstGate.enabled);
    EXPECT_EQ(s.firstGate.first, 25u);
    EXPECT_EQ(s.firstGate.mode, 0u);
    EXPECT_EQ(s.secondGate.mode, 1u);
    EXPECT_EQ(s.secondGate.first, 0u);
    EXPECT_FALSE(s.reverseBeams);
}

} // namespace
} // namespace viewtest
