// List selections, their watcher registry, and the quantity and index leaves.
#include "testparams.h"

#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/itemselection.h"
#include "paramsys/itemselectionregistry.h"
#include "paramsys/leafindex.h"
#include "paramsys/leafqty.h"
#include "paramsys/watcher.h"

#include <QDomDocument>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <utility>

using namespace zel::param;
using test::TestLeaf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Selection = ParamList::ItemSelection;

// Counts what the parameters it depends on tell it.
class Listener : public Param
{
public:
    using Param::Param;
    // The count goes up before the call is passed on, so a notification is counted whatever the
    // base does with it, and the base class's own handling still runs.
    void notifyDependencyAffected(const Param* dependency) override
    {
        ++told;
        Param::notifyDependencyAffected(dependency);
    }
    int told = 0;
};

// An item class of its own, so that a loaded list replaces an item.
class OtherProbe : public Param
{
public:
    using Param::Param;
    // This text has to equal both the name registered with the factory below and the class
    // attribute in the XML that the dependents test loads.
    QString className() const override { return QStringLiteral("selectiontest::OtherProbe"); }
};

// The lambda runs during static initialisation, so the class is registered before a test loads XML
// that names it. The bool is there to give the initialiser something to store.
const bool gOtherProbeRegistered = [] {
    FactoryT<Param>::instance()->Register(QStringLiteral("selectiontest::OtherProbe"), &createParam<OtherProbe>);
    return true;
}();

// root/probes/{p0, p1} each with a "frequency" leaf; root/scan.
class SelectionTest : public ::testing::Test
{
protected:
    // The tree is built under one transaction that ends with this method. Tests therefore start
    // from a committed state, and a rollback inside a test comes back to it.
    void SetUp() override
    {
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        // A minimum of 0 and no upper limit let the tests add and remove probes freely without the
        // list itself refusing the commit.
        probes = new ParamList(root, QStringLiteral("probes"), 0, ParamList::NoLimit);
        for (const char* n : {"p0", "p1"}) {
            Param* p = probes->addNamedChild(QString::fromLatin1(n));
            new TestLeaf(p, QStringLiteral("frequency"), 5);
        }
        scan = new Param(root, QStringLiteral("scan"));
    }
    void TearDown() override
    {
        Transaction guard;
        delete root;
    }
    TestLeaf* frequencyOf(const char* name)
    {
        // The cast is unchecked. It holds for p0 and p1 as SetUp() makes them, but items that
        // tests add with addNamedChild() get no TestLeaf here.
        return static_cast<TestLeaf*>((*(*probes)[QString::fromLatin1(name)])[QStringLiteral("frequency")]);
    }
    Selection* select(bool allowEmpty = false, bool acceptUnlisted = false)
    {
        // This transaction ends on return, so the tests call select() before they open their own
        // and receive a selection that is already committed.
        Transaction guard;
        return new Selection(scan, QStringLiteral("probeName"), probes, allowEmpty, acceptUnlisted);
    }
    Param* root = nullptr;
    ParamList* probes = nullptr;
    Param* scan = nullptr;
};

// A list whose later items are made when it is first read.
class LateList : public ParamList
{
public:
    LateList(Param* parent, const QString& name)
        : ParamList(parent, name, 0, NoLimit)
    {
    }
    // After this destructor body, mLater is destroyed and makeDeferredChildren() no longer
    // dispatches to this class. Pending children are therefore dropped here, while both still
    // exist.
    ~LateList() override { dropDeferredChildren(); }
    // Under the transaction.
    void addLater(const QString& name)
    {
        // The name is queued before the list is marked, so whatever reads the list from then on
        // finds it in mLater.
        mLater << name;
        deferChildren();
        markAffected();
    }
    // Counts runs of makeDeferredChildren(), not items: one run that makes two items adds 1.
    int makes = 0;

protected:
    void makeDeferredChildren() override
    {
        // A mere read such as count() can lead here, so the method opens its own transaction for
        // the children it adds.
        Transaction guard;
        ++makes;
        beginChildrenChange();
        // std::exchange() empties mLater before the first child is built, so a second run finds no
        // names and cannot make the same items twice. The loop keeps the returned list alive until
        // it ends.
        for (const QString& name : std::exchange(mLater, {}))
            new TestLeaf(new Param(this, name), QStringLiteral("frequency"), 9);
        endChildrenChange();
    }

private:
    // A plain member that no rollback in this class restores: a name queued in a refused
    // transaction stays queued and is made at the next read.
    QStringList mLater;
};

} // namespace

