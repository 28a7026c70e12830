#include "views/class/yslscan/scanitem.h"

#include "views/class/yslscan/scanitembrusher.h"

#include "dorvutils/exception.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logger.h"

#include <QPainter>

#include <optional>

ScanItem::ScanItem(ScanItemBrusher* brusher, zel::session::DatafeedRecord* dataLock, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , mBrusher(brusher)
    , mDataLock(dataLock)
{
}

ScanItem::~ScanItem()
{
    delete mBrusher;
}

void ScanItem::setGeometry(const Grid* grid, const QVector<QPolygonF>& cells)
{
    prepareGeometryChange();
    if (mBrusher)
        mBrusher->setGeometry(grid, cells);
}

void ScanItem::setImage(QImage* image)
{
    if (mBrusher)
        mBrusher->setImage(image);
}

QRectF ScanItem::boundingRect() const
{
    return mBrusher ? mBrusher->boundingRect() : QRectF();
}

void ScanItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    try {
        // Painted on every frame: nothing here allocates (a save() of the
        // painter would, the lock on the heap would, the lists are shared).
        std::optional<zel::session::DatafeedMutexLocker> lock;
        if (mDataLock)
            lock.emplace(mDataLock);
        if (!mBrusher || !mBrusher->isReady())
            return;
        const QPainter::CompositionMode mode = painter->compositionMode();
        const QPen pen = painter->pen();
        const QBrush brush = painter->brush();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->setPen(Qt::NoPen);
        const QVector<QBrush> brushes = mBrusher->brushes();
        const QVector<QPainterPath> paths = mBrusher->paths();
        const int n = qMin(brushes.size(), paths.size());
        for (int i = 0; i < n; ++i) {
            painter->setBrush(brushes[i]);
            painter->drawPath(paths[i]);
        }
        painter->setBrush(brush);
        painter->setPen(pen);
        painter->setCompositionMode(mode);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("ScanItem::paint: %1").arg(e.message()));
    } catch (const std::exception& e) {
        zel::logger::error(QStringLiteral("ScanItem::paint: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}
