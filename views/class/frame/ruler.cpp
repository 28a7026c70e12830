/*
 * Draws a graduated ruler and lets the user drag the indicators on it. An interpolant maps a
 * fraction of the length to a value; from it come a round step, the values of the big ticks, their
 * pixels, and a plan of lines and labels that the paint handler draws. The big-tick list is cached
 * for painting and for callers who ask for tick pixels, so a change of scale, side or size has to
 * clear it. Indicators are stored as pixels along the ruler: the mouse handlers shift them and the
 * getters turn them into fractions and values.
 */
#include "views/class/frame/ruler.h"

#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Neighbouring entries of a table share a bound. The lookup includes low and excludes high, so a
// target within the table falls into exactly one interval.
struct StepInterval
{
    double low;
    double high;
};

// Consecutive members of the 1-2-5 sequence.
const StepInterval decimalTickSteps[] = {{0.0001, 0.0002}, {0.0002, 0.0005}, {0.0005, 0.001}, {0.001, 0.002},
    {0.002, 0.005}, {0.005, 0.01}, {0.01, 0.02}, {0.02, 0.05}, {0.05, 0.1}, {0.1, 0.2}, {0.2, 0.5}, {0.5, 1},
    {1, 2}, {2, 5}, {5, 10}, {10, 20}, {20, 50}, {50, 100}, {100, 200}, {200, 500}, {500, 1000}, {1000, 2000},
    {2000, 5000}, {5000, 10000}, {10000, 20000}, {20000, 50000}};

// The same, with powers of two between 0.005 and 0.5 (1/64 to 1/2 of a unit).
const StepInterval imperialTickSteps[] = {{0.0001, 0.0002}, {0.0002, 0.0005}, {0.0005, 0.001}, {0.001, 0.002},
    {0.002, 0.005}, {0.005, 0.015625}, {0.015625, 0.03125}, {0.03125, 0.0625}, {0.0625, 0.125}, {0.125, 0.25},
    {0.25, 0.5}, {0.5, 1}, {1, 2}, {2, 5}, {5, 10}, {10, 20}, {20, 50}, {50, 100}, {100, 200}, {200, 500},
    {500, 1000}, {1000, 2000}, {2000, 5000}, {5000, 10000}, {10000, 20000}, {20000, 50000}};

// Values closer to zero than this count as zero: adding a step repeatedly can leave a residue such
// as 5e-17 where the tick belongs at 0.
constexpr double kZero = 0.000001;

bool isImperial(zel::param::Unit unit)
{
    return unit == zel::param::UnitInch || unit == zel::param::UnitFoot;
}

int nearest(double x)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(x));
}

} // namespace

Ruler::Ruler(QWidget* parent, Side side, const zel::cursor::Axis& axis)
    : QFrame(parent)
    , mAxis(axis)
    , mSide(side)
{
    init();
}

Ruler::Ruler(QWidget* parent)
    : QFrame(parent)
    , mAxis(zel::enums::Axis::X)
    , mSide(Top)
{
    init();
}

Ruler::~Ruler() = default;

void Ruler::init()
{
    mUnit = zel::param::UnitNone;
    mNegativeLabelColor = Qt::white;
    mPositiveLabelColor = Qt::white;
    mTickColor = Qt::white;
    mCompositionMode = QPainter::CompositionMode_SourceOver;
    mReversed = false;
    mDragIndicator = NoIndicator;
    mDragPart = NoPart;
    mLastMousePos = QPoint(0, 0);
    // One slot for each of Indicator0 to Indicator4, indexed by the enum value; one more indicator
    // needs a longer vector.
    mIndicators = QVector<IndicatorState>(5);
    // For queued connections and signal spies; once, as a sheet builds
    // rulers by the hundred and each registration looks the name up.
    static const int indicatorType = qRegisterMetaType<Ruler::Indicator>("Ruler::Indicator");
    Q_UNUSED(indicatorType)
    setFont(QFont(QStringLiteral("Liberation Mono"), 8, QFont::Normal, false));
    // Measures the current font, so it has to follow setFont.
    updateMinimumSize();
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change when it passes over a handle.
    setMouseTracking(true);
}

