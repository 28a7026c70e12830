// The 3D model item over recording boxes: its 3D view entry, the options by
// display mode and the calls they give the boxes, the record it saves and
// loads, its titles, the camera keys and its picture.
#include "recordingbox.h"

#include "../../i3d/tests/scenefixture.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "paramsys/paramdoc.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/options/options3d.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions3dmodel.h"

#include <QKeyEvent>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

using namespace scenetest;
using namespace model3dtest;
using zel::session::View3dModel;
using zel::session::ViewOptions3dModel;

// Keeps the keys that reach it.
class KeyParent : public QWidget
{
public:
    // Key codes in the order they arrive. The override does not call the base class, so the event
    // stays accepted and goes no further up the parents.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Sets up one configuration file and a recorder whose log receives each box call as text, such as
// "inspection.setWireOnly(...)". Tests build their items after SetUp, so the boxes those items
// create write to mLog. Transaction takes true where a test just reads parameters, and no argument
// where it changes them.
class Model3DTest : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // The view classes must be known before an entry is made, since the tests below add one by
        // its class name, "session::View3dModel".
        session::registerViewClasses();
        mFile = sceneFile(QStringLiteral("m3d.utcfg"));
        mInstall = std::make_unique<RecordingBox::Install>(&mLog);
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the recorder goes first, while the base fixture is
        // still up.
        mInstall.reset();
        SceneFixture::TearDown();
    }

    zel::param::ParamList* views() const
    {
        return static_cast<zel::session::Session*>(mFile->session())->views();
    }
    // Counts the live entries of mFile's session. A removed entry can still be among the children
    // while it waits on death row, so those are left out.
    int viewCount() const
    {
        Transaction guard(true);
        int n = 0;
        for (param::Param* child : views()->children())
            n += child->isOnDeathRow() ? 0 : 1;
        return n;
    }
    // Finds the item's entry through its view id. The result is null when the child found there is
    // of another class, so a test that doubts it must check before use. The pointer is used after
    // the guard here has ended.
    View3dModel* entryOf(LayoutItemModel3D& item) const
    {
        Transaction guard(true);
        return dynamic_cast<View3dModel*>((*views())[item.viewId()]);
    }
    // A bound item in the mode, its queued refreshes delivered.
    std::unique_ptr<LayoutItemModel3D> boundItem(int mode, QWidget* parent = nullptr)
    {
        auto item = std::make_unique<LayoutItemModel3D>(parent);
        // The mode is set before binding, so the first refresh already runs in it. The calls made
        // while binding stay in mLog; a test that wants just the later ones clears it.
        item->setDisplayMode(mode);
        item->connectToConfig(mFile->objectName());
        deliver();
        return item;
    }
    // The first value() gives the option's Flag, the second the bool inside it.
    static bool flag(const session::options3d::Option<session::options3d::Flag>* option)
    {
        Transaction guard(true);
        return option->value().value();
    }
    static bool available(const param::Param* option)
    {
        Transaction guard(true);
        return option->isApplicable();
    }
    // Relies on the scene file having at least one scan; the first is the one Beam View is
    // expected to select.
    QString scanName() const
    {
        Transaction guard(true);
        return mFile->config()->scans()->at(0)->objectName();
    }
    // One TOFD scan in place of the sectorial one.
    void useTofdScan()
    {
        // Must run before the item is bound if the first refresh is to see the TOFD scan. The new
        // scan is again read at index 0.
        Transaction guard;
        config::ScanList* scans = mFile->config()->scans();
        scans->replaceChild(scans->at(0), QStringLiteral("config::TOFD"));
    }

    config::File* mFile = nullptr;
    // One entry per box call, in call order, with the arguments as text.
    QStringList mLog;
    // Declared after mLog because it holds that list's address: members are destroyed in reverse
    // order, so the recorder goes before the list it writes to.
    std::unique_ptr<RecordingBox::Install> mInstall;
};

