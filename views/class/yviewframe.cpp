#include "views/class/yviewframe.h"

#include "views/class/framelookups.h"
#include "views/class/frame/paletteruler.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/yviewwidget.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/gridflags.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionannotation.h"
#include "dorvutils/exception.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/uipalettes.h"

#include <QCoreApplication>

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSizePolicy>

#include <algorithm>
#include <array>

using zel::param::Param;
using zel::param::Transaction;
namespace fl = framelookups;
using framelookups::typeIn;
using VT = zel::enums::View2dType;

const char* const YViewFrame::ClassName = "YViewFrame";
std::bitset<YViewFrame::MaxFrameNumbers> YViewFrame::sFrameSlots;

namespace {

const int kRulerBits = 4;

using FlagOption = zel::session::options2d::Option<zel::session::options2d::Flag>;

// The options of the rulers and grids in the order of their bits in the
// frame's mask: four rulers, the vertical and horizontal grids, the dots,
// the circular ruler.
std::array<FlagOption*, 8> maskOptions(const zel::session::ViewOptions2dData* o)
{
    return {o->topRuler(), o->bottomRuler(), o->leftRuler(), o->rightRuler(), o->verticalGrid(),
        o->horizontalGrid(), o->dots(), o->circularRuler()};
}

} // namespace

YViewFrame::YViewFrame(QWidget* parent)
    : LayoutItem(parent)
{
    {
        Transaction guard;
        mRulerOptionBreaker = new zel::param::Breaker(nullptr, QStringLiteral("rulerOption"), false);
    }
    mLayout = new QGridLayout(this);
    mLayout->setContentsMargins(2, 2, 2, 2);
    mLayout->setSpacing(0);
    setLayout(mLayout);
    mWidget = new YViewWidget(this);
    mLayout->addWidget(mWidget, 3, 3);
    mWidget->installEventFilter(this);
    mRulerIndicatorTimer.setInterval(RulerIndicatorInterval);
    mRulerIndicatorTimer.setSingleShot(true);
    connect(&mRulerIndicatorTimer, &QTimer::timeout, this, &YViewFrame::refreshRulerIndicator);
    mClassName = QString::fromLatin1(ClassName);
    mContainerClassName = QStringLiteral("LayoutContainerViewData2D");
    // Painting reads the colour from here, not from the tree: a paint must
    // not wait for the process-wide transaction.
    {
        Transaction guard;
        if (zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs())
            prefs->uiPalette().connectAffectedTo(this, SLOT(refreshPaintColor()));
    }
    refreshPaintColor();
}

YViewFrame::~YViewFrame()
{
    mRulerIndicatorTimer.stop();
    releaseFrameNumber();
    setUpdatesEnabled(false);
    disconnect();
    if (mView)
        mView->disconnect(this);
    if (mWidget)
        mWidget->setView(nullptr);
    // The view stops its thread before it goes.
    delete mView;
    mView = nullptr;
    if (mWidget) {
        mLayout->removeWidget(mWidget);
        delete mWidget;
        mWidget = nullptr;
    }
    try {
        Transaction guard;
        delete mRulerOptionBreaker;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewFrame: can't delete the ruler option breaker: %1").arg(e.message()));
    }
    mRulerOptionBreaker = nullptr;
}

void YViewFrame::takeFrameNumber()
{
    if (mFrameSlot >= 0)
        return;
    for (int i = 0; i < MaxFrameNumbers; ++i) {
        if (!sFrameSlots.test(size_t(i))) {
            sFrameSlots.set(size_t(i));
            mFrameSlot = i;
            mViewNumber = i + 1;
            return;
        }
    }
    // All numbers in use: the number 1 is shared.
    mFrameSlot = -1;
    mViewNumber = 1;
}

void YViewFrame::releaseFrameNumber()
{
    if (mFrameSlot >= 0)
        sFrameSlots.reset(size_t(mFrameSlot));
    mFrameSlot = -1;
}

zel::session::View2dData* YViewFrame::viewEntry() const
{
    auto* files = zel::param::System::instance()->files();
    auto* file = static_cast<zel::config::File*>(fl::child(files, mFileId));
    auto* session = static_cast<zel::session::Session*>(file->session());
    return dynamic_cast<zel::session::View2dData*>(fl::child(session->views(), mViewId));
}

