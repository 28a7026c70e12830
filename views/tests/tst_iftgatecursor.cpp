// The interface-trigger gate on a FakeAScan with an interface shift: the
// gate follows the scan's IFT settings, and a drag writes them back once.
#include "views/tests/cursorkindsfixture.h"

#include "views/draw/cursors/yiftgatecursor.h"

#include "config/scans/scaniftleaves.h"

#include <QSignalSpy>

using namespace cursortest;

class IftGateCursorTest : public CursorKindsFixture
{
protected:
    config::Scan* scan0() const { return mFile->config()->scans()->at(0); }
    void setIft(double start, double range, double threshold = 30.0)
    {
        Transaction guard;
        scan0()->ift().iftActive()->setValue(BaseType<bool>(true));
        scan0()->ift().iftGateStart()->setValue(datatype::Lapse(start));
        scan0()->ift().iftGateRange()->setValue(datatype::Lapse(range));
        scan0()->ift().iftGateThreshold()->setValue(datatype::Amplitude(threshold));
        QString reason;
        EXPECT_TRUE(Transaction::Validate(reason)) << reason.toStdString();
    }
    double setting(int which) const
    {
        Transaction guard(true);
        if (which == 0)
            return scan0()->ift().iftGateStart()->value().value();
        if (which == 1)
            return scan0()->ift().iftGateRange()->value().value();
        return scan0()->ift().iftGateThreshold()->value().value();
    }
    double velocity() const
    {
        Transaction guard(true);
        return scan0()->paths().velocity()->value().value();
    }
    static double pathOf(YViewCursor* c, int i)
    {
        Transaction guard(true);
        return (*c->sessionCursor()->points())[i]->metalPath()->value().value();
    }
    YIFTGateCursor* addIft(FakeAScan* view)
    {
        const QString name = view->cursorManager().addIFTGateCursor();
        return dynamic_cast<YIFTGateCursor*>(view->cursorManager().cursorAt(view->cursorManager().indexOfCursor(name)));
    }
    // The pixel column at which the gate draws a sound path.
    static int columnOf(FakeAScan* view, double path)
    {
        float first = 0.0f;
        float last = 0.0f;
        view->horizontalRange(first, last, true);
        return int(std::lround((path - first) / (double(last) - first) * FakeAScan::Width));
    }
};

TEST_F(IftGateCursorTest, FollowsTheSettingsInAbsoluteTime)
{
    struct Case
    {
        double startPath;
        double first; // in units of the velocity
        double last;
    };
    // 2 and 3 us: half the time there and back.
    const Case cases[] = {{0.0, 1.0, 2.5}, {10.0, 1.0, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startPath);
        setIft(2.0, 3.0, 30.0);
        FakeAScan* view = makeAScan(c.startPath, 40.0);
        view->setShift(40);
        YIFTGateCursor* g = addIft(view);
        ASSERT_TRUE(g);
        const double v = velocity();
        ASSERT_GT(v, 0.0);
        EXPECT_NEAR(pathOf(g, 0), c.first * v + c.startPath, 0.02);
        EXPECT_NEAR(pathOf(g, 1), c.last * v + c.startPath, 0.02);
        EXPECT_TRUE(g->positionedFromScan());
        {
            Transaction guard(true);
            session::Cursor* s = g->sessionCursor();
            EXPECT_DOUBLE_EQ((*s->points())[0]->amplitude()->value().value(), 30.0);
            EXPECT_EQ(s->color()->value().toInt(), int(enums::Color::Foreground));
            EXPECT_FALSE(s->isAbsoluteTriggered()->value().value());
        }
        // Drawn without the shift: point 0 at its absolute column.
        g->setPosFromData();
        EXPECT_NEAR(g->pixelLine().x1(), (pathOf(g, 0) - c.startPath) / 40.0 * FakeAScan::Width, 1.0);
        // A new start elsewhere moves the gate without a write-back.
        setIft(4.0, 3.0, 30.0);
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::processEvents();
            return std::fabs(pathOf(g, 0) - (2.0 * v + c.startPath)) < 0.02;
        }));
        EXPECT_DOUBLE_EQ(setting(0), 4.0);
        EXPECT_DOUBLE_EQ(setting(1), 3.0);
        view->cursorManager().deleteAllCursors();
    }
    // Only while IFT is active, and only one.
    FakeAScan* view = makeAScan(10.0, 40.0);
    {
        Transaction guard;
        scan0()->ift().iftActive()->setValue(BaseType<bool>(false));
    }
    EXPECT_TRUE(view->cursorManager().addIFTGateCursor().isEmpty());
    setIft(2.0, 3.0);
    EXPECT_FALSE(view->cursorManager().addIFTGateCursor().isEmpty());
    EXPECT_TRUE(view->cursorManager().addIFTGateCursor().isEmpty());
}

