// User input, run-time input and adjusted input leaves: kinds, documents per
// role, undo, locks and the request of adjusted leaves.
#include "testparams.h"
#include "tst_leaft.h"

#include "paramsys/leafinput.h"
#include "paramsys/leafinputadj.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/menucategory.h"
#include "paramsys/prefs.h"
#include "ylib/logger.h"

#include <QDomElement>

#include <algorithm>
#include <limits>
#include <memory>

using namespace zel::param;
using zel::BaseType;
namespace datatype = zel::datatype;

namespace {

using Length = datatype::Length;

// A length used as asked, but never beyond its limit leaf.
class Clamped : public LeafInputAdj<Length>
{
public:
    // The base class gets 0.5 as the first request. While its constructor runs, mLimit is not yet
    // set, but a virtual call made there cannot reach adjust() of this class.
    Clamped(Param* parent, const QString& name, LeafT<Length>* limit)
        : LeafInputAdj(parent, name, Length(0.5), true)
        , mLimit(limit)
    {
        // Without this dependency, a new limit would not make the leaf work out its value again,
        // and it would keep the old clamped one.
        addDependency(limit);
    }
    int precision() const override { return 3; }

protected:
    Length adjust(const Length& requested) const override
    {
        // A request of 25 with a limit of 10 gives 10; with the limit raised to 30 it gives 25.
        // The request itself is not touched, so it can come back in full.
        return Length(std::min(requested.value(), mLimit->value().value()));
    }

private:
    LeafT<Length>* mLimit;
};

// A count used as asked.
class Count : public LeafInputAdj<BaseType<unsigned int>>
{
public:
    Count(Param* parent, const QString& name)
        : LeafInputAdj(parent, name, BaseType<unsigned int>(1024u), false)
    {
    }

protected:
    BaseType<unsigned int> adjust(const BaseType<unsigned int>& requested) const override { return requested; }
};

// Twice the gain; records the gain it sees when rolled back.
class Doubled : public LeafOutput<Length>
{
public:
    Doubled(Param* parent, const QString& name, LeafT<Length>* input)
        : LeafOutput(parent, name)
        , mInput(input)
    {
        addDependency(input);
    }
    // No gain in these tests is negative, so -1 left standing would show that rollback() was never
    // called.
    double inputAtRollback = -1;
    void rollback() override
    {
        // The gain is read before the base class does its part, so the number shows whether the
        // input had already been restored when this leaf's turn came.
        inputAtRollback = mInput->value().value();
        LeafOutput::rollback();
    }

protected:
    bool recalculate() override
    {
        // The result goes straight into mValue and not through setValue(), as this runs while the
        // leaf works out its own value.
        mValue = Length(2 * mInput->value().value());
        return true;
    }

private:
    LeafT<Length>* mInput;
};

// A group that can stop applying to its children.
class Gate : public Param
{
public:
    using Param::Param;
    bool open = true;
    bool isApplicable(const Param* child = nullptr) const override
    {
        // With no child given, the question is about the group itself, which still applies when
        // closed; open matters to its children alone.
        return (child == nullptr || open) && Param::isApplicable(child);
    }
};

// One configuration-like branch with a leaf of each kind.
struct Branch
{
    // The order counts: gain must exist before doubled and limit before zone, as those
    // constructors take the pointers and add dependencies on them.
    explicit Branch(Param* parent)
    {
        Transaction guard;
        root = new Param(parent, QStringLiteral("config"));
        gain = new LeafInput<Length>(root, QStringLiteral("gain"), Length(1.0), true);
        limit = new LeafInput<Length>(root, QStringLiteral("limit"), Length(10.0));
        running = new LeafRTInput<BaseType<bool>>(root, QStringLiteral("running"));
        doubled = new Doubled(root, QStringLiteral("doubled"), gain);
        zone = new Clamped(root, QStringLiteral("zone"), limit);
    }
    // These are plain pointers. The params belong to the tree below the parent, so destroying a
    // Branch frees none of them.
    Param* root;
    LeafInput<Length>* gain;
    LeafInput<Length>* limit;
    LeafRTInput<BaseType<bool>>* running;
    Doubled* doubled;
    Clamped* zone;
};

class LeafInputTest : public leaftest::LeafTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the branch is hung below the root it provides.
        LeafTest::SetUp();
        branch = std::make_unique<Branch>(root.get());
    }
    void TearDown() override
    {
        {
            // Undo is switched off while the branch still exists, and the inner block ends this
            // transaction before the pointers are dropped and the base fixture takes the tree
            // down.
            Transaction guard;
            if (undoEnabled)
                Transaction::disableUndoOnBranch(*branch->root);
        }
        branch.reset();
        LeafTest::TearDown();
    }
    void enableUndo()
    {
        Transaction guard;
        Transaction::enableUndoOnBranch(*branch->root);
        undoEnabled = true;
    }
    static QDomElement child(const QDomElement& parent, const char* name)
    {
        // If there is no such child, the result is a null element, whose attributes read as empty.
        // A check for an attribute's absence therefore also passes when the whole element is
        // absent.
        return parent.firstChildElement(QString::fromLatin1(name));
    }

    std::unique_ptr<Branch> branch;
    // Lets TearDown() switch undo off just for the tests that switched it on through enableUndo().
    bool undoEnabled = false;
};

} // namespace