bool YViewFrame::layoutFrame(int width, int height)
{
    if (width < 2 || height < 2)
        return false;
    if (mLayingOut) {
        if (!mLayoutQueued) {
            mLayoutQueued = true;
            QMetaObject::invokeMethod(this, "runQueuedLayout", Qt::QueuedConnection);
        }
        return true;
    }
    const QScopedValueRollback<bool> pass(mLayingOut, true);
    // With updates off the view holds its resizes back and takes the last
    // one when they come on again: a pass resizes it once, at its final size.
    setUpdatesEnabled(false);
    if (mView && (mRulersGridMask & ((1 << kRulerBits) - 1)))
        makeRulers();
    Ruler* rulers[] = {mTopRuler, mBottomRuler, mLeftRuler, mRightRuler};
    for (int bit = 0; bit < kRulerBits; ++bit) {
        Ruler* ruler = rulers[bit];
        if (!ruler)
            continue;
        if (mView && (mRulersGridMask & (1 << bit)))
            ruler->show();
        else
            ruler->hideRuler();
    }
    if (mInfoBar) {
        const int code = mInfoBar->arrange(mWidget->width(), height, 0);
        mInfoBar->takeArrangement(code);
        const bool onFrame
            = mView && mView->viewType() != zel::enums::View2dType::BScan && (code == 4 || code == 7 || code == 8);
        placeInfoBar(onFrame);
        // Over the view the tags stand on its dark picture whatever the
        // interface theme: they take the light-on-black theme's colours
        // there, and the frame's own above it.
        mInfoBar->setPalette(onFrame ? QPalette() : zel::gui::uiPaletteNormal);
    }
    // The bar and the view get their places for this size before the tags
    // are laid out and the notice is decided.
    mLayout->activate();
    if (!mLoading) {
        UpdateViewTagsBar();
        AdjustRulers();
    }
    updateTooSmallNotice();
    setUpdatesEnabled(true);
    return true;
}

void YViewFrame::updateTooSmallNotice()
{
    const int least = YViewTag::tagHeight();
    const bool tooSmall = mView && mWidget && (mWidget->width() < least || mWidget->height() < least);
    if (!tooSmall && !mTooSmallNotice)
        return;
    if (!mTooSmallNotice) {
        mTooSmallNotice = new QLabel(tr("Too small to show the view"), this);
        mTooSmallNotice->setObjectName(QStringLiteral("tooSmallNotice"));
        mTooSmallNotice->setAlignment(Qt::AlignCenter);
        mTooSmallNotice->setFont(YViewTag::valueFont());
        mTooSmallNotice->setAutoFillBackground(true);
        mTooSmallNotice->hide();
    }
    mTooSmallNotice->setGeometry(rect());
    mTooSmallNotice->setToolTip(mViewTitle);
    if (tooSmall)
        fitTooSmallNotice();
    if (tooSmall)
        mTooSmallNotice->raise();
    mTooSmallNotice->setVisible(tooSmall);
}

// A nested pane may be lower than one line of the tags' font, and narrower
// than the text: the notice takes the largest size, down to a small floor,
// at which its words show whole on one line or wrapped, and otherwise shows
// none of them (its tooltip still names the view), never half a line.
void YViewFrame::fitTooSmallNotice()
{
    const QString text = tr("Too small to show the view");
    QFont font = YViewTag::valueFont();
    const QRect room = mTooSmallNotice->contentsRect();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const qreal floor = 6.0;
    qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    bool fits = false;
    for (; size >= floor; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        const QRect needed = metrics.boundingRect(room, flags, text);
        // A wrapped line breaks between words only: no word wider than the room.
        bool wordsFit = true;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            wordsFit = wordsFit && metrics.horizontalAdvance(word) <= room.width();
        if (wordsFit && needed.height() <= room.height() && needed.width() <= room.width()) {
            fits = true;
            break;
        }
    }
    mTooSmallNotice->setWordWrap(true);
    mTooSmallNotice->setFont(font);
    mTooSmallNotice->setText(fits ? text : QString());
}

void YViewFrame::runQueuedLayout()
{
    mLayoutQueued = false;
    zel::logger::logExceptions(QStringLiteral("YViewFrame::runQueuedLayout"), [this] {
        if (mView)
            layoutFrame(width(), height());
    });
}

