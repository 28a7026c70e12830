#pragma once

#include <QString>
#include <QtGlobal>

namespace zel {
namespace logger {

// Writes message at level (a zel::logger::Level) the first time cause is
// given in this process and answers true; later calls with the same cause
// write nothing. For messages that would otherwise repeat per frame or per
// render: the cause names what failed and the state it failed in, so that a
// new situation is logged again.
Q_DECL_EXPORT bool logOnce(int level, const QString& cause, const QString& message);

// Writes message at a level chosen at run time (a zel::logger::Level;
// anything above Error, or below Trace, is written as fatal).
Q_DECL_EXPORT void logAt(int level, const QString& message);

} // namespace logger
} // namespace zel
