#pragma once

#include <QApplication>
#include <QString>

class QEvent;
class QObject;

// The program's application object. Its one addition is the last net under
// the event loop: an exception that escapes a handler is logged with the
// receiver's class and the event's type and shown in one critical box, and
// the program goes on instead of ending.
class EchoplanApplication : public QApplication
{
    Q_OBJECT
public:
    EchoplanApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Logs and posts what escaped; answers the text logged. Public so the
    // tests can reach it under another application object.
    static QString reportEscaped(const QObject* receiver, const QEvent* event, const QString& what);
};
