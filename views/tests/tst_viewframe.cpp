// The view frame on recorded files: its factory table and view creators,
// numbering, notifications, save, option availability, tags, rulers and
// palette ruler, and that no failure ends the program.
#include "stagefixture.h"
#include "viewfixture.h"
#include "yviewtestaccess.h"

#include "testsupport/capturedstderr.h"

#include "views/class/frame/paletteruler.h"
#include "views/class/frame/yviewinfobar.h"
#include "views/class/frame/yviewtag.h"
#include "views/class/viewthread.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewframe.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/process/cursorposprocess.h"
#include "views/process/limitsprocess.h"

#include "config/config.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/filemeasurementspool.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/tree/childsheet.h"
#include "layout/tree/layouttree_template.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/views/options/options2d.h"
#include "ylib/uipalettes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QSignalSpy>
#include <QSize>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Loads view records into real frames on recorded files and checks what comes out: numbers,
// titles, rulers, tags, painted pixels and saved records. The fixture first registers a creator
// for each class the factory table can make, so that a load builds a plain test view, or none once
// a flag is cleared. Its loader then sizes, loads and shows the frame, runs the event loop once
// and keeps the ownership, while the tests work on borrowed pointers. Options and preferences are
// reached inside a Transaction. Much of a frame's work arrives by posted events, so the tests run
// the event loop or wait on a condition before they check. The printer for sizes stands outside
// the namespace, where GoogleTest finds it beside QSize.
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace viewtest {
namespace {

using testsupport::occurrences;
using testsupport::stderrOf;

using VT = enums::View2dType;

// The view type each class of the factory table is made with here.
const std::map<QString, int>& classTypes()
{
    // Built by the lambda on the first call and handed out by reference afterwards, so the table
    // is walked once for the whole run and the order of the tests does not matter.
    static const std::map<QString, int> types = [] {
        std::map<QString, int> t;
        // Counting down lets the lowest type win where several share a class: were types 5 and 3
        // both made as one class, 5 would be stored first and 3 would overwrite it.
        for (int type = 45; type >= 0; --type) {
            const YViewFrame::FactoryRow row = YViewFrame::factoryRow(type);
            // Rows of the other kinds make no view, so they get no entry here and SetUp registers
            // no creator for them. The factory test expects such types to leave the list of
            // created classes empty.
            if (row.kind == YViewFrame::Creatable)
                t[QString::fromLatin1(row.className)] = type;
        }
        return t;
    }();
    return types;
}

// Counts the events of one type that reach an object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(int type)
        : mType(type)
    {
    }
    // Watches one object through installEventFilter. The first argument is unnamed because the
    // count does not tell objects apart: a counter put on two objects would add their events
    // together.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Compared as int because the frame's own event types are handed in as plain numbers, next
        // to built-in ones such as QEvent::Paint.
        if (int(event->type()) == mType)
            ++count;
        // Returning false passes the event on. Returning true would swallow it, and the paint or
        // ruler adjustment being counted would no longer take place.
        return false;
    }
    int count = 0;

private:
    int mType;
};

// A cursor of a given type for the tag groups: the base makes its session
// cursor, the manager takes it through initCursor.
class StubCursor : public YViewCursor
{
public:
    // The type stays open so that one class can stand for a gate, an angular cursor or an
    // extractor. The axis pair comes from the view's own cursor manager, so the cursor measures
    // along the axes that view has.
    StubCursor(YView* view, enums::CursorType::E type, const QString& className)
        : YViewCursor(-1, view, view->cursorManager().axisPair(), type, 1, false, className, true)
    {
    }
    // Empty on purpose: the tests want the session cursor behind the stub and do not minimise it.
    void Minimize() override {}
};

// Holds what a test needs around its frames: the creators in force, the frames it loaded and a log
// of the classes that were asked for. A frame pointer handed to a test is borrowed and ends with
// close() or TearDown.
class ViewFrameTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // One creator per class, not per type. The view it makes carries the type classTypes()
        // chose, so a record of another type that leads to the same class still yields a view of
        // that lowest type.
        for (const auto& entry : classTypes()) {
            const QString className = entry.first;
            const int type = entry.second;
            // The name and the type are captured by value, since the loop's copies end with each
            // round. The fixture is captured by pointer, so the log and the flag are read when a
            // view is asked for and a test may switch the flag between two loads.
            mRegistrations.emplace_back(
                className, [this, className, type](const QString& file, const QString& scan, const QString& cursor) {
                    // Logged before the flag is looked at: a creator that hands back null still
                    // shows that the frame asked for this class, which is what the factory test
                    // compares.
                    mCreated.append(className);
                    return mCreateViews ? static_cast<YView*>(new TestNcView(file, scan, cursor, type)) : nullptr;
                });
        }
    }
    void TearDown() override
    {
        // The frames go first, and with them the views they own, while the creators and the base's
        // set-up still stand. The creators point back at this fixture, so they go before it does
        // as well.
        mFrames.clear();
        // Ending a registration puts back whatever creator the class had before it, so nothing
        // registered here outlives the test.
        mRegistrations.clear();
        ViewFixture::TearDown();
    }

    // A context that is not live reopens recorded data. For a live one the encoder setup separates
    // the time-based case, 0, from the encoded case, 1; the same stored type can lead to a
    // different view class in each.
    static StLayoutContext context(bool live, int encoderSetup = 0)
    {
        StLayoutContext c;
        c.live = live;
        c.encoderSetup = encoderSetup;
        return c;
    }
    // The smallest record a frame loads from. With the default scan id of -1 no scan is named and
    // the frame settles on one itself: the save test reads back 0 after such a load. An id that is
    // given must exist, or no view is made.
    static StViewInfo record(config::File* file, int type, int scanId = -1)
    {
        StViewInfo info;
        info.className = QStringLiteral("YViewFrame");
        info.fileName = file->objectName();
        info.subType = type;
        info.scanId = scanId;
        return info;
    }

    // Takes a frame through the order an application would: size, load, show, one round of events.
    // The result may hold no view, so a test that needs one asserts it first. When the call is
    // made inside a capturing lambda, the frame is found again at the back of the list.
    YViewFrame* load(const StViewInfo& info, const StLayoutContext& c = context(false), int width = 400,
        int height = 300)
    {
        // Held by a unique_ptr until it joins the list, so that an exception out of loadViewInfo
        // destroys the frame instead of leaking it.
        auto frame = std::make_unique<YViewFrame>();
        // Sized before the load, so that the view is laid out for the size the test asked for and
        // not for a default followed by a resize.
        frame->resize(width, height);
        // loadViewInfo takes a pointer it may write through. The copy keeps the caller's record as
        // it was, so one record can be loaded again or compared later.
        StViewInfo copy = info;
        frame->loadViewInfo(&copy, c);
        frame->show();
        QCoreApplication::processEvents();
        // The list holds pointers, so when it grows it moves those and not the frames: an address
        // returned by an earlier load stays valid.
        mFrames.push_back(std::move(frame));
        return mFrames.back().get();
    }
    // Destroys one frame before the test ends, which also gives its number back. The caller's
    // pointer dangles afterwards. A pointer that is not in the list changes nothing.
    void close(YViewFrame* frame)
    {
        for (size_t i = 0; i < mFrames.size(); ++i)
            if (mFrames[i].get() == frame) {
                mFrames.erase(mFrames.begin() + long(i));
                return;
            }
    }

    // The frame must have a view, since the lookup goes through it. The guard here covers the
    // lookup alone and ends on return, so the callers below open one of their own for as long as
    // they read or write the option.
    static param::Param* optionOf(YViewFrame* frame, const char* name)
    {
        Transaction guard(true);
        return (*frame->view()->viewEntry()->options())[QLatin1String(name)];
    }
    // The value is copied into the returned variant while the guard still stands, so the caller
    // may use it without a Transaction.
    static QVariant valueOf(YViewFrame* frame, const char* name)
    {
        Transaction guard(true);
        return optionOf(frame, name)->variantValue();
    }
    // Asks whether the option applies to this view, which is separate from its value: an option
    // can be switched off and still hold one, as the palette of the TOFD view does in the
    // availability test.
    static bool enabledOf(YViewFrame* frame, const char* name)
    {
        Transaction guard(true);
        return optionOf(frame, name)->isApplicable();
    }
    static void setOption(YViewFrame* frame, const char* name, const QVariant& value)
    {
        Transaction guard;
        // The cast is unchecked, so the name has to belong to a leaf and not to a group. The
        // change is committed as the guard goes out of scope, and the frame hears of it after
        // that.
        static_cast<param::Leaf*>(optionOf(frame, name))->setVariantValue(value);
    }
    // The preferences belong to the process and not to a frame, so a change here counts for frames
    // already open and for those loaded later. Several tests put the value back before they end.
    static void setPreference(const char* name, const QVariant& value)
    {
        Transaction guard;
        (*param::System::instance()->prefs())[QLatin1String(name)]->setVariantValue(value);
    }
    // A gate of the frame's view, triggered by its peak; null if it could
    // not be made.
    static session::Gate* addPeakGate(YViewFrame* frame, const QString& shortName)
    {
        auto* stub = new StubCursor(frame->view(), enums::CursorType::Gate, QStringLiteral("Gate"));
        const QString name = frame->view()->cursorManager().initCursor(stub);
        // An empty name means the manager did not take the cursor. Leaving here comes before the
        // write guard, so nothing is opened for a gate that does not exist.
        if (name.isEmpty())
            return nullptr;
        Transaction guard;
        auto* gate = dynamic_cast<session::Gate*>((*frame->view()->session()->cursors())[name]);
        if (gate) {
            gate->shortName()->setVariantValue(shortName);
            // Trigger 0 is the peak, shown as "G1^" for a gate named G1. The tests later set 1,
            // the flank, which shows as "G1/".
            gate->triggeredBy()->setVariantValue(0u);
        }
        return gate;
    }
    // Reads the labels off the tag widgets themselves, so it reports what the bar holds and not
    // what it ought to hold. Hidden tags count too. The frame must already have an info bar.
    static QStringList tagLabels(YViewFrame* frame)
    {
        // Tags that were replaced wait for a deferred delete, which an ordinary processEvents call
        // may leave pending. Without this flush they would still be children of the bar, and the
        // old "G1^" would be listed beside the new "G1/".
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList labels;
        for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
            labels << tag->label();
        return labels;
    }

    std::vector<YViewCreators::Registration> mRegistrations;
    // Owns the frames that load() made. The frame loaded last is at the back.
    std::vector<std::unique_ptr<YViewFrame>> mFrames;
    // Class names in the order the frames asked for them. It grows across loads, so a test that
    // compares it clears it first.
    QStringList mCreated;
    // When false the creators still log the request but hand back null: the frame then takes a
    // number and has no view, which keeps tests about numbers and tables quick.
    bool mCreateViews = true;
};

// Runs without the fixture because the registry is reached through static calls and needs neither
// a file nor a frame. A class nobody registered gives null and no exception.
TEST(ViewCreators, RegistrationsReplaceAndRestoreAndUnknownClassesMakeNothing)
{
    EXPECT_FALSE(YViewCreators::contains(QStringLiteral("YNoSuchView")));
    EXPECT_EQ(YViewCreators::create(QStringLiteral("YNoSuchView"), {}, {}, {}), nullptr);
    // The outer creator adds 1 and the inner one 10, so the sum tells which of them ran: 10 after
    // the first call and 11 after the second. A sum of 20 would mean the inner one had outlived
    // its scope.
    int calls = 0;
    {
        YViewCreators::Registration outer(QStringLiteral("YCounted"), [&](const QString&, const QString&, const QString&) {
            ++calls;
            return static_cast<YView*>(nullptr);
        });
        {
            // The same name again, while the outer registration is alive: the newer one answers
            // until it is destroyed, then the older one is back. The failure test further down
            // leans on this to put a throwing creator over the fixture's.
            YViewCreators::Registration inner(
                QStringLiteral("YCounted"), [&](const QString&, const QString&, const QString&) {
                    calls += 10;
                    return static_cast<YView*>(nullptr);
                });
            YViewCreators::create(QStringLiteral("YCounted"), {}, {}, {});
            EXPECT_EQ(calls, 10);
        }
        YViewCreators::create(QStringLiteral("YCounted"), {}, {}, {});
        EXPECT_EQ(calls, 11);
        EXPECT_TRUE(YViewCreators::classNames().contains(QStringLiteral("YCounted")));
    }
    // With the outer registration gone too, the name is unknown again: an ended registration
    // leaves no empty entry behind.
    EXPECT_FALSE(YViewCreators::contains(QStringLiteral("YCounted")));
}