// Above the view the bar spans the frame, as high as its rows of tags for
// the frame's width; over the view it takes the view's cell. Either way the
// bar fills its cell across and asks nothing of the frame's height: the
// frame's size hints then depend on its width alone, never on its height
// or on which tags a pass has shown yet, so laying the frame out never
// makes its parent give it another size.
void YViewFrame::placeInfoBar(bool onFrame)
{
    const int row = onFrame ? 0 : 3;
    const int column = onFrame ? 0 : 3;
    const int columns = onFrame ? 6 : 1;
    const int index = mLayout->indexOf(mInfoBar);
    int atRow = -1;
    int atColumn = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    if (index >= 0)
        mLayout->getItemPosition(index, &atRow, &atColumn, &rowSpan, &columnSpan);
    if (atRow != row || atColumn != column || rowSpan != 1 || columnSpan != columns) {
        mLayout->removeWidget(mInfoBar);
        mLayout->addWidget(mInfoBar, row, column, 1, columns);
    }
    mInfoBar->setSizePolicy(QSizePolicy::Ignored, onFrame ? QSizePolicy::Maximum : QSizePolicy::Ignored);
}

bool YViewFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mPaletteRuler && event->type() == QEvent::Resize) {
        if (!mLoading)
            zel::logger::logExceptions(QStringLiteral("YViewFrame::eventFilter"), [this] { SlotPaletteValueChanged(); });
        return false;
    }
    return LayoutItem::eventFilter(watched, event);
}

void YViewFrame::resizeEvent(QResizeEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::resizeEvent"), [&] {
        setUpdatesEnabled(false);
        LayoutItem::resizeEvent(event);
        if (mView)
            layoutFrame(event->size().width(), event->size().height());
        setUpdatesEnabled(true);
    });
}

void YViewFrame::SetShowHideRulersGrid(int mask)
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::SetShowHideRulersGrid"), [&] {
        // Before the frame has its widgets there is nothing to show or hide
        // (the rulers and the measures bar are made when first shown).
        if (!mFrameWidgetsMade) {
            zel::logger::error(QStringLiteral("SetShowHideRulersGrid() skipped (Rulers not ready)"));
            return;
        }
        const int type = mView ? mView->viewType() : -1;
        if (mView) {
            mView->setGridLines(mask & (1 << 4), mask & (1 << 5), mask & (1 << 6));
            if (type == VT::SLScan && (mask & (1 << 7)))
                mView->showCircularRuler();
            if (typeIn(type,
                    { VT::BScan, VT::ThicknessBScan, VT::ThicknessBScanEnc, VT::ScrollingThicknessBScan,
                        VT::CScan, VT::DScan, VT::Top, VT::End, VT::ScrollingBScan, VT::ScrollingEnd,
                        VT::ScrollingTop, VT::ScrollingDScan, VT::MergedCScan, VT::MergedTop, VT::MergedEnd,
                        VT::MergedCScanEncoded, VT::MergedTopEncoded, VT::MergedEndEncoded }))
                mView->requestClear();
        }
        const bool gridsEnabled = !typeIn(type, { VT::ScrollingTOFD, VT::EncodedTOFD, VT::TOFD });
        mRulersGridMask = mask;
        layoutFrame(width(), height());
        if (!mView)
            return;
        {
            Transaction guard;
            zel::session::View2dData* entry = viewEntry();
            if (entry) {
                // A flag is written only when it is not locked and differs
                // (the leaf's own rule); the rulers are always offered, the
                // grids where the view kind draws them.
                const std::array<FlagOption*, 8> flags = maskOptions(entry->options());
                for (int bit = 0; bit < kRulerBits; ++bit) {
                    flags[size_t(bit)]->setValue(zel::BaseType<bool>(mask & (1 << bit)));
                    flags[size_t(bit)]->setEnabled(true);
                }
                for (int bit : {7, 5, 4, 6})
                    flags[size_t(bit)]->setValue(zel::BaseType<bool>(mask & (1 << bit)));
                for (int bit : {5, 4, 6})
                    flags[size_t(bit)]->setEnabled(gridsEnabled);
            }
        }
        // A view whose feed has not started draws nothing yet: it takes its
        // settings, the grids' among them, when its first size starts it.
        if (mView->dataFeedStarted())
            mView->updateViewThreadSettings();
    });
}

int YViewFrame::maskFromOptions() const
{
    Transaction guard;
    zel::session::View2dData* entry = viewEntry();
    if (!entry)
        return mRulersGridMask;
    const std::array<FlagOption*, 8> flags = maskOptions(entry->options());
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        Transaction read(true);
        if (flags[size_t(bit)]->value().value())
            mask |= 1 << bit;
    }
    return mask;
}

