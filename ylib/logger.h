#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QWidget;

// The process-wide diagnostic output: one line per message on standard
// output (trace, debug, info) or standard error (warn, error, fatal),
// filtered by a minimum level kept in the settings key
// "ylogger/runTimeLevel". There is no log file.
//
// Formatted calls begin their format with "thread:\"%s\" - " and pass
// zel::logger::threadName() as the first argument, so that both families
// write lines of the same shape:
//   zel::logger::infof("thread:\"%s\" - opened %d files", zel::logger::threadName(), n);
namespace zel {
namespace logger {

// Levels are plain integers; a message of level L is written when level() <= L.
enum Level : int {
    LevelTrace = 0,
    LevelDebug = 1,
    LevelInfo = 2,
    LevelWarn = 3,
    LevelError = 4,
    LevelFatal = 5,
    LevelNone = 6
};

// Checks the program's settings files (programsettings.h), then reads the
// stored level (default 2) and logs what the check dropped. Until it runs
// nothing is written.
Q_DECL_EXPORT void init();
// The last step of main; messages logged afterwards are still written.
Q_DECL_EXPORT void shutdown();

Q_DECL_EXPORT int level();
// Sets the level for this process and stores it; any integer is accepted.
Q_DECL_EXPORT void setLevel(int level);

Q_DECL_EXPORT void trace(const QString& message);
Q_DECL_EXPORT void debug(const QString& message);
Q_DECL_EXPORT void info(const QString& message);
Q_DECL_EXPORT void warn(const QString& message);
Q_DECL_EXPORT void error(const QString& message);
// Only writes a line; it does not stop the program.
Q_DECL_EXPORT void fatal(const QString& message);

// printf-style; the formatted text is cut at 4095 characters.
Q_DECL_EXPORT void tracef(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
Q_DECL_EXPORT void debugf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
Q_DECL_EXPORT void infof(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
Q_DECL_EXPORT void warnf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
Q_DECL_EXPORT void errorf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
Q_DECL_EXPORT void fatalf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// The calling thread's name (its QThread object name, else its numeric id),
// computed once per thread and valid as long as the thread lives.
Q_DECL_EXPORT const char* threadName();
// The calling thread's line buffer (4096 bytes reserved on first use).
Q_DECL_EXPORT QByteArray& lineBuffer();

// Lets the user choose the minimum level (no menu opens it; for debugging).
Q_DECL_EXPORT void showLevelDialog(QWidget* parent);

} // namespace logger
} // namespace zel
