#pragma once

#include "dorvutils/exception.h"

#include <QString>

#include <exception>

// The one guard of the entries that no exception may leave: slots, event and
// paint handlers, timer callbacks and thread functions, where Qt's event loop
// or the thread's start cannot carry one. Each entry says in `report` what it
// does with the failure's text (log it, keep it for the caller).

namespace zel {

// The failure being handled, told to `report` as text: called in a
// `catch (...)` clause, where a block has clauses of its own before it (a
// look-up that may fail quietly) or returns from inside its `try`.
template <class R> void reportCaught(R&& report) noexcept
{
    try {
        throw;
    } catch (const Exception& e) {
        report(e.message());
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(QStringLiteral("unknown exception"));
    }
}

template <class F, class R> void catchAll(F&& action, R&& report) noexcept
{
    try {
        action();
    } catch (...) {
        reportCaught(report);
    }
}

} // namespace zel
