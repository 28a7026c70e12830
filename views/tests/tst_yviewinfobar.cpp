// The information bar: the layout type from the view and its scan, the
// placement of type 7, the coalesced layout passes and the bar's height.
#include "framefixture.h"

#include "views/class/frame/yviewinfobar.h"

#include <QGridLayout>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace frametest {
namespace {

using VT = enums::View2dType;

// The fixture's bar() adds a view to a scan and points a bar at it, addGroups() fills the bar with
// tags of one known size, and settle() lets pending events run. A test can then compare the chosen
// layout type, the positions and the heights with numbers worked out from the widths.
class InfoBarTest : public FrameFixture
{
protected:
    // A bar of that size over a view of the scan.
    std::unique_ptr<YViewInfoBar> bar(config::Scan* scan, int viewType = VT::SLScan, QSize size = QSize(400, 300))
    {
        auto infoBar = std::make_unique<YViewInfoBar>(nullptr);
        const session::View2dData* view = addView(scan);
        // The bar gets object names, not pointers, so file, scan and view must already exist under
        // these names when it looks them up.
        infoBar->setViewInfo(viewType, mFile->objectName(), scan->objectName(), view->objectName());
        infoBar->resize(size);
        return infoBar;
    }
    // Groups of fixed 40 x 12 widgets.
    static void addGroups(YViewInfoBar& infoBar, std::initializer_list<int> sizes)
    {
        for (int size : sizes) {
            QList<QWidget*> group;
            for (int i = 0; i < size; ++i) {
                // Created without a parent; the type 7 test later finds these widgets among the
                // bar's direct children.
                auto* widget = new QWidget;
                widget->setFixedSize(40, 12);
                group << widget;
            }
            infoBar.addGroup(group);
        }
    }
    void shapeSectorial(config::Scan* scan, double start, double stop, double range = 60.0)
    {
        Transaction guard;
        // The cast is unchecked, so callers must pass a config::SScan; the table test makes sure
        // with a dynamic_cast first.
        auto* sectorial = static_cast<config::SScan*>(scan);
        sectorial->startAngle()->setValue(datatype::Angle(start));
        sectorial->stopAngleUser()->setValue(datatype::Angle(stop));
        scan->paths().rangePath()->setValue(datatype::TravelLength(range));
    }
    static void settle()
    {
        // Handling one event can post another, so a single round might stop too early; the fixed
        // count keeps the wait bounded.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(InfoBarTest, TheLayoutTypeFollowsTheScansLeaningAndTheViewsMirroring)
{
    struct Case
    {
        const char* what;
        const char* className;
        double start;
        double stop;
        double range;
        bool mirrored;
        int type;
    };
    // "short path" repeats the angles of "leaning left" and changes only the range from 60 to 3,
    // which turns type 5 into 4. In the same way the mirrored row differs from the one above it
    // only in the flag, which turns 6 into 5.
    const Case cases[] = {
        {"leaning left", "config::SScan", -60, -40, 60, false, 5},
        {"leaning right", "config::SScan", 30, 60, 60, false, 6},
        {"leaning right, mirrored", "config::SScan", 30, 60, 60, true, 5},
        {"upright", "config::SScan", -20, 20, 60, false, 4},
        {"short path", "config::SScan", -60, -40, 3, false, 4},
        {"linear at 45", "config::LScan", 45, 45, 60, false, 6},
        {"conventional", "config::Conventional", 0, 0, 60, false, 4},
        {"TOFD", "config::TOFD", 0, 0, 60, false, 4},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config::Scan* scan = addScan(QStringLiteral("S%1").arg(++n), QLatin1String(c.className));
        // Linear scans use only the start angle of their row; conventional and TOFD scans match
        // neither branch and keep the values they were created with.
        if (auto* linear = dynamic_cast<config::LScan*>(scan)) {
            Transaction guard;
            linear->angle()->setValue(datatype::Angle(c.start));
        } else if (dynamic_cast<config::SScan*>(scan)) {
            shapeSectorial(scan, c.start, c.stop, c.range);
        }
        auto infoBar = bar(scan);
        if (c.mirrored) {
            Transaction guard;
            // bar() returns only the bar, so the view it has just added is fetched as the last
            // child of the session's views. The orientation changes after setViewInfo(), so the
            // evaluation below has to reflect the later value.
            auto* view = static_cast<session::View2dData*>(
                static_cast<session::Session*>(mFile->session())->views()->children().last());
            view->options()->orientation()->setValue(
                enums::viewoptions::Orientation::Value(enums::viewoptions::Orientation::HorizontalRight));
        }
        EXPECT_EQ(infoBar->evaluateScanProportion(400, 300, 41), c.type);
    }
}

TEST_F(InfoBarTest, AnAScanBarPicksRowsOrColumnsByFit)
{
    struct Case
    {
        std::initializer_list<int> groups;
        int width;
        int type;
    };
    // Three 41-pixel cells and their spacing need 125 pixels.
    const Case cases[] = {{{3}, 100, 4}, {{3, 2}, 100, 7}, {{3, 2}, 300, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto infoBar = bar(firstScan(), VT::AScan, QSize(c.width, 100));
        addGroups(*infoBar, c.groups);
        infoBar->createLayout();
        EXPECT_EQ(infoBar->layoutType(), c.type);
        EXPECT_EQ(infoBar->arrangementCode(), c.type);
    }
}

TEST_F(InfoBarTest, TypeSevenStacksFourRowsPerColumnAndHidesWhatFindsNoColumn)
{
    // At 100 pixels two 41-pixel columns fit, which gives 2 x 4 = 8 places for the ten widgets
    // added below.
    auto infoBar = bar(firstScan(), VT::AScan, QSize(100, 100));
    addGroups(*infoBar, {5, 5});
    infoBar->show();
    infoBar->createLayout();
    ASSERT_EQ(infoBar->layoutType(), 7);
    auto* grid = static_cast<QGridLayout*>(infoBar->layout());
    int shown = 0;
    QList<QWidget*> widgets = infoBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* widget : widgets) {
        // The fixed size marks the tags; any other direct child of the bar is skipped.
        if (widget->size() != QSize(40, 12))
            continue;
        const int index = grid->indexOf(widget);
        if (widget->isHidden())
            continue;
        ++shown;
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        EXPECT_LT(row, 4);
        EXPECT_LT(column, 2);
    }
    EXPECT_EQ(shown, 8); // two columns of four; two widgets find none
}

TEST_F(InfoBarTest, ABurstOfResizesGivesOneLayoutPass)
{
    config::Scan* scan = addScan(QStringLiteral("C"), QStringLiteral("config::Conventional"));
    auto infoBar = bar(scan);
    infoBar->show();
    settle();
    // Showing the bar already costs at least one pass, so the burst is measured against this
    // count.
    const int passes = infoBar->layoutPasses();
    EXPECT_GE(passes, 1);
    // No events are processed between the three calls, and each width differs from the last, so
    // each is a real change that must merge into one pass.
    infoBar->resize(300, 200);
    infoBar->resize(310, 200);
    infoBar->resize(320, 200);
    settle();
    EXPECT_EQ(infoBar->layoutPasses(), passes + 1);
}

TEST_F(InfoBarTest, HeightForWidthCountsRowsAndNeverCollapsesOneGroup)
{
    config::Scan* scan = addScan(QStringLiteral("C"), QStringLiteral("config::Conventional"));
    struct Case
    {
        std::initializer_list<int> groups;
        int width;
        int rows;
    };
    // The expected rows agree with dividing each group by the columns, rounding down and counting
    // at least one. At 90 pixels, {5, 1} gives 5 / 2 = 2 plus 1, so 3 rows and 3 x 13 = 39 pixels.
    const Case cases[] = {
        {{5}, 90, 2}, // 5 tags in 2 columns
        {{5, 1}, 90, 3},
        {{1}, 130, 1}, // 1 tag in 3 columns: not 0 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        auto infoBar = bar(scan);
        addGroups(*infoBar, c.groups);
        infoBar->createLayout();
        ASSERT_EQ(infoBar->layoutType(), 4);
        // The bar itself stays 400 wide, so the result has to come from the width passed in.
        EXPECT_EQ(infoBar->heightForWidth(c.width), c.rows * 13);
    }
}

TEST_F(InfoBarTest, AFailingLookUpWarnsOnceAndLaysOutAsTypeZero)
{
    auto infoBar = std::make_unique<YViewInfoBar>(nullptr);
    // Set up by hand because bar() would supply names that exist. This happens before the capture
    // starts, so only warnings from showing, resizing and laying out are counted.
    infoBar->setViewInfo(VT::SLScan, QStringLiteral("nosuchfile"), QStringLiteral("S"), QStringLiteral("V"));
    addGroups(*infoBar, {2});
    const std::string log = stderrOf([&] {
        infoBar->show();
        for (int width : {200, 210, 220}) {
            infoBar->resize(width, 100);
            // Settling inside the loop keeps the resizes from merging, so the failing look-up gets
            // several chances to warn again.
            settle();
        }
        infoBar->createLayout();
    });
    EXPECT_EQ(infoBar->layoutType(), 0);
    EXPECT_EQ(occurrences(log, "Exception received in YViewInfoBar::evaluateScanProportion : "), 1) << log;
}

// A widget that runs `onShow` the first time it is shown.
class ShowHook : public QWidget
{
public:
    std::function<void()> onShow;

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // The hook is moved to a local and the member emptied before the call. A nested show
        // cannot run it twice, and the function stays alive even if it deletes this widget;
        // nothing touches the widget afterwards.
        if (auto hook = std::exchange(onShow, nullptr))
            hook();
    }
};

// A tag shown by a layout pass may make its frame rebuild the tags at once,
// deleting the groups under the pass: the pass stops there, and the bar
// shows the rebuilt groups, every one of their widgets.
TEST_F(InfoBarTest, ARebuildOfTheGroupsWhileTheyAreLaidOutEndsThatPass)
{
    auto infoBar = bar(firstScan(), VT::AScan);
    // Shown while still empty, so that the tags are first shown during the layout pass and the
    // hook fires in the middle of it.
    infoBar->show();
    auto* first = new ShowHook;
    first->setFixedSize(40, 12);
    auto* second = new QWidget;
    second->setFixedSize(40, 12);
    // QPointer turns null when its widget is deleted, so the check at the end can pass over
    // widgets that are gone.
    QList<QPointer<QWidget>> rebuilt;
    first->onShow = [&] {
        infoBar->clearTagGroups();
        addGroups(*infoBar, {2});
        for (QWidget* w : infoBar->findChildren<QWidget*>())
            rebuilt << w;
        // This call runs inside the outer createLayout(), which must not go on with the old groups
        // once it returns.
        infoBar->createLayout();
    };
    infoBar->addGroup({first, second});
    infoBar->createLayout();
    settle();
    int shown = 0;
    for (const QPointer<QWidget>& w : rebuilt)
        shown += w && w->isVisible() && w->width() == 40 ? 1 : 0;
    // A lower bound, because findChildren() searches recursively and may have listed more than the
    // two new tags.
    EXPECT_GE(shown, 2);
}

} // namespace
} // namespace frametest
