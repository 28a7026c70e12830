// Long work off the GUI thread: the window goes on painting, the progress
// dialog appears only for work that takes long and cancels it, and what the
// work throws reaches the caller instead of ending the worker thread.
#include "ylib/longwork.h"

#include "dorvutils/exception.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using zel::LongWork;

namespace {

// A window that repaints as often as the event loop lets it.
class Painted : public QWidget
{
public:
    Painted()
    {
        resize(100, 100);
        QObject::connect(&mTimer, &QTimer::timeout, this, [this] { update(); });
        mTimer.start(10);
    }
    std::atomic<int> paints { 0 };

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }

private:
    QTimer mTimer;
};

QProgressDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Waits in the worker on a condition the GUI thread makes, bounded.
bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 20000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(LongWork, TheWindowPaintsAndTheDialogShowsAndCancelsLongWork)
{
    Painted window;
    window.show();
    std::atomic<bool> dialogSeen { false };
    std::atomic<int> paintsBefore { -1 };
    // The GUI side: once the dialog is up and the window painted meanwhile,
    // the user presses Cancel.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QProgressDialog* dialog = shownDialog();
        if (!dialog || paintsBefore < 0 || window.paints <= paintsBefore + 2)
            return;
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Copying"));
        dialogSeen = true;
        if (auto* cancel = dialog->findChild<QPushButton*>())
            cancel->click();
    });
    user.start(10);
    bool cancelled = false;
    Qt::HANDLE workThread = nullptr;
    const bool result = LongWork::run(
        QStringLiteral("Copying"), true,
        [&](const LongWork::Progress& progress) {
            workThread = QThread::currentThreadId();
            paintsBefore = window.paints.load();
            qint64 done = 0;
            // Goes on until the user cancels; a dialog never shown fails.
            const bool sawCancel = waitUntil([&] { return !progress(++done, 1000000); });
            return sawCancel && dialogSeen;
        },
        &cancelled);
    EXPECT_TRUE(result);
    EXPECT_TRUE(cancelled);
    EXPECT_NE(workThread, QThread::currentThreadId());
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST(LongWork, ShortWorkShowsNothingAndAFailureReachesTheCaller)
{
    std::atomic<bool> sawDialog { false };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { sawDialog = sawDialog || shownDialog(); });
    watch.start(5);
    bool cancelled = true;
    EXPECT_TRUE(LongWork::run(
        QStringLiteral("Short"), true, [](const LongWork::Progress& p) { return p(1, 1); }, &cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(sawDialog);
    try {
        LongWork::run(QStringLiteral("Failing"), false,
            [](const LongWork::Progress&) -> bool { throw zel::Exception(QStringLiteral("disk gone"), zel::Exception::SeverityMissing); });
        ADD_FAILURE() << "no exception";
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("disk gone"));
    }
    // Reports outside the GUI thread run in place and reach the observer.
    QList<qint64> seen;
    LongWork::setObserver([&](const QString&, qint64 done, qint64) {
        seen << done;
        return done < 2;
    });
    std::thread other([&] {
        bool stopped = false;
        LongWork::run(
            QStringLiteral("Elsewhere"), true,
            [](const LongWork::Progress& p) { return p(1, 3) && p(2, 3) && p(3, 3); }, &stopped);
        EXPECT_TRUE(stopped);
    });
    other.join();
    LongWork::setObserver({});
    EXPECT_EQ(seen, (QList<qint64> { 1, 2 }));
}

// The window the dialog would have taken as parent goes while the work
// runs (the program closes it): the dialog is no part of it.
TEST(LongWork, AWindowDeletedDuringTheWorkLeavesTheDialogWhole)
{
    auto* window = new Painted;
    window->show();
    QApplication::setActiveWindow(window);
    QPointer<QWidget> watched(window);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (shownDialog() && watched)
            delete watched.data();
    });
    closer.start(10);
    const bool result = LongWork::run(QStringLiteral("Recovering"), true, [&](const LongWork::Progress& progress) {
        qint64 done = 0;
        return waitUntil([&] { return progress(++done, 1000000) && !watched; });
    });
    EXPECT_TRUE(result);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(shownDialog(), nullptr);
}

// A message posted while the work runs is shown once the work has ended,
// never inside the work's loop, where the progress dialog would come over
// it and neither could go.
TEST(LongWork, AMessagePostedDuringTheWorkWaitsForItsEnd)
{
    std::atomic<bool> working { true };
    std::atomic<bool> dialogUp { false };
    int boxesDuringWork = 0;
    int boxesAfterWork = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        dialogUp = dialogUp || shownDialog();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++(working ? boxesDuringWork : boxesAfterWork);
            box->done(QMessageBox::Ok);
        }
    });
    user.start(10);
    zel::gui::MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("The recording could not be recovered."));
    LongWork::run(QStringLiteral("Recovering"), false, [&](const LongWork::Progress& progress) {
        qint64 done = 0;
        return waitUntil([&] { return progress(++done, 1000000) && dialogUp; });
    });
    working = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxesAfterWork > 0; }, 10000));
    EXPECT_EQ(boxesDuringWork, 0);
    EXPECT_EQ(boxesAfterWork, 1);
}

} // namespace
