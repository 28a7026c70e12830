#include "views/class/yslscan/scanitem.h"

#include "views/class/yslscan/scanitembrusher.h"

#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logger.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The target pixels the direct fill writes: the raster image the painter's
// engine draws into, cut to the painter's rectangular clip and the engine's
// system clip (a widget's exposed region).
struct Target
{
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect bounds;
    // Opaque targets keep their alpha at 255, as the painter leaves them.
    QRgb alpha = 0;
    QTransform transform;
    QRegion systemClip;
};

// Pixel rows and columns whose centres lie inside [lo, hi).
// Cheaper than std::ceil without SSE 4.1, which the loops below feel.
int firstCentre(double lo)
{
    const double t = lo - 0.5;
    const int i = int(t);
    return i + (t > i ? 1 : 0);
}

// Every turn the same way round (collinear corners allowed).
bool isConvex(const QPointF* corners, int n)
{
    int sign = 0;
    for (int k = 0; k < n; ++k) {
        const QPointF& a = corners[k];
        const QPointF& b = corners[(k + 1) % n];
        const QPointF& c = corners[(k + 2) % n];
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        const int s = cross > 0.0 ? 1 : cross < 0.0 ? -1 : 0;
        if (s != 0 && sign != 0 && s != sign)
            return false;
        if (s != 0)
            sign = s;
    }
    return true;
}

