/*
 * Draws lines, boxes, arcs, text and polygons into an off-screen image and shows that image,
 * mirrored if asked, through a painter the caller supplies. A second image, the frame layer, holds
 * a picture that such drawing is laid over; imageShowsLayer and imageMarks record where the two
 * still agree, so y2dShowFrameLayer can copy back a few rectangles instead of everything.
 * Separately, the rectangle changed gathers what a widget must repaint until y2dTakeChanged hands
 * it out. Drawing calls built on Guard give up when the mutex is held, while raw pixel access goes
 * between y2dLock and y2dUnlock, which wait for it. Calls ending in Direct bypass the image and
 * need the painter set by y2dBeginPaint.
 */
#include "views/draw/ydraw2d.h"

#include "ylib/logger.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

// Negative sizes become 0, which gives a null image that beginOn refuses to paint on. QImage
// leaves the pixels of a new image uninitialised, so they hold nothing meaningful until
// y2dClearBuffer or a full copy has filled them.
QImage* newImage(int width, int height)
{
    return new QImage(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
}

// Takes the buffer mutex without waiting; when another thread holds it the
// drawer's single-user rule is broken: log and let the caller draw nothing.
class Guard
{
public:
    // A null drawer gives a false guard without a log entry; the error is logged just for a mutex
    // that is held. mDrawer is declared before mLocked, matching the order of the initialisers.
    Guard(Y2dDrawer* drawer, const char* function)
        : mDrawer(drawer)
        , mLocked(drawer && drawer->bufferMutex.try_lock())
    {
        if (drawer && !mLocked)
            zel::logger::error(QString::fromLatin1(function) + QStringLiteral(" MUTEX LOCKED"));
    }
    ~Guard()
    {
        if (mLocked)
            mDrawer->bufferMutex.unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    explicit operator bool() const { return mLocked; }

private:
    Y2dDrawer* mDrawer;
    bool mLocked;
};

// Draws `lines` straight into a 32-bit image when the painter would draw
// them pixel for pixel the same: a solid, opaque, one-pixel pen and lines
// that are all vertical or horizontal, each with both of its end points.
// False, with nothing drawn, when some condition does not hold.
bool writeAxisLines(QImage* image, const QVector<QLine>& lines, const QPen& pen)
{
    // A flat cap is refused because the loops below write both end points. The width test admits
    // 0, which y2dSetPenSettings stores for a one-pixel pen.
    if (!image || image->isNull() || image->format() != QImage::Format_RGB32 || pen.style() != Qt::SolidLine
        || pen.capStyle() == Qt::FlatCap || pen.widthF() > 1.0 || pen.brush().style() != Qt::SolidPattern
        || !pen.brush().isOpaque() || !pen.brush().transform().isIdentity())
        return false;
    // The lines are checked before the first pixel is written, so a slanted line late in the list
    // cannot leave half of them drawn when the caller falls back to the painter.
    for (const QLine& l : lines)
        if (l.x1() != l.x2() && l.y1() != l.y2())
            return false;
    const QRgb color = pen.color().rgba() | 0xFF000000u;
    const int width = image->width();
    const int height = image->height();
    // The stride is counted in pixels, not bytes, because it is added to QRgb pointers.
    const qsizetype stride = image->bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* bits = reinterpret_cast<QRgb*>(image->bits());
    for (const QLine& l : lines) {
        // A line whose two ends coincide takes this branch and writes one pixel.
        if (l.x1() == l.x2()) {
            const int x = l.x1();
            if (x < 0 || x >= width)
                continue;
            // Clipping to the image: in an image 3 high, a line from y = -3 to y = 4 gives top 0
            // and bottom 2, so three pixels are written. A line wholly above or below gives top >
            // bottom and the loop does not run.
            const int top = qMax(0, qMin(l.y1(), l.y2()));
            const int bottom = qMin(height - 1, qMax(l.y1(), l.y2()));
            QRgb* pixel = bits + qsizetype(top) * stride + x;
            for (int y = top; y <= bottom; ++y, pixel += stride)
                *pixel = color;
        } else {
            const int y = l.y1();
            if (y < 0 || y >= height)
                continue;
            const int left = qMax(0, qMin(l.x1(), l.x2()));
            const int right = qMin(width - 1, qMax(l.x1(), l.x2()));
            QRgb* row = bits + qsizetype(y) * stride;
            for (int x = left; x <= right; ++x)
                row[x] = color;
        }
    }
    return true;
}

// Beyond this many marks a later showing of the layer copies it whole.
constexpr size_t kMaxImageMarks = 64;

// The margin around a painter's stroke that its width, caps and
// antialiasing may reach.
int strokeMargin(qreal penWidth) { return int(penWidth) + 2; }

// Adds `area` to the part of the image the widget must show again.
void noteChanged(Y2dDrawer* drawer, const QRect& area)
{
    // The result is one bounding rectangle, so two small marks in opposite corners make it cover
    // the whole image. An area outside the image intersects to a null rectangle and leaves the
    // result as it was.
    if (drawer->image)
        drawer->changed |= area & drawer->image->rect();
}

void noteAllChanged(Y2dDrawer* drawer)
{
    if (drawer->image)
        drawer->changed = drawer->image->rect();
}

// Remembers that `area` of the image (grown by `margin`) was drawn on, or,
// past the limit, that the image may differ anywhere.
void markImage(Y2dDrawer* drawer, const QRect& area, int margin)
{
    // An invalid area, such as the bounds of an empty polygon, says nothing of where drawing went,
    // so the whole image is taken as changed.
    if (area.isValid())
        noteChanged(drawer, area.adjusted(-margin, -margin, margin, margin));
    else
        noteAllChanged(drawer);
    // Marks matter just while the image is known to equal the frame layer outside them. Once that
    // is lost, the next y2dShowFrameLayer copies everything and a list would serve nothing.
    if (!drawer->imageShowsLayer)
        return;
    // 64 marks are kept; the 65th drops the list and the claim together, since a list missing one
    // mark would leave old drawing on the image.
    if (drawer->imageMarks.size() >= kMaxImageMarks || !area.isValid()) {
        drawer->imageShowsLayer = false;
        drawer->imageMarks.clear();
        return;
    }
    drawer->imageMarks.push_back(area.adjusted(-margin, -margin, margin, margin));
}

// Gives up the claim that the image equals the frame layer outside the marks, so the next
// y2dShowFrameLayer goes through y2dSetImage and copies the layer whole.
void unmarkImage(Y2dDrawer* drawer)
{
    drawer->imageShowsLayer = false;
    drawer->imageMarks.clear();
}

// Both corners are inclusive, so the result is valid for ends in either order: (7,3) to (2,3)
// gives left 2, width 6, height 1.
QRect lineBounds(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)));
}

