#include "views/draw/cursors/ylabeldisplay.h"

#include "views/draw/cursors/axislines.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QThread>
#include <QTransform>

#include <cmath>

namespace {

// A label's text as the GUI thread keeps it: its box, and the text shaped
// once. Measuring and shaping cost as much as drawing, and labels repeat
// from one paint to the next.
struct Shaped
{
    QRect box;
    QStaticText text;
    qreal ascent = 0.0;
};

// The entry of a text, kept per text on the GUI thread; null elsewhere.
// Another font or resolution starts the cache again.
const Shaped* shapedText(QPainter* painter, const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    static QHash<QString, Shaped> texts;
    static QFont textsFont;
    static int textsDpi = 0;
    // Compared by value: the font's key is a text built anew on every call.
    const QFont& font = painter->font();
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    if (font != textsFont || dpi != textsDpi || texts.size() > 512) {
        texts.clear();
        textsFont = font;
        textsDpi = dpi;
    }
    auto found = texts.constFind(text);
    if (found == texts.constEnd()) {
        Shaped shaped;
        const QFontMetrics metrics = painter->fontMetrics();
        shaped.box = metrics.boundingRect(text);
        shaped.text = QStaticText(text);
        shaped.text.setTextFormat(Qt::PlainText);
        shaped.ascent = QFontMetricsF(painter->font(), painter->device()).ascent();
        found = texts.insert(text, shaped);
    }
    return &found.value();
}

// Whether the shaped text draws the pixels drawText draws: the raster engine
// under no transformation but a whole-pixel translation. Anything else is
// drawn as it always was.
bool drawsShapedLikeText(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform& t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

} // namespace

YLabelDisplay::~YLabelDisplay() = default;

void YLabelDisplay::drawLabel(QPainter* painter, int x, int y, const QString& text)
{
    if (!painter)
        return;
    painter->save();
    QFont font;
    font.setPointSize(10);
    painter->setFont(font);
    const Shaped* shaped = shapedText(painter, text);
    const QRect measured = shaped ? shaped->box : painter->fontMetrics().boundingRect(text);
    const QRect box = measured.translated(x, y).adjusted(-1, 0, 1, 0);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(Qt::white);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setOpacity(0.5);
    axislines::drawRect(painter, box);
    painter->setPen(Qt::black);
    painter->setOpacity(1.0);
    // The base line at y: the shaped text is placed by its top.
    if (shaped && drawsShapedLikeText(painter))
        painter->drawStaticText(QPointF(x, y - shaped->ascent), shaped->text);
    else
        painter->drawText(x, y, text);
    painter->restore();
}
