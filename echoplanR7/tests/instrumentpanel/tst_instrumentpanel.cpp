// The instrument panel dock: its pages, its title, closing it, the relays of
// help and layout lists, and the Add and Delete buttons within the limits.
#include "instrumentpanelfixture.h"

#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/leafmeasurementdiff.h"
#include "config/inspection/measvalue.h"
#include "paramsys/paramitemdelegate.h"
#include "echoplanR7/instrumentpanel/configtreeitem.h"
#include "echoplanR7/instrumentpanel/probeparamlistview.h"
#include "echoplanR7/instrumentpanel/scanparamlistview.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/instrumentpanel/wedgeparamlistview.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbarwidget.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QSignalSpy>

namespace paneltest {
namespace {

using namespace zel;
using param::Transaction;

// Add shown, Add enabled, Delete enabled.
struct Buttons {
    bool addVisible;
    bool addEnabled;
    bool deleteEnabled;
    bool operator==(const Buttons& o) const
    {
        return addVisible == o.addVisible && addEnabled == o.addEnabled && deleteEnabled == o.deleteEnabled;
    }
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Buttons. With it a failed comparison prints, say, "visible 1 add 1 delete 0" instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Buttons& b)
{
    return out << "visible " << b.addVisible << " add " << b.addEnabled << " delete " << b.deleteEnabled;
}

class InstrumentPanelTest : public InstrumentPanelFixture
{
protected:
    // The file must already be open under this id. A second call builds the new window first and
    // then destroys the previous one, so a dock or panel pointer from an earlier call must not be
    // used afterwards.
    YInstrumentToolbar* makeDock(const QString& fileId)
    {
        mWindow.reset(makeWindow(fileId));
        mWindow->createInstrumentToolbar(fileId);
        return static_cast<YInstrumentToolbar*>(mWindow->instrumentDock());
    }
    static Buttons buttonsOf(const ParamListView* view)
    {
        // isVisibleTo ignores that the window is not on screen; isVisible would answer false even
        // for an offered button while the window has not been shown.
        return { view->addButton()->isVisibleTo(view), view->addButton()->isEnabled(),
                 view->deleteButton()->isEnabled() };
    }
};

TEST_F(InstrumentPanelTest, TheDockHoldsNinePagesOfTheFile)
{
    newWedgedFile(QStringLiteral("f1"));
    YInstrumentToolbar* dock = makeDock(QStringLiteral("f1"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("YInstrumentToolbar_f1"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("f1.utcfg"));
    YInstrumentToolbarWidget* panel = dock->panel();
    EXPECT_EQ(panel->objectName(), QStringLiteral("pwMainWidget"));
    QStringList titles;
    for (int i = 0; i < panel->count(); ++i)
        titles.append(panel->itemText(i));
    EXPECT_EQ(titles, QStringList({ "Views", "Inspection", "Part", "Probe", "Wedge", "Scan", "Geometry", "Encoder",
                                    "Measurements" }));
    EXPECT_EQ(panel->probeListView()->objectName(), QStringLiteral("pwMainWidget_probe_tab"));
    EXPECT_EQ(panel->encodedAxisReferenceView()->objectName(), QStringLiteral("pwMainWidget_measpool_ref"));
    EXPECT_TRUE(panel->inspectionView()->hasItems());
    EXPECT_TRUE(panel->encodedAxisReferenceView()->hasItems());
    EXPECT_EQ(panel->measurementsPoolView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Read the double negative as: the header must be hidden. If it is hidden, isHeaderHidden() ==
    // false gives false, which EXPECT_FALSE accepts.
    EXPECT_FALSE(panel->viewsTree()->isHeaderHidden() == false);

    // Help of every page reaches the dock; layout lists go both ways.
    QSignalSpy help(dock, &YInstrumentToolbar::signalHelpWanted);
    // Two pages are tried, a list view and the encoder page; help[1][0] below is the first
    // argument of the second emission, which also shows that the texts arrive in order.
    emit panel->probeListView()->signalHelpWanted(QStringLiteral("probe help"));
    emit panel->encoderView()->signalHelpWanted(QStringLiteral("encoder help"));
    ASSERT_EQ(help.count(), 2);
    EXPECT_EQ(help[1][0].toString(), QStringLiteral("encoder help"));
    QSignalSpy refresh(panel->viewsTree(), &ViewsAndExtractionsTreeView::refreshLayoutList);
    QSignalSpy all(mWindow.get(), &EchoplanMainWindow::refreshAllLayoutLists);
    // One emission travels from the tree to the window's refreshAllLayoutLists and back to the
    // tree's refreshLayoutList. Both counts are read without running the event loop, so the relay
    // has to be direct, and a count of 1 means that it does not echo.
    emit panel->viewsTree()->layoutFilesChanged();
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(refresh.count(), 1);
}

// A difference of two readings, one of which has no value (a gate without a
// peak), reads "--" on the Measurements page, without a fault's mark, as
// the sheets' measurement item and the view headers say it.
TEST_F(InstrumentPanelTest, AReadingWithoutAValueReadsDashesOnTheMeasurementsPage)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    YInstrumentToolbar* dock = makeDock(QStringLiteral("f1"));
    ASSERT_NE(dock, nullptr);
    ParamTreeView* pool = dock->panel()->measurementsPoolView();
    {
        // The transaction closes with this block, before waitFor below runs the event loop. The
        // four additions stand between beginChildrenChange and endChildrenChange; a further one
        // belongs inside that pair too.
        Transaction guard;
        auto* list = file->measurementsPool();
        list->beginChildrenChange();
        auto* found = new config::MeasValue(list, QStringLiteral("G1flankMP"));
        found->setNoData(false);
        auto* empty = new config::MeasValue(list, QStringLiteral("G2flankMP"));
        empty->setNoData(true);
        new config::LeafMeasurementDiff<datatype::TravelLength>(list, QStringLiteral("G1-G2flankMP"), found, empty,
                                                                QStringLiteral("G1-G2 / MP"));
        // The control case: both operands have a value, so this row must not read "--". Without it
        // a page that showed dashes for everything would pass.
        new config::LeafMeasurementDiff<datatype::TravelLength>(list, QStringLiteral("G1-G1flankMP"), found, found,
                                                                QStringLiteral("G1-G1 / MP"));
        list->endChildrenChange();
    }
    ASSERT_TRUE(waitFor([&] { return pool->model()->rowCount() >= 4; }));
    auto* delegate = qobject_cast<zel::param::ParamItemDelegate*>(pool->itemDelegateForColumn(1));
    ASSERT_NE(delegate, nullptr);
    auto shown = [&](const char* name) {
        // initStyleOption is protected. The using declaration makes it nameable through Access,
        // while the resulting member pointer still belongs to the base class, so it can be applied
        // to the real delegate without casting that to Access. The call remains virtual.
        struct Access : zel::param::ParamItemDelegate {
            using zel::param::ParamItemDelegate::initStyleOption;
        };
        for (int row = 0; row < pool->model()->rowCount(); ++row) {
            if (pool->model()->index(row, 0).data().toString() != QLatin1String(name))
                continue;
            QStyleOptionViewItem option;
            (delegate->*(&Access::initStyleOption))(&option, pool->model()->index(row, 1));
            return std::make_pair(option.text, option.icon.isNull());
        }
        // An ASSERT macro returns void and cannot stand in a lambda with a result. The failure has
        // to be recorded here because the empty text returned next would satisfy the EXPECT_NE
        // below.
        ADD_FAILURE() << name << " is not on the page";
        return std::make_pair(QString(), false);
    };
    // The second member is icon.isNull(): true means that no mark is drawn beside the dashes.
    EXPECT_EQ(shown("G1-G2 / MP"), std::make_pair(QStringLiteral("--"), true));
    EXPECT_NE(shown("G1-G1 / MP").first, QStringLiteral("--"));
}

TEST_F(InstrumentPanelTest, TheTitleFollowsTheFileName)
{
    config::File* file = newWedgedFile(QStringLiteral("f1"));
    {
        Transaction guard;
        // The name is cleared before the dock exists, so "New File" has to be the title of the
        // dock as first built.
        file->setValue(QFileInfo());
    }
    YInstrumentToolbar* dock = makeDock(QStringLiteral("f1"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("New File"));
    {
        Transaction guard;
        file->setValue(QFileInfo(mDir.filePath(QStringLiteral("weld.utcfg"))));
    }
    ASSERT_TRUE(waitFor([&] { return dock->windowTitle() == QStringLiteral("weld.utcfg"); }));
}

TEST_F(InstrumentPanelTest, ClosingTheDockAsksTheWindowToCloseTheFileOnce)
{
    ASSERT_NE(newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), enums::PAUT::PA), nullptr);
    YInstrumentToolbar* dock = makeDock(QStringLiteral("f1"));
    // The window is shown because the isVisible check on the dock further down is true only if its
    // parents are on screen too.
    mWindow->show();
    QSignalSpy closing(mWindow->actions()->action(QStringLiteral("file_closeFile")), &QAction::triggered);
    dock->close();
    // Still zero here: the request to close the file is queued and not made from within the close
    // event.
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(waitFor([&] { return closing.count() == 1; }));
    // waitFor stops at the first trigger. Further rounds of events give a second one the chance to
    // arrive before the count is taken again.
    settle();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(dock->isVisible());
    // Without a window nothing is triggered and the dock still stays.
    YInstrumentToolbar loose(QStringLiteral("f1"), nullptr, QStringLiteral("YInstrumentToolbar"));
    // A close event starts out accepted, so isAccepted() being false shows that the dock itself
    // refused it.
    QCloseEvent event;
    QCoreApplication::sendEvent(&loose, &event);
    EXPECT_FALSE(event.isAccepted());
}

TEST_F(InstrumentPanelTest, AddAndDeleteFollowTheProductsLimits)
{
    struct Case {
        const char* name;
        QString product;
        enums::PAUT::E mode;
        QStringList extraScans;
        bool recorded;
        int extraProbes;
        Buttons probe;
        Buttons scan;
    };
    // Buttons read Add shown, Add enabled, Delete enabled. Delete goes by the count: a new PA file
    // has one probe and one scan, hence false; the recorded case adds one of each, and with two
    // probes and two scans both Deletes are enabled.
    const Case cases[] = {
        // One PA scan allowed in PA mode: Add hidden, the only scan kept.
        { "PA scan limit 1", "panel_pa_one_scan", enums::PAUT::PA, {}, false, 0, { true, true, false },
          { false, false, false } },
        // Recorded data: no Add; Delete follows the count only.
        { "recorded, two probes", "mirel16128", enums::PAUT::PA, { "config::SScan" }, true, 1,
          { false, false, true }, { false, false, true } },
        { "one probe, four scans", "panel_one_probe", enums::PAUT::PA, {}, false, 0, { false, false, false },
          { true, true, false } },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("f%1").arg(++n);
        config::File* file = newFile(id, c.product, c.mode, c.extraScans, c.recorded);
        ASSERT_NE(file, nullptr);
        if (c.extraProbes) {
            Transaction guard;
            for (int i = 0; i < c.extraProbes; ++i)
                file->config()->probes()->addChild();
        }
        YInstrumentToolbar* dock = makeDock(id);
        settle();
        EXPECT_EQ(buttonsOf(dock->panel()->probeListView()), c.probe);
        EXPECT_EQ(buttonsOf(dock->panel()->scanListView()), c.scan);
    }
}

TEST_F(InstrumentPanelTest, ChangingTheModeReevaluatesBothPages)
{
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("panel_pa_one_scan"), enums::PAUT::PA);
    ASSERT_NE(file, nullptr);
    YInstrumentToolbar* dock = makeDock(QStringLiteral("f1"));
    ScanParamListView* scans = dock->panel()->scanListView();
    // In PA mode this product allows one PA scan, which the new file already has.
    EXPECT_FALSE(scans->addButton()->isVisibleTo(scans));
    // A mono probe makes the mode "PA/UT": the total limit holds.
    {
        Transaction guard;
        static_cast<config::Probe*>(file->config()->probes()->addChild())
            ->userType()
            ->setValue(enums::Probe::UserType::Value(enums::Probe::UserType::MonoCircular));
    }
    // The added probe changes no scan. Only the mode, and with it the limit in force, brings Add
    // back.
    ASSERT_TRUE(waitFor([&] { return scans->addButton()->isVisibleTo(scans); }));
    EXPECT_TRUE(scans->addButton()->isEnabled());
    EXPECT_TRUE(dock->panel()->probeListView()->deleteButton()->isEnabled());
}

TEST_F(InstrumentPanelTest, RefreshesQueuedBeforeTheFileClosedDoNothing)
{
    ASSERT_NE(newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), enums::PAUT::PA, {}, true), nullptr);
    YInstrumentToolbar* dock = makeDock(QStringLiteral("f1"));
    // The dock and panel pointers are taken while the file is open and used after it is gone: the
    // window outlives its file here.
    YInstrumentToolbarWidget* panel = dock->panel();
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        files->removeChild((*files)[QStringLiteral("f1")]);
    }
    // The slots are called by name, as a late queued refresh would call them. settle() stands
    // inside the lambda so that refreshes queued by the removal itself are logged as well.
    const std::string log = logOf([&] {
        panel->slotRefreshProbeButtons();
        panel->slotRefreshScanButtons();
        dock->slotFileNameChanged();
        panel->probeListView()->slotListChanged();
        panel->wedgeListView()->slotListChanged();
        panel->viewsTree()->configItem()->slotScanListChanged();
        panel->viewsTree()->configItem()->slotProbeListChanged();
        panel->viewsTree()->configItem()->slotFileNameChanged();
        settle();
    });
    EXPECT_EQ(log.find("Failed in"), std::string::npos) << log;
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("None"));
}

} // namespace
} // namespace paneltest
