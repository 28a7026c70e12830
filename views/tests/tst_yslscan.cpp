// The sectorial and linear scan view on recorded files: its registration,
// geometry, image, stages and conversions, zoom and state, the angle ruler
// and the weld outline on the file's tree, and what it shows.

#include "viewfixture.h"

#include "views/class/yslscan/circularruleritem.h"
#include "views/class/yslscan/centeredtextitem.h"
#include "views/class/yslscan/genericscanitembrusher.h"
#include "views/class/yslscan/linearscanitembrusher.h"
#include "views/class/yslscan/registerslscanviewkind.h"
#include "views/class/yslscan/scanitem.h"
#include "views/class/yslscan/scrollbar.h"
#include "views/class/yslscan/sectorialscanview.h"
#include "views/class/yslscan/welditem.h"
#include "views/class/yslscan/yslscan.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewframe.h"
#include "views/draw/colorstages.h"

#include "config/geometry/part.h"
#include "config/geometry/weld.h"
#include "config/prefs.h"
#include "config/scans/lscan.h"
#include "paramsys/system.h"

#include <QGraphicsScene>
#include <QWheelEvent>

#include <cmath>
#include <set>

namespace viewtest {
namespace {

// Shared ground for the tests below. The tests build a view on a recorded or opened file, change
// parameters inside a Transaction, then let the queued refreshes run (drain, or waitUntil polling
// with drain inside) before they look at items, transforms or pixels. Reads of parameters use
// Transaction guard(true). The helpers are static and keep no state of their own.
class SLScanView : public ViewFixture
{
protected:
    // The base set-up comes first, then the view kind is registered. SetUp runs before each test,
    // so when several tests share a process the registration is called repeatedly and has to
    // tolerate that.
    void SetUp() override
    {
        ViewFixture::SetUp();
        registerSLScanViewKind();
    }