TEST_F(LeafInputTest, KindsOfTheLeaves)
{
    EXPECT_EQ(branch->gain->leafType(), Leaf::TypeInput);
    EXPECT_EQ(branch->gain->typeString(), QStringLiteral("Input:double"));
    EXPECT_TRUE(branch->gain->isStorable());
    EXPECT_TRUE(branch->gain->isUiEnabled());
    EXPECT_EQ(branch->running->leafType(), Leaf::TypeRunTimeInput);
    EXPECT_EQ(branch->running->typeString(), QStringLiteral("RunTime-Input:bool"));
    EXPECT_FALSE(branch->running->isStorable());
    // An adjusted leaf is two leaves: the outer one is an output holding the value used, and its
    // realLeaf is the input that holds the request and is stored.
    EXPECT_EQ(branch->zone->leafType(), Leaf::TypeOutput);
    EXPECT_EQ(branch->zone->typeString(), QStringLiteral("inputAdj:Output:double"));
    EXPECT_EQ(branch->zone->realLeaf().leafType(), Leaf::TypeInput);
    EXPECT_TRUE(branch->zone->realLeaf().isStorable());
    EXPECT_FALSE(branch->zone->isStorable());
    // The request is written with the adjusted leaf's decimals.
    EXPECT_EQ(branch->zone->realLeaf().precision(), 3);

    // The preference leaves and menu categories are input leaves.
    EXPECT_TRUE(MenuCategory::staticClassTag().startsWith(LeafInput<BaseType<bool>>::staticClassTag()));
    Transaction guard;
    MenuCategory category(root.get(), QStringLiteral("category"));
    EXPECT_EQ(category.leafType(), Leaf::TypeInput);
    EXPECT_NE(dynamic_cast<LeafInput<BaseType<bool>>*>(&category), nullptr);
}

