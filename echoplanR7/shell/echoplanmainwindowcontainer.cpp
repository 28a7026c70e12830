/*
 * Keeps the main windows in one list, through which windows are created, closed, quit and given
 * paths. A new window is listed before it is shown or receives its path, and closeMainWindow takes
 * it off only once its close has succeeded. handOverTarget chooses both the parent of quit's save
 * question and the receiver of a handed-over path.
 */
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

EchoplanMainWindowContainer* EchoplanMainWindowContainer::instance()
{
    static EchoplanMainWindowContainer container;
    return &container;
}

EchoplanMainWindow* EchoplanMainWindowContainer::createMainWindow(const QString& path)
{
    // Counted before the new window joins the list: the first is MainWindow_0.
    const QString name = QStringLiteral("MainWindow_%1").arg(mMainWindows.size());
    auto* window = new EchoplanMainWindow(nullptr, name, QString());
    mMainWindows.append(window);
    QApplication::setActiveWindow(window);
    window->setVisible(true);
    // Opened once the window is listed, so that a session that opens further
    // windows finds this one first.
    if (!path.isEmpty())
        window->handleMessageReceived(path);
    return window;
}

EchoplanMainWindow* EchoplanMainWindowContainer::handOverTarget() const
{
    for (EchoplanMainWindow* window : mMainWindows) {
        if (window->isActiveWindow())
            return window;
    }
    // Null when no window is listed; deliverWhenFree then delivers nothing and emits no signal.
    return mMainWindows.isEmpty() ? nullptr : mMainWindows.last();
}

void EchoplanMainWindowContainer::closeMainWindow(EchoplanMainWindow* mainWindow, bool bDelete)
{
    if (!mainWindow)
        return;
    // A window that refuses to close stays listed and alive.
    if (!mainWindow->close())
        return;
    mMainWindows.removeOne(mainWindow);
    if (bDelete)
        mainWindow->deleteLater();
}

void EchoplanMainWindowContainer::closeMainWindow(EchoplanMainWindow* mainWindow)
{
    closeMainWindow(mainWindow, true);
}

void EchoplanMainWindowContainer::quit()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindowContainer::quit"), [this] {
        // The loops walk a copy, so a close that changes mMainWindows cannot disturb them.
        const QList<EchoplanMainWindow*> windows = mMainWindows;
        QStringList fileIds;
        for (EchoplanMainWindow* window : windows) {
            if (!window->currentFileId().isEmpty())
                fileIds << window->currentFileId();
        }
        QWidget* parent = handOverTarget();
        if (!EchoplanMainWindow::askToSaveFiles(fileIds, parent))
            return;
        // Closing one window may destroy another; its QPointer then turns null and the closing
        // loop skips it.
        QList<QPointer<EchoplanMainWindow>> guarded;
        for (EchoplanMainWindow* window : windows) {
            // Every window is marked before the first one closes; one that refuses loses the mark
            // again, so it does not outlast this quit.
            window->setSaveQuestionAsked(true);
            guarded << window;
        }
        for (const QPointer<EchoplanMainWindow>& window : qAsConst(guarded)) {
            if (window && !window->close())
                window->setSaveQuestionAsked(false);
        }
    });
}

void EchoplanMainWindowContainer::handleMessageReceived(const QString& path)
{
    deliverWhenFree(path, 0);
}

void EchoplanMainWindowContainer::deliverWhenFree(const QString& path, int attempt)
{
    // A modal dialog (a question, a file dialog) holds the user's attention:
    // the hand-over waits for it instead of opening windows behind it.
    if (QApplication::activeModalWidget()) {
        // Looks again every 200 ms while a modal dialog is open, about five times a second. The
        // path is captured by value because the caller's reference may be gone by then, and `this`
        // as context drops the call if the container is destroyed.
        QTimer::singleShot(200, this, [this, path, attempt] { deliverWhenFree(path, attempt + 1); });
        return;
    }
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindowContainer::deliverWhenFree"), [&] {
        if (EchoplanMainWindow* target = handOverTarget()) {
            zel::logger::infof("thread:\"%s\" - Handed over to %s: \"%s\"", zel::logger::threadName(),
                               qPrintable(target->objectName()), qPrintable(path));
            target->handleMessageReceived(path);
            target->raise();
            emit messageDelivered(target, path);
        }
    });
}
