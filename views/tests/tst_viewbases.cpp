// The view bases and the view core's interaction on recorded files: the
// non-encoded base's navigation, cursors from layouts and their links, and
// the consistency of the position conversions with what the view draws.

#include "viewfixture.h"

#include "views/class/bases/yncview.h"
#include "views/class/kinds/projectionsupport.h"
#include "views/process/squareboxprocess.h"
#include "views/tests/teststripeviewenc.h"

#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/session.h"
#include "session/views/options/options2d.h"

#include <QDomNode>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>

namespace viewtest {
namespace {

// Records what reaches the view's wheel handler, then lets the base zoom.
class WheelView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    // The text is recorded before the base handles the event, with the angle delta first and the
    // position after it, as in "120 at 100,50". Tests compare these strings literally, so the
    // format is part of what they expect.
    void wheel(QWidget* widget, QWheelEvent* event) override
    {
        wheels << QStringLiteral("%1 at %2,%3")
                      .arg(event->angleDelta().y())
                      .arg(event->position().x())
                      .arg(event->position().y());
        TestNcView::wheel(widget, event);
    }
    int mouseState() { return input().mouseState(); }
    QStringList wheels;
};

// A view that follows its master cursor's focal law, as an A-scan does: its
// cursors are linked to it on that axis.
class LawFollowingView : public TestNcView
{
public:
    using TestNcView::TestNcView;
    QList<ViewPositionAxis> positionAxes() const override
    {
        return projectionsupport::entries(*this, {enums::Axis::FocalLaw});
    }
};

// The helpers open a Transaction(true) to read and a plain Transaction to write, and close it
// before they return. Two helper calls in a row are therefore two separate changes; a test that
// needs several changes in one transaction opens its own and works on the leaves directly.
class ViewBases : public ViewFixture
{
protected:
    // Opens no transaction itself, so the caller must hold one. The cast is unchecked: the name
    // has to be that of an option that is a leaf.
    static param::Leaf* option(YView* view, const char* name)
    {
        return static_cast<param::Leaf*>((*view->viewEntry()->options())[QLatin1String(name)]);
    }
    // Reads through the variant, so whole-number options such as frameStart and real ones such as
    // zoom can be compared in the same way.
    static double optionValue(YView* view, const char* name)
    {
        Transaction guard(true);
        return option(view, name)->variantValue().toDouble();
    }
    static void setOptionValue(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        option(view, name)->setVariantValue(value);
    }
    // The event goes through the widget's normal dispatch instead of straight to wheel(), so the
    // adding up of small deltas is tested too. sendEvent returns after delivery, which lets the
    // caller read the options at once. Only the angle delta is filled in; the pixel delta stays
    // null.
    static void sendWheel(YView* view, int delta, QPointF at = QPointF(10, 10))
    {
        QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->widget(), &event);
    }
    // The pointer is used after this read transaction has closed, so callers open their own around
    // any access to the point. The master cursor must have at least one point, since first() needs
    // a list that is not empty.
    static session::CursorPos* masterPoint(YView* view)
    {
        Transaction guard(true);
        return static_cast<session::CursorPos*>(view->masterCursor()->points()->children().first());
    }
    // The list is passed to the new cursor as its parent, and the creation has to stand between
    // beginChildrenChange and endChildrenChange. The point count is set once the cursor is in the
    // list, but in the same transaction, so both belong to one change.
    static session::Cursor* addCursor(YView* view, const QString& name, enums::CursorType::E type, int points,
        const QString& owner)
    {
        Transaction guard;
        session::CursorList* list = view->session()->cursors();
        list->beginChildrenChange();
        auto* cursor = new session::Cursor(list, name, -1, type, view->cursorManager().axisPair(), owner);
        list->endChildrenChange();
        cursor->pointQty()->setVariantValue(points);
        return cursor;
    }
};

