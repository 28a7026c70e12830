#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QTimer;
class QWidget;

// Tells whether what a file stores of its window (the sheets, their views,
// cursors, gates and annotations) differs from what it stored last: the
// document taken when the file was attached, opened or saved, as the sheets
// settle on their own until the user's first input or command (the views of
// a recording just saved as a data file measure at their cursors and make
// their extraction cursors as its data arrives). The document
// itself is compared, however it came to change (a drag, a typed value
// written after its editor closed, a sheet removed behind a question, a
// layout dropped onto a pane); the user's inputs in the window, its
// commands and its return to the front only say when to look again, and a
// comparison is also made whenever the answer is asked for. A document
// back as stored is no change any more.
class SheetsChangeWatch : public QObject
{
    Q_OBJECT
public:
    // `document` gives the stored form of the sheets (empty without a file);
    // `changed` runs when the answer turns, with the new answer.
    SheetsChangeWatch(QWidget* window, std::function<QByteArray()> document, std::function<void(bool)> changed);
    ~SheetsChangeWatch() override;

    // A command that can change the sheets: looked at once it has done its
    // work, also what it queued.
    void watchAction(QAction* action);
    // The sheets are as stored (a file attached, opened or saved): nothing
    // has changed since.
    void reset();
    // Compares now; whether the sheets differ from the stored ones.
    bool hasChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool concerns(QObject* watched) const;
    void scheduleCheck();
    void check();

    QPointer<QWidget> mWindow;
    std::function<QByteArray()> mDocument;
    std::function<void(bool)> mChanged;
    QTimer* mLater = nullptr;
    QByteArray mStored;
    bool mCheckDue = false;
    // Since the last reset, no input and no command yet.
    bool mSettling = false;
    bool mDiffers = false;
};
