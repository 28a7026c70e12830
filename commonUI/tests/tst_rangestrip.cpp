// The range strips: the interval moved and resized by the pointer, its
// steps and limits, the empty strip, its look, and the strip bound to a
// view's first frame and zoom.
#include "panelfixture.h"

#include "commonUI/widgets/ycumulwidget.h"
#include "commonUI/widgets/yzoomviewwidget.h"

#include "paramsys/transaction.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "session/session.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace paneltest;
using namespace zel;
using param::Transaction;

namespace {

// Sends the pointer events a user makes, at height 8 (inside every zone).
struct Pointer
{
    QWidget* w;
    void send(QEvent::Type type, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint local(x, 8);
        // Qt leaves the released button out of the held ones, and a move names no button of its
        // own but carries those held. As move() passes no button, it reports the left one as held
        // even after a right press.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        // sendEvent delivers synchronously, so the strip has already reacted when the call returns
        // and the tests need no event loop here.
        QApplication::sendEvent(w, &event);
    }
    void press(int x, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, x, b); }
    void move(int x) { send(QEvent::MouseMove, x); }
    void release(int x, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonRelease, x, b); }
    void doubleClick(int x) { send(QEvent::MouseButtonDblClick, x); }
};

QPair<int, int> interval(const YCumulWidget& strip)
{
    return { strip.left(), strip.right() };
}

// Needs at least one recorded emission, because last() must not be called on an empty list.
QPair<int, int> lastEmitted(const QSignalSpy& spy)
{
    return { spy.last().at(0).toInt(), spy.last().at(1).toInt() };
}

class RangeStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With the range of 0 to 100, a width of 500 makes one unit 5 pixels wide; the pixel
        // positions in the tests below rest on that.
        mStrip.resize(500, 16);
        mStrip.show();
    }
    YCumulWidget mStrip;
    Pointer mPointer { &mStrip };
};

} // namespace

TEST_F(RangeStrip, ANewStripAndItsDoubleClick)
{
    EXPECT_EQ(mStrip.maximum(), 100);
    EXPECT_EQ(interval(mStrip), qMakePair(10, 30));
    EXPECT_EQ(mStrip.height(), 16);
    EXPECT_EQ(mStrip.frameStyle(), QFrame::Panel | QFrame::Sunken);
    // The interval 10 to 30 starts at 10 * 5 = 50 and is 20 * 5 = 100 pixels wide.
    EXPECT_EQ(mStrip.insideRect(), QRect(50, 0, 100, 16));
    QSignalSpy spy(&mStrip, &YCumulWidget::insideRectChanged);
    mPointer.doubleClick(100);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(lastEmitted(spy), qMakePair(0, 100));
    EXPECT_EQ(mStrip.insideRect(), QRect(0, 0, 500, 16));
}

