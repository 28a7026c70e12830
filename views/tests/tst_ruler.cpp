// The ruler: tick steps and subdivisions, labels, the folded scale, the
// guard of a step that stops advancing, indicators and their drag.
#include "framefixture.h"

#include "views/class/frame/ruler.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace frametest {
namespace {

using interpolation::Domain;
using interpolation::PiecewiseInterpolant;
using interpolation::Point;

// A ruler whose big-tick step after each tick is fixed, where a test needs a
// step that no table gives.
class FixedStepRuler : public Ruler
{
public:
    using Ruler::Ruler;
    double step = 0.0;

protected:
    double nextStep(double value, bool fold) const override
    {
        return step > 0.0 ? step : Ruler::nextStep(value, fold);
    }
};

QStringList labelTexts(const Ruler::TickPlan& plan)
{
    QStringList texts;
    for (const Ruler::Label& label : plan.labels)
        texts << label.text;
    return texts;
}

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

using RulerTest = FrameFixture;

TEST_F(RulerTest, StraightScalesTakeTheNearerStepAndSubdivideItByItsDigits)
{
    // On a straight scale of slope s and length 100, a spacing of 50 pixels
    // spans s / 2 units.
    struct Case
    {
        double slope;
        param::Unit unit;
        double step;
        int parts;
        bool everySecond;
    };
    const Case cases[] = {
        {14.6, param::UnitMillimetre, 5.0, 10, true}, // 7.3 in [5, 10), nearer 5
        {15.0, param::UnitMillimetre, 10.0, 10, false}, // 7.5 halfway: the upper end
        {0.6, param::UnitInch, 0.25, 8, false}, // 0.3 in [0.25, 0.5) of the imperial table
        {0.6, param::UnitMillimetre, 0.2, 8, false}, // the digit 2: eighths
        {2.2, param::UnitMillimetre, 1.0, 10, false},
        {1.2, param::UnitMillimetre, 0.5, 10, true},
    };
    Ruler ruler(nullptr, Ruler::Bottom, cursor::Axis(enums::Axis::X));
    ruler.resize(101, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        ruler.setUnit(c.unit);
        ruler.setInterpolant(linear(0.0, c.slope));
        const double step = ruler.tickStep(0.0, 50);
        EXPECT_DOUBLE_EQ(step, c.step);
        const Ruler::Subdivision subdivision = Ruler::subdivisionOf(step, c.unit);
        EXPECT_EQ(subdivision.parts, c.parts);
        EXPECT_EQ(subdivision.everySecond, c.everySecond);
        if (c.parts == 8) {
            EXPECT_TRUE(subdivision.isMedium(4) && !subdivision.isMedium(2));
        } else if (!c.everySecond) {
            EXPECT_TRUE(subdivision.isMedium(5) && !subdivision.isMedium(4));
        }
    }
    EXPECT_TRUE(Ruler::subdivisionOf(10.0, param::UnitMillimetre).isMedium(5));
    EXPECT_EQ(Ruler::subdivisionOf(5.0, param::UnitMillimetre).everySecond, true);
    // No interval fits a target beyond the table.
    ruler.setInterpolant(linear(0.0, 1e9));
    EXPECT_EQ(ruler.tickStep(0.0, 50), 0.0);
}

TEST_F(RulerTest, LabelsReadZeroCarryTheUnitOnceAndAreDroppedWhenTheyDoNotFit)
{
    FixedStepRuler ruler(nullptr, Ruler::Bottom, cursor::Axis(enums::Axis::X));
    ruler.setUnit(param::UnitMillimetre);
    EXPECT_EQ(QFontInfo(ruler.font()).family(), QStringLiteral("Liberation Mono"));
    const QFontMetrics metrics = ruler.fontMetrics();

    // Sums of 0.1 land near, not on, zero.
    ruler.resize(601, 30);
    ruler.step = 0.1;
    ruler.setInterpolant(linear(-0.3, 0.3));
    QStringList texts = labelTexts(ruler.tickPlan(metrics));
    EXPECT_TRUE(texts.contains(QStringLiteral("0")) || texts.contains(QStringLiteral("0mm"))) << texts.join(' ').toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QLatin1Char('e'))) << text.toStdString();

    // Only the first label that fits with its unit carries it.
    ruler.resize(401, 30);
    ruler.step = 10.0;
    ruler.setInterpolant(linear(0.0, 100.0));
    const Ruler::TickPlan plan = ruler.tickPlan(metrics);
    texts = labelTexts(plan);
    EXPECT_EQ(texts.filter(QStringLiteral("mm")), QStringList{QStringLiteral("0mm")});
    EXPECT_EQ(texts.first(), QStringLiteral("-10")); // left of the ruler: no unit
    EXPECT_EQ(texts.last(), QStringLiteral("100")); // the last value (110) has no label

    // Two-digit labels as wide as the spacing are dropped; "0" fits.
    const int twoDigits = metrics.horizontalAdvance(QStringLiteral("10"));
    ruler.resize(101, 30);
    ruler.step = twoDigits;
    ruler.setInterpolant(linear(0.0, 100.0));
    EXPECT_EQ(labelTexts(ruler.tickPlan(metrics)), QStringList{QStringLiteral("0mm")});
}

