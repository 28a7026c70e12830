// Undo stacks: snapshots at commit, undo, suspension, failures.
#include "testparams.h"

#include "paramsys/paramlist.h"
#include "paramsys/undostack.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <memory>

using namespace zel::param;
using test::TestLeaf;
using ::testing::HasSubstr;

namespace {

// The undo stack belongs to branch, which holds gain; other hangs directly under root and stands
// for changes the stack must ignore.
class UndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
        branch = new Param(root.get(), QStringLiteral("config"));
        gain = new TestLeaf(branch, QStringLiteral("gain"));
        other = new TestLeaf(root.get(), QStringLiteral("other"));
        Transaction::enableUndoOnBranch(*branch);
    }
    // Undo is disabled while the branch still exists, then the tree goes. A test that deletes the
    // branch sets the pointer to null to skip the first step.
    void TearDown() override
    {
        Transaction guard;
        if (branch)
            Transaction::disableUndoOnBranch(*branch);
        root.reset();
    }
    // Each call is a transaction of its own: the commit, and with it the snapshot, happens when
    // the guard leaves the scope.
    void commitGain(int v)
    {
        Transaction guard;
        gain->setValue(v);
    }

    std::unique_ptr<Param> root;
    // These three are owned by the tree under root, not by the fixture.
    Param* branch = nullptr;
    TestLeaf* gain = nullptr;
    TestLeaf* other = nullptr;
};

} // namespace

TEST_F(UndoTest, SnapshotsFollowCommitsOfTheBranch)
{
    // Enabling takes the first snapshot, the state to which undo can return at most. A depth of 1
    // therefore means there is nothing to undo.
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 1u);
    Transaction::enableUndoOnBranch(*branch); // a second enable changes nothing
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 1u);
    commitGain(1);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 2u);
    {
        Transaction guard;
        other->setValue(3); // outside the branch
    }
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 2u);
    {
        Transaction guard;
        gain->setValue(9);
        gain->setValue(1); // set and set back: the same document
    }
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 2u);
    for (int i = 0; i < 30; ++i)
        commitGain(100 + i);
    // The 2 snapshots and 30 more would make 32, but the stack holds 25 and drops the oldest.
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 25u);

    // The newest snapshot is the present state, 129. Undo removes it and restores the one below,
    // 128, which leaves 24.
    EXPECT_TRUE(Transaction::undoLastOnBranch(*branch));
    EXPECT_EQ(gain->value(), 128);
    EXPECT_EQ(gain->committedValue(), 128);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 24u);
    // The undo itself adds no snapshot; the next change does.
    commitGain(7);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 25u);

    Transaction::resetUndoOnBranch(*branch);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 1u);
    EXPECT_FALSE(Transaction::undoLastOnBranch(*branch));
}

TEST_F(UndoTest, OnlyStoredChangesOfTheBranchTakeSnapshots)
{
    // Declared outside the transaction because the steps below use them after it has been
    // committed.
    ParamList* probes;
    Param* computed;
    {
        Transaction guard;
        probes = new ParamList(branch, QStringLiteral("probes"), 0, ParamList::NoLimit);
        computed = new test::TypedParam(branch, QStringLiteral("computed"), Param::OUTPUT);
    }
    // Drops the snapshot caused by adding the list, so that the steps start from a fresh stack.
    Transaction::resetUndoOnBranch(*branch);
    TestLeaf* size = nullptr;
    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool snapshot;
    };
    // The steps depend on their order: the first creates size, the next ones use it and the last
    // removes its parent. The lambdas capture by reference, so they see the pointer once it is
    // set.
    const Step steps[] = {
        {"an item added to a list",
            [&] { size = new TestLeaf(probes->addNamedChild(QStringLiteral("p0")), QStringLiteral("size")); }, true},
        {"a leaf of the item set", [&] { size->setValue(4); }, true},
        {"a computed parameter changed",
            [&] {
                // The new stamp makes the output look changed, yet outputs are not part of the
                // stored document, so no snapshot follows.
                computed->setChangeStamp(Param::nextChangeStamp());
                computed->markAffected();
            },
            false},
        {"a stored leaf told of a change that leaves its value", [&] { size->markAffected(); }, false},
        {"the item removed", [&] { probes->removeChild(probes->children().first()); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const unsigned depth = Transaction::undoStackDepth(*branch);
        {
            Transaction guard;
            step.change();
        }
        // Read after the inner scope has closed, since the commit there is what takes the
        // snapshot.
        EXPECT_EQ(Transaction::undoStackDepth(*branch), depth + (step.snapshot ? 1u : 0u));
    }
}

TEST_F(UndoTest, StackChangedIsQueuedToReceivers)
{
    test::Receiver receiver;
    EXPECT_TRUE(Transaction::connectStackChangedToSlot(*branch, &receiver, SLOT(onStackChanged(zel::param::Param*))));
    // The same connection is refused a second time; otherwise the single commit below would be
    // counted twice.
    EXPECT_FALSE(Transaction::connectStackChangedToSlot(*branch, &receiver, SLOT(onStackChanged(zel::param::Param*))));
    commitGain(5);
    EXPECT_EQ(receiver.stackChanges, 0); // queued: not inside the transaction
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.stackChanges, 1);
    EXPECT_EQ(receiver.lastBranch, branch);

    // A separate stack on the same branch, driven by hand and not by commits. It starts with one
    // snapshot, so the one taken below brings its depth to 2.
    transactionPrivate::UndoStack stack(branch);
    QSignalSpy spy(&stack, &transactionPrivate::UndoStack::stackChanged);
    EXPECT_FALSE(stack.pushSnapshot()); // unchanged branch
    {
        Transaction guard;
        gain->setValue(6);
        // Taken inside the open transaction: the value 6 counts as a change before it is
        // committed.
        EXPECT_TRUE(stack.takeSnapshot());
    }
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(stack.depth(), 2);
}