void Ruler::updateMinimumSize()
{
    // Every ruler of a sheet has the same font: its metrics are looked up
    // once per font and resolution, not for each of the hundreds built.
    struct Known
    {
        QFont font;
        int dpi;
        int height;
    };
    // Shared by the rulers without a lock, which relies on widgets being used in the GUI thread
    // only. Entries are not removed, so the list grows with the number of distinct fonts and
    // resolutions.
    static std::vector<Known> known;
    const QFont& current = font();
    const int dpi = logicalDpiY();
    int height = -1;
    for (const Known& k : known) {
        if (k.dpi == dpi && k.font == current) {
            height = k.height;
            break;
        }
    }
    if (height < 0) {
        height = fontMetrics().height();
        known.push_back({current, dpi, height});
    }
    // Two text heights less 5 pixels, so a font 14 pixels high gives 23. The minimum along the
    // ruler stays 0, which leaves its length to the layout.
    const int thickness = 2 * height - 5;
    if (isHorizontal())
        setMinimumSize(0, thickness);
    else
        setMinimumSize(thickness, 0);
}

// --- settings ---

void Ruler::hideRuler()
{
    hide();
    // The tick list is untouched here; listeners learn of the hiding through the same signal that
    // announces a new list.
    emit bigTicksChanged();
}

void Ruler::setSide(Side side)
{
    if (mSide == side)
        return;
    mSide = side;
    clearBigTicks();
    // The thickness limit moves between height and width when the ruler turns.
    updateMinimumSize();
    update();
}

void Ruler::setUnit(const zel::param::Unit& unit)
{
    if (mUnit == unit)
        return;
    mUnit = unit;
    // The unit can switch the table of steps, so the cached ticks are dropped although the scale
    // itself is unchanged.
    clearBigTicks();
    update();
}

void Ruler::setInterpolant(const zel::interpolation::PiecewiseInterpolant& interpolant)
{
    if (!(mInterpolant != interpolant))
        return;
    mInterpolant = interpolant;
    clearBigTicks();
    // An empty interpolant paints nothing, so the opaque attribute has to follow the change.
    updateOpacity();
    update();
}

void Ruler::setAxis(const zel::cursor::Axis& axis)
{
    // Only the kinds are compared: an axis of the same kind leaves the present one in place,
    // whatever else differs.
    if (mAxis.kind() == axis.kind())
        return;
    mAxis = axis;
    clearBigTicks();
    updateOpacity();
    update();
}

void Ruler::setReversed(bool reversed)
{
    if (mReversed == reversed)
        return;
    mReversed = reversed;
    // The tick values stay valid and only their pixels change. Clearing still matters, because the
    // next computation emits bigTicksChanged and listeners can fetch the new pixels.
    clearBigTicks();
    update();
}

double Ruler::startValue() const
{
    return mInterpolant.value(0.0);
}

double Ruler::endValue() const
{
    return mInterpolant.value(1.0);
}

double Ruler::valueSpan() const
{
    return std::fabs(endValue() - startValue());
}

QColor Ruler::labelColor(double value) const
{
    // Zero takes the positive colour.
    return value < 0.0 ? mNegativeLabelColor : mPositiveLabelColor;
}

// --- geometry ---

int Ruler::rulerLength() const
{
    const int extent = isHorizontal() ? width() : height();
    // With an extent of 501 pixels the last one is number 500, so fraction 1 still lands on the
    // widget. An extent of 0 stays 0 rather than becoming -1.
    return extent > 0 ? extent - 1 : extent;
}

int Ruler::rulerThickness() const
{
    const int extent = isHorizontal() ? height() : width();
    return extent > 0 ? extent - 1 : extent;
}

double Ruler::pixelOf(double fraction) const
{
    const double length = rulerLength();
    return mReversed ? (1.0 - fraction) * length : fraction * length;
}

// Ticks and indicators are drawn in one frame for all sides: x runs along the ruler and y grows
// towards the edge where ticks stand. The matrix maps that frame to the widget. On a Right ruler
// 20 pixels wide, the point (50, 19) becomes (1, 50), so ticks grow from the left edge.
QTransform Ruler::tickTransform() const
{
    const qreal w = width();
    const qreal v = height();
    switch (mSide) {
    case Bottom:
        return QTransform(1, 0, 0, -1, 0, v);
    case Right:
        return QTransform(0, 1, -1, 0, w, 0);
    case Left:
        return QTransform(0, 1, 1, 0, 0, 0);
    default:
        return QTransform();
    }
}

// Labels need their own matrix because the tick matrices for Bottom and Left mirror, which would
// mirror the text too. These only shift, or turn by 90 degrees, and place the baseline (y = 0) so
// that the text hugs the edge opposite the ticks: ascent away from the top edge, descent away from
// the bottom one.
QTransform Ruler::labelTransform(const QFontMetrics& metrics) const
{
    const qreal w = width();
    const qreal v = height();
    const qreal a = metrics.ascent();
    const qreal d = metrics.descent();
    switch (mSide) {
    case Bottom:
        return QTransform(1, 0, 0, 1, 0, v - d);
    case Right:
        return QTransform(0, 1, -1, 0, w - a, 0);
    case Left:
        return QTransform(0, 1, -1, 0, d, 0);
    default:
        return QTransform(1, 0, 0, 1, 0, a);
    }
}

