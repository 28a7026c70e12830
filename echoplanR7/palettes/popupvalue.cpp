/*
 * Keeps one number and draws its text centred; setting a value schedules a repaint, which formats
 * the number afresh.
 */
#include "echoplanR7/palettes/popupvalue.h"

#include "ylib/logexceptions.h"

#include <QPainter>

PopupValue::PopupValue(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    resize(50, 15);
}

PopupValue::~PopupValue() = default;

void PopupValue::setValue(double value)
{
    mValue = value;
    update();
}

QString PopupValue::text() const
{
    // Rounds instead of truncating: 2.7 gives "3".
    return QString::number(mValue, 'f', 0);
}

void PopupValue::paintEvent(QPaintEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("PopupValue::paintEvent"), [this] {
        // The painter is local to the lambda, so it has ended before the base handler runs.
        QPainter painter(this);
        painter.setFont(QFont(QStringLiteral("Helvetica"), 8, 75));
        painter.drawText(rect(), Qt::AlignCenter, text());
    });
    QWidget::paintEvent(event);
}
