// How a view starts and ends in its session: the palette it is made with,
// and its link to a live file's frames, which it undoes without a false
// alarm when it never made one.
#include "viewfixture.h"

#include "config/prefs.h"
#include "testsupport/capturedstderr.h"

namespace viewtest {
namespace {

class ViewStartEnd : public ViewFixture
{
protected:
    static config::Prefs* prefs() { return static_cast<config::Prefs*>(param::System::instance()->prefs()); }
    static QString optionText(YView* view, const char* name)
    {
        Transaction guard(true);
        return (*view->viewEntry()->options())[QLatin1String(name)]->variantValue().toString();
    }
};

// The palette menu and the properties can only show a named palette: a
// view names its mode's preferred one from the start, frame or none.
TEST_F(ViewStartEnd, AViewIsMadeWithThePreferredPaletteOfItsMode)
{
    config::File* file = dataFile(QStringLiteral("preferred"), 1);
    for (const char* preferred : {"TOFD", "Grayscale"}) {
        SCOPED_TRACE(preferred);
        {
            Transaction guard;
            prefs()->defaultPalette.setValue(BaseType<QString>(QLatin1String(preferred)));
        }
        TestNcView view(file->objectName(), scanOf(file));
        EXPECT_EQ(optionText(&view, "palette"), QLatin1String(preferred));
        view.disconnectDataFeed();
    }
    Transaction guard;
    prefs()->defaultPalette.setValue(BaseType<QString>(QStringLiteral("Rainbow")));
}

// Only a link to the live frames that will not go is a fault; a view whose
// thread never linked has nothing to undo.
TEST_F(ViewStartEnd, ALiveViewUnlinksFromTheFramesWithoutAFalseAlarm)
{
    config::File* live = openFile(QStringLiteral("unlink"), 4, 256);
    session::Session* s = sessionOf(live);
    const int receivers = s->frameReceiverCount();

    // Made and dropped before its thread ran: never linked.
    std::string errors = capturedErrors([&] {
        TestNcView view(live->objectName(), scanOf(live));
        EXPECT_FALSE(view.viewThread()->receivesLiveFrames());
        view.disconnectDataFeed();
    });
    EXPECT_EQ(errors.find("Can't disconnect view from session stream"), std::string::npos) << errors;
    EXPECT_EQ(s->frameReceiverCount(), receivers);

    // Playing and linked: it unlinks, quietly. Others join the receivers
    // when the file plays: count them once the view has linked.
    TestNcView* view = makeView(live);
    ASSERT_TRUE(setUserState(live, enums::UserState::Play));
    ASSERT_TRUE(waitUntil([&] { return view->viewThread()->receivesLiveFrames(); }, 10000));
    const int playing = s->frameReceiverCount();
    errors = capturedErrors([&] { destroy(view); });
    EXPECT_EQ(errors.find("Can't disconnect view from session stream"), std::string::npos) << errors;
    EXPECT_EQ(s->frameReceiverCount(), playing - 1);
    setUserState(live, enums::UserState::Stop);
}

} // namespace
} // namespace viewtest
