// The configuration item model: editability per acquisition state, setup
// lock and analysis, the short menu, limits and product help pages.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/configmodel.h"
#include "config/configproductid.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionidentity.h"
#include "config/inspection/userstate.h"

#include "paramsys/leaft.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::param;
using zel::config::ConfigModel;

namespace {

using IntLeaf = LeafT<BaseType<int>>;

// Narrower current limits than its absolute ones, and a help page.
class Narrow : public IntLeaf
{
public:
    using IntLeaf::IntLeaf;
    // The two maxima differ, 10 against 100, so a test can tell which one the model reports. The
    // value 5 given in makeFile lies within both.
    BaseType<int> max() const override { return BaseType<int>(10); }
    BaseType<int> absoluteMax() const override { return BaseType<int>(100); }
    QString helpFile() const override { return QStringLiteral("page.html"); }
};

// The configuration's own branches the model follows, and a branch of
// test parameters below it.
struct FileParts
{
    config::File* file = nullptr;
    config::Config::UserState* state = nullptr;
    config::Config::Analysis* analysis = nullptr;
    config::Inspection* inspection = nullptr;
    Param* params = nullptr;
};

// Holds two files with the same set of test parameters and a model that shows the first one's.
// Tests change a file's state inside a transaction, let the event loop run, then ask the model for
// flags and data.
class ConfigModelTest : public filetest::FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        one = makeFile(QStringLiteral("one.utcfg"));
        two = makeFile(QStringLiteral("two.utcfg"));
        // The parameters shown and the configuration followed are set separately: the root here,
        // the configuration through setConfig. A test can therefore show one file's cells under
        // the other file's state.
        model = std::make_unique<ConfigModel>(one.params, nullptr, QStringLiteral("v sourceModel"));
        // Column 0 is the name and column 1 the value; cell() relies on this order.
        model->setPropertyColumns({"uiNameLong", "value"});
        // Watches the model through the whole test and aborts the run as soon as the model breaks
        // the item model contract.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setConfig(one.file->config());
        settle();
    }
    void TearDown() override
    {
        // The tester goes before the model it watches, and the model before the base class takes
        // down the parameters it shows. Pending events are run in between, while the parameter
        // system still exists.
        tester.reset();
        model.reset();
        settle();
        FileFixture::TearDown();
    }
    static FileParts makeFile(const QString& name)
    {
        Transaction guard;
        FileParts parts;
        parts.file = static_cast<config::File*>(
            static_cast<ParamList*>(System::instance()->files())->addNamedChild(name));
        config::Config* config = parts.file->config();
        parts.state = config->userState();
        parts.analysis = config->analysis();
        parts.inspection = config->inspection();
        parts.params = new Param(config, QStringLiteral("params"));
        // Each leaf has at most one property, so a change in its editability can be put down to
        // that property alone.
        const struct { const char* name; Param::WidgetProps wp; } leaves[] = {
            {"plain", Param::WP_NONE},
            {"rec", Param::WP_RECMODE_ENABLED},
            {"unlocked", Param::WP_UNLOCKED},
            {"analysable", Param::WP_ANALYSISMODE_ENABLED},
            {"short", Param::WP_SHORTMENU_VISIBLE},
            {"stopDisabled", Param::WP_STOPMODE_DISABLED},
        };
        for (const auto& l : leaves)
            new IntLeaf(parts.params, QLatin1String(l.name), 1);
        for (const auto& l : leaves)
            parts.params->findChild(QLatin1String(l.name), 0)->setWidgetProperties(l.wp);
        new Narrow(parts.params, QStringLiteral("narrow"), 5);
        return parts;
    }
    static void settle()
    {
        // Several rounds, because handling one event may post another that only a later round
        // delivers.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The inner block ends the transaction before the events are run, so the model is asked only
    // after the change is complete. Calling settle() inside the guard would lose that order.
    template <class F> static void change(F&& f)
    {
        {
            Transaction guard;
            f();
        }
        settle();
    }
    QModelIndex cell(const QString& name)
    {
        bool ok = false;
        const QModelIndex index = model->indexFromPath(name, &ok, 1);
        // A wrong name fails the test without stopping it; the index is returned all the same.
        EXPECT_TRUE(ok) << name.toStdString();
        return index;
    }
    bool editable(const QString& name) { return model->flags(cell(name)).testFlag(Qt::ItemIsEditable); }
    // The names come back in the fixed order of this list, not in the order of the model's rows,
    // and expected lists must be written in that order. The leaf "narrow" is not asked.
    QStringList editableCells()
    {
        QStringList names;
        for (const char* n : {"plain", "rec", "unlocked", "analysable", "short", "stopDisabled"}) {
            if (editable(QLatin1String(n)))
                names << QLatin1String(n);
        }
        return names;
    }
    void setState(FileParts& parts, enums::UserState::E state)
    {
        change([&] { parts.state->setValue(enums::UserState::Value(state)); });
    }

    FileParts one;
    FileParts two;
    std::unique_ptr<ConfigModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Walks one model through the states and compares the whole set of editable cells each time, so a
// cell wrongly opened shows up as well as one wrongly closed.
TEST_F(ConfigModelTest, EditabilityFollowsTheStateWithoutACall)
{
    // In Stop everything but "stopDisabled" can be edited.
    EXPECT_EQ(editableCells(), (QStringList{"plain", "rec", "unlocked", "analysable", "short"}));
    // The spy is created after the fixture has settled, so it counts only what the state change
    // causes.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    setState(one, enums::UserState::Record);
    EXPECT_GE(changed.count(), 1) << "every cell refreshed";
    EXPECT_EQ(editableCells(), QStringList{"rec"});
    // Recording takes away editing only; the cell can still be selected and dragged.
    EXPECT_TRUE(model->flags(cell(QStringLiteral("plain"))).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(model->flags(cell(QStringLiteral("plain"))).testFlag(Qt::ItemIsDragEnabled));
    setState(one, enums::UserState::Play);
    // The recording property does not help during Play: even "rec" is closed.
    EXPECT_EQ(editableCells(), QStringList());
    setState(one, enums::UserState::Stop);
    EXPECT_TRUE(editable(QStringLiteral("plain")));

    change([&] { one.inspection->lockSetup()->setValue(BaseType<bool>(true)); });
    EXPECT_EQ(editableCells(), QStringList{"unlocked"});
    // Both values change in one transaction, so the model is not asked in a state with neither or
    // both set. Only the analysis property opens a cell now.
    change([&] {
        one.inspection->lockSetup()->setValue(BaseType<bool>(false));
        one.analysis->setValue(BaseType<bool>(true));
    });
    EXPECT_EQ(editableCells(), QStringList{"analysable"});

    // With no configuration there is no state to restrict anything, so all six cells are editable,
    // "stopDisabled" included.
    model->setConfig(nullptr);
    EXPECT_EQ(editableCells(), (QStringList{"plain", "rec", "unlocked", "analysable", "short", "stopDisabled"}));
}

TEST_F(ConfigModelTest, ALockedCellSaysWhyAndOnlyALockedOne)
{
    const QString recorded = QStringLiteral("This cannot be changed in a recorded data file.");
    const QString locked = QStringLiteral("This cannot be changed while the setup is locked.");
    struct Case
    {
        const char* what;
        enums::UserState::E state;
        bool lockSetup;
        bool analysis;
        // The cell asked, and the reason it gives.
        const char* name;
        // Empty means the cell must be editable; the loop checks the flag against this as well as
        // the text.
        QString reason;
    };
    // When a recorded file is also locked, the recorded-file reason is the one expected, so
    // analysis takes precedence over the setup lock.
    const Case cases[] = {
        { "stopped", enums::UserState::Stop, false, false, "plain", QString() },
        { "a recorded file", enums::UserState::Stop, false, true, "plain", recorded },
        { "a recorded file, a value analysed", enums::UserState::Stop, false, true, "analysable", QString() },
        { "a recorded file under the lock", enums::UserState::Stop, true, true, "plain", recorded },
        { "the setup locked", enums::UserState::Stop, true, false, "plain", locked },
        { "the setup locked, an unlocked value", enums::UserState::Stop, true, false, "unlocked", QString() },
        { "stopped, a value of acquisition", enums::UserState::Stop, false, false, "stopDisabled",
            QStringLiteral("This can only be changed during acquisition.") },
        { "playing", enums::UserState::Play, false, false, "plain",
            QStringLiteral("This cannot be changed during acquisition: stop it first.") },
        { "paused", enums::UserState::Pause, false, false, "plain",
            QStringLiteral("This cannot be changed while acquisition is paused: stop it first.") },
        { "recording", enums::UserState::Record, false, false, "plain",
            QStringLiteral("This cannot be changed while recording: stop it first.") },
        { "recording, a value of recording", enums::UserState::Record, false, false, "rec", QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets analysis, lock and state anew, so nothing carries over from the case
        // before and the cases can be reordered or extended freely.
        change([&] {
            one.analysis->setValue(BaseType<bool>(c.analysis));
            one.inspection->lockSetup()->setValue(BaseType<bool>(c.lockSetup));
        });
        setState(one, c.state);
        const QModelIndex value = cell(QLatin1String(c.name));
        EXPECT_EQ(value.data(Model::LockedReasonRole).toString(), c.reason);
        // Ties the two answers together: a cell gives a reason exactly when it cannot be edited.
        EXPECT_EQ(editable(QLatin1String(c.name)), c.reason.isEmpty());
        // The name beside it is never edited: it has nothing to say.
        EXPECT_EQ(value.sibling(value.row(), 0).data(Model::LockedReasonRole).toString(), QString());
    }
}

TEST_F(ConfigModelTest, TheShortMenuHidesThroughAFilter)
{
    ModelSortFilter filter(nullptr, QStringLiteral("v proxyModel"), model.get());
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three leaves are let through by name, of which only "short" has the short menu property.
    // Turning the menu on must therefore cut the rows from 3 to 1, and turning it off must bring
    // all 3 back.
    filter.setParams(QStringLiteral("plain short rec"));
    EXPECT_EQ(filter.rowCount(), 3);
    change([&] { one.inspection->shortMenu()->setValue(BaseType<bool>(true)); });
    // Fatal on a wrong count, because the next line reads row 0.
    ASSERT_EQ(filter.rowCount(), 1);
    EXPECT_EQ(filter.index(0, 0).data().toString(), QStringLiteral("short"));
    change([&] { one.inspection->shortMenu()->setValue(BaseType<bool>(false)); });
    EXPECT_EQ(filter.rowCount(), 3);
}

TEST_F(ConfigModelTest, LimitsAreAbsoluteOnlyInStop)
{
    const QModelIndex narrow = cell(QStringLiteral("narrow"));
    // Reads the limits from the model afresh at each call, so the same index shows the effect of
    // each state change.
    auto maxOf = [&] { return Leaf::Traits::fromVariant(narrow.data(Model::TraitsRole)).max().toInt(); };
    // Stop offers the absolute maximum of 100, Play the current one of 10, and returning to Stop
    // restores 100.
    EXPECT_EQ(maxOf(), 100);
    setState(one, enums::UserState::Play);
    EXPECT_EQ(maxOf(), 10);
    setState(one, enums::UserState::Stop);
    EXPECT_EQ(maxOf(), 100);
}

TEST_F(ConfigModelTest, HelpPagesArePerProductClass)
{
    const QModelIndex narrow = cell(QStringLiteral("narrow"));
    // The default product's built-in description names the class "mirel".
    EXPECT_EQ(narrow.data(Model::HelpFileRole).toString(), QStringLiteral("mirel/page.html"));
    // The test product's description names the class "tester".
    change([&] { one.file->config()->productId()->setValue(QStringLiteral("testprobe")); });
    EXPECT_EQ(narrow.data(Model::HelpFileRole).toString(), QStringLiteral("tester/page.html"));
    EXPECT_FALSE(cell(QStringLiteral("plain")).data(Model::HelpFileRole).isValid()) << "no page";

    // A parameter outside any file: no page, no error.
    Param* loose = nullptr;
    {
        Transaction guard;
        // The parameter has no parent, so the test must delete it itself.
        loose = new Param(nullptr, QStringLiteral("loose"));
        new Narrow(loose, QStringLiteral("narrow"), 1);
    }
    model->setRootParam(loose);
    // Asks the model to load the rows below the new root before one of them is read.
    model->fetchMore(QModelIndex());
    EXPECT_FALSE(model->index(0, 1).data(Model::HelpFileRole).isValid());
    // The model lets go of the root before it is deleted, so it is not left showing destroyed
    // parameters. The guard that follows covers the deletion.
    model->setRootParam(nullptr);
    Transaction guard;
    delete loose;
}

TEST_F(ConfigModelTest, AConfigurationNoLongerFollowedDoesNotRefresh)
{
    // Only the followed configuration changes; the cells still belong to the first file. From here
    // its own state must no longer matter to them.
    model->setConfig(two.file->config());
    // Lets any refresh caused by the switch itself finish before the spy starts counting.
    settle();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    setState(one, enums::UserState::Record);
    change([&] { one.inspection->shortMenu()->setValue(BaseType<bool>(true)); });
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(editable(QStringLiteral("plain"))) << "the followed configuration is stopped";
    // The same state that had no effect when set in the first file now refreshes and closes the
    // cell, although "plain" lives in that first file.
    setState(two, enums::UserState::Record);
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(editable(QStringLiteral("plain")));

    // A destroyed configuration is followed no more.
    change([&] { static_cast<ParamList*>(System::instance()->files())->removeChild(two.file); });
    // The model drops its pointer by itself once the file is removed; no setConfig(nullptr) was
    // needed.
    EXPECT_EQ(model->config(), nullptr);
}

} // namespace
