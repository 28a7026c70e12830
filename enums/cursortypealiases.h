#pragma once

#include "enums/catalogue.h"

#include <QHash>
#include <QString>

#include <optional>

namespace zel::enums {

// The short names by which layout documents give the type of a cursor, gate
// or box: the display texts of CursorType without blanks and hyphens, in
// lower case, and six older names. Used by the View Layout XML reader and
// writer.
class CursorTypeAliases
{
public:
    CursorTypeAliases();

    // The cursor type of a normalised name (callers remove blanks and
    // hyphens and lower-case first); no value for an unknown name.
    std::optional<CursorType::E> value(const QString& name) const;
    // The name written for a cursor type; empty outside 0..16.
    QString name(int cursorType) const;

    // Removes every blank and hyphen and lower-cases, as the reader does.
    static QString normalized(const QString& text);

private:
    QHash<QString, short> mValues;
};

// Built at start-up, right after the catalogue; read-only afterwards.
extern const CursorTypeAliases cursorTypeAliases;

} // namespace zel::enums
