// Runs the body of a slot, an event or a paint handler so that no exception
// leaves it: Qt's event loop cannot carry one. A caught exception is logged
// with where it happened.
#pragma once

#include "ylib/logexceptions.h"

#include <QLatin1String>

namespace commonui {

template <class F> void guardedCall(const char* where, F&& body) noexcept
{
    zel::logger::logExceptions(QLatin1String(where), std::forward<F>(body));
}

} // namespace commonui
