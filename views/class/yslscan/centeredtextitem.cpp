/*
 * Lays out one line of text around its origin and decides during painting whether it may show.
 * Setting the text or font recomputes the text rectangle, which serves as bounds, shape and hit
 * area. Each paint records the label's device rectangle and shown flag, and later labels of the
 * chain read both, so earlier labels have to be painted first.
 */
#include "views/class/yslscan/centeredtextitem.h"

#include "dorvutils/catchall.h"
#include "ylib/logger.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <cmath>
#include <exception>

namespace {
bool nearlyEqual(double a, double b)
{
    // The tolerance scales with the smaller magnitude, so a zero equals only an exact zero.
    return std::fabs(a - b) <= qMin(std::fabs(a), std::fabs(b)) * 1e-12;
}
} // namespace

CenteredTextItem::CenteredTextItem(QGraphicsItem* parent, QGraphicsItem* previous)
    : QAbstractGraphicsShapeItem(parent)
    , mPrevious(dynamic_cast<CenteredTextItem*>(previous))
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
}

CenteredTextItem::CenteredTextItem(const QString& text, QGraphicsItem* parent, QGraphicsItem* previous)
    : CenteredTextItem(parent, previous)
{
    setText(text);
}

CenteredTextItem::~CenteredTextItem() = default;

void CenteredTextItem::setText(const QString& text)
{
    if (text == mText)
        return;
    mText = text;
    refreshTextRect();
    // Needed because a new text with the same rectangle returns early from refreshTextRect without
    // a repaint.
    update();
}

void CenteredTextItem::setFont(const QFont& font)
{
    mFont = font;
    refreshTextRect();
}

void CenteredTextItem::refreshTextRect()
{
    QRectF r;
    if (!mText.isEmpty()) {
        const QRect b = QFontMetrics(mFont).boundingRect(mText);
        // QRect's right and bottom are inclusive, hence the + 1: left 0 and right 19 give w = 20,
        // centred from -10 to 10.
        const double w = b.right() - b.left() + 1;
        const double h = b.bottom() - b.top() + 1;
        r = QRectF(-w / 2.0, -h / 2.0, w, h);
    }
    if (nearlyEqual(r.x(), mTextRect.x()) && nearlyEqual(r.y(), mTextRect.y())
        && nearlyEqual(r.width(), mTextRect.width()) && nearlyEqual(r.height(), mTextRect.height()))
        return;
    // Must precede the assignment, since boundingRect returns mTextRect and the scene has to drop
    // the old area first.
    prepareGeometryChange();
    mTextRect = r;
    update();
}

QPainterPath CenteredTextItem::shape() const
{
    QPainterPath path;
    path.addRect(mTextRect);
    return path;
}

bool CenteredTextItem::contains(const QPointF& point) const
{
    return mTextRect.contains(point);
}

void CenteredTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    try {
        mDeviceRect = painter->deviceTransform().map(QPolygonF(mTextRect)).boundingRect();
        mShown = true;
        if (mPrevious) {
            const CenteredTextItem* shown = mPrevious;
            // Hidden labels are skipped: if the second label gave way to the first, the third is
            // tested against the first.
            while (shown && !shown->mShown)
                shown = shown->mPrevious;
            // An empty label covers nothing and hides nothing.
            if (shown && !mTextRect.isEmpty() && !shown->mTextRect.isEmpty())
                mShown = !mDeviceRect.intersects(shown->mDeviceRect);
        }
        if (!mShown)
            return;
        painter->setFont(mFont);
        painter->setPen(pen());
        painter->drawText(mTextRect, mText, QTextOption());
    } catch (...) {
        // Nothing may be thrown out of paint into Qt's event handling.
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("CenteredTextItem::paint: %1").arg(message));
        });
    }
}
