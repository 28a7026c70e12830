// The view cursor manager: creation under its conditions, the current
// cursor, the hit test and the pointer, key steps, the deletion rules and
// the array's changes while a feed thread computes peaks; one frame's peaks
// reaching the tree as one change, also when a publication tick comes
// inside a transaction.
#include "views/tests/curvecursorfixture.h"
#include "views/tests/limitedemulator.h"

#include "views/draw/cursors/crosshair.h"

#include "datasource/steps/steptypes.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace cursortest;

namespace {

// A dependent of a cursor position, as the tree's measurements are: counts
// what it is told and the transactions whose commits signal it.
class PeakWatcher : public param::Param
{
public:
    // The watcher has no parent in the tree, so whoever creates it owns it. Two things are
    // recorded separately: the notices from the watched parameter, and the id of the transaction
    // that is current when the watcher's own affected signal comes.
    explicit PeakWatcher(param::Param* watched)
        : Param(nullptr, QStringLiteral("peakWatcher"))
    {
        addDependency(watched);
        QObject::connect(this, &Param::affected, this, [this] { commits.append(Transaction::currentId()); });
    }
    // The notice is counted first and then handed to the base class, which must still get it, so
    // that the watcher acts as an ordinary dependent and its affected signal can follow at the
    // commit.
    void notifyDependencyAffected(const param::Param* dependency) override
    {
        ++told;
        Param::notifyDependencyAffected(dependency);
    }
    int told = 0;
    // One id for each signal. Equal ids in several watchers mean that one commit reached them all,
    // and as many ids as notices mean that no commit brought a watcher two notices.
    QList<quint64> commits;
};

// A cursor with the hot zones, steps and maximisations a test gives it.
class ZonedCursor : public TestCursor
{
public:
    using TestCursor::TestCursor;
    // The zones are replaced under the cursor's own mutex, since mHotZones is state of the view
    // cursor that other code may be reading.
    void setZones(const QList<HotZone>& zones)
    {
        QMutexLocker lock(&cursorMutex);
        mHotZones = zones;
    }
    // This and the next three overrides only write down their arguments and move nothing. A test
    // so sees exactly what the manager asked for, and the cursor stays where it was after a step
    // or a drag.
    void moveByStep(int direction, int axis) override { steps.append(qMakePair(direction, axis)); }
    void Maximize(int x, int y) override { maximized.append(QPoint(x, y)); }
    // grabs and grabPoints grow together, so the same index in both lists belongs to the same
    // press.
    void startMouseMove(int x, int y, int pointIndex) override { grabs.append(QPoint(x, y)), grabPoints.append(pointIndex); }
    void mouseMoveTo(const int& grabMode, int x, int y, int) override { moves.append(qMakePair(grabMode, QPoint(x, y))); }
    QList<QPair<int, int>> steps;
    QList<QPoint> maximized;
    QList<QPoint> grabs;
    QList<int> grabPoints;
    QList<QPair<int, QPoint>> moves;
};

YViewCursor::HotZone zone(int mode, const QRect& rect, int point = 0)
{
    YViewCursor::HotZone z;
    z.grabMode = mode;
    // The polygon's corners lie at x + width and y + height: QRect(100, 100, 10, 10) becomes a
    // square from 100 to 110. The points the tests press lie well inside, so they don't depend on
    // how an edge counts.
    z.polygon = QPolygon(rect);
    z.pointIndex = point;
    return z;
}

// The one point serves as local, window and screen position. The button also stands for the
// buttons held, so a move with LeftButton is a drag and one with NoButton is hovering.
QMouseEvent mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(type, at, at, at, button, button, Qt::NoModifier);
}

} // namespace

class CursorManagerTest : public CurveCursorFixture
{
protected:
    // The cursor has a single point whatever its type. The rules tested with it thus depend on the
    // type and the class name, not on a real gate's or box's geometry.
    ZonedCursor* zoned(FakeView* view, CT::E type = CT::Cartesian, const QString& className = QStringLiteral("Cursor"))
    {
        return add(view, new ZonedCursor(view, type, 1, className));
    }
    // The manager's signals in the order they came.
    QStringList recordSignals(YViewCursorManager& manager)
    {
        QObject::connect(&manager, &YViewCursorManager::currentCursorChanged, &manager,
            [this](const QString& name) { mSignals << QStringLiteral("current:") + name; });
        QObject::connect(&manager, &YViewCursorManager::cursorListChanged, &manager,
            [this](YViewCursor* c) { mSignals << QStringLiteral("list:") + (c ? c->name() : QStringLiteral("null")); });
        return mSignals;
    }
    QStringList mSignals;

    // The mono-element scans need probes of their own to acquire: a live
    // test keeps the first scan alone.
    bool keepOnlyTheFirstScan()
    {
        Transaction guard;
        config::ScanList* scans = mFile->config()->scans();
        // mid(1) makes a new list of all scans but the first, so removing children doesn't disturb
        // the loop. The result of finish() tells the test whether the change was accepted, and the
        // live tests go no further without it.
        for (param::Param* scan : scans->children().mid(1))
            scans->removeChild(scan);
        return Transaction::finish();
    }

    // A DAC cursor on a two-point curve and a gate on an A-scan; the DAC
    // cursor, or null.
    YViewCursor* dacAndGate(FakeView* view)
    {
        YViewCursorManager& manager = view->cursorManager();
        // The DAC must be active before addDacCursor(), which refuses otherwise. The DAC cursor is
        // added first and the gate only if that worked, so a null result means that one of the two
        // is missing.
        editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(true)); });
        setDacCurve(view, 0, {{100, 80.0}, {1000, 40.0}});
        if (manager.addDacCursor().isEmpty() || manager.addGateCursor(-1).isEmpty())
            return nullptr;
        return manager.cursorOfType(CT::DACCursor);
    }
    // Dependents of a raw peak and of its sample, amplitude and three
    // coordinates, in that order, counting how often they are told.
    static std::vector<std::unique_ptr<PeakWatcher>> watchersOf(session::CursorPos* raw)
    {
        // The watchers are registered in a transaction because that changes the tree's
        // dependencies; the tests open one again to destroy them. The order of the list matters:
        // the tests take watcher 0 for the raw peak as a whole.
        Transaction guard;
        std::vector<std::unique_ptr<PeakWatcher>> watchers;
        for (param::Param* watched : std::initializer_list<param::Param*> {
                 raw, raw->sample(), raw->amplitude(), raw->xScan(), raw->zScan(), raw->metalPath()})
            watchers.push_back(std::make_unique<PeakWatcher>(watched));
        return watchers;
    }
};

TEST_F(CursorManagerTest, RefusesTheTwentySecondCursor)
{
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    for (int i = 0; i < YViewCursorManager::MaxCursors; ++i)
        ASSERT_TRUE(add(view, new TestCursor(view))) << i;
    // The spies start after the view is full, so they count only what the refused cursor causes,
    // which must be nothing. A refusal shows to the caller as an empty name, the same as for a
    // null cursor.
    QSignalSpy lists(&manager, &YViewCursorManager::cursorListChanged);
    QSignalSpy currents(&manager, &YViewCursorManager::currentCursorChanged);
    auto* extra = new TestCursor(view);
    const std::string log = linesOf([&] { EXPECT_TRUE(manager.initCursor(extra).isEmpty()); });
    EXPECT_NE(log.find("Can't add cursor: Too many cursors in YViewCursorManager::initCursor()"), std::string::npos);
    EXPECT_EQ(manager.cursorCount(), YViewCursorManager::MaxCursors);
    EXPECT_EQ(lists.count(), 0);
    EXPECT_EQ(currents.count(), 0);
    const std::string nullLog = linesOf([&] { EXPECT_TRUE(manager.initCursor(nullptr).isEmpty()); });
    EXPECT_NE(nullLog.find("Received a NULL cursor"), std::string::npos);
}