TEST_F(SelectionTest, InitialValueAndChoices)
{
    Selection* s = select();
    Transaction guard;
    // With allowEmpty false, a selection that was never set takes the first item of its list, and
    // the same name is its default value.
    EXPECT_EQ(s->value().value(), QStringLiteral("p0"));
    EXPECT_TRUE(s->isEnumerable());
    EXPECT_EQ(s->className(), QStringLiteral("param::ParamList::ItemSelection"));
    EXPECT_EQ(s->classTag(),
              QStringLiteral("[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> >][param::ParamList::ItemSelection]"));
    const Leaf::ChoiceList choices = s->choices(false);
    // There is one choice for each item, with the item's name as both shown name and value. The
    // assertion stops the test here, as at(1) below needs two entries.
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(1).name, QStringLiteral("p1"));
    EXPECT_EQ(choices.at(1).value, QVariant(QStringLiteral("p1")));
    EXPECT_EQ(s->defaultValue().value(), QStringLiteral("p0"));

    // Declared after guard, so it is destroyed first, while the transaction is still open. It also
    // leaves its parent scan before TearDown() deletes the tree.
    Selection empty(scan, QStringLiteral("other"), probes, true, false);
    EXPECT_TRUE(empty.value().value().isEmpty());
    EXPECT_EQ(empty.contentsString(), QString()); // no exception
    EXPECT_TRUE(empty.isValid());
}

TEST_F(SelectionTest, SetValueFollowsTheList)
{
    Selection* s = select();
    Transaction guard;
    EXPECT_TRUE(s->setValue(QStringLiteral("p1")));
    EXPECT_TRUE(s->isAffected());
    // The return value says whether something changed: a second write of p1 gives false.
    EXPECT_FALSE(s->setValue(QStringLiteral("p1")));
    EXPECT_EQ(s->item(), (*probes)[QStringLiteral("p1")]);
    EXPECT_EQ(s->itemOrNull(), s->item());

    // The write counts as a change although the list has no x. The request is kept, the value
    // becomes empty, and the selection is invalid until such an item turns up.
    EXPECT_TRUE(s->setValue(QStringLiteral("x")));
    EXPECT_TRUE(s->value().value().isEmpty());
    EXPECT_EQ(s->requestedName(), QStringLiteral("x"));
    QString reason(QLatin1String(""));
    EXPECT_FALSE(s->isValid(reason));
    EXPECT_EQ(reason, QStringLiteral("available choices don't include \"x\""));
    EXPECT_THROW(s->item(), zel::Exception);

    // The requested item appears: it is selected.
    probes->addNamedChild(QStringLiteral("x"));
    // Nothing is written to the selection between the two checks; the kept request x alone makes
    // it pick up the new item.
    EXPECT_EQ(s->value().value(), QStringLiteral("x"));
    EXPECT_TRUE(s->isValid());
    s->setValue(QStringLiteral("p0"));
}