// Answers one unit symbol in a language whose word for it is long.
class LongUnit : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Unit") == 0 && qstrcmp(source, "frm") == 0)
            return QString::fromUtf8("\u043a\u0430\u0434\u0440");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A label never runs into the next one: the unit goes on the first label
// that has room for it before the next label, however long the unit's word.
TEST_F(RulerTest, TheUnitNeverRunsIntoTheNextLabel)
{
    LongUnit russian;
    QCoreApplication::installTranslator(&russian);
    struct Case
    {
        const char* name;
        param::Unit unit;
        double stepInDigits; // the big-tick step, in widths of one digit
    };
    const Case cases[] = {
        { "frames, room for the number only", param::UnitFrame, 3.0 },
        { "frames, room for the unit", param::UnitFrame, 9.0 },
        { "millimetres, room for the number only", param::UnitMillimetre, 2.5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedStepRuler ruler(nullptr, Ruler::Bottom, cursor::Axis(enums::Axis::X));
        ruler.setUnit(c.unit);
        const QFontMetrics metrics = ruler.fontMetrics();
        const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
        ruler.resize(30 * digit + 1, 30);
        ruler.step = c.stepInDigits;
        ruler.setInterpolant(linear(0.0, 30.0));
        const Ruler::TickPlan plan = ruler.tickPlan(metrics);
        ASSERT_GE(plan.labels.size(), 3);
        const QString unit = param::unitToString(c.unit, false);
        int withUnit = 0;
        for (int i = 0; i < plan.labels.size(); ++i) {
            const Ruler::Label& label = plan.labels[i];
            withUnit += label.text.endsWith(unit);
            if (i + 1 < plan.labels.size())
                EXPECT_LT(label.x + metrics.horizontalAdvance(label.text), plan.labels[i + 1].x)
                    << label.text.toStdString() << " runs into " << plan.labels[i + 1].text.toStdString();
        }
        EXPECT_LE(withUnit, 1);
        // With room before the next label, the first label on the ruler
        // carries it.
        if (c.stepInDigits > 1.0 + unit.size() + 1.0) {
            const auto onRuler = std::find_if(plan.labels.cbegin(), plan.labels.cend(),
                                              [](const Ruler::Label& label) { return label.x >= 0; });
            ASSERT_NE(onRuler, plan.labels.cend());
            EXPECT_EQ(onRuler->text, QStringLiteral("0") + unit);
        }
    }
    QCoreApplication::removeTranslator(&russian);
}

TEST_F(RulerTest, AFoldedScaleTurnsAtItsLimitWithTicksOnBothSides)
{
    FixedStepRuler ruler(nullptr, Ruler::Left, cursor::Axis(enums::Axis::Z));
    ruler.resize(30, 161); // 10 pixels per unit
    ruler.step = 4.0;
    PiecewiseInterpolant depth = linear(0.0, 16.0);
    depth.setSymmetric(true);
    depth.setTickStepLimit(10.0);
    ruler.setInterpolant(depth);

    QSignalSpy changed(&ruler, &Ruler::bigTicksChanged);
    EXPECT_EQ(ruler.bigTickValues(4.0, 0.0, 16.0), (QList<double>{-4, 0, 4, 8, 8, 4, 0, 4}));
    EXPECT_EQ(changed.count(), 1);
    double stepPixels = 0.0;
    const QList<double> positions = ruler.bigTickPositions(stepPixels);
    EXPECT_DOUBLE_EQ(stepPixels, 40.0);
    ASSERT_EQ(positions.size(), 8);
    // The second 8 mirrors the first (80) about the limit (100).
    EXPECT_DOUBLE_EQ(positions[3], 80.0);
    EXPECT_DOUBLE_EQ(positions[4], 120.0);
    EXPECT_DOUBLE_EQ(positions[5], 160.0);

    int beforeFold = 0;
    int afterFold = 0;
    for (const Ruler::Tick& tick : ruler.tickPlan(ruler.fontMetrics()).ticks) {
        beforeFold += tick.pixel > 80 && tick.pixel < 100;
        afterFold += tick.pixel > 100 && tick.pixel < 120;
    }
    EXPECT_GT(beforeFold, 0);
    EXPECT_EQ(afterFold, beforeFold);
}

TEST_F(RulerTest, AScaleWhoseStepStopsAdvancingEndsAndSaysSoOnce)
{
    // A TOFD depth segment rising to 20, then flat: at the top both slope
    // probes are 0 and the step of a straight scale is 0.
    Ruler ruler(nullptr, Ruler::Bottom, cursor::Axis(enums::Axis::Z));
    const int length = int(std::lround(ruler.labelProbeWidth() / 0.15));
    ruler.resize(length + 1, 30);
    interpolation::TofdParameters tofd;
    tofd.timeScale = 1.0;
    tofd.velocity = 80.0; // depth 40 x
    PiecewiseInterpolant scale;
    scale.addSegment(interpolation::InterpolantTOFD(Domain{0.0, 0.5}, tofd, false));
    scale.addLinearSegment(Domain{0.5, 1.0}, Point{0.5, 20.0}, Point{1.0, 20.0});
    ruler.setInterpolant(scale);
    ASSERT_EQ(ruler.tickStep(20.0, ruler.labelProbeWidth()), 0.0);

    QList<double> values;
    const std::string log = stderrOf([&] {
        values = ruler.bigTickValues(ruler.tickStep(0.0, ruler.labelProbeWidth()), 0.0, 20.0);
        ruler.resize(length + 1, 31); // clears the list: it is made again
        ruler.grab();
    });
    EXPECT_EQ(values, (QList<double>{0, 5, 10, 15, 20}));
    EXPECT_EQ(occurrences(log, "does not advance"), 1) << log;
}

TEST_F(RulerTest, EmptyAndReversedScalesPaintWhatTheyCan)
{
    const cursor::Axis axis(enums::Axis::X);
    Ruler ruler(nullptr, Ruler::Top, axis);
    ruler.resize(201, 30);
    ruler.setIndicatorColor(Ruler::Indicator0, Qt::magenta);
    ruler.setIndicatorStart(Ruler::Indicator0, 0.5);
    ruler.showIndicator(Ruler::Indicator0);

    // No segment: not even the background.
    EXPECT_FALSE(contains(ruler.grab().toImage(), axis.darkColor()));

    // End below start: background and indicator, no ticks.
    ruler.setInterpolant(linear(100.0, 0.0));
    const QImage reversed = ruler.grab().toImage();
    EXPECT_TRUE(contains(reversed, axis.darkColor()));
    EXPECT_TRUE(contains(reversed, Qt::magenta));
    EXPECT_TRUE(ruler.tickPlan(ruler.fontMetrics()).ticks.isEmpty());
    EXPECT_FALSE(contains(reversed, Qt::white));

    ruler.setInterpolant(linear(0.0, 100.0));
    EXPECT_TRUE(contains(ruler.grab().toImage(), Qt::white));
}

TEST_F(RulerTest, ALeftDragOfARangeBodyMovesBothEndsARightPressNothing)
{
    Ruler ruler(nullptr, Ruler::Bottom, cursor::Axis(enums::Axis::X));
    ruler.resize(101, 30);
    ruler.setInterpolant(linear(0.0, 100.0));
    ruler.setIndicatorShape(Ruler::Indicator1, Ruler::Range);
    ruler.setIndicatorMovable(Ruler::Indicator1, true);
    ruler.setIndicatorStart(Ruler::Indicator1, 0.2);
    ruler.setIndicatorEnd(Ruler::Indicator1, 0.6);
    ruler.showIndicator(Ruler::Indicator1);
    EXPECT_EQ(ruler.hitTest(30, 5), qMakePair(Ruler::Indicator1, Ruler::Body));
    EXPECT_EQ(ruler.hitTest(20, 5), qMakePair(Ruler::Indicator1, Ruler::StartHandle));
    EXPECT_EQ(ruler.hitTest(90, 5), qMakePair(Ruler::NoIndicator, Ruler::NoPart));

    QSignalSpy moved(&ruler, &Ruler::signalIndicatorMoved);
    sendMouse(&ruler, QEvent::MouseButtonPress, Qt::RightButton, QPoint(30, 5));
    sendMouse(&ruler, QEvent::MouseMove, Qt::RightButton, QPoint(50, 5));
    EXPECT_EQ(moved.count(), 0);
    EXPECT_DOUBLE_EQ(ruler.indicatorStart(Ruler::Indicator1), 0.2);

    sendMouse(&ruler, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(30, 5));
    sendMouse(&ruler, QEvent::MouseMove, Qt::LeftButton, QPoint(40, 5));
    sendMouse(&ruler, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(40, 5));
    sendMouse(&ruler, QEvent::MouseMove, Qt::NoButton, QPoint(60, 5));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().first().value<Ruler::Indicator>(), Ruler::Indicator1);
    EXPECT_DOUBLE_EQ(ruler.indicatorStart(Ruler::Indicator1), 0.3);
    EXPECT_DOUBLE_EQ(ruler.indicatorEnd(Ruler::Indicator1), 0.7);
    EXPECT_DOUBLE_EQ(ruler.indicatorEndValue(Ruler::Indicator1), 70.0);
}

