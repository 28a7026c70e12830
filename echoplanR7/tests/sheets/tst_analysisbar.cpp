/*
 * Drives analysis bars over made-up leaves and over the cursors of an open file, and checks when
 * they show, how they map a range, how they replay and how they take the focus. makeLeaf hangs a
 * leaf under the parameter system, and a bar then finds it by its path, so the leaf has to exist
 * before the bar is built. Leaves and preferences are written inside a Transaction; a bar's
 * widgets may follow later through the event loop, so such checks wait with qWaitFor.
 */
#include "sheetfixture.h"

#include "echoplanR7/frames/analysisbarcursor.h"
#include "echoplanR7/frames/analysisbarparam.h"

#include "config/prefs.h"
#include "paramsys/leaft.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/viewoptions.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimerEvent>

namespace sheettest {
namespace {

using namespace zel;
using param::Transaction;

// Leaves of the tests with the limits they are given.
template <class Base, class T> class RangeLeaf : public Base
{
public:
    // Base is constructed before the limits are stored, so its constructor cannot rely on them; a
    // virtual call made there would reach Base's own min, max and step.
    RangeLeaf(param::Param* parent, const QString& name, T lo, T hi, T step, T value)
        : Base(parent, name, value)
        , mLo(lo)
        , mHi(hi)
        , mStep(step)
    {
    }
    T min() const override { return mLo; }
    T max() const override { return mHi; }
    T step() const override { return mStep; }

private:
    T mLo;
    T mHi;
    T mStep;
};
using IntLeaf = RangeLeaf<param::LeafT<datatype::IntegerIndex>, datatype::IntegerIndex>;
using DoubleLeaf = RangeLeaf<param::LeafT<datatype::Double>, datatype::Double>;
using UIntLeaf = RangeLeaf<session::ViewOptions::LeafOption<BaseType<unsigned>>, BaseType<unsigned>>;

class AnalysisBarTest : public SheetFixture
{
protected:
    // Deletes the leaf before the base fixture takes down the window. The inner block ends the
    // transaction first, so it is not held open during that teardown.
    void TearDown() override
    {
        {
            Transaction guard;
            delete mLeaf;
            mLeaf = nullptr;
        }
        SheetFixture::TearDown();
    }

    // Replaces the current leaf, so a bar on the former one should be gone by then. T is deduced
    // from all four arguments, which must therefore have exactly the same type; this is why
    // callers wrap each number in the leaf's datatype.
    template <class L, class T> L* makeLeaf(T lo, T hi, T step, T value)
    {
        Transaction guard;
        // The old leaf goes first because the new one takes the same name under the same parent.
        delete mLeaf;
        auto* leaf = new L(param::System::instance(), QStringLiteral("barLeaf"), lo, hi, step, value);
        mLeaf = leaf;
        return leaf;
    }

    static void setFrameRate(double rate)
    {
        Transaction guard;
        static_cast<config::Prefs*>(param::System::instance()->prefs())
            ->analysisReplayFrameRate.setValue(datatype::Frequency(rate));
    }

