#pragma once

#include <QProxyStyle>

// The style of a grouped header: it draws every header cell through the
// application's style, ordinary sections in the lower half of their
// rectangle and group band cells (section -1) in the upper half.
class ExtendedHeaderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ExtendedHeaderStyle();
    ~ExtendedHeaderStyle() override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // The half of a header cell's rectangle that the cell of that section
    // takes: the lower half for a section, the upper one for a band cell.
    static QRect halfOf(const QRect& rect, int section);
};
