/*
 * Paints a header in two layers: the base class draws the sections, then paintGroupBand() walks
 * them in visual order and draws one cell over each run that shares a group text.
 * ExtendedHeaderStyle keeps the layers apart, as it puts cells with section -1 in the upper half
 * and the others in the lower. The extra height from sizeHint() makes room for the band.
 */
#include "echoplanR7/annotations/extendedheaderview.h"

#include "echoplanR7/annotations/extendedheaderstyle.h"

#include "ylib/logexceptions.h"

#include <QPainter>
#include <QStyleOptionHeader>

ExtendedHeaderView::ExtendedHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , mHeaderStyle(new ExtendedHeaderStyle)
{
    // QWidget::setStyle() does not take ownership, so the destructor has to delete the style,
    // after detaching it from the widget.
    setStyle(mHeaderStyle);
}

ExtendedHeaderView::~ExtendedHeaderView()
{
    setStyle(nullptr);
    delete mHeaderStyle;
}

QSize ExtendedHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + 25);
    return size;
}

QString ExtendedHeaderView::groupText(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::UserRole).toString() : QString();
}

void ExtendedHeaderView::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    zel::logger::logExceptions(QStringLiteral("ExtendedHeaderView::paintEvent"), [this] { paintGroupBand(); });
}

void ExtendedHeaderView::paintGroupBand()
{
    if (count() == 0)
        return;
    QPainter painter(viewport());
    for (int i = 0; i < count(); ++i) {
        painter.save();
        const int logical = logicalIndex(i);
        const int left = sectionViewportPosition(logical);
        // QRect corners are inclusive, hence the -1: a section 50 wide at 0 covers 0 to 49.
        QRect rect(QPoint(left, 0), QPoint(left + sectionSize(logical) - 1, viewport()->height() - 1));
        const QString text = groupText(logical);
        // Widths 50, 30 and 20 with texts A, A, B give one cell from 0 to 79 and a second from 80
        // to 99. Equal texts that are not neighbours on screen get separate cells, so moving a
        // section can split a group.
        while (i + 1 < count() && groupText(logicalIndex(i + 1)) == text) {
            rect.setRight(rect.right() + sectionSize(logicalIndex(i + 1)));
            ++i;
        }
        // After the merge, i stands at the last section of the run, and that section decides the
        // cell's position below.
        paintGroupCell(&painter, rect, logicalIndex(i), text);
        painter.restore();
    }
}

void ExtendedHeaderView::paintGroupCell(QPainter* painter, const QRect& rect, int logicalIndex, const QString& text)
{
    // A hidden section has size 0, which puts right one less than left; there is nothing to draw.
    if (rect.left() > rect.right() || rect.top() > rect.bottom())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    option.rect = rect;
    option.textAlignment = defaultAlignment();
    option.iconAlignment = Qt::AlignVCenter;
    option.text = textElideMode() == Qt::ElideNone
        ? text
        : fontMetrics().elidedText(text, textElideMode(), rect.width() - 4);
    // Saved because the style may move the brush origin while drawing.
    const QPointF brushOrigin = painter->brushOrigin();
    const int visual = visualIndex(logicalIndex);
    if (count() == 1)
        option.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0)
        option.position = QStyleOptionHeader::Beginning;
    else if (visual == count() - 1)
        option.position = QStyleOptionHeader::End;
    else
        option.position = QStyleOptionHeader::Middle;
    option.orientation = Qt::Horizontal;
    // Section -1 marks a band cell for the style.
    option.section = -1;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->setBrushOrigin(brushOrigin);
}