// Nothing selected is a miss its callers expect (a cursor asked before its
// view is named) and says which selection; a name that is not listed is the
// plain miss of a look-up.
TEST_F(SelectionTest, AnEmptySelectionIsALookupMissThatNamesTheSelection)
{
    struct Case
    {
        bool acceptUnlisted;
        const char* value;
        zel::Exception::Severity severity;
        const char* message;
    };
    const Case cases[] = {
        {false, "", zel::Exception::SeverityLookup, "probeName.item() selects no item"},
        {true, "x", zel::Exception::SeverityMinor, "probes.operator[\"x\"] item not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Both rows allow an empty selection, so neither is refused for having no item. The rows
        // differ in whether the name is stored without being listed.
        Selection* s = select(true, c.acceptUnlisted);
        Transaction guard;
        s->setValue(zel::BaseType<QString>(QLatin1String(c.value)));
        // itemOrNull() gives null in both rows, so a caller that must tell an empty selection from
        // an unlisted name needs item() and its exception.
        EXPECT_EQ(s->itemOrNull(), nullptr);
        try {
            s->item();
            ADD_FAILURE() << "no exception";
        } catch (const ChildNotFoundException& e) {
            EXPECT_EQ(e.severity(), c.severity);
            EXPECT_THAT(e.message().toStdString(), HasSubstr(c.message));
        }
        // The selection goes while the transaction is still open, and before the next row makes
        // another with the same name under scan.
        delete s;
    }
}

TEST_F(SelectionTest, AcceptUnlistedStoresAnyName)
{
    Selection* s = select(false, true);
    Transaction guard;
    // The same write as in the list test above, but here x becomes the value itself and is valid,
    // instead of being kept as a request beside an empty value.
    EXPECT_TRUE(s->setValue(QStringLiteral("x")));
    EXPECT_EQ(s->value().value(), QStringLiteral("x"));
    EXPECT_TRUE(s->isValid());
}

TEST_F(SelectionTest, RemovedItemEmptiesAndRollbackRestores)
{
    Selection* s = select();
    {
        // Selecting p1 is committed by itself, so the rollback further down has p1 to return to
        // and not the initial p0.
        Transaction guard;
        s->setValue(QStringLiteral("p1"));
    }
    {
        Transaction guard;
        probes->removeChild((*probes)[QStringLiteral("p1")]);
        // The selection follows the removal at once, inside the transaction, while the request
        // keeps the name p1.
        EXPECT_TRUE(s->value().value().isEmpty());
        EXPECT_EQ(s->requestedName(), QStringLiteral("p1"));
        // Validation fails ("available choices ..."), so everything rolls back.
    }
    Transaction guard;
    EXPECT_EQ(s->value().value(), QStringLiteral("p1"));
    // The rollback brings back the list item as well as the text, so item() finds p1 again and the
    // list counts two.
    EXPECT_EQ(s->item()->objectName(), QStringLiteral("p1"));
    EXPECT_EQ(probes->count(), 2);
}

TEST_F(SelectionTest, AnyNameSelectionTellsItsDependentsOnlyWhenItsItemChanges)
{
    // Both flags are needed for the steps to commit. Without them, the step that removes the
    // selected item would fail validation and be rolled back, and the later steps would start from
    // the wrong list.
    Selection* s = select(true, true);
    Listener* listener;
    {
        Transaction guard;
        s->setValue(QStringLiteral("p1"));
        listener = new Listener(scan, QStringLiteral("listener"));
        listener->addDependency(s);
    }
    // ASSERT_TRUE leaves this lambda and not the test. If the text does not parse, the load is
    // skipped and the step still goes on to its checks.
    const auto loadList = [&](const char* xml) {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QString::fromLatin1(xml)));
        probes->loadXml(doc.documentElement());
    };
    struct Step
    {
        const char* what;
        std::function<void()> prepare; // in the same transaction, before counting
        std::function<void()> change;
        // Says whether the listener's count must grow during the change, not by how much; several
        // notifications within one step are accepted.
        bool told;
        const char* item; // null: none selected
    };
    // The order matters, as each step works on the list left by the one before. The names run p0
    // p1, then p2 comes and goes, p1 is removed, p3 is added, p1 returns, and p4 joins in the last
    // two steps.
    const Step steps[] = {
        {"another item added", nullptr, [&] { probes->addNamedChild(QStringLiteral("p2")); }, false, "p1"},
        {"another item removed", nullptr, [&] { probes->removeChild((*probes)[QStringLiteral("p2")]); }, false, "p1"},
        {"the list sorted", nullptr, [&] { probes->sortChildrenByName(); }, false, "p1"},
        {"the item removed", nullptr, [&] { probes->removeChild((*probes)[QStringLiteral("p1")]); }, true, nullptr},
        {"another item added while none is selected", nullptr,
            [&] { probes->addNamedChild(QStringLiteral("p3")); }, false, nullptr},
        {"an item of its name added", nullptr, [&] { probes->addNamedChild(QStringLiteral("p1")); }, true, "p1"},
        {"the item replaced while the list loads", nullptr,
            [&] { loadList("<probes><p0/><p1 class=\"selectiontest::OtherProbe\"/><p3/></probes>"); }, true, "p1"},
        // The new item may take the address of the one it replaces.
        {"an item made in the transaction replaced while the list loads",
            [&] {
                // Making and selecting p4 notifies the listener too. Done in prepare, this falls
                // before the count is taken and cannot pass for the effect of the load.
                probes->addNamedChild(QStringLiteral("p4"));
                s->setValue(QStringLiteral("p4"));
            },
            [&] { loadList("<probes><p0/><p1/><p3/><p4 class=\"selectiontest::OtherProbe\"/></probes>"); }, true,
            "p4"},
        {"the item removed and one of its name added", nullptr,
            [&] {
                // The selected name is p4 before and after, so comparing names would show no
                // change. The item behind it is another object, and dependents have to hear of
                // that.
                probes->removeChild((*probes)[QStringLiteral("p4")]);
                probes->addNamedChild(QStringLiteral("p4"));
            },
            true, "p4"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // One transaction for each step: its changes are committed, and thereby validated, before
        // the next step begins.
        Transaction guard;
        if (step.prepare)
            step.prepare();
        const int told = listener->told;
        step.change();
        EXPECT_EQ(listener->told > told, step.told);
        if (!step.item) {
            EXPECT_THROW(s->item(), zel::Exception);
            EXPECT_EQ(s->itemOrNull(), nullptr);
            continue;
        }
        // Pointers are compared, not names, so a selection that still held the replaced item would
        // be caught even though the name is the same.
        EXPECT_EQ(s->item(), (*probes)[QString::fromLatin1(step.item)]);
        EXPECT_EQ(s->itemOrNull(), s->item());
    }
}

