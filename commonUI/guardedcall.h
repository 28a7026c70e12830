// Runs the body of a slot, an event or a paint handler so that no exception
// leaves it: Qt's event loop cannot carry one. A caught exception is logged
// with where it happened and its severity.
#pragma once

#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <QString>

#include <exception>

namespace commonui {

template <class F>
void guardedCall(const char* where, F&& body) noexcept
{
    try {
        body();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("%1: %2 (severity %3)")
                               .arg(QLatin1String(where), e.message())
                               .arg(int(e.severity())));
    } catch (const std::exception& e) {
        zel::logger::error(QStringLiteral("%1: %2").arg(QLatin1String(where), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        zel::logger::error(QStringLiteral("%1: unknown exception").arg(QLatin1String(where)));
    }
}

} // namespace commonui