TEST_F(CursorManagerTest, AddingMakesTheCursorCurrentBeforeListingIt)
{
    // Sets the state under which the manager agrees to make a crosshair; without it addCrosshair()
    // returns an empty name and the test stops there.
    setConfigState(0, true);
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    recordSignals(manager);
    TestCursor* first = add(view, new TestCursor(view));
    ASSERT_TRUE(first);
    EXPECT_EQ(mSignals, (QStringList {QStringLiteral("current:") + first->name(), QStringLiteral("list:") + first->name()}));
    mSignals.clear();
    const QString crosshair = manager.addCrosshair();
    ASSERT_FALSE(crosshair.isEmpty());
    EXPECT_EQ(mSignals, QStringList {QStringLiteral("list:") + crosshair}) << "the crosshair is never current";
    EXPECT_EQ(manager.currentCursor(), first);
    // Deleting the last selectable cursor, and then the crosshair.
    mSignals.clear();
    // The crosshair is still on the view, but it can't be selected, so the view is left with a
    // cursor and no current one.
    manager.DeleteCursor(first);
    EXPECT_EQ(manager.currentCursor(), nullptr);
    mSignals.clear();
    // The crosshair was not current, so its removal sends the list signal alone.
    manager.deleteCursorByName(crosshair);
    EXPECT_EQ(mSignals, QStringList {QStringLiteral("list:null")});
    ASSERT_TRUE(add(view, new TestCursor(view)));
    mSignals.clear();
    // Removing the last cursor reports the change of the current one first, with an empty name,
    // and then the list. A listener that acts on the list signal so never finds a deleted cursor
    // still current.
    manager.deleteCurrentCursor();
    EXPECT_EQ(manager.cursorCount(), 0);
    EXPECT_EQ(mSignals, (QStringList {QStringLiteral("current:"), QStringLiteral("list:null")}));
}

// The current cursor's index by its name, and the key that swaps which end
// of the current cursor the arrows move.
TEST_F(CursorManagerTest, TheCurrentIndexAndTheOtherEndFollowTheCurrentCursor)
{
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    EXPECT_EQ(manager.currentCursorIndex(), -1);
    // With no current cursor the key must simply do nothing; there is no result to check beyond
    // getting past the call.
    manager.toggleLastPointActive();
    TestCursor* single = add(view, new TestCursor(view));
    ASSERT_TRUE(single);
    const QString gateName = manager.addGateCursor(-1);
    ASSERT_FALSE(gateName.isEmpty());
    YViewCursor* gate = manager.cursorAt(manager.indexOfCursor(gateName));
    EXPECT_EQ(manager.currentCursorIndex(), 1);
    EXPECT_FALSE(gate->isLastPointActive());
    manager.toggleLastPointActive();
    EXPECT_TRUE(gate->isLastPointActive());
    manager.toggleLastPointActive();
    EXPECT_FALSE(gate->isLastPointActive());
    // Leaves the gate's last end active, so that the change of the current cursor below has
    // something to reset.
    manager.toggleLastPointActive();
    // Another cursor made current: the gate's keys go back to its first end,
    // and a one-point cursor has no other end.
    manager.setCurrentCursor(0);
    EXPECT_EQ(manager.currentCursorIndex(), 0);
    EXPECT_FALSE(gate->isLastPointActive());
    manager.toggleLastPointActive();
    EXPECT_FALSE(single->isLastPointActive());
    // The cursor before the gate goes, so the gate's index drops from 1 to 0 and the gate becomes
    // current. An index kept over a deletion would be out of date, which is why the tests look
    // cursors up by name.
    manager.deleteCursorNamed(single->name());
    EXPECT_EQ(manager.currentCursorIndex(), 0);
    EXPECT_EQ(manager.cursorCount(), 1);
}

