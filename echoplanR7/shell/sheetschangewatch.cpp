#include "echoplanR7/shell/sheetschangewatch.h"

#include "ylib/logexceptions.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

SheetsChangeWatch::SheetsChangeWatch(QWidget* window, std::function<QByteArray()> document,
                                     std::function<void(bool)> changed)
    : QObject(window)
    , mWindow(window)
    , mDocument(std::move(document))
    , mChanged(std::move(changed))
    , mLater(new QTimer(this))
{
    // A question box is a window of its own: while one is open, the change
    // it asks about has not been made yet.
    mLater->setSingleShot(true);
    mLater->setInterval(100);
    connect(mLater, &QTimer::timeout, this, [this] {
        zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: a comparison"), [this] { check(); });
    });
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
            // The command has run: what it changed is the user's.
            mSettling = false;
            scheduleCheck();
        });
    });
}

void SheetsChangeWatch::reset()
{
    mCheckDue = false;
    mLater->stop();
    mStored = mDocument();
    mSettling = true;
    if (mDiffers) {
        mDiffers = false;
        mChanged(false);
    }
}

bool SheetsChangeWatch::hasChanged()
{
    check();
    return mDiffers;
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
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    // The window comes to the front again when a question box of its own
    // closes: the answer may have changed the sheets.
    case QEvent::WindowActivate:
        // What the sheets did on their own since they were stored (the views
        // of a file just opened or saved place their cursors as its data
        // arrives) is as stored: the user's first input anywhere, before it
        // is handled, ends that.
        if (mSettling && event->type() != QEvent::WindowActivate && watched->isWidgetType()) {
            mSettling = false;
            zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: the sheets as settled"), [this] {
                if (!mStored.isEmpty())
                    mStored = mDocument();
            });
        }
        if (watched->isWidgetType() && concerns(watched)) {
            zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: an input"), [this] { scheduleCheck(); });
        }
        break;
    default:
        break;
    }
    return false;
}

void SheetsChangeWatch::scheduleCheck()
{
    if (mCheckDue)
        return;
    mCheckDue = true;
    // The input or command is handled first, then what it queued (the
    // views take commands through queued connections).
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            zel::logger::logExceptions(QStringLiteral("SheetsChangeWatch: a comparison"), [this] {
                if (mCheckDue)
                    check();
            });
        });
    });
}

void SheetsChangeWatch::check()
{
    mCheckDue = false;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !concerns(modal) && !mLater->isActive())
        mLater->start();
    // A window that showed no file when it was reset (the press that opens
    // one from a menu) stores nothing to differ from.
    const QByteArray now = mStored.isEmpty() ? QByteArray() : mDocument();
    const bool differs = !now.isEmpty() && now != mStored;
    if (differs == mDiffers)
        return;
    mDiffers = differs;
    mChanged(differs);
}