// Copies `area` of one image into the other (same size and format).
void copyArea(QImage& target, const QImage& source, const QRect& area)
{
    // Clipped to the target alone; the source is read at the same coordinates, which is why the
    // two must have equal sizes. Both are taken as 4 bytes a pixel.
    const QRect r = area & target.rect();
    if (r.isEmpty())
        return;
    const qsizetype targetStride = target.bytesPerLine();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar* to = target.bits() + qsizetype(r.top()) * targetStride + qsizetype(r.left()) * 4;
    const uchar* from = source.constBits() + qsizetype(r.top()) * sourceStride + qsizetype(r.left()) * 4;
    if (r.width() == 1) {
        // A single column: no call per row.
        for (int y = 0; y < r.height(); ++y, to += targetStride, from += sourceStride)
            *reinterpret_cast<QRgb*>(to) = *reinterpret_cast<const QRgb*>(from);
        return;
    }
    const size_t bytes = size_t(r.width()) * 4;
    for (int y = 0; y < r.height(); ++y, to += targetStride, from += sourceStride)
        std::memcpy(to, from, bytes);
}

// A painter on the image; false (and an assertion in debug) when it cannot
// begin, which only a null image would cause.
bool beginOn(QPainter& p, QImage* image)
{
    const bool ok = image && !image->isNull() && p.begin(image);
    Q_ASSERT_X(ok || !image || image->isNull(), "Y2dDrawer", "p.begin(image)");
    return ok;
}

// The painter of the paint in progress, or null (logged once per drawer).
QPainter* directPainter(Y2dDrawer* drawer, const char* function)
{
    // paintPainter is set between y2dBeginPaint and y2dEndPaint. The isActive test also refuses a
    // painter that has already ended.
    if (drawer->paintPainter && drawer->paintPainter->isActive())
        return drawer->paintPainter;
    if (!drawer->directWarned) {
        drawer->directWarned = true;
        zel::logger::error(QString::fromLatin1(function) + QStringLiteral(" called outside a paint: nothing drawn"));
    }
    return nullptr;
}