// The creators the containers reach by their own names make their kinds.
TEST_F(CursorManagerTest, TheNamedCreatorsMakeTheirKinds)
{
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    const struct
    {
        const char* name;
        std::function<QString()> create;
        int type;
    } cases[] = {
        {"corrected cursor", [&] { return manager.addCCursor(-1); }, CT::Corrected},
        {"box", [&] { return manager.addSquareBox(-1, false); }, CT::Box},
        {"annotation box", [&] { return manager.addSquareBox(-1, true); }, CT::Box},
        {"frame extractor", [&] { return manager.addFrameExtractor(-1); }, CT::FrameExtractor},
    };
    // The cases run in order and leave their cursors on the view, so the corrected cursor has
    // index 0, the box 1 and the annotation box 2. The last check of the test relies on that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = c.create();
        ASSERT_FALSE(name.isEmpty());
        YViewCursor* made = manager.cursorAt(manager.indexOfCursor(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(int(made->cursorType()), c.type);
    }
    // The annotation box is a row of the annotation table, the plain one not.
    EXPECT_NE(manager.cursorAt(1)->name(), manager.cursorAt(2)->name());
}

TEST_F(CursorManagerTest, KindsAreCreatedOnceAndOnlyUnderTheirConditions)
{
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    using Add = std::function<QString()>;
    // The condition is a function that switches the state on or off, so one loop can drive all
    // kinds through the same steps. A null refusal means that no log line is asked for, only the
    // empty name.
    struct Case
    {
        const char* name;
        Add create;
        std::function<void(bool)> condition;
        const char* refusal; // the info line when the condition fails
        bool available;
    };
    const auto scanFlag = [view](std::function<void(config::Scan*, bool)> set) {
        // The returned function runs after scanFlag() has returned, so it must hold its own copies
        // of view and set; a reference to the parameter would no longer be valid by then.
        return [view, set](bool on) { editScan(view, [&](config::Scan* s) { set(s, on); }); };
    };
    const auto analysis = [this](bool on) { setConfigState(0, on); };
    const Case cases[] = {
        {"crosshair", [&] { return manager.addCrosshair(); }, analysis, nullptr, true},
        {"cartesian extractor", [&] { return manager.addCartExtractorCursor(-1); }, analysis, nullptr, true},
        {"TCG", [&] { return manager.addTcgCursor(); },
            scanFlag([](config::Scan* s, bool on) { s->tcg().tcg()->active()->setValue(BaseType<bool>(on)); }),
            "Adding TCG cursor cancelled, TCG not active.", true},
        {"DAC", [&] { return manager.addDacCursor(); },
            scanFlag([](config::Scan* s, bool on) { s->dac().dacActive()->setValue(BaseType<bool>(on)); }),
            "Adding DAC cursor cancelled, DAC not active.", true},
        {"DGS", [&] { return manager.addDgsCursor(); },
            scanFlag([](config::Scan* s, bool on) { s->dgs().dgsActive()->setValue(BaseType<bool>(on)); }),
            "Adding DGS cursor cancelled, DGS not active.", true},
        {"interface gate", [&] { return manager.addIFTGateCursor(); },
            scanFlag([](config::Scan* s, bool on) { s->ift().iftActive()->setValue(BaseType<bool>(on)); }),
            "Adding YIFTGateCursor cancelled, IFT not active.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind goes through three steps: refused while its condition is off, created once
        // with the count one higher, and refused again because it exists. The last refusal must
        // not log "cancelled", so the log tells a missing condition from a duplicate.
        c.condition(false);
        std::string log = linesOf([&] { EXPECT_TRUE(c.create().isEmpty()); });
        if (c.refusal) {
            EXPECT_NE(log.find(c.refusal), std::string::npos) << log;
        }
        c.condition(true);
        const int before = manager.cursorCount();
        QString name;
        log = linesOf([&] { name = c.create(); });
        if (!c.available) {
            EXPECT_TRUE(name.isEmpty());
            EXPECT_NE(log.find("are not available"), std::string::npos) << log;
            continue;
        }
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(manager.cursorCount(), before + 1);
        log = linesOf([&] { EXPECT_TRUE(c.create().isEmpty()) << "a second one"; });
        EXPECT_EQ(log.find("cancelled"), std::string::npos) << "an existing kind logs nothing";
        EXPECT_EQ(manager.cursorCount(), before + 1);
    }
    EXPECT_TRUE(manager.hasCursorOfType(CT::TCGCursor));
    EXPECT_TRUE(dynamic_cast<YCurveCursorDac*>(manager.cursorOfType(CT::DACCursor)));
}

TEST_F(CursorManagerTest, HitTestPrefersHandlesThenTheCurrentCursor)
{
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    ZonedCursor* back = zoned(view);
    ZonedCursor* front = zoned(view);
    // The zones overlap on purpose. At (105, 105) lie the handle and body of back and the body of
    // front; at (70, 70) lie both bodies; only the select-only zone covers (305, 205). The handle
    // carries point 1, which the end of the test looks for.
    back->setZones({zone(YViewCursor::GrabFirstBothAxes, QRect(100, 100, 10, 10), 1), zone(YViewCursor::GrabWhole, QRect(50, 50, 100, 100))});
    front->setZones({zone(YViewCursor::GrabWhole, QRect(60, 60, 100, 100)), zone(YViewCursor::GrabSelectOnly, QRect(300, 200, 20, 20))});
    ASSERT_EQ(manager.currentCursor(), front);

    struct Case
    {
        const char* name;
        QPoint at;
        Qt::MouseButton button;
        YViewCursor* current; // before the press
        YViewCursor* hit;
        bool grabbed;
        int mode;
    };
    const Case cases[] = {
        {"a handle beats a body", {105, 105}, Qt::LeftButton, front, back, true, YViewCursor::GrabFirstBothAxes},
        {"equal modes: the current one", {70, 70}, Qt::LeftButton, front, front, true, YViewCursor::GrabWhole},
        {"equal modes: the current one (other)", {70, 70}, Qt::LeftButton, back, back, true, YViewCursor::GrabWhole},
        {"right button selects only", {70, 70}, Qt::RightButton, back, front, false, YViewCursor::GrabWhole},
        {"a select-only zone", {305, 205}, Qt::LeftButton, back, front, false, YViewCursor::GrabSelectOnly},
        {"nothing", {390, 290}, Qt::LeftButton, back, back, false, YViewCursor::GrabNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other cursor is current for the right press.
        YViewCursor* before = c.button == Qt::RightButton ? back : c.current;
        manager.setCurrentCursor(manager.indexOfCursor(before->name()));
        // GrabNone is zero, so a mode of zero stands for no cursor under the point, and the name
        // must be empty.
        EXPECT_EQ(manager.cursorNameAt(c.at), c.mode ? (c.button == Qt::RightButton ? back : c.hit)->name() : QString());
        QMouseEvent press = mouse(QEvent::MouseButtonPress, c.at, c.button);
        EXPECT_EQ(manager.mousePress(view->widget(), &press), c.grabbed);
        EXPECT_EQ(manager.grabMode(), c.mode);
        EXPECT_EQ(manager.currentCursor(), c.button == Qt::RightButton ? back : c.hit);
        EXPECT_EQ(manager.grabbedCursor(), c.grabbed ? c.hit : nullptr);
        QMouseEvent release = mouse(QEvent::MouseButtonRelease, c.at, c.button);
        // Each case ends with a release, even if nothing was grabbed, so that no grab is carried
        // into the next one.
        manager.mouseRelease(nullptr, &release);
        EXPECT_EQ(manager.grabbedCursor(), nullptr);
    }
    // The first case pressed the handle, so the first entry is its point index, passed from the
    // zone through the manager to startMouseMove().
    EXPECT_EQ(back->grabPoints.first(), 1) << "the handle's point";
}

TEST_F(CursorManagerTest, PointerShapesFollowTheGrabModeAndMirroring)
{
    struct Case
    {
        int mode;
        Qt::CursorShape same;
        Qt::CursorShape mirrored;
    };
    // Mirroring swaps the two diagonals, because a corner that moved along one diagonal moves
    // along the other once one axis is reversed. The plain horizontal, vertical and four-way
    // shapes look the same either way.
    const Case cases[] = {
        {YViewCursor::GrabWhole, Qt::SizeAllCursor, Qt::SizeAllCursor},
        {YViewCursor::GrabPointUnderPointer, Qt::SizeAllCursor, Qt::SizeAllCursor},
        {YViewCursor::GrabLastVertically, Qt::SizeVerCursor, Qt::SizeVerCursor},
        {YViewCursor::GrabFirstVertically, Qt::SizeVerCursor, Qt::SizeVerCursor},
        {YViewCursor::GrabFirstHorizontally, Qt::SizeHorCursor, Qt::SizeHorCursor},
        {YViewCursor::GrabLastHorizontally, Qt::SizeHorCursor, Qt::SizeHorCursor},
        {YViewCursor::GrabFirstHorizontallyLastVertically, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor},
        {YViewCursor::GrabFirstVerticallyLastHorizontally, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor},
        {YViewCursor::GrabFirstBothAxes, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor},
        {YViewCursor::GrabLastBothAxes, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor},
    };
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    // A child: a window keeps its own pointer shape set.
    QWidget window;
    // The window owns this widget and deletes it, so it is not deleted here.
    QWidget& widget = *new QWidget(&window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        view->setOrientationValue(0);
        manager.setPointerShape(&widget, c.mode);
        EXPECT_EQ(widget.cursor().shape(), c.same);
        view->setOrientationValue(1);
        manager.setPointerShape(&widget, c.mode);
        EXPECT_EQ(widget.cursor().shape(), c.mirrored);
        manager.setPointerShape(&widget, 12);
        EXPECT_EQ(widget.cursor().shape(), c.mirrored) << "an unknown mode leaves it";
        // These two modes take the widget's own shape away instead of setting an arrow, so the
        // widget shows its parent's again. The attribute tells the two apart, which the shape
        // alone would not. Setting the mode once more gives the next round a shape that can be
        // removed.
        for (int plain : {YViewCursor::GrabNone, YViewCursor::GrabSelectOnly}) {
            manager.setPointerShape(&widget, plain);
            EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
            manager.setPointerShape(&widget, c.mode);
        }
    }
}

TEST_F(CursorManagerTest, ACursorJoiningAViewMakesItsPeaksOnTheGuiThread)
{
    setConfigState(0, true);
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    // The view thread's search writes the peak: made there, it would hold
    // the transaction while the GUI thread waits. The raw peak waits for its
    // first reader.
    ASSERT_FALSE(manager.addCartExtractorCursor(-1).isEmpty());
    zel::session::Cursor* cursor = manager.cursorOfType(CT::CartesianExtractor)->sessionCursor();
    // The argument selects which peak is asked about: false the peak, true the raw peak. A QObject
    // belongs to the thread that created it, so thread() shows where the peak was made.
    ASSERT_TRUE(cursor->hasMadePeak(false));
    EXPECT_EQ(cursor->peak()->thread(), QThread::currentThread());
    EXPECT_FALSE(cursor->hasMadePeak(true));
}

// The view thread reads the extractor's sample over all the laws every
// frame: making the point's frame coordinates for it would hold the
// transaction while the GUI thread waits.
TEST_F(CursorManagerTest, TheExtractorsSearchReadsItsSampleWithoutMakingItsFrameCoordinates)
{
    setConfigState(0, true);
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    ASSERT_FALSE(manager.addCartExtractorCursor(-1).isEmpty());
    YViewCursor* extractor = manager.cursorOfType(CT::CartesianExtractor);
    place(view, extractor, 20.0, 30.0);
    zel::session::Cursor* cursor = extractor->sessionCursor();
    zel::session::CursorPos* p = nullptr;
    int k = -1;
    int samples = 0;
    {
        Transaction guard(true);
        p = (*cursor->points())[0];
        ASSERT_TRUE(p->isInScanArea()->value().value());
        ASSERT_TRUE(p->hasDeferredChildren());
        const int buckets = int(cursor->scan()->sampling().bucketsPerBeam()->value().value());
        const int law = p->focalLaw()->value().value();
        // Samples of successive laws lie one after the other, so the index is law * buckets +
        // sample. With 100 buckets, law 3 and sample 40 it is 340, and the slice needs (3 + 1) *
        // 100 = 400 samples to hold that law in full.
        k = law * buckets + p->sample()->value().value();
        samples = (law + 1) * buckets;
    }
    ASSERT_GT(k, 0);
    {
        // The data lock is taken before the search, as the feed does for each frame. The
        // transaction from the block above is closed by then, so the two are never held together
        // here.
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(sliceWith(samples, k, percent(70.0)), datasource::ScanExtractorType,
            datasource::SingleCumulatorType);
    }
    Transaction guard(true);
    // Checked before the amplitude is read. The point still has its deferred children, so the
    // search took sample and law without making the rest, and yet it found the echo at the right
    // index.
    EXPECT_TRUE(p->hasDeferredChildren());
    EXPECT_NEAR(cursor->rawPeak()->amplitude()->value().value(), 70.0, 0.1);
}

// A cursor is taken in (put on the drawing, searched again) once per change:
// the notice its points send as the caller sets it up and the manager's call
// after it joins do not both search, and a later move is taken in again.
TEST_F(CursorManagerTest, AJoiningCursorIsTakenInOncePerChange)
{
    setConfigState(0, true);
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    ASSERT_FALSE(manager.addCartExtractorCursor(-1).isEmpty());
    YViewCursor* extractor = manager.cursorOfType(CT::CartesianExtractor);
    // Joining must only post the update. If the cursor were updated at once, the caller's placing
    // below would need a second one.
    ASSERT_EQ(extractor->updateCount(), 0) << "taken in before the caller set it up";
    place(view, extractor, 20.0, 30.0);
    // Delivers what is posted to this one cursor without running other events, so the count can't
    // be raised by unrelated work.
    QCoreApplication::sendPostedEvents(extractor);
    EXPECT_EQ(extractor->updateCount(), 1);
    const QPoint placed = extractor->pixelPos();
    // A direct update must change nothing. If the single posted update had run on an earlier state
    // of the point, the cursor would jump here.
    extractor->updateFromParamSys();
    EXPECT_EQ(extractor->pixelPos(), placed) << "the one update missed the caller's setup";

    // Read afresh, because the direct call above may have raised the count itself.
    const int before = extractor->updateCount();
    place(view, extractor, 40.0, 30.0);
    QCoreApplication::sendPostedEvents(extractor);
    EXPECT_EQ(extractor->updateCount(), before + 1);
    EXPECT_NE(extractor->pixelPos(), placed);
    // A second delivery finds nothing left; an update that posted another one would raise the
    // count again.
    QCoreApplication::sendPostedEvents(extractor);
    EXPECT_EQ(extractor->updateCount(), before + 1);
}

TEST_F(CursorManagerTest, AHiddenCrosshairSearchesNothingAndMakesNoPeak)
{
    setConfigState(0, true);
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    ASSERT_FALSE(manager.addCrosshair().isEmpty());
    YViewCursor* crosshair = manager.cursorOfType(CT::CrossHair);
    zel::session::Cursor* cursor = crosshair->sessionCursor();
    // Runs one frame as the feed would, with an echo of 70 % at sample 400. The same frame is used
    // hidden and shown, so a difference in the result comes from the crosshair's visibility alone.
    const auto search = [&] {
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(sliceWith(SampleQty, 400, percent(70.0)), datasource::BeamExtractorType,
            datasource::SingleCumulatorType);
    };
    // Placed by the pointer, then hidden.
    QWidget widget;
    // A process's first move is taken as no move, so without this one the move to (40, 30) would
    // depend on which tests ran earlier.
    QMouseEvent prime = mouse(QEvent::MouseMove, {1, 1}, Qt::NoButton);
    manager.mouseMove(&widget, &prime);
    QMouseEvent move = mouse(QEvent::MouseMove, {40, 30}, Qt::NoButton);
    manager.mouseMove(&widget, &move);
    ASSERT_TRUE(crosshair->isVisible());
    // The crosshair keeps a valid position from the pointer, so the test shows that it is being
    // hidden, and not a missing place, that stops the search.
    manager.hideCrosshair();
    search();
    EXPECT_FALSE(cursor->hasMadePeak(false));
    EXPECT_FALSE(cursor->hasMadePeak(true));
    // Shown, it searches and writes its reading.
    QMouseEvent again = mouse(QEvent::MouseMove, {60, 30}, Qt::NoButton);
    manager.mouseMove(&widget, &again);
    ASSERT_TRUE(crosshair->isVisible());
    search();
    EXPECT_TRUE(cursor->hasMadePeak(false));
    EXPECT_FALSE(cursor->hasMadePeak(true)) << "the raw peak waits for a reader";
}

TEST_F(CursorManagerTest, CrosshairFollowsThePointerOverEmptyAreasAndBodies)
{
    setConfigState(0, true);
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    ZonedCursor* cursor = zoned(view);
    cursor->setZones({zone(YViewCursor::GrabWhole, QRect(50, 50, 100, 100)), zone(YViewCursor::GrabFirstBothAxes, QRect(100, 100, 10, 10))});
    ASSERT_FALSE(manager.addCrosshair().isEmpty());
    YViewCursor* crosshair = manager.cursorOfType(CT::CrossHair);
    QWidget window;
    QWidget& widget = *new QWidget(&window);
    struct Step
    {
        QPoint at;
        bool visible;
        Qt::CursorShape shape;
    };
    // Over empty ground and over a body the crosshair is shown, and over the body the pointer also
    // offers to move it. Over the handle, from 100 to 110, the crosshair gives way. The last step
    // returns to empty ground to show that it comes back with the plain arrow.
    const Step steps[] = {
        {{10, 10}, true, Qt::ArrowCursor},
        {{60, 60}, true, Qt::SizeAllCursor},
        {{105, 105}, false, Qt::SizeFDiagCursor},
        {{300, 250}, true, Qt::ArrowCursor},
    };
    // The process's first move is no move.
    QMouseEvent prime = mouse(QEvent::MouseMove, {1, 1}, Qt::NoButton);
    manager.mouseMove(&widget, &prime);
    // Taken after the first move, so only the hovering below is counted. Hovering must touch the
    // crosshair alone, or each pointer move would cost a refresh of all cursors.
    const int refreshes = cursor->mRefreshes;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.at.x() << "," << s.at.y());
        QMouseEvent move = mouse(QEvent::MouseMove, s.at, Qt::NoButton);
        manager.mouseMove(&widget, &move);
        EXPECT_EQ(crosshair->isVisible(), s.visible);
        EXPECT_EQ(widget.cursor().shape(), s.shape);
    }
    EXPECT_EQ(cursor->mRefreshes, refreshes) << "hovering re-places nothing";
    EXPECT_TRUE(cursor->moves.isEmpty());
    // A drag hides it and leaves shape and crosshair until the release.
    QMouseEvent press = mouse(QEvent::MouseButtonPress, {60, 60});
    ASSERT_TRUE(manager.mousePress(&widget, &press));
    EXPECT_FALSE(crosshair->isVisible());
    // The pointer is over empty ground by now, where hovering would show the crosshair. The grab
    // decides instead: the move goes to the cursor taken at (60, 60), with the grab mode from the
    // press.
    QMouseEvent drag = mouse(QEvent::MouseMove, {300, 250}, Qt::LeftButton);
    manager.mouseMove(&widget, &drag);
    EXPECT_FALSE(crosshair->isVisible());
    EXPECT_EQ(cursor->moves, (QList<QPair<int, QPoint>> {{2, QPoint(300, 250)}}));
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, {300, 250});
    manager.mouseRelease(&widget, &release);
    // The release shows the crosshair again without a further move, and leaving the widget then
    // hides it.
    EXPECT_TRUE(crosshair->isVisible());
    manager.mouseLeave(&widget);
    EXPECT_FALSE(crosshair->isVisible());
}