TEST_F(RulerTest, IndicatorsPlacedByValueKeepTheirShapeAndAllHideAtOnce)
{
    Ruler ruler(nullptr, Ruler::Left, cursor::Axis(enums::Axis::Z));
    ruler.resize(30, 201);
    ruler.setInterpolant(linear(40.0, -60.0));
    EXPECT_DOUBLE_EQ(ruler.valueSpan(), 100.0);

    ruler.setIndicatorStyle(Ruler::Indicator2, 2);
    ruler.setIndicatorValue(Ruler::Indicator2, 30.0);
    ruler.setIndicatorEndValue(Ruler::Indicator2, -10.0);
    EXPECT_DOUBLE_EQ(ruler.indicatorStart(Ruler::Indicator2), 0.1);
    EXPECT_DOUBLE_EQ(ruler.indicatorEnd(Ruler::Indicator2), 0.5);
    EXPECT_DOUBLE_EQ(ruler.indicatorEndValue(Ruler::Indicator2), -10.0);
    EXPECT_EQ(ruler.indicatorShape(Ruler::Indicator2), Ruler::Range);
    EXPECT_EQ(ruler.indicatorShape(Ruler::Indicator3), Ruler::Bar);
    // An index outside the five is ignored and answers the default shape.
    ruler.setIndicatorEndValue(Ruler::Indicator(7), 0.0);
    EXPECT_EQ(ruler.indicatorShape(Ruler::Indicator(7)), Ruler::Bar);

    for (Ruler::Indicator i : {Ruler::Indicator0, Ruler::Indicator2, Ruler::Indicator4})
        ruler.showIndicator(i);
    ruler.hideAllIndicators();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(ruler.isIndicatorVisible(Ruler::Indicator(i))) << i;
    // Hidden, each keeps where and what it was.
    EXPECT_DOUBLE_EQ(ruler.indicatorEnd(Ruler::Indicator2), 0.5);
    EXPECT_EQ(ruler.indicatorShape(Ruler::Indicator2), Ruler::Range);
}

// A ruler is as thick as two lines of its own font, whichever font the
// rulers built before it had.
TEST_F(RulerTest, ARulerIsAsThickAsTwoLinesOfItsOwnFont)
{
    const cursor::Axis axis(enums::Axis::X);
    const auto thickness = [](const Ruler& r) { return 2 * r.fontMetrics().height() - 5; };
    Ruler first(nullptr, Ruler::Top, axis);
    EXPECT_EQ(first.minimumSize(), QSize(0, thickness(first)));
    Ruler big(nullptr, Ruler::Top, axis);
    QFont font = big.font();
    font.setPointSize(font.pointSize() * 3);
    big.setFont(font);
    big.setSide(Ruler::Left);
    EXPECT_EQ(big.minimumSize(), QSize(thickness(big), 0));
    EXPECT_GT(big.minimumSize().width(), first.minimumSize().height());
    big.setFont(first.font());
    big.setSide(Ruler::Bottom);
    EXPECT_EQ(big.minimumSize(), first.minimumSize());
}

} // namespace
} // namespace frametest
