#include "views/draw/cursors/ylabeldisplay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

YLabelDisplay::~YLabelDisplay() = default;

void YLabelDisplay::drawLabel(QPainter* painter, int x, int y, const QString& text)
{
    if (!painter)
        return;
    painter->save();
    QFont font;
    font.setPointSize(10);
    painter->setFont(font);
    const QRect box = painter->fontMetrics().boundingRect(text).translated(x, y).adjusted(-1, 0, 1, 0);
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