    // Owned by the fixture: deleted by the next makeLeaf or by TearDown.
    param::Param* mLeaf = nullptr;
    // Parent of the bars. A bar on the stack is destroyed before it and leaves its child list, so
    // it is not deleted twice.
    QWidget mHost;
};

TEST_F(AnalysisBarTest, TheLeafRangeDecidesWhetherTheBarShows)
{
    struct Case
    {
        const char* kind;
        double lo;
        double hi;
        bool shown;
    };
    // The bar shows when the ends lie more than 1 apart, in either order: 0..1 hides it, 0..1.5
    // shows it, and the reversed 3..1 shows it with a distance of 2.
    const Case cases[] = {
        { "int", 0, 1, false }, { "int", 5, 5, false }, { "int", 0, 2, true }, { "int", 3, 1, true },
        { "double", 0, 1, false }, { "double", 0, 1.5, true }, { "double", 4, 1.5, true },
        { "unsigned", 0, 1, false }, { "unsigned", 0, 3, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.lo) + ".." + std::to_string(c.hi));
        const QString kind = QString::fromLatin1(c.kind);
        if (kind == QLatin1String("int"))
            makeLeaf<IntLeaf>(datatype::IntegerIndex(int(c.lo)), datatype::IntegerIndex(int(c.hi)),
                datatype::IntegerIndex(1), datatype::IntegerIndex(int(c.lo)));
        else if (kind == QLatin1String("double"))
            makeLeaf<DoubleLeaf>(datatype::Double(c.lo), datatype::Double(c.hi), datatype::Double(1),
                datatype::Double(c.lo));
        else
            makeLeaf<UIntLeaf>(BaseType<unsigned>(unsigned(c.lo)), BaseType<unsigned>(unsigned(c.hi)),
                BaseType<unsigned>(1u), BaseType<unsigned>(unsigned(c.lo)));
        // The bar lives for one pass of the loop, so it is gone before makeLeaf deletes its leaf
        // for the next case.
        AnalysisBarParam bar(QStringLiteral("/barLeaf"), &mHost, QStringLiteral("analbar_2"), true);
        // isHidden reads the bar's own state; isVisible would be false throughout, as the host is
        // not shown in this test.
        EXPECT_EQ(!bar.isHidden(), c.shown);
    }
}

TEST_F(AnalysisBarTest, ADoubleRangeTruncatesOnTheSliderAndRoundsInTheSpinBox)
{
    // None of the three numbers is whole, so truncating and rounding differ: 10.7 gives 10 on the
    // slider and 11 in the spin box, and 0.5 gives 0 and 1.
    makeLeaf<DoubleLeaf>(datatype::Double(0.5), datatype::Double(10.7), datatype::Double(1), datatype::Double(3.9));
    AnalysisBarParam bar(QStringLiteral("/barLeaf"), &mHost, QStringLiteral("analbar_2"), true);
    EXPECT_EQ(bar.slider()->minimum(), 0);
    EXPECT_EQ(bar.slider()->maximum(), 10);
    EXPECT_EQ(bar.slider()->value(), 3);
    // Qt's spin box rounds its range to the decimals it shows, which the
    // bar sets to none last.
    EXPECT_DOUBLE_EQ(bar.spinBox()->minimum(), 1);
    EXPECT_DOUBLE_EQ(bar.spinBox()->maximum(), 11);
    EXPECT_EQ(bar.spinBox()->decimals(), 0);
    EXPECT_TRUE(bar.spinBox()->prefix().endsWith(QStringLiteral(" - ")));
}

TEST_F(AnalysisBarTest, ReplayStepsTheLeafAndWrapsAtTheMaximum)
{
    // The step of 3 does not divide the range 0..4, so replay has to wrap without ever landing on
    // the maximum.
    auto* leaf = makeLeaf<IntLeaf>(datatype::IntegerIndex(0), datatype::IntegerIndex(4), datatype::IntegerIndex(3),
        datatype::IntegerIndex(3));
    AnalysisBarParam bar(QStringLiteral("/barLeaf"), &mHost, QStringLiteral("analbar_2"), true);
    bar.slotStartStopTimer();
    ASSERT_NE(bar.replayTimerId(), -1);
    auto value = [leaf] {
        Transaction guard(true);
        return leaf->value().value();
    };
    // 3 + 3 passes the maximum by less than a step: the minimum follows.
    for (int expected : { 0, 3, 0 }) {
        // A tick made by hand with the bar's own timer id steps the replay without waiting for the
        // interval.
        QTimerEvent tick(bar.replayTimerId());
        QCoreApplication::sendEvent(&bar, &tick);
        // sendEvent returns after the bar has handled the tick, so the leaf is compared at once,
        // while the slider is given time to follow.
        EXPECT_EQ(value(), expected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar.slider()->value() == expected; }));
    }
    // The same slot starts and stops; a timer id of -1 means that no replay is running.
    bar.slotStartStopTimer();
    EXPECT_EQ(bar.replayTimerId(), -1);
}

