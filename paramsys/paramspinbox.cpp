#include "paramsys/paramspinbox.h"

namespace zel {
namespace param {

ParamSpinBox::ParamSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
}

QValidator::State ParamSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    double value = 0.0;
    return readNumber(input, &value) ? QValidator::Intermediate : QValidator::Invalid;
}

bool ParamSpinBox::typedValue(double* value) const
{
    return readNumber(text(), value);
}

bool ParamSpinBox::readNumber(QString text, double* value) const
{
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double number = locale().toDouble(text, &ok);
    if (ok)
        *value = number;
    return ok;
}

} // namespace param
} // namespace zel
