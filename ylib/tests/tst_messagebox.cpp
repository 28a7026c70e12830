// The message-box service: the queue, de-duplication, blocking boxes.
#include "ylib/messagebox.h"

#include "ylib/logger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <thread>

using zel::gui::MessageBox;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Answers every message box that appears, recording what it showed.
class BoxAnswerer
{
public:
    // The default answer, Ok, means "press whatever `reply` holds now", so a test can change
    // `reply` from box to box. Any other value given here is pressed whatever `reply` says.
    explicit BoxAnswerer(QMessageBox::StandardButton fixed = QMessageBox::Ok) : mAnswer(fixed)
    {
        // The timer fires in whichever event loop is running, so a box is answered even while the
        // test is stuck inside a blocking MessageBox call.
        QObject::connect(&mTimer, &QTimer::timeout, [this] { answerBox(); });
        mTimer.start(5);
    }

    // These four lists grow by one entry per box, so the same index in each describes the same
    // box.
    QStringList texts;
    QStringList titles;
    QList<int> flags;
    QList<bool> hadParent;
    // Runs while the box is on screen, before it is answered.
    std::function<void(QMessageBox*)> onShow;
    QMessageBox::StandardButton reply = QMessageBox::Ok;

    // Runs the event loop until `count` boxes were answered, then a little
    // longer so that a box too many would show.
    bool waitFor(int count, int timeoutMs = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        // `count` is the total since construction, not the number of new boxes: after waitFor(2),
        // one more box is awaited with waitFor(3). The result is false both when too few boxes
        // came in time and when too many did.
        while (texts.size() < count && clock.elapsed() < timeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return texts.size() == count;
    }

private:
    void answerBox()
    {
        // Other modal dialogs fail this cast and are left open, which the test with a plain
        // QDialog relies on.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If onShow runs an event loop, the timer fires again before this call has ended; mBusy
        // keeps the same box from being recorded and answered twice.
        if (!box || !box->isVisible() || mBusy)
            return;
        mBusy = true;
        texts << box->text();
        titles << box->windowTitle();
        flags << int(box->windowFlags() & 0xffff);
        hadParent << (box->parentWidget() != nullptr);
        if (onShow)
            onShow(box);
        // A box without the wanted button gets its first one pressed instead, so it cannot stay
        // open and block the test. value(0) gives null for a box with no buttons, hence the second
        // check.
        QAbstractButton* button = box->button(mAnswer == QMessageBox::Ok ? reply : mAnswer);
        if (!button)
            button = box->buttons().value(0);
        if (button)
            button->click();
        mBusy = false;
    }

    QTimer mTimer;
    QMessageBox::StandardButton mAnswer;
    bool mBusy = false;
};

} // namespace

// Posts count as duplicates when icon, text and detail agree; parent and title play no part. Of
// the four posts the second and third are dropped, and the Critical one stays because its icon
// differs, which makes two boxes.
TEST(MessageBox, PostedDuplicatesAreDroppedWhilePending)
{
    BoxAnswerer answerer;
    QWidget parent;
    MessageBox::postMessage(QMessageBox::Warning, QStringLiteral("disk full"), QStringLiteral("T"), QString(), &parent);
    MessageBox::postMessage(QMessageBox::Warning, QStringLiteral("disk full"), QStringLiteral("T"));
    MessageBox::postMessage(QMessageBox::Warning, QStringLiteral("disk full"), QStringLiteral("other title"));
    MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("disk full"), QStringLiteral("T"));
    // While the first box is on screen an identical post is still dropped.
    bool reposted = false;
    answerer.onShow = [&](QMessageBox*) {
        // Only the first box reposts. By the time the second is up the first has closed, so the
        // same post would be accepted as new and give a third box.
        if (!reposted)
            MessageBox::postMessage(QMessageBox::Warning, QStringLiteral("disk full"), QStringLiteral("T"));
        reposted = true;
    };
    EXPECT_TRUE(answerer.waitFor(2));
    EXPECT_THAT(answerer.texts, ElementsAre("disk full", "disk full"));
    EXPECT_THAT(answerer.titles, ElementsAre("T", "T"));
    EXPECT_THAT(answerer.hadParent, ElementsAre(false, false)); // always top-level
    // The mask keeps the low nine bits, so the hints above them do not affect the comparison.
    EXPECT_EQ(answerer.flags.value(0) & 0x1ff, 0x103); // Qt adds the title and menu hints

    // Once closed, the same message shows again; an empty title is the application's name.
    answerer.onShow = nullptr;
    MessageBox::postMessage(QMessageBox::Warning, QStringLiteral("disk full"), QString());
    ASSERT_TRUE(answerer.waitFor(3));
    EXPECT_EQ(answerer.titles.last(), QCoreApplication::applicationName());
}