TEST_F(SelectionTest, WatchersFollowTheSelectedItem)
{
    Selection* s = select();
    Watcher* watcher;
    {
        Transaction guard;
        watcher = new Watcher(scan, QStringLiteral("mFrequencyWatcher"));
        // The path is relative to the selected item: "frequency" means the leaf of p0 now and the
        // leaf of p1 once p1 is selected.
        s->watchItemPaths(watcher, {QStringLiteral("frequency")});
        watcher->acknowledge(nextChangeStamp());
    }
    EXPECT_TRUE(ItemSelectionRegistry::hasTable(probes));
    EXPECT_TRUE(watcher->dependencySet().contains(frequencyOf("p0")));
    // The spy is attached after the set-up transaction has ended, so the counts below hold just
    // what the later transactions cause.
    QSignalSpy spy(watcher, &Param::affected);
    {
        Transaction guard;
        frequencyOf("p0")->setValue(7);
    }
    EXPECT_EQ(spy.count(), 1);
    {
        Transaction guard;
        s->setValue(QStringLiteral("p1")); // the watcher is told: it depends on the selection
    }
    EXPECT_EQ(spy.count(), 2);
    // Moving the selection has to drop the old target as well as add the new one; otherwise the
    // write to p0 below would raise the count to 3.
    EXPECT_FALSE(watcher->dependencySet().contains(frequencyOf("p0")));
    EXPECT_TRUE(watcher->dependencySet().contains(frequencyOf("p1")));
    {
        Transaction guard;
        frequencyOf("p0")->setValue(8); // no longer watched
    }
    EXPECT_EQ(spy.count(), 2);

    // A watcher registered with two selections keeps a target one still needs.
    Selection* other;
    {
        Transaction guard;
        other = new Selection(scan, QStringLiteral("probeNameRx"), probes, false, false);
        other->setValue(QStringLiteral("p1"));
        other->watchItemPaths(watcher, {QStringLiteral("frequency")});
        // Both selections stand on p1, so the watcher has the same leaf as a target through each.
        // Taking it out of s may give up the claim of s alone.
        s->unregisterWatcher(watcher);
    }
    EXPECT_TRUE(watcher->dependencySet().contains(frequencyOf("p1")));
    EXPECT_FALSE(ItemSelectionRegistry::isRegistered(s, watcher));

    // Destroyed watchers and selections leave the registry.
    {
        Transaction guard;
        delete watcher;
        EXPECT_FALSE(ItemSelectionRegistry::isRegistered(other, watcher));
        other->setValue(QStringLiteral("p0")); // a rebuild: must not touch the deleted watcher
        delete other;
        s->setValue(QStringLiteral("p1"));
    }
    // The selection s is still alive here, but it has no registered watcher, and a selection
    // without one does not keep the list's table.
    EXPECT_FALSE(ItemSelectionRegistry::hasTable(probes));
}

