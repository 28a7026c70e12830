#include "views/draw/cursors/axislines.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace axislines {

namespace {

// Whether the raster engine would draw this painter's lines with its
// cosmetic stroker at full coverage, one pixel per step, both end pixels
// included: a solid one-pixel (or zero-width) pen with a plain colour and a
// square or round cap, no antialiasing and a whole-pixel translation at most.
// A wider pen, dashes, a scale (which also thins the coverage of a
// one-pixel pen) or another engine keeps the engine's own stroke.
bool fillsLikeStroke(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter->testRenderHint(QPainter::Antialiasing))
        return false;
    const QPen& pen = painter->pen();
    const qreal width = pen.widthF();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern
        || pen.capStyle() == Qt::FlatCap || (width != 0.0 && width != 1.0))
        return false;
    const QTransform& t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx())
        && t.dy() == std::floor(t.dy());
}

// Far beyond any view, where the rect's size could overflow: stroked.
bool withinReach(const QLine& line)
{
    constexpr int kReach = 1 << 24;
    const auto near = [](int v) { return v > -kReach && v < kReach; };
    return near(line.x1()) && near(line.x2()) && near(line.y1()) && near(line.y2());
}

// The raster engine's solid Difference blend of an opaque colour into a
// premultiplied pixel, to the bit (an RGB32 pixel is one of alpha 255).
inline int divideBy255(int x)
{
    return (x + (x >> 8) + 0x80) >> 8;
}

inline QRgb difference(QRgb d, QRgb colour)
{
    if (qAlpha(d) == 255) {
        // Over an opaque pixel the blend is each channel's distance.
#ifdef __SSE2__
        const __m128i c = _mm_cvtsi32_si128(int(colour));
        const __m128i v = _mm_cvtsi32_si128(int(d));
        return QRgb(_mm_cvtsi128_si32(_mm_or_si128(_mm_subs_epu8(v, c), _mm_subs_epu8(c, v)))) | 0xff000000u;
#else
        const auto distance = [](uint a, uint b) { return a > b ? a - b : b - a; };
        return 0xff000000u | distance(d & 0xff0000u, colour & 0xff0000u)
            | distance(d & 0xff00u, colour & 0xff00u) | distance(d & 0xffu, colour & 0xffu);
#endif
    }
    const int da = qAlpha(d);
    const auto op = [&](int dst, int src) { return src + dst - divideBy255(2 * qMin(src * da, dst * 255)); };
    return qRgba(op(qRed(d), qRed(colour)), op(qGreen(d), qGreen(colour)), op(qBlue(d), qBlue(colour)), 255);
}

// A one-pixel wide rect fills one span per row, and the raster engine's
// Difference blend costs some seventy instructions a pixel that way: the
// extractor cursor's side and centre lines are most of a sheet's cursor
// drawing. Where the painter draws an opaque colour at full opacity, with no
// clip of its own, straight into a 32-bit image, its pixels are blended here
// inside the region the engine lets it touch (the image, within the system
// clip a widget's paint sets); active() tells whether it does.
class DirectDifference
{
public:
    explicit DirectDifference(QPainter* painter)
    {
        QPaintEngine* engine = painter->paintEngine();
        const QColor color = painter->pen().color();
        if (painter->compositionMode() != QPainter::CompositionMode_Difference || painter->hasClipping()
            || painter->opacity() != 1.0 || color.alpha() != 255 || !engine)
            return;
        QPaintDevice* device = engine->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return;
        auto* image = static_cast<QImage*>(device);
        if ((image->format() != QImage::Format_RGB32
                && image->format() != QImage::Format_ARGB32_Premultiplied)
            || image->devicePixelRatio() != 1.0)
            return;
        const QRegion system = engine->systemClip();
        mAllowed = system.isEmpty() ? QRegion(image->rect()) : system & image->rect();
        const QTransform& t = painter->deviceTransform();
        mOffset = QPoint(int(t.dx()), int(t.dy()));
        mImage = image;
        mColour = color.rgba();
    }
    bool active() const { return mImage != nullptr; }
    // The rect in the painter's coordinates.
    void fill(const QRect& rect)
    {
        // The engine's own buffer: bits() could detach a copy.
        uchar* bits = const_cast<uchar*>(mImage->constBits());
        const qsizetype stride = mImage->bytesPerLine();
        const QRegion parts = mAllowed & rect.translated(mOffset);
        for (const QRect& part : parts) {
            QRgb* first = reinterpret_cast<QRgb*>(bits + part.top() * stride) + part.left();
            if (part.width() == 1) {
                blendColumn(first, part.height(), stride / qsizetype(sizeof(QRgb)));
                continue;
            }
            for (int y = 0; y < part.height(); ++y)
                blendRun(reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(first) + y * stride), part.width());
        }
    }

