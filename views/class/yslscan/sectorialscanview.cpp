/*
 * Shows a graphics scene fitted to the widget and draws the owner's overlays over it. The view
 * transform carries the scale and the mirroring; mFitScale holds the scale of the last fit as the
 * floor for zooming, and mZoomed decides whether a resize simply fits again. With a plain root
 * tree set, a paint event runs through paintFrame, paintScene and the recursive paintItem,
 * otherwise through QGraphicsView. Changes of size, scale, mirroring and scroll position are
 * announced by resized().
 */
#include "views/class/yslscan/sectorialscanview.h"

#include "views/class/yslscan/yslscan.h"

#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <QGraphicsItem>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

SectorialScanView::SectorialScanView(YSLScan* owner, QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
    , mOwner(owner)
{
    setObjectName(QStringLiteral("SectorialScanView"));
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The views' black: the widget's white base would hide the white ruler
    // labels and the fan's low amplitudes.
    setBackgroundBrush(QBrush(Qt::black));
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

SectorialScanView::~SectorialScanView() = default;

bool SectorialScanView::isLargeEnough() const
{
    return width() - 1 > 24 && height() - 1 > 24;
}

double SectorialScanView::smallestSide() const
{
    const int side = qMin(width(), height());
    return side > 0 ? double(side) : -1.0;
}

double SectorialScanView::relativeScale() const
{
    const double side = smallestSide();
    return side > 0.0 ? std::fabs(transform().m11()) / side : -1.0;
}

void SectorialScanView::fitSceneInView()
{
    fitInView(sceneRect(), mAspectRatioMode);
    mZoomed = false;
    // The magnitude, since m11 is negative in a mirrored view.
    mFitScale = std::fabs(transform().m11());
    emit resized();
}

void SectorialScanView::setKeepAspectRatio(bool keep)
{
    if (keep == mKeepAspectRatio)
        return;
    mKeepAspectRatio = keep;
    mAspectRatioMode = keep ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    // Fitting at once also drops any zoom made under the old mode.
    fitSceneInView();
}

void SectorialScanView::zoomBy(double factor)
{
    const double c = std::fabs(transform().m11());
    const double d = std::fabs(factor * c);
    // Whole notches out after the same notches in come back to the fit, not
    // to a rounding above it.
    if (!(d > mFitScale * (1.0 + 1e-9))) {
        fitSceneInView();
        return;
    }
    mZoomed = true;
    // At a scale of 3000 a factor of 1.5 would add 1500, so the transform stays and no signal is
    // sent.
    if (d - c <= 1000.0) {
        scale(factor, factor);
        emit resized();
    }
}

void SectorialScanView::setRelativeScale(double relative, double referenceSide)
{
    const double side = smallestSide();
    double s = 1.0;
    // A relative scale of 0.02 gives 10 with a reference side of 500, or 8 from the widget's own
    // side of 400. Without a usable value s stays 1.
    if (relative > 0.0 && side > 0.0)
        s = referenceSide > 0.0 ? relative * referenceSide : relative * side;
    const QTransform t = transform();
    const double ratio = t.m11() != 0.0 ? std::fabs(t.m22() / t.m11()) : 1.0;
    // When the aspect ratio is free, the current ratio of the axes is kept: m11 = 2 and m22 = 3
    // with s = 4 give m22 = 6.
    const QTransform restored(mMirrored ? -s : s, t.m12(), t.m13(), t.m21(), mKeepAspectRatio ? s : s * ratio,
        t.m23(), t.dx(), t.dy(), t.m33());
    setTransform(restored, false);
    // Leaves the scale as it is but applies the floor: at or below the fit it fits again, above it
    // the view is marked as zoomed and resized() is emitted.
    zoomBy(1.0);
}

void SectorialScanView::setMirrored(bool mirrored)
{
    if (mirrored == mMirrored)
        return;
    // Combined in front of the current transform, so the flip acts on scene coordinates and the
    // zoom is kept; a second flip restores the sign of m11.
    setTransform(QTransform::fromScale(-1.0, 1.0), true);
    mMirrored = mirrored;
    emit resized();
}

void SectorialScanView::setSceneRoot(QGraphicsItem* root)
{
    // Not owned, and dereferenced on each paint: pass null before the item is deleted.
    mRoot = root;
}

namespace {

// A tree the view paints as QGraphicsView would, without a clip path or an
// effect of any item.
bool plainTree(const QGraphicsItem* item)
{
    if (item->flags() & (QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape))
        return false;
    if (item->graphicsEffect())
        return false;
    const QList<QGraphicsItem*> children = item->childItems();
    for (const QGraphicsItem* child : children) {
        if (!plainTree(child))
            return false;
    }
    return true;
}

} // namespace

bool SectorialScanView::paintsItself() const
{
    // The scene holds the root's tree alone: asking the scene for its items
    // would allocate on every frame.
    return mRoot && scene() && mRoot->scene() == scene() && !mRoot->parentItem() && plainTree(mRoot);
}

void SectorialScanView::paintItem(QPainter* painter, QGraphicsItem* item, const QTransform& base)
{
    if (!item->isVisible())
        return;
    // Sorted in stacking order: those stacked behind their parent first.
    const QList<QGraphicsItem*> children = item->childItems();
    // The index carries on into the last loop, so each child is painted once, either behind or in
    // front of its parent.
    int i = 0;
    for (; i < children.size() && (children.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i)
        paintItem(painter, children.at(i), base);
    const qreal opacity = item->effectiveOpacity();
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents) && opacity > 0.0) {
        // Item to viewport pixels first, then base: with a base that shifts by 10, a point at
        // viewport x = 5 lands on 15.
        painter->setWorldTransform(item->deviceTransform(viewportTransform()) * base);
        painter->setOpacity(opacity);
        // One option object serves the whole recursion, so its item fields are filled here, after
        // the children behind have used it and just before paint().
        mItemOption.state = QStyle::State_None;
        if (item->isEnabled())
            mItemOption.state |= QStyle::State_Enabled;
        if (item->isSelected())
            mItemOption.state |= QStyle::State_Selected;
        if (item->hasFocus())
            mItemOption.state |= QStyle::State_HasFocus;
        mItemOption.exposedRect = item->boundingRect();
        mItemOption.rect = mItemOption.exposedRect.toAlignedRect();
        item->paint(painter, &mItemOption, viewport());
    }
    for (; i < children.size(); ++i)
        paintItem(painter, children.at(i), base);
}

bool SectorialScanView::paintScene(QPainter* painter)
{
    if (!painter || !paintsItself())
        return false;
    const QTransform base = painter->worldTransform();
    const qreal opacity = painter->opacity();
    // The viewport's rectangle in scene coordinates, which drawBackground and drawForeground
    // expect.
    const QRectF shown = viewportTransform().inverted().mapRect(QRectF(viewport()->rect()));
    painter->setWorldTransform(viewportTransform() * base);
    drawBackground(painter, shown);
    mItemOption.initFrom(viewport());
    paintItem(painter, mRoot, base);
    // paintItem leaves the last item's opacity and transform on the painter; both are put back
    // before the foreground is drawn.
    painter->setOpacity(opacity);
    painter->setWorldTransform(viewportTransform() * base);
    drawForeground(painter, shown);
    painter->setWorldTransform(base);
    return true;
}

bool SectorialScanView::paintFrame(QPaintDevice* device)
{
    // A nested call during a frame finds the painter active and returns false instead of beginning
    // it twice.
    if (!device || !paintsItself() || mFramePainter.isActive() || !mFramePainter.begin(device))
        return false;
    // Ended on every way out: a painter left active on the viewport would
    // refuse the next paint event.
    struct EndOnExit
    {
        QPainter& painter;
        ~EndOnExit() { painter.end(); }
    } end {mFramePainter};
    // Cleared first, because setting hints with true only adds to those already on.
    mFramePainter.setRenderHints(mFramePainter.renderHints(), false);
    mFramePainter.setRenderHints(renderHints(), true);
    return paintScene(&mFramePainter);
}

void SectorialScanView::paintEvent(QPaintEvent* event)
{
    if (!paintsItself()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    // An exception must not travel out of an event handler into Qt's event loop.
    try {
        paintFrame(viewport());
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("SectorialScanView::paintEvent: %1").arg(message));
        });
    }
}

