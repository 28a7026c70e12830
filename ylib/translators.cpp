#include "ylib/translators.h"

namespace zel {
namespace gui {

QtCatalogue qtTranslator;
QTranslator appTranslator;
QTranslator embeddedTranslator;

} // namespace gui
} // namespace zel