TEST_F(SelectionTest, QuantityAndIndexLeaves)
{
    ParamList::LeafQty* qty;
    ParamList::LeafIndex* index;
    {
        Transaction guard;
        probes->addNamedChild(QStringLiteral("p2"));
        qty = new ParamList::LeafQty(root, QStringLiteral("probeQty"), probes);
        // The index leaf is a child of the item whose place it reports. With p0, p1 and p2 in the
        // list, it reads 2.
        index = new ParamList::LeafIndex((*probes)[QStringLiteral("p2")], QStringLiteral("index"));
    }
    Transaction guard;
    EXPECT_EQ(qty->value().value(), 3u);
    EXPECT_EQ(index->value().value(), 2u);
    EXPECT_EQ(qty->uiNameShort(), QStringLiteral("Param Qty"));
    EXPECT_EQ(qty->helpString(), QStringLiteral("Sets the quantity of Param"));
    EXPECT_EQ(qty->max().value(), ParamList::NoLimit);
    EXPECT_EQ(index->listItemClassName(), QStringLiteral("Param"));
    EXPECT_EQ(index->uiNameShort(), QStringLiteral("Index"));
    EXPECT_EQ(qty->classTag(), QStringLiteral("[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> >]"
                                              "[param::LeafOutput<BaseType<unsigned int> >][param::ParamList::LeafQty]"));

    // Removing the first item moves p2 from place 2 to 1 and takes the quantity from 3 to 2,
    // without a write to either leaf.
    probes->removeChild((*probes)[0u]);
    EXPECT_EQ(index->value().value(), 1u);
    EXPECT_EQ(qty->value().value(), 2u);
    // The quantity takes writes although its class tag names an output leaf. The index leaf is not
    // read after this, as its item may go when the list shrinks.
    EXPECT_TRUE(qty->setValue(zel::BaseType<unsigned int>(1u)));
    EXPECT_EQ(qty->value().value(), 1u);

    // An index whose item is in no list.
    Param loose(nullptr, QStringLiteral("loose"));
    // Declared after its parent loose, so it is destroyed first. In the other order the parent
    // would try to delete an object on the stack.
    ParamList::LeafIndex orphan(&loose, QStringLiteral("index"));
    EXPECT_EQ(orphan.value().value(), ParamList::LeafIndex::NoIndex);
}

