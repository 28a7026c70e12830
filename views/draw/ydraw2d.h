#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QVector>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

class QPainter;
class QWidget;

// The off-screen drawing buffer of a 2D view: its image, a scratch layer of
// the same size for the scrolling stages, a pen and a font. The view thread's
// render stages draw into the image through the y2d functions below; the
// view's paint copies it to the widget with y2dBlit, mirrored as the view's
// orientation asks, so that every stage draws in one orientation.
//
// One thread at a time uses a drawer (the view's data lock sees to it); the
// buffer mutex only detects a breach: a guarded function that finds it taken
// logs "<function>() MUTEX LOCKED" and draws nothing.
class Q_DECL_EXPORT Y2dDrawer
{
public:
    Y2dDrawer(QWidget* gc, int width, int height);
    ~Y2dDrawer();
    Y2dDrawer(const Y2dDrawer&) = delete;
    Y2dDrawer& operator=(const Y2dDrawer&) = delete;

    // The widget that maps coordinates; not owned.
    QWidget* gc = nullptr;
    QPen pen;
    int bytesPerPixel = 4;
    quint8 penWidth = 1;
    QRgb penColor = 0x00FFFFFF;
    QRgb backgroundColor = 0;
    bool penDashed = false;
    int currentX = 0;
    int currentY = 0;
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImage> frameLayer;
    // Whether the frame layer may hold more than the background: a clear
    // fills it only then (it is handed out only through y2dFrameLayer).
    bool frameLayerDirty = true;
    // Whether the image is the frame layer plus only what was drawn into it
    // through the drawing functions since, within imageMarks: then showing
    // the layer again needs only the lines it changed and those marks.
    bool imageShowsLayer = false;
    std::vector<QRect> imageMarks;
    // The part of the image changed since y2dTakeChanged last gave it, in
    // image coordinates: what the widget must show again.
    QRect changed;
    // Raw writes since y2dLock, and whether their writer said where.
    bool rawWritten = false;
    bool rawDeclared = false;
    QFont font;
    std::mutex bufferMutex;
    bool mirrorHorizontal = false;
    bool mirrorVertical = false;
    // Set between y2dLock and y2dUnlock; the raw accessors require it.
    bool rawLocked = false;
    // The painter of the widget paint in progress, which the Direct
    // functions draw with (Qt paints a widget only inside its paint event).
    QPainter* paintPainter = nullptr;
    bool directWarned = false;
};

Q_DECL_EXPORT void y2dResizeDrawer(Y2dDrawer* drawer, QWidget* gc, int width, int height);
Q_DECL_EXPORT void y2dClearBuffer(Y2dDrawer* drawer);

Q_DECL_EXPORT void y2dSetPenSettings(Y2dDrawer* drawer, QRgb color, quint8 width, bool dashed);
Q_DECL_EXPORT void y2dRestorePen(Y2dDrawer* drawer, const QPen& pen);
Q_DECL_EXPORT void y2dSetFont(Y2dDrawer* drawer, const QFont& font);
Q_DECL_EXPORT void y2dMoveTo(Y2dDrawer* drawer, int x, int y);

Q_DECL_EXPORT QPen y2dPen(const Y2dDrawer* drawer);
Q_DECL_EXPORT QFont y2dFont(const Y2dDrawer* drawer);
Q_DECL_EXPORT int y2dBytesPerPixel(const Y2dDrawer* drawer);
Q_DECL_EXPORT int y2dByteCount(const Y2dDrawer* drawer);
Q_DECL_EXPORT void y2dSetMirror(Y2dDrawer* drawer, bool horizontal, bool vertical);
Q_DECL_EXPORT bool y2dMirrorHorizontal(const Y2dDrawer* drawer);
Q_DECL_EXPORT bool y2dMirrorVertical(const Y2dDrawer* drawer);
Q_DECL_EXPORT void y2dSetBackgroundColor(Y2dDrawer* drawer, QRgb color);
Q_DECL_EXPORT QRgb& y2dBackgroundColor(Y2dDrawer* drawer);

// Into the image, with the drawer's pen.
Q_DECL_EXPORT void y2dDrawLine(Y2dDrawer* drawer, int x, int y);
Q_DECL_EXPORT void y2dDrawBox(Y2dDrawer* drawer, int x, int y, int width, int height);
// start and end in 1/64 degree.
Q_DECL_EXPORT void y2dDrawArc(Y2dDrawer* drawer, int cx, int cy, int r, int start, int end);
// At the baseline (x, y); pre-mirrored while the image is shown mirrored left
// to right, so that it reads correctly on the screen.
Q_DECL_EXPORT void y2dDrawText(Y2dDrawer* drawer, int x, int y, const QString& text);
Q_DECL_EXPORT void y2dDrawText(Y2dDrawer* drawer, int x, int y, const char* text);
// Fills polygon i with colour i (odd-even rule), outlined by the painter's
// default pen.
Q_DECL_EXPORT void y2dDrawPolygons(Y2dDrawer* drawer, const QList<QPolygonF>& polygons, const QList<QColor>& colors);