TEST_F(CursorManagerTest, KeyStepsGrowUntilTheKeyIsReleased)
{
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    // A step without a current cursor must not grow the factor. If it did, the first real step
    // would be 1.08 * 1.08 * 10, cut to 11, and not the 10 expected below.
    manager.keyStep(10, 1);
    ZonedCursor* cursor = zoned(view);
    QList<int> expected;
    double factor = 1.0;
    for (int i = 0; i < 40; ++i) {
        // The factor grows by 8 % for each step as long as it is below 12, so it ends a little
        // above that. The first steps are 10.8, cut to 10, and 11.66, cut to 11. After 32 steps
        // the factor is 11.74, the 33rd makes it 12.68, and the last seven of the 40 steps stay at
        // 126.
        if (factor < 12.0)
            factor *= 1.08;
        expected << int(std::trunc(factor * 10));
        manager.keyStep(10, 2);
    }
    QList<int> got;
    for (const auto& s : cursor->steps) {
        got << s.first;
        EXPECT_EQ(s.second, 2);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.first(), 10);
    EXPECT_EQ(got.at(1), 11);
    EXPECT_TRUE(manager.isKeyMoving());
    EXPECT_NEAR(manager.stepFactor(), std::pow(1.08, 33), 1e-9);
    manager.resetKeyStep();
    EXPECT_FALSE(manager.isKeyMoving());
    EXPECT_EQ(manager.stepFactor(), 1.0);
    // The value is cut towards zero, so a step of -10 behaves like one of 10: -10.8 becomes -10,
    // where rounding down would give -11.
    manager.keyStep(-10, 1);
    EXPECT_EQ(cursor->steps.last(), qMakePair(-10, 1));
    // The step before had raised the factor to 1.08; a refresh of the cursors resets it just as
    // resetKeyStep() does.
    manager.refreshCursors();
    EXPECT_EQ(manager.stepFactor(), 1.0);
}

