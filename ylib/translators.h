#pragma once

#include "ylib/qtcatalogue.h"

#include <QTranslator>
#include <QtGlobal>

// The application's three translators, empty until the language preference
// loads them. main installs them in this order, so that a text is looked up
// in the embedded vocabulary first, then in the program's texts, then in Qt's.
namespace zel {
namespace gui {

extern Q_DECL_EXPORT QtCatalogue qtTranslator;
extern Q_DECL_EXPORT QTranslator appTranslator;
extern Q_DECL_EXPORT QTranslator embeddedTranslator;

} // namespace gui
} // namespace zel