TEST(Breaker, BreaksOnChangeAndResetsSilently)
{
    Param root(nullptr, QStringLiteral("root"));
    TestLeaf* input;
    Breaker* breaker;
    {
        Transaction guard;
        input = new TestLeaf(&root, QStringLiteral("input"));
        breaker = new Breaker(&root, QStringLiteral("mBasicBreaker"), false);
        breaker->addDependency(input);
    }
    QSignalSpy spy(breaker, &Param::affected);
    {
        Transaction guard;
        input->setValue(1);
        // The breaker trips within the transaction that changes its input, before the commit.
        EXPECT_TRUE(breaker->value().value());
    }
    EXPECT_EQ(spy.count(), 1);
    {
        Transaction guard;
        // The write returns true because the value does change from true to false; the unchanged
        // spy count below shows that dependents are not told.
        EXPECT_TRUE(breaker->setValue(false));
    }
    EXPECT_EQ(spy.count(), 1); // a reset is silent
    {
        Transaction guard;
        breaker->setLockState(Param::LOCKED);
        // The input really changes, from 1 to 2, and the breaker was reset before, so the lock
        // alone accounts for the false read next.
        input->setValue(2);
        EXPECT_FALSE(breaker->value().value()); // a locked breaker does not break
        breaker->setLockState(Param::NOT_SET);
    }
    EXPECT_EQ(breaker->leafType(), Leaf::TypeRunTimeInput);
}

TEST(Breaker, ValueChangedBreakerComparesTexts)
{
    Param root(nullptr, QStringLiteral("root"));
    LeafT<zel::BaseType<int>>* input;
    ValueChangedBreaker* breaker;
    {
        Transaction guard;
        input = new LeafT<zel::BaseType<int>>(&root, QStringLiteral("input"), 3);
        breaker = new ValueChangedBreaker(&root, QStringLiteral("mMasterCursorBreaker"));
        breaker->addDependency(input);
    }
    Transaction guard;
    // As it starts broken, it must be reset once before a comparison can show anything.
    EXPECT_TRUE(breaker->value().value()); // starts broken
    breaker->setValue(false);
    // The notification is sent by hand while the input still holds 3. It is not enough to break
    // this breaker; the text has to differ, as it does after the write of 4.
    breaker->notifyDependencyAffected(input); // text unchanged
    EXPECT_FALSE(breaker->value().value());
    input->setValue(4);
    EXPECT_TRUE(breaker->value().value());
}

TEST_F(SelectionTest, ItemsMadeWhenFirstReadWaitThroughCommitsRollbacksAndSelectionsThenAreFollowed)
{
    LateList* late = nullptr;
    Watcher* watcher = nullptr;
    ParamList* strict = nullptr;
    {
        Transaction guard;
        late = new LateList(root, QStringLiteral("late"));
        new Param(late, QStringLiteral("p0"));
        // A minimum of one item makes this list the means of refusal: removing its single child
        // later makes that whole transaction fail.
        strict = new ParamList(root, QStringLiteral("strict"), 1, ParamList::NoLimit);
        strict->addNamedChild(QStringLiteral("only"));
        // Accepting unlisted names lets p2 be selected before such an item exists and stay valid
        // through the commit.
        auto* s = new Selection(scan, QStringLiteral("lateName"), late, false, true);
        s->setValue(QStringLiteral("p2"));
        watcher = new Watcher(scan, QStringLiteral("lateWatcher"));
        s->watchItemPaths(watcher, { QStringLiteral("frequency") });
        watcher->acknowledge(nextChangeStamp());
        late->addLater(QStringLiteral("p2"));
    }
    // Neither the commit nor the selection's refresh made it.
    EXPECT_EQ(late->makes, 0);
    EXPECT_TRUE(late->hasDeferredChildren());
    {
        // Refused: the strict list falls below its one item, and all rolls back.
        Transaction guard;
        late->addLater(QStringLiteral("p3"));
        strict->removeChild(strict->children().first());
    }
    EXPECT_EQ(strict->count(), 1);
    EXPECT_EQ(late->makes, 0);

    // The first read makes them once, and the watcher follows its item then.
    QSignalSpy spy(watcher, &Param::affected);
    TestLeaf* frequency = nullptr;
    {
        Transaction guard(true);
        // The three are p0, made directly, and p2 and p3, made now. The name p3 was queued in the
        // refused transaction, but mLater is not rolled back.
        EXPECT_EQ(late->count(), 3);
        EXPECT_EQ(late->makes, 1);
        frequency = static_cast<TestLeaf*>((*(*late)[QStringLiteral("p2")])[QStringLiteral("frequency")]);
        // The dependency is in place within the same transaction as the read that made the item,
        // with no further write to the selection.
        EXPECT_TRUE(watcher->dependencySet().contains(frequency));
    }
    {
        Transaction change;
        frequency->setValue(11);
    }
    // The first change must signal at least once. The count after it is the base from which the
    // second change has to add exactly one.
    EXPECT_GE(spy.count(), 1);
    const int before = spy.count();
    {
        Transaction change;
        frequency->setValue(12);
    }
    EXPECT_EQ(spy.count(), before + 1);
}

