/*
 * Keeps a spin box and a slider in step with one numeric leaf that a subclass supplies through
 * targetLeaf(). A user's change, or a replay tick that moves the slider, goes through writeLeaf()
 * into the leaf; the leaf's change then runs slotParamSysChanged(), which reloads both widgets
 * with their signals blocked so that a refresh is not written back. Values travel as double and
 * are converted to the leaf's stored type at either end. A subclass has to call bindTargetLeaf()
 * once its own lookup data is set. mTimerId doubles as the replay state, with -1 for stopped.
 */
#include "echoplanR7/frames/analysisbar.h"

#include "config/prefs.h"
#include "enums/datatype.h"
#include "paramsys/leaft.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/viewoptions.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QMetaType>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimerEvent>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

using zel::param::Leaf;
using zel::param::LeafT;
using zel::param::Transaction;

// The icon shows what the next click does: play while stopped, stop while the replay runs.
const char* const playIcon = ":/icons/22x22/Others/play.png";
const char* const stopIcon = ":/icons/22x22/Others/stop.png";

// What the widgets show of a leaf.
struct Range
{
    double min = 0;
    double max = 0;
    double step = 1;
    double value = 0;
    bool show = true;
};

// The supported leaf classes per variant type, tried in this order.
using IntLeaf = LeafT<zel::datatype::IntegerIndex>;
using UIntOptionLeaf = zel::session::ViewOptions::LeafOption<zel::BaseType<unsigned int>>;
using IndexOptionLeaf = zel::session::ViewOptions::LeafOption<zel::datatype::Index>;
using DoubleLeaf = LeafT<zel::datatype::Double>;
using AmplitudeLeaf = LeafT<zel::datatype::Amplitude>;

// Fills `r` and returns true if the leaf is an L; otherwise leaves `r` untouched, so the caller
// can try the next class.
template <class L> bool readInt(Leaf* leaf, Range& r)
{
    auto* typed = dynamic_cast<L*>(leaf);
    if (!typed)
        return false;
    // 64 bits, so that the difference of two extreme ints cannot overflow. A range of 0 to 1 gives
    // 1 and hides the bar; 0 to 2 gives 2 and shows it.
    const qint64 lo = typed->min().value();
    const qint64 hi = typed->max().value();
    r = Range{ double(lo), double(hi), double(typed->step().value()), double(typed->value().value()),
        std::llabs(hi - lo) > 1 };
    return true;
}

template <class L> bool readUInt(Leaf* leaf, Range& r)
{
    auto* typed = dynamic_cast<L*>(leaf);
    if (!typed)
        return false;
    const unsigned lo = typed->min().value();
    const unsigned hi = typed->max().value();
    // The unsigned difference, as the stored type computes it.
    r = Range{ double(lo), double(hi), double(typed->step().value()), double(typed->value().value()),
        unsigned(hi - lo) > 1u };
    return true;
}

// As readInt, but the span is compared as a fraction: 0 to 1 hides the bar, 0 to 1.5 shows it.
template <class L> bool readDouble(Leaf* leaf, Range& r)
{
    auto* typed = dynamic_cast<L*>(leaf);
    if (!typed)
        return false;
    const double lo = typed->min().value();
    const double hi = typed->max().value();
    r = Range{ lo, hi, typed->step().value(), typed->value().value(), std::fabs(hi - lo) > 1 };
    return true;
}

// Returns whether the leaf's class matched, not whether the leaf took the value. Callers chain the
// calls with ||, so the first matching class does the write and the rest are skipped.
template <class L, class T> bool writeAs(Leaf* leaf, const T& value)
{
    auto* typed = dynamic_cast<L*>(leaf);
    if (!typed)
        return false;
    typed->setValue(value);
    return true;
}

// Toward zero, kept inside the target's range.
int toInt(double v)
{
    // Bounding happens before the cast, because converting a double outside int's range is
    // undefined behaviour: -2.9 gives -2, 1e12 gives INT_MAX.
    return int(qBound(double(INT_MIN), std::trunc(v), double(INT_MAX)));
}

// The same for unsigned: 8.7 gives 8, and a negative value stops at 0 instead of wrapping.
unsigned toUInt(double v)
{
    return unsigned(qBound(0.0, std::trunc(v), double(UINT_MAX)));
}

void logUnsupported()
{
    zel::logger::error(QStringLiteral("Unsupported DataType in Analysis Bar"));
}

// Null before the parameter system exists or when its preferences are of another class. Callers
// then keep the frame rate they have.
zel::config::Prefs* prefs()
{
    if (!zel::param::System::exists())
        return nullptr;
    return dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
}

} // namespace