int Ruler::labelProbeWidth() const
{
    // Measured once, with the font of the first ruler that asks, and then used for every ruler;
    // this fits as long as they share the font set in init.
    static const int width = fontMetrics().horizontalAdvance(QStringLiteral("-0000.0mm"));
    return width;
}

// --- indicators ---

void Ruler::showIndicator(Indicator indicator)
{
    // The validity test must come before the index, since NoIndicator, which hitTest can return,
    // has no slot.
    if (!isValidIndicator(indicator) || mIndicators[indicator].visible)
        return;
    mIndicators[indicator].visible = true;
    update();
}

void Ruler::hideIndicator(Indicator indicator)
{
    if (!isValidIndicator(indicator) || !mIndicators[indicator].visible)
        return;
    mIndicators[indicator].visible = false;
    update();
}

void Ruler::hideAllIndicators()
{
    for (IndicatorState& state : mIndicators)
        state.visible = false;
    update();
}

void Ruler::setIndicatorColor(Indicator indicator, const QColor& color)
{
    if (!isValidIndicator(indicator) || mIndicators[indicator].color == color)
        return;
    mIndicators[indicator].color = color;
    update();
}

void Ruler::setIndicatorShape(Indicator indicator, IndicatorShape shape)
{
    if (!isValidIndicator(indicator) || mIndicators[indicator].shape == shape)
        return;
    mIndicators[indicator].shape = shape;
    update();
}

void Ruler::setIndicatorMovable(Indicator indicator, bool movable)
{
    // The flag is read by hitTest and not by the drawing, so no repaint is needed.
    if (isValidIndicator(indicator))
        mIndicators[indicator].movable = movable;
}

void Ruler::setIndicatorStart(Indicator indicator, double fraction)
{
    if (!isValidIndicator(indicator))
        return;
    // The fraction becomes a whole pixel at the present length. A later resize does not move it,
    // so a caller that wants to keep the fraction sets it again. The y part is the lower bound
    // that hitTest uses for the handle.
    const QPointF start(nearest(pixelOf(fraction)), rulerThickness() - 1);
    if (mIndicators[indicator].start == start)
        return;
    mIndicators[indicator].start = start;
    update();
}

void Ruler::setIndicatorEnd(Indicator indicator, double fraction)
{
    if (!isValidIndicator(indicator))
        return;
    const QPointF end(nearest(pixelOf(fraction)), rulerThickness() - 1);
    if (mIndicators[indicator].end == end)
        return;
    mIndicators[indicator].end = end;
    update();
}

void Ruler::setIndicatorStartValue(Indicator indicator, double value)
{
    // The value is converted once, with the interpolant in force now; setting another interpolant
    // later leaves the pixel where it is.
    setIndicatorStart(indicator, mInterpolant.inverse(value));
}

void Ruler::setIndicatorEndValue(Indicator indicator, double value)
{
    setIndicatorEnd(indicator, mInterpolant.inverse(value));
}

double Ruler::indicatorStart(Indicator indicator) const
{
    // The fraction is measured from pixel 0 in steps of 1/length: pixel 167 on a length of 500
    // gives 0.334. A ruler without length gives 0 instead of a division by zero.
    const int length = rulerLength();
    if (!isValidIndicator(indicator) || length == 0)
        return 0.0;
    return mIndicators[indicator].start.x() / length;
}

double Ruler::indicatorEnd(Indicator indicator) const
{
    const int length = rulerLength();
    if (!isValidIndicator(indicator) || length == 0)
        return 0.0;
    return mIndicators[indicator].end.x() / length;
}

double Ruler::indicatorStartValue(Indicator indicator) const
{
    return mInterpolant.value(indicatorStart(indicator));
}

double Ruler::indicatorEndValue(Indicator indicator) const
{
    return mInterpolant.value(indicatorEnd(indicator));
}

bool Ruler::isIndicatorVisible(Indicator indicator) const
{
    return isValidIndicator(indicator) && mIndicators[indicator].visible;
}

QColor Ruler::indicatorColor(Indicator indicator) const
{
    return isValidIndicator(indicator) ? mIndicators[indicator].color : QColor();
}

Ruler::IndicatorShape Ruler::indicatorShape(Indicator indicator) const
{
    return isValidIndicator(indicator) ? mIndicators[indicator].shape : Bar;
}

