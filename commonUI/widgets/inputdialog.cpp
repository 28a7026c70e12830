#include "commonUI/widgets/inputdialog.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QValidator>

namespace zel::gui {

InputDialog::InputDialog(QWidget* parent, Qt::WindowFlags flags)
    : QInputDialog(parent, flags)
{
}

InputDialog::~InputDialog() = default;

void InputDialog::setValidator(QValidator* validator)
{
    for (QLineEdit* edit : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        edit->setValidator(validator);
}

namespace {

bool run(InputDialog& dialog, const QString& title, const QString& label, bool* ok)
{
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted;
}

} // namespace

QString InputDialog::getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                             int current, bool editable, bool* ok, Qt::WindowFlags flags)
{
    const QString initial = current >= 0 && current < items.size() ? items.at(current) : QString();
    InputDialog dialog(parent, flags);
    dialog.setComboBoxItems(items);
    dialog.setTextValue(initial);
    dialog.setComboBoxEditable(editable);
    return run(dialog, title, label, ok) ? dialog.textValue() : initial;
}

double InputDialog::getDouble(QWidget* parent, const QString& title, const QString& label, double value, double min,
                              double max, int decimals, bool* ok, Qt::WindowFlags flags)
{
    InputDialog dialog(parent, flags);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleRange(min, max);
    dialog.setDoubleValue(value);
    return run(dialog, title, label, ok) ? dialog.doubleValue() : value;
}

int InputDialog::getInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
                        int step, bool* ok, Qt::WindowFlags flags)
{
    InputDialog dialog(parent, flags);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(min, max);
    dialog.setIntValue(value);
    dialog.setIntStep(step);
    return run(dialog, title, label, ok) ? dialog.intValue() : value;
}

QString InputDialog::getText(QWidget* parent, const QString& title, const QString& label, QValidator* validator,
                             QLineEdit::EchoMode mode, const QString& text, bool* ok, Qt::WindowFlags flags,
                             Qt::InputMethodHints hints)
{
    InputDialog dialog(parent, flags);
    // The line edit is made by text mode; the validator needs it.
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text);
    dialog.setTextEchoMode(mode);
    dialog.setInputMethodHints(hints);
    dialog.resize(500, 75);
    if (validator)
        dialog.setValidator(validator);
    return run(dialog, title, label, ok) ? dialog.textValue() : QString();
}

void InputDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void InputDialog::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}

} // namespace zel::gui