TEST_F(CursorManagerTest, DoubleClickMaximisesAllButFreeHandsAndGates)
{
    struct Case
    {
        CT::E type;
        const char* className;
        Qt::MouseButton button;
        bool maximized;
    };
    const Case cases[] = {
        {CT::Cartesian, "Cursor", Qt::LeftButton, true},
        {CT::Cartesian, "Cursor", Qt::RightButton, false},
        {CT::Freehand, "Cursor", Qt::LeftButton, false},
        {CT::Gate, "Gate", Qt::LeftButton, false},
        {CT::IFTGate, "Gate", Qt::LeftButton, false},
        {CT::Box, "Box", Qt::LeftButton, true},
    };
    FakeView* view = makeView();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Each round adds a cursor, which becomes the current one, and looks only at that cursor's
        // own list. The cursors of earlier rounds stay on the view without affecting the count.
        ZonedCursor* cursor = zoned(view, c.type, QLatin1String(c.className));
        ASSERT_TRUE(cursor);
        QMouseEvent click = mouse(QEvent::MouseButtonDblClick, {40, 30}, c.button);
        view->cursorManager().mouseDoubleClick(nullptr, &click);
        EXPECT_EQ(cursor->maximized.size(), c.maximized ? 1 : 0);
    }
}

TEST_F(CursorManagerTest, DeletionRulesLeaveProtectedCursorsInPlace)
{
    FakeView* view = makeView();
    YViewCursorManager& manager = view->cursorManager();
    ZonedCursor* plain = zoned(view);
    ZonedCursor* locked = zoned(view);
    ZonedCursor* extracted = zoned(view, CT::Gate, QStringLiteral("Gate"));
    ZonedCursor* extractor = zoned(view, CT::CartesianExtractor);
    ZonedCursor* gate = zoned(view, CT::Gate, QStringLiteral("Gate"));
    ZonedCursor* dgs = zoned(view, CT::DGSCursor, QStringLiteral("Gate"));
    ZonedCursor* ift = zoned(view, CT::IFTGate, QStringLiteral("Gate"));
    {
        Transaction guard;
        // Sets up two kinds of protection: a lock on the cursor itself, and the view entry naming
        // a cursor as its reference. The second is held by name, so it protects whichever cursor
        // bears that name.
        sessionCursorOf(locked)->locked()->setValue(BaseType<bool>(true));
        view->viewEntry()->referenceCursor()->setValue(BaseType<QString>(extracted->name()));
        QString reason;
        ASSERT_TRUE(Transaction::Validate(reason)) << reason.toStdString();
    }
    const int all = manager.cursorCount();
    // The three refusals differ in what they tell: a locked cursor is kept without a message, a
    // reference cursor with a message to the user, and an extractor with a log line only.
    manager.DeleteCursor(locked);
    EXPECT_EQ(manager.cursorCount(), all);
    EXPECT_TRUE(messages().isEmpty());
    manager.DeleteCursor(extracted);
    EXPECT_EQ(manager.cursorCount(), all);
    EXPECT_EQ(messages(),
        QStringList {QStringLiteral("This cursor can't be deleted since a view is extracted from its position.")});
    EXPECT_EQ(titles(), QStringList {QStringLiteral("Error deleting cursor.")});
    std::string log = linesOf([&] { manager.DeleteCursor(extractor); });
    EXPECT_NE(log.find("Can't delete CARTESIANEXTRACTOR cursors.  Cancelling..."), std::string::npos) << log;
    EXPECT_EQ(manager.cursorCount(), all);

    struct Case
    {
        ZonedCursor* current;
        bool calibration;
        const char* line; // null: deleted
    };
    // Gates are refused only during calibration, DGS and interface gates with or without it. The
    // gate stands in the first and the last case, and the last one deletes it, so it has to stay
    // last: its pointer must not be used afterwards.
    const Case cases[] = {
        {gate, true, "Deleting gate cursors not allowed"},
        {dgs, false, "Deleting DGS or IFT cursors not allowed"},
        {ift, true, "Deleting DGS or IFT cursors not allowed"},
        {gate, false, nullptr},
    };
    int count = all;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "deleted");
        setCalibration(view, c.calibration);
        // The name is copied first, because after a successful deletion the cursor can no longer
        // be asked for it.
        const QString name = c.current->name();
        manager.setCurrentCursor(manager.indexOfCursor(name));
        log = linesOf([&] { manager.deleteCurrentCursor(); });
        if (c.line) {
            EXPECT_NE(log.find(c.line), std::string::npos) << log;
            EXPECT_GE(manager.indexOfCursor(name), 0);
        } else {
            --count;
            EXPECT_EQ(manager.indexOfCursor(name), -1);
        }
        EXPECT_EQ(manager.cursorCount(), count);
    }

    // A deleted non-current cursor moves the current one to the first
    // selectable cursor of its kind.
    manager.setCurrentCursor(manager.indexOfCursor(dgs->name()));
    // With plain gone, locked is the first selectable cursor left, and it takes over from the DGS
    // cursor although that one was not deleted.
    manager.DeleteCursor(plain);
    EXPECT_EQ(manager.currentCursor(), locked);

    // A cursor whose session cursor is gone still goes, with the warnings.
    {
        Transaction guard;
        session::CursorList* list = session()->cursors();
        // Takes the session cursor away behind the manager's back. The extractor was refused
        // above, but without its session cursor it goes. Of seven cursors the gate left first,
        // then plain and this one, so four remain, which is count - 2.
        list->removeChild(sessionCursorOf(extractor));
    }
    log = linesOf([&] { manager.DeleteCursor(extractor); });
    EXPECT_NE(log.find("YViewCursorManager::DeleteCursor failed : "), std::string::npos) << log;
    EXPECT_NE(log.find(" THIS IS NOT SUPPOSED TO HAPPEN! "), std::string::npos);
    EXPECT_EQ(manager.cursorCount(), count - 2);
}

