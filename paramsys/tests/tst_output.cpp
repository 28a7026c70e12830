// Watchers, computed outputs and computed leaves: dirty marking, lazy
// recalculation, failure reasons, rollback.
#include "testparams.h"

#include "paramsys/leafoutput.h"
#include "paramsys/output.h"
#include "paramsys/watcher.h"

#include <QSignalSpy>
#include <QThread>

#include <gmock/gmock.h>

using namespace zel::param;
using test::TestLeaf;
using ::testing::HasSubstr;

namespace {

// The sum of two leaves; can be told to fail.
class Sum : public Output<int>
{
public:
    // Registering a and b as inputs is what makes their changes mark the sum dirty; the pointers
    // kept beside them are just for reading the values.
    Sum(Param* parent, const QString& name, TestLeaf* a, TestLeaf* b) : Output<int>(parent, name), mA(a), mB(b)
    {
        addInput(a);
        addInput(b);
    }
    bool recalculate() const override
    {
        // Counted before the failure check, so failed attempts show in the count as well.
        ++calls;
        // Leaving before storedValue() is written keeps the previous result readable after a
        // failure.
        if (fail)
            return false;
        storedValue() = mA->value() + mB->value();
        return true;
    }
    mutable int calls = 0;
    bool fail = false;

private:
    TestLeaf* mA;
    TestLeaf* mB;
};

// Holds twice the value of a single input. The dependency goes through the leaf's own
// inputWatcher(), and the result is written straight to mValue.
class SumLeaf : public LeafOutput<zel::BaseType<int>>
{
public:
    SumLeaf(Param* parent, const QString& name, TestLeaf* a) : LeafOutput(parent, name), mA(a)
    {
        inputWatcher().addDependency(a);
    }
    int calls = 0;

protected:
    bool recalculate() override
    {
        ++calls;
        mValue = mA->value() * 2;
        return true;
    }

private:
    TestLeaf* mA;
};

class OutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The transaction ends with SetUp(), and its validation already calculates sum once, so
        // tests start from one call and a value of 1 + 2 = 3.
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        a = new TestLeaf(root, QStringLiteral("a"), 1);
        b = new TestLeaf(root, QStringLiteral("b"), 2);
        sum = new Sum(root, QStringLiteral("sum"), a, b);
    }
    void TearDown() override
    {
        Transaction guard;
        // The leaves and the output are children of root and go with it.
        delete root;
    }
    Param* root = nullptr;
    TestLeaf* a = nullptr;
    TestLeaf* b = nullptr;
    Sum* sum = nullptr;
};

} // namespace

TEST(Watcher, StatesAndTexts)
{
    // Declared first, so the transaction is still open while the watcher and the parameters are
    // destroyed.
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    TestLeaf* input = new TestLeaf(&root, QStringLiteral("input"));
    Watcher w(nullptr, QStringLiteral("w"));
    w.addDependency(input);
    EXPECT_EQ(w.variantValue().toString(), QStringLiteral("watching since %1").arg(w.changeStamp()));
    EXPECT_TRUE(w.isUpToDate());
    EXPECT_EQ(w.className(), QStringLiteral("param::Watcher"));
    EXPECT_EQ(w.classTag(), QStringLiteral("[QObject][Param][param::Watcher]"));

    // A notification without a newer stamp is ignored.
    w.acknowledge(nextChangeStamp());
    // The acknowledged stamp was drawn after the input's last change, so this notification brings
    // nothing newer.
    w.notifyDependencyAffected(input);
    EXPECT_FALSE(w.isModified());

    input->setValue(5);
    EXPECT_TRUE(w.isModified());
    EXPECT_FALSE(w.isUpToDate());
    EXPECT_EQ(w.variantValue().toString(), QStringLiteral("modified at %1").arg(w.changeStamp()));

    w.disable();
    input->setValue(6);
    EXPECT_FALSE(w.isModified());
    EXPECT_FALSE(w.isApplicable());
    EXPECT_EQ(w.variantValue().toString(), QStringLiteral("disabled"));

    // Triggering also ends the disabled state. It reports modified with stamp 0, and the next
    // change of the input raises the stamp above that.
    w.trigger();
    EXPECT_EQ(w.variantValue().toString(), QStringLiteral("modified at 0"));
    input->setValue(7); // counts again after a trigger
    EXPECT_GT(w.changeStamp(), 0u);
}

