/*
 * Draws a colour palette as a ruler background and lets the user move, stretch and reset a range
 * on it. Mouse moves and the menu commands change the pixel positions in mIndicators, then emit
 * signalIndicatorMoved and ask for a repaint. thresholdTexts turns those positions into values for
 * the drag tooltip. The context menu also calls slots of the main window, which it finds among the
 * parents by class name.
 */
#include "views/class/frame/paletteruler.h"

#include "ylib/logexceptions.h"
#include "ylib/numbertext.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

PaletteRuler::PaletteRuler(QWidget* parent, Side side, const zel::cursor::Axis& axis)
    : Ruler(parent, side, axis)
{
    init();
}

PaletteRuler::PaletteRuler(QWidget* parent)
    : Ruler(parent)
{
    init();
}

PaletteRuler::~PaletteRuler() = default;

void PaletteRuler::init()
{
    mTickColor = QColor(170, 170, 170);
    // Difference mode paints the absolute difference of two colours, so this grey of 170 comes out
    // as 170 over black and 85 over white.
    mCompositionMode = QPainter::CompositionMode_Difference;
}

void PaletteRuler::setPalette(const QGradientStops& stops, bool halfRange, double maxValue)
{
    // An unchanged palette returns early and causes no repaint.
    if (mStops == stops && mHalfRange == halfRange && mMaxValue == maxValue)
        return;
    mStops = stops;
    mHalfRange = halfRange;
    mMaxValue = maxValue;
    // The opacity is refreshed along with the stops, since fillsBackground depends on their alpha
    // values.
    updateOpacity();
    update();
}

bool PaletteRuler::fillsBackground() const
{
    // Without stops the gradient runs from black to white.
    return !mInterpolant.isEmpty()
        && std::all_of(mStops.cbegin(), mStops.cend(), [](const QGradientStop& stop) { return stop.second.alpha() == 255; });
}

void PaletteRuler::drawBackground(QPainter* painter)
{
    const qreal w = width();
    const qreal v = height();
    QLinearGradient gradient;
    if (isHorizontal()) {
        // For a half range the gradient begins one ruler length before the visible part, so only
        // the upper half of the palette shows: at width 200 it runs from -200 to 200, and the left
        // edge lies at its middle.
        gradient.setStart(mHalfRange ? -w : 0.0, 0.0);
        gradient.setFinalStop(w, 0.0);
    } else {
        // The vertical gradient runs upwards. With a half range and height 100 it starts at y =
        // 200, so the bottom edge shows the palette's middle.
        gradient.setStart(0.0, mHalfRange ? 2.0 * v : v);
        gradient.setFinalStop(0.0, 0.0);
    }
    if (!mStops.isEmpty())
        gradient.setStops(mStops);
    painter->fillRect(rect(), QBrush(gradient));
}

PaletteRuler::ThresholdTexts PaletteRuler::thresholdTexts(Side side, zel::param::Unit unit, bool halfRange,
    double maxValue, double endValue, int length, double start, double end)
{
    const bool horizontal = side == Bottom || side == Top;
    // The share of the ruler below a pixel, counted from the scale's start.
    const auto share = [&](double pos) {
        // A ruler without length has no positions, so the share is 0 and the division is avoided.
        if (length <= 0)
            return 0.0;
        // Vertical pixels count downwards while the scale counts upwards: on a ruler of 200, y =
        // 50 gives (200 - 50) / 200 = 0.75.
        return horizontal ? pos / length : (length - pos) / length;
    };
    ThresholdTexts texts;
    if (unit == zel::param::UnitPercent) {
        // A full range runs from -maxValue to maxValue, a half range from 0. With a maximum of 100
        // and a share of 0.75, the full range gives -100 + 200 * 0.75 = 50 and the half range
        // gives 75.
        const double minimum = halfRange ? 0.0 : -maxValue;
        const double span = maxValue - minimum;
        texts.start = zel::datatype::fixedText(minimum + span * share(start), 0);
        texts.end = zel::datatype::fixedText(minimum + span * share(end), 0);
        texts.start += horizontal ? QStringLiteral("% ") : QStringLiteral("%");
        texts.end += QStringLiteral("%");
    } else {
        const QString symbol = zel::param::unitToString(unit, false);
        // Other units start at 0 and end at endValue, shown with one decimal.
        texts.start = zel::datatype::fixedText(endValue * share(start), 1) + symbol;
        texts.end = zel::datatype::fixedText(endValue * share(end), 1) + symbol;
    }
    return texts;
}

QString PaletteRuler::dragTooltip(IndicatorPart part, const ThresholdTexts& texts)
{
    switch (part) {
    case StartHandle:
        return texts.start;
    case EndHandle:
        return texts.end;
    case Body:
        return texts.start + QLatin1Char(' ') + texts.end;
    default:
        return QString();
    }
}

