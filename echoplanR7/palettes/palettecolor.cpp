/*
 * Edits a colour ramp as a list of stops, each a position from 0 to 1 along the band with a marker
 * widget that holds its colour and value. The list owns the markers and may be out of order after
 * a drag, so code that needs ascending positions sorts it, or a copy, first. The mouse handlers
 * change the list, set the modified flag and emit rampChanged; that signal marks the gradient out
 * of date, and the next paint rebuilds it. The lower end of the value range tells which scale the
 * stops are on.
 */
#include "echoplanR7/palettes/palettecolor.h"

#include "echoplanR7/palettes/palettecolorslider.h"

#include "ylib/dialogprovider.h"
#include "ylib/logexceptions.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

PaletteColor::PaletteColor(QWidget* parent, double maximum, double minimum)
    : QWidget(parent)
    , mColorChooser(std::make_unique<QColorDialog>())
    , mMinimum(minimum)
    , mMaximum(maximum)
{
    mColorChooser->setOption(QColorDialog::DontUseNativeDialog, true);
    setMinimumSize(600, 110);
    setContentsMargins(0, 0, 0, 0);
    connect(this, &PaletteColor::rampChanged, this, &PaletteColor::needtoUpdateRamp);
}

PaletteColor::~PaletteColor()
{
    clearStops();
}

QFont PaletteColor::scaleFont()
{
    return QFont(QStringLiteral("Helvetica"), 8, 75);
}

QRect PaletteColor::bandRect() const
{
    const QRect r = contentsRect();
    return QRect(QPoint(r.left() + 10, r.top() + 35), QPoint(r.right() - 10, r.bottom() - 35));
}

// A marker is 20 pixels wide, centred on its place on the band, and reaches down to the band's
// lower edge. In a widget 600 wide, position 0.5 starts at 290 and has its middle at 300, which
// positionOfX turns back into 0.5.
QRect PaletteColor::sliderRect(double position) const
{
    const QRect r = contentsRect();
    const int left = r.left() + int(std::trunc(position * (r.width() - 20)));
    return QRect(QPoint(left, r.top()), QPoint(left + 19, r.bottom() - 35));
}

// The result is not clamped: at or below 0, or above 1, it tells the mouse handlers that the
// pointer has left the band.
double PaletteColor::positionOfX(int x) const
{
    const QRect r = contentsRect();
    const int span = r.width() - 20;
    return span > 0 ? double(x - 10 - r.left()) / span : 0.0;
}

// Stable, so stops that share a position keep their order. A held index such as mDragged may name
// another stop after a sort.
void PaletteColor::sortStops()
{
    std::stable_sort(mStops.begin(), mStops.end(),
                     [](const Stop& a, const Stop& b) { return a.position < b.position; });
}

// Appends without sorting; callers sort once their stops are in. The show call is needed because
// Qt leaves a child created under a visible parent hidden.
PaletteColorSlider* PaletteColor::addSlider(double position, double value, const QColor& color)
{
    auto* slider = new PaletteColorSlider(this, value, color);
    mStops.append({ position, slider });
    placeSlider(mStops.last());
    slider->show();
    return slider;
}

void PaletteColor::placeSlider(const Stop& stop)
{
    stop.slider->setSliderGeometry(sliderRect(stop.position));
}

void PaletteColor::removeStop(int index)
{
    delete mStops.at(index).slider;
    mStops.removeAt(index);
}

void PaletteColor::clearStops()
{
    for (const Stop& stop : qAsConst(mStops))
        delete stop.slider;
    mStops.clear();
}

void PaletteColor::setStops(const QGradientStops& stops, bool symmetric)
{
    if (stops.size() < 2)
        return;
    clearStops();
    double minPos = stops.first().first;
    double maxPos = minPos;
    for (const QGradientStop& stop : stops) {
        minPos = std::min(minPos, stop.first);
        maxPos = std::max(maxPos, stop.first);
    }
    mMinimum = symmetric ? -100.0 : 0.0;
    mMaximum = 100.0;
    mScaleDirty = true;
    const double span = maxPos - minPos;
    for (const QGradientStop& stop : stops) {
        // Stops that all share one place (the file format allows it) keep
        // their own place instead of a division by zero.
        const double p = span > 0.0 ? (stop.first - minPos) / span : std::clamp(stop.first, 0.0, 1.0);
        // On the plain scale, stops at 0.5, 0.75 and 1 get positions 0, 0.5 and 1 and values 0, 50
        // and 100; on the symmetric one, position 0.25 has the value (0.25 - 0.5) * 200 = -50.
        const double value = symmetric ? (p - 0.5) * (mMaximum - mMinimum) : (mMaximum - mMinimum) * p;
        addSlider(p, value, stop.second);
    }
    sortStops();
    mRampDirty = true;
    mModified = false;
    emit rampChanged();
    update();
}

QGradientStops PaletteColor::stops()
{
    sortStops();
    QGradientStops result;
    for (const Stop& stop : qAsConst(mStops))
        result.append(QGradientStop(stop.position, stop.slider->color()));
    return result;
}