TEST(Watcher, SignalsOncePerTransactionAndNotWhenAcknowledged)
{
    Param root(nullptr, QStringLiteral("root"));
    TestLeaf* x;
    TestLeaf* y;
    Watcher* w;
    {
        Transaction guard;
        x = new TestLeaf(&root, QStringLiteral("x"));
        y = new TestLeaf(&root, QStringLiteral("y"));
        w = new Watcher(nullptr, QStringLiteral("mGateWatcher"));
        w->addDependency(x);
        w->addDependency(y);
    }
    QSignalSpy spy(w, &Param::affected);
    {
        Transaction guard;
        x->setValue(1);
        y->setValue(2);
    }
    // Two inputs changed, but the signal goes out once for the whole transaction.
    EXPECT_EQ(spy.count(), 1);
    {
        Transaction guard;
        x->setValue(3);
        w->acknowledge(nextChangeStamp());
    }
    EXPECT_EQ(spy.count(), 1); // acknowledged in the same transaction: silent
    {
        Transaction guard;
        // The watcher was created without a parent, so root does not delete it.
        delete w;
    }
}

TEST_F(OutputTest, NewOutputRecalculatesOnceOnValidation)
{
    // Created in the fixture's transaction, hence affected and validated there.
    EXPECT_EQ(sum->calls, 1);
    EXPECT_FALSE(sum->isDirty());
    Transaction guard;
    EXPECT_EQ(sum->value(), 3);
    EXPECT_TRUE(sum->isValid());
    EXPECT_EQ(sum->calls, 1);
}

TEST_F(OutputTest, InputChangeMakesDirtyAndTheNextReadRecalculatesOnce)
{
    {
        Transaction guard;
        EXPECT_EQ(sum->value(), 3);
    }
    const int before = sum->calls;
    QSignalSpy spy(sum, &Param::affected);
    {
        Transaction guard;
        a->setValue(10);
        // Dirty at once, inside the transaction and not just at its end, so the read below already
        // gives 10 + 2 = 12; the second read reuses that result.
        EXPECT_TRUE(sum->isDirty());
        EXPECT_TRUE(sum->isAffected());
        EXPECT_EQ(sum->value(), 12); // read in the transaction
        EXPECT_EQ(sum->value(), 12);
    }
    EXPECT_EQ(sum->calls, before + 1); // neither validation nor commit recalculate again
    EXPECT_EQ(spy.count(), 1);

    // Read from another thread, under the transaction there.
    {
        Transaction guard;
        b->setValue(20);
    }
    int seen = 0;
    QThread* reader = QThread::create([&] {
        Transaction guard(true);
        seen = sum->value();
    });
    reader->start();
    // Waiting for the thread to finish is what makes the plain int readable here without a lock.
    // It holds 10 + 20 = 30.
    reader->wait();
    delete reader;
    EXPECT_EQ(seen, 30);
}

