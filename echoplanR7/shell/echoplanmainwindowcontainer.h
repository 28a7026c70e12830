#pragma once

#include <QList>
#include <QObject>
#include <QString>

class EchoplanMainWindow;

// The one process-wide list of main windows, in the order they were created.
// It creates a window, closes one, and quits them all; it never owns a
// window: a closed window deletes itself later. A file handed over by a
// second start reaches the active window, else the newest, once.
class EchoplanMainWindowContainer : public QObject
{
    Q_OBJECT
public:
    static EchoplanMainWindowContainer* instance();

    // Creates, registers and shows a window named "MainWindow_<count>";
    // it opens `path` when that names an existing file or session.
    EchoplanMainWindow* createMainWindow(const QString& path);
    bool isOnlyWindow() const { return mMainWindows.size() == 1; }
    const QList<EchoplanMainWindow*>& mainWindows() const { return mMainWindows; }

    // The window a hand-over goes to: the active one, else the newest.
    EchoplanMainWindow* handOverTarget() const;

signals:
    // A handed-over file has reached its window.
    void messageDelivered(EchoplanMainWindow* window, const QString& path);

public slots:
    void closeMainWindow(EchoplanMainWindow* mainWindow, bool bDelete);
    void closeMainWindow(EchoplanMainWindow* mainWindow);
    // Asks once whether to save the files of all windows with unsaved work,
    // then closes every window; a refusing window stays open.
    void quit();
    // A file handed over by a second start; it waits while a modal dialog is
    // open, then goes to one window.
    void handleMessageReceived(const QString& path);

private:
    EchoplanMainWindowContainer() = default;
    void deliverWhenFree(const QString& path, int attempt);

    QList<EchoplanMainWindow*> mMainWindows;
};