// Converts in place and does nothing when the stops are already on the wanted scale. Positions 0,
// 0.5 and 1 become 0.5, 0.75 and 1, with mirror images at 0.25 and 0; going back drops the left
// half and stretches the rest. No signal is sent and the modified flag stays, so savePalette can
// switch over and back without listeners noticing.
void PaletteColor::setSymmetric(bool symmetric)
{
    if (symmetric && mMinimum != -100.0) {
        mMinimum = -100.0;
        // Taken before the loop because addSlider appends to the same list. Appending can also
        // move the elements, so the stop reference is not used after that call.
        const int count = mStops.size();
        for (int i = 0; i < count; ++i) {
            Stop& stop = mStops[i];
            stop.position = 0.5 * stop.position + 0.5;
            placeSlider(stop);
            // A stop at the centre is its own mirror image and would otherwise be doubled.
            if (stop.position != 0.5) {
                const double mirror = 1.0 - stop.position;
                const QColor color = stop.slider->color();
                addSlider(mirror, (mirror - 0.5) * (mMaximum - mMinimum), color);
            }
        }
        sortStops();
    } else if (!symmetric && mMinimum != 0.0) {
        for (int i = mStops.size() - 1; i >= 0; --i) {
            if (mStops.at(i).position < 0.5)
                removeStop(i);
        }
        for (Stop& stop : mStops) {
            stop.position = (stop.position - 0.5) * 2.0;
            placeSlider(stop);
        }
        mMinimum = 0.0;
    } else {
        return;
    }
    mRampDirty = true;
    mScaleDirty = true;
    update();
}

void PaletteColor::setSliderColor(int index, QColor col)
{
    if (index >= 0 && index < mStops.size())
        mStops.at(index).slider->setColor(col);
}

void PaletteColor::needtoUpdateRamp()
{
    mRampDirty = true;
    update();
}

QColor PaletteColor::colorAt(double position) const
{
    // A copy is sorted, not the list itself, where sorting could shift the index of a stop being
    // dragged.
    QList<Stop> sorted = mStops;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Stop& a, const Stop& b) { return a.position < b.position; });
    if (sorted.isEmpty())
        return QColor();
    if (position <= sorted.first().position)
        return sorted.first().slider->color();
    for (int i = 1; i < sorted.size(); ++i) {
        const Stop& right = sorted.at(i);
        if (position > right.position)
            continue;
        const Stop& left = sorted.at(i - 1);
        const double span = right.position - left.position;
        const double t = span > 0.0 ? (position - left.position) / span : 1.0;
        const QColor a = left.slider->color();
        const QColor b = right.slider->color();
        auto mix = [t](double x, double y) { return x + (y - x) * t; };
        return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                                mix(a.alphaF(), b.alphaF()));
    }
    return sorted.last().slider->color();
}

void PaletteColor::rebuildGradient()
{
    mRampDirty = false;
    const int w = contentsRect().width();
    mGradient = QLinearGradient(10, 0, w - 10, 0);
    // QGradient refuses positions outside 0 to 1, hence the clamp.
    for (const Stop& stop : qAsConst(mStops))
        mGradient.setColorAt(std::clamp(stop.position, 0.0, 1.0), stop.slider->color());
}

void PaletteColor::rebuildScale()
{
    mScaleDirty = false;
    mScale.clear();
    const QRect band = bandRect();
    const QFontMetrics metrics(scaleFont());
    const double range = mMaximum - mMinimum;
    const int bandWidth = band.right() - band.left() + 1;
    // Eleven marks split the range into tenths: steps of 10 on the plain scale and of 20 on the
    // symmetric one. On a band 580 wide that starts at 10, the middle mark falls at 300.
    for (int k = 0; k <= 10; ++k) {
        const double v = mMinimum + k / 10.0 * range;
        const double x = band.left() + (range != 0.0 ? (v - mMinimum) * bandWidth / range : 0.0);
        const QString label = QString::number(v, 'f', 0);
        const QRect bounds = metrics.boundingRect(label);
        const int tx = int(std::trunc(x));
        mScale.append({ QLine(tx, band.bottom() + 2, tx, band.bottom() + 5),
                        QPoint(int(std::trunc(x - bounds.width() / 2)), band.bottom() + 34 - bounds.height()),
                        label });
    }
}

const QList<PaletteColor::ScaleMark>& PaletteColor::scaleMarks()
{
    if (mScaleDirty)
        rebuildScale();
    return mScale;
}

void PaletteColor::paintEvent(QPaintEvent* e)
{
    zel::logger::logExceptions(QStringLiteral("PaletteColor::paintEvent"), [this] {
        QPainter painter(this);
        painter.setPen(Qt::black);
        if (mRampDirty)
            rebuildGradient();
        const QRect band = bandRect();
        painter.fillRect(band, mGradient);
        painter.drawRect(band);
        painter.setFont(scaleFont());
        for (const ScaleMark& mark : scaleMarks()) {
            painter.drawLine(mark.tick);
            painter.drawText(mark.labelPos, mark.label);
        }
    });
    QWidget::paintEvent(e);
}

