#pragma once

#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <QString>

#include <exception>

namespace zel::logger {

// Runs `action` and logs any exception it throws at error level, as
// "Failed in <where>  : <message>": for the entries that no exception may
// leave (slots, event and paint handlers, timer callbacks), where Qt's event
// loop cannot carry one.
template <class F> void logExceptions(const QString& where, F&& action) noexcept
{
    try {
        action();
    } catch (const Exception& e) {
        error(QStringLiteral("Failed in %1  : %2").arg(where, e.message()));
    } catch (const std::exception& e) {
        error(QStringLiteral("Failed in %1  : %2").arg(where, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        error(QStringLiteral("Failed in %1  : unknown exception").arg(where));
    }
}

} // namespace zel::logger
