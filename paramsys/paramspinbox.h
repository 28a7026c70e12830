// The number editor of parameter cells: keeps a typed number outside its
// limits as the user's text, so that the delegate can say what it was
// limited to instead of refusing the keystrokes without a word.
#pragma once

#include <QDoubleSpinBox>

namespace zel {
namespace param {

class ParamSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit ParamSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;

    // The number in the editor's text, limits not applied; false when the
    // text holds none.
    bool typedValue(double* value) const;

private:
    bool readNumber(QString text, double* value) const;
};

} // namespace param
} // namespace zel
