/*
 * Catches at event dispatch what event handlers throw. The notify override wraps Qt's own delivery
 * and turns the exception into text; the static reportEscaped joins that text with the receiver's
 * class and the event type into one line, which goes to the log, to the message box and back to
 * the caller.
 */
#include "echoplanR7/shell/echoplanapplication.h"

#include "dorvutils/exception.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QEvent>
#include <QMetaEnum>

#include <exception>

EchoplanApplication::EchoplanApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool EchoplanApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const zel::Exception& e) {
        reportEscaped(receiver, event, QString::fromLocal8Bit(e.what()));
    } catch (const std::exception& e) {
        reportEscaped(receiver, event, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportEscaped(receiver, event, QStringLiteral("unknown exception"));
    }
    // Reached only after an exception: the event then counts as not handled.
    return false;
}

QString EchoplanApplication::reportEscaped(const QObject* receiver, const QEvent* event, const QString& what)
{
    const QString receiverClass = receiver ? QString::fromLatin1(receiver->metaObject()->className())
                                           : QStringLiteral("no receiver");
    QString eventType = QStringLiteral("no event");
    if (event) {
        const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        const char* name = types.valueToKey(event->type());
        // valueToKey answers null for a type without an enumerator of its own, such as an
        // application's own event; QEvent::User + 1 is thus shown as 1001.
        eventType = name ? QString::fromLatin1(name) : QString::number(int(event->type()));
    }
    const QString line = QStringLiteral("Exception escaped to the event loop (%1, %2): %3")
                             .arg(receiverClass, eventType, what);
    zel::logger::errorf("thread:\"%s\" - %s", zel::logger::threadName(), qPrintable(line));
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, what, QStringLiteral("Error"), line);
    return line;
}
