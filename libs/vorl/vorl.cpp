#include "vorl/vorl.h"

namespace zel {
namespace vorl {

QString version()
{
    static const QString tag = [] {
        const QString supplied = QStringLiteral(VORL_BUILD_TAG);
        return supplied.isEmpty() ? QStringLiteral("v0.0") : supplied;
    }();
    return tag;
}

int frameVersion()
{
    return 1;
}

} // namespace vorl
} // namespace zel