void PaletteColor::resizeEvent(QResizeEvent* e)
{
    for (const Stop& stop : qAsConst(mStops))
        placeSlider(stop);
    mRampDirty = true;
    mScaleDirty = true;
    QWidget::resizeEvent(e);
}

void PaletteColor::mousePressEvent(QMouseEvent* e)
{
    zel::logger::logExceptions(QStringLiteral("PaletteColor::mousePressEvent"), [this, e] { press(e); });
}

void PaletteColor::mouseMoveEvent(QMouseEvent* e)
{
    zel::logger::logExceptions(QStringLiteral("PaletteColor::mouseMoveEvent"), [this, e] { move(e); });
}

void PaletteColor::mouseReleaseEvent(QMouseEvent* e)
{
    zel::logger::logExceptions(QStringLiteral("PaletteColor::mouseReleaseEvent"), [this, e] { release(e); });
}

void PaletteColor::mouseDoubleClickEvent(QMouseEvent* e)
{
    zel::logger::logExceptions(QStringLiteral("PaletteColor::mouseDoubleClickEvent"), [this, e] { doubleClick(e); });
}

void PaletteColor::press(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    mDragged = -1;
    // The two ends are never picked up.
    for (int i = 1; i < mStops.size() - 1; ++i) {
        if (sliderRect(mStops.at(i).position).contains(e->pos(), true)) {
            mDragged = i;
            return;
        }
    }
    // A click on the band itself adds a stop in the colour already shown there, so the ramp looks
    // the same until the stop is changed. The new stop is not picked up; dragging it takes another
    // press.
    const QRect r = contentsRect();
    const double p = positionOfX(e->pos().x());
    if (e->pos().y() > r.top() + 35 && e->pos().y() < r.bottom() - 35 && p > 0.0 && p <= 1.0) {
        addSlider(p, mMinimum + (mMaximum - mMinimum) * p, colorAt(p));
        sortStops();
        emit rampChanged();
        mModified = true;
    }
}

void PaletteColor::move(QMouseEvent* e)
{
    if (mDragged < 0 || mDragged >= mStops.size())
        return;
    const double p = positionOfX(e->pos().x());
    // Position 1 is allowed and 0 is not, as when adding. Leaving the range deletes the stop at
    // once, and dragging back does not restore it.
    if (p > 0.0 && p <= 1.0) {
        Stop& stop = mStops[mDragged];
        stop.position = p;
        placeSlider(stop);
        stop.slider->setValue(mMinimum + (mMaximum - mMinimum) * p);
    } else {
        removeStop(mDragged);
        mDragged = -1;
    }
    mModified = true;
    emit rampChanged();
}

void PaletteColor::release(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (mDragged >= 0 && mDragged < mStops.size()) {
        // A stop dragged off the band has normally been removed by move; this covers a release
        // outside with no move event before it.
        const double p = positionOfX(e->pos().x());
        if (p <= 0.0 || p > 1.0) {
            removeStop(mDragged);
            mModified = true;
        }
    }
    mDragged = -1;
    // Sent after plain clicks too: press raises the modified flag after its own signal, so
    // listeners see the flag of a newly added stop here.
    emit rampChanged();
}

void PaletteColor::doubleClick(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    int target = -1;
    // The end stops are included, unlike in press: they can be recoloured and retyped but not
    // dragged.
    for (int i = 0; i < mStops.size(); ++i) {
        if (sliderRect(mStops.at(i).position).contains(e->pos(), true)) {
            target = i;
            break;
        }
    }
    if (target < 0)
        return;
    const QRect r = contentsRect();
    // The top strip, where the value labels sit, asks for a number; a double click lower on the
    // marker opens the colour chooser.
    const QRect labels(QPoint(0, 0), QPoint(r.width() - 1, 17));
    PaletteColorSlider* slider = mStops.at(target).slider;
    if (labels.contains(e->pos(), true)) {
        bool ok = false;
        const double range = mMaximum - mMinimum;
        const double v = zel::gui::DialogProvider::instance()->getDouble(
            this, tr("Enter the position"), tr("Position:"), mMinimum + range * mStops.at(target).position,
            mMinimum, mMaximum, 4, &ok);
        // The stops may have been replaced while the prompt was open, so index and marker are
        // compared again before either is used.
        if (!ok || target >= mStops.size() || mStops.at(target).slider != slider)
            return;
        slider->setValue(v);
        mStops[target].position = range != 0.0 ? (v - mMinimum) / range : 0.0;
        placeSlider(mStops.at(target));
        mModified = true;
        emit rampChanged();
        return;
    }
    emit updateSliderColorRequest(target);
    mColorChooser->setCurrentColor(slider->color());
    if (zel::gui::DialogProvider::instance()->exec(*mColorChooser) != QDialog::Accepted)
        return;
    if (target < mStops.size() && mStops.at(target).slider == slider) {
        slider->setColor(mColorChooser->selectedColor());
        emit rampChanged();
        mModified = true;
    }
}