TEST(MessageBox, WorkerPostsAppearInOrderOneAfterTheOther)
{
    BoxAnswerer answerer;
    int maxOpen = 0;
    answerer.onShow = [&](QMessageBox*) {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += (qobject_cast<QMessageBox*>(w) && w->isVisible()) ? 1 : 0;
        // Sampled each time a box is up, counting that box too: 1 means they never overlapped, 2
        // would mean two were visible together.
        maxOpen = std::max(maxOpen, open);
    };
    std::thread worker([] {
        for (int i = 0; i < 5; ++i)
            MessageBox::postMessage(QMessageBox::Information, QStringLiteral("m%1").arg(i), QStringLiteral("w"));
    });
    // The GUI thread is blocked here, so postMessage must return without waiting for it, and all
    // five posts are made before the test runs its event loop.
    worker.join();
    ASSERT_TRUE(answerer.waitFor(5));
    EXPECT_THAT(answerer.texts, ElementsAre("m0", "m1", "m2", "m3", "m4"));
    EXPECT_EQ(maxOpen, 1);
}

TEST(MessageBox, QueueWaitsForAnotherModalDialogHoweverItEnds)
{
    enum class End { Finished, Hidden, Destroyed };
    for (End end : {End::Finished, End::Hidden, End::Destroyed}) {
        SCOPED_TRACE(int(end));
        BoxAnswerer answerer;
        auto* dialog = new QDialog;
        dialog->setModal(true);
        dialog->show();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        const QString text = QStringLiteral("after dialog %1").arg(int(end));
        MessageBox::postMessage(QMessageBox::Information, text, QStringLiteral("t"));
        // Nothing may show while the dialog is up: the call waits 200 ms, settles for 100 ms more
        // and returns false with 0 boxes instead of 1. The next check rules out that false came
        // from too many boxes.
        EXPECT_FALSE(answerer.waitFor(1, 200));
        EXPECT_TRUE(answerer.texts.isEmpty());
        switch (end) {
        case End::Finished:
            dialog->accept();
            break;
        case End::Hidden:
            dialog->hide(); // no "finished"
            break;
        case End::Destroyed:
            delete dialog;
            // Cleared so that the delete at the end of the round, which frees the dialog in the
            // other two cases, does nothing here.
            dialog = nullptr;
            break;
        }
        ASSERT_TRUE(answerer.waitFor(1));
        EXPECT_EQ(answerer.texts.first(), text);
        delete dialog;
    }
}

TEST(MessageBox, BlockingBoxesAndTheirResults)
{
    BoxAnswerer answerer;
    EXPECT_EQ(MessageBox::information(QStringLiteral("info")), QMessageBox::Ok);
    EXPECT_EQ(MessageBox::warning(QStringLiteral("warn")), QMessageBox::Ok);
    EXPECT_EQ(MessageBox::error(QStringLiteral("err"), QStringLiteral("Own")), QMessageBox::Ok);
    // The first two calls gave no title and got one from their kind; a title that is given is
    // kept.
    EXPECT_THAT(answerer.titles, ElementsAre("Information", "Warning", "Own"));

    // The message on screen asked for again returns Cancel at once.
    QMessageBox::StandardButton nested = QMessageBox::NoButton;
    // The nested call must return without opening a box: mBusy is set while onShow runs, so a
    // second box would never be answered and the test would hang.
    answerer.onShow = [&](QMessageBox*) {
        nested = MessageBox::showMessage(QMessageBox::Warning, QStringLiteral("same"), QString(), QStringLiteral("d"));
    };
    EXPECT_EQ(MessageBox::showMessage(QMessageBox::Warning, QStringLiteral("same"), QString(), QStringLiteral("d")),
              QMessageBox::Ok);
    EXPECT_EQ(nested, QMessageBox::Cancel);
    // Must be cleared before the questions below. With another message on screen, the nested
    // "same" would no longer be a repeat and would open a box that nobody answers.
    answerer.onShow = nullptr;

    answerer.reply = QMessageBox::Yes;
    EXPECT_EQ(MessageBox::question(QStringLiteral("sure?")), QMessageBox::Yes);
    EXPECT_EQ(answerer.titles.last(), QStringLiteral("Question"));
    answerer.reply = QMessageBox::No;
    EXPECT_EQ(MessageBox::question(QStringLiteral("sure?")), QMessageBox::No);
    // Discard differs from the default button, Save, so the result can only come from the button
    // pressed.
    answerer.reply = QMessageBox::Discard;
    EXPECT_EQ(MessageBox::questionButtons(QStringLiteral("save?"), QStringLiteral("Q"),
                                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                          QMessageBox::Save),
              QMessageBox::Discard);
}