private:
    // A vertical line's pixels, one a row.
    void blendColumn(QRgb* pixel, int length, qsizetype step) const
    {
        for (; length > 0; --length, pixel += step)
            *pixel = difference(*pixel, mColour);
    }

    void blendRun(QRgb* pixel, int length) const
    {
#ifdef __SSE2__
        // Four opaque pixels at a time: the distance of each byte, alpha
        // set.
        const __m128i colour = _mm_set1_epi32(int(mColour));
        const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
        for (; length >= 4; length -= 4, pixel += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(d, opaque), opaque)) != 0xffff)
                break;
            const __m128i distance = _mm_or_si128(_mm_subs_epu8(d, colour), _mm_subs_epu8(colour, d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_or_si128(distance, opaque));
        }
#endif
        for (; length > 0; --length, ++pixel)
            *pixel = difference(*pixel, mColour);
    }

    QImage* mImage = nullptr;
    QRegion mAllowed;
    QPoint mOffset;
    QRgb mColour = 0;
};

} // namespace

void draw(QPainter* painter, const QLine* lines, int count)
{
    if (!fillsLikeStroke(painter)) {
        painter->drawLines(lines, count);
        return;
    }
    const QColor color = painter->pen().color();
    DirectDifference direct(painter);
    for (int i = 0; i < count; ++i) {
        const QLine& l = lines[i];
        const bool vertical = l.x1() == l.x2();
        const bool horizontal = l.y1() == l.y2();
        // A point is the stroker's own case; a slanted line is a stroke.
        if (vertical == horizontal || !withinReach(l)) {
            painter->drawLine(l);
            continue;
        }
        const QPoint from(qMin(l.x1(), l.x2()), qMin(l.y1(), l.y2()));
        const QPoint to(qMax(l.x1(), l.x2()), qMax(l.y1(), l.y2()));
        if (direct.active())
            direct.fill(QRect(from, to));
        else
            painter->fillRect(QRect(from, to), color);
    }
}

void drawRect(QPainter* painter, const QRect& rect)
{
    const QBrush& brush = painter->brush();
    const bool plainBrush = brush.style() == Qt::NoBrush
        || (brush.style() == Qt::SolidPattern && brush.transform().isIdentity());
    if (!fillsLikeStroke(painter) || !plainBrush || rect.width() < 2 || rect.height() < 2
        || !withinReach(QLine(rect.topLeft(), rect.bottomRight() + QPoint(1, 1)))) {
        painter->drawRect(rect);
        return;
    }
    // The brush fills the rect; the pen's outline runs one pixel beyond its
    // right and bottom edges and takes each corner once, over the fill at
    // the top and left.
    if (brush.style() == Qt::SolidPattern)
        painter->fillRect(rect, brush.color());
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right() + 1;
    const int b = rect.bottom() + 1;
    const QLine outline[]
        = { QLine(l, t, r - 1, t), QLine(r, t, r, b - 1), QLine(l + 1, b, r, b), QLine(l, t + 1, l, b) };
    draw(painter, outline, 4);
}

} // namespace axislines
