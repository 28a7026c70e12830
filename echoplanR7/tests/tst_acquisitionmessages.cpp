// What stops or spoils a file's acquisition reaches the user in the window
// that shows the file, with its cause: each message the session raises, from
// any thread.
#include "filesfixture.h"

#include "session/session.h"

#include <QThread>

using namespace shelltest;

namespace {

class AcquisitionMessagesTest : public FilesFixture
{
};

TEST_F(AcquisitionMessagesTest, EveryMessageOfTheSessionIsShownInItsWindow)
{
    EchoplanMainWindow* window = newWindow();
    zel::config::File* file = attachNewFile(window, QStringLiteral("weld"));
    zel::session::Session* session = nullptr;
    {
        zel::param::Transaction guard(true);
        session = dynamic_cast<zel::session::Session*>(file->session());
    }
    ASSERT_NE(session, nullptr);
    const struct
    {
        const char* message;
        const char* details;
    } cases[] = {
        {"Recording stopped because of very low disk space.", "Critically Low Disk Space"},
        {"The recording could not be completed.", "Storage file \"x\" Error: Could not write frame"},
        {"Frames were lost during the acquisition.", "3 frames were not delivered"},
        {"An error occured while configuring the acquisition hardware.\nContact support for help.", "no unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        mPosted.clear();
        mPostedTitles.clear();
        mPostedDetails.clear();
        // The recorder and the frame delivery raise them off the GUI thread.
        QThread* raiser = QThread::create([&] { emit session->error(QLatin1String(c.message), QLatin1String(c.details)); });
        raiser->start();
        raiser->wait();
        delete raiser;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mPosted.isEmpty(); }, 5000));
        // The cause in the box's own text, not behind Show Details.
        EXPECT_EQ(mPosted, QStringList{QLatin1String(c.message) + QStringLiteral("\n\n") + QLatin1String(c.details)});
        EXPECT_EQ(mPostedTitles, QStringList{QStringLiteral("Acquisition")});
        EXPECT_EQ(mPostedDetails, QStringList{QString()});
    }
}

} // namespace
