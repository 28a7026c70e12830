#include "ylib/translators.h"

namespace zel {
namespace gui {

QTranslator qtTranslator;
QTranslator appTranslator;
QTranslator embeddedTranslator;

} // namespace gui
} // namespace zel
