/*
 * Remembers each cause for the life of the process and passes only its first message on to the
 * logger function of the given level.
 */
#include "ylib/logonce.h"

#include "ylib/logger.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace zel {
namespace logger {

void logAt(int level, const QString& message)
{
    switch (level) {
    case LevelTrace:
        trace(message);
        break;
    case LevelDebug:
        debug(message);
        break;
    case LevelInfo:
        info(message);
        break;
    case LevelWarn:
        warn(message);
        break;
    case LevelError:
        error(message);
        break;
    default:
        fatal(message);
        break;
    }
}

bool logOnce(int level, const QString& cause, const QString& message)
{
    static QMutex mutex;
    static QSet<QString> causes;
    {
        // Released before the write, so logging never holds up other callers.
        QMutexLocker lock(&mutex);
        if (causes.contains(cause))
            return false;
        // Stored whatever the logger's minimum level: a message filtered out there still uses up
        // its cause.
        causes.insert(cause);
    }
    logAt(level, message);
    return true;
}

} // namespace logger
} // namespace zel
