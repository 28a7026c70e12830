// The reference leaf: how it follows, writes through to and rebinds its
// target, what it shows and checks on the target's behalf, how it leaves its
// list with the target, and that a dead target leaves it answering safely.
#include "tst_leaft.h"

#include "paramsys/leafref.h"
#include "paramsys/paramlist.h"

#include <QPointer>

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace {

using Length = datatype::Length;
using LengthLeaf = LeafT<Length>;
using LengthRef = LeafRef<Length>;

// A target that counts its reads and whose limits and check the test sets.
class CountingLength : public LengthLeaf
{
public:
    CountingLength(Param* parent, const QString& name, double v)
        : LengthLeaf(parent, name, Length(v))
    {
    }
    Length value() const override
    {
        // Counted before the base class is asked, so one call from the reference adds exactly one.
        ++reads;
        return LengthLeaf::value();
    }
    // Read from upper at each call, so a test can move the limit without writing a value, and
    // hence without a stamp or a dirty mark on the target.
    Length max() const override { return Length(upper); }
    QString helpString() const override { return QStringLiteral("help of the target"); }
    // Mutable because value() is const and still has to count.
    mutable int reads = 0;
    double upper = 100.0;
};

// dependents() holds relative paths, not pointers, so the lookup uses the path that the dependent
// computes towards the dependency. Both leaves are dereferenced and must be alive.
bool dependsOn(const Param* dependent, const Param* dependency)
{
    return dependency->dependents().contains(dependent->relativePathTo(dependency));
}

// The three leaves are children of root, and the members are plain pointers to them. A test that
// deletes one must not use its member afterwards.
class LeafRefTest : public LeafTest
{
protected:
    void SetUp() override
    {
        // Has to run first: root is the parent of the leaves created below.
        LeafTest::SetUp();
        Transaction guard;
        target = new CountingLength(root.get(), QStringLiteral("target"), 3.0);
        other = new CountingLength(root.get(), QStringLiteral("other"), 7.0);
        // Created last because it binds to target in its constructor. Nothing reads it here, so a
        // test gets it dirty, and other has no dependents until a test rebinds the reference to
        // it.
        ref = new LengthRef(root.get(), QStringLiteral("ref"), target);
    }
    CountingLength* target = nullptr;
    CountingLength* other = nullptr;
    LengthRef* ref = nullptr;
};

TEST_F(LeafRefTest, ReadsItsTargetLazilyAndFollowsItsChanges)
{
    EXPECT_TRUE(ref->isDirty());
    // Drops whatever reads SetUp caused, so that the count below belongs to the two value() calls
    // on the reference alone.
    target->reads = 0;
    EXPECT_DOUBLE_EQ(ref->value().value(), 3.0);
    EXPECT_FALSE(ref->isDirty());
    EXPECT_DOUBLE_EQ(ref->value().value(), 3.0);
    // Two calls, one read: the first fetched 3.0 and cleared the dirty flag, the second was
    // answered from the reference's own copy.
    EXPECT_EQ(target->reads, 1);

    // A leaf that depends on the reference hears of the target's change.
    auto* second = new LengthRef(root.get(), QStringLiteral("second"), ref);
    // Reading through the chain leaves both references clean. Without this read second would still
    // be dirty from its creation, and the check below would prove nothing about the notification.
    EXPECT_DOUBLE_EQ(second->value().value(), 3.0);
    const quint64 stamp = ref->changeStamp();
    {
        Transaction guard;
        EXPECT_TRUE(target->setValue(Length(4.0)));
        // Checked while the transaction is open: the dirty mark and the new stamp come with
        // setValue(), not with the commit.
        EXPECT_TRUE(ref->isDirty());
        EXPECT_TRUE(second->isDirty());
        EXPECT_GT(ref->changeStamp(), stamp);
    }
    // second fetches from ref, which is dirty too and fetches 4.0 from target.
    EXPECT_DOUBLE_EQ(second->value().value(), 4.0);
    EXPECT_EQ(ref->leafType(), Leaf::TypeRef);
    EXPECT_TRUE(ref->typeString().startsWith(QStringLiteral("Ref:")));
    EXPECT_FALSE(ref->isStorable());
}

TEST_F(LeafRefTest, WritesGoToTheTarget)
{
    Transaction guard;
    EXPECT_TRUE(ref->setValue(Length(5.0)));
    EXPECT_DOUBLE_EQ(target->value().value(), 5.0);
    EXPECT_FALSE(ref->setValue(Length(5.0))); // the target finds it unchanged
    // Still within the same transaction, the reference already reads back what it wrote through to
    // the target.
    EXPECT_DOUBLE_EQ(ref->value().value(), 5.0);
    EXPECT_TRUE(ref->fromString(QStringLiteral("6")));
    // Typed value, text and variant are three ways in, and each ends at the target: 5, then 6,
    // then 8.
    EXPECT_TRUE(ref->setVariantValue(QVariant(8.0)));
    EXPECT_DOUBLE_EQ(target->value().value(), 8.0);
    // The lock sits on the target, not on the reference, and still refuses a write that comes in
    // through the reference.
    target->setLockState(Param::LOCKED);
    EXPECT_FALSE(ref->setValue(Length(9.0)));
    EXPECT_DOUBLE_EQ(target->value().value(), 8.0);
}

TEST_F(LeafRefTest, SetTargetMovesTheDependency)
{
    // The read makes the reference clean; otherwise the check for "not dirty" after the rebinding
    // to the same target would fail from the start.
    EXPECT_DOUBLE_EQ(ref->value().value(), 3.0);
    const quint64 stamp = ref->changeStamp();
    {
        Transaction guard;
        ref->setTarget(target); // the same one: nothing at all
        EXPECT_FALSE(ref->isDirty());
        EXPECT_EQ(ref->changeStamp(), stamp);
        EXPECT_FALSE(ref->isAffected());
    }
    EXPECT_TRUE(dependsOn(ref, target));

    {
        Transaction guard;
        ref->setTarget(other);
        // The copy of 3.0 belongs to the former target, so it must not be used again. Rebinding
        // also marks the reference as affected and moves its stamp, as a change of value would.
        EXPECT_TRUE(ref->isDirty());
        EXPECT_TRUE(ref->isAffected());
        EXPECT_GT(ref->changeStamp(), stamp);
    }
    EXPECT_FALSE(dependsOn(ref, target));
    EXPECT_TRUE(dependsOn(ref, other));
    EXPECT_DOUBLE_EQ(ref->value().value(), 7.0);
    {
        Transaction guard;
        // The read above left the reference clean with 7.0. A write to the former target must keep
        // it so; the write to the new one makes it dirty.
        target->setValue(Length(1.0));
        EXPECT_FALSE(ref->isDirty());
        other->setValue(Length(2.0));
        EXPECT_TRUE(ref->isDirty());
    }
    EXPECT_DOUBLE_EQ(ref->value().value(), 2.0);
    // Both targets give the same help text, so this shows that the text comes from a target, not
    // which of the two.
    EXPECT_EQ(ref->helpString(), QStringLiteral("help of the target"));
}

TEST_F(LeafRefTest, ADeadTargetLeavesItAnsweringAsAComputedLeaf)
{
    // Gives the reference its copy while the target is alive. The value 3.0 read further down,
    // with the target gone, comes from this copy.
    EXPECT_DOUBLE_EQ(ref->value().value(), 3.0);
    {
        Transaction guard;
        delete target;
        target = nullptr;
    }
    // Nobody called setTarget(nullptr): the reference drops its pointer when the target is
    // destroyed.
    EXPECT_EQ(ref->target(), nullptr);
    Transaction guard;
    // With no target there is nothing to write to. The write is refused, and the copy stays at 3.0
    // instead of taking the 1.0.
    EXPECT_FALSE(ref->setValue(Length(1.0)));
    EXPECT_DOUBLE_EQ(ref->value().value(), 3.0);
    // No name was given at construction and there is no target to borrow one from, so the object
    // name is shown.
    EXPECT_EQ(ref->uiNameShort(), QStringLiteral("ref"));
    EXPECT_FALSE(ref->isUiEnabled());
    EXPECT_EQ(ref->unit(), UnitMillimetre);
    // No longer the target's 100.0: the reference answers with a limit of its own.
    EXPECT_DOUBLE_EQ(ref->max().value(), 1e9);
    EXPECT_EQ(reasonOf(*ref), QString());
    EXPECT_TRUE(ref->choices(true).isEmpty());
    // Notified while unbound (here by its own watcher): dirty, nothing read.
    ref->notifyDependencyAffected(&ref->inputWatcher());
    EXPECT_DOUBLE_EQ(ref->value().value(), 3.0);

    // An unbound reference can be bound again, and it then reads 7.0 from the new target instead
    // of keeping its old copy.
    ref->setTarget(other);
    EXPECT_DOUBLE_EQ(ref->value().value(), 7.0);
    // Unbinding by hand must also take the reference off the dependents of the target it leaves.
    ref->setTarget(nullptr);
    EXPECT_FALSE(dependsOn(ref, other));
}

TEST_F(LeafRefTest, ACompanionOfAReferenceFollowsItsTarget)
{
    Transaction guard;
    auto* position = new LeafT<datatype::Position>(root.get(), QStringLiteral("x"), datatype::Position(4.0));
    // The last argument gives the reference a separate companion leaf for the user interface,
    // named after the reference with "_ui" added.
    auto* user = new LeafRef<datatype::Position>(root.get(), QStringLiteral("xUser"), position, true);
    Leaf* ui = user->uiLeaf();
    // Without a companion uiLeaf() returns the leaf itself, and the checks below would then say
    // nothing about one.
    ASSERT_NE(ui, user);
    EXPECT_EQ(ui->objectName(), QStringLiteral("xUser_ui"));
    EXPECT_EQ(ui->toString(), QStringLiteral("4"));
    position->setValue(datatype::Position(6.0));
    EXPECT_EQ(ui->toString(), QStringLiteral("6"));
    // The text passes from the companion to the reference and on to the position, which ends up at
    // 7.0.
    EXPECT_TRUE(ui->fromString(QStringLiteral("7")));
    EXPECT_DOUBLE_EQ(position->value().value(), 7.0);
}

TEST_F(LeafRefTest, DeletingTheReferenceLeavesTheTarget)
{
    Transaction guard;
    // The reference was the target's one dependent. Its destructor has to take it off the list, or
    // the write below would notify a leaf that no longer exists.
    delete ref;
    EXPECT_TRUE(target->dependents().isEmpty());
    EXPECT_TRUE(target->setValue(Length(2.0)));
}

TEST_F(LeafRefTest, ShowsTheTargetUnderANameOfItsOwn)
{
    Transaction guard;
    EXPECT_EQ(ref->uiNameShort(), target->uiNameShort());
    EXPECT_EQ(ref->uiNameLong(), target->uiNameLong());
    EXPECT_EQ(ref->contentsString(), target->contentsString());
    EXPECT_TRUE(ref->isUiEnabled()); // unlike a plain computed leaf
    target->setLockState(Param::LOCKED);
    EXPECT_FALSE(ref->isUiEnabled());
    // Unlocked again so that the disabled reference below is disabled by its own flag and not by
    // this lock.
    target->setLockState(Param::NOT_SET);

    // A name given here replaces the target's short and long name. The abbreviation still falls
    // back to the target's short name, and the contents remain the target's.
    auto* named = new LengthRef(root.get(), QStringLiteral("named"), target, false, QStringLiteral("Depth"));
    EXPECT_EQ(named->uiNameShort(), QStringLiteral("Depth"));
    EXPECT_EQ(named->uiNameLong(), QStringLiteral("Depth"));
    EXPECT_EQ(named->uiNameAbbrev(), target->uiNameShort());
    EXPECT_EQ(named->uiNamePlusContents(), QStringLiteral("Depth\n") + target->contentsString());
    named->setUiName(QLatin1String(""));
    EXPECT_EQ(named->uiNameShort(), QString());
    EXPECT_FALSE(named->uiNameShort().isNull());

    // The last argument disables the reference in the user interface although its target is
    // enabled. Visibility and help text keep following the target.
    auto* disabled
        = new LengthRef(root.get(), QStringLiteral("disabled"), target, false, QString(), false, true);
    EXPECT_FALSE(disabled->isUiEnabled());
    EXPECT_EQ(disabled->isShown(), target->isShown());
    EXPECT_EQ(disabled->helpString(), QStringLiteral("help of the target"));
}

TEST_F(LeafRefTest, ValueRulesAreTheTargets)
{
    Transaction guard;
    EXPECT_DOUBLE_EQ(ref->max().value(), 100.0);
    target->upper = 50.0; // asked anew at each call, before any recalculation
    EXPECT_DOUBLE_EQ(ref->max().value(), 50.0);
    EXPECT_EQ(
        Leaf::Traits::fromVariant(ref->traits(false)), Leaf::Traits::fromVariant(target->traits(false)));
    EXPECT_EQ(ref->precision(), target->precision());
    // 60 would pass under the first limit of 100 and is refused under the 50 set above.
    EXPECT_FALSE(ref->isValidValue(Length(60.0)));

    // The check judges the target's current value and speaks of the target,
    // whatever the reference's own name or stale copy.
    auto* named = new LengthRef(root.get(), QStringLiteral("named"), target, false, QStringLiteral("Depth"));
    // Fills the copy with 3.0, which is out of date once the target takes 70 and makes the check
    // show which of the two it judges.
    EXPECT_DOUBLE_EQ(named->value().value(), 3.0);
    // setValue() does not apply the limit: 70 is taken although the maximum is 50, and it is the
    // check that objects.
    target->setValue(Length(70.0));
    EXPECT_EQ(reasonOf(*named), reasonOf(*target));
    EXPECT_THAT(reasonOf(*named).toStdString(), testing::StartsWith("target: "));
    // Passed in null, the string stays null: the caller gets the verdict 0, meaning refused,
    // without a message.
    QString verdictOnly;
    EXPECT_EQ(named->checkValue(verdictOnly), 0);
    EXPECT_TRUE(verdictOnly.isNull());

    // A chain reports the rules of its last leaf; an enumeration alike.
    auto* chained = new LengthRef(root.get(), QStringLiteral("chained"), ref);
    // The limit travels from target through ref to chained, so the 50 arrives over two links.
    EXPECT_DOUBLE_EQ(chained->max().value(), 50.0);
    using Cursor = enums::CursorType::Value;
    auto* cursor = new LeafT<Cursor>(root.get(), QStringLiteral("cursor"));
    // On the stack although root is its parent. It is destroyed before the guard, which was
    // declared earlier, and before root, so root never gets to delete it.
    LeafRef<Cursor> cursorRef(root.get(), QStringLiteral("cursorRef"), cursor);
    EXPECT_TRUE(cursorRef.isValidValue(Cursor(enums::CursorType::E(16))));
    EXPECT_FALSE(cursorRef.isValidValue(Cursor(enums::CursorType::E(17))));
    // 17 choices match the accepted values 0 to 16, the last of which passes above while 17 is
    // refused.
    EXPECT_EQ(cursorRef.choices(false).size(), 17);
}

// A list of mirrors that leave with their targets.
class MirrorTest : public LeafTest
{
protected:
    void SetUp() override
    {
        LeafTest::SetUp();
        Transaction guard;
        targets = new ParamList(root.get(), QStringLiteral("targets"), 0, ParamList::NoLimit);
        mirrors = new ParamList(root.get(), QStringLiteral("mirrors"), 0, ParamList::NoLimit);
        // Created without a parent and then handed to the list, which is where removeChild() takes
        // it from later.
        target = new LengthLeaf(nullptr, QStringLiteral("t"), Length(1.0));
        targets->addChild(target);
        // mirrorOf() adds to mirrors, so the list must exist by now.
        mirror = mirrorOf(target, QStringLiteral("m"));
        // The counterpart to the mirror: same target, but without the flag that makes a reference
        // leave with it.
        keeper = new LengthRef(root.get(), QStringLiteral("keeper"), target);
    }
    // The first true makes the reference leave its list with the target, the second disables it.
    // The returned pointer dangles once the mirror is deleted, so tests that outlive it watch it
    // through a QPointer.
    LengthRef* mirrorOf(LengthLeaf* t, const QString& name)
    {
        auto* m = new LengthRef(nullptr, name, t, false, QStringLiteral("Mirror"), true, true);
        mirrors->addChild(m);
        return m;
    }
    ParamList* targets = nullptr;
    ParamList* mirrors = nullptr;
    LengthLeaf* target = nullptr;
    LengthRef* mirror = nullptr;
    LengthRef* keeper = nullptr;
};

TEST_F(MirrorTest, LeavesItsListWithTheTarget)
{
    QPointer<Param> watchMirror(mirror);
    // Leaves the keeper clean with a copy of 1.0, which it goes on returning after the target is
    // removed.
    EXPECT_DOUBLE_EQ(keeper->value().value(), 1.0);
    {
        Transaction guard;
        // Removing the target takes the mirror out of its list at once, but the object stays alive
        // on death row until the transaction ends, so it may still be asked here.
        targets->removeChild(target);
        EXPECT_TRUE(mirror->isOnDeathRow());
        EXPECT_EQ(mirrors->count(), 0);
        // Without the flag it stays, clean, with its copy.
        EXPECT_FALSE(keeper->isOnDeathRow());
        EXPECT_FALSE(keeper->isDirty());
        EXPECT_DOUBLE_EQ(keeper->value().value(), 1.0);
    }
    // The commit has deleted the mirror; the raw member now dangles and must not be used.
    EXPECT_TRUE(watchMirror.isNull());
    EXPECT_EQ(mirrors->count(), 0);
}

// An int that must not be negative: writing -1 fails the transaction.
class NonNegative : public LeafT<BaseType<int>>
{
public:
    using LeafT::LeafT;
    // Not applied by setValue(): -1 is taken at first and fails when the transaction validates.
    BaseType<int> min() const override { return BaseType<int>(0); }
};

TEST_F(MirrorTest, ARollbackBringsItBackBound)
{
    // Created before the transaction opens, so the rollback concerns the write of -1 and not the
    // existence of the leaf.
    auto* guardLeaf = new NonNegative(root.get(), QStringLiteral("count"));
    {
        Transaction guard;
        targets->removeChild(target);
        EXPECT_TRUE(mirror->isOnDeathRow());
        // Comes after the removal: the failure of an unrelated leaf also takes back what was done
        // earlier in the transaction.
        guardLeaf->setValue(BaseType<int>(-1));
    }
    // Deletion waits for a successful commit, so mirror and target are still the same objects and
    // the raw pointers remain valid.
    EXPECT_EQ(mirrors->count(), 1);
    EXPECT_FALSE(mirror->isOnDeathRow());
    EXPECT_EQ(mirror->target(), target);
    Transaction guard;
    // A write after the rollback shows that the mirror reads from its live target again and not
    // just that the pointer is set.
    target->setValue(Length(9.0));
    EXPECT_DOUBLE_EQ(mirror->value().value(), 9.0);
}

TEST_F(MirrorTest, AddedInTheSameTransactionItGoesAtOnce)
{
    Transaction guard;
    auto* second = new LengthLeaf(nullptr, QStringLiteral("t2"), Length(2.0));
    targets->addChild(second);
    // Added in this transaction, the mirror has no committed place to return to. It is deleted
    // during removeChild() rather than put on death row, so a raw pointer would dangle right
    // afterwards.
    QPointer<Param> fresh(mirrorOf(second, QStringLiteral("m2")));
    QPointer<Param> old(mirror);
    // The fresh mirror is deleted inside the notification of its target.
    targets->removeChild(second);
    EXPECT_TRUE(fresh.isNull());
    // The mirror from SetUp follows another target, so it stays and accounts for the count of 1.
    EXPECT_FALSE(old.isNull());
    EXPECT_EQ(mirrors->count(), 1);
}

TEST_F(MirrorTest, TwoFreshMirrorsOfOneTargetBothGo)
{
    Transaction guard;
    auto* second = new LengthLeaf(nullptr, QStringLiteral("t2"), Length(2.0));
    targets->addChild(second);
    QPointer<Param> a(mirrorOf(second, QStringLiteral("a")));
    QPointer<Param> b(mirrorOf(second, QStringLiteral("b")));
    // Deleting one mirror changes the target's dependents while they are being notified; the other
    // must still be reached and go as well.
    targets->removeChild(second);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

// A dependent of the target that is deleted together with a fresh mirror
// (here its child): the loop that notifies the target's dependents must skip
// it instead of calling into freed memory. Enabled once that loop iterates
// over guarded pointers.
TEST_F(MirrorTest, ADependentDeletedWithAMirrorIsSkipped)
{
    Transaction guard;
    auto* second = new LengthLeaf(nullptr, QStringLiteral("t2"), Length(2.0));
    targets->addChild(second);
    QPointer<Param> fresh(mirrorOf(second, QStringLiteral("fresh")));
    // Bound to the same target but without the flag for leaving with it, so what removes it is the
    // deletion of its parent, the fresh mirror.
    QPointer<Param> child(new LengthRef(fresh.data(), QStringLiteral("child"), second));
    targets->removeChild(second);
    EXPECT_TRUE(fresh.isNull());
    EXPECT_TRUE(child.isNull());
}

} // namespace