Ruler::IndicatorState Ruler::indicatorState(Indicator indicator) const
{
    // Hands out a copy, so changes to it do not reach the ruler; an invalid indicator gives a
    // default state.
    return isValidIndicator(indicator) ? mIndicators[indicator] : IndicatorState();
}

// --- ticks ---

double Ruler::tickStep(double value, int spacing) const
{
    const double length = rulerLength();
    // A step of 0 means that there is no usable step, and callers then list no ticks. The test
    // also guards the divisions by length and spacing below.
    if (spacing <= 0 || length <= 0)
        return 0.0;
    const double f = mInterpolant.inverse(value);
    const double s1 = mInterpolant.derivative(f + 0.01);
    // The slope is sampled at two places near the value; exact equality of the two marks the scale
    // as straight there.
    const double s2 = mInterpolant.derivative(f + double(spacing) / length);
    const bool imperial = isImperial(mUnit);
    const StepInterval* table = imperial ? imperialTickSteps : decimalTickSteps;
    // The count of the decimal table serves for both, so the two tables must keep the same number
    // of entries.
    const int count = int(std::size(decimalTickSteps));
    // Targets are magnitudes: a scale that runs from a higher to a lower value
    // keeps a step, so that it still draws its indicators (its tick list is
    // empty).
    if (s1 == s2) {
        // A straight scale: the value span of the spacing, to the nearer end.
        const double target = std::fabs(((s1 + s2) / 2.0) / (length / spacing));
        // Example: a scale from 0 to 100 on 500 pixels with a spacing of 80 gives a target of 100
        // / 6.25 = 16. It falls in 10..20 and is 6 from the low end but 4 from the high one, so
        // the step is 20.
        for (int i = 0; i < count; ++i) {
            const StepInterval& interval = table[i];
            if (interval.low <= target && target < interval.high)
                return target - interval.low < interval.high - target ? interval.low : interval.high;
        }
        // Reached when the target is below 0.0001, at 50000 or above, or not a number.
        return 0.0;
    }
    // A curved scale: a fifth of the whole span, to the lower end.
    const double start = startValue();
    const double end = endValue();
    const double target
        = std::fabs((end - start) / (5.0 * (mInterpolant.inverse(end) - mInterpolant.inverse(start))));
    // Example: a span of 100 over the fractions 0 to 1 gives a target of 20, which falls in 20..50
    // and yields 20.
    for (int i = 0; i < count; ++i) {
        const StepInterval& interval = table[i];
        if (interval.low <= target && target < interval.high)
            return interval.low;
    }
    return 0.0;
}

double Ruler::tickStep(double value, int spacing, bool fold) const
{
    // On a folded scale a step above the limit could never be taken before the turn, so the
    // spacing is halved until the step fits.
    double step = tickStep(value, spacing);
    if (!fold)
        return step;
    const double limit = mInterpolant.tickStepLimit();
    // A limit of 0 or below halves the spacing down to 0, which gives step 0.
    while (limit < step && spacing > 0) {
        spacing /= 2;
        step = tickStep(value, spacing);
    }
    return step;
}

double Ruler::nextStep(double value, bool fold) const
{
    // The widest expected label serves as the spacing, so that neighbouring big ticks leave
    // roughly enough room for their texts; tickPlan still checks each label.
    return tickStep(value, labelProbeWidth(), fold);
}

void Ruler::reportStalledStep(double value, double step) const
{
    // Ticks are recomputed again and again while the ruler is in use, so the flag keeps one bad
    // scale from flooding the log.
    if (mStallReported)
        return;
    mStallReported = true;
    zel::logger::warn(QStringLiteral("Ruler: the big-tick step %1 at %2 does not advance; the scale ends there")
                          .arg(step, 0, 'g', 6)
                          .arg(value, 0, 'g', 6));
}