void SectorialScanView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (isLargeEnough()) {
        if (!mZoomed) {
            fitSceneInView();
        } else {
            const QRect r = mapFromScene(sceneRect()).boundingRect();
            const QRect w = rect();
            // A zoomed scene that the new size shows nearly whole is fitted again: in a 400 by 300
            // widget, up to 403 by 303 pixels.
            if (r.bottom() - 4 - r.top() < w.bottom() - w.top() && r.right() - 4 - r.left() < w.right() - w.left())
                fitSceneInView();
        }
    }
    // A fit above has already emitted this signal, so slots must bear several calls for one
    // resize.
    emit resized();
}

void SectorialScanView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // Scrolling moves the scene under the overlays without changing any size, so it is reported
    // the same way.
    emit resized();
}

void SectorialScanView::drawForeground(QPainter* painter, const QRectF&)
{
    if (!mOwner)
        return;
    try {
        painter->save();
        // Switches the scene transform off, so the owner draws in pixels, not scene units.
        painter->setWorldMatrixEnabled(false);
        mOwner->paintForeground(painter);
        painter->restore();
    } catch (...) {
        // Balances the save() above when paintForeground throws, so the painter's state stack
        // stays even for the caller.
        painter->restore();
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("SectorialScanView::drawForeground: %1").arg(message));
        });
    }
}