    // Looks the option up on the view's own entry and opens no transaction itself. Each caller
    // here already holds one, for reading or for writing.
    static param::Param* option(YView* view, const char* name)
    {
        return (*view->viewEntry()->options())[QLatin1String(name)];
    }
    // Opens its own transaction for a single option. Tests that change several parameters at once
    // use option() under one guard instead.
    static void setOption(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        option(view, name)->setVariantValue(value);
    }
    // The palette lives in the preferences of the one System instance, not in a view, so a change
    // reaches beyond the view under test. The ruler test puts palette 0 back for that reason.
    static void setPalette(int palette)
    {
        Transaction guard;
        auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
        prefs->uiPalette().setValue(enums::Prefs::UIPalette::E(palette));
    }
    // Takes the expected colour through the view's own table and the same sample-to-index step, so
    // the tests do not hard-code palette entries. Comparisons with a grabbed image add 0xFF000000,
    // because pixels there are opaque.
    static QRgb paletteColor(const YView* view, qint16 value)
    {
        return view->renderData().colorTable().at(sampleToColorIndex(value));
    }
    // The cast is unchecked: it relies on the ruler having no children but its text labels. The
    // texts come in child order, which the tests compare exactly.
    static QStringList labelTexts(const YSLScan* view)
    {
        QStringList texts;
        for (QGraphicsItem* child : view->rulerItem()->childItems())
            texts << static_cast<CenteredTextItem*>(child)->text();
        return texts;
    }
    // Runs the queued refreshes of the scene items.
    static void drain()
    {
        // A fixed number of passes, not a wait for a result. Where a test needs a certain state it
        // calls this inside waitUntil, which repeats it until the condition holds.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Sets the angle delta and leaves the pixel delta null, so the zoom has to work from the
    // angle. One notch is 120 units. sendEvent delivers synchronously, so the effect can be
    // checked straight after the call.
    static void sendWheel(YView* view, int delta, QPointF at = QPointF(100, 60))
    {
        QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->widget(), &event);
    }
};

// One value per beam, the same for its whole depth, so any sample of a beam must show the same
// colour. Beam 0 gives 1000 and beam 15 gives 23500; beam 21 (32500) is the last that fits a
// qint16.
qint16 beamValue(quint32 beam, quint32)
{
    return qint16(1000 + 1500 * int(beam));
}

TEST_F(SLScanView, IsTheFactorysClassForTypesZeroAndNineWithItsAxesAndStages)
{
    for (int type : {0, 9})
        EXPECT_STREQ(YViewFrame::factoryRow(type).className, "YSLScan") << type;
    ASSERT_TRUE(YViewCreators::contains(QStringLiteral("YSLScan")));
    config::File* file = dataFile(QStringLiteral("kind"), 2);
    std::unique_ptr<YView> view(YViewCreators::create(QStringLiteral("YSLScan"), file->objectName(), scanOf(file), QString()));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->viewType(), 0);
    QList<int> kinds;
    for (const ViewPositionAxis& a : view->positionAxes())
        kinds << a.axisKind;
    EXPECT_EQ(kinds, (QList<int> {enums::Axis::ScanEncoder, enums::Axis::IndexEncoder}));
    const auto* sl = static_cast<YSLScan*>(view.get());
    // The first cast would also accept a class derived from the generic brusher, so the second one
    // rules out the linear brusher separately.
    EXPECT_NE(dynamic_cast<GenericScanItemBrusher*>(sl->scanItem()->brusher()), nullptr);
    EXPECT_EQ(dynamic_cast<LinearScanItemBrusher*>(sl->scanItem()->brusher()), nullptr);
    for (bool envelope : {false, true}) {
        // The stage list is rebuilt and read under one hold of the data lock, as renderContext()
        // returns a reference that a rebuild changes.
        session::DatafeedMutexLocker lock(view.get());
        view->setEnvelopeDisplay(envelope);
        view->rebuildRenderStages();
        const QList<RenderStage>& stages = view->renderContext();
        // The two colour stages exclude each other: the 16-bit one without envelope, the envelope
        // one with it. The image stage closes the list in both modes.
        EXPECT_EQ(stages.contains(&colorData16Bits), !envelope) << envelope;
        EXPECT_EQ(stages.contains(&YSLScan::envelopeColorStage), envelope) << envelope;
        EXPECT_EQ(stages.last(), &YSLScan::imageStage);
    }
}

// The last argument of makeView leaves the widget unshown, so the grid and the image are checked
// before a frame has been drawn.
TEST_F(SLScanView, BuildsItsGridAndATransparentImageFromTheScansOutputs)
{
    config::File* file = dataFile(QStringLiteral("geometry"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200, false);
    const SectorialScanGrid& grid = view->grid();
    // Width is samples per beam and height is beams, so a point's index is beam * 256 + sample.
    EXPECT_EQ(grid.size(), QSize(256, 16));
    EXPECT_TRUE(grid.isValid());
    {
        // The image can be replaced when the scan changes, so it is read under the data lock.
        session::DatafeedMutexLocker lock(view);
        ASSERT_TRUE(view->image());
        EXPECT_EQ(view->image()->size(), QSize(256, 16));
        EXPECT_EQ(view->image()->format(), QImage::Format_ARGB32_Premultiplied);
        // Before the first frame: transparent.
        bool transparent = true;
        // In a premultiplied ARGB image a pixel value of 0 means fully transparent, so this also
        // catches uninitialised memory and an opaque black fill.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 256; ++x)
                transparent = transparent && view->image()->pixel(x, y) == 0;
        EXPECT_TRUE(transparent);
    }
    EXPECT_TRUE(view->scanItem()->brusher()->isReady());
    // Sample points of the grid are the scan's, as (x, 0, z).
    Transaction guard(true);
    // The reference is used within the reading transaction above, which stays open to the end of
    // the test.
    const QList<QPointF>& samples = view->scan()->focalLaws().samplePoints()->value();
    ASSERT_EQ(samples.size(), grid.points().size());
    // Index 300 is beam 1, sample 44 (256 + 44), so a grid with beams and samples swapped would
    // not pass unnoticed as it might at index 0. The scan holds doubles and the grid floats, hence
    // the cast. The scan's second coordinate becomes z.
    EXPECT_FLOAT_EQ(grid.points()[300].x(), float(samples[300].x()));
    EXPECT_FLOAT_EQ(grid.points()[300].z(), float(samples[300].y()));
    EXPECT_EQ(grid.points()[300].y(), 0.0f);
}

TEST_F(SLScanView, MapsSamplesToPixelsAndNoneOrBeyondTheGridToZero)
{
    config::File* file = dataFile(QStringLiteral("map"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    // The mapping goes through the scene view's transform, so the test waits until that view has a
    // usable size.
    ASSERT_TRUE(waitUntil([&] { return view->sceneView()->isLargeEnough(); }));
    struct Case { int sample; int beam; bool zero; };
    // A sample outside the range is clamped, a beam outside it is refused. Sample 999 of beam 3
    // becomes 255, point 3 * 256 + 255 = 1023, and sample -5 becomes point 768. Beams -1 and 16
    // lie just outside 0 to 15 and give pixel (0, 0).
    const Case cases[] = {{10, 3, false}, {-5, 3, false}, {999, 3, false}, {10, -1, true}, {10, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << "," << c.beam);
        ViewDataPoint point;
        point.sample = c.sample;
        // For this view the point's value field carries the beam index, not an amplitude.
        point.value = c.beam;
        view->dataPointToPixel(point);
        if (c.zero) {
            EXPECT_EQ(point.x, 0);
            EXPECT_EQ(point.y, 0);
            continue;
        }
        const int clamped = qBound(0, c.sample, 255);
        const QVector3D p = view->grid().points()[c.beam * 256 + clamped];
        // The scene is the x-z plane of the grid, so z serves as the scene's vertical coordinate.
        EXPECT_EQ(QPoint(point.x, point.y), view->sceneView()->mapFromScene(QPointF(p.x(), p.z())));
    }
}

TEST_F(SLScanView, ShowsEveryBeamInItsPaletteColourInEachOrientation)
{
    config::File* file = dataFile(QStringLiteral("shown"), 2, 16, 256, beamValue);
    auto* view = makeView<YSLScan>(file, 320, 240);
    for (int orientation : {0, 1, 2, 3}) {
        SCOPED_TRACE(orientation);
        setOption(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(orientation)));
        // The option reaches the scene view through queued refreshes, so both the orientation and
        // the mirroring are polled. Of the four orientations, 1 alone is expected to be mirrored.
        ASSERT_TRUE(waitUntil([&] {
            drain();
            return view->orientation() == orientation && view->sceneView()->isMirrored() == (orientation == 1);
        }));
        // A fresh frame is requested after the new orientation is in place; otherwise the grab
        // could still hold the picture of the previous one.
        ASSERT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
        const QImage shown = grabbed(view);
        int checked = 0;
        for (int beam : {0, 5, 10, 15}) {
            // Samples where a beam's strip is wider than a pixel: near the
            // apex a pixel takes its neighbour's colour.
            for (int sample : {128, 160, 192}) {
                ViewDataPoint point;
                point.sample = sample;
                point.value = beam;
                view->dataPointToPixel(point);
                ASSERT_TRUE(shown.rect().contains(point.x, point.y)) << beam << "," << sample;
                // Exact equality works because the recording is constant along a beam: at beam 5
                // each of the three samples must have the colour of 8500.
                EXPECT_EQ(shown.pixel(point.x, point.y), paletteColor(view, beamValue(quint32(beam), 0)) | 0xFF000000u)
                    << "beam " << beam << " sample " << sample;
                ++checked;
            }
        }
        EXPECT_EQ(checked, 12);
    }
}

// A reflector at beam 7, samples 120 to 131, in a quiet recording.
qint16 reflectorValue(quint32 beam, quint32 sample)
{
    // The whole && chain is the condition of the ?:, so both the beam and the sample range must
    // match. The upper bound is exclusive.
    return beam == 7 && sample >= 120 && sample < 132 ? qint16(20000) : qint16(400);
}

TEST_F(SLScanView, TheRecordedReflectorTheWeldCentreLineAndTheRulerShow)
{
    config::File* file = dataFile(QStringLiteral("reflector"), 3, 16, 256, reflectorValue);
    auto* view = makeView<YSLScan>(file, 480, 360);
    {
        // Both overlays and the weld type change in one transaction, and the wait below then looks
        // for both items to be visible.
        Transaction guard;
        file->config()->part()->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::E(0)));
        option(view, "partOverlay")->setVariantValue(true);
        option(view, "circularRuler")->setVariantValue(true);
    }
    ASSERT_TRUE(waitUntil([&] { drain(); return view->rulerItem()->isVisible() && view->weldItem()->isVisible(); }));
    ASSERT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    const QImage shown = grabbed(view);
    // The reflector where the scan's sample points put it, in the colour of
    // its recorded amplitude, within 2 pixels.
    ViewDataPoint point;
    // Sample 126 lies in the middle of the reflector's 120 to 131, so the tolerance of 2 pixels is
    // spent on rounding and not on its edge.
    point.sample = 126;
    point.value = 7;
    view->dataPointToPixel(point);
    const QRgb want = paletteColor(view, reflectorValue(7, 126)) | 0xFF000000u;
    bool found = false;
    // Searches 5 by 5 pixels around the mapped point. The bounds are tested before each read,
    // because a pixel outside a QImage cannot be read.
    for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx)
            found = shown.rect().contains(point.x + dx, point.y + dy) && shown.pixel(point.x + dx, point.y + dy) == want;
    EXPECT_TRUE(found) << point.x << "," << point.y;
    // The tolerance alone could be met by a neighbour, so the mapped pixel itself must at least
    // not show the quiet level.
    EXPECT_NE(shown.pixel(point.x, point.y), paletteColor(view, 400) | 0xFF000000u);
    // The weld centre line, dashed, in its blue, where it crosses the view.
    const QLineF centre = view->weldItem()->lines().first();
    // The line is vertical, so its x is mapped once and the loop runs down the full height. A
    // dashed line has gaps, hence a count instead of a test at one row; a column on either side
    // absorbs rounding.
    const QPoint top = view->sceneView()->mapFromScene(QPointF(centre.x1(), view->appliedSceneRect().top()));
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (shown.rect().contains(top.x() + dx, y) && shown.pixel(top.x() + dx, y) == qRgb(0, 128, 255))
                ++blue;
    // The blue is demanded only if the line's column falls inside the grabbed image.
    if (shown.rect().contains(top.x(), shown.height() / 2)) {
        EXPECT_GT(blue, 0);
    }
    EXPECT_EQ(labelTexts(view), (QStringList {QStringLiteral("35°"), QStringLiteral("40°"), QStringLiteral("45°"),
                                    QStringLiteral("50°")}));
}