// Follows one entry from binding to the item's destruction: none before connectToConfig, one after
// it, still one after a second bind, none once the item is gone.
TEST_F(Model3DTest, TheEntryLivesWithTheBoundItem)
{
    auto item = std::make_unique<LayoutItemModel3D>();
    // isHidden() is used because the item is not shown: isVisible() would be false for both boxes,
    // while isHidden() tells which child was hidden explicitly.
    EXPECT_TRUE(item->inspectionBox()->widget()->isHidden());
    EXPECT_FALSE(item->measurementsBox()->widget()->isHidden());
    EXPECT_TRUE(item->viewId().isEmpty());
    EXPECT_EQ(viewCount(), 0);

    item->setDisplayMode(4);
    item->connectToConfig(mFile->objectName());
    deliver();
    ASSERT_EQ(viewCount(), 1);
    View3dModel* entry = entryOf(*item);
    // Stops the test here, since the lines below dereference the entry.
    ASSERT_NE(entry, nullptr);
    {
        Transaction guard(true);
        // The mode was set while there was no entry, so this shows that binding carries the item's
        // mode into the new one.
        EXPECT_EQ(entry->options()->displayMode()->value().toInt(), 4);
    }
    // Both boxes get the file, also the inspection box, which is hidden in mode 4. Switching modes
    // later therefore finds either box already connected.
    EXPECT_TRUE(mLog.contains(QStringLiteral("inspection.connetToConfig(\"%1\")").arg(mFile->objectName())));
    EXPECT_TRUE(mLog.contains(QStringLiteral("measurements.connetToConfig(\"%1\")").arg(mFile->objectName())));

    item->connectToConfig(mFile->objectName());
    deliver();
    EXPECT_EQ(viewCount(), 1) << "binding again makes no second entry";
    // No deliver() follows, so the entry must be gone, or at least on death row, as soon as the
    // destructor has run.
    item.reset();
    EXPECT_EQ(viewCount(), 0);
}

// Binds to a name before its file exists. The failure is logged rather than thrown to the caller,
// the item keeps the name, and the entry appears once a file of that name opens. Closing the file
// clears both ids.
TEST_F(Model3DTest, AFileOpenedLaterGetsTheEntryAndAClosedOneUnbindsTheItem)
{
    LayoutItemModel3D item;
    // logOf returns the messages logged while the lambda runs, so each step's output is examined
    // apart from the others.
    const QString log = logOf([&] { item.connectToConfig(QStringLiteral("later.utcfg")); });
    EXPECT_TRUE(log.contains(QLatin1String("void LayoutItemModel3D::connectToConfig(QString) exception while "
                                           "connecting to config and session")))
        << log.toStdString();
    EXPECT_EQ(item.fileId(), QStringLiteral("later.utcfg"));
    EXPECT_TRUE(item.viewId().isEmpty());

    config::File* later = sceneFile(QStringLiteral("later.utcfg"));
    deliver();
    EXPECT_FALSE(item.viewId().isEmpty());
    {
        Transaction guard(true);
        EXPECT_EQ(static_cast<session::Session*>(later->session())->views()->count(), 1);
    }

    const QString closing = logOf([&] {
        {
            // The inner block ends the transaction before deliver() runs, so the removal is
            // complete when the queued notices go out.
            Transaction guard;
            files()->removeChild(later);
        }
        deliver();
    });
    EXPECT_TRUE(item.fileId().isEmpty());
    EXPECT_TRUE(item.viewId().isEmpty());
    EXPECT_FALSE(closing.contains(QLatin1String("Could not create param view"))) << closing.toStdString();
    // The item still hears of new files after it was unbound. With nothing to bind to it logs the
    // message, and the blanks after "configid=" and "viewId=" show that both ids are empty.
    const QString next = logOf([&] {
        sceneFile(QStringLiteral("other.utcfg"));
        deliver();
    });
    EXPECT_TRUE(next.contains(QLatin1String(
        "LayoutItemModel3D::sessionListChanged: Could not create param view.  configid=  viewId=")))
        << next.toStdString();
}