// Draws text with its baseline at y, and leaves locking and change marking to the caller. The
// mirroring flag is read now, not at the blit, so text already in the image does not follow a
// later y2dSetMirror.
void drawTextInto(Y2dDrawer* drawer, QPainter& p, int x, int y, const QString& text)
{
    p.setPen(drawer->pen);
    p.setFont(drawer->font);
    if (!drawer->mirrorHorizontal) {
        p.drawText(x, y, text);
        return;
    }
    // Drawn mirrored into a scratch image the size of the text, so that the
    // mirrored blit shows it the right way round.
    const QFontMetrics metrics(drawer->font);
    const QRect box = metrics.boundingRect(text);
    const int width = qMax(box.width(), 1);
    const int height = qMax(metrics.height(), 1);
    QImage scratch(width, height, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the scratch image is read below.
        QPainter sp(&scratch);
        sp.setPen(drawer->pen);
        sp.setFont(drawer->font);
        // Shifting by -box.x() puts the left edge of the text's box at column 0, so a glyph that
        // starts left of its origin is not cut off.
        sp.drawText(-box.x(), metrics.ascent(), text);
    }
    // Placing the scratch one ascent above y brings its baseline back to y. In an image 100 wide,
    // a text 20 wide at x = 10 fills columns 10 to 29 here and appears at 70 to 89 after the
    // mirrored blit.
    p.drawImage(QPoint(x, y - metrics.ascent()), scratch.mirrored(true, false));
}

} // namespace

Y2dDrawer::Y2dDrawer(QWidget* widget, int width, int height)
    : gc(widget)
    , pen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
    , image(newImage(width, height))
    , frameLayer(newImage(width, height))
{
    Q_ASSERT_X(gc != nullptr, "Y2dDrawer", "gc != NULL");
}

Y2dDrawer::~Y2dDrawer()
{
    // Logs when the drawer is destroyed while its mutex is held. The guard is a local of the body,
    // so it releases the mutex before the members, the mutex among them, are destroyed.
    Guard guard(this, "~Y2dDrawer()");
}

void y2dResizeDrawer(Y2dDrawer* drawer, QWidget* gc, int width, int height)
{
    Guard guard(drawer, "y2dResizeDrawer()");
    if (!guard)
        return;
    drawer->gc = gc;
    drawer->image.reset(newImage(width, height));
    drawer->frameLayer.reset(newImage(width, height));
    // The new layer has uninitialised pixels; marking it dirty makes the next y2dClearBuffer fill
    // it.
    drawer->frameLayerDirty = true;
    unmarkImage(drawer);
    noteAllChanged(drawer);
}

void y2dClearBuffer(Y2dDrawer* drawer)
{
    Guard guard(drawer, "y2dClearBuffer()");
    if (!guard)
        return;
    Q_ASSERT_X(drawer->image, "y2dClearBuffer", "image != NULL");
    Q_ASSERT_X(drawer->frameLayer, "y2dClearBuffer", "frameLayer != NULL");
    drawer->image->fill(drawer->backgroundColor);
    noteAllChanged(drawer);
    // The layer is refilled just when it may differ from the background, so repeated clears cost
    // one fill rather than two.
    if (drawer->frameLayerDirty) {
        drawer->frameLayer->fill(drawer->backgroundColor);
        drawer->frameLayerDirty = false;
    }
    // Both hold the background now.
    drawer->imageShowsLayer = drawer->image->size() == drawer->frameLayer->size();
    drawer->imageMarks.clear();
}

// Keeps the settings twice, as plain fields and as the QPen that the drawing calls use; both are
// updated here so that they agree.
void y2dSetPenSettings(Y2dDrawer* drawer, QRgb color, quint8 width, bool dashed)
{
    Guard guard(drawer, "y2dSetPenSettings()");
    if (!guard)
        return;
    drawer->penColor = color;
    drawer->penWidth = width;
    drawer->penDashed = dashed;
    // In Qt a pen of width 0 is cosmetic: one pixel wide whatever the painter's transform.
    drawer->pen.setWidth(width == 1 ? 0 : width);
    drawer->pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    // Colours stored as plain RGB have alpha 0: they mean opaque.
    drawer->pen.setColor(QColor::fromRgba(qAlpha(color) == 0 ? (color | 0xFF000000u) : color));
}

