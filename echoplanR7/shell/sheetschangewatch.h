#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

// Tells when the user changes what a file stores of its window: the sheets,
// their views, cursors, gates and annotations. The views settle on their own
// for a while after a file opens (their own cursors, options, positions), so
// the document taken at opening is no measure of the user's work. Instead
// the document is taken just before each input of the user in the window,
// its docks, menus and dialogs (a press, a key, a wheel turn, a drop) and
// compared once that input (or the release that ends it) has been handled.
// Until the user acts, nothing has changed.
class SheetsChangeWatch : public QObject
{
    Q_OBJECT
public:
    // `document` gives the stored form of the sheets (empty without a file);
    // `changed` runs once when a change is found.
    SheetsChangeWatch(QWidget* window, std::function<QByteArray()> document, std::function<void()> changed);
    ~SheetsChangeWatch() override;

    // Commands triggered without an input (by the program's callers) are
    // compared with the document taken at the last reset.
    void watchAction(QAction* action);
    // The sheets are as stored (a file attached, opened or saved): nothing
    // has changed since.
    void reset();
    // Runs a comparison still due now; whether a change was found.
    bool hasChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool concerns(QObject* watched) const;
    void takeBaseline();
    void scheduleCheck();
    void check();

    QPointer<QWidget> mWindow;
    std::function<QByteArray()> mDocument;
    std::function<void()> mChanged;
    QByteArray mAtReset;
    QByteArray mBefore;
    bool mResetTaken = false;
    bool mBaselineTaken = false;
    bool mCheckDue = false;
    bool mFound = false;
};