// Onto the widget, with the painter of the paint in progress; outside a
// paint they log once and draw nothing.
Q_DECL_EXPORT void y2dBeginPaint(Y2dDrawer* drawer, QPainter* painter);
Q_DECL_EXPORT void y2dEndPaint(Y2dDrawer* drawer);
Q_DECL_EXPORT void y2dDrawLineDirect(Y2dDrawer* drawer, int x, int y);
Q_DECL_EXPORT void y2dDrawSmoothLineDirect(Y2dDrawer* drawer, int x, int y);
// Drawn twice the line restores the widget.
Q_DECL_EXPORT void y2dDrawDifferenceLineDirect(Y2dDrawer* drawer, int x, int y, const QColor& color);
Q_DECL_EXPORT void y2dDrawBoxDirect(Y2dDrawer* drawer, int x, int y, int width, int height);
Q_DECL_EXPORT void y2dDrawArcDirect(Y2dDrawer* drawer, int cx, int cy, int r, int start, int end);
Q_DECL_EXPORT void y2dDrawTextDirect(Y2dDrawer* drawer, int x, int y, const QString& text);
Q_DECL_EXPORT void y2dDrawTextDirect(Y2dDrawer* drawer, int x, int y, const char* text);

// Draws the image (mirrored by the two flags) at (x, y): whole with width
// and height -1, else only its top-left width x height part. False when the
// buffer is in use.
Q_DECL_EXPORT bool y2dBlit(Y2dDrawer* drawer, int x, int y, int width, int height, QPainter* painter);
// As y2dBlit, with a picture of the buffer taken earlier (of its size)
// instead of the buffer.
Q_DECL_EXPORT bool y2dBlitPicture(
    Y2dDrawer* drawer, const QImage& picture, int x, int y, int width, int height, QPainter* painter);
// Draws only the parts of the image shown at (0, 0) that fall in `area` (in
// the painter's coordinates), mirrored by the two flags: a repaint of part of
// the widget copies that part and converts nothing else. False when the
// buffer is in use.
Q_DECL_EXPORT bool y2dBlitArea(Y2dDrawer* drawer, const QRegion& area, QPainter* painter);
// The part of the widget whose picture changed since the last call (the
// image's changed part, mirrored as it is shown), and forgets it. Empty:
// nothing to show again.
Q_DECL_EXPORT QRect y2dTakeChanged(Y2dDrawer* drawer);
Q_DECL_EXPORT void y2dMapFromGlobal(Y2dDrawer* drawer, int x, int y, int* outX, int* outY);
Q_DECL_EXPORT void y2dMapToGlobal(Y2dDrawer* drawer, int x, int y, int* outX, int* outY);

// Many lines, or a polyline, at once with the given pen: takes the buffer
// mutex (waiting), as the trace and curve stages do around their painting.
Q_DECL_EXPORT void y2dPaintLines(Y2dDrawer* drawer, const QVector<QLine>& lines, const QPen& pen);
Q_DECL_EXPORT void y2dPaintPolyline(Y2dDrawer* drawer, const QVector<QPoint>& points, const QPen& pen);

// Raw access for the stages that write pixels: between y2dLock and
// y2dUnlock only, and no guarded function in between. Pixels written through
// y2dImage or y2dPixels count as a change of the whole image unless the
// writer names the part it changed with y2dDeclareChanged before y2dUnlock.
Q_DECL_EXPORT void y2dLock(Y2dDrawer* drawer);
Q_DECL_EXPORT void y2dUnlock(Y2dDrawer* drawer);
Q_DECL_EXPORT QImage* y2dImage(Y2dDrawer* drawer);
Q_DECL_EXPORT QImage* y2dFrameLayer(Y2dDrawer* drawer);
// The image's first pixel; rows of image width pixels.
Q_DECL_EXPORT QRgb* y2dPixels(Y2dDrawer* drawer);
// The raw writes since y2dLock changed only `area` of the image (empty:
// nothing). Called more than once, the parts add up.
Q_DECL_EXPORT void y2dDeclareChanged(Y2dDrawer* drawer, const QRect& area);
// The image becomes a copy of the given one; another size resizes the
// scratch layer too (filled with the background colour).
Q_DECL_EXPORT void y2dSetImage(Y2dDrawer* drawer, const QImage& image);
// The image becomes a copy of the frame layer, which changed only within
// `changed` since it was last shown: when nothing but the drawing functions
// touched the image since, only that part and what they drew are copied,
// else the whole layer (as y2dSetImage).
Q_DECL_EXPORT void y2dShowFrameLayer(Y2dDrawer* drawer, const QRect& changed);
// The image and the frame layer trade places (same size only; false
// otherwise, nothing changed): the image shows what the layer held.
Q_DECL_EXPORT bool y2dSwapImageAndFrameLayer(Y2dDrawer* drawer);