void PaletteRuler::mouseMoveEvent(QMouseEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("PaletteRuler::mouseMoveEvent"), [&] {
        // Without a drag the mouse only changes the cursor shape for the part beneath it.
        if (!isValidIndicator(mDragIndicator)) {
            showCursorFor(hitTest(event->pos().x(), event->pos().y()).second);
            return;
        }
        const int delta = along(event->pos()) - along(mLastMousePos);
        // The position along the ruler is kept in x for vertical rulers as well.
        IndicatorState& state = mIndicators[mDragIndicator];
        const double start = state.start.x();
        const double end = state.end.x();
        // The range never collapses or turns over; a refused step leaves the
        // last accepted place as the origin of the next one.
        if (isHorizontal()) {
            if (mDragPart == StartHandle && !(start + delta < end))
                return;
            if (mDragPart == EndHandle && !(end + delta > start))
                return;
        } else {
            // On a vertical ruler the start lies below the end and has the larger pixel value, so
            // the tests are the reverse of the horizontal ones. With start 160 and end 40, the
            // start may move by -119 but not by -120. Moving the body shifts both ends together
            // and needs no such test.
            if (mDragPart == StartHandle && !(start + delta > end))
                return;
            if (mDragPart == EndHandle && !(end + delta < start))
                return;
        }
        if (mDragPart == StartHandle || mDragPart == Body)
            state.start.setX(std::trunc(start + delta));
        if (mDragPart == EndHandle || mDragPart == Body)
            state.end.setX(std::trunc(end + delta));
        mLastMousePos = event->pos();
        const ThresholdTexts texts = thresholdTexts(side(), mUnit, mHalfRange, mMaxValue, endValue(), rulerLength(),
            state.start.x(), state.end.x());
        QToolTip::showText(event->globalPos(), dragTooltip(IndicatorPart(mDragPart), texts));
        update();
        // Sent after the new positions are stored, so a receiver that reads the indicator finds
        // the new place.
        emit signalIndicatorMoved(Indicator(mDragIndicator));
    });
}

void PaletteRuler::mouseDoubleClickEvent(QMouseEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("PaletteRuler::mouseDoubleClickEvent"), [&] {
        const QPair<Indicator, IndicatorPart> hit = hitTest(event->pos().x(), event->pos().y());
        // NoIndicator is ruled out before the value is used as an index. Only a double click on
        // the body of a movable range resets.
        if (hit.first != NoIndicator && hit.second == Body && mIndicators[hit.first].movable
            && mIndicators[hit.first].shape == Range)
            resetIndicator();
        // Ends the drag state, so that later mouse moves do not pull the range just reset.
        mDragIndicator = NoIndicator;
        mDragPart = NoPart;
    });
}

void PaletteRuler::resetIndicator()
{
    const int length = rulerLength();
    IndicatorState& state = mIndicators[Indicator4];
    // Spans the whole ruler. On a length of 200 the range runs from 0 to 200, or from 200 to 0
    // when reversed.
    state.start.setX(mReversed ? length : 0);
    state.end.setX(mReversed ? 0 : length);
    emit signalIndicatorMoved(Indicator4);
    update();
}

// Moves both ends outwards by the given pixels, or inwards when the number is negative. A range of
// 40 to 160 widened by 20 becomes 20 to 180; reversed, 160 to 40 becomes 180 to 20.
void PaletteRuler::widen(int pixels)
{
    IndicatorState& state = mIndicators[Indicator4];
    const double s = std::trunc(state.start.x());
    const double e = std::trunc(state.end.x());
    state.start.setX(mReversed ? s + pixels : s - pixels);
    state.end.setX(mReversed ? e - pixels : e + pixels);
    emit signalIndicatorMoved(Indicator4);
    update();
}

void PaletteRuler::expandIndicator()
{
    // A tenth of the ruler at each end, rounded up, so that a short ruler still moves by at least
    // one pixel.
    widen(int(std::ceil(rulerLength() / 10.0)));
}

void PaletteRuler::shrinkIndicator()
{
    // The sign is applied after rounding, so a shrink takes back exactly what an expand added: a
    // length of 205 gives 21 both ways.
    widen(-int(std::ceil(rulerLength() / 10.0)));
}

QWidget* PaletteRuler::mainWindow() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        // Compares the class name through Qt's meta-object, so the window's type need not be known
        // here. Null is returned when no parent matches.
        if (w->inherits("EchoplanMainWindow"))
            return w;
    }
    return nullptr;
}

QMenu* PaletteRuler::createContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    connect(menu->addAction(tr("&Shrink")), &QAction::triggered, this, &PaletteRuler::shrinkIndicator);
    connect(menu->addAction(tr("&Expand")), &QAction::triggered, this, &PaletteRuler::expandIndicator);
    connect(menu->addAction(tr("&Reset")), &QAction::triggered, this, &PaletteRuler::resetIndicator);

    // The main window lives above this library: its slots are called by name.
    const QPointer<QWidget> window = mainWindow();
    const auto addWindowEntry = [&](const char* icon, const QString& text, const char* slot) {
        QAction* action = menu->addAction(QIcon(QString::fromLatin1(icon)), text);
        const QByteArray signature = QByteArray(slot) + "()";
        // The entry is greyed out if there is no main window or it has no slot of that name
        // without arguments.
        action->setEnabled(window && window->metaObject()->indexOfSlot(signature.constData()) >= 0);
        // Captures copies, since the enclosing helper is gone by the time the action fires. The
        // QPointer turns null if the window is destroyed first, and slot points to a string
        // literal, which lives as long as the program.
        connect(action, &QAction::triggered, this, [window, slot] {
            zel::logger::logExceptions(
                QStringLiteral("PaletteRuler::createContextMenu: ") + QLatin1String(slot), [&] {
                    if (window)
                        QMetaObject::invokeMethod(window.data(), slot, Qt::DirectConnection);
                });
        });
    };
    addWindowEntry(":/icons/22x22/Display/display_paletteEditor.png", tr("&Palette Editor"), "slotShowPalettesDialog");
    addWindowEntry(":/icons/crystalsvg/22x22/edit.png", tr("&Properties"), "slotViewDisplayProperties");
    return menu;
}

void PaletteRuler::contextMenuEvent(QContextMenuEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("PaletteRuler::contextMenuEvent"), [&] {
        QMenu* menu = createContextMenu(this);
        // Blocks until the menu closes, and the chosen action has run by then, so the menu can be
        // deleted straight after.
        menu->exec(event->globalPos());
        delete menu;
        event->accept();
    });
}
