#include "ylib/logger.h"

#include "dorvutils/ysync.h"
#include "ylib/programsettings.h"

#include <QInputDialog>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zel {
namespace logger {

namespace {

const char* const settingsKey = "ylogger/runTimeLevel";
constexpr int lineBufferReserve = 4096;
// Longest formatted text; the formatter gets one byte more for its zero.
constexpr int maxFormattedLength = 4095;

// 9999 until init(): nothing at all is written before the stored level is known.
// Atomic so that a change by setLevel() is seen by other threads without a lock.
std::atomic<int> sLevel { 9999 };

const char* const levelWords[] = { "TRACE ", "DEBUG ", "INFO ", "WARN ", "ERROR ", "FATAL " };

struct ThreadState
{
    bool hasName = false;
    QByteArray name;
    bool hasBuffer = false;
    QByteArray buffer;
};

ThreadState& threadState()
{
    static thread_local ThreadState state;
    return state;
}

bool enabled(int messageLevel)
{
    return sLevel.load(std::memory_order_relaxed) <= messageLevel;
}

std::ostream& streamFor(int messageLevel)
{
    return messageLevel >= LevelWarn ? std::cerr : std::cout;
}

void writeLine(int messageLevel, const QByteArray& line)
{
    // Inserted as a zero-terminated string: a zero byte inside the message
    // ends the written line there.
    std::ostream& stream = streamFor(messageLevel);
    stream << line.constData();
    stream.flush();
}

void logText(int messageLevel, const QString& message)
{
    if (!enabled(messageLevel))
        return;
    // A cancelled thread must not stop in the middle of a log call.
    zel::sync::CancelStateGuard cancelGuard(PTHREAD_CANCEL_DISABLE);
    // One pass, so that "%1" inside the name or the message stays as it is.
    const QString text
        = QStringLiteral("thread:\"%1\" - %2").arg(QString::fromLocal8Bit(threadName()), message);
    QByteArray& line = lineBuffer();
    // resize, not clear: clear would give back the reserved bytes.
    line.resize(0);
    line.append(levelWords[messageLevel]);
    line.append(text.toLocal8Bit());
    line.append('\n');
    writeLine(messageLevel, line);
}

void logFormatted(int messageLevel, const char* format, va_list args)
{
    zel::sync::CancelStateGuard cancelGuard(PTHREAD_CANCEL_DISABLE);
    const char* word = levelWords[messageLevel];
    const int wordLength = int(std::strlen(word));
    QByteArray& line = lineBuffer();
    // The word, the formatted text with its zero, and the line feed.
    line.resize(wordLength + maxFormattedLength + 2);
    char* data = line.data();
    std::memcpy(data, word, size_t(wordLength));
    int length = std::vsnprintf(data + wordLength, size_t(maxFormattedLength + 1), format, args);
    // A formatting error reports a negative length: write the line without text
    // rather than index the buffer with it.
    if (length < 0)
        length = 0;
    else if (length > maxFormattedLength)
        length = maxFormattedLength;
    data[wordLength + length] = '\n';
    data[wordLength + length + 1] = '\0';
    writeLine(messageLevel, line);
}

// The stored level as a signed number, clamped to the levels that exist; a
// value that is no number gives 0.
int storedLevel()
{
    QSettings settings;
    bool ok = false;
    const qlonglong stored = settings.value(QLatin1String(settingsKey), 2).toLongLong(&ok);
    if (!ok)
        return LevelTrace;
    return int(qBound<qlonglong>(LevelTrace, stored, LevelNone));
}

const QStringList& levelItems()
{
    static const QStringList items
        = { QStringLiteral("trace"), QStringLiteral("debug"), QStringLiteral("info"), QStringLiteral("warn"),
              QStringLiteral("error"), QStringLiteral("fatal"), QStringLiteral("no logs") };
    return items;
}

} // namespace

void init()
{
    // The level is the first value the program reads at start: its settings
    // files are checked before, and what they lost is logged once the level
    // is known.
    const QStringList dropped = checkProgramSettings();
    sLevel.store(storedLevel(), std::memory_order_relaxed);
    for (const QString& line : dropped)
        warn(line);
}

void shutdown()
{
    // Nothing to release: every line is flushed when written, and later
    // messages are still written.
}

int level()
{
    return sLevel.load(std::memory_order_relaxed);
}

void setLevel(int newLevel)
{
    sLevel.store(newLevel, std::memory_order_relaxed);
    QSettings settings;
    settings.setValue(QLatin1String(settingsKey), newLevel);
}

void trace(const QString& message)
{
    logText(LevelTrace, message);
}
void debug(const QString& message)
{
    logText(LevelDebug, message);
}
void info(const QString& message)
{
    logText(LevelInfo, message);
}
void warn(const QString& message)
{
    logText(LevelWarn, message);
}
void error(const QString& message)
{
    logText(LevelError, message);
}
void fatal(const QString& message)
{
    logText(LevelFatal, message);
}

#define ZEL_LOGGER_FORMATTED(function, messageLevel)                                                         \
    void function(const char* format, ...)                                                                   \
    {                                                                                                        \
        if (!enabled(messageLevel))                                                                          \
            return;                                                                                          \
        va_list args;                                                                                        \
        va_start(args, format);                                                                              \
        logFormatted(messageLevel, format, args);                                                            \
        va_end(args);                                                                                        \
    }

ZEL_LOGGER_FORMATTED(tracef, LevelTrace)
ZEL_LOGGER_FORMATTED(debugf, LevelDebug)
ZEL_LOGGER_FORMATTED(infof, LevelInfo)
ZEL_LOGGER_FORMATTED(warnf, LevelWarn)
ZEL_LOGGER_FORMATTED(errorf, LevelError)
ZEL_LOGGER_FORMATTED(fatalf, LevelFatal)

#undef ZEL_LOGGER_FORMATTED

const char* threadName()
{
    ThreadState& state = threadState();
    if (!state.hasName) {
        const QThread* thread = QThread::currentThread();
        const QString objectName = thread ? thread->objectName() : QString();
        if (!objectName.isEmpty())
            state.name = objectName.toLocal8Bit();
        else
            state.name = QByteArray::number(qint32(::syscall(SYS_gettid)));
        state.hasName = true;
    }
    return state.name.constData();
}

QByteArray& lineBuffer()
{
    ThreadState& state = threadState();
    if (!state.hasBuffer) {
        state.buffer.reserve(lineBufferReserve);
        state.hasBuffer = true;
    }
    return state.buffer;
}

void showLevelDialog(QWidget* parent)
{
    const QStringList& items = levelItems();
    const int current = level();
    const QString chosen = QInputDialog::getItem(
        parent, QStringLiteral("Minimum log level"), QStringLiteral("new level"), items, current, true);
    if (chosen.isEmpty())
        return;
    const int chosenLevel = items.indexOf(chosen);
    if (chosenLevel != current)
        setLevel(chosenLevel);
}

} // namespace logger
} // namespace zel