TEST_F(ViewBases, AnalysedFramesZoomByOneStepPerNotchAboutTheFrameUnderTheMouse)
{
    config::File* file = dataFile(QStringLiteral("zoom"), 200);
    WheelView* view = makeView<WheelView>(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    ASSERT_DOUBLE_EQ(optionValue(view, "zoom"), 100.0);

    // The rows depend on their order, because the zoom and the unused part of a notch carry over
    // from one row to the next. The first 60 changes nothing, the second completes 120 and gives
    // 105. Later 30 + 30 + 30 = 90 leaves 105 as it is, and the last 30 completes the notch and
    // gives 110.
    struct Case
    {
        QList<int> deltas;
        double zoom;
    };
    // Small deltas add up to a notch; one event zooms one step, whatever
    // its notches.
    const Case cases[] = {{{60}, 100.0}, {{60}, 105.0}, {{120}, 110.0}, {{-240}, 105.0}, {{30, 30, 30}, 105.0},
        {{30}, 110.0}};
    for (const Case& c : cases) {
        for (int d : c.deltas)
            sendWheel(view, d);
        EXPECT_DOUBLE_EQ(optionValue(view, "zoom"), c.zoom) << view->wheels.join(QLatin1Char(';')).toStdString();
    }
    // Eight events were sent but four arrive: the handler is called only when a notch is complete,
    // which happens at the second 60, at 120, at -240 and at the last 30.
    EXPECT_EQ(view->wheels.size(), 4);

    // Zooming about the first displayed frame keeps it first.
    setOptionValue(view, "zoom", 200.0);
    setOptionValue(view, "frameStart", 30);
    // The range is read after both options are set, so that the later comparison shows the effect
    // of zoomAt alone.
    const double range = optionValue(view, "frameRange");
    ASSERT_GT(range, 0.0);
    view->zoomAt(30, 2.0);
    EXPECT_DOUBLE_EQ(optionValue(view, "frameStart"), 30.0);
    EXPECT_LT(optionValue(view, "frameRange"), range);
}

TEST_F(ViewBases, ScrollingClampsAndFrameAtPixelCoversTheWindow)
{
    config::File* file = dataFile(QStringLiteral("scroll"), 200);
    TestNcView* view = makeView(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    // Zoomed in, the window holds fewer frames than the file, which leaves room to scroll. The
    // check that max is above 0 keeps the two clamped ends apart; with max at 0 both scrolls would
    // end on the same frame.
    setOptionValue(view, "zoom", 400.0);
    double max = 0.0;
    {
        Transaction guard(true);
        max = double(view->viewEntry()->options()->frameStart()->max().value());
    }
    ASSERT_GT(max, 0.0);
    view->scrollFrames(-5);
    EXPECT_DOUBLE_EQ(optionValue(view, "frameStart"), 0.0);
    view->scrollFrames(100000);
    EXPECT_DOUBLE_EQ(optionValue(view, "frameStart"), max);

    setOptionValue(view, "frameStart", 10);
    // The loaded frames follow the options with a delay. The pixel mapping is read only once the
    // data holds as many frames as the range asks for.
    ASSERT_TRUE(waitUntil([&] { return view->scanData().frameCount() == int(optionValue(view, "frameRange")); }));
    const int range = view->scanData().frameCount();
    EXPECT_EQ(view->frameAtPixel(0, 0), 10);
    // The x used here is one past the last column, so it gives the frame just after the window: 10
    // + range, where column 0 gives 10.
    EXPECT_EQ(view->frameAtPixel(view->renderData().width(), 0), 10 + range);
    // Mirrored: the mapping runs the other way.
    setOptionValue(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(1)));
    ASSERT_TRUE(waitUntil([&] { return view->orientation() == 1; }));
    EXPECT_EQ(view->frameAtPixel(view->renderData().width() - 1, 0), 10);
}

TEST_F(ViewBases, AnInvalidZoomIsRefusedWithoutUndoingTheCallersChanges)
{
    config::File* file = dataFile(QStringLiteral("refuse"), 50);
    TestNcView* view = makeView(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    {
        Transaction guard;
        // Zoom out below 100 % in the same transaction as another change.
        option(view, "orientation")->setVariantValue(QVariant::fromValue(enums::viewoptions::Orientation::E(2)));
        // Half of 100 % is refused. zoomAt runs inside the caller's open transaction, so a refusal
        // that rolled everything back would also lose the orientation set just before; the value
        // must still read 2 here.
        view->zoomAt(0, 0.5);
        EXPECT_EQ(option(view, "orientation")->variantValue().toInt(), 2);
    }
    // The view takes up the orientation only after the transaction has closed, hence the wait
    // outside its scope.
    EXPECT_TRUE(waitUntil([&] { return view->orientation() == 2; })) << "the orientation change was committed";
    EXPECT_DOUBLE_EQ(optionValue(view, "zoom"), 100.0);
}

TEST_F(ViewBases, APinchOfOneDoesNothingAndAControlDragPansOnlyRecordedData)
{
    config::File* file = dataFile(QStringLiteral("pan"), 200);
    WheelView* view = makeView<WheelView>(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    setOptionValue(view, "zoom", 400.0);
    setOptionValue(view, "frameStart", 50);

    QPinchGesture pinch;
    pinch.setScaleFactor(1.0);
    pinch.setCenterPoint(QPointF(20, 20));
    view->pinchGesture(&pinch);
    EXPECT_DOUBLE_EQ(optionValue(view, "zoom"), 400.0);

    struct Case
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool pans;
    };
    // The modifiers must be Control and nothing else: with Shift added the drag does not pan.
    const Case cases[] = {{"control", Qt::ControlModifier, true}, {"none", Qt::NoModifier, false},
        {"shift and control", Qt::ShiftModifier | Qt::ControlModifier, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from frame 50, since the row that pans has moved the window.
        setOptionValue(view, "frameStart", 50);
        QWidget* w = view->widget();
        // The handlers are called directly, in the order press, move, release. Dragging 100 pixels
        // to the left pulls later frames in, so a pan shows as a frameStart above 50. A move
        // carries no button of its own, only the left one among those held.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 50), Qt::LeftButton, Qt::LeftButton, c.modifiers);
        view->mousePress(w, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::LeftButton, c.modifiers);
        view->mouseMove(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), Qt::LeftButton, Qt::NoButton, c.modifiers);
        view->mouseRelease(w, &release);
        EXPECT_EQ(optionValue(view, "frameStart") > 50.0, c.pans);
    }

    // A right press leaves the mouse idle.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    view->mousePress(view->widget(), &right);
    EXPECT_EQ(view->mouseState(), 0);
}

TEST_F(ViewBases, TheZoomKeyReachesTheWheelAsOneNotchAtTheCentre)
{
    config::File* file = dataFile(QStringLiteral("zoomkey"), 20);
    WheelView* view = makeView<WheelView>(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    // The zoom rectangle mode is on before the keys are sent, so the notches must reach the wheel
    // handler in that mode as well. The centre of the 200 by 100 view is 100,50.
    view->setZoomRectMode(true);
    ASSERT_TRUE(view->zoomRectMode());
    view->zoomKey(true);
    view->zoomKey(false);
    EXPECT_EQ(view->wheels, (QStringList {QStringLiteral("120 at 100,50"), QStringLiteral("-120 at 100,50")}));
}

TEST_F(ViewBases, CursorsFromLayoutsAndTheirLinks)
{
    config::File* file = dataFile(QStringLiteral("links"), 5);
    TestNcView* view = makeView(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    // Counted before the three layout calls and compared after them: the first two return an empty
    // name and add nothing, and the master call reuses the existing cursor and only gives it the
    // layout id 3.
    int cursors = 0;
    {
        Transaction guard(true);
        cursors = view->session()->cursors()->count();
    }
    EXPECT_TRUE(view->cursors().addCursorFromLayout(enums::CursorType::TCGCursor, QDomNode(), 3).isEmpty());
    EXPECT_TRUE(view->cursors().addCursorFromLayout(99, QDomNode(), 3).isEmpty());
    EXPECT_EQ(view->cursors().addCursorFromLayout(enums::CursorType::Master, QDomNode(), 3), view->masterCursorName());
    {
        Transaction guard(true);
        EXPECT_EQ(view->session()->cursors()->count(), cursors);
        EXPECT_EQ(view->masterCursor()->layoutId()->variantValue().toInt(), 3);
    }

    // Two single-point cursors of the same owner are not linked, unless one
    // is an extractor.
    const QString owner = view->viewName();
    addCursor(view, QStringLiteral("a"), enums::CursorType::Cartesian, 1, owner);
    addCursor(view, QStringLiteral("b"), enums::CursorType::Cartesian, 1, owner);
    addCursor(view, QStringLiteral("x"), enums::CursorType::FrameExtractor, 1, owner);
    const auto pointOf = [&](const char* name) {
        Transaction guard(true);
        auto* c = static_cast<session::Cursor*>((*view->session()->cursors())[QLatin1String(name)]);
        return static_cast<session::CursorPos*>(c->points()->children().first());
    };
    const auto setIndexFrame = [&](const char* name, int v) {
        Transaction guard;
        (*pointOf(name))[QStringLiteral("indexFrame")]->setVariantValue(v);
    };
    const auto indexFrame = [&](const char* name) {
        Transaction guard(true);
        return (*pointOf(name))[QStringLiteral("indexFrame")]->variantValue().toInt();
    };
    view->cursors().linkCursors(view, QStringLiteral("a"), QStringLiteral("b"));
    view->cursors().linkCursors(view, QStringLiteral("a"), QStringLiteral("x"));
    // Both cursors start from frame 0, so that a link would show: moving a to 1 would take b
    // along, while b has to stay at 0 and x has to follow.
    setIndexFrame("a", 0);
    setIndexFrame("b", 0);
    setIndexFrame("a", 1);
    EXPECT_EQ(indexFrame("b"), 0);
    EXPECT_EQ(indexFrame("x"), indexFrame("a"));

    // unlinkCursor reports through its return value: an empty string is success, any other text is
    // the reason for the refusal. An unknown name is refused too.
    EXPECT_EQ(view->cursors().unlinkCursor(QStringLiteral("x")), QStringLiteral("Cannot unlink extractors."));
    EXPECT_TRUE(view->cursors().unlinkCursor(QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(view->cursors().unlinkCursor(QStringLiteral("gone")).startsWith(QStringLiteral("Cannot unlink cursor")));

    // A box with 3 points links nothing and says so.
    addCursor(view, QStringLiteral("box"), enums::CursorType::Box, 3, owner);
    addCursor(view, QStringLiteral("gate"), enums::CursorType::Gate, 2, owner);
    // linkCursors gives no result to test, so the refusal is read from the error output captured
    // while it runs.
    const std::string errors =
        capturedErrors([&] { view->cursors().linkCursors(view, QStringLiteral("box"), QStringLiteral("gate")); });
    EXPECT_NE(errors.find("a gate needs 2 points and a box 4"), std::string::npos) << errors;
}

// Unlink cuts a cursor loose from the others, and only from them: the links
// a cursor keeps among its own points (a box's corners, a gate's level) are
// made again, whichever of two linked cursors is unlinked.
TEST_F(ViewBases, UnlinkKeepsTheLinksOfACursorsOwnPoints)
{
    // 512 samples: sound paths up to about 15 mm.
    config::File* file = dataFile(QStringLiteral("unlink"), 2, 16, 512);
    TestNcView* view = makeView(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    // In this view the vertical axis carries the focal law and the horizontal one the sound path;
    // the reads and writes below rely on that.
    const cursor::AxisPair axes = view->cursorManager().axisPair();
    const auto pointOf = [&](const QString& name, int i) {
        Transaction guard(true);
        return (*static_cast<session::Cursor*>((*view->session()->cursors())[name])->points())[i];
    };
    const auto read = [&](const QString& name, int i, const cursor::Axis& axis) {
        Transaction guard(true);
        return axis.value(*pointOf(name, i));
    };
    // Validate runs before finish, so a refused value fails here with its reason and not later as
    // a puzzling coordinate.
    const auto write = [&](const QString& name, int i, const cursor::Axis& axis, double v) {
        Transaction guard;
        axis.setValue(*pointOf(name, i), v);
        QString reason;
        EXPECT_TRUE(Transaction::Validate(reason)) << reason.toStdString();
        Transaction::finish();
    };
    // Whether the gate's start and the box's first corner share one depth.
    const auto gateOnBox = [&](const QString& gate, const QString& box) {
        Transaction guard(true);
        return pointOf(gate, 0)->zScan()->chain().contains(pointOf(box, 0)->zScan());
    };
    const cursor::Axis amplitude(enums::Axis::Amplitude);

    struct Case
    {
        const char* what;
        bool unlinkBox;
    };
    // Each row makes a new box and gate, so the second does not start from cursors the first has
    // already unlinked.
    const Case cases[] = {{"the box unlinked", true}, {"the gate unlinked", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString box = view->cursors().addBoxCursor(-1, 0);
        const QString gate = view->cursors().addGateCursor(-1);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_FALSE(gate.isEmpty());
        view->cursors().linkCursors(view, box, gate);
        // The law first: a new law moves the sound path of a point that
        // keeps its place in the part.
        write(box, 0, axes.vertical, 4.0);
        write(box, 0, axes.horizontal, 10.001);
        // The link has to be there first; otherwise the check after the unlink that it is gone
        // would pass without proving anything.
        ASSERT_TRUE(gateOnBox(gate, box));
        ASSERT_NEAR(read(box, 1, axes.horizontal), 10.001, 0.05);

        EXPECT_TRUE(view->cursors().unlinkCursor(c.unlinkBox ? box : gate).isEmpty());

        // The corners still make a rectangle: P1 shares P0's sound path, P2
        // its focal law.
        write(box, 0, axes.vertical, 9.0);
        write(box, 0, axes.horizontal, 12.007);
        // The stored path may differ from 12.007 by up to 0.05, so it is read back and the other
        // corner is compared with what P0 really holds. With P0 at (path, law 9), P1 shares the
        // path, P2 the law 9, and P3 takes its path from P2 and its law from P1.
        const double path = read(box, 0, axes.horizontal);
        EXPECT_NEAR(path, 12.007, 0.05);
        EXPECT_EQ(read(box, 1, axes.horizontal), path);
        EXPECT_EQ(read(box, 2, axes.vertical), 9.0);
        EXPECT_EQ(read(box, 3, axes.horizontal), read(box, 2, axes.horizontal));
        EXPECT_EQ(read(box, 3, axes.vertical), read(box, 1, axes.vertical));
        // The gate no longer follows the box, and its end keeps its start's
        // level.
        EXPECT_FALSE(gateOnBox(gate, box));
        // The level is written to the gate's start only; reading 37.5 at its end shows that the
        // gate's own link was made again.
        write(gate, 0, amplitude, 37.5);
        EXPECT_EQ(read(gate, 1, amplitude), 37.5);
    }
}

// A cursor unlinked on a view that follows the master cursor keeps
// following it, as a new cursor of that view does.
TEST_F(ViewBases, UnlinkKeepsACursorOnTheViewsPositionAxes)
{
    config::File* file = dataFile(QStringLiteral("unlinklaw"), 2);
    auto* view = makeView<LawFollowingView>(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    const QString cartesian = view->cursors().addCartesianCursor(-1);
    ASSERT_FALSE(cartesian.isEmpty());
    const cursor::Axis law(enums::Axis::FocalLaw);
    const auto lawOf = [&](const QString& name) {
        Transaction guard(true);
        auto* c = static_cast<session::Cursor*>((*view->session()->cursors())[name]);
        return law.value(*(*c->points())[0]);
    };
    const auto setMasterLaw = [&](double v) {
        Transaction guard;
        law.setValue(*masterPoint(view), v);
        Transaction::finish();
    };
    // Following is shown once before the unlink. The second value differs from the first, so a
    // cursor that had stopped following would still read 3 and fail.
    setMasterLaw(3.0);
    ASSERT_EQ(lawOf(cartesian), 3.0);

    EXPECT_TRUE(view->cursors().unlinkCursor(cartesian).isEmpty());
    setMasterLaw(11.0);
    EXPECT_EQ(lawOf(cartesian), 11.0);
}

TEST_F(ViewBases, TheSquareBoxOfAOnePointCursorGivesTheGateLevelAndNoStripes)
{
    config::File* file = dataFile(QStringLiteral("box"), 2);
    TestNcView* view = makeView(file, 200, 100);
    ASSERT_TRUE(waitForRenders(view));
    {
        Transaction guard;
        (*masterPoint(view))[QStringLiteral("amplitude")]->setVariantValue(50.0);
    }
    zel::datasource::ExtractorSettings settings;
    // The settings start with a stripe in them, so an empty list afterwards shows that the call
    // removed it and did not just leave the list alone.
    settings.stripes = {zel::datasource::BucketStripe {1, 2}};
    Transaction outer;
    view->extractSquareBox(outer, settings);
    // A level of 50 becomes 8188, which is half of 16376, the value the one bright sample has in
    // the conversion test.
    EXPECT_EQ(settings.amplitudeThreshold, 8188);
    EXPECT_TRUE(settings.stripes.isEmpty());
    // Not a stripe kind: one stripe.
    view->calculateNbBucketStripes();
    EXPECT_EQ(view->renderData().stripeCount(), 1);
}

// One bright sample: the data point and a cursor on it land on its pixel.
TEST_F(ViewBases, ConversionsHitTheDrawnSampleInEveryOrientation)
{
    // Both lie off the middle, so a conversion mirrored by mistake misses the bright spot: beam 5
    // of 16 would turn into 10, and sample 100 of 256 into 155.
    constexpr quint32 kBeam = 5, kSample = 100;
    config::File* file = dataFile(QStringLiteral("bright"), 1, 16, 256,
        [](quint32 beam, quint32 sample) { return qint16(beam == kBeam && sample == kSample ? 16376 : 0); });
    TestNcView* view = makeView(file, 256, 128);
    ASSERT_TRUE(waitForRenders(view));
    {
        Transaction guard;
        // The cursor is placed once, by beam and sample and not by pixel, so the same point is
        // converted anew in each orientation.
        session::CursorPos* p = masterPoint(view);
        (*p)[QStringLiteral("focalLaw")]->setVariantValue(int(kBeam));
        (*p)[QStringLiteral("sample")]->setVariantValue(int(kSample));
    }
    for (int orientation = 0; orientation < 4; ++orientation) {
        SCOPED_TRACE(orientation);
        // Setting the orientation the view already has is skipped, because the wait is for a
        // render that a change brings about.
        if (orientation != view->orientation()) {
            ASSERT_TRUE(rendersAfter(view, [&] {
                setOptionValue(
                    view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(orientation)));
            }));
        }
        const QImage image = grabbed(view);
        ViewDataPoint point;
        point.value = int(kBeam);
        point.sample = int(kSample);
        view->dataPointToPixel(point);
        // This has to stop the test before the pixel is read: QImage gives no defined result for a
        // position outside the image.
        ASSERT_TRUE(image.rect().contains(point.x, point.y)) << point.x << "," << point.y;
        EXPECT_GT(qRed(image.pixel(point.x, point.y)), 0xC0) << point.x << "," << point.y;
        // Starting at -1 makes a conversion that writes nothing fail, since the point compared
        // with is known to lie inside the image.
        int x = -1, y = -1;
        view->cursorPosToPixel(masterPoint(view), x, y);
        EXPECT_EQ(x, point.x);
        EXPECT_EQ(y, point.y);
    }
}

TEST_F(ViewBases, TheEncodedStripeKindRefusesZoomRectanglesAndFollowsTheGateLevel)
{
    config::File* file = dataFile(QStringLiteral("stripes"), 3);
    auto* view = makeView<TestStripeViewEnc>(file, 200, 100);
    view->setZoomRectMode(true);
    EXPECT_FALSE(view->zoomRectMode());
    {
        Transaction guard;
        (*masterPoint(view))[QStringLiteral("amplitude")]->setVariantValue(50.0);
    }
    // The new gate level reaches the render data through this update, again 50 as 8188, and the
    // update also leaves a resize pending.
    view->updateParamSysMeasure();
    EXPECT_EQ(view->renderData().threshold(), 8188);
    EXPECT_TRUE(view->resizePending());
    // The table holds one row per scan-axis cell.
    view->clearDisplay();
    EXPECT_EQ(view->encodedTable().size(), view->scanData().scanAxis().count * view->scanData().samplesPerBeam());
    // The stripe and thickness views' name for it reallocates it all 0.
    view->resetDataBuffer();
    const QVector<qint16>& table = view->encodedTable();
    EXPECT_EQ(table.size(), view->scanData().scanAxis().count * view->scanData().samplesPerBeam());
    // all_of is true for an empty range as well, so the size check before it is needed to give
    // this one a meaning.
    EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](qint16 v) { return v == 0; }));
}

} // namespace
} // namespace viewtest
