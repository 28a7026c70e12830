/*
 * Answers a lookup from the loaded catalogue, with a second try under another context for platform
 * theme texts only.
 */
#include "ylib/qtcatalogue.h"

#include <cstring>

namespace zel {
namespace gui {

QString QtCatalogue::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // Null means not found. The context is tested before strcmp, which must not get a null
    // pointer.
    if (!text.isNull() || !context || std::strcmp(context, "QPlatformTheme") != 0)
        return text;
    return QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
}

} // namespace gui
} // namespace zel