TEST_F(RangeStrip, DragsMoveAndResizeTheIntervalWithinTheRange)
{
    QSignalSpy spy(&mStrip, &YCumulWidget::insideRectChanged);
    // A right-button press changes nothing; its release still reports.
    mPointer.press(100, Qt::RightButton);
    // This move carries the left button as held, so the unchanged interval shows that a held
    // button alone starts no drag; the press has to be a left one.
    mPointer.move(300);
    mPointer.release(300, Qt::RightButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(lastEmitted(spy), qMakePair(10, 30));

    struct Case
    {
        const char* what;
        int pressAt;
        int moveTo;
        QPair<int, int> result;
        // Emissions expected from the move alone, before the release adds its own.
        int steps;
    };
    // At 5 pixels a unit, the refused case moves the left end by 150 pixels, from 10 to 40, beyond
    // the right end at 30. The right edge goes 100 pixels, from 30 to 50. The body cases ask for
    // +160 and -100 units and stop at the limits with their length of 20 intact. So an edge that
    // would cross the other is refused, while a body is limited.
    const Case cases[] = {
        { "left edge past the right end is refused", 50, 200, { 10, 30 }, 0 },
        { "left edge", 50, 0, { 0, 30 }, 1 },
        { "right edge", 150, 250, { 10, 50 }, 1 },
        { "body past the end keeps the length", 100, 900, { 80, 100 }, 1 },
        { "body past the start keeps the length", 100, -400, { 0, 20 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same interval, because the one before has moved it. The spy is
        // cleared afterwards so that nothing the reset may emit is counted.
        mStrip.setRectInterval(10, 30);
        spy.clear();
        mPointer.press(c.pressAt);
        mPointer.move(c.moveTo);
        EXPECT_EQ(spy.count(), c.steps);
        mPointer.release(c.moveTo);
        EXPECT_EQ(interval(mStrip), c.result);
        // Holds for the refused case too: its move emitted nothing, so the value comes from the
        // release.
        EXPECT_EQ(lastEmitted(spy), c.result);
    }
}

// At 5 pixels a unit, 1 and 2 pixels are 0.2 and 0.4 of a unit and change nothing. At 3 pixels,
// 0.6, the interval steps by one, and at 4 pixels, 0.8, it is still that same step, so no second
// signal follows.
TEST_F(RangeStrip, SmallPointerStepsAccumulateUntilTheyMakeOneUnit)
{
    QSignalSpy spy(&mStrip, &YCumulWidget::insideRectChanged);
    mPointer.press(100);
    mPointer.move(101);
    mPointer.move(102);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(interval(mStrip), qMakePair(10, 30));
    mPointer.move(103);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(interval(mStrip), qMakePair(11, 31));
    mPointer.move(104);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(RangeStrip, AStripWithoutRangeIsEmptyAndSilent)
{
    // A maximum of 0 leaves no scale between pixels and units, so pointer handling and painting
    // must both cope without one.
    mStrip.setMaximum(0);
    QSignalSpy spy(&mStrip, &YCumulWidget::insideRectChanged);
    mPointer.press(0);
    mPointer.move(200);
    mPointer.release(200);
    mPointer.doubleClick(10);
    mStrip.setRectInterval(5, 50);
    EXPECT_EQ(spy.count(), 0);
    // The right end is limited to the maximum of 0 while the left keeps the 5 it was given. Left
    // may therefore exceed right here, and the drawn width must still come out as 0.
    EXPECT_EQ(interval(mStrip), qMakePair(5, 0));
    EXPECT_EQ(mStrip.insideRect().width(), 0);
    // Grabbing forces a paint, which runs the drawing code with the empty range.
    const QImage image = mStrip.grab().toImage();
    EXPECT_EQ(image.height(), 16);
    // A negative maximum is stored as 0.
    mStrip.setMaximum(-5);
    EXPECT_EQ(mStrip.maximum(), 0);
}

TEST_F(RangeStrip, TheBarIsGreyWithFourGripLinesAtEachEndOrHighlighted)
{
    // RGB32 carries no alpha, so the pixels compare directly with opaque colours.
    const QImage plain = mStrip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Setting PANEL_GRAB_DIR to a directory keeps the picture for viewing; the checks do not
    // depend on it.
    if (!qEnvironmentVariableIsEmpty("PANEL_GRAB_DIR"))
        plain.save(qEnvironmentVariable("PANEL_GRAB_DIR") + QStringLiteral("/range-strip.png"));
    // Widget coordinates can be used as image coordinates only when the grab is not scaled, which
    // the height of 16 confirms.
    ASSERT_EQ(plain.height(), 16);
    const QRect r = mStrip.insideRect();
    EXPECT_EQ(QColor(plain.pixel(r.center().x(), 8)), QColor(Qt::gray));
    // QRect::right() is the last pixel inside, so the interval from 50 to 149 has its lines at 50,
    // 52, 54, 56 and at 149, 147, 145, 143. The checks at offsets 1 and 8 show that there are gaps
    // and no fifth line.
    for (int step : { 0, 2, 4, 6 }) {
        EXPECT_EQ(QColor(plain.pixel(r.left() + step, 8)), QColor(Qt::black)) << step;
        EXPECT_EQ(QColor(plain.pixel(r.right() - step, 8)), QColor(Qt::black)) << step;
    }
    EXPECT_EQ(QColor(plain.pixel(r.left() + 1, 8)), QColor(Qt::gray));
    EXPECT_NE(QColor(plain.pixel(r.left() + 8, 8)), QColor(Qt::black));
    mStrip.setHighlighted(true);
    const QImage lit = mStrip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(lit.pixel(r.center().x(), 8)), QApplication::palette().color(QPalette::Highlight));
    mStrip.setHighlighted(false);
    EXPECT_EQ(QColor(mStrip.grab().toImage().pixel(r.center().x(), 8)), QColor(Qt::gray));
}

namespace {

// Binds a strip to the BScan view of an opened file. The helpers read and write the view's zoom
// and first frame directly, so the tests can check the strip against the leaves in both
// directions.
class ZoomStrip : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        mFile = openFile(QStringLiteral("weld"));
        mStrip.resize(500, 16);
        mStrip.show();
        mStrip.setView(mFile->objectName(), viewName(enums::View2dType::BScan));
    }
    session::ViewOptions2dData* options() const
    {
        // This guard ends on return, so callers that use the pointer open a transaction of their
        // own; the guards then nest. The cast is unchecked and relies on the name belonging to a
        // 2D view.
        Transaction guard(true);
        auto* views = sessionOf(mFile)->views();
        return static_cast<session::View2dData*>((*views)[viewName(enums::View2dType::BScan)])->options();
    }
    double zoom() const
    {
        Transaction guard(true);
        return options()->zoom()->value().value();
    }
    unsigned start() const
    {
        Transaction guard(true);
        return options()->frameStart()->value().value();
    }
    void setLeaves(unsigned first, double z)
    {
        // Both leaves change within one transaction, so zoom and start are written as a pair.
        Transaction guard;
        options()->zoom()->setValue(datatype::Percent(z));
        options()->frameStart()->setValue(datatype::Index(first));
    }
    config::File* mFile = nullptr;
    YZoomViewWidget mStrip;
    Pointer mPointer { &mStrip };
};

} // namespace

TEST_F(ZoomStrip, ABoundStripShowsTheFramesAndWritesTheZoomOfItsInterval)
{
    EXPECT_EQ(mStrip.maximum(), 1000);
    EXPECT_EQ(interval(mStrip), qMakePair(0, 1000));
    // The right end dragged to a 250-frame interval.
    mPointer.press(497);
    // 1000 frames on 500 pixels make 2 frames a pixel. Going from 497 to 122 is -375 pixels or
    // -750 frames, which leaves 250 frames and a zoom of 1000 / 250 * 100 = 400 percent.
    mPointer.move(122);
    mPointer.release(122);
    EXPECT_DOUBLE_EQ(zoom(), 400.0);
    EXPECT_EQ(start(), 0u);
    EXPECT_EQ(interval(mStrip), qMakePair(0, 250));

    struct Case
    {
        const char* what;
        int from;
        int to;
        double zoom;
        unsigned start;
    };
    double largest = 0;
    {
        Transaction guard(true);
        // An interval of no frames has no finite zoom, so that case expects the upper limit of the
        // leaf.
        largest = options()->zoom()->max().value();
    }
    // 1200 frames would give about 83 percent, but the result stays at 100. From -50 to 200 are
    // 250 frames, hence 400 percent, while the start is raised to 0. With 600 to 600 the start
    // keeps the 100 set before the call and does not become 600.
    const Case cases[] = {
        { "1000 frames", 0, 1000, 100.0, 0u },
        { "more than the file", 0, 1200, 100.0, 0u },
        { "no frame keeps the start", 600, 600, largest, 100u },
        { "a start before the file", -50, 200, 400.0, 0u },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start 100 and zoom 200 differ from what the other cases expect, so a leaf that was not
        // written shows up.
        setLeaves(100, 200.0);
        mStrip.slotRangeChanged(c.from, c.to);
        EXPECT_DOUBLE_EQ(zoom(), c.zoom);
        EXPECT_EQ(start(), c.start);
    }
}

TEST_F(ZoomStrip, DraggingPastTheStartWritesTheFirstFrameAndADoubleClickShowsAll)
{
    setLeaves(100, 400.0);
    // Called directly so that the strip takes over the leaves at once. 400 percent of 1000 frames
    // shows 250, hence 100 to 350.
    mStrip.slotParamSysChanged();
    ASSERT_EQ(interval(mStrip), qMakePair(100, 350));
    // Pixel 100 is frame 200, within the body. The drag asks for -800 frames, so the interval
    // stops at 0 with its length kept and the zoom stays as it was.
    mPointer.press(100);
    mPointer.move(-300);
    mPointer.release(-300);
    EXPECT_EQ(start(), 0u);
    EXPECT_DOUBLE_EQ(zoom(), 400.0);
    EXPECT_EQ(interval(mStrip), qMakePair(0, 250));

    mPointer.doubleClick(100);
    EXPECT_EQ(start(), 0u);
    EXPECT_DOUBLE_EQ(zoom(), 100.0);
    EXPECT_EQ(interval(mStrip), qMakePair(0, 1000));
}

TEST_F(ZoomStrip, AStripFollowsItsLeavesAndIgnoresAViewThatIsGone)
{
    setLeaves(300, 500.0);
    // Here the strip gets no direct call: the change reaches it while events are processed. 500
    // percent shows 200 frames, from 300 to 500.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(interval(mStrip), qMakePair(300, 500));

    YZoomViewWidget unbound;
    unbound.resize(500, 16);
    unbound.setView(QStringLiteral("nofile"), QStringLiteral("noview"));
    EXPECT_NO_THROW(unbound.slotRangeChanged(0, 10));
    // With names that match nothing, the strip keeps the interval a new one starts with.
    EXPECT_EQ(interval(unbound), qMakePair(10, 30));
    {
        Transaction guard;
        // The strip was bound by names, and from here on its view name leads nowhere. Both slots
        // must put up with that without throwing.
        sessionOf(mFile)->views()->removeChild((*sessionOf(mFile)->views())[viewName(enums::View2dType::BScan)]);
    }
    EXPECT_NO_THROW(mStrip.slotRangeChanged(0, 100));
    EXPECT_NO_THROW(mStrip.slotParamSysChanged());
}