TEST_F(LeafInputTest, DocumentsHoldWhatEachRoleAsks)
{
    {
        Transaction guard;
        branch->gain->setValue(Length(2.0));
        branch->running->setValue(BaseType<bool>(true));
        // The request of 20 exceeds the limit of 10, so request and used value differ and the
        // documents reveal which of them was written.
        branch->zone->setValue(Length(20.0));
    }
    for (ParamDoc::RoleE role : {ParamDoc::normal, ParamDoc::extended}) {
        SCOPED_TRACE(int(role));
        const ParamDoc doc(branch->root, role);
        const QDomElement top = doc.documentElement();
        EXPECT_EQ(child(top, "gain").attribute(QStringLiteral("leafValue")), QStringLiteral("2"));
        EXPECT_TRUE(child(top, "running").isNull());
        EXPECT_FALSE(child(top, "doubled").hasAttribute(QStringLiteral("leafValue")));
        const QDomElement zone = child(top, "zone");
        EXPECT_FALSE(zone.hasAttribute(QStringLiteral("leafValue")));
        // The zone element holds its realLeaf and nothing else; on reload, the used value is
        // worked out again from the request.
        EXPECT_EQ(zone.childNodes().size(), 1);
        EXPECT_EQ(child(zone, "realLeaf").attribute(QStringLiteral("leafValue")), QStringLiteral("20"));
    }
    {
        // This role carries the run-time value, which the normal and extended documents leave out,
        // but without its old value.
        const ParamDoc doc(branch->root, ParamDoc::replacement);
        const QDomElement top = doc.documentElement();
        EXPECT_EQ(child(top, "running").attribute(QStringLiteral("leafValue")), QStringLiteral("true"));
        EXPECT_FALSE(child(top, "running").hasAttribute(QStringLiteral("leafOldValue")));
        EXPECT_FALSE(child(top, "doubled").hasAttribute(QStringLiteral("leafValue")));
        EXPECT_FALSE(child(top, "zone").hasAttribute(QStringLiteral("leafValue")));
    }
    const ParamDoc debug(branch->root, ParamDoc::debug);
    const QDomElement top = debug.documentElement();
    // The computed values are 2 * 2 = 4 for doubled and min(20, 10) = 10 for zone, both with an
    // old value of 0. For the leaves that were written, old and current agree once the transaction
    // has ended.
    const struct
    {
        QDomElement element;
        const char* value;
        const char* old;
    } cases[] = {
        {child(top, "gain"), "2", "2"},
        {child(top, "running"), "true", "true"},
        {child(top, "doubled"), "4", "0"},
        {child(top, "zone"), "10", "0"},
        {child(child(top, "zone"), "realLeaf"), "20", "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.tagName().toStdString());
        EXPECT_EQ(c.element.attribute(QStringLiteral("leafValue")), QString::fromLatin1(c.value));
        EXPECT_EQ(c.element.attribute(QStringLiteral("leafOldValue")), QString::fromLatin1(c.old));
    }
}

TEST_F(LeafInputTest, NormalDocumentReloadsIntoAFreshBranch)
{
    {
        Transaction guard;
        branch->gain->setValue(Length(3.25));
        branch->limit->setValue(Length(4.0));
        branch->zone->setValue(Length(6.5));
        branch->running->setValue(BaseType<bool>(true));
    }
    const ParamDoc doc(branch->root, ParamDoc::normal);
    std::unique_ptr<Param> other;
    {
        Transaction guard;
        other = std::make_unique<Param>(nullptr, QStringLiteral("other"));
    }
    // The new branch starts with its defaults, such as gain 1 and limit 10, so the numbers checked
    // below can come from the document alone.
    Branch fresh(other.get());
    {
        Transaction guard;
        doc.restore(fresh.root);
    }
    EXPECT_EQ(fresh.gain->value().value(), 3.25);
    EXPECT_EQ(fresh.zone->requested().value(), 6.5);
    // Neither computed leaf was in the document with a value. They follow from the restored
    // inputs: min(6.5, 4) = 4 for zone and 2 * 3.25 = 6.5 for doubled.
    EXPECT_EQ(fresh.zone->value().value(), 4.0);
    EXPECT_EQ(fresh.doubled->value().value(), 6.5);
    EXPECT_FALSE(fresh.running->value().value()); // run-time state is not carried

    // An element that carries a value of its own does not set the request.
    QDomDocument dom;
    dom.setContent(QStringLiteral("<zone leafValue='1.5'><realLeaf leafValue='2.5'/></zone>"));
    {
        Transaction guard;
        fresh.zone->loadXml(dom.documentElement());
    }
    EXPECT_EQ(fresh.zone->requested().value(), 2.5);
    // Without a realLeaf child there is nothing to load, so the request of 2.5 from the previous
    // element stays and 1.5 is ignored again.
    dom.setContent(QStringLiteral("<zone leafValue='1.5'/>"));
    {
        Transaction guard;
        fresh.zone->loadXml(dom.documentElement());
    }
    EXPECT_EQ(fresh.zone->requested().value(), 2.5);
    Transaction guard;
    other.reset();
}

TEST_F(LeafInputTest, UndoRecordsStoredChangesOnly)
{
    enableUndo();
    Param& b = *branch->root;
    // Later depths are measured from here, so the test does not depend on what enabling undo
    // leaves on the stack.
    const unsigned start = Transaction::undoStackDepth(b);
    {
        Transaction guard;
        branch->gain->setValue(Length(2.0));
    }
    EXPECT_EQ(Transaction::undoStackDepth(b), start + 1);
    {
        Transaction guard;
        branch->running->setValue(BaseType<bool>(true));
    }
    EXPECT_EQ(Transaction::undoStackDepth(b), start + 1);
    {
        Transaction guard;
        // The gain goes from 2 to 5 and back to 2 in one transaction. What counts is the state at
        // its end, which equals the start, so no step is recorded.
        branch->gain->setValue(Length(5.0));
        branch->gain->setValue(Length(2.0));
    }
    EXPECT_EQ(Transaction::undoStackDepth(b), start + 1);

    // One step for a change of both kinds; undo keeps the run-time value.
    {
        Transaction guard;
        branch->gain->setValue(Length(3.0));
        branch->running->setValue(BaseType<bool>(false));
    }
    EXPECT_EQ(Transaction::undoStackDepth(b), start + 2);
    EXPECT_TRUE(Transaction::undoLastOnBranch(b));
    // Undo takes the gain back from 3 to 2, while running stays false and does not return to the
    // true it had before the step.
    EXPECT_EQ(branch->gain->value().value(), 2.0);
    EXPECT_FALSE(branch->running->value().value());

    // The adjusted leaf: the request comes back and the used value follows.
    {
        Transaction guard;
        branch->limit->setValue(Length(4.0));
    }
    {
        Transaction guard;
        branch->zone->setValue(Length(3.0));
    }
    EXPECT_EQ(branch->zone->value().value(), 3.0);
    {
        Transaction guard;
        // The request of 8 is clamped to 4. Undoing it restores the request 3, from which the used
        // value 3 is worked out again.
        EXPECT_TRUE(branch->zone->setValue(Length(8.0)));
    }
    EXPECT_EQ(branch->zone->value().value(), 4.0);
    const unsigned before = Transaction::undoStackDepth(b);
    EXPECT_TRUE(Transaction::undoLastOnBranch(b));
    EXPECT_EQ(Transaction::undoStackDepth(b), before - 1);
    EXPECT_EQ(branch->zone->requested().value(), 3.0);
    EXPECT_EQ(branch->zone->value().value(), 3.0);
}

TEST_F(LeafInputTest, LockedAndUnchangedWritesAreRefused)
{
    Transaction guard;
    // A difference of 1e-14 is within the tolerance for equal numbers, so the write is refused as
    // no change.
    EXPECT_FALSE(branch->gain->setValue(Length(1.0 + 1e-14)));
    EXPECT_FALSE(branch->running->setValue(BaseType<bool>(false)));
    // The lock is set on the parent alone and still stops writes to the leaves below it, run-time
    // and adjusted ones included.
    branch->root->setLockState(Param::LOCKED);
    EXPECT_FALSE(branch->gain->setValue(Length(7.0)));
    EXPECT_FALSE(branch->gain->isUiEnabled());
    EXPECT_FALSE(branch->running->setValue(BaseType<bool>(true)));
    EXPECT_FALSE(branch->zone->setValue(Length(7.0)));
    // Still offered for editing, as the refusal comes from the write.
    EXPECT_TRUE(branch->zone->isUiEnabled());
    EXPECT_EQ(branch->gain->value().value(), 1.0);
    EXPECT_EQ(branch->zone->requested().value(), 0.5);
    branch->root->setLockState(Param::NOT_SET);
}

TEST_F(LeafInputTest, AdjustedLeafKeepsTheRequestAcrossLimits)
{
    Transaction guard;
    Clamped& zone = *branch->zone;
    EXPECT_TRUE(zone.setValue(Length(25.0)));
    EXPECT_EQ(zone.value().value(), 10.0);
    EXPECT_EQ(zone.realLeaf().value().value(), 25.0);
    // Raising the limit brings back the full 25 without a new write, because the leaf kept the
    // request and not the clamped 10.
    branch->limit->setValue(Length(30.0));
    EXPECT_EQ(zone.value().value(), 25.0);
    branch->limit->setValue(Length(10.0));
    EXPECT_EQ(zone.value().value(), 10.0);

    // Equal requests within the tolerance change nothing; the request is
    // what counts, not the used value.
    const quint64 stamp = zone.realLeaf().changeStamp();
    // The two requests differ by about 2.5e-12. The unchanged stamp shows that the request leaf
    // was not written at all.
    EXPECT_FALSE(zone.setValue(Length(25.0 * (1 + 1e-13))));
    EXPECT_EQ(zone.realLeaf().changeStamp(), stamp);
    // The used value is already 10, but the request is 25. The write therefore changes the request
    // and returns true, though the value read stays the same.
    EXPECT_TRUE(zone.setValue(Length(10.0)));
    EXPECT_EQ(zone.value().value(), 10.0);

    auto* count = new Count(root.get(), QStringLiteral("count"));
    EXPECT_EQ(count->value().value(), 1024u);
    EXPECT_FALSE(count->setValue(BaseType<unsigned int>(1024u)));
    EXPECT_TRUE(count->setValue(BaseType<unsigned int>(1025u)));
    EXPECT_EQ(count->value().value(), 1025u);
    EXPECT_EQ(count->typeString(), QStringLiteral("inputAdj:Output:unsigned int"));
    // Count passes false as its last constructor argument and is its own uiLeaf(); zone passes
    // true and hands out a separate leaf.
    EXPECT_EQ(count->uiLeaf(), count);
}

// Not-a-number and the infinities have no nearest limit: the request stays
// as it was and a line says which leaf refused what.
TEST_F(LeafInputTest, AnAdjustedLeafRefusesANumberThatIsNotFinite)
{
    Clamped& zone = *branch->zone;
    zel::logger::init();
    // These must be stopped before adjust(): std::min(NaN, 10) returns the NaN, and minus infinity
    // would pass below the limit as well.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStderr();
        // Starts as true, so the check passes only if setVariantValue() really reports the
        // refusal.
        bool taken = true;
        {
            Transaction guard;
            taken = zone.setVariantValue(bad);
        }
        // The capture is read after the transaction has ended, so a line logged at the write or at
        // the commit is included.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(taken);
        EXPECT_NE(log.find(zone.path().toStdString()), std::string::npos) << log;
        Transaction guard(true);
        EXPECT_EQ(zone.realLeaf().value().value(), 0.5);
        EXPECT_EQ(zone.value().value(), 0.5);
    }
}