TEST_F(SLScanView, TheWheelZoomsByWholeNotchesInTheDirectionOfItsSign)
{
    config::File* file = dataFile(QStringLiteral("wheel"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    SectorialScanView* scene = view->sceneView();
    ASSERT_TRUE(waitUntil([&] { drain(); return scene->isLargeEnough() && scene->fitScale() > 0.0; }));
    // Starts from the fitted scale, against which the steps below are measured.
    scene->fitSceneInView();
    const double fit = scene->fitScale();
    // A high-resolution wheel: three forward steps of 40 make one notch in.
    sendWheel(view, 40);
    sendWheel(view, 40);
    EXPECT_FALSE(scene->isZoomed());
    sendWheel(view, 40);
    EXPECT_TRUE(scene->isZoomed());
    // The absolute value is taken because a mirrored view has a negative horizontal scale.
    EXPECT_NEAR(std::fabs(scene->transform().m11()), fit * 1.1, 1e-9);
    sendWheel(view, -120);
    EXPECT_FALSE(scene->isZoomed());
    EXPECT_NEAR(std::fabs(scene->transform().m11()), fit, 1e-9);
    // One notch back returned to the fitted scale; a further one must stay there, as the fit is
    // the lower limit of the zoom.
    sendWheel(view, -120);
    EXPECT_NEAR(std::fabs(scene->transform().m11()), fit, 1e-9);
}

TEST_F(SLScanView, StoresItsZoomAndScrollAndReopensAtTheSameRelativeZoom)
{
    config::File* file = dataFile(QStringLiteral("state"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    ASSERT_TRUE(waitUntil([&] { drain(); return view->stateRestored(); }));
    for (int i = 0; i < 3; ++i)
        sendWheel(view, 120);
    // Called before the options are read, so that they hold the zoom and scroll reached by the
    // three notches.
    view->refreshBoundingRect(true);
    double zoom = 0.0;
    double side = 0.0;
    // The order matters: values[2] and values[3] are read below as the scroll positions, and the
    // same index pairs each name with its value when the second view is filled.
    const char* saved[] = {"zoomFactor", "zoomAxisFactor", "hScrollBar", "vScrollBar", "boundingBoxSize"};
    QVariantList values;
    {
        Transaction guard(true);
        zoom = option(view, "zoomFactor")->variantValue().toDouble();
        side = option(view, "zoomAxisFactor")->variantValue().toDouble();
        for (const char* name : saved)
            values << option(view, name)->variantValue();
    }
    // The scale is stored in two parts: a factor relative to the view's side, and that side, here
    // the 200 of a 300 by 200 widget. Their product is the absolute scale, which the reopened view
    // is checked against.
    EXPECT_NEAR(zoom, view->sceneView()->relativeScale(), 1e-12);
    EXPECT_EQ(side, 200.0);
    // The stored scrolls are the adapters' positions over the scene view's
    // own bars.
    ASSERT_NE(view->horizontalBar(), nullptr);
    ASSERT_NE(view->verticalBar(), nullptr);
    EXPECT_EQ(values[2].toDouble(), view->horizontalBar()->position());
    EXPECT_EQ(values[3].toDouble(), view->verticalBar()->position());
    // A second view with these options, opened in a widget of the same size.
    auto* reopened = makeView<YSLScan>(file, 300, 200, false);
    {
        // What a saved layout brings back.
        Transaction guard;
        for (int k = 0; k < values.size(); ++k)
            option(reopened, saved[k])->setVariantValue(values[k]);
    }
    widgetOf(reopened)->show();
    ASSERT_TRUE(waitUntil([&] { drain(); return reopened->stateRestored(); }));
    EXPECT_TRUE(reopened->sceneView()->isZoomed());
    EXPECT_NEAR(std::fabs(reopened->sceneView()->transform().m11()), zoom * side, 1e-9);
}

// Fitted, the fan's scale, scroll and scene size follow the widget: laid
// out at any size the view stores the options' "not zoomed" values, and a
// view stored fitted at another size (as earlier versions stored it)
// reopens fitted, not shifted by that size's scroll.
TEST_F(SLScanView, AFittedViewStoresNoZoomAtAnySizeAndReopensFitted)
{
    config::File* file = dataFile(QStringLiteral("fitted"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    ASSERT_TRUE(waitUntil([&] { drain(); return view->stateRestored(); }));
    // The scene size, which has no text of its own, the unsaved-work test
    // reads in the stored sheets.
    const char* saved[] = {"zoomFactor", "zoomAxisFactor", "hScrollBar", "vScrollBar"};
    // Reads the four options in the order of saved and joins their texts, so one string comparison
    // covers the zoom and both scrolls.
    const auto stored = [&](YSLScan* v) {
        Transaction guard(true);
        QStringList values;
        for (const char* name : saved)
            values << option(v, name)->variantValue().toString();
        return values.join(QLatin1Char(' ')).toStdString();
    };
    const std::string notZoomed = "-1 -1 0 0";
    // Two wide sizes and a tall one, so the side that limits the fit changes between width and
    // height.
    for (const QSize size : {QSize(300, 200), QSize(420, 260), QSize(260, 300)}) {
        SCOPED_TRACE(size.width());
        widgetOf(view)->resize(size);
        drain();
        view->refreshBoundingRect(true);
        EXPECT_FALSE(view->sceneView()->isZoomed());
        EXPECT_EQ(stored(view), notZoomed);
    }
    auto* reopened = makeView<YSLScan>(file, 300, 200, false);
    {
        Transaction guard;
        // A fitted state recorded at a side of 87: 0.0155888 * 87 is a scale of about 1.356, with
        // a horizontal scroll. Taken literally it would reopen zoomed and shifted.
        const QVariant earlier[] = {0.0155888038880591, 87.0, 0.4898, 0.0};
        for (int k = 0; k < 4; ++k)
            option(reopened, saved[k])->setVariantValue(earlier[k]);
    }
    widgetOf(reopened)->show();
    ASSERT_TRUE(waitUntil([&] { drain(); return reopened->stateRestored(); }));
    // Runs refreshes still queued after the restore, so the checks see the final state and what
    // was stored back.
    drain();
    EXPECT_FALSE(reopened->sceneView()->isZoomed());
    EXPECT_NEAR(std::fabs(reopened->sceneView()->transform().m11()), reopened->sceneView()->fitScale(), 1e-9);
    EXPECT_EQ(stored(reopened), notZoomed);
}

TEST_F(SLScanView, ASceneRectangleMovedByAtMostTheThresholdIsNotApplied)
{
    config::File* file = dataFile(QStringLiteral("threshold"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    ASSERT_TRUE(waitUntil([&] { drain(); return view->appliedSceneRect().width() > 0.0; }));
    const QRectF applied = view->appliedSceneRect();
    // Left and right move by the same 0.1, so the rectangle shifts without changing size. An
    // unforced refresh leaves that shift alone; a forced one puts the applied rectangle back even
    // below the threshold.
    view->sceneView()->setSceneRect(applied.adjusted(0.1, 0, 0.1, 0));
    view->refreshBoundingRect(false);
    EXPECT_EQ(view->appliedSceneRect(), applied);
    EXPECT_EQ(view->sceneView()->sceneRect(), applied.adjusted(0.1, 0, 0.1, 0));
    view->refreshBoundingRect(true);
    EXPECT_EQ(view->sceneView()->sceneRect(), applied);
}

TEST_F(SLScanView, TheRulerLabelsEveryFiveDegreesAndFollowsTheOptionAndPalette)
{
    config::File* file = dataFile(QStringLiteral("ruler"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    setOption(view, "circularRuler", true);
    ASSERT_TRUE(waitUntil([&] { drain(); return view->rulerItem()->isVisible(); }));
    // 16 beams from 35° to 50° in steps of 1°: the last beam is labelled too.
    EXPECT_EQ(labelTexts(view), (QStringList {QStringLiteral("35°"), QStringLiteral("40°"), QStringLiteral("45°"),
                                    QStringLiteral("50°")}));
    const auto* first = static_cast<CenteredTextItem*>(view->rulerItem()->childItems().first());
    EXPECT_EQ(first->pen().color().rgba(), 0xFFFFFFFFu);
    setPalette(1);
    // The labels are fetched anew on each poll and the earlier pointer is not reused, since a
    // refresh may replace the items. The list can be empty for a moment, so that is tested before
    // first().
    ASSERT_TRUE(waitUntil([&] {
        drain();
        const QList<QGraphicsItem*> labels = view->rulerItem()->childItems();
        return !labels.isEmpty() && static_cast<CenteredTextItem*>(labels.first())->pen().color().rgba() == 0xFF000000u;
    }));
    setPalette(0);
    setOption(view, "circularRuler", false);
    ASSERT_TRUE(waitUntil([&] { drain(); return !view->rulerItem()->isVisible(); }));
    // Switched off, the ruler drops its labels and is not merely hidden. A pixel size of zero must
    // not bring it back.
    EXPECT_TRUE(view->rulerItem()->childItems().isEmpty());
    view->rulerItem()->setPixelSize(0.0);
    EXPECT_FALSE(view->rulerItem()->isVisible());
}

TEST_F(SLScanView, TheRulerPlacesItsAnglesByTheScansStartStopAndStep)
{
    config::File* file = dataFile(QStringLiteral("angles"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200);
    setOption(view, "circularRuler", true);
    ASSERT_TRUE(waitUntil([&] { drain(); return view->rulerItem()->isVisible(); }));
    struct Case { double start; double step; int beams; QStringList labels; };
    // Labels fall on multiples of 5 within the scan's range, not on each fifth beam from the
    // start. From -32.5 with 30 beams of 2.5 the last beam is at 40, so labels run from -30 to 40.
    // From 31 with 14 beams of 1 it is 44, which leaves 35 and 40.
    const Case cases[] = {
        {-32.5, 2.5, 30, {"-30°", "-25°", "-20°", "-15°", "-10°", "-5°", "0°", "5°", "10°", "15°", "20°", "25°", "30°", "35°", "40°"}},
        {31.0, 1.0, 14, {"35°", "40°"}},
        {-37.5, 0.5, 166, {"-35°", "-30°", "-25°", "-20°", "-15°", "-10°", "-5°", "0°", "5°", "10°", "15°", "20°", "25°", "30°", "35°", "40°", "45°"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        {
            Transaction guard;
            auto* s = static_cast<config::SScan*>(view->scan());
            s->angularResolution()->setValue(datatype::Angle(c.step));
            s->startAngle()->setValue(datatype::Angle(c.start));
            // The stop angle belongs to the last beam, so there are beams - 1 steps: -37.5 + 0.5 *
            // 165 = 45.
            s->stopAngleUser()->setValue(datatype::Angle(c.start + c.step * (c.beams - 1)));
        }
        drain();
        view->rulerItem()->setPixelSize(0.05);
        Transaction guard(true);
        // The comparison holds only if the scan really has this many beams. A skip leaves the
        // whole test, so the remaining cases are not run either.
        if (view->scan()->focalLaws().interExitPointList()->value().size() != c.beams)
            GTEST_SKIP() << "the probe does not make " << c.beams << " beams";
        EXPECT_EQ(labelTexts(view), c.labels);
    }
}

TEST_F(SLScanView, ALinearScanGetsBeamNumbersTheLinearBrusherAndItsAspectOption)
{
    config::File* live = openFile(QStringLiteral("linear"), 16, 256);
    {
        Transaction guard;
        // The scan is made linear before the view is built, so initialize() already finds the type
        // by which the brusher is chosen.
        auto* s = static_cast<config::Scan*>(live->config()->scans()->children().first());
        ASSERT_TRUE(s->userType()->setValue(enums::Scan::UserType::LinearPE));
    }
    // Built by hand and not through makeView, so the test calls initialize() itself and owns the
    // view.
    std::unique_ptr<YSLScan> view(new YSLScan(live->objectName(), scanOf(live), QString()));
    view->initialize();
    EXPECT_NE(dynamic_cast<LinearScanItemBrusher*>(view->scanItem()->brusher()), nullptr);
    int beams = 0;
    {
        Transaction guard(true);
        beams = view->scan()->elements().beamQty()->variantValue().toInt();
    }
    ASSERT_GT(beams, 0);
    for (bool keep : {true, false}) {
        {
            Transaction guard;
            (*view->viewEntry()->options())[QStringLiteral("AspectRatioModeToggle")]->setVariantValue(keep);
        }
        // Called directly, so the option takes effect without a pass of the event loop.
        view->updateParamSysMeasure();
        EXPECT_EQ(view->sceneView()->keepsAspectRatio(), keep);
    }
    {
        Transaction guard;
        (*view->viewEntry()->options())[QStringLiteral("circularRuler")]->setVariantValue(true);
    }
    // No widget is shown here to supply a scale, so the ruler is given a pixel size by hand.
    view->rulerItem()->setPixelSize(0.05);
    QStringList expected;
    // Each fifth beam is labelled with its number counted from one: 16 beams give 5, 10 and 15.
    // With four beams or fewer there is none to label, and a single empty text is expected
    // instead.
    for (int i = 4; i < beams; i += 5)
        expected << QString::number(i + 1);
    if (beams <= 4)
        expected = QStringList {QString()};
    EXPECT_EQ(labelTexts(view.get()), expected);
}

TEST_F(SLScanView, TheWeldOutlineFollowsTheOverlayTheSkipsAndTheWeldType)
{
    config::File* file = dataFile(QStringLiteral("weld"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200, false);
    WeldItem* weld = view->weldItem();
    double T = 0.0;
    {
        Transaction guard;
        T = file->config()->part()->thickness()->variantValue().toDouble();
        file->config()->part()->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::E(0)));
        option(view, "partOverlay")->setVariantValue(true);
        option(view, "nbSkips")->setVariantValue(2u);
    }
    drain();
    // The item extends the given rectangle by its own width and height on each side: 100 by 50 at
    // the origin becomes 300 by 150 from (-100, -50). The lines below span that larger area.
    weld->setSceneRect(QRectF(0, 0, 100, 50));
    EXPECT_EQ(weld->boundingRect(), QRectF(-100, -50, 300, 150));
    ASSERT_TRUE(weld->isVisible());
    // "None", two skips: the centre line at 0, the surfaces at 0, T and 2T.
    QVector<QLineF> expected = {QLineF(0, -50, 0, 100), QLineF(-100, 0, 200, 0), QLineF(-100, T, 200, T),
        QLineF(-100, 2 * T, 200, 2 * T)};
    EXPECT_EQ(weld->lines(), expected);
    {
        Transaction guard;
        option(view, "nbSkips")->setVariantValue(0u);
    }
    // The scene rectangle is kept from before, so the change of the option alone must rebuild the
    // lines. No skips leaves just the surface at 0.
    drain();
    expected = {QLineF(0, -50, 0, 100), QLineF(-100, 0, 200, 0)};
    EXPECT_EQ(weld->lines(), expected);
    {
        Transaction guard;
        option(view, "partOverlay")->setVariantValue(false);
    }
    drain();
    EXPECT_FALSE(weld->isVisible());
    // The geometry is emptied as well as hidden.
    EXPECT_TRUE(weld->lines().isEmpty());
    EXPECT_TRUE(weld->arcs().isEmpty());
}

// The V outline from the bevels' own values: even skips unflipped, odd
// skips with the lower bevels on top.
TEST_F(SLScanView, TheVOutlineOfEvenAndOddSkips)
{
    config::File* file = dataFile(QStringLiteral("vweld"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200, false);
    WeldItem* weld = view->weldItem();
    double T = 0.0, g = 0.0, w[4], h[4];
    {
        Transaction guard;
        config::Part* part = file->config()->part();
        part->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::E(2)));
        option(view, "partOverlay")->setVariantValue(true);
        option(view, "nbSkips")->setVariantValue(2u);
    }
    drain();
    weld->setSceneRect(QRectF(-50, 0, 100, 50));
    ASSERT_TRUE(weld->isVisible());
    {
        Transaction guard(true);
        config::Part* part = file->config()->part();
        T = part->thickness()->variantValue().toDouble();
        param::Param* wd = part->weld();
        g = (*wd)[QStringLiteral("rootGap")]->variantValue().toDouble();
        // Same order as the enum below, which indexes w and h.
        const char* names[] = {"topLeftBevel", "topRightBevel", "bottomLeftBevel", "bottomRightBevel"};
        for (int k = 0; k < 4; ++k) {
            param::Param* b = (*wd)[QLatin1String(names[k])];
            w[k] = (*b)[QStringLiteral("width")]->variantValue().toDouble();
            h[k] = (*b)[QStringLiteral("height")]->variantValue().toDouble();
        }
    }
    const QVector<QLineF>& lines = weld->lines();
    ASSERT_FALSE(lines.isEmpty());
    // The outline's first line is the centre line; its x is the axis from which the root gap and
    // the bevel widths are measured.
    const double C = lines.first().x1();
    const double xL = C - g / 2, xR = C + g / 2;
    // Compares end points in order, so a line drawn the other way round does not match. The
    // tolerance absorbs rounding in the values read back.
    const auto has = [&](const QLineF& l) {
        for (const QLineF& m : lines)
            if (std::fabs(m.x1() - l.x1()) < 1e-4 && std::fabs(m.y1() - l.y1()) < 1e-4 && std::fabs(m.x2() - l.x2()) < 1e-4
                && std::fabs(m.y2() - l.y2()) < 1e-4)
                return true;
        return false;
    };
    enum { TL, TR, BL, BR };
    // Skip 0, d = 0, D = T.
    EXPECT_TRUE(has(QLineF(C - w[TL], 0, xL, h[TL])));
    // The straight root face between the upper and lower bevel. With T = 10 and bevel heights of 3
    // above and 2 below it would run from 3 to 8.
    EXPECT_TRUE(has(QLineF(xL, h[TL], xL, T - h[BL])));
    EXPECT_TRUE(has(QLineF(C + w[TR], 0, xR, h[TR])));
    EXPECT_TRUE(has(QLineF(xR, T - h[BR], C + w[BR], T)));
    // Skip 1, d = T, D = 2T: flipped.
    EXPECT_TRUE(has(QLineF(C - w[BL], T, xL, T + h[BL])));
    // In the odd skip the top bevels end at the far surface, 2T, so the outline mirrors skip 0
    // about the depth T.
    EXPECT_TRUE(has(QLineF(xL, 2 * T - h[TL], C - w[TL], 2 * T)));
    EXPECT_TRUE(has(QLineF(C + w[BR], T, xR, T + h[BR])));
    EXPECT_TRUE(weld->arcs().isEmpty());
}

// Single U bevels: quarter circles with no offset; an offset beyond the
// radius skips its arc instead of drawing a NaN angle.
TEST_F(SLScanView, TheUOutlineArcsAndABevelOffsetBeyondItsRadius)
{
    config::File* file = dataFile(QStringLiteral("uweld"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200, false);
    WeldItem* weld = view->weldItem();
    {
        Transaction guard;
        file->config()->part()->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::E(4)));
        option(view, "partOverlay")->setVariantValue(true);
        option(view, "nbSkips")->setVariantValue(1u);
    }
    drain();
    weld->setSceneRect(QRectF(-50, 0, 100, 50));
    ASSERT_TRUE(weld->isVisible());
    // A copy, not a reference: its size is compared further down with the list after the geometry
    // has been rebuilt.
    const QVector<WeldArc> arcs = weld->arcs();
    ASSERT_FALSE(arcs.isEmpty());
    double offset = 0.0, radius = 0.0;
    {
        Transaction guard(true);
        param::Param* tl = (*file->config()->part()->weld())[QStringLiteral("topLeftBevel")];
        offset = (*tl)[QStringLiteral("offset")]->variantValue().toDouble();
        radius = (*tl)[QStringLiteral("radius")]->variantValue().toDouble();
    }
    // Angles are in sixteenths of a degree, as QPainter takes them. Without an offset the arc
    // starts at 180 * 16 = 2880 and spans 90 * 16 = 1440. An offset of half the radius gives beta
    // = 30, so it starts at 3360 and spans 960.
    const double beta = offset > 0 ? std::asin(offset / radius) * 180 / M_PI : 0.0;
    EXPECT_EQ(arcs.first().startAngle, int((180 + beta) * 16));
    EXPECT_EQ(arcs.first().spanAngle, int((90 - beta) * 16));
    for (const WeldArc& a : arcs) {
        EXPECT_TRUE(std::isfinite(a.rect.x()));
        EXPECT_GE(a.spanAngle, 0);
    }
    // The offset made larger than the radius: that arc is gone, no NaN.
    bool set = false;
    {
        Transaction guard;
        param::Param* tl = (*file->config()->part()->weld())[QStringLiteral("topLeftBevel")];
        // Beyond the radius the ratio exceeds 1 and asin has no real result. The return value
        // tells whether the parameter accepted the offset; if it did not, the test is skipped.
        set = (*tl)[QStringLiteral("offset")]->setVariantValue(radius + 1.0);
        Transaction::finish();
    }
    if (!set)
        GTEST_SKIP() << "the bevel refuses an offset beyond its radius";
    drain();
    weld->refreshWeldGeometry();
    EXPECT_LT(weld->arcs().size(), arcs.size());
}

TEST_F(SLScanView, ExportsTheCurrentFrameAsCSVAndReportsAFailure)
{
    config::File* file = dataFile(QStringLiteral("csv"), 2);
    auto* view = makeView<YSLScan>(file, 300, 200, false);
    // The document finds its file through its widget, as in a main window.
    widgetOf(view)->setProperty("fileId", file->objectName());
    const QString path = mDir.filePath(QStringLiteral("sscan.csv"));
    EXPECT_TRUE(view->exportToCSV(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    const std::string errors = capturedErrors([&] {
        // The folder does not exist and the export is not expected to create it, so the call must
        // return false and also log its message.
        EXPECT_FALSE(view->exportToCSV(mDir.filePath(QStringLiteral("missing/folder/sscan.csv"))));
    });
    EXPECT_NE(errors.find("YSLScan::exportToCSV failed... "), std::string::npos);
}

// The beam count changes while frames render: the image is replaced under
// the data lock, never while the image stage writes it.
TEST_F(SLScanView, ChangingTheBeamCountWhileFramesRenderIsSafe)
{
    config::File* file = dataFile(QStringLiteral("race"), 4, 16, 256, beamValue);
    auto* view = makeView<YSLScan>(file, 300, 200);
    ASSERT_TRUE(waitForRenders(view));
    for (int round = 0; round < 6; ++round) {
        // Frames are requested before and after the change, so that rendering can overlap the
        // replacement of the image.
        view->refreshData();
        {
            Transaction guard;
            auto* s = static_cast<config::SScan*>(view->scan());
            // Alternates the stop between 42 and 50 degrees. From 35 in steps of 1 that is 8 and
            // 16 beams, so each round changes the size of the image.
            s->stopAngleUser()->setValue(datatype::Angle(35.0 + (round % 2 ? 15 : 7)));
        }
        view->refreshData();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // The sizes are compared once rendering has come to rest, and under the data lock. Image and
    // grid are compared with each other, as they must change together.
    ASSERT_TRUE(settle(view));
    session::DatafeedMutexLocker lock(view);
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size(), view->grid().size());
}

} // namespace
} // namespace viewtest