// Applies the availability rules to an entry made by hand, with the item unbound, so that no rule
// drawn from a bound configuration mixes in. One entry serves all seven modes in turn, so each
// mode must also undo what the one before it set.
TEST_F(Model3DTest, EachModeOffersItsOptions)
{
    // The options each mode makes available, before the configuration's
    // rules: Wedge, Probe, Plan, Beam, Part, Geometry, Overall.
    const struct
    {
        const char* option;
        // One letter per mode, indexed by the mode number. For "scanAxis", "nnynnyy" has y at 2, 5
        // and 6: available in Plan, Geometry and Overall, and nowhere else.
        const char* modes;
    } rows[] = { { "viewOrientation", "nnnyyyy" }, { "part", "nnnynyy" },          { "haz", "nnnyyyy" },
                 { "wedge", "nnnynyy" },           { "element", "nnnynyy" },       { "beam", "nnnynyy" },
                 { "dimension", "nnnynyn" },       { "beamDivergence", "nnnynyy" }, { "window", "nnnynyy" },
                 { "wireOnly", "nnnynyy" },        { "axis", "nnnynyy" },          { "scanAxis", "nnynnyy" },
                 { "nbSkips", "nnnyyyy" },         { "legend", "nnnynyy" },        { "pcs", "nnnnnnn" },
                 { "nearField", "nnnynyy" },       { "delay", "nnnynyy" },         { "streamDirection", "nnyyyyy" },
                 // Its own rule leaves the Geometry View out as well.
                 { "beamIndex", "nnnynny" } };
    LayoutItemModel3D item;
    View3dModel* entry = nullptr;
    {
        Transaction guard;
        entry = static_cast<View3dModel*>(views()->addChild(QStringLiteral("session::View3dModel")));
    }
    ViewOptions3dModel* o = entry->options();
    for (int mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        {
            Transaction guard;
            o->displayMode()->setValue(enums::Model3D::DisplayMode::Value(mode));
            // The item's setDisplayMode is not called in this test, so the match below shows that
            // this call takes the mode from the options and stores it in the item.
            item.applyModeAvailability(o);
        }
        EXPECT_EQ(item.displayMode(), mode);
        for (const auto& row : rows)
            EXPECT_EQ(available((*o)[QLatin1String(row.option)]), row.modes[mode] == 'y') << row.option;
        Transaction guard(true);
        // Plan, mode 2, forces the axis on and orientation 0. At mode 3 the same entry must read
        // off and 3 again, which catches a value left over from Plan.
        EXPECT_EQ(o->axis()->value().value(), mode == 2);
        EXPECT_EQ(o->viewOrientation()->value().toInt(), mode == 2 ? 0 : 3);
    }
}

// Checks the values that a mode writes into a new entry. Each round adds two entries: one gets the
// mode's values, the other stays as created and supplies the expected value where the table has
// '-'.
TEST_F(Model3DTest, ANewEntryStartsWithItsModesValues)
{
    // 't'/'f' the start value, '-' the option's own: Wedge ... Overall.
    const struct
    {
        const char* option;
        // Indexed by mode as well. For "haz", "tt--t--" expects on in modes 0, 1 and 4, and in 2,
        // 3, 5 and 6 whatever an untouched entry holds.
        const char* modes;
    } rows[] = { { "part", "ttttttt" },   { "haz", "tt--t--" },       { "wedge", "tfttftt" },
                 { "element", "tfttftt" }, { "beam", "f-ft-ff" },      { "dimension", "ttfttff" },
                 { "window", "ffftftt" },  { "wireOnly", "ttttttt" },  { "axis", "fffffff" },
                 { "scanAxis", "fffffff" }, { "legend", "-fttftt" },   { "pcs", "fffffff" },
                 { "nearField", "ffftfff" }, { "delay", "ffftftt" },   { "streamDirection", "fttftff" } };
    LayoutItemModel3D item;
    for (int mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        Transaction guard;
        auto* fresh = static_cast<View3dModel*>(views()->addChild(QStringLiteral("session::View3dModel")));
        ViewOptions3dModel* o = fresh->options();
        auto* untouched = static_cast<View3dModel*>(views()->addChild(QStringLiteral("session::View3dModel")));
        o->displayMode()->setValue(enums::Model3D::DisplayMode::Value(mode));
        // A number that no mode writes, so the check below can tell a value left alone from one
        // that was set. Wedge, mode 0, keeps the 5; the other modes replace it with 1.
        o->nbSkips()->setValue(session::options3d::Count(5u));
        item.applyModeDefaults(o);
        for (const auto& row : rows) {
            // Read through the Leaf base as a variant, since the options are looked up by name and
            // their own types are not at hand.
            auto* leaf = static_cast<param::Leaf*>((*o)[QLatin1String(row.option)]);
            const bool expected = row.modes[mode] == '-'
                ? static_cast<param::Leaf*>((*untouched->options())[QLatin1String(row.option)])->variantValue().toBool()
                : row.modes[mode] == 't';
            EXPECT_EQ(leaf->variantValue().toBool(), expected) << row.option;
        }
        EXPECT_EQ(o->nbSkips()->value().value(), mode == 0 ? 5u : 1u);
        EXPECT_EQ(o->beamDivergence()->value().toInt(), 0);
        EXPECT_TRUE(o->displayMode()->isApplicable());
    }
    // The mode option was applicable in each round above. With the item limited to the plan view,
    // the same call on a new entry makes it not applicable, so the mode can no longer be chosen
    // there.
    item.setPlanViewOnly(true);
    Transaction guard;
    auto* planOnly = static_cast<View3dModel*>(views()->addChild(QStringLiteral("session::View3dModel")));
    item.applyModeDefaults(planOnly->options());
    EXPECT_FALSE(planOnly->options()->displayMode()->isApplicable());
}