// Loads a record of each type in each context and compares what the frame did with what the table
// says of the adapted type. The fixed cases at the end keep the table itself honest, since the
// sweep alone would accept any table that agrees with the frame.
TEST_F(ViewFrameTest, FactoryTableOverEveryTypeAndContext)
{
    config::File* file = dataFile(QStringLiteral("table"), 2);
    // The creators make nothing, so the sweep checks which class is asked for without paying for a
    // view per load.
    mCreateViews = false;
    const StLayoutContext contexts[] = {context(false), context(true, 0), context(true, 1)};
    // The fixture's map is built from types 0 to 45; one step beyond either end shows that numbers
    // outside it are refused like any unsupported type. That is 48 types in 3 contexts, 144 loads.
    for (int type = -1; type <= 46; ++type) {
        // A view keeps its name live (time-based or encoded) and reopened.
        const QString recordedTitle = YViewFrame::typeTitle(YViewFrame::adaptViewType(type, contexts[0]), 0);
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << "type " << type << " context " << c);
            const int adapted = YViewFrame::adaptViewType(type, contexts[c]);
            const YViewFrame::FactoryRow row = YViewFrame::factoryRow(adapted);
            // The log still holds the class from the round before; cleared, it can be compared
            // with a list of exactly one name.
            mCreated.clear();
            const std::string log = stderrOf([&] { load(record(file, type), contexts[c]); });
            EXPECT_EQ(mFrames.back()->view(), nullptr);
            // A creatable type must reach its creator once, have a title, and have the same title
            // as when the record is reopened, whatever class the context chose.
            if (row.kind == YViewFrame::Creatable) {
                EXPECT_EQ(mCreated, QStringList{QString::fromLatin1(row.className)});
                EXPECT_FALSE(YViewFrame::typeTitle(adapted, 0).isEmpty());
                EXPECT_EQ(YViewFrame::typeTitle(adapted, 0), recordedTitle);
            } else {
                EXPECT_TRUE(mCreated.isEmpty());
                EXPECT_TRUE(YViewFrame::typeTitle(adapted, 0).isEmpty());
                // The two refusals read differently: a type that is known but has no view yet logs
                // an assertion, and any other logs an unsupported view. The table's kind decides
                // which text to look for.
                const bool notImplemented = row.kind == YViewFrame::NotImplemented;
                EXPECT_NE(log.find(notImplemented ? "ASSERT: view type not implemented yet in virtual void "
                                                    "YViewFrame::loadViewInfo(StViewInfo*, const StLayoutContext&)"
                                                  : "- Unsupported View"),
                    std::string::npos)
                    << log;
            }
            // Dropping the frame gives its number back. Kept, 144 frames would pile up on the way
            // to the 200 numbers there are.
            mFrames.clear();
        }
    }
    // The context field is an index into the contexts array above: 0 reopened, 1 live by time, 2
    // live by encoder.
    struct Case
    {
        int stored;
        int context;
        const char* className;
        const char* title;
    };
    // Stored type 2 shows the point of adapting: reopened it is made as YDScan, live by time as
    // YScrollingBScan and live by encoder as YDScanEncScrolling, and in the three cases the title
    // stays "D-Scan View".
    const Case cases[] = {
        {2, 0, "YDScan", "D-Scan View"},
        {2, 1, "YScrollingBScan", "D-Scan View"},
        {2, 2, "YDScanEncScrolling", "D-Scan View"},
        {18, 0, "YDScan", "D-Scan View"},
        {21, 2, "YTopViewEnc", "Top View"},
        {40, 1, "YMergedCScan", "Merged C-Scan View"},
        {30, 0, "YAScan", "A-Scan View"},
        {1, 0, "YAScan", "A-Scan View"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const int adapted = YViewFrame::adaptViewType(c.stored, contexts[c.context]);
        EXPECT_STREQ(YViewFrame::factoryRow(adapted).className, c.className);
        EXPECT_EQ(YViewFrame::typeTitle(adapted, 0), QLatin1String(c.title));
    }
    // For type 0 the second argument changes the title: 1 and 3 give the L-scan name, 0 the S-scan
    // name. The class made for the type does not enter into it.
    EXPECT_EQ(YViewFrame::typeTitle(0, 1), QStringLiteral("L-Scan View"));
    EXPECT_EQ(YViewFrame::typeTitle(0, 3), QStringLiteral("L-Scan View"));
    EXPECT_EQ(YViewFrame::typeTitle(0, 0), QStringLiteral("S-Scan View"));
    EXPECT_EQ(YViewFrame::factoryRow(15).kind, YViewFrame::NotImplemented);
}

TEST_F(ViewFrameTest, ALoadedFrameIsTitledWiredAndReportsItsAxes)
{
    config::File* file = dataFile(QStringLiteral("title"), 2);
    // Frames 1 and 2 hold their numbers without a view (the creator makes
    // none: a missing scan would log an error per frame).
    mCreateViews = false;
    load(record(file, 1));
    load(record(file, 1));
    mCreateViews = true;
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    // The two frames loaded before hold 1 and 2, so this one gets 3. A number other than 1 shows
    // that the title below is built from the frame's own number.
    EXPECT_EQ(frame->viewNumber(), 3);
    QString shortName;
    {
        Transaction guard(true);
        // The record names no scan, so the title carries the short name of the file's first one.
        // It is read from the file and not written out here, so the test does not depend on how
        // scans are named.
        shortName = file->config()->scans()->children().first()->uiNameShort();
    }
    EXPECT_EQ(frame->viewTitle(), QStringLiteral("3: %1 | A-Scan View").arg(shortName));
    // The view and its frame must agree on the title, and the frame's view id is the view's own
    // name, the key under which the session keeps its entry.
    EXPECT_EQ(frame->view()->title(), frame->viewTitle());
    EXPECT_EQ(frame->viewId(), frame->view()->viewName());
    EXPECT_EQ(frame->fileId(), file->objectName());
    ASSERT_NE(frame->topRuler(), nullptr);
    ASSERT_NE(frame->paletteRuler(), nullptr);
    ASSERT_NE(frame->infoBar(), nullptr);
    EXPECT_TRUE(frame->view()->hasNotifier());
    EXPECT_EQ(frame->view()->widget(), frame->viewWidget());
    // Analysis: no indicator timer (no encoder axis here either).
    EXPECT_FALSE(frame->isRulerIndicatorTimerActive());
    EXPECT_EQ(frame->rulerIndicatorTimerInterval(), 200);
    EXPECT_EQ(frame->containerClassName(), QStringLiteral("LayoutContainerViewData2D"));
    // The spy is connected before activate(), since a signal emitted earlier would not be seen.
    // One activation must announce the focus exactly once.
    QSignalSpy focus(frame, &LayoutItem::signalFocusIn);
    frame->activate();
    EXPECT_EQ(focus.count(), 1);
}

// Guards against a load that starts its data feed and then lays out and starts again. The counters
// belong to the test view, so the creator has to have made one.
TEST_F(ViewFrameTest, ALoadedFrameStartsItsDataFeedOnceAndDrawsWithoutAnotherLayout)
{
    config::File* file = dataFile(QStringLiteral("once"), 2);
    YViewFrame* frame = load(record(file, 17));
    auto* view = qobject_cast<TestNcView*>(frame->view());
    ASSERT_NE(view, nullptr);
    // The thread may not exist yet right after the load, so it is tested first. Waiting for a
    // picture makes sure the start is over before anything is counted.
    ASSERT_TRUE(waitUntil([&] { return view->viewThread() && view->viewThread()->renderCount() > 0; }));
    // Five rounds of events with a repaint give a queued second layout the chance to run; counted
    // straight away, it would be missed.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        frame->viewWidget()->repaint();
    }
    // Setting the options' availability while loading changes no value the
    // view draws with: no second layout and restart.
    EXPECT_EQ(view->restartCount(), 1);
    // The view is shown before the frame gives it a size: its thread is sent
    // the settings as that size starts the feed and once its cursors are
    // placed at it, not before as well.
    EXPECT_EQ(view->settingsSentCount(), 2);
}

// Three kinds of missing target, with three outcomes: a missing cursor is replaced, a missing scan
// leaves a frame without a view, and a missing file throws.
TEST_F(ViewFrameTest, ScanIdsAndCursorsThatDoNotExist)
{
    config::File* file = dataFile(QStringLiteral("ids"), 2);
    StViewInfo missingCursor = record(file, 1, 0);
    // With this flag off the record says its view follows another view's cursor, and the id given
    // next belongs to none. The frame reports that and builds the view on a master cursor of its
    // own.
    missingCursor.noDataCursor = false;
    missingCursor.dataCursor = 4242;
    std::string log = stderrOf([&] { load(missingCursor); });
    EXPECT_NE(log.find("Error in YViewFrame::loadViewInfo, can't find master cursor!!!"), std::string::npos);
    ASSERT_NE(mFrames.back()->view(), nullptr);
    EXPECT_TRUE(mFrames.back()->view()->cursors().ownsMasterCursor());

    // The file has a scan 0 but no scan 1. An id that names nothing is refused instead of falling
    // back to the first scan as -1 does; the frame still keeps its number, here 2.
    log = stderrOf([&] { load(record(file, 1, 1)); });
    EXPECT_NE(log.find("MAJOR ERROR IN YViewFrame::loadViewInfo: can't find requested scan ID to create the view, "
                       "ABORT."),
        std::string::npos);
    EXPECT_EQ(mFrames.back()->view(), nullptr);
    EXPECT_EQ(mFrames.back()->topRuler(), nullptr);
    EXPECT_EQ(mFrames.back()->viewNumber(), 2);

    // A file the record names and that does not exist goes to the loader.
    StViewInfo missingFile = record(file, 1);
    missingFile.fileName = QStringLiteral("nowhere");
    // Made on the stack and not through load(), because the exception is expected to leave
    // loadViewInfo. The frame must survive it without a view and be destroyed cleanly as the test
    // ends.
    YViewFrame frame;
    EXPECT_THROW(frame.loadViewInfo(&missingFile, context(false)), zel::Exception);
    EXPECT_EQ(frame.view(), nullptr);
}

TEST_F(ViewFrameTest, AViewThatCannotBeBuiltLeavesAFrameWithANumberOnly)
{
    config::File* file = dataFile(QStringLiteral("fails"), 2);
    // Covers the fixture's creator for the same class until the test body ends, which is before
    // TearDown takes the fixture's own registrations away.
    YViewCreators::Registration failing(
        QStringLiteral("YAScan"), [](const QString&, const QString&, const QString&) -> YView* {
            // Thrown from inside the creator, so the frame meets it halfway through a load. Unlike
            // the missing file in the test before, this failure must be logged and not leave
            // load().
            throw zel::Exception(QStringLiteral("no such view today"), zel::Exception::SeverityFatal);
        });
    const std::string log = stderrOf([&] { load(record(file, 1)); });
    EXPECT_NE(log.find("no such view today"), std::string::npos);
    YViewFrame* frame = mFrames.back().get();
    EXPECT_EQ(frame->view(), nullptr);
    EXPECT_EQ(frame->viewNumber(), 1);
    EXPECT_EQ(frame->topRuler(), nullptr);
    EXPECT_EQ(frame->infoBar(), nullptr);
    // It paints, takes the focus and saves the record it came from.
    EXPECT_FALSE(frame->grab().isNull());
    frame->activate();
    StViewInfo saved;
    // With no view to ask, the frame writes back what it was loaded from. A layout saved while a
    // view could not be built therefore still names that view.
    frame->saveViewInfo(&saved);
    EXPECT_EQ(saved.subType, 1);
    EXPECT_EQ(saved.fileName, file->objectName());
    EXPECT_EQ(saved.className, QStringLiteral("YViewFrame"));
    EXPECT_EQ(frame->encodedAxisReference(), 0);
}

// A record with an unknown class, an empty palette, a threshold that is no number, an option
// nobody knows and two cursors with useless content. The frame must come up with its view all the
// same, and be able to save.
TEST_F(ViewFrameTest, DamagedRestoresAreLoggedAndTheFrameLoads)
{
    config::File* file = dataFile(QStringLiteral("damaged"), 2);
    StViewInfo info = record(file, 1);
    info.options.setContent(QStringLiteral("<!DOCTYPE options><options class=\"zel::NoSuchClass\" xmlVersion=\"2\">"
                                           "<palette leafValue=\"\"/><lowThreshold leafValue=\"banana\"/>"
                                           "<nobody leafValue=\"1\"/></options>"));
    auto* gate = new StCursorInfo;
    gate->type = enums::CursorType::Gate;
    gate->id = 31;
    gate->content.setContent(QStringLiteral("<cursor><points><nothing/></points></cursor>"));
    info.cursors.append(gate);
    auto* box = new StCursorInfo;
    box->type = enums::CursorType::Box;
    box->id = 32;
    box->content.setContent(QStringLiteral("<cursor class=\"zel::Elsewhere\"/>"));
    info.annotations.append(box);
    YViewFrame* frame = nullptr;
    // The text is captured and dropped, so that the complaints this record is meant to cause do
    // not appear in the test's own output.
    stderrOf([&] { frame = load(info); });
    ASSERT_NE(frame->view(), nullptr);
    // The record says nothing of this option, so it must read its default of 100: damage in the
    // options beside it does not spread.
    EXPECT_NEAR(valueOf(frame, "highThreshold").toDouble(), 100.0, 1e-9);
    StViewInfo saved;
    frame->saveViewInfo(&saved);
    EXPECT_EQ(saved.subType, 1);
}

TEST_F(ViewFrameTest, PaintingUsesTheCachedInterfaceColour)
{
    YViewFrame frame;
    const QColor normal = frame.paintColor();
    {
        Transaction guard;
        (*param::System::instance()->prefs())[QStringLiteral("uiPalette")]->setVariantValue(1u);
    }
    // The frame paints with a colour it keeps and not with one it looks up for each paint. The
    // kept colour changes when the notice of the new preference arrives, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return frame.paintColor() != normal; }));
    EXPECT_EQ(frame.paintColor().rgba(), param::Prefs::UIPalette::foregroundColor(1));
}

// Compares the frame's paint, which fills strips, with one plain outlined rectangle clipped to the
// same region. Equality of whole images covers both sides of the rule: nothing missing inside the
// region and nothing touched outside it.
TEST_F(ViewFrameTest, AFramePaintsTheSamePixelsOverAnyRegionItIsAskedFor)
{
    YViewFrame frame;
    frame.resize(60, 40);
    const QRect all = frame.rect();
    // The interface colours are opaque: the strips are filled one by one.
    ASSERT_EQ(frame.paintColor().alpha(), 255);
    const struct
    {
        const char* what;
        QRegion region;
    } cases[] = {
        {"whole", QRegion(all)},
        {"the strips round a view", QRegion(all).subtracted(QRect(4, 6, 50, 30))},
        {"inside only", QRegion(10, 10, 8, 5)},
        {"two corners", QRegion(0, 0, 3, 3) + QRegion(57, 37, 3, 3)},
        {"along an edge", QRegion(0, 20, 15, 4)},
        {"the two sides", QRegion(0, 2, 2, 36) + QRegion(58, 2, 2, 36)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage painted(all.size(), QImage::Format_ARGB32_Premultiplied);
        // Magenta marks pixels nobody has painted. Both images start from it, so a pixel painted
        // outside the region shows up as a difference.
        painted.fill(Qt::magenta);
        // The region's top left lands on the target offset.
        frame.render(&painted, (c.region & all).boundingRect().topLeft(), c.region, QWidget::RenderFlags());
        // The frame's background as an outlined, filled rectangle clipped to
        // the region.
        QImage expected(all.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::magenta);
        {
            QPainter painter(&expected);
            // The clip makes the simple drawing obey the same region as the frame's paint. Regions
            // of two separate parts matter most here, since a paint over their bounding box would
            // fill the space between them.
            painter.setClipRegion(c.region);
            painter.setPen(frame.palette().color(frame.foregroundRole()));
            painter.setBrush(QBrush(frame.paintColor(), Qt::SolidPattern));
            // QPainter draws a rectangle's outline one pixel beyond its width and height with a
            // thin pen, so 60 x 40 is drawn as 59 x 39 for the outline to land on the last column
            // and row.
            painter.drawRect(all.adjusted(0, 0, -1, -1));
        }
        EXPECT_TRUE(painted == expected);
    }
}

TEST_F(ViewFrameTest, AFrameThatCoversItselfIsPaintedOverNothing)
{
    YViewFrame frame;
    frame.resize(60, 40);
    // Qt paints nothing under an opaque widget: its own paint must leave no
    // pixel bare, at any scale.
    ASSERT_TRUE(frame.testAttribute(Qt::WA_OpaquePaintEvent));
    // At 1.5 the frame is 90 x 60 device pixels and logical edges can fall between two of them.
    // That is where strips laid side by side could leave a line uncovered.
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage painted((frame.size() * ratio), QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::magenta);
        frame.render(&painted, QPoint(), QRegion(frame.rect()), QWidget::RenderFlags());
        // The comparison yields 0 or 1, so the sum is the number of pixels still magenta, that is,
        // those the frame did not cover.
        int bare = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                bare += painted.pixel(x, y) == QColor(Qt::magenta).rgb();
        EXPECT_EQ(bare, 0);
    }
    // A translucent outline shows what lies under it: Qt paints that first.
    QPalette see = frame.palette();
    see.setColor(frame.foregroundRole(), QColor(0, 0, 0, 100));
    // The attribute has to follow the palette at run time. If it stayed on with a see-through
    // outline, Qt would not paint what lies beneath and old pixels would show through.
    frame.setPalette(see);
    EXPECT_FALSE(frame.testAttribute(Qt::WA_OpaquePaintEvent));
    // An empty palette drops the override, so the outline takes its opaque colour again and the
    // attribute must come back with it.
    frame.setPalette(QPalette());
    EXPECT_TRUE(frame.testAttribute(Qt::WA_OpaquePaintEvent));
}

