#pragma once

#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QSpinBox;

// An action shown as a spin box wherever it is placed. A user's change of
// any of its spin boxes stores the value and triggers the action; the
// action's own setValue and setRange never trigger it. Value and range are
// kept apart from the widgets, so a spin box made later starts from them.
class ActionSpinBox : public QWidgetAction
{
    Q_OBJECT
public:
    explicit ActionSpinBox(QObject* parent);
    ActionSpinBox(const QString& text, QObject* parent);
    ActionSpinBox(const QIcon& icon, const QString& text, QObject* parent);
    ~ActionSpinBox() override;

    void setValue(int value);
    // The stored value is not clamped; the spin boxes show it clamped.
    void setRange(int min, int max);
    int value() const { return mValue; }
    int minimum() const { return mMin; }
    int maximum() const { return mMax; }

public slots:
    void slotActionValueChanged(int value);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void deleteWidget(QWidget* widget) override;

private:
    // Set while the action itself writes into its spin boxes.
    bool mUpdating = false;
    int mValue = 0;
    int mMin = 0;
    int mMax = 1;
    QList<QPointer<QSpinBox>> mSpinBoxes;
};