QList<double> Ruler::bigTickValues(double step, double start, double end)
{
    // A cached list is returned whatever the arguments are. Code that changes anything the ticks
    // depend on must therefore call clearBigTicks first.
    if (!mBigTickValues.isEmpty())
        return mBigTickValues;
    // These exits leave the cache empty, so the next call tests again.
    if (mInterpolant.isEmpty() || step == 0.0 || start > end)
        return QList<double>();
    // Written as a negation so that a step that is not a number is caught along with a negative
    // one.
    if (!(step > 0.0)) {
        reportStalledStep(start, step);
        return QList<double>();
    }
    const bool folded = isFolded();
    // Unless start itself is chosen, an unfolded list begins below start, so that the stretch up
    // to the first visible big tick gets its minor ticks. With step 20, a start of 23 gives 23 - 3
    // - 20 = 0, and a start of -50 gives -50 + 10 - 20 = -60.
    double v;
    if (mInterpolant.derivative(start - kZero) == 0.0)
        v = start;
    else if (std::fabs(start) < std::fabs(step) || folded)
        v = -step;
    else
        v = start - std::fmod(start, step) - step;

    QList<double> values;
    if (!folded) {
        for (;;) {
            values.append(v);
            const double next = v + step;
            // A step of 0, or one too small to move v, would never reach the end.
            if (!(step > 0.0) || !(next > v) || values.size() >= kMaxBigTicks) {
                reportStalledStep(v, step);
                break;
            }
            v = next;
            // The step is asked for again at every tick, because on a curved scale it changes
            // along the ruler.
            step = nextStep(v, false);
            // The first value past the end is listed too, as right neighbour of the last visible
            // tick. A scale from 0 to 100 with step 20 gives -20, 0, 20 and so on up to 100 and
            // 120.
            if (!(v <= end)) {
                values.append(v);
                break;
            }
        }
    } else {
        const double limit = mInterpolant.tickStepLimit();
        // Here v swings between 0 and the limit while travelled adds up the steps taken and
        // decides when to stop; a turn adds nothing to it. With limit 50, step 20 and end 100 the
        // list is -20, 0, 20, 40, 40, 20, 0, 20, 40.
        double travelled = v;
        bool rising = true;
        for (;;) {
            values.append(v);
            if (!(step > 0.0) || values.size() >= kMaxBigTicks) {
                reportStalledStep(v, step);
                break;
            }
            if (rising) {
                if (v + step <= limit) {
                    v += step;
                    travelled += step;
                } else {
                    // The top value is listed twice: once on each side of the fold.
                    rising = false;
                }
            } else if (v - step >= 0.0) {
                v -= step;
                travelled += step;
                // Coming down, v may miss 0 by a rounding residue; it is set to exactly 0 so that
                // the next rise starts clean.
                if (v < kZero) {
                    v = 0.0;
                    rising = true;
                }
            } else {
                v = 0.0;
                rising = true;
            }
            step = nextStep(v, true);
            if (!(travelled <= end)) {
                values.append(v);
                break;
            }
        }
    }
    // Stored before the signal, so that a slot that asks for the ticks gets this list instead of
    // starting the computation again.
    mBigTickValues = values;
    emit bigTicksChanged();
    return mBigTickValues;
}

QList<double> Ruler::bigTickPositions(double& stepPixels)
{
    // The early returns below leave stepPixels as it was, so the caller has to initialise it.
    const double step = nextStep(startValue(), isFolded());
    if (step == 0.0)
        return QList<double>();
    const QList<double> values = bigTickValues(step, startValue(), endValue());
    if (values.isEmpty())
        return QList<double>();
    const bool curved = mInterpolant.isNonLinear();
    const double limit = isFolded() ? mInterpolant.tickStepLimit() : endValue();
    const double f0 = mInterpolant.inverse(values[0]);
    const double df = mInterpolant.inverse(values[0] + step) - f0;
    QList<double> positions;
    positions.reserve(values.size());
    // On a straight scale f grows by df even where folded values fall, since the position keeps
    // moving along the ruler. At a repeated value it jumps across the fold: with the limit 50 at
    // fraction 0.5 and the value 40 at 0.4, f goes from 0.4 to 0.6.
    double f = f0;
    for (int i = 0; i < values.size(); ++i) {
        if (curved)
            f = mInterpolant.inverse(values[i]);
        else if (i == 0)
            f = f0;
        else if (values[i] == values[i - 1])
            // The turning point of a folded ruler: the mirror image about the limit.
            f += 2.0 * (mInterpolant.inverse(limit) - mInterpolant.inverse(values[i]));
        else
            f += df;
        // Every side maps the ruler's x to the widget coordinate along it.
        positions.append(pixelOf(f));
    }
    // Signed on purpose: on a reversed ruler it is negative, and minor ticks placed by adding it
    // run the right way.
    stepPixels = pixelOf(mInterpolant.inverse(step)) - pixelOf(mInterpolant.inverse(0.0));
    return positions;
}

QList<int> Ruler::bigTickPixels()
{
    double stepPixels = 0.0;
    QList<int> pixels;
    for (double position : bigTickPositions(stepPixels))
        pixels.append(nearest(position));
    return pixels;
}