// Pins the exact sequence of box calls that one refresh makes. Each mode has a head, compared with
// its arguments, followed by the tail of its box, compared by operation name alone. A call added,
// dropped or moved in refreshOptions needs the matching change here.
TEST_F(Model3DTest, EachModeDrivesItsBoxInTheCallOrder)
{
    const QStringList inspectionTail = { "setNbSkips",          "setElementsVisible",        "setWedgeVisible",
                                         "setWindowVisible",    "setNearFieldVisible",       "setBeamVisible",
                                         "setPartVisible",      "setStreamDirectionVisible", "setViewOrientation",
                                         "setHazVisible",       "setDelayVisible",           "setScanAxisVisible",
                                         "setWireOnly",         "setAxisVisible",            "setLegendVisible",
                                         "setBeamDivergence",   "setColors",                 "setDimensionsVisible",
                                         "requestPaint" };
    const QStringList measurementsTail
        = { "setStreamDirectionVisible", "setHazVisible", "setScanAxisVisible", "setColors", "requestPaint" };
    // Puts the box name before each operation, "setColors" becoming "measurements.setColors", to
    // match the form of the log.
    const auto prefixed = [](const char* box, const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            out << QLatin1String(box) + QLatin1Char('.') + n;
        return out;
    };
    const QString scan = scanName();
    const struct
    {
        int mode;
        // The leading calls that differ by mode. The view kind is not the mode number: modes 0, 1,
        // 2 and 4 give kinds 0, 1, 4 and 3. Plan selects the scan before it sets the kind, while
        // Wedge and Probe do it the other way round.
        QStringList head;
        // True where the mode shows the inspection box, false where it shows the measurements box;
        // it also picks the tail to expect.
        bool inspection;
    } cases[] = {
        { 0, { "measurements.setViewKind(0)", "measurements.setSelectedScan(\"\", 0)", "measurements.setProbe" }, false },
        { 1, { "measurements.setViewKind(1)", "measurements.setSelectedScan(\"\", 0)", "measurements.setProbe" }, false },
        { 2, { "measurements.setSelectedScan(\"\", 0)", "measurements.setViewKind(4)" }, false },
        { 3, { "inspection.setGeometryMode(false)", QStringLiteral("inspection.setSelectedScan(\"%1\", 0)").arg(scan) }, true },
        { 4, { "measurements.setViewKind(3)", "measurements.setNbSkips(1)" }, false },
        { 5, { "inspection.setGeometryMode(true)", "inspection.setSelectedScan(\"\", 0)" }, true },
        { 6, { "inspection.setGeometryMode(false)", "inspection.setSelectedScan(\"\", 0)" }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto item = boundItem(c.mode);
        EXPECT_EQ(item->inspectionBox()->widget()->isHidden(), !c.inspection);
        EXPECT_EQ(item->measurementsBox()->widget()->isHidden(), c.inspection);
        // Drops the calls made while binding, so that the log holds a single refresh.
        mLog.clear();
        item->refreshOptions();
        QStringList expected;
        for (const QString& h : c.head)
            expected << h;
        const QStringList tail = c.inspection ? prefixed("inspection", inspectionTail)
                                              : prefixed("measurements", measurementsTail);
        QStringList got = mLog;
        // The probe's name is the file's own.
        for (QString& g : got)
            if (g.startsWith(QLatin1String("measurements.setProbe(")))
                g = QStringLiteral("measurements.setProbe");
        // What remains after the head, without arguments. In mode 0 the head has three calls, so
        // the tail starts at the fourth.
        const QStringList names = operationsOf(got.mid(c.head.size()));
        EXPECT_EQ(got.mid(0, c.head.size()), expected);
        EXPECT_EQ(names, tail);
        EXPECT_TRUE(std::none_of(mLog.begin(), mLog.end(), [&](const QString& call) {
            return call.startsWith(QLatin1String(c.inspection ? "measurements." : "inspection."));
        })) << "the hidden box gets no call";
    }
}

// The values a bound Beam View reaches on the default part with its sectorial scan: 2 skips,
// divergence 0 and not applicable, delay and beam index on offer. The pipe test below runs the
// same mode and gets different values for these.
TEST_F(Model3DTest, BeamViewOnAPlateWithASectorialScan)
{
    auto item = boundItem(3);
    ViewOptions3dModel* o = entryOf(*item)->options();
    for (auto* option : std::initializer_list<session::options3d::Option<session::options3d::Flag>*>{
             o->window(), o->beam(), o->wedge(), o->element(), o->dimension() })
        EXPECT_TRUE(flag(option)) << option->objectName().toStdString();
    EXPECT_FALSE(flag(o->axis()));
    EXPECT_FALSE(flag(o->scanAxis()));
    Transaction guard(true);
    EXPECT_EQ(o->nbSkips()->value().value(), 2u);
    EXPECT_EQ(o->viewOrientation()->value().toInt(), 3);
    EXPECT_FALSE(o->beamDivergence()->isApplicable());
    EXPECT_EQ(o->beamDivergence()->value().toInt(), 0);
    EXPECT_TRUE(o->delay()->isApplicable());
    EXPECT_TRUE(o->beamIndex()->isApplicable());
    EXPECT_FALSE(o->streamDirection()->isApplicable());
    EXPECT_FALSE(item->inspectionBox()->widget()->isHidden());
    // The log was not cleared after binding, so these calls may come from any refresh up to here.
    EXPECT_TRUE(mLog.contains(QStringLiteral("inspection.selectProbe(\"\")")));
    EXPECT_TRUE(mLog.contains(QStringLiteral("inspection.setScanPlanMode(false)")));
    // The scan name passed to the box must be the one the entry holds in its scanItem option.
    EXPECT_TRUE(mLog.contains(QStringLiteral("inspection.setSelectedScan(\"%1\", 0)").arg(o->scanItem()->value().value())));
    EXPECT_TRUE(mLog.contains(QStringLiteral("inspection.setColors(#000000, #ffffff)")))
        << "the scene dark under the normal palette";
}

// A palette change alone must recolour the scene, with no call to the item. Mode 6 shows the
// inspection box, so exactly one setColors is expected, from that box. Its two colours are those
// of the normal palette swapped.
TEST_F(Model3DTest, TheSceneColoursFollowThePalette)
{
    StViewInfo record;
    record.className = QStringLiteral("LayoutItemModel3D");
    record.subType = 6;
    record.fileName = mFile->objectName();
    LayoutItemModel3D item;
    item.loadViewInfo(&record, StLayoutContext());
    deliver();
    // Removes the setColors made on loading, which would otherwise be counted below.
    mLog.clear();
    {
        Transaction guard;
        param::Prefs::systemPrefs()->uiPalette().setValue(
            enums::Prefs::UIPalette::Value(enums::Prefs::UIPalette::HighContrast));
    }
    deliver();
    EXPECT_EQ(mLog.filter(QStringLiteral("setColors")), QStringList({ "inspection.setColors(#ffffff, #000000)" }));
}

// The counterpart of the plate test. On a pipe the stream direction becomes applicable; with the
// TOFD scan, delay and beam index are cleared and withdrawn. Skips are 1 instead of 2, and
// divergence is 3 instead of 0.
TEST_F(Model3DTest, BeamViewOnAPipeWithATofdScan)
{
    PartSetup pipe;
    pipe.geometry = enums::Part::Geometry::OutsidePipe;
    // Part and scan are changed before the item is bound, so its first refresh works from the pipe
    // and the TOFD scan.
    setPart(mFile, pipe);
    useTofdScan();
    auto item = boundItem(3);
    ViewOptions3dModel* o = entryOf(*item)->options();
    Transaction guard(true);
    EXPECT_TRUE(o->streamDirection()->isApplicable());
    EXPECT_EQ(o->nbSkips()->value().value(), 1u);
    EXPECT_EQ(o->beamDivergence()->value().toInt(), 3);
    EXPECT_FALSE(o->delay()->value().value());
    EXPECT_FALSE(o->delay()->isApplicable());
    EXPECT_EQ(o->beamIndex()->value().value(), 0);
    EXPECT_FALSE(o->beamIndex()->isApplicable());
}

// Keeps one bound item and its entry through Beam, Part and Beam again, checking that the title,
// the visible box and the option values all follow the mode.
TEST_F(Model3DTest, SwitchingFromBeamToPartViewAndBack)
{
    auto item = boundItem(3);
    View3dModel* entry = entryOf(*item);
    ViewOptions3dModel* o = entry->options();
    item->setDisplayMode(4);
    deliver();
    EXPECT_EQ(item->title(), QStringLiteral("Part View"));
    EXPECT_TRUE(item->inspectionBox()->widget()->isHidden());
    EXPECT_FALSE(item->measurementsBox()->widget()->isHidden());
    EXPECT_TRUE(mLog.contains(QStringLiteral("measurements.setViewKind(3)")));
    EXPECT_FALSE(flag(o->scanAxis()));
    EXPECT_TRUE(flag(o->haz()));
    EXPECT_TRUE(flag(o->dimension()));
    {
        Transaction guard(true);
        EXPECT_EQ(o->nbSkips()->value().value(), 1u);
    }
    // Off by the user, on again after the refresh.
    {
        Transaction guard;
        // Part View holds its dimensions on: the change is accepted, but the refresh that it
        // queues sets the option back.
        o->dimension()->setValue(session::options3d::Flag(false));
    }
    deliver();
    EXPECT_TRUE(flag(o->dimension()));

    // Back in Beam View its entry defaults apply again.
    {
        Transaction guard;
        // Written as off so that the true read after the switch can come only from Beam View's
        // defaults.
        o->window()->setValue(session::options3d::Flag(false));
    }
    item->setDisplayMode(3);
    deliver();
    EXPECT_TRUE(flag(o->window()));
    EXPECT_EQ(item->title(), QStringLiteral("Beam View"));
}

// The scene in Geometry View is drawn with no scan selected, although the configuration has one.
TEST_F(Model3DTest, GeometryViewHighlightsNoScan)
{
    auto item = boundItem(5);
    EXPECT_TRUE(mLog.contains(QStringLiteral("inspection.setGeometryMode(true)")));
    // Looks for a selected scan with a name. A call that begins setSelectedScan("" has an empty
    // name and is let through; any other text after the first quote counts as a name.
    EXPECT_FALSE(std::any_of(mLog.begin(), mLog.end(), [](const QString& call) {
        return call.startsWith(QLatin1String("inspection.setSelectedScan(\"")) && !call.startsWith(QLatin1String("inspection.setSelectedScan(\"\""));
    }));
    LayoutItemModel3D unbound;
    mLog.clear();
    unbound.refreshOptions();
    EXPECT_TRUE(mLog.isEmpty()) << "an item without entry calls no box";
}

// Saves a bound Beam View, edits the record, and loads it into a second item. It then checks the
// titles for records loaded without a context.
TEST_F(Model3DTest, RecordsSaveAndLoad)
{
    auto item = boundItem(3);
    StViewInfo saved;
    item->saveViewInfo(&saved);
    EXPECT_EQ(saved.className, QStringLiteral("LayoutItemModel3D"));
    EXPECT_EQ(saved.subType, 3);
    EXPECT_EQ(saved.scanId, 0);
    EXPECT_TRUE(saved.noDataCursor);
    EXPECT_EQ(saved.fileName, mFile->objectName());
    {
        Transaction guard(true);
        // The saved options are compared with a document built directly from the entry, by number
        // of child nodes, so an option added later needs no change here.
        const QDomDocument expected = param::ParamDoc(entryOf(*item)->options(), param::ParamDoc::normal);
        EXPECT_EQ(saved.options.doctype().name(), QStringLiteral("options"));
        EXPECT_EQ(saved.options.documentElement().tagName(), QStringLiteral("options"));
        // The mode is stored as its display text, not as the number 3 that subType holds.
        EXPECT_EQ(saved.options.documentElement().firstChildElement(QStringLiteral("displayMode"))
                      .attribute(QStringLiteral("leafValue")),
                  QStringLiteral("Beam View"));
        EXPECT_EQ(saved.options.documentElement().childNodes().count(),
                  expected.documentElement().childNodes().count());
    }

    // A Beam View record with "window" off ends with it on: the first
    // refresh applies the Beam View defaults.
    saved.options.documentElement()
        .firstChildElement(QStringLiteral("window"))
        .setAttribute(QStringLiteral("leafValue"), QStringLiteral("false"));
    // Names no open file, so the loaded item can find mFile only through the context.
    saved.fileName = QStringLiteral("not-this-one");
    StLayoutContext context;
    context.fileName = mFile->objectName();
    context.scanName = scanName();
    LayoutItemModel3D loaded;
    loaded.loadViewInfo(&saved, context);
    deliver();
    EXPECT_EQ(loaded.fileId(), mFile->objectName()) << "the context's file wins";
    EXPECT_TRUE(flag(entryOf(loaded)->options()->window()));
    QString shortName;
    {
        Transaction guard(true);
        shortName = mFile->config()->scans()->at(0)->uiNameShort();
    }
    // With a scan name in the context, the scan's short name goes before the mode's title.
    EXPECT_EQ(loaded.title(), shortName + QStringLiteral(" | Beam View"));

    // Titles without a context name, and for a sub-type outside the modes;
    // an empty context takes the record's file.
    const struct
    {
        // Modes run from 0 to 6. The 9 falls outside and is titled as mode 0, Wedge View.
        int subType;
        const char* title;
    } titles[] = { { 4, "Part View" }, { 9, "Wedge View" }, { 3, "Beam View" } };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.subType);
        StViewInfo record;
        record.className = QStringLiteral("LayoutItemModel3D");
        record.subType = t.subType;
        record.fileName = mFile->objectName();
        LayoutItemModel3D other;
        other.loadViewInfo(&record, StLayoutContext());
        // Nothing is delivered in this loop, so file id and title must be set by loadViewInfo
        // itself.
        EXPECT_EQ(other.fileId(), mFile->objectName());
        EXPECT_EQ(other.title(), QLatin1String(t.title));
    }
}