TEST_F(OutputTest, FailureKeepsDirtyWithTheDocumentedReason)
{
    {
        Transaction guard;
        EXPECT_EQ(sum->value(), 3);
    }
    Transaction guard;
    sum->fail = true;
    a->setValue(4);
    const int before = sum->calls;
    // Not 4 + 2 = 6: the failed attempt leaves the last good result in place, and the output stays
    // dirty, so the next read tries again.
    EXPECT_EQ(sum->value(), 3); // the previous value
    EXPECT_EQ(sum->value(), 3);
    EXPECT_EQ(sum->calls, before + 2); // tried again at every read
    QString reason(QLatin1String(""));
    EXPECT_EQ(sum->checkValue(reason), 0);
    EXPECT_EQ(reason, QStringLiteral("sum tried to recalculate but failed, most likely one of the inputs is invalid"));

    // An invalid input: not recalculated, the input's own reason.
    sum->fail = false;
    a->minimum = 100;
    const int calls = sum->calls;
    reason = QLatin1String("");
    EXPECT_EQ(sum->checkValue(reason), 0);
    // With a at 4 and its minimum at 100, the check stops at the input and recalculate() is not
    // called.
    EXPECT_EQ(sum->calls, calls);
    EXPECT_EQ(reason, QStringLiteral("a below minimum"));
    QString null;
    // A null string is left null: the check still answers 0 but writes no reason.
    EXPECT_EQ(sum->checkValue(null), 0);
    EXPECT_TRUE(null.isNull());
    // The minimum has to be lowered again, or validating a would make the commit below fail.
    a->minimum = INT_MIN;
    EXPECT_TRUE(Transaction::validateAndCommitOrCancel());
}

TEST_F(OutputTest, FailedValidationRestoresInputsAndTheNextReadReflectsThem)
{
    {
        Transaction guard;
        EXPECT_EQ(sum->value(), 3);
    }
    {
        Transaction guard;
        a->setValue(50);
        EXPECT_EQ(sum->value(), 52);
        // The value 50 is below this minimum when the guard closes, so the transaction is
        // cancelled and a returns to 1.
        a->minimum = 100; // the transaction fails
    }
    // The minimum is a plain field that the rollback does not restore, so it is reset by hand.
    a->minimum = INT_MIN;
    Transaction guard;
    EXPECT_EQ(a->value(), 1);
    // The stored 52 came from the cancelled value, so the output must count as dirty although a is
    // back where it began.
    EXPECT_TRUE(sum->isDirty());
    EXPECT_EQ(sum->value(), 3);
}

TEST_F(OutputTest, ComputedLeafFollowsItsInput)
{
    SumLeaf* twice;
    {
        Transaction guard;
        twice = new SumLeaf(root, QStringLiteral("twice"), a);
    }
    Transaction guard;
    EXPECT_EQ(twice->value().value(), 2);
    EXPECT_EQ(twice->leafType(), Leaf::TypeOutput);
    EXPECT_FALSE(twice->isStorable());
    EXPECT_FALSE(twice->setValue(zel::BaseType<int>(9))); // refused
    a->setValue(21);
    EXPECT_EQ(twice->value().value(), 42);
    EXPECT_EQ(twice->toString(), QStringLiteral("42"));
    // One run for the new leaf and one after a became 21; the refused setValue() and toString()
    // cause none.
    EXPECT_EQ(twice->calls, 2);
    EXPECT_EQ(twice->className(), QStringLiteral("param::LeafOutput<BaseType<int> >"));
}

// An input taken away no longer makes the output dirty nor tells it; the
// inputs that stay still do.
TEST_F(OutputTest, ARemovedInputNoLongerDirtiesTheOutput)
{
    {
        Transaction guard;
        // Only the registration goes; recalculate() still reads a through its own pointer.
        sum->removeInput(a);
    }
    {
        Transaction guard;
        EXPECT_EQ(sum->value(), 3);
    }
    const int before = sum->calls;
    QSignalSpy spy(sum, &Param::affected);
    {
        Transaction guard;
        a->setValue(10);
        EXPECT_FALSE(sum->isDirty());
    }
    EXPECT_EQ(spy.count(), 0);
    {
        Transaction guard;
        EXPECT_EQ(sum->value(), 3) << "the last result stays";
        b->setValue(20);
        EXPECT_TRUE(sum->isDirty());
        // The change of b triggers the recalculation, which also picks up the unnoticed change of
        // a: 10 + 20 = 30.
        EXPECT_EQ(sum->value(), 30);
    }
    EXPECT_EQ(sum->calls, before + 1);
    // The spy covers both transactions: the change of a was silent, that of b gave the one signal.
    EXPECT_EQ(spy.count(), 1);
}