TEST_F(CursorManagerTest, CursorsComeAndGoWhileTheFeedComputesPeaks)
{
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(true)); });
    setDacCurve(view, 0, {{100, 80.0}, {1000, 40.0}});
    ASSERT_FALSE(manager.addDacCursor().isEmpty());
    std::atomic<bool> stop {false};
    std::atomic<int> rounds {0};
    const datasource::SliceList list = sliceWith(SampleQty, 500, percent(70.0));
    // The feed takes and releases the data lock in every round, so the GUI thread can get in
    // between two frames. The list is read by this thread without a copy; it stays valid because
    // the thread is joined before the test ends.
    std::thread feed([&] {
        while (!stop.load()) {
            session::DatafeedMutexLocker lock(view);
            manager.calculatePeaks(list, datasource::BeamExtractorType, datasource::SingleCumulatorType);
            rounds.fetch_add(1);
        }
    });
    for (int i = 0; i < 40; ++i) {
        // Each pass has one gate, added and removed while frames are computed. Odd passes delete
        // it by kind and even ones by name, so both ways run against the feed.
        TestCursor* a = add(view, new TestCursor(view, CT::Gate, 1, QStringLiteral("Gate")));
        ASSERT_TRUE(a);
        {
            // A GUI transaction between the changes.
            Transaction guard;
            sessionCursorOf(a)->color()->setValue(enums::Color::Value(enums::Color::E(i % 8)));
        }
        if (i % 2)
            manager.deleteCursorsOfType(CT::Gate);
        else
            manager.deleteCursorByName(a->name());
    }
    // Waits until the feed has done more than ten rounds, so that the checks below don't pass
    // merely because the thread hardly ran.
    ASSERT_TRUE(sessiontest::waitUntil([&] { return rounds.load() > 10; }));
    stop.store(true);
    feed.join();
    EXPECT_EQ(manager.cursorCount(), 1);
    EXPECT_TRUE(rawFound(manager.cursorOfType(CT::DACCursor)));
}

// The cursors of a frame write their results in the frame's one commit, and
// a dependent of a raw peak or of one of its leaves is told at most once a
// frame, however often the frame rewrote what it depends on. (The first
// frame that finds an echo, which also makes the peak valid, comes first.)
TEST_F(CursorManagerTest, OneFramesPeaksReachTheTreeAsOneChange)
{
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    YViewCursor* dac = dacAndGate(view);
    ASSERT_TRUE(dac);
    std::vector<std::unique_ptr<PeakWatcher>> watchers = watchersOf(gateOf(dac)->rawPeak());
    {
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(sliceWith(SampleQty, 400, percent(70.0)), datasource::BeamExtractorType,
            datasource::SingleCumulatorType);
    }
    // Each echo differs from the one before, so the raw peak moves in every frame and watcher 0
    // must be told exactly once. The height stays at 70 %, so a leaf such as the amplitude may
    // hear nothing, hence "at most once" for the others.
    for (const int echo : {500, 700, 600}) {
        SCOPED_TRACE(echo);
        const datasource::SliceList list = sliceWith(SampleQty, echo, percent(70.0));
        std::vector<int> told;
        for (const auto& w : watchers) {
            told.push_back(w->told);
            w->commits.clear();
        }
        {
            session::DatafeedMutexLocker lock(view);
            manager.calculatePeaks(list, datasource::BeamExtractorType, datasource::SingleCumulatorType);
        }
        EXPECT_TRUE(rawFound(dac));
        EXPECT_EQ(rawSample(dac), echo);
        EXPECT_EQ(watchers[0]->told - told[0], 1) << "the raw peak moved";
        for (size_t i = 0; i < watchers.size(); ++i) {
            EXPECT_LE(watchers[i]->told - told[i], 1) << "watcher " << i;
            EXPECT_EQ(watchers[i]->commits.size(), watchers[i]->told - told[i]) << "watcher " << i;
        }
    }
    // The watchers are destroyed inside a transaction, since their dependencies on the tree go
    // with them.
    Transaction guard;
    watchers.clear();
}

// The frame's one change leaves every coordinate of the raw peak as a peak
// written on its own gives it: all of them are read before each frame, so a
// computed coordinate that the frame failed to mark would keep its old value.
// The raw peak signals one change a frame, and the frames leave the undo
// history of the configuration as it was.
TEST_F(CursorManagerTest, OneFramesChangeKeepsTheValuesSignalsAndUndo)
{
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    YViewCursor* dac = dacAndGate(view);
    ASSERT_TRUE(dac);
    const auto leavesOf = [](session::CursorPos* p) {
        return QList<param::Param*> {p->sample(), p->focalLaw(), p->metalPath(), p->angle(), p->xScan(), p->zScan(),
            p->xWorld(), p->yWorld(), p->zWorld(), p->xWedgeRef(), p->zWedgeRef(), p->trueDepthValue(),
            p->trueDepthString(), p->xUser(), p->zUser(), p->amplitude(), p->scanSampleIndex()};
    };
    const auto valuesOf = [&](session::CursorPos* p) {
        QStringList values;
        for (param::Param* leaf : leavesOf(p))
            values << leaf->objectName() + QLatin1Char('=') + leaf->variantValue().toString();
        return values;
    };
    session::CursorPos* raw = nullptr;
    session::CursorPos* peak = nullptr;
    unsigned undoDepth = 0;
    {
        // Asking for the raw peak creates it if nobody has yet. That must happen before the spies
        // are connected, and before the undo depth is noted for comparison with the depth after
        // each frame.
        Transaction guard;
        raw = gateOf(dac)->rawPeak();
        peak = gateOf(dac)->peak();
        undoDepth = Transaction::undoStackDepth(*mFile->config());
    }
    QSignalSpy rawChanges(raw, &param::Param::affected);
    QSignalSpy worldChanges(raw->xWorld(), &param::Param::affected);
    for (const int echo : {400, 500, 700, 600}) {
        SCOPED_TRACE(echo);
        {
            Transaction guard;
            // The results are dropped on purpose: reading makes each leaf compute and keep its
            // value. A leaf that the next frame forgets to mark would then return this old value
            // in the comparison below.
            valuesOf(raw);
            valuesOf(peak);
        }
        const int rawBefore = rawChanges.count();
        const int worldBefore = worldChanges.count();
        {
            session::DatafeedMutexLocker lock(view);
            manager.calculatePeaks(sliceWith(SampleQty, echo, percent(70.0)), datasource::BeamExtractorType,
                datasource::SingleCumulatorType);
        }
        // Brings the peak up to date with the raw one, so that the two can be compared leaf by
        // leaf.
        dac->updatePeakFlankPos();
        EXPECT_EQ(rawSample(dac), echo);
        EXPECT_EQ(rawChanges.count() - rawBefore, 1);
        EXPECT_EQ(worldChanges.count() - worldBefore, 1);
        Transaction guard;
        EXPECT_EQ(valuesOf(raw), valuesOf(peak));
        EXPECT_EQ(Transaction::undoStackDepth(*mFile->config()), undoDepth);
    }
}

