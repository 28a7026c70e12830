#include "ylib/longwork.h"

#include "dorvutils/threadname.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace zel {
namespace {

QMutex sObserverLock;
LongWork::Observer sObserver;

bool observe(const QString& label, qint64 done, qint64 total)
{
    QMutexLocker lock(&sObserverLock);
    return !sObserver || sObserver(label, done, total);
}

} // namespace

void LongWork::setObserver(Observer observer)
{
    QMutexLocker lock(&sObserverLock);
    sObserver = std::move(observer);
}

bool LongWork::run(const QString& label, bool cancellable, const Work& work, bool* cancelled)
{
    std::atomic<bool> cancel { false };
    std::atomic<qint64> done { 0 };
    std::atomic<qint64> total { 0 };
    const Progress progress = [&](qint64 d, qint64 t) {
        done.store(d);
        total.store(t);
        if (!observe(label, d, t) && cancellable)
            cancel.store(true);
        return !cancel.load();
    };
    auto* gui = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!gui || QThread::currentThread() != gui->thread()) {
        const bool result = work(progress);
        if (cancelled)
            *cancelled = cancel.load();
        return result;
    }

    QEventLoop loop;
    std::atomic<bool> finished { false };
    bool result = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        sync::thread::SetName(QStringLiteral("long work"));
        // Nothing leaves the thread: what the work throws is thrown again
        // on the calling thread.
        try {
            result = work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        finished.store(true);
        // Wakes the waiting loop below.
        QMetaObject::invokeMethod(
            &loop, [] {}, Qt::QueuedConnection);
    });

    // Messages posted meanwhile wait for the end of the work: a box shown
    // inside this loop would lie under the modal dialog, neither able to go
    // before the other.
    const gui::MessageBox::QueueHold heldMessages;
    // Busy until the work tells its total. A top-level window of its own:
    // the window active at the start may be closed and deleted while the
    // work runs, and must not take the dialog with it.
    QProgressDialog dialog(label, QString(), 0, 0, nullptr);
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    if (cancellable)
        dialog.setCancelButtonText(QCoreApplication::translate("LongWork", "Cancel"));
    dialog.setMinimumDuration(500);
    dialog.setValue(0);
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        if (cancellable && dialog.wasCanceled())
            cancel.store(true);
        const qint64 of = total.load();
        if (of > 0 && dialog.maximum() == 0)
            dialog.setMaximum(1000);
        if (of > 0)
            dialog.setValue(int(qBound<qint64>(0, done.load() * 1000 / of, 999)));
    });
    tick.start();
    // Until the dialog shows, input is held back: a hidden modal dialog
    // blocks nothing, and a click elsewhere must not act in the middle of
    // the work. Timers and paints go on.
    while (!finished.load()) {
        const QEventLoop::ProcessEventsFlags flags
            = dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        loop.processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
    worker.join();
    tick.stop();
    dialog.hide();
    if (cancelled)
        *cancelled = cancel.load();
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

} // namespace zel