void YViewFrame::slotRulerTicksChanged()
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::slotRulerTicksChanged"), [&] {
        if (!mView)
            return;
        auto ticksOf = [](Ruler* first, Ruler* second) {
            if (first && first->isVisible())
                return first->bigTickPixels();
            if (second && second->isVisible())
                return second->bigTickPixels();
            return QList<int>();
        };
        mView->setTicks(false, ticksOf(mLeftRuler, mRightRuler));
        mView->setTicks(true, ticksOf(mTopRuler, mBottomRuler));
    });
}

void YViewFrame::slotScanParamChanged()
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::slotScanParamChanged"), [&] {
        if (!mInfoBar || !mView)
            return;
        if (mInfoBar->arrange(width(), height(), 0) != mInfoBar->arrangementCode())
            layoutFrame(width(), height());
    });
}

void YViewFrame::slotCurveTypeChanged()
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::slotCurveTypeChanged"), [&] {
        if (!mCurveIndicator || !mView)
            return;
        Transaction guard(true);
        QString label;
        CurveStatusLeaf* status = curveStatus(mView->scan(), label, mCurveKind);
        if (label != mCurveIndicator->label())
            mCurveIndicator->follow(label, status);
    });
}

namespace {

// Whether the cursor's session cursor is a gate; one that cannot be found
// may be.
bool mayBeGate(YViewCursor* cursor)
{
    try {
        return dynamic_cast<zel::session::Gate*>(cursor->sessionCursor()) != nullptr;
    } catch (const zel::Exception&) {
        return true;
    }
}

} // namespace

void YViewFrame::slotCursorsChanged(YViewCursor* joined)
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::slotCursorsChanged"), [&] {
        if (mInfoBar && mView) {
            if (!mLoading)
                UpdateViewTagsBar();
            Transaction guard;
            // A cursor that joins and is no gate leaves the view's gates as
            // they were: no need to walk the file's cursors for them.
            if (joined && !mayBeGate(joined))
                return;
            watchGateTriggers();
        }
    });
    emit signalCursorListChanged();
}

void YViewFrame::watchGateTriggers()
{
    Transaction guard;
    auto* session = static_cast<zel::session::Session*>(
        static_cast<zel::config::File*>(fl::child(zel::param::System::instance()->files(), mFileId))
            ->session());
    for (zel::session::Cursor* cursor : session->cursors()->cursorsOwnedBy(mViewId)) {
        auto* gate = dynamic_cast<zel::session::Gate*>(cursor);
        if (!gate)
            continue;
        Param* leaves[] = { gate->triggeredBy(), gate->isAbsoluteTriggered() };
        for (Param* leaf : leaves) {
            QObject::disconnect(leaf, nullptr, this, nullptr);
            leaf->connectAffectedTo(this, SLOT(SlotViewTagOptionChanged()));
        }
    }
}

void YViewFrame::activate()
{
    if (mWidget)
        mWidget->setFocus();
    if (mView)
        mCursorId = mView->cursorManager().currentCursorName();
    LayoutItem::activate();
}

void YViewFrame::focusInEvent(QFocusEvent* event)
{
    if (mWidget)
        mWidget->setFocus();
    if (mView)
        mCursorId = mView->cursorManager().currentCursorName();
    LayoutItem::focusInEvent(event);
}

void YViewFrame::refreshPaintColor()
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::refreshPaintColor"), [&] {
        Transaction guard(true);
        if (zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs())
            mPaintColor = QColor::fromRgba(prefs->uiPalette().foregroundColor());
        else
            mPaintColor = QColor(Qt::black);
    });
    refreshOpaquePaint();
    update();
}

void YViewFrame::refreshOpaquePaint()
{
    setAttribute(Qt::WA_OpaquePaintEvent,
        mPaintColor.alpha() == 255 && palette().color(foregroundRole()).alpha() == 255);
}

void YViewFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        refreshOpaquePaint();
    LayoutItem::changeEvent(event);
}