void y2dRestorePen(Y2dDrawer* drawer, const QPen& pen)
{
    // The width is clamped before the cast because quint8 would wrap: 300 would become 44, and is
    // passed as 255 instead. A style other than DashLine comes back as solid. No Guard is taken
    // here, as the callee takes its own.
    y2dSetPenSettings(drawer, pen.color().rgba(), quint8(qBound(0, pen.width(), 255)), pen.style() == Qt::DashLine);
}

void y2dSetFont(Y2dDrawer* drawer, const QFont& font)
{
    Guard guard(drawer, "y2dSetFont()");
    if (guard)
        drawer->font = font;
}

void y2dMoveTo(Y2dDrawer* drawer, int x, int y)
{
    Guard guard(drawer, "y2dMoveTo()");
    if (!guard)
        return;
    drawer->currentX = x;
    drawer->currentY = y;
}

QPen y2dPen(const Y2dDrawer* drawer) { return drawer->pen; }
QFont y2dFont(const Y2dDrawer* drawer) { return drawer->font; }
int y2dBytesPerPixel(const Y2dDrawer* drawer) { return drawer->bytesPerPixel; }

int y2dByteCount(const Y2dDrawer* drawer)
{
    return drawer->image->width() * drawer->image->height() * drawer->bytesPerPixel;
}

void y2dSetMirror(Y2dDrawer* drawer, bool horizontal, bool vertical)
{
    // Mirroring is applied when the image is shown, not to its pixels, so a changed flag alters
    // the whole widget although the image stays the same.
    if (horizontal != drawer->mirrorHorizontal || vertical != drawer->mirrorVertical)
        noteAllChanged(drawer);
    drawer->mirrorHorizontal = horizontal;
    drawer->mirrorVertical = vertical;
}

bool y2dMirrorHorizontal(const Y2dDrawer* drawer) { return drawer->mirrorHorizontal; }
bool y2dMirrorVertical(const Y2dDrawer* drawer) { return drawer->mirrorVertical; }
void y2dSetBackgroundColor(Y2dDrawer* drawer, QRgb color)
{
    // A frame layer cleared to another colour is cleared again.
    if (color != drawer->backgroundColor)
        drawer->frameLayerDirty = true;
    drawer->backgroundColor = color;
}
QRgb& y2dBackgroundColor(Y2dDrawer* drawer) { return drawer->backgroundColor; }

// Draws from the current position to (x, y) and then moves there, so successive calls make a
// connected path after one y2dMoveTo. The position moves even when the painter could not begin.
void y2dDrawLine(Y2dDrawer* drawer, int x, int y)
{
    Guard guard(drawer, "y2dDrawLine()");
    if (!guard)
        return;
    // Declared after the guard, so it is destroyed first and finishes painting while the mutex is
    // still held. The other drawing calls rely on the same order.
    QPainter p;
    if (beginOn(p, drawer->image.get())) {
        p.setPen(drawer->pen);
        p.drawLine(drawer->currentX, drawer->currentY, x, y);
        markImage(drawer, lineBounds(drawer->currentX, drawer->currentY, x, y), strokeMargin(drawer->pen.widthF()));
    }
    drawer->currentX = x;
    drawer->currentY = y;
}

void y2dDrawBox(Y2dDrawer* drawer, int x, int y, int width, int height)
{
    Guard guard(drawer, "y2dDrawBox()");
    if (!guard)
        return;
    QPainter p;
    if (beginOn(p, drawer->image.get())) {
        p.setPen(drawer->pen);
        // With a one-pixel pen, drawRect covers one column and one row more than the size it is
        // given, hence the - 1: x = 10 and width = 5 draw columns 10 to 14.
        p.drawRect(x, y, width - 1, height - 1);
        markImage(drawer, lineBounds(x, y, x + width - 1, y + height - 1), strokeMargin(drawer->pen.widthF()));
    }
}

void y2dDrawArc(Y2dDrawer* drawer, int cx, int cy, int r, int start, int end)
{
    Guard guard(drawer, "y2dDrawArc()");
    if (!guard)
        return;
    QPainter p;
    if (beginOn(p, drawer->image.get())) {
        p.setPen(drawer->pen);
        // QPainter takes sixteenths of a degree, and the division by 4 means start and end come in
        // sixty-fourths: 5760 becomes 1440, which is 90 degrees. The last argument is a span, not
        // an end angle.
        p.drawArc(cx - r, cy - r, 2 * r, 2 * r, start / 4, (end - start) / 4);
        markImage(drawer, lineBounds(cx - qAbs(r), cy - qAbs(r), cx + qAbs(r), cy + qAbs(r)),
            strokeMargin(drawer->pen.widthF()));
    }
}