AnalysisBar::AnalysisBar(QWidget* parent, const QString& objectName, bool showPlayButton)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFixedHeight(25);
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(2, 2, 2, 2);
    mSpinBox = new QDoubleSpinBox(this);
    mSlider = new QSlider(Qt::Horizontal, this);
    mPlayButton = new QPushButton(this);
    mPlayButton->setIcon(QIcon(QString::fromLatin1(playIcon)));
    {
        Transaction guard;
        // Without preferences mFrameRate stays at its initial 8.0, which is a tick every 125 ms.
        if (zel::config::Prefs* p = prefs()) {
            mFrameRate = p->analysisReplayFrameRate.value().value();
            p->analysisReplayFrameRate.connectAffectedTo(this, SLOT(slotFrameRateParamChanged()));
        }
    }
    layout->addWidget(mSpinBox);
    layout->addWidget(mSlider);
    layout->addWidget(mPlayButton);
    if (!showPlayButton)
        mPlayButton->hide();
    QPalette black = palette();
    // Only the active and inactive groups change, so disabled widgets keep the theme's text
    // colours.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        for (QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
            black.setBrush(group, role, QBrush(Qt::black));
    for (QWidget* w : { static_cast<QWidget*>(this), static_cast<QWidget*>(mSpinBox),
             static_cast<QWidget*>(mSlider), static_cast<QWidget*>(mPlayButton) })
        w->setPalette(black);
    // The field under the black value is its own: otherwise it takes the
    // frame's, black in the Normal interface palette.
    QPalette field = black;
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        field.setBrush(group, QPalette::Base, QBrush(Qt::white));
    // Has to follow the loop above, which gives the spin box the plain black palette too.
    mSpinBox->setPalette(field);
    connect(mSlider, &QSlider::valueChanged, this, &AnalysisBar::slotSliderMoved);
    connect(mSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &AnalysisBar::slotSpinBoxChanged);
    connect(mPlayButton, &QPushButton::clicked, this, &AnalysisBar::slotStartStopTimer);
}

AnalysisBar::~AnalysisBar()
{
    if (mTimerId != -1)
        killTimer(mTimerId);
}

// The base bar steps nothing: with a null leaf a refresh leaves the widget values alone and a
// write returns early.
zel::param::Leaf* AnalysisBar::targetLeaf() const
{
    return nullptr;
}

// Belongs in the subclass constructor body: during the AnalysisBar constructor a virtual call
// would still reach the base targetLeaf() and find null.
void AnalysisBar::bindTargetLeaf()
{
    {
        // The inner block ends this transaction before the refresh below opens its own.
        Transaction guard;
        if (Leaf* leaf = targetLeaf()) {
            mSpinBox->setPrefix(leaf->uiNameAbbrev() + QStringLiteral(" - "));
            leaf->connectAffectedTo(this, SLOT(slotParamSysChanged()));
        }
    }
    slotParamSysChanged();
}

void AnalysisBar::setHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    update();
}

void AnalysisBar::setPlayButtonHidden(bool hidden)
{
    mPlayButton->setVisible(!hidden);
}

int AnalysisBar::intervalForFrameRate(double framesPerSecond)
{
    // Written as a negation so that NaN also lands here, along with zero and negative rates; this
    // keeps the division below away from zero.
    if (!(framesPerSecond > 0))
        return 1000;
    // Whole milliseconds, truncated: 8 frames per second gives 125, 3 gives 333.
    return toInt(1000.0 / framesPerSecond);
}

int AnalysisBar::replayInterval() const
{
    return intervalForFrameRate(mFrameRate);
}

// Copies range, step and value from the leaf into both widgets. With no leaf, or one of an
// unsupported class, the widgets keep their contents and the bar is made visible.
void AnalysisBar::slotParamSysChanged()
{
    zel::logger::logExceptions(QStringLiteral("AnalysisBar::slotParamSysChanged"), [this] {
        // setRange() and setValue() can emit valueChanged, which would write a clamped or
        // truncated value back into the leaf. The earlier blocking state is kept and restored on
        // both the normal and the throwing path.
        const bool sliderBlocked = mSlider->blockSignals(true);
        const bool spinBlocked = mSpinBox->blockSignals(true);
        bool show = true;
        try {
            Transaction guard;
            Leaf* leaf = targetLeaf();
            Range r;
            bool read = false;
            if (leaf) {
                switch (leaf->variantType()) {
                case QMetaType::Int:
                    read = readInt<IntLeaf>(leaf, r);
                    break;
                case QMetaType::UInt:
                    // A UInt leaf may be of either class; the second is tried only if the first
                    // cast fails.
                    read = readUInt<UIntOptionLeaf>(leaf, r) || readUInt<IndexOptionLeaf>(leaf, r);
                    break;
                case QMetaType::Double:
                    read = readDouble<DoubleLeaf>(leaf, r) || readDouble<AmplitudeLeaf>(leaf, r);
                    break;
                default:
                    logUnsupported();
                    break;
                }
            }
            if (read) {
                // The range comes before the value, because Qt clamps a value to the range in
                // force: with the old range 0 to 10, a new value of 50 would end up as 10. The
                // same order holds for the spin box below.
                mSlider->setRange(toInt(r.min), toInt(r.max));
                mSlider->setSingleStep(toInt(r.step));
                mSlider->setValue(toInt(r.value));
                mSpinBox->setMinimum(r.min);
                mSpinBox->setSingleStep(r.step);
                mSpinBox->setMaximum(r.max);
                mSpinBox->setValue(r.value);
                // Whole numbers only. Qt rounds the box's value to this precision; as signals are
                // still blocked, the rounding does not reach the leaf.
                mSpinBox->setDecimals(0);
                show = r.show;
            }
        } catch (...) {
            mSlider->blockSignals(sliderBlocked);
            mSpinBox->blockSignals(spinBlocked);
            throw;
        }
        setVisible(show);
        mSlider->blockSignals(sliderBlocked);
        mSpinBox->blockSignals(spinBlocked);
    });
}