TEST_F(UndoTest, SuspendedStacksTakeOneSnapshotWhenLifted)
{
    // The search climbs from gain to the nearest ancestor with a stack and returns it. With the
    // last argument false, as further down, only the given parameter is looked at and the result
    // is null.
    EXPECT_EQ(Transaction::suspendUndoOnBranch(gain, true, true), branch);
    commitGain(1);
    commitGain(2);
    commitGain(3);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 1u);
    // Lifting the suspension compares the branch with the last snapshot and takes one for all
    // three commits, so the depth goes from 1 to 2 and a single undo would return to the state
    // before them.
    EXPECT_EQ(Transaction::holdUndoOnBranch(gain, false, true), branch);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 2u);
    EXPECT_EQ(Transaction::suspendUndoOnBranch(gain, true, false), nullptr); // no stack on the leaf itself

    // The global switch behaves the same way without naming a branch.
    Transaction::setUndoSuspended(true);
    commitGain(4);
    commitGain(5);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 2u);
    Transaction::setUndoSuspended(false);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 3u);
}

TEST_F(UndoTest, FailedUndoKeepsTheHistoryAligned)
{
    commitGain(1);
    commitGain(2);
    ASSERT_EQ(Transaction::undoStackDepth(*branch), 3u);
    gain->minimum = 2; // the earlier state (1) no longer validates
    // A refused undo must put gain back to 2 and keep its snapshot. If the snapshot were dropped
    // anyway, the top of the stack would no longer match the document and the next undo would skip
    // a state.
    EXPECT_FALSE(Transaction::undoLastOnBranch(*branch));
    EXPECT_EQ(gain->value(), 2);
    EXPECT_EQ(Transaction::undoStackDepth(*branch), 3u);
    gain->minimum = INT_MIN;
    // With the limit lifted the same history still works: 2 to 1, 1 to 0, then only the first
    // snapshot is left.
    EXPECT_TRUE(Transaction::undoLastOnBranch(*branch));
    EXPECT_EQ(gain->value(), 1);
    EXPECT_TRUE(Transaction::undoLastOnBranch(*branch));
    EXPECT_EQ(gain->value(), 0);
    EXPECT_FALSE(Transaction::undoLastOnBranch(*branch));
}

TEST_F(UndoTest, BranchesWithoutStackAreRefused)
{
    struct Case
    {
        const char* signature;
        std::function<void()> call;
    };
    Param& loose = *other;
    // The expected texts contain the full signatures and the path of the parameter, so changing a
    // signature in Transaction means changing them here.
    const Case cases[] = {
        {"static unsigned int zel::param::Transaction::undoStackDepth(zel::param::Param&) /other is not \"undo\" enabled",
         [&] { Transaction::undoStackDepth(loose); }},
        {"static void zel::param::Transaction::resetUndoOnBranch(zel::param::Param&) /other is not \"undo\" enabled",
         [&] { Transaction::resetUndoOnBranch(loose); }},
        {"static bool zel::param::Transaction::undoLastOnBranch(zel::param::Param&) /other is not \"undo\" enabled",
         [&] { Transaction::undoLastOnBranch(loose); }},
        {"static bool zel::param::Transaction::connectStackChangedToSlot(zel::param::Param&, QObject*, const char*) "
         "/other is not \"undo\" enabled",
         [&] { Transaction::connectStackChangedToSlot(loose, nullptr, nullptr); }},
        {"static void zel::param::Transaction::disableUndoOnBranch(zel::param::Param&) branch /other was not found in "
         "the undo stacks list",
         [&] { Transaction::disableUndoOnBranch(loose); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        try {
            c.call();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const zel::Exception& e) {
            EXPECT_EQ(e.severity(), 5);
            EXPECT_THAT(e.message().toStdString(), HasSubstr(c.signature));
        }
    }
}

TEST_F(UndoTest, DeletedBranchLeavesNoDanglingStack)
{
    {
        Transaction guard;
        // gain is deleted along with its parent; both pointers are cleared so that TearDown does
        // not use them.
        delete branch;
        branch = nullptr;
        gain = nullptr;
    }
    {
        Transaction guard;
        other->setValue(8); // commit walks the stacks: none may touch the deleted branch
    }
    Transaction guard;
    // The new branch has the name and path of the deleted one and might even get its address. It
    // must still count as having no undo stack.
    auto* reborn = new Param(root.get(), QStringLiteral("config"));
    EXPECT_THROW(Transaction::undoStackDepth(*reborn), zel::Exception);
}