TEST_F(IftGateCursorTest, DraggedEndsWriteTheSettingsBackOnceAndLandUnderThePointer)
{
    // Switching IFT on resets the start path: first IFT, then the window.
    setIft(2.0, 3.0);
    FakeAScan* view = makeAScan(10.0, 40.0);
    view->setShift(200);
    YIFTGateCursor* g = addIft(view);
    ASSERT_TRUE(g);
    g->setPosFromData();
    const double v = velocity();
    QSignalSpy ranges(scan0()->ift().iftGateRange(), &param::Param::affected);
    QSignalSpy starts(scan0()->ift().iftGateStart(), &param::Param::affected);

    // Point 1 to 2 us after the start: the range follows, the start stays.
    const double target = pathOf(g, 0) + v;
    const int x = columnOf(view, target);
    g->mouseMoveTo(YViewCursor::GrabLastHorizontally, x, 150, 1);
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return ranges.count() > 0;
    }));
    processEvents();
    EXPECT_NEAR(pathOf(g, 1), target, 0.1);
    EXPECT_NEAR(setting(1), 2.0 * (pathOf(g, 1) - pathOf(g, 0)) / v, 1e-9);
    EXPECT_NEAR(setting(1), 2.0, 0.07);
    EXPECT_DOUBLE_EQ(setting(0), 2.0);
    EXPECT_EQ(starts.count(), 0);
    // The end is drawn where the pointer left it, shift and start path
    // notwithstanding.
    g->setPosFromData();
    EXPECT_NEAR(g->pixelLine().x2(), x, 1);
    // The round trip ends: nothing more is written.
    const int written = ranges.count();
    processEvents();
    EXPECT_EQ(ranges.count(), written);
    EXPECT_LE(written, 2);

    // Onto point 0: the least range.
    g->mouseMoveTo(YViewCursor::GrabLastHorizontally, columnOf(view, pathOf(g, 0)) - 2, 150, 1);
    waitUntil([&] {
        QCoreApplication::processEvents();
        return std::fabs(setting(1) - 0.01) < 1e-9;
    });
    EXPECT_DOUBLE_EQ(setting(1), 0.01) << pathOf(g, 0) << " " << pathOf(g, 1);
}

TEST_F(IftGateCursorTest, LockedStartSnapsBack)
{
    setIft(2.0, 3.0);
    FakeAScan* view = makeAScan(10.0, 40.0);
    YIFTGateCursor* g = addIft(view);
    ASSERT_TRUE(g);
    g->setPosFromData();
    const double start = pathOf(g, 0);
    {
        Transaction guard;
        scan0()->ift().iftGateStart()->setLockState(param::Param::LOCKED);
    }
    g->mouseMoveTo(YViewCursor::GrabFirstHorizontally, columnOf(view, start + 3.0), 150, 0);
    processEvents();
    // The range was written, the start not; the next read puts it back.
    EXPECT_DOUBLE_EQ(setting(0), 2.0);
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return std::fabs(pathOf(g, 0) - start) < 0.02;
    }));
}
