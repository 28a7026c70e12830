#include "echoplanR7/shell/sheetschangewatch.h"

#include "ylib/logexceptions.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

SheetsChangeWatch::SheetsChangeWatch(QWidget* window, std::function<QByteArray()> document,
                                     std::function<void()> changed)
    : QObject(window)
    , mWindow(window)
    , mDocument(std::move(document))
    , mChanged(std::move(changed))
{
    qApp->installEventFilter(this);
}

SheetsChangeWatch::~SheetsChangeWatch()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void SheetsChangeWatch::watchAction(QAction* action)
{
    connect(action, &QAction::triggered, this, [this] {
        zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: a command"), [this] {
            if (mFound)
                return;
            // A command the user chose came with its press; one the program
            // triggered is measured from the reset.
            if (!mBaselineTaken) {
                mBefore = mResetTaken ? mAtReset : mDocument();
                mBaselineTaken = true;
            }
            scheduleCheck();
            // The views take commands through queued connections: the
            // comparison the input scheduled can run before the command has
            // done its work. One more comes after whatever the command
            // queued, whichever of its connections runs first.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: a comparison"), [this] { check(); });
                });
            });
        });
    });
}

void SheetsChangeWatch::reset()
{
    mFound = false;
    mBaselineTaken = false;
    mCheckDue = false;
    mBefore.clear();
    mAtReset = mDocument();
    mResetTaken = true;
}

bool SheetsChangeWatch::hasChanged()
{
    if (mCheckDue)
        check();
    return mFound;
}

bool SheetsChangeWatch::concerns(QObject* watched) const
{
    if (!mWindow)
        return false;
    // Its docks, menus and dialogs lie below the window.
    for (QObject* o = watched; o; o = o->parent()) {
        if (o == mWindow)
            return true;
    }
    return false;
}

bool SheetsChangeWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    // Comes to the focus widget before a key triggers a command.
    case QEvent::ShortcutOverride:
        if (!mFound && watched->isWidgetType() && concerns(watched)) {
            zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: an input"), [this] {
                takeBaseline();
                scheduleCheck();
            });
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        // A drag changes between its press and its release.
        if (!mFound && mBaselineTaken && watched->isWidgetType() && concerns(watched))
            scheduleCheck();
        break;
    default:
        break;
    }
    return false;
}

void SheetsChangeWatch::takeBaseline()
{
    // While a comparison is due, the baseline of its input stays.
    if (mCheckDue)
        return;
    mBefore = mDocument();
    mBaselineTaken = true;
}

void SheetsChangeWatch::scheduleCheck()
{
    if (mCheckDue)
        return;
    mCheckDue = true;
    // After what the input set going: queued commands run first.
    QTimer::singleShot(0, this, [this] {
        zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: a comparison"), [this] {
            if (mCheckDue)
                check();
        });
    });
}

void SheetsChangeWatch::check()
{
    mCheckDue = false;
    if (mFound || !mBaselineTaken)
        return;
    // An input made while the window showed no file (the press that opens
    // one from a menu) changed no file's sheets.
    if (mBefore.isEmpty() || mDocument() == mBefore)
        return;
    mFound = true;
    mChanged();
}