// The registry operations of a selection: a pair added connects the watcher
// to the item's parts, switched off it drops them, back on it takes them
// again; a removed pair and a forgotten selection leave the registry; a
// selection without a list changes nothing.
TEST_F(SelectionTest, RegistryOperationsOfASelectionMoveItsWatchersDependencies)
{
    Selection* s = select();
    Watcher* watcher;
    {
        Transaction guard;
        watcher = new Watcher(scan, QStringLiteral("registryWatcher"));
        s->registryAddWatcher(watcher, {QStringList{QStringLiteral("frequency")}});
    }
    EXPECT_TRUE(ItemSelectionRegistry::isRegistered(s, watcher));
    EXPECT_TRUE(watcher->dependencySet().contains(frequencyOf("p0")));
    {
        Transaction guard;
        s->enableWatchers(false);
    }
    EXPECT_FALSE(watcher->dependencySet().contains(frequencyOf("p0")));
    EXPECT_TRUE(ItemSelectionRegistry::isRegistered(s, watcher)) << "switched off, not removed";
    {
        Transaction guard;
        s->enableWatchers(true);
    }
    EXPECT_TRUE(watcher->dependencySet().contains(frequencyOf("p0")));
    {
        Transaction guard;
        s->registryRemoveWatcher(watcher);
    }
    EXPECT_FALSE(ItemSelectionRegistry::isRegistered(s, watcher));
    EXPECT_FALSE(watcher->dependencySet().contains(frequencyOf("p0")));
    EXPECT_FALSE(ItemSelectionRegistry::hasTable(probes)) << "the last pair takes the list's entry";

    {
        Transaction guard;
        s->registryAddWatcher(watcher, {QStringList{QStringLiteral("frequency")}});
        // Here the pair is not removed watcher by watcher: one call on the selection takes out its
        // registration and, with it, the list's table.
        s->forgetInRegistry();
    }
    EXPECT_FALSE(ItemSelectionRegistry::isRegistered(s, watcher));
    EXPECT_FALSE(ItemSelectionRegistry::hasTable(probes));

    Selection* unlisted;
    {
        Transaction guard;
        // An empty selection is allowed here, so that one with no list to choose from can still be
        // committed.
        unlisted = new Selection(scan, QStringLiteral("unlisted"), nullptr, true, false);
        unlisted->registryAddWatcher(watcher, {QStringList{QStringLiteral("frequency")}});
        unlisted->enableWatchers(true);
        unlisted->registryRemoveWatcher(watcher);
        unlisted->forgetInRegistry();
    }
    EXPECT_FALSE(ItemSelectionRegistry::isRegistered(unlisted, watcher));
    Transaction guard;
    delete watcher;
}