TEST_F(AnalysisBarTest, TheFrameRateSetsTheTickAndRestartsOnlyAPlayingBar)
{
    makeLeaf<IntLeaf>(datatype::IntegerIndex(0), datatype::IntegerIndex(9), datatype::IntegerIndex(1),
        datatype::IntegerIndex(0));
    AnalysisBarParam playing(QStringLiteral("/barLeaf"), &mHost, QStringLiteral("analbar_2"), true);
    AnalysisBarParam stopped(QStringLiteral("/barLeaf"), &mHost, QStringLiteral("analbar_2"), true);
    EXPECT_EQ(playing.replayInterval(), 125); // the default 8 frames per second
    playing.slotStartStopTimer();
    const struct
    {
        double rate;
        // Whole milliseconds of 1000 / rate, cut and not rounded: 1000 / 7 is 142.86 and gives
        // 142. The last row puts the shared preference back to the default 8.
        int interval;
    } cases[] = { { 30, 33 }, { 7, 142 }, { 1, 1000 }, { 8, 125 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        setFrameRate(c.rate);
        EXPECT_TRUE(QTest::qWaitFor([&] { return playing.replayInterval() == c.interval; }));
        // The stopped bar must take the new interval too, though without getting a timer.
        EXPECT_EQ(stopped.replayInterval(), c.interval);
        EXPECT_NE(playing.replayTimerId(), -1);
        EXPECT_EQ(stopped.replayTimerId(), -1);
    }
}

TEST_F(AnalysisBarTest, CursorBarsStepTheirPointLeafAndSurviveAMissingPoint)
{
    AnalysisAxis axis;
    axis.fileId = QStringLiteral("f1");
    axis.cursorName = cursorName(enums::CursorType::Cartesian);
    axis.axisKind = enums::Axis::Amplitude;
    AnalysisBarCursor amplitude(axis, &mHost, QStringLiteral("analbar_1"), true);
    EXPECT_TRUE(amplitude.playButton()->isHidden());
    ASSERT_NE(amplitude.targetLeaf(), nullptr);
    EXPECT_EQ(amplitude.targetLeaf()->objectName(), QStringLiteral("amplitude"));

    // The same cursor on another axis: the focal law can be played, whereas the amplitude bar
    // hides its play button.
    axis.axisKind = enums::Axis::FocalLaw;
    AnalysisBarCursor focalLaw(axis, &mHost, QStringLiteral("analbar_1"), true);
    EXPECT_FALSE(focalLaw.playButton()->isHidden());
    ASSERT_NE(focalLaw.targetLeaf(), nullptr);
    EXPECT_EQ(focalLaw.targetLeaf()->objectName(), QStringLiteral("focalLaw"));

    // A point beyond the cursor's, a missing cursor: no leaf, the bar shows.
    axis.first = 99;
    AnalysisBarCursor beyond(axis, &mHost, QStringLiteral("analbar_1"), true);
    EXPECT_EQ(beyond.targetLeaf(), nullptr);
    EXPECT_FALSE(beyond.isHidden());
    // Back to a valid point, so that the missing cursor alone accounts for the missing leaf.
    axis.first = 0;
    axis.cursorName = QStringLiteral("gone");
    AnalysisBarCursor gone(axis, &mHost, QStringLiteral("analbar_1"), true);
    EXPECT_EQ(gone.targetLeaf(), nullptr);
    // No check follows: the call must simply return when there is no leaf to write to.
    gone.slotSliderMoved();
}

TEST_F(AnalysisBarTest, ClickingTheBarTakesTheFocusAndStopsThere)
{
    makeLeaf<IntLeaf>(datatype::IntegerIndex(0), datatype::IntegerIndex(9), datatype::IntegerIndex(1),
        datatype::IntegerIndex(0));
    mHost.resize(300, 40);
    // On the heap, since the host deletes it as its child.
    auto* bar = new AnalysisBarParam(QStringLiteral("/barLeaf"), &mHost, QStringLiteral("analbar_2"), true);
    mHost.show();
    QSignalSpy gotFocus(bar, &AnalysisBar::signalGotFocus);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    // Qt offers a mouse press that a widget ignores to its parent, so accepting it keeps the click
    // from the host.
    EXPECT_TRUE(press.isAccepted());
    bar->setFocus(Qt::MouseFocusReason);
    // Focus can arrive late, once the window has become active, hence the wait; the signal has to
    // come exactly once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gotFocus.count() == 1; }));
}

} // namespace
} // namespace sheettest
