#pragma once

#include <QString>
#include <QtGlobal>

#include <typeinfo>

namespace zel {

// The readable name of a type from its run-time (mangled) type name: what
// "%1::%2" messages show, the "class" attribute of parameter XML and the key
// of the class factories. Every "zel::" is removed, also inside template
// arguments, unless keepNamespace is true. A name that cannot be demangled
// gives the empty string.
Q_DECL_EXPORT QString demangledName(const char* mangledName, bool keepNamespace = false);

// Convenience for a static type.
template <typename T> QString demangledName(bool keepNamespace = false)
{
    return demangledName(typeid(T).name(), keepNamespace);
}

} // namespace zel