Ruler::Subdivision Ruler::subdivisionOf(double step, zel::param::Unit unit)
{
    // The leading digit of the step decides the division, so it is looked up in the text. Ten
    // decimals keep binary noise out: 0.05 printed with twenty would read 0.05000000000000000277
    // and seem to contain a 2. Steps of 2 get eight parts, steps of 1 and 5 get ten.
    const QString text = QString::number(step, 'f', 10);
    if ((isImperial(unit) && 1.0 / 64.0 <= step && step < 5.0) || text.contains(QLatin1Char('2')))
        return Subdivision{8, false};
    if (text.contains(QLatin1Char('1')))
        return Subdivision{10, false};
    return Subdivision{10, true};
}

int Ruler::minorTickPixel(double value, double pixel) const
{
    // A straight scale can use the pixel the caller interpolated between big ticks; on a curved
    // one that would be off, so the value is mapped itself.
    if (mInterpolant.isNonLinear())
        return nearest(pixelOf(mInterpolant.inverse(value)));
    return nearest(pixel);
}

// Fills the gap between the big ticks d and e, whose pixels are g and p. On the falling side of a
// fold d is above e and the values count down, while the pixels still advance by stepPixels.
void Ruler::addMinorTicks(TickPlan& plan, double d, double e, double g, double p, double step, double stepPixels,
    double limit) const
{
    const Subdivision subdivision = subdivisionOf(step, mUnit);
    const int n = subdivision.parts;
    const int thickness = rulerThickness();
    const int small = nearest(0.25 * thickness);
    const int medium = nearest(0.5 * thickness);
    const double s = d > e ? -1.0 : 1.0;
    for (int k = 1; k < n; ++k) {
        const double value = d + s * k * step / n;
        // Ends the ticks at the end of the scale or at the fold. For d = e = 40, step 20 and limit
        // 50 the eighths give 42.5, 45, 47.5 and 50 here, and 52.5 stops the loop.
        if (value > limit)
            break;
        plan.ticks.append(Tick{minorTickPixel(value, g + k * stepPixels / n), subdivision.isMedium(k) ? medium : small});
    }
    if (d != e)
        return;
    // The turning point: the ticks between the top value and the limit appear
    // on both sides of the fold.
    for (int k = 1; k < n; ++k) {
        const double value = e + k * step / n;
        // Counts back from the second copy of the top value, in the same example 42.5, 45 and
        // 47.5. The limit itself is excluded because the first loop has drawn it.
        if (!(value < limit))
            break;
        plan.ticks.append(Tick{minorTickPixel(value, p - k * stepPixels / n), subdivision.isMedium(k) ? medium : small});
    }
}

Ruler::TickPlan Ruler::tickPlan(const QFontMetrics& metrics)
{
    TickPlan plan;
    if (mInterpolant.isEmpty())
        return plan;
    const double start = startValue();
    const double end = endValue();
    const double limit = isFolded() ? mInterpolant.tickStepLimit() : end;
    const double step = nextStep(start, isFolded());
    if (step == 0.0)
        return plan;
    // Set before the list is known: a scale that runs downwards has no ticks, yet paintEvent must
    // still draw its indicators.
    plan.scaled = true;
    // Fills the cache that bigTickPositions then reads, so values and positions match index by
    // index.
    const QList<double> values = bigTickValues(step, start, end);
    double stepPixels = 0.0;
    const QList<double> positions = bigTickPositions(stepPixels);
    const int count = qMin(values.size(), positions.size());
    const int length = rulerLength();
    const int bigLength = nearest(0.75 * rulerThickness());
    const bool labelled = mAxis.showsLabels();
    const QString unit = zel::param::unitToString(mUnit, false);
    const auto shownValue = [&](int i) { return std::fabs(values[i]) < kZero ? 0.0 : values[i]; };
    const auto labelText = [&](int i) { return QString::number(shownValue(i), 'g', 4); };
    // A label is drawn only when it is narrower than the step to the next.
    const auto drawsLabel = [&](int i) {
        return metrics.horizontalAdvance(labelText(i)) < nearest(std::fabs(positions[i + 1] - positions[i]));
    };
    // Where the next label drawn after label i begins; past the ruler when
    // none follows.
    const auto nextLabelAt = [&](int i) {
        // drawsLabel looks at the position after j, hence the bound j + 1 < count.
        for (int j = i + 1; j + 1 < count; ++j)
            if (drawsLabel(j))
                return nearest(positions[j]) + 1;
        return length + 1;
    };
    bool unitShown = false;
    // The last value serves only as the neighbour of the one before it and gets no tick or label
    // of its own.
    for (int i = 0; i + 1 < count; ++i) {
        const double d = values[i];
        const double e = values[i + 1];
        const double g = positions[i];
        const double p = positions[i + 1];
        const int pixel = nearest(g);
        plan.ticks.append(Tick{pixel, bigLength});
        if (labelled) {
            const double shown = shownValue(i);
            const QString text = labelText(i);
            const QString textWithUnit = text + unit;
            if (drawsLabel(i)) {
                const int x = pixel + 1;
                // The unit rides on a label only where it ends before the
                // next label: a long unit ("кадр") would run into it.
                const int end = x + metrics.horizontalAdvance(textWithUnit);
                // The unit appears once, on the first label with room for it. With x = 101 and the
                // next drawn label at pixel 150, a text 40 wide ends at 141, before 151, and takes
                // the unit; one 60 wide ends at 161, so the unit waits for a later label.
                if (x >= 0 && end <= length && !unitShown && end < nextLabelAt(i)) {
                    plan.labels.append(Label{x, textWithUnit, shown});
                    unitShown = true;
                } else {
                    plan.labels.append(Label{x, text, shown});
                }
            }
        }
        addMinorTicks(plan, d, e, g, p, step, stepPixels, limit);
    }
    return plan;
}