TEST(MessageBox, BoxShownInsideATransactionIsLoggedAndStillShown)
{
    // The log level and the transaction check outlive this test, so both are put back before the
    // expectations.
    const int oldLevel = zel::logger::level();
    zel::logger::setLevel(zel::logger::LevelInfo);
    MessageBox::setTransactionCheck([] { return true; });
    BoxAnswerer answerer;
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox::information(QStringLiteral("inside")), QMessageBox::Ok);
    const std::string err = testing::internal::GetCapturedStderr();
    MessageBox::setTransactionCheck(nullptr);
    zel::logger::setLevel(oldLevel);
    EXPECT_THAT(answerer.texts, ElementsAre("inside"));
    EXPECT_THAT(err, HasSubstr("ERROR"));
    EXPECT_THAT(err, HasSubstr("MAJOR ERROR, cannot show modal message during a transaction !!!!!!!!!!!!!!!!!"));
    EXPECT_FALSE(MessageBox::isInTransaction());
}

// The title is not an input of the key, which is why posts that differ only in title are merged.
TEST(MessageBox, KeyIsTextDetailAndIcon)
{
    const QByteArray k = MessageBox::messageKey(QMessageBox::Warning, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(k.size(), 20);
    EXPECT_EQ(k, MessageBox::messageKey(QMessageBox::Warning, QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_NE(k, MessageBox::messageKey(QMessageBox::Critical, QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_NE(k, MessageBox::messageKey(QMessageBox::Warning, QStringLiteral("a"), QStringLiteral("c")));
}

TEST(MessageBox, TestStandInsAnswerAndRecordWithoutBoxes)
{
    // Only here to notice a box that should not appear; its list must stay empty to the end.
    BoxAnswerer answerer;
    QList<MessageBox::Recorded> recorded;
    QStringList asked;
    MessageBox::setMessageRecorder([&recorded](const MessageBox::Recorded& m) { recorded.append(m); });
    MessageBox::setQuestionHook([&asked](const QString& text, const QString& title, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton defaultButton) {
        asked << text + QLatin1Char('|') + title + QLatin1Char('|') + QString::number(int(defaultButton));
        return QMessageBox::Yes;
    });
    MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("posted"), QStringLiteral("T"));
    MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("posted"), QStringLiteral("T"));
    EXPECT_EQ(MessageBox::error(QStringLiteral("shown")), QMessageBox::Ok);
    // The default passed is No while the hook returns Yes, so the result shows that the hook's
    // answer is used. The empty title reaches the hook as "Question".
    EXPECT_EQ(MessageBox::question(QStringLiteral("sure?"), QString(), QMessageBox::No), QMessageBox::Yes);
    // Gives a box that was queued in spite of the recorder the chance to show while the answerer
    // is watching.
    QCoreApplication::processEvents();
    MessageBox::setMessageRecorder({});
    MessageBox::setQuestionHook({});
    // Each post is recorded at once, the duplicate too: nothing is pending.
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded[0].icon, QMessageBox::Critical);
    EXPECT_EQ(recorded[0].title, QStringLiteral("T"));
    EXPECT_EQ(recorded[2].text, QStringLiteral("shown"));
    EXPECT_EQ(recorded[2].title, QStringLiteral("Error"));
    EXPECT_THAT(asked, ElementsAre(QStringLiteral("sure?|Question|%1").arg(int(QMessageBox::No))));
    EXPECT_TRUE(answerer.texts.isEmpty());
}