// Looks the leaf up again on each call, so a leaf that has gone makes the write a no-op. The cases
// mirror those in slotParamSysChanged(): a newly supported type needs a branch in both.
void AnalysisBar::writeLeaf(double value, bool fromSlider)
{
    Transaction guard;
    Leaf* leaf = targetLeaf();
    if (!leaf)
        return;
    switch (leaf->variantType()) {
    case QMetaType::Int:
        // A slider value began as an int, so the plain cast is exact; a spin box value can lie
        // outside the type's range and goes through the bounded conversion.
        writeAs<IntLeaf>(leaf, zel::datatype::IntegerIndex(fromSlider ? int(value) : toInt(value)));
        break;
    case QMetaType::UInt: {
        const unsigned v = fromSlider ? unsigned(int(value)) : toUInt(value);
        writeAs<UIntOptionLeaf>(leaf, zel::BaseType<unsigned int>(v)) || writeAs<IndexOptionLeaf>(leaf, zel::datatype::Index(v));
        break;
    }
    case QMetaType::Double:
        writeAs<DoubleLeaf>(leaf, zel::datatype::Double(value))
            || writeAs<AmplitudeLeaf>(leaf, zel::datatype::Amplitude(value));
        break;
    default:
        logUnsupported();
        break;
    }
}

void AnalysisBar::slotSliderMoved()
{
    zel::logger::logExceptions(QStringLiteral("AnalysisBar::slotSliderMoved"),
        [this] { writeLeaf(mSlider->value(), true); });
}

void AnalysisBar::slotSpinBoxChanged()
{
    zel::logger::logExceptions(QStringLiteral("AnalysisBar::slotSpinBoxChanged"),
        [this] { writeLeaf(mSpinBox->value(), false); });
}

// Toggles the replay. The id and the icon change together, as the other methods judge by the id
// alone whether a replay is running.
void AnalysisBar::slotStartStopTimer()
{
    if (mTimerId == -1) {
        mTimerId = startTimer(replayInterval());
        mPlayButton->setIcon(QIcon(QString::fromLatin1(stopIcon)));
    } else {
        killTimer(mTimerId);
        mTimerId = -1;
        mPlayButton->setIcon(QIcon(QString::fromLatin1(playIcon)));
    }
}

void AnalysisBar::slotFrameRateParamChanged()
{
    zel::logger::logExceptions(QStringLiteral("AnalysisBar::slotFrameRateParamChanged"), [this] {
        {
            Transaction guard;
            if (zel::config::Prefs* p = prefs())
                mFrameRate = p->analysisReplayFrameRate.value().value();
        }
        // A running Qt timer keeps the interval it was started with, so it is replaced. A stopped
        // bar picks up the new rate at its next start.
        if (mTimerId != -1)
            restartTimer();
    });
}

// Call only while a timer runs. The id changes here, so nobody should hold on to an old
// replayTimerId().
void AnalysisBar::restartTimer()
{
    killTimer(mTimerId);
    mTimerId = startTimer(replayInterval());
}

void AnalysisBar::timerEvent(QTimerEvent* event)
{
    // Timers other than the replay's are left to the base class.
    if (event->timerId() != mTimerId) {
        QFrame::timerEvent(event);
        return;
    }
    // The slider's own signal writes the leaf; a failure there is logged by
    // its slot.
    const qint64 next = qint64(mSlider->value()) + mSlider->singleStep();
    // Past the end the replay jumps to the minimum and drops the remainder: with range 0 to 10 and
    // step 4 it goes 0, 4, 8, 0. The sum is 64-bit, so a value near INT_MAX cannot overflow before
    // the comparison.
    mSlider->setValue(next > mSlider->maximum() ? mSlider->minimum() : int(next));
    event->accept();
}

// Accepting the press, like the release and the move below, keeps Qt from passing it on to the
// parent widget.
void AnalysisBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void AnalysisBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void AnalysisBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void AnalysisBar::focusInEvent(QFocusEvent* event)
{
    emit signalGotFocus();
    QFrame::focusInEvent(event);
}

void AnalysisBar::focusOutEvent(QFocusEvent* event)
{
    emit signalLostFocus();
    QFrame::focusOutEvent(event);
}

// Replaces the QFrame painting altogether, so a frame style set on the bar is not drawn. The
// gradient runs from white at the bottom left to blue, or gray when not highlighted, at the top
// right.
void AnalysisBar::paintEvent(QPaintEvent*)
{
    QLinearGradient gradient(0, height(), width(), 0);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, mHighlighted ? Qt::blue : Qt::gray);
    QPainter painter(this);
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width(), height());
}
