// The message queue in a process with only a core application (console
// tools, non-GUI tests): queued messages are logged, no widget is touched.
#include "ylib/messagebox.h"

#include "ylib/logger.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QThread>

using ::testing::HasSubstr;
using zel::gui::MessageBox;

TEST(MessageQueueWithoutWidgets, PostedMessagesAreLogged)
{
    ASSERT_EQ(QCoreApplication::instance()->metaObject()->className(), std::string("QCoreApplication"));
    const int oldLevel = zel::logger::level();
    zel::logger::setLevel(zel::logger::LevelInfo);
    testing::internal::CaptureStderr();
    MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("damaged prefs"), QStringLiteral("title"),
                            QStringLiteral("line 3"));
    QThread* worker = QThread::create(
        [] { MessageBox::postMessage(QMessageBox::Warning, QStringLiteral("from a worker")); });
    worker->start();
    worker->wait();
    delete worker;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr("damaged prefs (line 3)"));
    EXPECT_THAT(err, HasSubstr("from a worker"));

    // The queue is empty again: the same message is logged once more.
    testing::internal::CaptureStderr();
    MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("damaged prefs"), QString(), QStringLiteral("line 3"));
    QCoreApplication::processEvents();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged prefs (line 3)"));
    zel::logger::setLevel(oldLevel);
}