void y2dDrawText(Y2dDrawer* drawer, int x, int y, const QString& text)
{
    Guard guard(drawer, "y2dDrawText()");
    if (!guard)
        return;
    QPainter p;
    if (beginOn(p, drawer->image.get()))
        drawTextInto(drawer, p, x, y, text);
    // No bounds are worked out for the text, so there is no rectangle to mark and the next showing
    // of the layer must be a full copy.
    unmarkImage(drawer);
    // A text's extent depends on its font and mirroring: all of it.
    noteAllChanged(drawer);
}

void y2dDrawText(Y2dDrawer* drawer, int x, int y, const char* text)
{
    y2dDrawText(drawer, x, y, QString::fromUtf8(text));
}

void y2dDrawPolygons(Y2dDrawer* drawer, const QList<QPolygonF>& polygons, const QList<QColor>& colors)
{
    Guard guard(drawer, "y2dDrawPolygons()");
    if (!guard)
        return;
    QPainter p;
    if (!beginOn(p, drawer->image.get()))
        return;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The longer list's surplus is ignored, so a polygon without a colour is not drawn.
    const int n = qMin(polygons.size(), colors.size());
    for (int i = 0; i < n; ++i) {
        p.setBrush(QBrush(colors.at(i), Qt::SolidPattern));
        // No pen is set, so outlines use the painter's default pen rather than the drawer's; the
        // margin below is therefore taken from p.pen().
        p.drawPolygon(polygons.at(i), Qt::OddEvenFill);
        markImage(drawer, polygons.at(i).boundingRect().toAlignedRect(), strokeMargin(p.pen().widthF()));
    }
}

// Stores the pointer without taking ownership. The painter must stay alive until y2dEndPaint
// clears it.
void y2dBeginPaint(Y2dDrawer* drawer, QPainter* painter) { drawer->paintPainter = painter; }
void y2dEndPaint(Y2dDrawer* drawer) { drawer->paintPainter = nullptr; }

// Draws on the widget's painter, so neither the image, its marks nor the changed rectangle is
// touched, and the mirror flags do not apply. Save and restore give the painter back to the paint
// code with its state unchanged.
void y2dDrawLineDirect(Y2dDrawer* drawer, int x, int y)
{
    Guard guard(drawer, "y2dDrawLineDirect()");
    if (!guard)
        return;
    if (QPainter* p = directPainter(drawer, "y2dDrawLineDirect()")) {
        p->save();
        p->setPen(drawer->pen);
        p->drawLine(drawer->currentX, drawer->currentY, x, y);
        p->restore();
    }
    // Moved even when no paint is in progress, as in y2dDrawLine, so later segments start where
    // the caller expects.
    drawer->currentX = x;
    drawer->currentY = y;
}

void y2dDrawSmoothLineDirect(Y2dDrawer* drawer, int x, int y)
{
    Guard guard(drawer, "y2dDrawSmoothLineDirect()");
    if (!guard)
        return;
    if (QPainter* p = directPainter(drawer, "y2dDrawSmoothLineDirect()")) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setOpacity(0.75);
        p->setPen(drawer->pen);
        p->drawLine(drawer->currentX, drawer->currentY, x, y);
        p->restore();
    }
    drawer->currentX = x;
    drawer->currentY = y;
}

void y2dDrawDifferenceLineDirect(Y2dDrawer* drawer, int x, int y, const QColor& color)
{
    Guard guard(drawer, "y2dDrawDifferenceLineDirect()");
    if (!guard)
        return;
    if (QPainter* p = directPainter(drawer, "y2dDrawDifferenceLineDirect()")) {
        p->save();
        QPen pen = drawer->pen;
        pen.setColor(color);
        p->setPen(pen);
        // Difference stores the absolute difference of source and destination for each colour
        // channel: a white line turns a value of 40 into 215, while a black one leaves it as it
        // is.
        p->setCompositionMode(QPainter::CompositionMode_Difference);
        p->drawLine(drawer->currentX, drawer->currentY, x, y);
        p->restore();
    }
    drawer->currentX = x;
    drawer->currentY = y;
}

