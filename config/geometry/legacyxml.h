#pragma once

#include <QDomElement>
#include <QString>

// What the readers of older part and weld elements share: numbers read and
// written in the C locale, and elements made in the document being read.

namespace zel::config::legacyxml {

// The stored text of a number: 15 significant digits, C locale, so that the
// reader of any locale reads it back exactly as the program wrote it.
QString numberText(double value);

// The number in "leafValue" of the element `path` below `element` (names
// separated by '/'); 0 when an element, the attribute or the number is
// missing.
double leafNumber(const QDomElement& element, const QString& path);

// A new element `name` in `parent`'s own document, appended to `parent`,
// with the attribute "leafValue" = `leafValue`.
QDomElement appendLeaf(QDomElement& parent, const QString& name, const QString& leafValue);

} // namespace zel::config::legacyxml
