#include "views/draw/cursors/ylabeldisplay.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QThread>

namespace {

// The box of a label's text, kept per text: measuring shapes the text, which
// cost as much as drawing it, and labels repeat from one paint to the next.
// The GUI thread's alone; another font or resolution starts it again.
QRect textBox(QPainter* painter, const QString& text)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return metrics.boundingRect(text);
    static QHash<QString, QRect> boxes;
    static QString boxesFont;
    static int boxesDpi = 0;
    const QString font = painter->font().key();
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    if (font != boxesFont || dpi != boxesDpi || boxes.size() > 512) {
        boxes.clear();
        boxesFont = font;
        boxesDpi = dpi;
    }
    auto found = boxes.constFind(text);
    if (found == boxes.constEnd())
        found = boxes.insert(text, metrics.boundingRect(text));
    return found.value();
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
    const QRect box = textBox(painter, text).translated(x, y).adjusted(-1, 0, 1, 0);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(Qt::white);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setOpacity(0.5);
    painter->drawRect(box);
    painter->setPen(Qt::black);
    painter->setOpacity(1.0);
    painter->drawText(x, y, text);
    painter->restore();
}