// Sends key events to an unbound item and compares the camera calls with the table. Unlike a
// refresh, a key moves both boxes, the hidden one included.
TEST_F(Model3DTest, TheArrowKeysMoveTheCamera)
{
    // The inverse of the zoom factor 1.5. argText formats it as the recorder does, so that the
    // strings compare equal.
    const double twoThirds = 2.0 / 3.0;
    const struct
    {
        int key;
        bool keypad;
        bool repeat;
        // Whether look-around is on when the key arrives. The inspection box then gets true as its
        // second argument, while the measurements box gets false and moves by 5: a plain Up gives
        // elevation(-10, true) and elevation(-5, false).
        bool look;
        QString inspection;
        QString measurements;
    } cases[] = {
        { Qt::Key_Up, true, true, false, "zoom(0.1)", "zoom(" + argText(twoThirds) + ")" },
        { Qt::Key_Up, true, false, false, "zoom(" + argText(twoThirds) + ")", "zoom(" + argText(twoThirds) + ")" },
        { Qt::Key_Up, false, true, false, "elevation(-5, false)", "zoom(1.5)" },
        { Qt::Key_Up, false, false, false, "elevation(-10, false)", "zoom(1.5)" },
        { Qt::Key_Up, false, false, true, "elevation(-10, true)", "elevation(-5, false)" },
        { Qt::Key_Down, true, true, false, "zoom(1.1)", "zoom(1.5)" },
        { Qt::Key_Down, true, false, false, "zoom(1.5)", "zoom(1.5)" },
        { Qt::Key_Down, false, true, false, "elevation(5, false)", "zoom(" + argText(twoThirds) + ")" },
        { Qt::Key_Down, false, false, false, "elevation(10, false)", "zoom(" + argText(twoThirds) + ")" },
        { Qt::Key_Down, false, true, true, "elevation(5, true)", "elevation(5, false)" },
        { Qt::Key_Left, false, false, false, "azimuth(5, false)", "azimuth(5, false)" },
        { Qt::Key_Left, false, false, true, "azimuth(5, true)", "azimuth(5, false)" },
        { Qt::Key_Right, true, false, false, "azimuth(-5, false)", "azimuth(-5, false)" },
    };
    KeyParent parent;
    LayoutItemModel3D item(&parent);
    // The log is cleared before each event, so it holds the calls of that key alone. sendEvent
    // delivers at once, and the result tells whether someone accepted the key.
    const auto press = [&](int key, bool keypad, bool repeat) {
        QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier, QString(), repeat);
        mLog.clear();
        QCoreApplication::sendEvent(&item, &event);
        return event.isAccepted();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.key).toStdString() + (c.keypad ? " keypad" : "") + (c.repeat ? " repeat" : "")
                     + (c.look ? " look" : ""));
        // Return toggles the mode, so it is sent just when the state differs from what the row
        // needs. Its own calls are cleared by the next press.
        if (item.isLookAround() != c.look)
            press(Qt::Key_Return, false, false);
        ASSERT_EQ(item.isLookAround(), c.look);
        EXPECT_TRUE(press(c.key, c.keypad, c.repeat));
        // The order counts: the inspection camera moves first, then the measurements camera, and
        // the repaints follow in the opposite order.
        const QStringList expected = { "inspection." + c.inspection, "measurements." + c.measurements,
                                       "measurements.requestPaint()", "inspection.requestPaint()" };
        EXPECT_EQ(mLog, expected);
    }
    const bool look = item.isLookAround();
    // The keypad's Enter toggles as Return does. It moves no camera but still repaints both boxes.
    EXPECT_TRUE(press(Qt::Key_Enter, true, false));
    EXPECT_NE(item.isLookAround(), look);
    EXPECT_EQ(mLog, QStringList({ "measurements.requestPaint()", "inspection.requestPaint()" }));

    parent.keys.clear();
    // The result is not used: KeyParent accepts the key, so it would be true although the item
    // passed the key on.
    press(Qt::Key_PageUp, false, false);
    EXPECT_TRUE(mLog.isEmpty());
    EXPECT_EQ(parent.keys, QList<int>({ Qt::Key_PageUp })) << "the parent gets Page Up";
}

