/*
 * Turns mangled type names into readable ones through the C++ ABI demangler.
 */
#include "ylib/demangledname.h"

#include <cxxabi.h>

#include <cstdlib>

namespace zel {

QString demangledName(const char* mangledName, bool keepNamespace)
{
    if (!mangledName)
        return QString();
    int status = 0;
    // With a null buffer the result comes from malloc, so it is released with free, once copied.
    char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    if (status != 0 || !demangled) {
        std::free(demangled);
        return QString();
    }
    QString name = QString::fromLatin1(demangled);
    std::free(demangled);
    if (!keepNamespace)
        name.remove(QStringLiteral("zel::"), Qt::CaseSensitive);
    return name;
}

} // namespace zel
