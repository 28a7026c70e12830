/*
 * Narrows the rectangle of a header cell to one half, chosen by the sign of its section number,
 * and lets the application's style draw the cell there. Other options pass through unchanged.
 */
#include "echoplanR7/annotations/extendedheaderstyle.h"

#include <QApplication>
#include <QStyleOptionHeader>

ExtendedHeaderStyle::ExtendedHeaderStyle() = default;

ExtendedHeaderStyle::~ExtendedHeaderStyle() = default;

QRect ExtendedHeaderStyle::halfOf(const QRect& rect, int section)
{
    QRect half = rect;
    // For a cell from row 0 to row 49, mid is 24: a band cell gets rows 0 to 24 and a section gets
    // rows 24 to 49, so both include row 24.
    const int mid = rect.top() + (rect.bottom() - rect.top()) / 2;
    if (section >= 0)
        half.setTop(mid);
    else
        half.setBottom(mid);
    return half;
}

void ExtendedHeaderStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (!option)
        return;
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        // A copy: the caller's option is const, and halving it in place
        // would halve again when the application style calls back.
        QStyleOptionHeader half(*header);
        half.rect = halfOf(header->rect, header->section);
        QApplication::style()->drawControl(element, &half, painter, widget);
        return;
    }
    QApplication::style()->drawControl(element, option, painter, widget);
}