TEST_F(LeafInputTest, FailedTransactionRestoresInputsBeforeComputedLeaves)
{
    // This read makes doubled work out 2 from the gain of 1, so it has a settled value before the
    // transaction that fails.
    branch->doubled->value();
    test::TestLeaf* bad = nullptr;
    {
        Transaction guard;
        branch->gain->setValue(Length(4.0));
        bad = new test::TestLeaf(root.get(), QStringLiteral("bad"));
        // The minimum makes this leaf fail validation, and marking it affected brings it into the
        // commit, which then rolls back the gain too.
        bad->minimum = 1;
        bad->markAffected();
    }
    // Takes the cause of the failure away again, so later transactions on this tree can pass.
    bad->minimum = INT_MIN;
    // A reading of 1 means the gain was restored before doubled was rolled back; in the opposite
    // order it would have seen 4.
    EXPECT_EQ(branch->doubled->inputAtRollback, 1.0);
    EXPECT_EQ(branch->gain->value().value(), 1.0);
    EXPECT_EQ(branch->doubled->value().value(), 2.0);
}

TEST_F(LeafInputTest, LeavesThatDoNotApplyAreNeitherWrittenNorRead)
{
    Gate* gate = nullptr;
    LeafInput<BaseType<QString>>* name = nullptr;
    {
        Transaction guard;
        gate = new Gate(branch->root, QStringLiteral("gate"));
        name = new LeafInput<BaseType<QString>>(gate, QStringLiteral("name"), BaseType<QString>(QStringLiteral("a")));
        // Closing the group comes after its leaf was made with "a", so the value exists and is
        // merely withheld from the document.
        gate->open = false;
    }
    ParamDoc closed(branch->root, ParamDoc::normal);
    EXPECT_FALSE(closed.documentElement()
                     .firstChildElement(QStringLiteral("gate"))
                     .firstChildElement(QStringLiteral("name"))
                     .hasAttribute(QStringLiteral("leafValue")));
    QDomDocument dom;
    dom.setContent(QStringLiteral("<name leafValue='b'/>"));
    {
        Transaction guard;
        name->loadXml(dom.documentElement());
    }
    // The closed group also keeps the load from reaching the leaf, so "b" is dropped without an
    // exception.
    EXPECT_EQ(name->value().value(), QStringLiteral("a"));
    gate->open = true;
    ParamDoc opened(branch->root, ParamDoc::normal);
    EXPECT_EQ(opened.documentElement()
                  .firstChildElement(QStringLiteral("gate"))
                  .firstChildElement(QStringLiteral("name"))
                  .attribute(QStringLiteral("leafValue")),
              QStringLiteral("a"));
}