// While the file plays, the frames between two publications leave the tree
// alone: each publication brings the newest frame's raw peak as one change
// (one tell of each dependent, one signal), with the values a frame written
// on its own gives, and a reader that asks for the raw results before the
// publication gets the newest frame's at once. The undo history stays.
TEST_F(CursorManagerTest, LiveFramesReachTheTreeAtThePublication)
{
    // The device makes no frame while it plays: the frames are the test's.
    const viewtest::LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    ASSERT_TRUE(keepOnlyTheFirstScan());
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    YViewCursor* dac = dacAndGate(view);
    ASSERT_TRUE(dac);
    // Plays the part of the view thread for one frame, data lock included. The echo's height is
    // the same each time, so the frames differ in the sample alone.
    const auto frame = [&](int echo) {
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(sliceWith(SampleQty, echo, percent(70.0)), datasource::BeamExtractorType,
            datasource::SingleCumulatorType);
    };
    // The values of a raw peak written by a frame of its own, stopped.
    QMap<int, QStringList> written;
    session::CursorPos* raw = nullptr;
    session::CursorPos* peak = nullptr;
    const auto valuesOf = [](session::CursorPos* p) {
        QStringList values;
        for (param::Param* leaf : QList<param::Param*> {p->sample(), p->metalPath(), p->xScan(), p->zScan(),
                 p->xWorld(), p->zWorld(), p->trueDepthString(), p->xUser(), p->zUser(), p->amplitude()})
            values << leaf->objectName() + QLatin1Char('=') + leaf->variantValue().toString();
        return values;
    };
    {
        Transaction guard;
        raw = gateOf(dac)->rawPeak();
        peak = gateOf(dac)->peak();
    }
    // The reference values are taken while the file is stopped, when a frame writes the tree
    // itself. Each echo that ends a case below needs an entry here, since asking the map for a
    // missing one would give an empty list.
    for (const int echo : {450, 600, 700}) {
        frame(echo);
        Transaction guard(true);
        written[echo] = valuesOf(raw);
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
    unsigned undoDepth = 0;
    {
        Transaction guard;
        undoDepth = Transaction::undoStackDepth(*mFile->config());
    }
    std::vector<std::unique_ptr<PeakWatcher>> watchers = watchersOf(raw);
    QSignalSpy rawChanges(raw, &param::Param::affected);
    QSignalSpy worldChanges(raw->xWorld(), &param::Param::affected);
    const auto told = [&] {
        std::vector<int> counts;
        for (const auto& w : watchers)
            counts.push_back(w->told);
        return counts;
    };
    struct Case
    {
        const char* what;
        std::vector<int> echoes;
        bool reader; // a reader asks before the publication
    };
    const Case cases[] = {
        {"three frames, then the publication", {600, 700, 450}, false},
        {"two frames, a reader, then the publication", {450, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Publishes whatever is still waiting, so that the counts taken next belong to this case
        // alone.
        dac->updatePeakFlankPos();
        const std::vector<int> before = told();
        const int rawBefore = rawChanges.count();
        const int worldBefore = worldChanges.count();
        const int sampleBefore = rawSample(dac);
        for (const int echo : c.echoes)
            frame(echo);
        // In the first case the tree still shows 700, the last reference frame, after frames at
        // 600, 700 and 450. Only the publication may change it, straight to 450.
        EXPECT_EQ(told(), before) << "a live frame told the tree";
        EXPECT_EQ(rawChanges.count(), rawBefore);
        EXPECT_EQ(rawSample(dac), sampleBefore);
        const int newest = c.echoes.back();
        if (c.reader) {
            // The reader's request writes the newest result, 600, at once. The publication that
            // follows must not write it a second time: the count of one below covers both calls
            // together.
            manager.writeRawResults();
            EXPECT_EQ(rawSample(dac), newest);
        }
        dac->updatePeakFlankPos();
        EXPECT_EQ(rawSample(dac), newest);
        const std::vector<int> after = told();
        EXPECT_EQ(after[0] - before[0], 1) << "the raw peak moved";
        for (size_t i = 0; i < watchers.size(); ++i) {
            EXPECT_LE(after[i] - before[i], 1) << "watcher " << i;
            // The ids are not cleared between the cases here, so they are compared with all
            // notices since the watcher was made and not with the difference.
            EXPECT_EQ(watchers[i]->commits.size(), size_t(after[i])) << "watcher " << i;
        }
        EXPECT_EQ(rawChanges.count() - rawBefore, 1);
        EXPECT_EQ(worldChanges.count() - worldBefore, 1);
        Transaction guard(true);
        EXPECT_EQ(valuesOf(raw), written[newest]);
        EXPECT_EQ(valuesOf(raw), valuesOf(peak));
        EXPECT_EQ(Transaction::undoStackDepth(*mFile->config()), undoDepth);
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
    {
        Transaction guard;
        watchers.clear();
    }
}

// While the file plays, each cursor of a view holds its own strongest peak
// of the period, whichever frame it came in, and the view's publication
// brings every cursor's into the tree as one change: each published leaf
// hears of it in one commit, the same for all cursors, and no frame before
// it told the tree anything. A later period starts afresh, and a frame
// without an echo does not replace a found one.
TEST_F(CursorManagerTest, EachCursorPublishesItsOwnStrongestPeakOfThePeriodInOneCommit)
{
    const viewtest::LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    ASSERT_TRUE(keepOnlyTheFirstScan());
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    ASSERT_TRUE(dacAndGate(view));
    ASSERT_FALSE(manager.addGateCursor(-1).isEmpty());
    QList<YViewCursor*> gates;
    // Collected by kind, because the DAC cursor is on the same view; the list keeps the order in
    // which the gates were added.
    for (int i = 0; i < manager.cursorCount(); ++i) {
        if (manager.cursorAt(i)->cursorType() == CT::Gate)
            gates << manager.cursorAt(i);
    }
    ASSERT_EQ(gates.size(), 2);
    // Gate 1 over samples 200..400, gate 2 over 600..800, both at 10 %.
    const int windows[2][2] = {{200, 400}, {600, 800}};
    // The first two points give the window's ends, and the first point's amplitude the height an
    // echo has to reach. wasPositioned marks the gate as placed, and finish() must accept it all
    // before frames are fed.
    for (int g = 0; g < 2; ++g) {
        Transaction guard;
        session::Cursor* s = gates[g]->sessionCursor();
        (*s->points())[0]->sample()->setValue(datatype::IntegerIndex(windows[g][0]));
        (*s->points())[1]->sample()->setValue(datatype::IntegerIndex(windows[g][1]));
        (*s->points())[0]->amplitude()->setValue(datatype::Amplitude(10.0));
        s->wasPositioned()->setValue(BaseType<bool>(true));
        ASSERT_TRUE(Transaction::finish());
    }
    // One echo per gate and frame; a height of 0 is no echo.
    struct Echo
    {
        int sample;
        double height;
    };
    struct Period
    {
        const char* what;
        QList<QPair<Echo, Echo>> frames;
        Echo published[2];
    };
    // In the first period gate 1 has its strongest echo in the second frame, 80 % at 250, and gate
    // 2 in the first, 70 % at 700, so publishing one frame for both would fail. In the second
    // period 30 % and 45 % must win although the first period had higher ones, and the frame with
    // heights of 0 must not replace them.
    const Period periods[] = {
        {"40 %, 80 %, 60 % in gate 1 publish 80 %, and gate 2 its own strongest of another frame",
            {{{300, 40.0}, {700, 70.0}}, {{250, 80.0}, {650, 20.0}}, {{350, 60.0}, {750, 50.0}}},
            {{250, 80.0}, {700, 70.0}}},
        {"a later period publishes its own, weaker; a frame without an echo does not replace one",
            {{{320, 30.0}, {720, 45.0}}, {{330, 0.0}, {730, 0.0}}}, {{320, 30.0}, {720, 45.0}}},
    };
    // Puts both echoes into one slice, so that each gate finds only its own window's echo in the
    // same frame. The slice is zeroed first, as its samples would otherwise not be known.
    const auto feed = [&](const QPair<Echo, Echo>& e) {
        datasource::Slice slice(SampleQty, 0, 0);
        qint16* samples = slice.data();
        std::fill(samples, samples + SampleQty, qint16(0));
        samples[e.first.sample] = percent(e.first.height);
        samples[e.second.sample] = percent(e.second.height);
        datasource::SliceList list;
        list.slices.append(slice);
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(list, datasource::BeamExtractorType, datasource::SingleCumulatorType);
    };
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
    // Ends the period that began with playing, so the first one tested starts empty and with
    // nothing waiting to be published.
    manager.publishResults();
    std::vector<std::unique_ptr<PeakWatcher>> watchers;
    {
        Transaction guard;
        for (YViewCursor* g : gates) {
            // Watches a peak, a flank and a raw peak for each gate, since these are written as
            // separate results and could end up in separate commits.
            watchers.push_back(std::make_unique<PeakWatcher>(gateOf(g)->peak()->amplitude()));
            watchers.push_back(std::make_unique<PeakWatcher>(gateOf(g)->peak()->metalPath()));
            watchers.push_back(std::make_unique<PeakWatcher>(gateOf(g)->flank()->sample()));
            watchers.push_back(std::make_unique<PeakWatcher>(gateOf(g)->rawPeak()->sample()));
        }
    }
    for (const Period& period : periods) {
        SCOPED_TRACE(period.what);
        for (const auto& w : watchers) {
            w->told = 0;
            w->commits.clear();
        }
        for (const auto& e : period.frames)
            feed(e);
        for (const auto& w : watchers)
            EXPECT_EQ(w->told, 0) << "a live frame told the tree";
        manager.publishResults();
        QSet<quint64> commits;
        for (size_t i = 0; i < watchers.size(); ++i) {
            // Several writes in one publication may tell a watcher more than once, so only the
            // number of commits is fixed at one. The set then holds a single id if all eight
            // watchers heard of the same commit.
            EXPECT_GE(watchers[i]->told, 1) << "watcher " << i;
            EXPECT_EQ(watchers[i]->commits.size(), 1) << "watcher " << i;
            for (quint64 id : watchers[i]->commits)
                commits.insert(id);
        }
        EXPECT_EQ(commits.size(), 1) << "one publication, one commit";
        Transaction guard(true);
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(g);
            EXPECT_TRUE(gateOf(gates[g])->peakFound()->value().value());
            EXPECT_EQ(gateOf(gates[g])->peak()->sample()->value().value(), period.published[g].sample);
            EXPECT_NEAR(gateOf(gates[g])->peak()->amplitude()->value().value(), period.published[g].height, 0.01);
        }
    }
    {
        session::DatafeedMutexLocker lock(view);
        // Three frames and two make five: the count runs on over publications and includes the
        // frame without an echo. It is read under the data lock, which the frames are counted
        // under.
        EXPECT_EQ(manager.liveFrameCount(), 5u);
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
    Transaction guard;
    watchers.clear();
}

// A publication tick delivered by an event loop that runs inside a
// transaction (a dialog, a wait) while the view thread holds the data lock
// and asks for the transaction: the tick is skipped rather than waiting for
// the data lock, which would close the circle, and the next tick publishes
// the frames of the period. A regression hangs the two threads for good, so
// a watchdog ends the program with a message instead of leaving CI waiting.
TEST_F(CursorManagerTest, ATickInsideATransactionLeavesThePublicationToTheNext)
{
    const viewtest::LimitedEmulator limited(emulator());
    ASSERT_NE(limited.emu(), nullptr);
    ASSERT_TRUE(keepOnlyTheFirstScan());
    FakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    ASSERT_FALSE(manager.addGateCursor(-1).isEmpty());
    YViewCursor* gate = manager.cursorOfType(CT::Gate);
    ASSERT_TRUE(gate);
    {
        Transaction guard;
        session::Cursor* s = gate->sessionCursor();
        (*s->points())[0]->sample()->setValue(datatype::IntegerIndex(200));
        (*s->points())[1]->sample()->setValue(datatype::IntegerIndex(800));
        (*s->points())[0]->amplitude()->setValue(datatype::Amplitude(10.0));
        s->wasPositioned()->setValue(BaseType<bool>(true));
        ASSERT_TRUE(Transaction::finish());
    }
    const auto peakSample = [&] {
        Transaction guard(true);
        return int(gateOf(gate)->peak()->sample()->value().value());
    };
    // Builds a frame of a single echo on an otherwise silent slice. It uses nothing of the test's
    // state, so both threads can call it.
    const auto echo = [](int sample, double height) {
        datasource::Slice slice(SampleQty, 0, 0);
        qint16* samples = slice.data();
        std::fill(samples, samples + SampleQty, qint16(0));
        samples[sample] = percent(height);
        datasource::SliceList list;
        list.slices.append(slice);
        return list;
    };
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Play));
    manager.publishResults();
    const int before = peakSample();
    {
        session::DatafeedMutexLocker lock(view);
        manager.calculatePeaks(
            echo(300, 40.0), datasource::BeamExtractorType, datasource::SingleCumulatorType);
    }
    // The view thread's frame during the transaction is the period's
    // strongest: the next publication shows it.
    const int viewThreadEcho = 600;
    // The peak shown before must differ from both echoes, or the later checks could not tell an
    // early publication from none.
    ASSERT_NE(before, 300);
    ASSERT_NE(before, viewThreadEcho);

    // One mutex and one condition serve two waits: this thread waits for locked, the watchdog for
    // done. Hence notify_all(): a single notification might wake the watchdog, and this thread
    // would go on waiting.
    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    bool done = false;
    // The program is aborted and not merely failed, because threads waiting for each other can't
    // be joined and no check after them would be reached.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, std::chrono::seconds(60), [&] { return done; })) {
            std::fprintf(stderr, "deadlock: the publication tick waited for the data lock inside the transaction "
                                 "while the view thread held it and waited for the transaction\n");
            std::fflush(stderr);
            std::abort();
        }
    });
    std::thread viewThread;
    int inside = -1;
    {
        // The order is the point of the test: this thread takes the transaction first, and only
        // then does the other thread start, take the data lock and ask for the transaction.
        Transaction transaction;
        viewThread = std::thread([&] {
            session::DatafeedMutexLocker lock(view);
            {
                std::lock_guard<std::mutex> guard(mutex);
                locked = true;
            }
            changed.notify_all();
            // The frame's hold takes the transaction, still the GUI thread's.
            manager.calculatePeaks(
                echo(viewThreadEcho, 80.0), datasource::BeamExtractorType, datasource::SingleCumulatorType);
        });
        {
            // Goes on only once the other thread holds the data lock. Without this wait the tick
            // could come first, find the lock free and test nothing.
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return locked; });
        }
        QEventLoop nested;
        // The tick is delivered by the nested loop, on the thread that owns the transaction. If
        // publishResults() waited for the data lock here, quit() would not be reached and the loop
        // would not end.
        QTimer::singleShot(0, &nested, [&] {
            manager.publishResults();
            nested.quit();
        });
        nested.exec();
        // Read while the transaction is still open, because the other thread's frame can go on as
        // soon as the block ends.
        inside = int(gateOf(gate)->peak()->sample()->value().value());
    }
    // Joined only after the block has released the transaction; inside it, the thread would still
    // be waiting for that and the join would not return.
    viewThread.join();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    changed.notify_all();
    watchdog.join();
    EXPECT_EQ(inside, before) << "the tick inside the transaction published";

    // Both frames are still waiting, 40 % at 300 and 80 % at 600, as the skipped tick dropped
    // neither. The stronger is published, and the live frame count of 2 confirms that each was
    // taken once.
    manager.publishResults();
    EXPECT_EQ(peakSample(), viewThreadEcho);
    {
        Transaction guard(true);
        EXPECT_NEAR(gateOf(gate)->peak()->amplitude()->value().value(), 80.0, 0.01);
    }
    {
        session::DatafeedMutexLocker lock(view);
        EXPECT_EQ(manager.liveFrameCount(), 2u);
    }
    ASSERT_TRUE(setUserState(mFile, enums::UserState::Stop));
}