void y2dDrawBoxDirect(Y2dDrawer* drawer, int x, int y, int width, int height)
{
    Guard guard(drawer, "y2dDrawBoxDirect()");
    if (!guard)
        return;
    if (QPainter* p = directPainter(drawer, "y2dDrawBoxDirect()")) {
        p->save();
        p->setPen(drawer->pen);
        // This painter belongs to the paint code and may carry a brush, which would fill the box.
        p->setBrush(Qt::NoBrush);
        p->drawRect(x, y, width - 1, height - 1);
        p->restore();
    }
}

void y2dDrawArcDirect(Y2dDrawer* drawer, int cx, int cy, int r, int start, int end)
{
    Guard guard(drawer, "y2dDrawArcDirect()");
    if (!guard)
        return;
    if (QPainter* p = directPainter(drawer, "y2dDrawArcDirect()")) {
        p->save();
        p->setPen(drawer->pen);
        p->drawArc(cx - r, cy - r, 2 * r, 2 * r, start / 4, (end - start) / 4);
        p->restore();
    }
}

void y2dDrawTextDirect(Y2dDrawer* drawer, int x, int y, const QString& text)
{
    Guard guard(drawer, "y2dDrawTextDirect()");
    if (!guard)
        return;
    if (QPainter* p = directPainter(drawer, "y2dDrawTextDirect()")) {
        p->save();
        p->setPen(drawer->pen);
        p->setFont(drawer->font);
        p->drawText(x, y, text);
        p->restore();
    }
}

void y2dDrawTextDirect(Y2dDrawer* drawer, int x, int y, const char* text)
{
    y2dDrawTextDirect(drawer, x, y, QString::fromUtf8(text));
}

// Shows the drawer's own image. It takes no Guard, since y2dBlitPicture locks for itself.
bool y2dBlit(Y2dDrawer* drawer, int x, int y, int width, int height, QPainter* painter)
{
    if (!drawer || !drawer->image)
        return false;
    return y2dBlitPicture(drawer, *drawer->image, x, y, width, height, painter);
}

bool y2dBlitPicture(Y2dDrawer* drawer, const QImage& source, int x, int y, int width, int height, QPainter* painter)
{
    Guard guard(drawer, "y2dBlitPicture()");
    if (!guard || !painter)
        return false;
    // Passing -1 for both sizes means the whole source. The part is cut after mirroring: with a
    // source 100 wide mirrored horizontally, a width of 30 shows source columns 70 to 99 in
    // reverse.
    const QRect part = (width == -1 && height == -1) ? source.rect() : QRect(0, 0, width, height);
    if (!drawer->mirrorHorizontal && !drawer->mirrorVertical)
        painter->drawImage(QPoint(x, y), source, part);
    else
        painter->drawImage(QPoint(x, y), source.mirrored(drawer->mirrorHorizontal, drawer->mirrorVertical), part);
    return true;
}

namespace {
// The part of the image shown at `target` of a widget showing it at (0, 0),
// mirrored by the flags: the same rectangle reflected in the image's centre.
QRect mirroredRect(const Y2dDrawer* drawer, const QRect& target)
{
    const QSize size = drawer->image->size();
    QRect r = target;
    // In an image 100 wide, a target of columns 10 to 29 gives left = 100 - 1 - 29 = 70, so
    // columns 70 to 89. Applying it twice returns the first rectangle, so it serves from widget to
    // image and back.
    if (drawer->mirrorHorizontal)
        r.moveLeft(size.width() - 1 - target.right());
    if (drawer->mirrorVertical)
        r.moveTop(size.height() - 1 - target.bottom());
    return r;
}
} // namespace

// Repaints the parts of a widget named by a region in widget coordinates. The image's top left
// corner must lie at the widget's (0, 0), and whatever falls outside the image is left unpainted.
bool y2dBlitArea(Y2dDrawer* drawer, const QRegion& area, QPainter* painter)
{
    Guard guard(drawer, "y2dBlitArea()");
    if (!guard || !painter)
        return false;
    const QImage& source = *drawer->image;
    const bool mirrored = drawer->mirrorHorizontal || drawer->mirrorVertical;
    for (const QRect& wanted : area) {
        const QRect target = wanted & source.rect();
        if (target.isEmpty())
            continue;
        if (!mirrored) {
            painter->drawImage(target.topLeft(), source, target);
            continue;
        }
        // Only the part shown is mirrored, not the whole image.
        const QRect from = mirroredRect(drawer, target);
        painter->drawImage(target.topLeft(),
            source.copy(from).mirrored(drawer->mirrorHorizontal, drawer->mirrorVertical));
    }
    return true;
}

