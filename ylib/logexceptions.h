#pragma once

#include "dorvutils/catchall.h"
#include "ylib/logger.h"

#include <QString>

#include <utility>

namespace zel::logger {

// Runs `action` and logs any exception it throws at error level, as
// "Failed in <where>  : <message>": for the entries that no exception may
// leave (slots, event and paint handlers, timer callbacks), where Qt's event
// loop cannot carry one.
template <class F> void logExceptions(const QString& where, F&& action) noexcept
{
    catchAll(std::forward<F>(action),
        [&where](const QString& message) { error(QStringLiteral("Failed in %1  : %2").arg(where, message)); });
}

} // namespace zel::logger