// --- hit test and mouse ---

QPair<Ruler::Indicator, Ruler::IndicatorPart> Ruler::hitTest(int x, int y) const
{
    // Indicator positions are stored along the ruler on every side, so for a vertical ruler the
    // mouse coordinates are swapped to match.
    if (!isHorizontal())
        std::swap(x, y);
    Indicator found = NoIndicator;
    IndicatorPart part = NoPart;
    for (int i = Indicator0; i <= Indicator4; ++i) {
        const IndicatorState& state = mIndicators[i];
        if (!state.visible || !state.movable)
            continue;
        const int sx = int(state.start.x());
        const int sy = int(state.start.y());
        const int ex = int(state.end.x());
        const int ey = int(state.end.y());
        // A handle is 10 pixels wide around its position: with start at 100 it reaches from 95 to
        // 104.
        const bool onStart = x >= sx - 5 && x <= sx + 4 && y >= 0 && y <= sy - 1;
        const bool onEnd = x >= ex - 5 && x <= ex + 4 && y >= 0 && y <= ey - 1;
        const bool onBody = x >= sx && x <= ex - 10 && y >= 0 && y <= ey;
        // A handle replaces an earlier hit if that was merely a body or belongs to a lower-ranking
        // shape, so the order of the IndicatorShape enum is a priority. Where both handles of one
        // range overlap, the start handle wins because it is tested first.
        const auto takes = [&] {
            return found == NoIndicator || mIndicators[found].shape < state.shape || part == Body;
        };
        if (onStart && takes()) {
            found = Indicator(i);
            part = StartHandle;
        }
        // Shapes other than Range have just the start position, so their end is neither grabbed
        // nor dragged.
        if (state.shape != Range)
            continue;
        if (onEnd && takes()) {
            found = Indicator(i);
            part = EndHandle;
        } else if (onBody && found == NoIndicator) {
            found = Indicator(i);
            part = Body;
        }
    }
    return qMakePair(found, part);
}

void Ruler::showCursorFor(IndicatorPart part)
{
    if (part == NoPart)
        unsetCursor();
    else if (part == Body)
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(isHorizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("Ruler::mousePressEvent"), [&] {
        if (event->button() != Qt::LeftButton)
            return;
        const QPair<Indicator, IndicatorPart> hit = hitTest(event->pos().x(), event->pos().y());
        // Assigned even without a hit, so that a press on empty ruler ends up with no drag.
        mDragIndicator = hit.first;
        mDragPart = hit.second;
        if (hit.first != NoIndicator) {
            mLastMousePos = event->pos();
            showCursorFor(hit.second);
        }
        event->accept();
    });
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("Ruler::mouseMoveEvent"), [&] {
        // No drag under way: the move only shows in the cursor what a press here would take hold
        // of.
        if (mDragIndicator == NoIndicator) {
            showCursorFor(hitTest(event->pos().x(), event->pos().y()).second);
            return;
        }
        // The shift counts from the previous event, not from the press, so mLastMousePos must be
        // renewed after each move. Moving a body applies the same shift to both ends and keeps the
        // width of the range.
        const int delta = along(event->pos()) - along(mLastMousePos);
        IndicatorState& state = mIndicators[mDragIndicator];
        if (mDragPart == StartHandle || mDragPart == Body)
            state.start.rx() += delta;
        if (mDragPart == EndHandle || mDragPart == Body)
            state.end.rx() += delta;
        mLastMousePos = event->pos();
        clearBigTicks();
        update();
        emit signalIndicatorMoved(Indicator(mDragIndicator));
    });
}

