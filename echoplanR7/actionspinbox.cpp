/*
 * Implements an action shown as a spin box in each container it is added to, with one value and
 * range common to all the boxes. The value is held in the action and copied to the boxes. While
 * mUpdating is set, their change signals are ignored, so only a change made in a box triggers the
 * action.
 */
#include "echoplanR7/actionspinbox.h"

#include <QIcon>
#include <QSpinBox>

ActionSpinBox::ActionSpinBox(QObject* parent)
    : QWidgetAction(parent)
{
    // The action starts disabled and must be enabled by its user.
    setEnabled(false);
}

ActionSpinBox::ActionSpinBox(const QString& text, QObject* parent)
    : ActionSpinBox(parent)
{
    setText(text);
}

ActionSpinBox::ActionSpinBox(const QIcon& icon, const QString& text, QObject* parent)
    : ActionSpinBox(text, parent)
{
    setIcon(icon);
}

ActionSpinBox::~ActionSpinBox() = default;

void ActionSpinBox::setValue(int value)
{
    // The former state is restored at the end, so a call made during another update does not lift
    // the guard early.
    const bool updating = mUpdating;
    mUpdating = true;
    mValue = value;
    for (const QPointer<QSpinBox>& box : qAsConst(mSpinBoxes)) {
        if (box)
            box->setValue(mValue);
    }
    mUpdating = updating;
}

void ActionSpinBox::setRange(int min, int max)
{
    const bool updating = mUpdating;
    mUpdating = true;
    mMin = min;
    mMax = max;
    for (const QPointer<QSpinBox>& box : qAsConst(mSpinBoxes)) {
        if (box) {
            box->setRange(mMin, mMax);
            // Narrowing the range clamps the number in the box, but mValue keeps the full one. A
            // value of 50 shows as 10 in a range of 0 to 10 and as 50 again once the range is 0 to
            // 100.
            box->setValue(mValue);
        }
    }
    mUpdating = updating;
}

void ActionSpinBox::slotActionValueChanged(int value)
{
    if (mUpdating)
        return;
    mValue = value;
    // The other spin boxes of the action follow without triggering again.
    setValue(value);
    // Triggers last, when the stored value and the boxes have been updated.
    activate(QAction::Trigger);
}

QWidget* ActionSpinBox::createWidget(QWidget* parent)
{
    mUpdating = true;
    auto* box = new QSpinBox(parent);
    mSpinBoxes.append(box);
    box->setRange(mMin, mMax);
    box->setValue(mValue);
    box->setEnabled(isEnabled());
    box->setToolTip(toolTip());
    // Connected after the range and value are set, so filling a new box does not reach the slot.
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ActionSpinBox::slotActionValueChanged);
    mUpdating = false;
    return box;
}

void ActionSpinBox::deleteWidget(QWidget* widget)
{
    // Counts down because removeAt() shifts the entries behind the removed one.
    for (int i = mSpinBoxes.size() - 1; i >= 0; --i) {
        if (!mSpinBoxes.at(i) || mSpinBoxes.at(i).data() == widget)
            mSpinBoxes.removeAt(i);
    }
    QWidgetAction::deleteWidget(widget);
}
