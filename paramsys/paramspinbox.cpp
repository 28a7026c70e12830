#include "paramsys/paramspinbox.h"

namespace zel {
namespace param {

namespace {

// The editor's text without its prefix, suffix and surrounding spaces.
QString bareText(QString text, const QString& prefix, const QString& suffix)
{
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    return text.trimmed();
}

} // namespace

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
    if (readNumber(input, &value))
        return QValidator::Intermediate;
    // A sign on its own begins a number: refusing it would turn "-5" into
    // "5" without a word, where the delegate says what "-5" was limited to.
    const QString text = bareText(input, prefix(), suffix());
    const bool sign = text == locale().negativeSign() || text == locale().positiveSign();
    return sign ? QValidator::Intermediate : QValidator::Invalid;
}

bool ParamSpinBox::typedValue(double* value) const
{
    return readNumber(text(), value);
}

bool ParamSpinBox::readNumber(QString text, double* value) const
{
    text = bareText(text, prefix(), suffix());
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
