#pragma once

#include <QWidget>

// The small label above a colour stop of the ramp editor: the stop's value
// without decimals.
class PopupValue : public QWidget
{
    Q_OBJECT
public:
    explicit PopupValue(QWidget* parent);
    ~PopupValue() override;

    double value() const { return mValue; }
    void setValue(double value);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mValue = 0.0;
};
