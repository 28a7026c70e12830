#pragma once

#include <QTranslator>
#include <QtGlobal>

namespace zel {
namespace gui {

// Qt's own catalogue of the interface language. Some languages' catalogues
// were written for an older Qt and keep the standard buttons' words
// ("Cancel", "Save"...) under the dialog button box, where Qt 5 now asks the
// platform theme: asked there in vain, this answers from the older place.
class Q_DECL_EXPORT QtCatalogue : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace gui
} // namespace zel