bool directTarget(QPainter* painter, Target& target)
{
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage* image = static_cast<const QImage*>(device);
    // Other pixel layouts are the painter's.
    if (image->isNull())
        return false;
    if (image->format() == QImage::Format_RGB32)
        target.alpha = 0xff000000u;
    else if (image->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (painter->opacity() < 1.0
        || (painter->renderHints() & (QPainter::Antialiasing | QPainter::SmoothPixmapTransform)))
        return false;
    target.transform = painter->deviceTransform();
    if (target.transform.type() == QTransform::TxProject)
        return false;
    QRect bounds = image->rect();
    if (painter->hasClipping()) {
        // The bounding rectangle, found without allocating: the views clip
        // their painters to rectangles only (the item asks for the painter
        // where it is clipped to a shape). Turned, the bounding rectangle
        // would grow past the clip.
        if (target.transform.type() > QTransform::TxScale)
            return false;
        const QRectF r = target.transform.mapRect(painter->clipBoundingRect()) & QRectF(bounds);
        const int x0 = firstCentre(r.left()), y0 = firstCentre(r.top());
        bounds &= QRect(x0, y0, firstCentre(r.right()) - x0, firstCentre(r.bottom()) - y0);
    }
    target.systemClip = engine->systemClip();
    if (!target.systemClip.isEmpty())
        bounds &= target.systemClip.boundingRect();
    if (bounds.isEmpty())
        return false;
    // The engine already holds these pixels for writing: no detach.
    target.bits = const_cast<uchar*>(image->constBits());
    target.bytesPerLine = image->bytesPerLine();
    target.bounds = bounds;
    return true;
}

// One beam's polygon filled with its texture row, pixel by pixel, as the
// raster painter fills a textured polygon without anti-aliasing: a pixel
// belongs to the polygon whose inside holds its centre, and takes the
// texture pixel under its centre (the same 16.16 fixed-point walk along the
// row, the row repeated past its ends). Returns false where the polygon
// needs the painter (too many corners, a texture that cannot be inverted).
bool fillBeam(const Target& target, const QRect& clip, const QPainterPath& path, const QBrush& brush)
{
    constexpr int maxCorners = 8;
    QPointF corners[maxCorners];
    int n = 0;
    for (int k = 0; k < path.elementCount(); ++k) {
        const QPainterPath::Element e = path.elementAt(k);
        if (k > 0 && !e.isLineTo())
            return false;
        if (n == maxCorners)
            return false;
        // On the 1/64-pixel grid the painter's outlines snap to: the same
        // edge pixels, but for ties.
        const QPointF p = target.transform.map(QPointF(e.x, e.y));
        corners[n++] = QPointF(std::round(p.x() * 64.0) / 64.0, std::round(p.y() * 64.0) / 64.0);
    }
    // The closing line back to the start adds no corner.
    if (n > 1 && corners[n - 1] == corners[0])
        --n;
    if (n < 3)
        return true;
    if (brush.style() != Qt::TexturePattern)
        return false;
    const QImage& texture = brush.textureImage();
    const int width = texture.width();
    if (width < 1 || texture.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    bool invertible = false;
    const QTransform inverse = (brush.transform() * target.transform).inverted(&invertible);
    if (!invertible)
        return false;
    const QRgb* row = reinterpret_cast<const QRgb*>(texture.constBits());

    // Each edge once: the rows whose centres it spans and where it crosses
    // the first of them; per row a multiply-add per edge, no division.
    struct Edge
    {
        int yBegin, yEnd;
        double x, slope;
    };
    Edge edges[maxCorners];
    int edgeCount = 0;
    const double top = clip.top(), bottom = clip.bottom() + 1.0;
    const double left = clip.left(), right = clip.right() + 1.0;
    int y0 = clip.bottom() + 1, y1 = clip.top();
    for (int k = 0; k < n; ++k) {
        const QPointF& a = corners[k];
        const QPointF& b = corners[k + 1 < n ? k + 1 : 0];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()))
            return false;
        if (a.y() == b.y())
            continue;
        const QPointF& upper = a.y() < b.y() ? a : b;
        const QPointF& lower = a.y() < b.y() ? b : a;
        // Clamped first: a deep zoom puts corners far outside any int.
        Edge e;
        e.yBegin = firstCentre(qBound(top, upper.y(), bottom));
        e.yEnd = firstCentre(qBound(top, lower.y(), bottom));
        if (e.yBegin >= e.yEnd)
            continue;
        e.slope = (lower.x() - upper.x()) / (lower.y() - upper.y());
        e.x = upper.x() + (e.yBegin + 0.5 - upper.y()) * e.slope;
        edges[edgeCount++] = e;
        y0 = qMin(y0, e.yBegin);
        y1 = qMax(y1, e.yEnd);
    }
    // Texture positions inside the polygon lie between those of its
    // corners; the fixed-point walk holds rows of up to 32767 pixels.
    for (int k = 0; k < n; ++k) {
        const double u = inverse.map(corners[k]).x();
        if (!(std::fabs(u) < 32000.0))
            return false;
    }
    constexpr double fixedScale = 65536.0;
    const int fdx = int(inverse.m11() * fixedScale);
    const double um21 = inverse.m21(), um11 = inverse.m11(), udx = inverse.dx();
    // Locals: the compiler cannot tell that the pixel writes leave these be.
    const QRgb alpha = target.alpha;
    uchar* const bits = target.bits;
    const qsizetype bytesPerLine = target.bytesPerLine;
    // Pixels x0 to x1 (excluded) of the row whose centres lie at cy.
    const auto fillPixels = [&](QRgb* out, double cy, int x0, int x1) {
        if (x0 >= x1)
            return;
        int fx = int((um21 * cy + um11 * (x0 + 0.5) + udx) * fixedScale);
        const int last = fx + fdx * (x1 - 1 - x0);
        // The walk is monotonic: both ends on the row, all of it is.
        if (unsigned(fx >> 16) < unsigned(width) && unsigned(last >> 16) < unsigned(width)) {
            for (int x = x0; x < x1; ++x, fx += fdx)
                out[x] = row[fx >> 16] | alpha;
            return;
        }
        for (int x = x0; x < x1; ++x, fx += fdx) {
            int px = fx >> 16;
            if (unsigned(px) >= unsigned(width)) {
                px %= width;
                if (px < 0)
                    px += width;
            }
            out[x] = row[px] | alpha;
        }
    };
    // A convex polygon (every cell the brushers make) crosses each row
    // twice: its two sides are walked down from the top corner, one
    // addition per row and side.
    if (n <= 4 && isConvex(corners, n)) {
        int topCorner = 0;
        for (int k = 1; k < n; ++k) {
            if (corners[k].y() < corners[topCorner].y())
                topCorner = k;
        }
        // The sides in 32.32 fixed point: a row costs integer additions
        // and shifts only. Corners beyond a billion pixels take the path
        // below.
        bool inRange = true;
        for (int k = 0; k < n; ++k)
            inRange = inRange && std::fabs(corners[k].x()) < 1e9;
        if (inRange) {
            constexpr double one = 4294967296.0;
            constexpr qint64 half = qint64(1) << 31;
            constexpr qint64 belowOne = (qint64(1) << 32) - 1;
            struct Side
            {
                int corner, step, yEnd;
                qint64 x, slope;
            };
            // Onto the edge below `corner` that spans row y; false past the
            // bottom.
            const auto descend = [&](Side& side, int y) {
                for (int walked = 0; walked < n; ++walked) {
                    const QPointF& a = corners[side.corner];
                    const int next = (side.corner + side.step + n) % n;
                    const QPointF& b = corners[next];
                    if (b.y() < a.y())
                        return false;
                    side.corner = next;
                    const int yEnd = firstCentre(qBound(top, b.y(), bottom));
                    if (yEnd > y) {
                        // An edge over two rows or more is no steeper than
                        // its width; a flatter one is never stepped along.
                        const double slope = qBound(-1e9, (b.x() - a.x()) / (b.y() - a.y()), 1e9);
                        side.slope = qint64(slope * one);
                        side.x = qint64((a.x() + (y + 0.5 - a.y()) * slope) * one);
                        side.yEnd = yEnd;
                        return true;
                    }
                }
                return false;
            };
            // ceil(v − ½) of a fixed-point v, cut to the clip's columns.
            const int clipLeft = clip.left(), clipRight = clip.right() + 1;
            const auto column
                = [&](qint64 v) { return qBound(clipLeft, int((v - half + belowOne) >> 32), clipRight); };
            constexpr int unset = std::numeric_limits<int>::min();
            Side sides[2] = {{topCorner, 1, unset, 0, 0}, {topCorner, -1, unset, 0, 0}};
            for (int y = y0; y < y1; ++y) {
                if ((y >= sides[0].yEnd && !descend(sides[0], y))
                    || (y >= sides[1].yEnd && !descend(sides[1], y)))
                    break;
                const qint64 from = qMin(sides[0].x, sides[1].x), to = qMax(sides[0].x, sides[1].x);
                fillPixels(reinterpret_cast<QRgb*>(bits + qsizetype(y) * bytesPerLine), y + 0.5, column(from),
                    column(to));
                sides[0].x += sides[0].slope;
                sides[1].x += sides[1].slope;
            }
            return true;
        }
        return true;
    }
    for (int y = y0; y < y1; ++y) {
        const double cy = y + 0.5;
        double xs[maxCorners];
        int crossings = 0;
        for (int k = 0; k < edgeCount; ++k) {
            const Edge& e = edges[k];
            if (y < e.yBegin || y >= e.yEnd)
                continue;
            const double x = e.x + (y - e.yBegin) * e.slope;
            int c = crossings++;
            for (; c > 0 && xs[c - 1] > x; --c)
                xs[c] = xs[c - 1];
            xs[c] = x;
        }
        QRgb* out = reinterpret_cast<QRgb*>(bits + qsizetype(y) * bytesPerLine);
        for (int c = 0; c + 1 < crossings; c += 2)
            fillPixels(out, cy, firstCentre(qBound(left, xs[c], right)),
                firstCentre(qBound(left, xs[c + 1], right)));
    }
    return true;
}

} // namespace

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

bool ScanItem::clippedToShape() const
{
    if (flags() & ItemClipsToShape)
        return true;
    for (const QGraphicsItem* p = parentItem(); p; p = p->parentItem()) {
        if (p->flags() & ItemClipsChildrenToShape)
            return true;
    }
    return false;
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
        // The painter's textured fill walks a generic path per pixel; where
        // the target is a plain raster image the beams are written directly,
        // the same pixels at a fraction of the cost.
        Target target;
        const bool direct = mDirectFill && !clippedToShape() && directTarget(painter, target);
        for (int i = 0; i < n; ++i) {
            bool filled = direct;
            if (direct) {
                if (target.systemClip.isEmpty()) {
                    filled = fillBeam(target, target.bounds, paths[i], brushes[i]);
                } else {
                    for (const QRect& r : target.systemClip)
                        filled = filled && fillBeam(target, r & target.bounds, paths[i], brushes[i]);
                }
            }
            if (!filled) {
                painter->setBrush(brushes[i]);
                painter->drawPath(paths[i]);
            }
        }
        painter->setBrush(brush);
        painter->setPen(pen);
        painter->setCompositionMode(mode);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("ScanItem::paint: %1").arg(message));
        });
    }
}