// Returns the area to repaint in widget coordinates, so mirrored if the drawer is, and starts a
// new collection. If the mutex is held it returns an empty rectangle and keeps the collected area
// for a later call.
QRect y2dTakeChanged(Y2dDrawer* drawer)
{
    Guard guard(drawer, "y2dTakeChanged()");
    if (!guard || !drawer->image)
        return QRect();
    const QRect changed = drawer->changed & drawer->image->rect();
    drawer->changed = QRect();
    return changed.isEmpty() ? QRect() : mirroredRect(drawer, changed);
}

// When the mutex is held or there is no widget, the outputs are left untouched, so callers need to
// give them values beforehand.
void y2dMapFromGlobal(Y2dDrawer* drawer, int x, int y, int* outX, int* outY)
{
    Guard guard(drawer, "y2dMapFromGlobal()");
    if (!guard || !drawer->gc)
        return;
    const QPoint p = drawer->gc->mapFromGlobal(QPoint(x, y));
    *outX = p.x();
    *outY = p.y();
}

void y2dMapToGlobal(Y2dDrawer* drawer, int x, int y, int* outX, int* outY)
{
    Guard guard(drawer, "y2dMapToGlobal()");
    if (!guard || !drawer->gc)
        return;
    const QPoint p = drawer->gc->mapToGlobal(QPoint(x, y));
    *outX = p.x();
    *outY = p.y();
}

void y2dPaintLines(Y2dDrawer* drawer, const QVector<QLine>& lines, const QPen& pen)
{
    if (lines.isEmpty())
        return;
    // Waits for the mutex, unlike the calls that use Guard, so the lines are not dropped when
    // another thread holds it. The caller must not hold the lock already.
    y2dLock(drawer);
    QPainter p;
    // Lines written pixel for pixel cover exactly their own pixels.
    const bool exact = writeAxisLines(drawer->image.get(), lines, pen);
    if (!exact && beginOn(p, drawer->image.get())) {
        p.setPen(pen);
        p.drawLines(lines);
        // Ended by hand because p would otherwise outlive y2dUnlock and still be active on the
        // image without the lock.
        p.end();
    }
    const int margin = exact ? 0 : strokeMargin(pen.widthF());
    for (const QLine& l : lines) {
        const QRect bounds = lineBounds(l.x1(), l.y1(), l.x2(), l.y2());
        if (drawer->imageShowsLayer)
            markImage(drawer, bounds, margin);
        else
            noteChanged(drawer, bounds.adjusted(-margin, -margin, margin, margin));
    }
    y2dUnlock(drawer);
}

void y2dPaintPolyline(Y2dDrawer* drawer, const QVector<QPoint>& points, const QPen& pen)
{
    if (points.isEmpty())
        return;
    y2dLock(drawer);
    QPainter p;
    if (beginOn(p, drawer->image.get())) {
        p.setPen(pen);
        p.drawPolyline(points.constData(), points.size());
        p.end();
    }
    QRect bounds;
    // Each point counts as one pixel, so even a single point gives valid bounds and does not mark
    // the whole image.
    for (const QPoint& point : points)
        bounds |= QRect(point, QSize(1, 1));
    markImage(drawer, bounds, strokeMargin(pen.widthF()));
    y2dUnlock(drawer);
}

// Opens a stretch of raw access, waiting as long as needed. rawLocked is what the assertions in
// the raw calls test; a Guard does not set it.
void y2dLock(Y2dDrawer* drawer)
{
    drawer->bufferMutex.lock();
    drawer->rawLocked = true;
}

void y2dUnlock(Y2dDrawer* drawer)
{
    // Raw writes whose writer did not say where may have changed anything.
    if (drawer->rawWritten && !drawer->rawDeclared)
        noteAllChanged(drawer);
    // These flags describe the stretch that is ending and are cleared while the mutex is still
    // held, so the next holder starts with clean ones.
    drawer->rawWritten = false;
    drawer->rawDeclared = false;
    drawer->rawLocked = false;
    drawer->bufferMutex.unlock();
}

QImage* y2dImage(Y2dDrawer* drawer)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dImage", "!bufferMutex.tryLock()");
    // Written by the caller anywhere.
    unmarkImage(drawer);
    drawer->rawWritten = true;
    return drawer->image.get();
}