// Numbers are given from the lowest free one and there are 200 of them. A frame beyond that shares
// number 1 and holds no slot, so it has nothing to give back when it goes.
TEST_F(ViewFrameTest, FramesAreNumberedAndNumbersAreReused)
{
    config::File* file = dataFile(QStringLiteral("numbers"), 1);
    // Frames without views: the creator makes none.
    mCreateViews = false;
    std::vector<YViewFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(load(record(file, 1)));
    EXPECT_EQ(frames[0]->viewNumber(), 1);
    EXPECT_EQ(frames[1]->viewNumber(), 2);
    EXPECT_EQ(frames[2]->viewNumber(), 3);
    // Frees number 2 while 1 and 3 stay taken. The next frame must fill that hole instead of
    // becoming number 4.
    close(frames[1]);
    EXPECT_EQ(load(record(file, 1))->viewNumber(), 2);
    // After the reload three frames are open; this loads 197 more, so the numbers are used up
    // exactly.
    while (mFrames.size() < 200)
        load(record(file, 1));
    YViewFrame* extra = load(record(file, 1));
    // The number shown and the slot held are two things: the 201st frame shows 1 but its slot is
    // -1, because the first frame owns that number.
    EXPECT_EQ(extra->viewNumber(), 1);
    EXPECT_EQ(extra->frameSlot(), -1);
    close(extra);
    // Destroying the sharer frees nothing: every number is still taken.
    EXPECT_EQ(load(record(file, 1))->frameSlot(), -1);
}

TEST_F(ViewFrameTest, NotificationsPostOneRulerEventAndAdjustEveryPairAskedFor)
{
    config::File* file = dataFile(QStringLiteral("notify"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    // Lets the events that the load itself posted run out first. Otherwise they would be counted
    // with the ones requested below, or a request would join one already on its way.
    QCoreApplication::processEvents();

    // All rulers, and the indicator: one event for the requests made before
    // it is handled, and a request after it posts again.
    const std::pair<unsigned, int> coalesced[]
        = { { 0u, YViewFrame::AdjustAllRulersEvent }, { 9u, YViewFrame::RulerIndicatorEvent } };
    for (const auto& [code, type] : coalesced) {
        SCOPED_TRACE(code);
        EventCounter counter(type);
        frame->installEventFilter(&counter);
        // Three requests before the event loop runs must end as one event. The later request then
        // has to post again, which shows that the pending mark is cleared when the event is
        // handled; left set, the rulers would stop following the view.
        for (int i = 0; i < 3; ++i)
            YViewFrame::ViewNotify(frame, 0, code);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.count, 1);
        YViewFrame::ViewNotify(frame, 0, code);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.count, 2);
        frame->removeEventFilter(&counter);
    }

    // 1 then 2 before the event is handled: one event, both pairs adjusted.
    frame->topRuler()->setInterpolant(interpolation::PiecewiseInterpolant());
    frame->leftRuler()->setInterpolant(interpolation::PiecewiseInterpolant());
    EventCounter left(YViewFrame::AdjustLeftRulersEvent);
    EventCounter top(YViewFrame::AdjustTopRulersEvent);
    frame->installEventFilter(&left);
    frame->installEventFilter(&top);
    // The first request posts the left rulers' event and the second finds one on its way. So no
    // event for the top rulers appears, yet the one that arrives must serve both pairs.
    YViewFrame::ViewNotify(frame, 0, 1);
    YViewFrame::ViewNotify(frame, 0, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(top.count, 0);
    EXPECT_FALSE(frame->topRuler()->interpolant().isEmpty());
    EXPECT_FALSE(frame->leftRuler()->interpolant().isEmpty());

    // Of these three codes two must be reported as not handled, so the third is accepted in
    // silence. The exact count catches a change in either direction.
    const std::string log = stderrOf([&] {
        YViewFrame::ViewNotify(frame, 0, 3);
        YViewFrame::ViewNotify(frame, 0, 10);
        YViewFrame::ViewNotify(frame, 0, 4);
    });
    EXPECT_EQ(occurrences(log, "ViewNotify: notification not handled"), 2);

    // 7 and 8 hide and show the widget; 5 re-applies the mask unchanged.
    YViewFrame::ViewNotify(frame, 0, 7);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->viewWidget()->isVisible());
    YViewFrame::ViewNotify(frame, 0, 8);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->viewWidget()->isVisible());
    const int mask = frame->rulersGridMask();
    YViewFrame::ViewNotify(frame, 0, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->rulersGridMask(), mask);
}

TEST_F(ViewFrameTest, SaveGivesBackTheRecord)
{
    config::File* file = dataFile(QStringLiteral("save"), 2);
    YViewFrame* first = load(record(file, 1));
    ASSERT_NE(first->view(), nullptr);
    // Changed from what the load gave, so that the round trip below carries a value a fresh view
    // would not have by itself.
    setOption(first, "envelopeMode", true);
    StViewInfo saved;
    first->saveViewInfo(&saved);
    EXPECT_EQ(saved.subType, 1);
    EXPECT_EQ(saved.scanId, 0);
    EXPECT_EQ(saved.fileName, file->objectName());
    EXPECT_EQ(saved.className, QStringLiteral("YViewFrame"));
    // A view on its own master cursor has no other view to follow, so the record says so and both
    // cursor ids stay -1. The next test covers the opposite case.
    EXPECT_TRUE(saved.noDataCursor);
    EXPECT_EQ(saved.dataCursor, -1);
    EXPECT_EQ(saved.referenceCursor, -1);
    ASSERT_FALSE(saved.options.isNull());
    EXPECT_EQ(saved.options.doctype().name(), QStringLiteral("options"));

    // Loaded again from what was saved, it saves the same record.
    YViewFrame* second = load(saved);
    ASSERT_NE(second->view(), nullptr);
    EXPECT_TRUE(valueOf(second, "envelopeMode").toBool());
    StViewInfo again;
    second->saveViewInfo(&again);
    EXPECT_EQ(again.subType, saved.subType);
    EXPECT_EQ(again.noDataCursor, saved.noDataCursor);
    // Compared as parameter trees and not as text, so that differences of writing alone do not
    // count.
    EXPECT_TRUE(param::ParamDoc::structurallyEqual(again.options.documentElement(), saved.options.documentElement()));
    EXPECT_EQ(again.cursors.size(), saved.cursors.size());

    // Saving twice into one record appends the cursors twice; the options
    // are replaced.
    const int once = again.cursors.size();
    // Without this check the doubling below would hold for an empty list too, since twice 0 is 0.
    EXPECT_GT(once, 0);
    second->saveViewInfo(&again);
    EXPECT_EQ(again.cursors.size(), 2 * once);
    EXPECT_TRUE(param::ParamDoc::structurallyEqual(again.options.documentElement(), saved.options.documentElement()));

    // A stored B-scan built live as a scrolling D-scan saves its stored type.
    YViewFrame* live = load(record(file, 2), context(true, 0));
    ASSERT_NE(live->view(), nullptr);
    // The view that runs has type 22, adapted for the live context, while the record must keep 2.
    // Saving the adapted type would tie the layout to the context it was last used in.
    EXPECT_EQ(live->view()->viewType(), 22);
    StViewInfo bscan;
    live->saveViewInfo(&bscan);
    EXPECT_EQ(bscan.subType, 2);
}

TEST_F(ViewFrameTest, SaveKeepsAMasterCursorTheUserSelected)
{
    config::File* file = dataFile(QStringLiteral("select"), 2);
    YViewFrame* feeding = load(record(file, 1));
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    int feedingId = -1;
    {
        Transaction guard;
        // The cursor belongs to the first view; the second is told to follow it by its name in the
        // session. Saving then has to turn that name into the cursor's layout id, which still
        // means something in another session.
        session::Cursor* cursor = feeding->view()->masterCursor();
        cursor->layoutId()->setVariantValue(77);
        // Read back instead of assuming 77, so the check further down compares with the id the
        // cursor really holds.
        feedingId = cursor->layoutId()->variantValue().toInt();
        frame->view()->viewEntry()->masterCursor()->setVariantValue(cursor->objectName());
    }
    StViewInfo saved;
    frame->saveViewInfo(&saved);
    EXPECT_FALSE(saved.noDataCursor);
    EXPECT_EQ(saved.dataCursor, feedingId);
}

TEST_F(ViewFrameTest, OptionAvailabilityByViewKindAndScan)
{
    config::File* file = dataFile(QStringLiteral("options"), 2);
    // An empty scan name means the file's first scan, and a travel mode of -1 leaves the scan's
    // mode alone. The values are those an option must hold after the load, whether it is available
    // or not.
    struct Case
    {
        int type;
        std::vector<const char*> enabled;
        std::vector<const char*> disabled;
        std::vector<std::pair<const char*, QVariant>> values;
        const char* scan = "";
        int travelMode = -1;
    };
    {
        Transaction guard;
        file->config()->scans()->addNamedChild(QStringLiteral("lin"), QStringLiteral("config::LScan"));
    }
    // The rows come in contrasts. Type 0 has no aspect ratio switch on the first scan but has one
    // on "lin", and type 8 offers "depthPath" in travel mode 1 but not in mode 2.
    const Case cases[] = {
        {1, {"iftCulling", "dacShow", "dgsShow", "tcgShow", "partOverlay", "nbSkips", "envelopeMode", "referenceAScan"},
            {"palette", "palettePos", "circularRuler"}, {{"circularRuler", false}}},
        {31, {"zoom", "frameStart"}, {"palette", "viewTag"},
            {{"palette", QStringLiteral("TOFD")}, {"viewTag", false}}},
        {0, {"circularRuler", "partOverlay"}, {"AspectRatioModeToggle"}, {}},
        {8, {"depthPath"}, {"dacShow"}, {{"iftCulling", true}}},
        {4, {"curLineColor", "showBScan", "depthPathMode"}, {"depthPath", "minLineColor"},
            {{"curLineColor", QStringLiteral("White")}, {"minLineColor", QStringLiteral("None")}}},
        {45, {"envelopeMode", "referenceAScan"}, {}, {{"envelopeMode", true}}},
        {0, {"circularRuler", "AspectRatioModeToggle"}, {}, {}, "lin"},
        {8, {}, {"depthPath"}, {}, "", 2},
        {8, {"depthPath"}, {}, {}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.scan << " " << c.travelMode);
        StLayoutContext analysis = context(false);
        analysis.scanName = QLatin1String(c.scan);
        // The mode is written to the file's scan and stays there for the rows that follow, which
        // is why the rows that set it stand last in the table.
        if (c.travelMode >= 0) {
            Transaction guard;
            (*file->config()->scans()->children().first())[QStringLiteral("travelMode")]->setVariantValue(
                unsigned(c.travelMode));
        }
        YViewFrame* frame = load(record(file, c.type), analysis);
        ASSERT_NE(frame->view(), nullptr);
        for (const char* name : c.enabled)
            EXPECT_TRUE(enabledOf(frame, name)) << name;
        for (const char* name : c.disabled)
            EXPECT_FALSE(enabledOf(frame, name)) << name;
        // Compared as text, because the option may keep its value in another type than the one
        // written in the table.
        for (const auto& v : c.values)
            EXPECT_EQ(valueOf(frame, v.first).toString(), v.second.toString()) << v.first;

        // A second run changes no flag and no value.
        QStringList before;
        QStringList after;
        // Writes each option as name, value and a plus or minus for its availability, so that two
        // lists of strings are equal only if no option changed in either respect.
        auto snapshot = [&](QStringList& out) {
            Transaction guard(true);
            for (param::Param* option : frame->view()->viewEntry()->options()->children())
                out << option->objectName() + QLatin1Char('=') + option->variantValue().toString()
                        + (option->isApplicable() ? QStringLiteral("+") : QStringLiteral("-"));
        };
        snapshot(before);
        // Called again on a view that is already set up. It has to come to the same state, since a
        // run that changed a value would in turn send out a notice of that change.
        frame->SetOptionsAvailability();
        snapshot(after);
        EXPECT_EQ(before, after);
        close(frame);
    }
}