TEST_F(LeafInputTest, RunTimeChangesLeaveTheStoredStateAlone)
{
    LeafRTInput<datatype::Percent>* load = nullptr;
    {
        Transaction guard;
        auto* state = new Param(branch->root, QStringLiteral("state"));
        load = new LeafRTInput<datatype::Percent>(state, QStringLiteral("load"));
    }
    const ParamDoc before(branch->root, ParamDoc::normal);
    // A group of run-time leaves only is left out.
    EXPECT_TRUE(before.documentElement().firstChildElement(QStringLiteral("state")).isNull());
    const quint64 stamp = branch->root->lastChangeStamp(true, true);
    {
        Transaction guard;
        // The writes are checked to have taken effect; otherwise the equal stamp and equal
        // documents below would prove nothing.
        EXPECT_TRUE(load->setValue(datatype::Percent(50.0)));
        EXPECT_TRUE(branch->running->setValue(BaseType<bool>(true)));
    }
    EXPECT_EQ(branch->root->lastChangeStamp(true, true), stamp);
    const ParamDoc after(branch->root, ParamDoc::normal);
    EXPECT_TRUE(after == before);
}

TEST(AdjustedBeamRange, NeverWrapsAround)
{
    const struct
    {
        // The expected result is the smaller of requested and what is left of qty after start, or
        // 0 when start is at or past qty. For 64, 4, 64 that is 60. For 5, 100, 64 an unsigned 64
        // - 100 would wrap to a huge number, so 0 is demanded. For 4294967295, 1, 64 adding start
        // to the request would wrap to 0, yet 63 is right.
        unsigned int requested, start, qty, expected;
    } cases[] = {
        {1024u, 0u, 64u, 64u},  {10u, 4u, 64u, 10u},      {64u, 4u, 64u, 60u},
        {5u, 64u, 64u, 0u},     {5u, 100u, 64u, 0u},      {4294967295u, 1u, 64u, 63u},
        {0u, 0u, 0u, 0u},       {60u, 4u, 64u, 60u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adjustedBeamRange(c.requested, c.start, c.qty), c.expected)
            << c.requested << " " << c.start << " " << c.qty;
}

TEST_F(LeafInputTest, CompanionWritesTheRequestAndARealLeafNeedsItsOwner)
{
    Transaction guard;
    // The leaf for the interface is a different object from zone, but a write to it lands in
    // zone's request.
    auto* companion = dynamic_cast<LeafT<Length>*>(branch->zone->uiLeaf());
    ASSERT_NE(companion, nullptr);
    ASSERT_NE(companion, branch->zone);
    EXPECT_TRUE(companion->setValue(Length(3.0)));
    EXPECT_EQ(branch->zone->requested().value(), 3.0);
    EXPECT_EQ(companion->value().value(), 3.0);

    LeafInputAdj<Length>::RealLeaf orphan(nullptr, QStringLiteral("realLeaf"), Length(1.0));
    try {
        // With no owner to ask for its decimals, the request leaf throws instead of falling back
        // on a default.
        orphan.precision();
        ADD_FAILURE() << "no exception";
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), 3);
    }
}
