#pragma once

#include <QString>
#include <QVariant>

namespace zel::enums {

// The integer of whatever registered enumeration a variant holds, for code
// that only has the variant (action choices, view tags).
struct EnumValue
{
    explicit EnumValue(const QVariant& variant);

    // Registered, and value within the registered texts.
    bool isValid() const;
    // The registered display text of value, or a shared empty text.
    const QString& text() const;
    // text() translated for the user; empty when not valid.
    QString uiText() const;

    int value = 0;
    int userType = 0;
};

} // namespace zel::enums