TEST_F(Model3DTest, ThePictureCentresTheSceneOnBlack)
{
    // The old recorder must be gone before the new one is made. Assignment alone would build the
    // second while the first is still installed, and destroy the first afterwards.
    mInstall.reset();
    mInstall = std::make_unique<RecordingBox::Install>(&mLog, QSize(250, 250));
    LayoutItemModel3D item;
    // A scene of 250 by 250 in an item of 300 by 200 starts at x = (300 - 250) / 2 = 25 and y =
    // (200 - 250) / 2 = -25. It covers columns 25 to 274 and is cut at top and bottom, which gives
    // the pixels tested below.
    item.resize(300, 200);
    mLog.clear();
    const QImage picture = item.getPicture().toImage();
    ASSERT_EQ(picture.size(), QSize(300, 200));
    const QRgb scene = qRgb(200, 30, 30);
    EXPECT_EQ(picture.pixel(24, 100), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(25, 0), scene);
    EXPECT_EQ(picture.pixel(274, 199), scene);
    EXPECT_EQ(picture.pixel(275, 100), qRgb(0, 0, 0));
    // The interaction flag is set before the scene is grabbed and cleared on both boxes
    // afterwards.
    EXPECT_EQ(mLog, QStringList({ "measurements.setInteractionFlag()", "measurements.grabScene()",
                                  "inspection.clearInteractionFlag()", "measurements.clearInteractionFlag()" }));
}

} // namespace