// The layer counts as dirty from here on, because the caller may write to it. imageShowsLayer
// stays as it was, so the area written must reach y2dShowFrameLayer as its changed argument, or
// the image keeps the old pixels there.
QImage* y2dFrameLayer(Y2dDrawer* drawer)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dFrameLayer", "!bufferMutex.tryLock()");
    drawer->frameLayerDirty = true;
    return drawer->frameLayer.get();
}

// Like y2dImage, but gives the first pixel. Rows of a 32-bit QImage have no padding, so row y
// starts at y times the width.
QRgb* y2dPixels(Y2dDrawer* drawer)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dPixels", "!bufferMutex.tryLock()");
    unmarkImage(drawer);
    drawer->rawWritten = true;
    return reinterpret_cast<QRgb*>(drawer->image->bits());
}

void y2dDeclareChanged(Y2dDrawer* drawer, const QRect& area)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dDeclareChanged", "!bufferMutex.tryLock()");
    // One declaration turns off the whole-image fallback in y2dUnlock for the entire locked
    // stretch, so the other raw writes made in it have to be declared too.
    drawer->rawDeclared = true;
    noteChanged(drawer, area);
}

void y2dSetImage(Y2dDrawer* drawer, const QImage& image)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dSetImage", "!bufferMutex.tryLock()");
    QImage& target = *drawer->image;
    if (&image == &target)
        return;
    // Compared by address: copying the frame layer itself is what lets the image be taken as
    // showing it. This must be read before the images are replaced.
    const bool layer = &image == drawer->frameLayer.get();
    unmarkImage(drawer);
    noteAllChanged(drawer);
    if (image.size() == target.size() && image.format() == QImage::Format_RGB32) {
        // Same size: copy the pixels into the image it already has, so a
        // scrolling pass allocates nothing.
        copyArea(target, image, target.rect());
        drawer->imageShowsLayer = layer;
        return;
    }
    drawer->image.reset(new QImage(image.convertToFormat(QImage::Format_RGB32)));
    // convertToFormat may return an image that shares its pixels with the source when the format
    // already fits; detaching gives the drawer pixels of its own at once.
    drawer->image->detach();
    // Repeated because the first call used the old image's rectangle and the new one may be
    // larger.
    noteAllChanged(drawer);
    // Keeps the frame layer at the image's size, which y2dShowFrameLayer and
    // y2dSwapImageAndFrameLayer both compare. Its former content is lost.
    if (drawer->frameLayer->size() != image.size()) {
        drawer->frameLayer.reset(newImage(image.width(), image.height()));
        drawer->frameLayer->fill(drawer->backgroundColor);
        drawer->frameLayerDirty = false;
    }
}

// Makes the image equal the frame layer again at the least cost. The caller's changed area must
// cover what was altered in the layer since the image last showed it; with 3 marks and one new
// column, four small copies replace a full one.
void y2dShowFrameLayer(Y2dDrawer* drawer, const QRect& changed)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dShowFrameLayer", "!bufferMutex.tryLock()");
    QImage& target = *drawer->image;
    const QImage& layer = *drawer->frameLayer;
    if (!drawer->imageShowsLayer || layer.size() != target.size() || layer.format() != QImage::Format_RGB32
        || target.format() != QImage::Format_RGB32) {
        y2dSetImage(drawer, layer);
        return;
    }
    // What was drawn over the layer goes first, then what the layer changed.
    for (const QRect& mark : drawer->imageMarks) {
        copyArea(target, layer, mark);
        noteChanged(drawer, mark);
    }
    drawer->imageMarks.clear();
    copyArea(target, layer, changed);
    noteChanged(drawer, changed);
}

// Exchanges the two images without copying pixels. A false result, for differing sizes or formats,
// leaves both as they were.
bool y2dSwapImageAndFrameLayer(Y2dDrawer* drawer)
{
    Q_ASSERT_X(drawer->rawLocked, "y2dSwapImageAndFrameLayer", "!bufferMutex.tryLock()");
    if (drawer->image->size() != drawer->frameLayer->size()
        || drawer->image->format() != drawer->frameLayer->format())
        return false;
    // The owning pointers trade places, so a QImage pointer fetched earlier from y2dImage now
    // refers to the frame layer and has to be fetched again.
    std::swap(drawer->image, drawer->frameLayer);
    // The new layer is the former image: it may hold anything.
    drawer->frameLayerDirty = true;
    unmarkImage(drawer);
    noteAllChanged(drawer);
    return true;
}