void Ruler::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDragIndicator = NoIndicator;
    mDragPart = NoPart;
    unsetCursor();
}

// Left empty on purpose of effect: the QWidget version would forward to mousePressEvent and start
// a drag with the second click.
void Ruler::mouseDoubleClickEvent(QMouseEvent*)
{
}

void Ruler::focusInEvent(QFocusEvent*)
{
    // The background colour depends on the focus.
    update();
}

void Ruler::focusOutEvent(QFocusEvent*)
{
    update();
}

void Ruler::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The step is chosen by pixel spacing, so a new length can call for other ticks.
    clearBigTicks();
}

// --- painting ---

bool Ruler::fillsBackground() const
{
    // Must agree with drawBackground and paintEvent: true only if every pixel gets an opaque
    // colour. Both axis colours count, as the focus switches between them, and an empty
    // interpolant leaves the widget unpainted.
    return !mInterpolant.isEmpty() && mAxis.color().alpha() == 255 && mAxis.darkColor().alpha() == 255;
}

void Ruler::updateOpacity()
{
    // With this attribute Qt does not clear the widget before a paint, so setting it while
    // something stays uncovered would leave old pixels on screen.
    setAttribute(Qt::WA_OpaquePaintEvent, fillsBackground());
}

void Ruler::drawBackground(QPainter* painter)
{
    painter->fillRect(rect(), hasFocus() ? mAxis.color() : mAxis.darkColor());
}

void Ruler::drawIndicator(QPainter* painter, const IndicatorState& indicator) const
{
    const int length = rulerLength();
    const int thickness = rulerThickness();
    painter->setPen(QPen(Qt::black));
    painter->setBrush(QBrush(indicator.color, Qt::SolidPattern));
    const auto drawBar = [&](double pos) {
        // The outlined rectangle covers the pixels x to x + 3. For a position on the ruler it is
        // pushed fully inside: on a length of 500, position 500 gives 498, which becomes 497.
        // Positions outside are not pulled in and slide out of view.
        int x = nearest(pos - 2.0);
        if (pos >= 0.0 && pos <= length) {
            if (x < 0)
                x = 0;
            else if (x + 3 > length)
                x = length - 3;
        }
        painter->drawRect(QRect(x, 0, 3, thickness - 1));
    };
    const double pos = indicator.start.x();
    const bool inside = pos >= 0.0 && pos <= length;
    switch (indicator.shape) {
    case Bar:
        if (inside)
            drawBar(pos);
        break;
    case Dot:
        if (inside) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->drawEllipse(QRect(nearest(pos - 4.5), 11, 8, 8));
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
        break;
    case Range:
        // No test for inside here, because one end of a range can be visible while the other is
        // off the ruler.
        drawBar(pos);
        drawBar(indicator.end.x());
        break;
    }
}

void Ruler::paintEvent(QPaintEvent*)
{
    zel::logger::logExceptions(QStringLiteral("Ruler::paintEvent"), [this] {
        if (mInterpolant.isEmpty())
            return;
        QPainter painter(this);
        const QFontMetrics metrics = painter.fontMetrics();
        const TickPlan plan = tickPlan(metrics);
        drawBackground(&painter);
        if (!plan.scaled)
            return;
        // Indicators come before ticks and labels, so the scale stays on top and a blending mode
        // works against the indicator colours too.
        painter.setTransform(tickTransform());
        for (const IndicatorState& indicator : mIndicators) {
            if (indicator.visible)
                drawIndicator(&painter, indicator);
        }
        const int thickness = rulerThickness();
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode(mCompositionMode));
        painter.setPen(mTickColor);
        for (const Tick& tick : plan.ticks)
            painter.drawLine(tick.pixel, thickness - tick.length, tick.pixel, thickness);
        painter.restore();
        if (plan.labels.isEmpty())
            return;
        painter.save();
        // setTransform replaces the tick matrix instead of adding to it.
        painter.setTransform(labelTransform(metrics));
        painter.setCompositionMode(QPainter::CompositionMode(mCompositionMode));
        for (const Label& label : plan.labels) {
            // In a blending mode the sign colours would come out altered by the background, so
            // labels then share the tick colour.
            painter.setPen(mCompositionMode != QPainter::CompositionMode_SourceOver ? mTickColor : labelColor(label.value));
            painter.drawText(QPointF(label.x, 0), label.text);
        }
        painter.restore();
    });
}