// A view given no palette names the preferred one, so that its palette menu
// checks it, its properties show it and its ruler shows its ramp.
TEST_F(ViewFrameTest, AViewWithoutAPaletteNameShowsThePreferredPalette)
{
    config::File* file = dataFile(QStringLiteral("preferred"), 2);
    {
        Transaction guard;
        (*param::System::instance()->prefs())[QStringLiteral("defaultPalette")]->setVariantValue(
            QStringLiteral("Grayscale"));
    }
    struct Case
    {
        const char* options;
        const char* palette;
    };
    // No options at all, an options document with an empty palette, and one that names a palette.
    // The first two must take the preferred palette; the last must keep its own.
    const Case cases[] = {
        {"", "Grayscale"},
        {"<palette leafValue=\"\"/>", "Grayscale"},
        {"<palette leafValue=\"TOFD\"/>", "TOFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        StViewInfo info = record(file, 17);
        // For the empty case the document stays null, which is a different path from a document
        // whose palette element is blank.
        if (*c.options)
            info.options.setContent(QStringLiteral("<!DOCTYPE options><options xmlVersion=\"2\">%1</options>")
                                        .arg(QLatin1String(c.options)));
        YViewFrame* frame = load(info);
        ASSERT_NE(frame->view(), nullptr);
        EXPECT_EQ(valueOf(frame, "palette").toString(), QLatin1String(c.palette));
        EXPECT_TRUE(waitUntil([&] { return !frame->paletteRuler()->stops().isEmpty(); }));
        close(frame);
    }
}

// The picture a report takes of a frame shows the palette ruler's ramp
// beside the C-scan, B-scan, end and TOFD views.
TEST_F(ViewFrameTest, PicturesShowThePaletteRamp)
{
    config::File* file = dataFile(QStringLiteral("pictures"), 2);
    // The TOFD view takes the grey "TOFD" palette, the others Rainbow.
    const struct
    {
        int type;
        bool coloured;
    } cases[] = {{VT::CScan, true}, {VT::DScan, true}, {VT::End, true}, {VT::TOFD, false}};
    for (const auto& c : cases) {
        const int type = c.type;
        SCOPED_TRACE(type);
        YViewFrame* frame = load(record(file, type));
        ASSERT_NE(frame->view(), nullptr);
        setOption(frame, "palettePos", 1u);
        // The palette ruler is made and placed when the notice of the option arrives, so the
        // picture is taken after it is visible and not right after the change.
        ASSERT_TRUE(waitUntil([&] { return frame->paletteRuler()->isVisible(); }));
        const QImage picture = frame->getPicture().toImage();
        // Cut to the picture, so that the pixel loop stays inside the image even if the ruler
        // reached past it.
        const QRect ruler = frame->paletteRuler()->geometry() & picture.rect();
        ASSERT_FALSE(ruler.isEmpty());
        // The view's palette, not the default grey ramp of a ruler without
        // one, nor a blank strip.
        QSet<QRgb> colours;
        for (int y = ruler.top(); y <= ruler.bottom(); ++y)
            for (int x = ruler.left(); x <= ruler.right(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                // For the coloured palettes only strong, bright colours are collected. A grey ramp
                // has no saturation and would add nothing, so it fails the count; for TOFD each
                // colour counts.
                if (!c.coloured || (colour.hsvSaturation() > 128 && colour.value() > 128))
                    colours.insert(colour.rgb());
            }
        // Text, ticks and a flat background bring few distinct colours, while a ramp brings a new
        // one every few rows. More than 30 therefore means a ramp was painted.
        EXPECT_GT(colours.size(), 30);
        close(frame);
    }
}

TEST_F(ViewFrameTest, PaletteRulerPlacesThresholdsAndRanges)
{
    config::File* file = dataFile(QStringLiteral("palette"), 2);
    YViewFrame* frame = load(record(file, 17));
    ASSERT_NE(frame->view(), nullptr);
    struct Place
    {
        int position;
        int row, column;
        bool visible;
        Ruler::Side side;
    };
    // Positions 1 to 4 put the ruler left, right, above and below the grid cell at row 3, column
    // 3, and position 0 hides it. The side goes with the place, since the ruler has to run along
    // the edge it stands at.
    const Place places[] = {{0, -1, -1, false, Ruler::Left}, {1, 3, 1, true, Ruler::Left},
        {2, 3, 5, true, Ruler::Right}, {3, 1, 3, true, Ruler::Top}, {4, 5, 3, true, Ruler::Bottom}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.position);
        setOption(frame, "palettePos", unsigned(p.position));
        // Called directly, so that the check can follow at once without waiting for the option's
        // notice. The slot must give the same result when that notice arrives later.
        frame->SlotPaletteOptionChanged();
        EXPECT_EQ(frame->paletteRuler()->isVisible(), p.visible);
        if (!p.visible)
            continue;
        EXPECT_EQ(frame->paletteRuler()->side(), p.side);
        const int index = frame->gridLayout()->indexOf(frame->paletteRuler());
        int row = -1, column = -1, rows = 0, columns = 0;
        frame->gridLayout()->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(row, p.row);
        EXPECT_EQ(column, p.column);
    }

    // The end of the range dragged to the top of a vertical ruler gives u,
    // the display range of the preferences.
    setOption(frame, "palettePos", 2u);
    frame->SlotPaletteOptionChanged();
    // The display range preference sets how much the full ruler stands for: the same drag to the
    // top reads 100, 150 or 200.
    const std::pair<unsigned, double> ranges[] = {{0u, 100.0}, {1u, 150.0}, {2u, 200.0}};
    for (const auto& range : ranges) {
        setPreference("aScanDisplayRange", range.first);
        // The ruler on the right runs upwards: the end at the top.
        frame->paletteRuler()->setIndicatorStart(Ruler::Indicator4, 0.0);
        frame->paletteRuler()->setIndicatorEnd(Ruler::Indicator4, 1.0);
        // The ruler runs upwards, so an end set at 1 is kept as 0. This confirms the flip before
        // the slot turns the position into a threshold.
        ASSERT_DOUBLE_EQ(frame->paletteRuler()->indicatorEnd(Ruler::Indicator4), 0.0);
        frame->slotPaletteThresholdChanged(Ruler::Indicator4);
        EXPECT_NEAR(valueOf(frame, "highThreshold").toDouble(), range.second, 1e-9) << range.second;
        EXPECT_NEAR(valueOf(frame, "lowThreshold").toDouble(), 0.0, 1e-9);
    }
    frame->slotPaletteThresholdChanged(Ruler::Indicator0);

    // Amplitude thresholds of -50 % and 50 % stay when the range goes from
    // 100 to 200 on an unrectified scan: the palette thresholds follow.
    setPreference("aScanDisplayRange", 0u);
    {
        Transaction guard;
        (*frame->view()->scan())[QStringLiteral("signalRectification")]->setVariantValue(0u);
    }
    // On an unrectified scan the palette scale covers both signs of the amplitude: threshold =
    // (amplitude + range) / 2. With a range of 100, 25 stands for -50 and 75 for 50; with 200, the
    // same amplitudes lie at (-50 + 200) / 2 = 75 and (50 + 200) / 2 = 125.
    setOption(frame, "lowThreshold", 25.0);
    setOption(frame, "highThreshold", 75.0);
    {
        Transaction guard(true);
        EXPECT_NEAR(valueOf(frame, "lowAmplitudeThreshold").toDouble(), -50.0, 1e-9);
        EXPECT_NEAR(valueOf(frame, "highAmplitudeThreshold").toDouble(), 50.0, 1e-9);
    }
    setPreference("aScanDisplayRange", 2u);
    frame->SlotRefAmplitudeChanged();
    EXPECT_NEAR(valueOf(frame, "lowThreshold").toDouble(), 75.0, 1e-9);
    EXPECT_NEAR(valueOf(frame, "highThreshold").toDouble(), 125.0, 1e-9);
    // The view's colours span the same range: its palette moves with it.
    frame->view()->updateParamSysCritical();
    frame->view()->updatePalette();
    // Kept from the wide range to compare with the stops after the preference goes back. Were they
    // equal, the picture's colours would no longer match the thresholds on the ruler.
    const QGradientStops wide = frame->view()->renderData().paletteStops();
    setPreference("aScanDisplayRange", 0u);
    frame->view()->updatePalette();
    EXPECT_NE(frame->view()->renderData().paletteStops(), wide);

    // An unknown palette keeps the ramp.
    frame->SlotPaletteValueChanged();
    // The ramp as filled from the view's palette. A name nobody knows must leave it there, since
    // an emptied ramp would make the ruler read as if the view had no palette.
    const QGradientStops ramp = frame->paletteRuler()->stops();
    setOption(frame, "palette", QStringLiteral("NoSuchPalette"));
    frame->SlotPaletteValueChanged();
    EXPECT_EQ(frame->paletteRuler()->stops(), ramp);
}

TEST_F(ViewFrameTest, RulerRangesAndUnits)
{
    struct Case
    {
        float start, stop;
        int unit;
        float wantStart, wantStop;
        int wantUnit;
        double limitFactor;
    };
    // Unit 2 turns into 7 at a factor of 1/1000 when the range is long, so 0 to 1500 reads 0 to
    // 1.5, and 900 stays as it is. Unit 8 turns into 12 at 1/12: 120 reads 10, and 50 stays.
    const Case cases[] = {
        {0.f, 1500.f, 2, 0.f, 1.5f, 7, 1e-3},
        {0.f, 900.f, 2, 0.f, 900.f, 2, 1.0},
        {0.f, 120.f, 8, 0.f, 10.f, 12, 1.0 / 12},
        {0.f, 50.f, 8, 0.f, 50.f, 8, 1.0},
    };
    for (const Case& c : cases) {
        float start = c.start, stop = c.stop;
        double limit = 10.0;
        int unit = c.unit;
        // Start, stop, limit and unit are changed in place and together. The limit of 10 has to
        // shrink by the same factor, or it would be compared with values in another unit.
        YViewFrame::scaleRulerUnit(start, stop, limit, unit);
        EXPECT_FLOAT_EQ(start, c.wantStart);
        EXPECT_FLOAT_EQ(stop, c.wantStop);
        EXPECT_EQ(unit, c.wantUnit);
        EXPECT_DOUBLE_EQ(limit, 10.0 * c.limitFactor);
    }

    config::File* file = dataFile(QStringLiteral("rulers"), 2);
    YViewFrame* frame = load(record(file, 17));
    ASSERT_NE(frame->view(), nullptr);
    struct Range
    {
        float start, stop;
        float wantStart, wantStop;
        bool flipped;
    };
    // Frame axis: no conversion, only the ends made sound.
    const Range ranges[] = {{10.f, 10.f, 10.f, 11.f, false}, {50.f, 20.f, 20.f, 50.f, true}};
    // A range of no length is widened by 1, from 10..10 to 10..11, so that a scale can be laid
    // over it. A reversed range is put in order, 50..20 to 20..50, and the flag tells the caller
    // it was turned round.
    for (const Range& r : ranges) {
        float start = r.start, stop = r.stop;
        bool flipped = false;
        frame->AdjustStartStop(enums::Axis::Frame, start, stop, flipped);
        EXPECT_FLOAT_EQ(start, r.wantStart);
        EXPECT_FLOAT_EQ(stop, r.wantStop);
        EXPECT_EQ(flipped, r.flipped);
    }
    // Metal path by travel mode and unit system: the full modes double, the
    // time modes divide by the velocity, inches only in the path modes.
    double velocity = 0.0;
    {
        Transaction guard(true);
        velocity = (*frame->view()->scan())[QStringLiteral("velocity")]->variantValue().toDouble();
    }
    // The expected factors divide by the velocity, so a zero would make the table below
    // meaningless.
    ASSERT_GT(velocity, 0.0);
    struct Path
    {
        unsigned mode;
        unsigned unitSystem;
        double factor;
    };
    // Traced for 254: mode 0 doubles it to 508, mode 1 keeps it, and mode 1 with the other unit
    // system gives 254 / 25.4 = 10. Mode 3 gives 254 divided by the velocity in either unit
    // system, since a time is not turned into inches.
    const Path paths[] = {{0u, 0u, 2.0}, {1u, 0u, 1.0}, {2u, 0u, 2.0 / velocity}, {3u, 0u, 1.0 / velocity},
        {1u, 1u, 1.0 / 25.4}, {3u, 1u, 1.0 / velocity}};
    for (const Path& p : paths) {
        SCOPED_TRACE(testing::Message() << "mode " << p.mode << " units " << p.unitSystem);
        {
            Transaction guard;
            (*frame->view()->scan())[QStringLiteral("travelMode")]->setVariantValue(p.mode);
        }
        setPreference("unitSystem", p.unitSystem);
        float start = 0.f, stop = 254.f;
        bool flipped = false;
        frame->AdjustStartStop(enums::Axis::MetalPath, start, stop, flipped);
        EXPECT_NEAR(stop, 254.0 * p.factor, 1e-3);
        EXPECT_FLOAT_EQ(start, 0.f);
    }
    setPreference("unitSystem", 0u);
}

// A test kind whose horizontal axis is the depth (Z), 0 to 10.
class DepthAxisView : public TestNcView
{
public:
    DepthAxisView(const QString& file, const QString& scan, const QString& cursor, int type)
        : TestNcView(file, scan, cursor, type)
    {
        // Set once the base is built, because it replaces the data axis the base has chosen.
        YViewTestAccess::setHorizontalDataAxis(*this, cursor::Axis(enums::Axis::Z));
    }
    // The feed first: its thread calls this class's overrides, and the
    // frame deletes the view before the base would stop it.
    ~DepthAxisView() override { disconnectDataFeed(); }
    void horizontalRange(float& first, float& second) override
    {
        first = 0.f;
        second = 10.f;
    }
};

TEST_F(ViewFrameTest, DepthRulersFollowTheBeamAngleOrTheTofdScale)
{
    config::File* file = dataFile(QStringLiteral("depth"), 2);
    // Returns a creator for one type. The two registrations after it cover the fixture's creators
    // for these classes until the test ends.
    auto depthKind = [](int type) {
        return [type](const QString& f, const QString& s, const QString& c) {
            return static_cast<YView*>(new DepthAxisView(f, s, c, type));
        };
    };
    YViewCreators::Registration tofd(QStringLiteral("YTOFDView"), depthKind(31));
    YViewCreators::Registration bscan(QStringLiteral("YDScan"), depthKind(8));

    YViewFrame* b = load(record(file, 8));
    ASSERT_NE(b->view(), nullptr);
    float start = 0.f, stop = 10.f;
    bool flipped = false;
    b->AdjustStartStop(enums::Axis::Z, start, stop, flipped);
    // The master cursor is on the first law: the scan's start angle.
    const double angle = b->view()->scanData().startAngleRad();
    // At an angle near 0 the cosine is almost 1, and the check below would pass even if the angle
    // were ignored.
    ASSERT_GT(std::fabs(angle), 0.1);
    EXPECT_NEAR(stop, 10.0 * std::cos(angle), 1e-4);
    // The sloping beam scales the depth by one factor along its whole length, so the ruler's scale
    // must stay a straight one.
    b->AdjustTopRulers();
    EXPECT_FALSE(b->topRuler()->interpolant().isNonLinear());

    // A TOFD view's depth ruler takes the TOFD scale, its ends untouched.
    {
        Transaction guard;
        // The TOFD scan gets two separate probes, one to send and one to receive, both of which
        // have to exist before the scan can name them.
        auto* probes = file->config()->probes();
        probes->addNamedChild(QStringLiteral("tx"), config::ProbeMono::staticClassName());
        probes->addNamedChild(QStringLiteral("rx"), config::ProbeMono::staticClassName());
        auto* scan = static_cast<config::Scan*>(
            file->config()->scans()->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
        scan->elements().probeNameTx()->setValue(QStringLiteral("tx"));
        scan->elements().probeNameRx()->setValue(QStringLiteral("rx"));
    }
    StLayoutContext onTofd = context(false);
    onTofd.scanName = QStringLiteral("tofd");
    YViewFrame* t = load(record(file, 31), onTofd);
    ASSERT_NE(t->view(), nullptr);
    start = 0.f;
    stop = 10.f;
    t->AdjustStartStop(enums::Axis::Z, start, stop, flipped);
    EXPECT_FLOAT_EQ(stop, 10.f);
    // A TOFD view keeps the angles it started with.
    EXPECT_EQ(t->view()->scanData().startAngleRad(), 0.f);
    EXPECT_EQ(t->view()->scanData().stopAngleRad(), 0.f);
    // Emptied first, so that the one non-linear segment found afterwards comes from this
    // adjustment and not from the load.
    t->topRuler()->setInterpolant(interpolation::PiecewiseInterpolant());
    t->AdjustTopRulers();
    EXPECT_EQ(t->topRuler()->interpolant().segmentCount(), 1);
    EXPECT_TRUE(t->topRuler()->interpolant().isNonLinear());
}

TEST_F(ViewFrameTest, AConventionalViewTakesItsFocalLawsAngle)
{
    config::File* file = dataFile(QStringLiteral("mono"), 2);
    YViewCreators::Registration bscan(QStringLiteral("YDScan"),
        [](const QString& f, const QString& s, const QString& c) { return static_cast<YView*>(new DepthAxisView(f, s, c, 8)); });
    {
        Transaction guard;
        // The probe is made and given its wedge before a scan names it as both sender and
        // receiver, which is what makes the set-up conventional: one probe at one fixed angle and
        // no fan.
        auto* probe = static_cast<config::Probe*>(
            file->config()->probes()->addNamedChild(QStringLiteral("mono"), config::ProbeMono::staticClassName()));
        probe->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
        // The type makes a new wedge: look it up again.
        probe->wedge()->refractedAngle()->setValue(datatype::Angle(45.0));
        auto* scan = static_cast<config::Scan*>(
            file->config()->scans()->addNamedChild(QStringLiteral("conventional"), QStringLiteral("config::Conventional")));
        scan->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        scan->elements().probeNameRx()->setValue(QStringLiteral("mono"));
        // The wedge's 45 degrees are in shear.
        scan->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
        // A start of 10 and a range of 60 make the path window end at 70; the figures further down
        // follow from these two.
        scan->paths().startPath()->setValue(datatype::TravelLength(10.0));
        scan->paths().rangePath()->setValue(datatype::TravelLength(60.0));
    }
    StLayoutContext onConventional = context(false);
    onConventional.scanName = QStringLiteral("conventional");
    YViewFrame* frame = load(record(file, 8), onConventional);
    ASSERT_NE(frame->view(), nullptr);
    // A reference and not a copy: the wait at the end of the test reads the new wedge angle
    // through it.
    const ViewScanData& layout = frame->view()->scanData();
    EXPECT_NEAR(layout.startAngle(), 45.0, 1e-3);
    EXPECT_NEAR(layout.stopAngle(), 45.0, 1e-3);
    EXPECT_NEAR(layout.startAngleRad(), M_PI / 4, 1e-5);
    EXPECT_NEAR(layout.stopAngleRad(), M_PI / 4, 1e-5);

    // The depth ruler of the 10 to 70 mm path window.
    float start = 10.f, stop = 70.f;
    // Depth is path times the cosine of 45 degrees: 10 x 0.7071 = 7.07 and 70 x 0.7071 = 49.50.
    bool flipped = false;
    frame->AdjustStartStop(enums::Axis::Z, start, stop, flipped);
    EXPECT_NEAR(start, 7.07, 0.005);
    EXPECT_NEAR(stop, 49.50, 0.005);
    EXPECT_FALSE(flipped);

    // A C-scan's index limits: the exit points moved on by the start path.
    ViewRenderData state = frame->view()->renderData();
    FindVLimitsForCScan(layout, state, start, stop, false);
    EXPECT_NEAR(start, 9.37, 0.005);
    EXPECT_NEAR(stop, 10.37, 0.005);

    // An encoded scrolling view puts a cursor at the depth of the middle of
    // the sampled path on the middle sample.
    StageFixture f(600, 400);
    f.layout = layout;
    f.properties.mSamplesPerPixel = 1.0f;
    CursorPosValues pos;
    // The middle of the window is (10 + 70) / 2 = 40 along the path, which at 45 degrees lies
    // 28.28 deep. Going back from that depth must lead to the middle sample of the beam.
    pos.zScan = 0.5 * (double(layout.startPath()) + layout.stopPath()) * std::cos(M_PI / 4);
    // Neither value is a possible answer, so a call that left the position unset could not pass by
    // chance.
    int x = -5, y = -5;
    FindXYForEncodedScrolling(pos, f.layout, f.state, x, y);
    EXPECT_EQ(y, layout.samplesPerBeam() / 2);

    // Another wedge angle reaches the view.
    {
        Transaction guard;
        auto* probe = static_cast<config::Probe*>((*file->config()->probes())[QStringLiteral("mono")]);
        probe->wedge()->refractedAngle()->setValue(datatype::Angle(60.0));
    }
    // The new angle reaches the layout some time after the commit, hence the wait. The angle last
    // seen is printed if it does not arrive.
    EXPECT_TRUE(waitUntil([&] { return std::fabs(layout.startAngle() - 60.0f) < 1e-3f; })) << layout.startAngle();
}

// A test kind whose horizontal axis is X, -10 to 10.
class PlanAxisView : public TestNcView
{
public:
    PlanAxisView(const QString& file, const QString& scan, const QString& cursor, int type, int axis)
        : TestNcView(file, scan, cursor, type)
    {
        // The axis is handed in by the creator and replaces the one the base chose, so it is set
        // after the base is built.
        YViewTestAccess::setHorizontalDataAxis(*this, cursor::Axis(axis));
    }
    // The feed first: its thread calls this class's overrides, and the
    // frame deletes the view before the base would stop it.
    ~PlanAxisView() override { disconnectDataFeed(); }
    void horizontalRange(float& first, float& second) override
    {
        first = -10.f;
        second = 10.f;
    }
};

TEST_F(ViewFrameTest, TheXIndicatorSitsAtTheWedgeReference)
{
    config::File* file = dataFile(QStringLiteral("indicator"), 2);
    YViewCreators::Registration x(QStringLiteral("YCScan"), [](const QString& f, const QString& s, const QString& c) {
        return static_cast<YView*>(new PlanAxisView(f, s, c, 7, enums::Axis::X));
    });
    YViewFrame* frame = load(record(file, 7));
    ASSERT_NE(frame->view(), nullptr);
    EXPECT_FALSE(frame->isRulerIndicatorTimerActive());
    // The rulers are shown before they are adjusted: the checks below need a visible ruler with a
    // real width.
    frame->SetShowHideRulersGrid(0x0F);
    frame->AdjustRulers();
    // "Wedge Reference": the X indicator sits at 0, a red dot.
    Ruler* top = frame->topRuler();
    ASSERT_TRUE(top->isVisible());
    EXPECT_TRUE(top->isIndicatorVisible(Ruler::Indicator0));
    EXPECT_EQ(top->indicatorColor(Ruler::Indicator0), QColor(Qt::red));
    // Within a pixel: the ruler keeps its indicators in pixels.
    EXPECT_NEAR(top->indicatorStartValue(Ruler::Indicator0), 0.0, 20.0 / top->width() + 1e-9);

}

// The focus shows on the view's cursors and on the rulers, which take their
// focus from the view: those repaint when it changes, the frame does not,
// and a ruler with a scale covers its own pixels, so nothing of the frame
// is painted under it.
TEST_F(ViewFrameTest, AFocusChangeRepaintsTheViewAndItsRulersNotTheFrame)
{
    config::File* file = dataFile(QStringLiteral("focus"), 2);
    YViewFrame* frame = load(record(file, 17));
    ASSERT_NE(frame->view(), nullptr);
    frame->SetShowHideRulersGrid(0x0F);
    frame->AdjustRulers();
    Ruler* top = frame->topRuler();
    ASSERT_TRUE(waitUntil([&] { return top->isVisible() && top->width() > 0; }));
    ASSERT_TRUE(waitUntil([&] { return frame->view()->viewThread()->renderCount() > 0; }));
    frame->activateWindow();
    // A widget has the keyboard focus only in the active window. A test window may not be given
    // that by the system, so it is asked for explicitly before the view takes the focus.
    QApplication::setActiveWindow(frame);
    frame->viewWidget()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([&] { return frame->viewWidget()->hasFocus(); }));
    // Runs out the paints that showing and focusing have queued, so that the counters start from a
    // quiet frame.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    EventCounter framePaints(QEvent::Paint);
    EventCounter rulerPaints(QEvent::Paint);
    EventCounter viewPaints(QEvent::Paint);
    frame->installEventFilter(&framePaints);
    top->installEventFilter(&rulerPaints);
    frame->viewWidget()->installEventFilter(&viewPaints);
    frame->viewWidget()->clearFocus();
    // Both the ruler and the view must repaint, so the wait asks for both. The further round of
    // events after it gives a late paint of the frame the chance to be counted.
    EXPECT_TRUE(waitUntil([&] { return rulerPaints.count > 0 && viewPaints.count > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(framePaints.count, 0);
    frame->removeEventFilter(&framePaints);
    top->removeEventFilter(&rulerPaints);
    frame->viewWidget()->removeEventFilter(&viewPaints);
}

TEST_F(ViewFrameTest, TagsFollowTheGateTriggerAndTheViewTagOption)
{
    config::File* file = dataFile(QStringLiteral("tags"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    // The A-scan made its own master cursor: "dB" and the indicators.
    const QStringList indicators = tagLabels(frame);
    EXPECT_TRUE(indicators.contains(QStringLiteral("dB"))) << indicators.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(indicators.contains(QStringLiteral("Vel")));

    // Added after the load, so the bar was made without it: the explicit update must bring in the
    // gate's own tags.
    session::Gate* gate = addPeakGate(frame, QStringLiteral("G1"));
    ASSERT_NE(gate, nullptr);
    frame->UpdateViewTagsBar();
    QStringList labels = tagLabels(frame);
    for (const QString& label : {QStringLiteral("G1^"), QString(QChar(0x21D2)), QString(QChar(0x21D3)),
             QString(QChar(0x21D8))})
        EXPECT_TRUE(labels.contains(label)) << label.toStdString() << " in " << labels.join(QLatin1Char(',')).toStdString();
    {
        Transaction guard;
        gate->triggeredBy()->setVariantValue(1u);
    }
    {
        // Makes sure the new trigger was committed. If it had not been, a label that stays "G1^"
        // would wrongly point at the tag bar.
        Transaction guard(true);
        ASSERT_EQ(gate->triggeredBy()->variantValue().toInt(), 1);
    }
    frame->SlotViewTagOptionChanged();
    labels = tagLabels(frame);
    EXPECT_TRUE(labels.contains(QStringLiteral("G1/")));
    EXPECT_FALSE(labels.contains(QStringLiteral("G1^")));

    setOption(frame, "viewTag", false);
    frame->SlotViewTagOptionChanged();
    // Switching the option off hides the bar but keeps its tags up to date, as the label check
    // after it shows, so turning it on again has nothing to rebuild.
    EXPECT_FALSE(frame->infoBar()->isVisible());
    EXPECT_TRUE(tagLabels(frame).contains(QStringLiteral("G1/")));
}

TEST_F(ViewFrameTest, TheMeasuresBarIsShownAtLoadOnlyWhereTheViewKindKeepsIt)
{
    // An S-scan turns "Show Measures" off as it is made, an A-scan keeps it:
    // the bar takes that state at once, and is never shown to be hidden
    // again a moment later. A bar not shown is not made.
    config::File* file = dataFile(QStringLiteral("measures"), 2);
    for (const auto& [type, shown] :
        { std::pair<int, bool> { 17, false }, std::pair<int, bool> { 1, true } }) {
        SCOPED_TRACE(type);
        // Built by hand and not through load(), which shows the frame and runs events before it
        // returns. The state straight after loadViewInfo is the one in question here.
        auto frame = std::make_unique<YViewFrame>();
        frame->resize(400, 300);
        StViewInfo info = record(file, type);
        frame->loadViewInfo(&info, context(false));
        EXPECT_EQ(frame->infoBar() != nullptr, shown);
        // The frame is not shown yet, so isVisible() would be false for any child. isHidden()
        // tells whether the bar itself was told to hide.
        if (shown)
            EXPECT_FALSE(frame->infoBar()->isHidden());
        EXPECT_EQ(valueOf(frame.get(), "viewTag").toBool(), shown);
        frame->show();
        // The same checks again after the frame is shown and its queued events have run: the bar
        // must neither appear late nor vanish.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(frame->infoBar() != nullptr, shown);
        if (shown)
            EXPECT_TRUE(frame->infoBar()->isVisible());
    }
}

TEST_F(ViewFrameTest, AMeasuresBarMadeWhenFirstShownIsTheBarALoadMakes)
{
    // A view saved with "Show Measures" off loads without a bar, and lays
    // its view out as a frame whose bar is hidden. Turned on, the option
    // makes the bar with the tags and the place a bar made at load has:
    // above the view, or over it where the frame's shape puts it there.
    config::File* file = dataFile(QStringLiteral("firstshown"), 4);
    // The two frames' cursors are numbered apart: their tags are compared
    // without their names.
    const auto tagsOf = [](YViewFrame* frame) {
        // Replaces each cursor's short name by "#", so that two frames whose cursors are named
        // differently can be compared tag by tag.
        QStringList labels = tagLabels(frame);
        YViewCursorManager& cursors = frame->view()->cursorManager();
        Transaction guard(true);
        for (int i = 0; i < cursors.cursorCount(); ++i)
            labels.replaceInStrings(
                cursors.cursorAt(i)->sessionCursor()->shortName()->value().value(), QStringLiteral("#"));
        return labels;
    };
    bool overTheView = false;
    // One A-scan and one other kind in a wide and a tall shape. The shape decides whether the bar
    // stands above the view or lies over it, so both places get compared.
    for (const auto& [type, size] : { std::pair<int, QSize> { 1, QSize(400, 300) },
             std::pair<int, QSize> { int(VT::SLScan), QSize(480, 320) },
             std::pair<int, QSize> { int(VT::SLScan), QSize(300, 500) } }) {
        SCOPED_TRACE(
            QStringLiteral("type %1, %2x%3").arg(type).arg(size.width()).arg(size.height()).toStdString());
        YViewFrame* loaded = load(record(file, type), context(false), size.width(), size.height());
        ASSERT_NE(loaded->infoBar(), nullptr);
        setOption(loaded, "viewTag", false);
        loaded->SlotViewTagOptionChanged();
        QCoreApplication::processEvents();
        ASSERT_TRUE(loaded->infoBar()->isHidden());
        // Where the view sits while the bar exists but is hidden. The second frame, which has no
        // bar at all, must give its view the same place.
        const QRect hidden = loaded->viewWidget()->geometry();
        StViewInfo saved;
        // Saved while the option is off, so the record carries that state into the second frame.
        loaded->saveViewInfo(&saved);

        YViewFrame* frame = load(saved, context(false), size.width(), size.height());
        ASSERT_NE(frame->view(), nullptr);
        EXPECT_EQ(frame->infoBar(), nullptr);
        EXPECT_FALSE(valueOf(frame, "viewTag").toBool());
        EXPECT_EQ(frame->viewWidget()->geometry(), hidden);

        // Both frames take the same step, one showing a bar it already had and the other making
        // it. Any difference afterwards comes from the making alone.
        for (YViewFrame* each : { loaded, frame }) {
            setOption(each, "viewTag", true);
            each->SlotViewTagOptionChanged();
        }
        QCoreApplication::processEvents();
        ASSERT_NE(frame->infoBar(), nullptr);
        EXPECT_TRUE(frame->infoBar()->isVisible());
        EXPECT_FALSE(tagLabels(frame).isEmpty());
        EXPECT_EQ(tagsOf(frame), tagsOf(loaded));
        EXPECT_EQ(frame->infoBar()->geometry(), loaded->infoBar()->geometry());
        EXPECT_EQ(frame->viewWidget()->geometry(), loaded->viewWidget()->geometry());
        overTheView = overTheView || frame->infoBar()->geometry().intersects(frame->viewWidget()->geometry());
        close(frame);
        close(loaded);
    }
    // Without this the comparison could pass with the bar above the view in all three cases, and
    // the other placement would go untested.
    EXPECT_TRUE(overTheView) << "no case put the bar over the view";
}

TEST_F(ViewFrameTest, AMeasuresBarMadeAfterTheGatesFollowsTheirTriggers)
{
    config::File* file = dataFile(QStringLiteral("gatesfirst"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    setOption(frame, "viewTag", false);
    StViewInfo saved;
    frame->saveViewInfo(&saved);
    // The first frame served to make the record. It is closed before the pointer is used for the
    // frame loaded from it.
    close(frame);
    frame = load(saved);
    ASSERT_EQ(frame->infoBar(), nullptr);
    session::Gate* gate = addPeakGate(frame, QStringLiteral("G1"));
    ASSERT_NE(gate, nullptr);
    // The gate's joining is over before the bar is made.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    setOption(frame, "viewTag", true);
    frame->SlotViewTagOptionChanged();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_NE(frame->infoBar(), nullptr);
    // The gate joined when there was no bar to show it, so its tags can only come from the cursors
    // the view already has at the moment the bar is made.
    EXPECT_TRUE(tagLabels(frame).contains(QStringLiteral("G1^")));
    {
        // No slot is called after this change. The label can change only if a bar made late is
        // connected to gates that came before it.
        Transaction guard;
        gate->triggeredBy()->setVariantValue(1u);
    }
    // The trigger's notice, queued, remakes the tags.
    ASSERT_TRUE(waitUntil([&] { return tagLabels(frame).contains(QStringLiteral("G1/")); }));
    EXPECT_FALSE(tagLabels(frame).contains(QStringLiteral("G1^")));
}

TEST_F(ViewFrameTest, RulersAreMadeWhenFirstShownOrAskedFor)
{
    config::File* file = dataFile(QStringLiteral("lazy"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    // A palette ruler is a kind of Ruler too, so the search returns it; it is left out to count
    // the four rulers round the view.
    const auto rulers = [](YViewFrame* of) {
        int count = 0;
        for (Ruler* ruler : of->findChildren<Ruler*>())
            count += qobject_cast<PaletteRuler*>(ruler) ? 0 : 1;
        return count;
    };
    // No option shows a ruler or the palette: the frame holds none.
    EXPECT_EQ(rulers(frame), 0);
    // Looked for among the children and not asked of the frame: the accessor would make the ruler
    // and defeat the check.
    EXPECT_TRUE(frame->findChildren<PaletteRuler*>().isEmpty());

    // The top ruler option made all four, showed the top one only and gave
    // it its scale.
    setOption(frame, "topRuler", true);
    // One option makes the four rulers together but shows just the one it names.
    ASSERT_TRUE(waitUntil([&] { return rulers(frame) == 4; }));
    ASSERT_TRUE(waitUntil([&] { return frame->topRuler()->isVisible(); }));
    EXPECT_FALSE(frame->bottomRuler()->isVisible());
    EXPECT_FALSE(frame->leftRuler()->isVisible());
    EXPECT_FALSE(frame->topRuler()->interpolant().isEmpty());
    // The palette option made the palette's, placed and filled.
    setOption(frame, "palettePos", 2u);
    ASSERT_TRUE(waitUntil([&] { return !frame->findChildren<PaletteRuler*>().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return frame->paletteRuler()->isVisible(); }));
    EXPECT_EQ(frame->paletteRuler()->side(), Ruler::Right);
    EXPECT_FALSE(frame->paletteRuler()->stops().isEmpty());

    // Asked for before any is shown, they come hidden and with their scales.
    YViewFrame* other = load(record(file, 1));
    ASSERT_EQ(rulers(other), 0);
    // Asking is enough to make it. A caller gets a ruler that is ready to read, with its scale,
    // though it stays hidden.
    ASSERT_NE(other->leftRuler(), nullptr);
    EXPECT_FALSE(other->leftRuler()->isVisible());
    EXPECT_FALSE(other->leftRuler()->interpolant().isEmpty());
}

TEST_F(ViewFrameTest, ACursorJoiningAViewWithItsPictureTakesItsDefaultPlace)
{
    config::File* file = dataFile(QStringLiteral("joins"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    YView* view = frame->view();
    // The view must already have drawn. Before its first picture a later layout could place the
    // cursor, and this test is about the case where none follows.
    ASSERT_TRUE(waitUntil([&] { return view->viewThread() && view->viewThread()->renderCount() > 0; }));
    // No resize follows: the view places it as it joins, in the middle of
    // what the view shows.
    const QString name = view->cursors().addCartesianCursor(-1);
    ASSERT_FALSE(name.isEmpty());
    // Reads the cursor's first point along the cursor's own axes, so the figures can be compared
    // with the view's horizontal range.
    const auto placed = [&] {
        Transaction guard(true);
        auto* cursor = dynamic_cast<session::Cursor*>((*view->session()->cursors())[name]);
        session::CursorPos* point = (*cursor->points())[0];
        return std::make_pair(cursor->axes().horizontal.value(*point), cursor->axes().vertical.value(*point));
    };
    // Taken at once, before the event loop runs, while the cursor still stands where it was
    // created. The wait then sees it move.
    const auto before = placed();
    ASSERT_TRUE(waitUntil([&] { return placed() != before; }));
    float start = 0.0f;
    float stop = 0.0f;
    view->horizontalRange(start, stop);
    // A view's range can run backwards, so its ends are put in order before the cursor is checked
    // to lie strictly between them.
    EXPECT_GT(placed().first, std::min(start, stop));
    EXPECT_LT(placed().first, std::max(start, stop));
}

TEST_F(ViewFrameTest, TagsStayTheSameWidgetsWhileTheyShowTheSame)
{
    config::File* file = dataFile(QStringLiteral("kept"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);

    // The gate's tags stay the same widgets through layout passes; a change
    // of what they show, or of the unit system, makes them again.
    session::Gate* gate = addPeakGate(frame, QStringLiteral("G1"));
    ASSERT_NE(gate, nullptr);
    frame->UpdateViewTagsBar();
    // Collects guarded pointers, which turn null once their widget is deleted. That way the lists
    // show whether a tag is the same widget, and not just whether it has the same label.
    const auto gateTags = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<YViewTag>> tags;
        for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
            if (tag->label().startsWith(QLatin1String("G1")))
                tags << tag;
        return tags;
    };
    const QList<QPointer<YViewTag>> made = gateTags();
    ASSERT_EQ(made.size(), 1);
    for (const QSize size : { QSize(360, 280), QSize(400, 300) }) {
        frame->resize(size);
        QCoreApplication::processEvents();
        // A layout at a size the frame already has, on top of the resize: neither may replace the
        // tags.
        frame->layoutFrame(size.width(), size.height());
        EXPECT_EQ(gateTags(), made);
    }
    {
        Transaction guard;
        gate->triggeredBy()->setVariantValue(1u);
    }
    frame->UpdateViewTagsBar();
    const QList<QPointer<YViewTag>> flank = gateTags();
    // The old tag must really be gone. A bar that added the new one beside it would have two tags
    // for one gate.
    EXPECT_TRUE(made.first().isNull());
    ASSERT_EQ(flank.size(), 1);
    EXPECT_EQ(flank.first()->label(), QStringLiteral("G1/"));
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Imperial);
    }
    // The unit change reaches the tags by a notice, and the old widget goes by a deferred delete,
    // so each try flushes those before it looks.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return flank.first().isNull();
    }));
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
    }
    EXPECT_EQ(gateTags().size(), 1);
}

TEST_F(ViewFrameTest, TagGroupsByViewKindCursorAndScan)
{
    config::File* file = dataFile(QStringLiteral("groups"), 2);
    {
        Transaction guard;
        auto* probes = file->config()->probes();
        probes->addNamedChild(QStringLiteral("tx"), config::ProbeMono::staticClassName());
        probes->addNamedChild(QStringLiteral("rx"), config::ProbeMono::staticClassName());
        file->config()->scans()->addNamedChild(QStringLiteral("lin"), QStringLiteral("config::LScan"));
        auto* tofd = static_cast<config::Scan*>(
            file->config()->scans()->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
        // The scan refers to its probes by name, so "tx" and "rx" are added above before they are
        // set here.
        tofd->elements().probeNameTx()->setValue(QStringLiteral("tx"));
        tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
        (*tofd)[QStringLiteral("dacOrTcgSelection")]->setVariantValue(1u);
    }
    // The double arrows downwards and to the lower right, written as code points so that the
    // source stays plain ASCII. The tags append them to a cursor's name.
    const QString down(QChar(0x21D3));
    const QString diagonal(QChar(0x21D8));
    struct Case
    {
        const char* name;
        int type;
        const char* scan; // empty: the first scan
        enums::CursorType::E cursorType;
        const char* shortName;
        QStringList present;
        QStringList absent;
    };
    // The same angular cursor reads "C1" on the first scan but "# C1" on the linear one. On the
    // TOFD scan a curve is selected in the set-up and yet none of the curve tags may appear.
    const Case cases[] = {
        {"sectorial angular", 0, "", enums::CursorType::Angular, "C1", {"dB", "C1", "C1" + diagonal}, {"# C1"}},
        {"linear angular", 0, "lin", enums::CursorType::Angular, "C1", {"# C1", "C1" + diagonal}, {}},
        {"thickness extractor", 4, "", enums::CursorType::CartesianExtractor, "T",
            {"# FL", "T Min" + down, "T Max" + down, "T Avg" + down, "T Cur" + down, "T ML"}, {"dB"}},
        {"TOFD A-scan with DAC", 1, "tofd", enums::CursorType::Cartesian, "X", {"dB", "Vel"},
            {"DAC", "TCG", "DGS", "WDly"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StLayoutContext analysis = context(false);
        analysis.scanName = QLatin1String(c.scan);
        YViewFrame* frame = load(record(file, c.type), analysis);
        ASSERT_NE(frame->view(), nullptr);
        // A stub of the type the row asks for: the tag groups go by the type and name of the
        // session cursor it brings with it.
        auto* stub = new StubCursor(frame->view(), c.cursorType, QStringLiteral("Cursor"));
        const QString name = frame->view()->cursorManager().initCursor(stub);
        ASSERT_FALSE(name.isEmpty());
        {
            Transaction guard;
            auto* cursor = static_cast<session::Cursor*>((*frame->view()->session()->cursors())[name]);
            cursor->shortName()->setVariantValue(QLatin1String(c.shortName));
            // The thickness entries of the pool, as the extractor publishes them.
            param::ParamList* pool = file->measurementsPool();
            // No extractor runs in this test, so its results are entered by hand, and just where
            // they are missing, so that an entry already in the pool is not made twice.
            for (const char* suffix : {"Min", "Max", "Avg", "Cur"})
                if (!pool->hasChild(QLatin1String(c.shortName) + QLatin1String(suffix)))
                    new param::LeafRTInput<datatype::Length>(pool, QLatin1String(c.shortName) + QLatin1String(suffix));
            if (!pool->hasChild(QLatin1String(c.shortName) + QStringLiteral("ML")))
                new param::LeafRTInput<datatype::Percent>(pool, QLatin1String(c.shortName) + QStringLiteral("ML"));
        }
        frame->UpdateViewTagsBar();
        const QStringList labels = tagLabels(frame);
        for (const QString& label : c.present)
            EXPECT_TRUE(labels.contains(label)) << label.toStdString() << " in " << labels.join(QLatin1Char(',')).toStdString();
        for (const QString& label : c.absent)
            EXPECT_FALSE(labels.contains(label)) << label.toStdString();
        close(frame);
    }
}

TEST_F(ViewFrameTest, AnAngularCursorsTagsFollowTheCursorMovedInItsProperties)
{
    config::File* file = dataFile(QStringLiteral("angular"), 2);
    YViewFrame* frame = load(record(file, 0), context(false));
    ASSERT_NE(frame->view(), nullptr);
    auto* stub = new StubCursor(frame->view(), enums::CursorType::Angular, QStringLiteral("Cursor"));
    const QString name = frame->view()->cursorManager().initCursor(stub);
    ASSERT_FALSE(name.isEmpty());
    session::CursorPos* point = nullptr;
    {
        Transaction guard;
        auto* cursor = static_cast<session::Cursor*>((*frame->view()->session()->cursors())[name]);
        cursor->shortName()->setVariantValue(QStringLiteral("C1"));
        // The session cursor owns this point. The pointer is kept for the moves below and holds as
        // long as the cursor does.
        point = (*cursor->points())[0];
    }
    frame->UpdateViewTagsBar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty string stands for a missing tag, so that the comparison fails with a readable text
    // and no null pointer is followed.
    const auto tagText = [frame](const QString& label) {
        for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
            if (tag->label() == label)
                return tag->displayText();
        return QString();
    };
    // The text the interface itself would show for the value, in its own unit and precision, so
    // the tag is held to the same rounding.
    const auto shown = [](param::Param* leaf) {
        Transaction guard(true);
        const QString text = static_cast<param::Leaf*>(leaf)->uiLeaf()->contentsString();
        return text;
    };
    const QString diagonal(QChar(0x21D8));
    // Each move as the Properties make it, one committed change at a time.
    const struct
    {
        const char* name;
        std::function<void()> move;
    } moves[] = {
        { "a law further", [point] { point->focalLaw()->setValue(datatype::IntegerIndex(12)); } },
        { "an angle typed", [point] { point->angle()->setVariantValue(QVariant(point->angle()->min().value())); } },
        // Kept as typed until the point moves, then the law's own angle.
        { "an angle between two laws",
            [point] { point->angle()->setVariantValue(QVariant(point->angle()->min().value() + 0.3)); } },
        { "a path typed", [point] { point->metalPath()->setVariantValue(QVariant(20.0)); } },
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        {
            // A Transaction per move, closed before the events run: the tags follow what has been
            // committed.
            Transaction guard;
            m.move();
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The tag shows its value without spaces, so the spaces are taken out of the expected text
        // before the two are compared.
        EXPECT_EQ(tagText(QStringLiteral("C1")), QStringLiteral("C1: ") + shown(point->angle()).remove(QLatin1Char(' ')));
        EXPECT_EQ(tagText(QStringLiteral("C1") + diagonal),
            QStringLiteral("C1") + diagonal + QStringLiteral(": ") + shown(point->metalPath()).remove(QLatin1Char(' ')));
    }
    close(frame);
}

// Counts the resizes of a frame and, past a ceiling, swallows them: a
// frame that resized itself from its own layout pass would otherwise recurse
// until the stack runs out instead of failing the test.
class ResizeCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        // Counted before the ceiling is checked, so resizes that are swallowed still show in the
        // count and fail the test.
        ++count;
        return count > kCeiling;
    }
    // Far above the two resizes a pass is allowed, so it comes into play only when a layout keeps
    // resizing itself.
    static constexpr int kCeiling = 50;
    int count = 0;
};

// Walks a frame through the widths where the tag bar takes one more column and checks that its
// layout comes to rest. The bar's height depends on its width and the frame's on both, so a wrong
// estimate there would have the two chase each other.
TEST_F(ViewFrameTest, ALayoutPassSettlesAtEverySizeAroundTheTagBarsWrap)
{
    config::File* file = dataFile(QStringLiteral("settle"), 2);
    // The thickness entries of the pool for every cursor, as the extractors
    // publish them.
    const auto publishThickness = [file] {
        Transaction guard;
        param::ParamList* pool = file->measurementsPool();
        // Goes over the cursors of the whole session, because the name of each is the start of its
        // entries in the pool.
        for (param::Param* child : static_cast<session::Session*>(file->session())->cursors()->children()) {
            const QString name = static_cast<session::Cursor*>(child)->shortName()->variantValue().toString();
            for (const char* suffix : { "Min", "Max", "Avg", "Cur" })
                if (!pool->hasChild(name + QLatin1String(suffix)))
                    new param::LeafRTInput<datatype::Length>(pool, name + QLatin1String(suffix));
            if (!pool->hasChild(name + QStringLiteral("ML")))
                new param::LeafRTInput<datatype::Percent>(pool, name + QStringLiteral("ML"));
        }
    };
    struct Case
    {
        const char* name;
        int type;
        enums::CursorType::E cursor;
        const char* cursorClass;
    };
    const Case cases[] = {
        { "A-scan with a gate", VT::AScan, enums::CursorType::Gate, "Gate" },
        { "thickness B-scan with an extractor", VT::ThicknessBScan, enums::CursorType::CartesianExtractor,
            "Cursor" },
    };
    // Several passes of the event loop: a layout that kept queueing itself
    // would show in the counts.
    const auto drain = [] {
        // Alternates events and deferred deletes, since handling one can queue the other.
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pane as the sheets make it: a title strip above the frame, the
        // frame taking what is left, however little. The sheet gives the
        // pane its size: the pane is no window that its content may grow.
        QWidget window;
        window.resize(1000, 400);
        auto* paneWidget = new QWidget(&window);
        QWidget& pane = *paneWidget;
        auto* column = new QVBoxLayout(&pane);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* title = new QWidget;
        title->setFixedHeight(20);
        column->addWidget(title);
        // Not kept in the fixture's list: the layout puts it under the pane, so the window on the
        // stack destroys it at the end of each case.
        auto* frame = new YViewFrame;
        column->addWidget(frame, 1);
        StViewInfo info = record(file, c.type);
        frame->loadViewInfo(&info, context(false));
        ASSERT_NE(frame->view(), nullptr);
        auto* stub = new StubCursor(frame->view(), c.cursor, QLatin1String(c.cursorClass));
        const QString name = frame->view()->cursorManager().initCursor(stub);
        ASSERT_FALSE(name.isEmpty());
        {
            Transaction guard;
            auto* cursor = static_cast<session::Cursor*>((*frame->view()->session()->cursors())[name]);
            cursor->shortName()->setVariantValue(QStringLiteral("T"));
            // The extractor row has no trigger, so the cast decides by what the session cursor
            // really is.
            if (auto* gate = dynamic_cast<session::Gate*>(cursor))
                gate->triggeredBy()->setVariantValue(0u);
        }
        // Entered before the window is shown, so that the tag groups are complete from the first
        // layout and do not grow in the middle of the measurements.
        publishThickness();
        pane.resize(700, 300);
        window.show();
        frame->UpdateViewTagsBar();
        drain();
        settle(frame->view());
        drain();

        // The widths at which one more column of tags fits on the bar's
        // rows, from one tag a row to the whole group on one row, and the
        // heights from a sliver to a few rows of tags.
        YViewInfoBar* bar = frame->infoBar();
        int cellWidth = 0;
        int cellHeight = 0;
        int largest = 0;
        // Yields the size of one tag cell and the number of tags in the largest group. The sizes
        // to try are worked out from these and not fixed, since they depend on the font.
        bar->measureCells(&cellWidth, &cellHeight, &largest);
        ASSERT_GT(cellWidth, 1);
        ASSERT_GT(largest, 1);
        const QMargins margins = frame->gridLayout()->contentsMargins();
        // The width a frame spends on things other than tag columns. What is left, divided by the
        // cell width, is the number of columns that fit.
        const int around = bar->fixedWidth() + margins.left() + margins.right() + 2 * frame->frameWidth();
        ResizeCounter resizes;
        frame->installEventFilter(&resizes);
        for (int columns = 1; columns <= largest + 1; ++columns) {
            // One pixel short of the next column, exact, and one over. With 40 around and cells of
            // 60, two columns give the widths 159, 160 and 161.
            for (int width = around + columns * cellWidth - 1; width <= around + columns * cellWidth + 1;
                 ++width) {
                // Unset for each new width, so the first height fills them in and the later
                // heights are compared with that one.
                QSize hint;
                QSize minimum;
                for (int height = 2; height <= 4 * cellHeight + 30; height += 3) {
                    SCOPED_TRACE(testing::Message() << width << " x " << height);
                    // The counter starts again for each size; the bar's passes cannot be reset, so
                    // the difference is taken instead.
                    resizes.count = 0;
                    const int passes = bar->layoutPasses();
                    // The title strip has a fixed height, so adding it leaves the frame exactly
                    // the height under test.
                    pane.resize(width, title->height() + height);
                    drain();
                    // One resize from the pane, at most one more from the
                    // bar choosing its height for the new width.
                    ASSERT_LE(resizes.count, 2);
                    EXPECT_LE(bar->layoutPasses() - passes, 4);
                    // What the frame asks of its pane follows its width
                    // alone, not its height nor the tags a pass has shown.
                    if (!hint.isValid()) {
                        // A default QSize is invalid, which marks the first height of this width.
                        // If a hint changed with the height, the pane's layout could answer with a
                        // new size and start the pass over.
                        hint = frame->sizeHint();
                        minimum = frame->minimumSizeHint();
                    }
                    EXPECT_EQ(frame->sizeHint(), hint);
                    EXPECT_EQ(frame->minimumSizeHint(), minimum);
                    // Given the height it asks for, the bar holds every tag
                    // it shows: the rows it counted are the rows it filled.
                    if (bar->height() >= bar->sizeHint().height()) {
                        for (const YViewTag* tag : bar->findChildren<YViewTag*>())
                            if (tag->isVisible())
                                EXPECT_TRUE(bar->rect().contains(tag->geometry()))
                                    << tag->label().toStdString();
                    }
                    // Laid out again at the size it came to, the frame keeps it.
                    const QSize settled = frame->size();
                    const int before = resizes.count;
                    frame->layoutFrame(settled.width(), settled.height());
                    drain();
                    ASSERT_EQ(resizes.count, before);
                    ASSERT_EQ(frame->size(), settled);
                }
            }
        }
        frame->removeEventFilter(&resizes);
    }
}

TEST_F(ViewFrameTest, AFrameTooSmallForItsViewSaysSo)
{
    config::File* file = dataFile(QStringLiteral("small"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    // Looked up by name each time, because the notice does not exist until it is first needed.
    const auto notice = [frame] { return frame->findChild<QLabel*>(QStringLiteral("tooSmallNotice")); };
    EXPECT_EQ(notice(), nullptr);
    struct Case
    {
        int width;
        int height;
        bool tooSmall;
    };
    // A few pixels of picture either way, then room again; a nested pane
    // lower than a line of the tags' font.
    const Case cases[] = { { 400, 300, false }, { 400, 24, true }, { 400, 80, false }, { 20, 300, true },
        { 400, 300, false }, { 400, 12, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        frame->resize(c.width, c.height);
        QCoreApplication::processEvents();
        const QSize view = frame->viewWidget()->size();
        // Ties the table to the rule: too small means that the view is narrower or lower than one
        // tag is high.
        EXPECT_EQ(view.width() < YViewTag::tagHeight() || view.height() < YViewTag::tagHeight(), c.tooSmall);
        if (!c.tooSmall) {
            // With room again the notice may remain as a widget but must not be seen.
            EXPECT_TRUE(!notice() || !notice()->isVisible());
            continue;
        }
        ASSERT_NE(notice(), nullptr);
        EXPECT_TRUE(notice()->isVisible());
        EXPECT_EQ(notice()->geometry(), frame->rect());
        // Its words show whole inside it, wrapped between words, or not at
        // all; a low wide pane still shows them.
        const QString text = notice()->text();
        if (c.width >= 400 && c.height >= 12) {
            EXPECT_EQ(text, QStringLiteral("Too small to show the view"));
        }
        EXPECT_TRUE(text.isEmpty() || text == QStringLiteral("Too small to show the view")) << text.toStdString();
        if (!text.isEmpty()) {
            const QFontMetrics metrics(notice()->font());
            const QRect room = notice()->contentsRect();
            // Lays the words out in the given room with wrapping and returns the area they need.
            // That area grows past the room when the text does not fit.
            const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
            EXPECT_TRUE(room.contains(needed)) << needed.height() << " px of text in " << room.height() << " px";
            // Wrapping breaks between words, so a word wider than the room could not be helped by
            // more lines.
            for (const QString& word : text.split(QLatin1Char(' ')))
                EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << word.toStdString();
        }
    }
}

TEST_F(ViewFrameTest, TheCurveIndicatorFollowsTheCurveTypeAndAsksForItsCalibration)
{
    config::File* file = dataFile(QStringLiteral("curvetype"), 2);
    YViewFrame* frame = load(record(file, 1), context(false));
    ASSERT_NE(frame->view(), nullptr);
    QStringList asked;
    // The slot writes to a list on this test's stack, so the frame that holds the connection is
    // closed before the test returns.
    QObject::connect(frame, &YViewFrame::calibrationTagClicked, [&asked](const QString& kind) { asked << kind; });
    // Searched for anew each time: a change of curve can replace the widget, and a pointer kept
    // from before would then dangle.
    const auto curveTag = [&]() -> YViewTag* {
        for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
            if (QStringList({QStringLiteral("TCG"), QStringLiteral("DAC"), QStringLiteral("DGS")}).contains(tag->label()))
                return tag;
        return nullptr;
    };
    ASSERT_NE(curveTag(), nullptr);
    EXPECT_EQ(curveTag()->label(), QStringLiteral("TCG"));
    // Switched while the frame is shown, as during Play.
    const struct
    {
        enums::Scan::CurveType::E type;
        const char* label;
        const char* kind;
    } cases[] = {{enums::Scan::CurveType::DGS, "DGS", "dgs"}, {enums::Scan::CurveType::DAC, "DAC", "dac"},
        {enums::Scan::CurveType::TCG, "TCG", "tcg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        {
            Transaction guard;
            frame->view()->scan()->dac().dacOrTcgSelection()->setValue(enums::Scan::CurveType::Value(c.type));
        }
        ASSERT_TRUE(waitUntil([&] { return curveTag() && curveTag()->label() == QLatin1String(c.label); }));
        // A real click on the tag, so the way from the mouse event to the signal is tested and not
        // the signal alone.
        QTest::mouseClick(curveTag(), Qt::LeftButton);
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.last(), QLatin1String(c.kind));
    }
    close(frame);
}

// Whether the image holds a pixel close to the colour inside the rectangle.
bool hasColourIn(const QImage& image, const QRect& rect, const QColor& colour)
{
    // Cut to the image first. A rectangle entirely outside leaves an empty area, the loops do not
    // run and the answer is false. For cyan, "close" means red below 40 with green and blue above
    // 215.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                && std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

void saveGrab(const QImage& image, const QString& name)
{
    // Pictures are written only when the variable names a folder. Without it the call does
    // nothing, and the checks run on the image in memory either way.
    const QString folder = qEnvironmentVariable("ECHOPLAN_GRAB_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

TEST_F(ViewFrameTest, Screenshots)
{
    config::File* file = dataFile(QStringLiteral("shots"), 4);
    YViewFrame* frame = load(record(file, 1), context(false), 480, 320);
    ASSERT_NE(frame->view(), nullptr);
    setOption(frame, "palette", QStringLiteral("Rainbow"));
    setOption(frame, "palettePos", 2u);
    // Puts the lower threshold at half of the range, so the marked part of the palette ruler
    // starts at mid-height.
    setOption(frame, "lowThreshold", 50.0);
    frame->SlotPaletteOptionChanged();
    frame->SlotPaletteValueChanged();
    frame->SetShowHideRulersGrid(0x0F);
    settle(frame->view());
    QCoreApplication::processEvents();
    QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveGrab(image, QStringLiteral("frame-ascan"));
    EXPECT_EQ(frame->topRuler()->unit(), param::Unit(2));
    const QStringList labels = tagLabels(frame);
    for (const char* tag : {"Vel", "WDly", "Sen"})
        EXPECT_TRUE(labels.contains(QLatin1String(tag))) << tag;
    // The cyan range from mid-height up, on the ruler at the right.
    PaletteRuler* ruler = frame->paletteRuler();
    ASSERT_TRUE(ruler->isVisible());
    const QRect cell = ruler->geometry();
    EXPECT_GT(cell.left(), frame->viewWidget()->geometry().right());
    // Both rectangles keep away from the middle, where the edge of the marked range lies: on a
    // ruler 200 pixels high the upper one ends after 98 rows and the lower one starts at row 104.
    const QRect upper(cell.left(), cell.top(), cell.width(), cell.height() / 2 - 2);
    const QRect lower(cell.left(), cell.top() + cell.height() / 2 + 4, cell.width(), cell.height() / 2 - 4);
    EXPECT_TRUE(hasColourIn(image, upper, QColor(Qt::cyan)));
    EXPECT_FALSE(hasColourIn(image, lower, QColor(Qt::cyan)));

    struct Place
    {
        unsigned position;
        const char* name;
    };
    const Place places[] = {{0u, "none"}, {1u, "left"}, {2u, "right"}, {3u, "top"}, {4u, "bottom"}};
    const QRect view = frame->viewWidget()->geometry();
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        setOption(frame, "palettePos", p.position);
        frame->SlotPaletteOptionChanged();
        settle(frame->view());
        QCoreApplication::processEvents();
        image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        saveGrab(image, QStringLiteral("frame-palette-%1").arg(QLatin1String(p.name)));
        if (p.position == 0) {
            EXPECT_FALSE(ruler->isVisible());
            continue;
        }
        const QRect at = ruler->geometry();
        // Each place is checked against the side of the view it belongs to. The colour check after
        // it makes sure that the marked range is painted at that side as well.
        switch (p.position) {
        case 1: EXPECT_LE(at.right(), view.left()); break;
        case 2: EXPECT_GE(at.left(), view.right()); break;
        case 3: EXPECT_LE(at.bottom(), view.top()); break;
        case 4: EXPECT_GE(at.top(), view.bottom()); break;
        }
        EXPECT_TRUE(hasColourIn(image, at, QColor(Qt::cyan)));
    }
}

TEST_F(ViewFrameTest, TheGainTagReadsOnTheBackgroundOfEitherInterfacePalette)
{
    // The frame paints its background in the palette's colour and the tags
    // draw their text with the interface palette's: on the white of "High
    // Contrast" the gain text must still stand out.
    zel::gui::initUiPalettes();
    config::File* file = dataFile(QStringLiteral("contrast"), 4);
    for (unsigned palette : {0u, 1u}) {
        SCOPED_TRACE(palette);
        {
            Transaction guard;
            (*param::System::instance()->prefs())[QStringLiteral("uiPalette")]->setVariantValue(palette);
        }
        YViewFrame* frame = load(record(file, 1), context(false), 480, 320);
        ASSERT_NE(frame->view(), nullptr);
        settle(frame->view());
        QCoreApplication::processEvents();
        const QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        saveGrab(image, QStringLiteral("frame-gain-tag-%1").arg(palette));
        // The dB tag is searched by its label in each round, since each round has a frame and a
        // bar of its own.
        YViewTag* gain = nullptr;
        for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
            if (tag->label() == QStringLiteral("dB"))
                gain = tag;
        ASSERT_NE(gain, nullptr);
        // Tag text and background are compared by brightness, so the check does not depend on the
        // hue of either palette.
        const int background = qGray(param::Prefs::UIPalette::foregroundColor(int(palette)));
        const QRect at(gain->mapTo(frame, QPoint(0, 0)), gain->size());
        int text = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (std::abs(qGray(image.pixel(x, y)) - background) > 128)
                    ++text;
        // "dB: " and a value: far more than a few dozen pixels of strokes.
        EXPECT_GT(text, 50);
        close(frame);
    }
    // The palette is shared by the process, so the first one is put back for the tests that
    // follow.
    Transaction guard;
    (*param::System::instance()->prefs())[QStringLiteral("uiPalette")]->setVariantValue(0u);
}

TEST_F(ViewFrameTest, OverTheViewTheGainTagReadsOnItsDarkPictureInEitherPalette)
{
    // A sectorial view paints black around its fan in both interface
    // themes; where the info bar lies over the view (not above it) the gain
    // text must stand out of black, elsewhere out of the frame's colour.
    zel::gui::initUiPalettes();
    config::File* file = dataFile(QStringLiteral("overview"), 4);
    bool overTheView = false;
    for (unsigned palette : {0u, 1u}) {
        setPreference("uiPalette", palette);
        // A wide and a tall frame, because the shape decides whether the bar lies over the view.
        for (const QSize size : {QSize(480, 320), QSize(300, 500)}) {
            SCOPED_TRACE(QStringLiteral("palette %1, %2x%3").arg(palette).arg(size.width()).arg(size.height()).toStdString());
            YViewFrame* frame = load(record(file, int(VT::SLScan)), context(false), size.width(), size.height());
            ASSERT_NE(frame->view(), nullptr);
            settle(frame->view());
            QCoreApplication::processEvents();
            YViewTag* gain = nullptr;
            for (YViewTag* tag : frame->infoBar()->findChildren<YViewTag*>())
                if (tag->label() == QStringLiteral("dB"))
                    gain = tag;
            ASSERT_NE(gain, nullptr);
            const bool over = frame->infoBar()->geometry().intersects(frame->viewWidget()->geometry());
            overTheView = overTheView || over;
            // Reads the text colour from the tag's palette and not from pixels: over the view the
            // picture behind the text would disturb a pixel count.
            const int text = qGray(gain->palette().color(QPalette::Active, QPalette::Text).rgb());
            // Over the view the text stands on black, which is 0; on the frame it stands on the
            // colour the frame paints with.
            const int background = over ? 0 : qGray(param::Prefs::UIPalette::foregroundColor(int(palette)));
            EXPECT_GT(std::abs(text - background), 128) << (over ? "over the view" : "on the frame");
            close(frame);
        }
    }
    EXPECT_TRUE(overTheView) << "no size put the bar over the sectorial view";
    setPreference("uiPalette", 0u);
}

TEST_F(ViewFrameTest, SlotsOfAFrameWhoseEntryIsGoneLogAndReturn)
{
    config::File* file = dataFile(QStringLiteral("gone"), 2);
    YViewFrame* frame = load(record(file, 1));
    ASSERT_NE(frame->view(), nullptr);
    {
        Transaction guard;
        session::Session* session = sessionOf(file);
        // Takes the view's entry out of the session while the frame and its view are still open,
        // as happens when the session goes first.
        session->views()->removeChild((*session->views())[frame->viewId()]);
    }
    // What matters is that each call returns. The text they log is captured to keep the test's
    // output clear, and is not examined.
    stderrOf([&] {
        frame->AdjustRulers();
        frame->UpdateViewTagsBar();
        frame->SlotRulerOptionChanged();
        frame->SlotEnvelopeOptionChanged();
        frame->SlotReferenceOptionChanged();
        frame->slotCursorsChanged(nullptr);
        frame->SlotViewTagOptionChanged();
        frame->SlotPaletteOptionChanged();
        frame->SlotPaletteValueChanged();
        frame->SlotRefAmplitudeChanged();
        frame->slotScanParamChanged();
        frame->slotPaletteThresholdChanged(Ruler::Indicator4);
        frame->slotRulerTicksChanged();
        frame->refreshRulerIndicator();
        frame->SetShowHideRulersGrid(0xff);
        frame->SetOptionsAvailability();
        // Posted and then processed, so that the event handlers themselves meet the missing entry
        // and not just the slots called directly.
        QCoreApplication::postEvent(frame, new QEvent(QEvent::Type(YViewFrame::ReapplyMaskEvent)));
        QCoreApplication::postEvent(frame, new QEvent(QEvent::Type(YViewFrame::AdjustAllRulersEvent)));
        QCoreApplication::processEvents();
        frame->repaint();
        StViewInfo saved;
        // Saving is the exception: a record cannot be filled without the entry, so the caller has
        // to be told instead of getting a record with parts left out.
        EXPECT_THROW(frame->saveViewInfo(&saved), zel::Exception);
    });
    // The frame's destruction has to cope with the missing entry as well, and here it is part of
    // the test instead of falling to TearDown.
    close(frame);
    SUCCEED();
}

TEST_F(ViewFrameTest, ALayoutLinkNamingACrosshairIsMadeWithIt)
{
    // Two views of recorded data side by side, each with its crosshair, and
    // a link between the two crosshairs: each crosshair keeps the id the
    // layout gave it, so that the link finds both.
    config::File* file = dataFile(QStringLiteral("crosshairs"), 2);
    LayoutItemFactory::Init();
    LayoutItemFactory::Register<YViewFrame>(QStringLiteral("YViewFrame"));
    const int ids[] = {9101, 9102};
    StSheetInfo sheet;
    StSplitNode columns;
    columns.direction = COLUMNS_DIR;
    for (int id : ids) {
        StSplitNode leaf;
        auto* view = new StViewInfo(record(file, 1));
        // The pane in the split and the view's record share this id; it is how the tree brings the
        // two together and how the frame is found again below.
        view->uuid = leaf.uuid;
        view->cursors.append(new StCursorInfo);
        view->cursors.last()->type = enums::CursorType::CrossHair;
        view->cursors.last()->id = id;
        sheet.views.append(view);
        columns.children.push_back(StSplitChild {leaf, 50});
    }
    sheet.root = columns;
    YLayoutDoc doc;
    // The link names cursors by the ids the layout gave them. If a crosshair were made under
    // another id, the link would have no end to hold on to.
    doc.mCursorLinks.append(new StCursorLink {ids[0], 0, ids[1], 0, enums::Axis::MetalPath});
    StLayoutContext c = context(false);
    c.fileName = file->objectName();

    auto tree = std::make_unique<LayoutTree<ChildSheet>>(nullptr);
    // The notice about links left out is an informational one, so the level is raised to let it
    // through and put back afterwards. At a lower level its absence would prove nothing.
    const int level = zel::logger::level();
    zel::logger::setLevel(zel::logger::LevelInfo);
    testing::internal::CaptureStdout();
    const std::string errors = stderrOf([&] { tree->resetAndLoadLayout(doc, sheet, c); });
    const std::string infos = testing::internal::GetCapturedStdout();
    zel::logger::setLevel(level);
    EXPECT_EQ(infos.find("cursor links of the layout left out"), std::string::npos) << infos;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;

    for (const StViewInfo* view : sheet.views) {
        ChildSheet* pane = tree->findByUuid(view->uuid);
        auto* frame = pane ? dynamic_cast<YViewFrame*>(pane->content()) : nullptr;
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->view(), nullptr);
        YViewCursor* crosshair = frame->view()->cursorManager().cursorOfType(enums::CursorType::CrossHair);
        ASSERT_NE(crosshair, nullptr);
        Transaction guard(true);
        EXPECT_EQ(crosshair->sessionCursor()->layoutId()->variantValue().toInt(), view->cursors.first()->id);
    }
    // The link as a save would store it again, from either end (a metal
    // path link ties the depth leaves).
    QList<StCursorLink*> links;
    {
        Transaction guard(true);
        auto* session = static_cast<session::Session*>(file->session());
        // Asks both ends for their links. A link reported by each end would come out twice, and a
        // saved layout would gain a copy with every save.
        for (int id : ids)
            session->cursors()->cursorByLayoutId(id)->appendCursorLinks(links);
    }
    int between = 0;
    for (const StCursorLink* link : links) {
        // Accepts the ids in either order, since the link may be stored from either end.
        if ((link->cursorIdA == ids[0] && link->cursorIdB == ids[1])
            || (link->cursorIdA == ids[1] && link->cursorIdB == ids[0]))
            ++between;
    }
    // The links are allocated for the list and belong to whoever asked for them.
    qDeleteAll(links);
    EXPECT_EQ(between, 1);
    // The frames go with the tree, some by deferred delete, so both are finished before the
    // factory that made them is shut down.
    tree.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LayoutItemFactory::DeInit();
}

TEST_F(ViewFrameTest, TheLayoutFactoryMakesFramesByClassName)
{
    LayoutItemFactory::Init();
    LayoutItemFactory::Register<YViewFrame>(QStringLiteral("YViewFrame"));
    // The caller owns what the factory returns. It is dropped explicitly further down, so that no
    // item is left when the factory is shut down.
    std::unique_ptr<LayoutItem> item(LayoutItemFactory::createLayoutItem(QStringLiteral("YViewFrame")));
    EXPECT_NE(dynamic_cast<YViewFrame*>(item.get()), nullptr);
    EXPECT_EQ(item->layoutClassName(), QStringLiteral("YViewFrame"));
    item.reset();
    LayoutItemFactory::DeInit();
}

} // namespace
} // namespace viewtest