namespace {

void paintBackground(QPainter& painter, const QRegion& dirty, const QRect& frame, const QColor& fillColor)
{
    // The frame shows only around its view, rulers and tags: the region to
    // paint is a few strips. Filled whole, the rectangle went through the
    // strips' clip for every pixel of the frame, a sizeable part of making a
    // sheet. An opaque one-pixel outline and an opaque fill are the same
    // pixels filled strip by strip; any other pen or colour is drawn as the
    // outlined rectangle it stands for.
    const QPen pen = painter.pen();
    const bool plain = pen.style() == Qt::SolidLine && pen.widthF() <= 1.0 && pen.brush().style() == Qt::SolidPattern
        && pen.color().alpha() == 255 && fillColor.alpha() == 255 && !painter.testRenderHint(QPainter::Antialiasing)
        && painter.transform().isIdentity() && painter.device()->devicePixelRatioF() == 1.0;
    if (!plain || frame.width() < 3 || frame.height() < 3) {
        painter.setBrush(QBrush(fillColor, Qt::SolidPattern));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        return;
    }
    // Each strip is filled under a clip of its own rectangle: under the
    // region of all strips the raster engine clips a fill scan line by scan
    // line, and the frame's tall narrow sides cost it a hundred times the
    // pixels they hold. The clip meets the region painted, so nothing
    // outside it changes.
    painter.save();
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    const auto fillAlone = [&painter](const QRect& rect, const QColor& color) {
        painter.setClipRect(rect);
        painter.fillRect(rect, color);
    };
    // A strip that reaches the outline is filled in the outline's colour
    // first and its inner part over it: two fills, however many pieces of
    // the outline it holds.
    for (const QRect& part : dirty & frame) {
        const QRect fill = part & inside;
        if (fill != part)
            fillAlone(part, pen.color());
        if (!fill.isEmpty())
            fillAlone(fill, fillColor);
    }
    painter.restore();
}

} // namespace

void YViewFrame::paintEvent(QPaintEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::paintEvent"), [&] {
        {
            QPainter painter(this);
            paintBackground(painter, event->region(), rect(), mPaintColor);
        }
        LayoutItem::paintEvent(event);
    });
}

void YViewFrame::customEvent(QEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("YViewFrame::customEvent"), [&] {
        switch (int(event->type())) {
        case AdjustAllRulersEvent: adjustPending(PendingLeft | PendingTop); break;
        case AdjustTopRulersEvent: adjustPending(PendingTop); break;
        case AdjustLeftRulersEvent: adjustPending(PendingLeft); break;
        case UnfreezeEvent:
            if (mView)
                mView->unfreeze();
            break;
        case HideWidgetEvent:
            if (mWidget)
                mWidget->hide();
            break;
        case ShowWidgetEvent:
            if (mWidget)
                mWidget->show();
            break;
        case RulerIndicatorEvent:
            // Cleared first: a request made while refreshing posts again.
            mIndicatorPending.store(false);
            refreshRulerIndicator();
            break;
        case ReapplyMaskEvent: SetShowHideRulersGrid(mRulersGridMask); break;
        default: break;
        }
    });
}

// Every pair asked for since the event was posted is adjusted, whichever
// code posted it: a second notification never goes lost.
void YViewFrame::adjustPending(int rulers)
{
    rulers |= mRulersPending.exchange(0);
    if ((rulers & (PendingLeft | PendingTop)) == (PendingLeft | PendingTop)) {
        AdjustRulers();
    } else if (rulers & PendingLeft) {
        AdjustLeftRulers();
    } else if (rulers & PendingTop) {
        AdjustTopRulers();
    }
    SlotPaletteValueChanged();
}

void YViewFrame::requestRulers(int rulers, int eventType)
{
    if (mRulersPending.fetch_or(rulers) == 0)
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(eventType)));
}

void YViewFrame::ViewNotify(void* data, int, unsigned code)
{
    auto* frame = static_cast<YViewFrame*>(data);
    if (!frame)
        return;
    auto post = [frame](int type) { QCoreApplication::postEvent(frame, new QEvent(QEvent::Type(type))); };
    switch (code) {
    case 0: frame->requestRulers(PendingLeft | PendingTop, AdjustAllRulersEvent); break;
    case 1: frame->requestRulers(PendingLeft, AdjustLeftRulersEvent); break;
    case 2: frame->requestRulers(PendingTop, AdjustTopRulersEvent); break;
    case 4: break;
    case 5: post(ReapplyMaskEvent); break;
    case 6: post(UnfreezeEvent); break;
    case 7: post(HideWidgetEvent); break;
    case 8: post(ShowWidgetEvent); break;
    case 9:
        if (!frame->mIndicatorPending.exchange(true))
            post(RulerIndicatorEvent);
        break;
    default: zel::logger::error(QStringLiteral("ViewNotify: notification not handled")); break;
    }
}

QList<ViewPositionAxis> YViewFrame::positionAxes() const
{
    return mView ? mView->positionAxes() : QList<ViewPositionAxis>();
}

int YViewFrame::encodedAxisReference() const
{
    if (!mView) {
        zel::logger::error(QStringLiteral("View pointer is NULL."));
        return 0;
    }
    Transaction guard(true);
    return mView->config()->inspection()->encodedAxisReference()->variantValue().toInt();
}
