// Computed leaves: invalidation, recalculation on read, the refused write,
// documents, transaction end, threads; and the identity texts of the output
// and input leaf templates.
#include "testparams.h"
#include "tst_leaft.h"

#include "paramsys/leafinput.h"
#include "paramsys/leafinputadj.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafrtinput.h"

#include <QDomElement>
#include <QThread>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

using namespace zel::param;
using zel::BaseType;
namespace datatype = zel::datatype;
namespace enums = zel::enums;

namespace {

// A computed length: twice its input, or a failure while `fail` is set.
class Twice : public LeafOutput<datatype::Length>
{
public:
    // A null input is allowed: the leaf then has no dependency and computes the constant 7.0,
    // which suits tests that only care about notifications.
    Twice(Param* parent, const QString& name, LeafT<datatype::Length>* input)
        : LeafOutput(parent, name)
        , mInput(input)
    {
        // The dependency is what makes a change of the input mark this leaf dirty. Holding the
        // pointer alone would let a read go on returning the old double.
        if (input)
            addDependency(input);
    }
    // Counts attempts, failed ones included, because recalculate() increments it before it looks
    // at `fail`.
    int calls = 0;
    bool fail = false;
    // The thread of the latest attempt, kept so that a test can tell whether the reader or the
    // writer did the computing.
    QThread* lastThread = nullptr;

protected:
    // Stores the result in mValue and returns true; on failure it returns false and leaves mValue
    // as it was. An input of 1.0 gives 2.0, and 3.0 gives 6.0. Reading the input through value()
    // lets a dirty computed input bring itself up to date first.
    bool recalculate() override
    {
        ++calls;
        lastThread = QThread::currentThread();
        if (fail)
            return false;
        mValue = datatype::Length(mInput ? 2 * mInput->value().value() : 7.0);
        return true;
    }

private:
    LeafT<datatype::Length>* mInput;
};

// A computed leaf of any type that never manages to compute.
template <class T> class Never : public LeafOutput<T>
{
public:
    using LeafOutput<T>::LeafOutput;
    int calls = 0;

protected:
    // mValue is never assigned here, so a read of such a leaf shows the value it was constructed
    // with.
    bool recalculate() override
    {
        ++calls;
        return false;
    }
};

// A derived class with an identity of its own.
class Named : public Never<BaseType<bool>>
{
public:
    using Never::Never;
    // Overrides the name of the object, not that of the template instance; the refused write test
    // relies on the two being different.
    QString className() const override { return QStringLiteral("Named"); }
};

// Each test starts from a plain input of 1.0 and a leaf computing its double, so the first value
// read from `out` is 2.0.
class LeafOutputTest : public leaftest::LeafTest
{
protected:
    void SetUp() override
    {
        LeafTest::SetUp();
        // Creating the leaves and linking them happens in one transaction, which commits when
        // SetUp returns.
        Transaction guard;
        input = new LeafT<datatype::Length>(root.get(), QStringLiteral("input"), datatype::Length(1.0));
        out = new Twice(root.get(), QStringLiteral("out"), input);
    }
    // The guard closes on return, so the change is already committed when the caller goes on.
    // Tests that need to look at the state before the commit open their own guard instead.
    void setInput(double v)
    {
        Transaction guard;
        input->setValue(datatype::Length(v));
    }

    LeafT<datatype::Length>* input = nullptr;
    Twice* out = nullptr;
};

} // namespace

// A change only marks the leaf dirty; the work is done by the next read, once, however often the
// value is read after that.
TEST_F(LeafOutputTest, RecalculatesOnceAfterEachInvalidation)
{
    EXPECT_EQ(out->value().value(), 2.0);
    const int afterFirst = out->calls;
    // At least one rather than exactly one, because the commit in SetUp may have read the leaf
    // already. Later checks therefore compare against this count and not against fixed numbers.
    EXPECT_GE(afterFirst, 1);
    EXPECT_EQ(out->value().value(), 2.0);
    EXPECT_EQ(out->calls, afterFirst);

    const quint64 before = out->changeStamp();
    {
        Transaction guard;
        out->setValidationMode(2); // so that the commit does not read it
        input->setValue(datatype::Length(3.0));
        EXPECT_TRUE(out->isDirty());
        EXPECT_TRUE(out->isAffected());
        EXPECT_GT(out->changeStamp(), before);
        // Stamps grow along the dependency: the computed leaf gets a newer one than the input that
        // made it dirty.
        EXPECT_GT(out->changeStamp(), input->changeStamp());
    }
    EXPECT_TRUE(out->isDirty()); // a commit never recalculates
    EXPECT_EQ(out->calls, afterFirst);
    EXPECT_EQ(out->value().value(), 6.0);
    // One more call than before covers the whole sequence of change, commit and read.
    EXPECT_EQ(out->calls, afterFirst + 1);
    // The committed value stays the initial one.
    EXPECT_EQ(out->oldValueString(), QStringLiteral("0"));
}

// A failure is not remembered as a result: the leaf stays dirty and every read tries again,
// returning the default value of its type meanwhile.
TEST_F(LeafOutputTest, FailedRecalculationStaysDirtyAndIsRetried)
{
    Transaction guard;
    auto* never = new Never<enums::PAUT::Value>(root.get(), QStringLiteral("never"));
    EXPECT_EQ(never->value().toInt(), 0);
    EXPECT_EQ(never->value().toInt(), 0);
    // Two reads, two attempts. Had the first failure cleared the dirty state, the second read
    // would not have called recalculate().
    EXPECT_EQ(never->calls, 2);
    EXPECT_TRUE(never->isDirty());
    auto* text = new Never<BaseType<QString>>(root.get(), QStringLiteral("text"));
    EXPECT_TRUE(text->value().value().isNull());
    auto* moment = new Never<datatype::DateTime>(root.get(), QStringLiteral("moment"));
    EXPECT_TRUE(moment->value().value().isNull());
    auto* point = new Never<datatype::Point3d>(root.get(), QStringLiteral("point"));
    EXPECT_EQ(point->value().z(), 0.0);
    // The guard is still open and commits at the end of the test. Mode 2 has to be set before
    // that, so that the commit does not read leaves that cannot compute.
    never->setValidationMode(2);
    text->setValidationMode(2);
    moment->setValidationMode(2);
    point->setValidationMode(2);
}

// Writing to a computed leaf must return false, log one line and leave value, dirty state and
// stamp untouched.
TEST_F(LeafOutputTest, RefusedWriteLogsTheDocumentedLine)
{
    // Reading first makes the leaf clean, so that the later checks on isDirty() and the stamp
    // would notice a refused write that had an effect.
    out->value();
    const quint64 stamp = out->changeStamp();
    const QStringList lines = leaftest::LeafTest::errorLines([&] {
        // One third has no finite decimal form, so the logged text also fixes the precision:
        // fifteen digits after the point.
        EXPECT_FALSE(out->setValue(datatype::Length(1.0 / 3.0)));
    });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.at(0).endsWith(
        out->path() + QStringLiteral(".param::LeafOutput<datatype::Length>::setValue(0.333333333333333) called!")))
        << lines.at(0).toStdString();
    // Still twice the input of 1.0, not the offered 0.333.
    EXPECT_EQ(out->value().value(), 2.0);
    EXPECT_FALSE(out->isDirty());
    EXPECT_EQ(out->changeStamp(), stamp);

    // The generic writes end in the same refusal.
    EXPECT_EQ(errorLines([&] { EXPECT_FALSE(out->setVariantValue(QVariant(2.5))); }).size(), 1);
    // The text "4" would be a valid length, so it is refused because the leaf is computed and not
    // because it cannot be parsed.
    EXPECT_EQ(errorLines([&] { EXPECT_FALSE(out->fromString(QStringLiteral("4"))); }).size(), 1);

    // A derived class with its own name still names the template instance.
    Named* named = nullptr;
    {
        Transaction guard;
        named = new Named(root.get(), QStringLiteral("named"));
        named->setValidationMode(2);
    }
    // The expected line holds the template's name although className() of this object returns
    // "Named"; only the path in front tells which object was written to.
    const QStringList namedLines = errorLines([&] { named->setValue(BaseType<bool>(true)); });
    ASSERT_EQ(namedLines.size(), 1);
    EXPECT_TRUE(namedLines.at(0).endsWith(
        named->path() + QStringLiteral(".param::LeafOutput<BaseType<bool> >::setValue(true) called!")));

    // Values beyond any range or not finite, into a real and an unsigned
    // (index) output: each refusal says why.
    Never<BaseType<unsigned int>>* index = nullptr;
    {
        Transaction guard;
        index = new Never<BaseType<unsigned int>>(root.get(), QStringLiteral("index"));
        index->setValidationMode(2);
    }
    const double inf = std::numeric_limits<double>::infinity();
    // For the unsigned output -1.0 lies below the range and 5e9 above its maximum of 4294967295.
    // For the length output both are ordinary numbers and are refused all the same. Either way
    // exactly one line is expected, so a failed conversion must neither be silent nor add a second
    // line.
    for (const QVariant& v : { QVariant(std::numeric_limits<double>::quiet_NaN()), QVariant(inf), QVariant(-inf),
             QVariant(-1.0), QVariant(5e9), QVariant(-1e300) }) {
        // Names the offered value in a failure message, since the expectations below are the same
        // for each pass of the loop.
        SCOPED_TRACE(v.toString().toStdString());
        EXPECT_EQ(errorLines([&] { EXPECT_FALSE(out->setVariantValue(v)); }).size(), 1);
        EXPECT_EQ(errorLines([&] { EXPECT_FALSE(index->setVariantValue(v)); }).size(), 1);
    }
}

// refusedValueText() is static, so the texts are checked without building a leaf or a transaction.
TEST(LeafOutputText, OfferedValueTextPerType)
{
    // Single-digit month, hour, minute and second show that the text pads them with zeros:
    // 2024-01-31 08:05:09.
    const QDateTime moment(QDate(2024, 1, 31), QTime(8, 5, 9));
    // Scalars and compound types differ in precision: a length keeps fifteen digits, while 1234567
    // inside a size becomes 1.23457e+06, six digits. An enum value prints its display string when
    // it has one; a number outside the list, above or below, prints the enum's type, the number
    // and (BAD).
    const struct
    {
        QString text;
        const char* expected;
    } cases[] = {
        {LeafOutput<datatype::Length>::refusedValueText(datatype::Length(1.0 / 3.0)), "0.333333333333333"},
        {LeafOutput<datatype::Length>::refusedValueText(datatype::Length(2.5)), "2.5"},
        {LeafOutput<datatype::Length>::refusedValueText(datatype::Length(0.0)), "0"},
        {LeafOutput<BaseType<bool>>::refusedValueText(BaseType<bool>(true)), "true"},
        {LeafOutput<BaseType<int>>::refusedValueText(BaseType<int>(-5)), "-5"},
        {LeafOutput<BaseType<unsigned int>>::refusedValueText(BaseType<unsigned int>(4294967295u)), "4294967295"},
        {LeafOutput<BaseType<QString>>::refusedValueText(BaseType<QString>(QString())), ""},
        {LeafOutput<BaseType<QHostAddress>>::refusedValueText(BaseType<QHostAddress>(QHostAddress())), ""},
        {LeafOutput<datatype::Size2d>::refusedValueText(datatype::Size2d(1.5, 2)), "1.5,2"},
        {LeafOutput<datatype::Size2d>::refusedValueText(datatype::Size2d(1234567, 0.25)), "1.23457e+06,0.25"},
        {LeafOutput<datatype::Point3d>::refusedValueText(datatype::Point3d(0, -1, 2.5)), "0,-1,2.5"},
        {LeafOutput<datatype::DateTime>::refusedValueText(datatype::DateTime(moment)), "2024-01-31 08:05:09"},
        {LeafOutput<enums::PAUT::Value>::refusedValueText(enums::PAUT::Value(enums::PAUT::E(1))), "PA"},
        {LeafOutput<enums::PAUT::Value>::refusedValueText(enums::PAUT::Value(enums::PAUT::E(3))),
         "enums::PAUT::E::3(BAD)"},
        {LeafOutput<enums::CursorType::Value>::refusedValueText(enums::CursorType::Value(enums::CursorType::E(16))),
         "Cross hair"},
        {LeafOutput<enums::CursorType::Value>::refusedValueText(enums::CursorType::Value(enums::CursorType::E(-1))),
         "enums::CursorType::E::-1(BAD)"},
        {LeafOutput<enums::Scan::Averaging::EClass>::refusedValueText(
             enums::Scan::Averaging::EClass(enums::Scan::Averaging::E(2))),
         "over 4"},
        {LeafOutput<enums::Scan::Averaging::EClass>::refusedValueText(
             enums::Scan::Averaging::EClass(enums::Scan::Averaging::E(6))),
         "enums::Scan::Averaging::E::6(BAD)"},
    };
    // QString compares a null and an empty string as equal, so the cases expecting "" accept
    // either.
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));
}

// The value of a computed leaf is derived, so a document carries it just in the debug role, and a
// value found in a document is ignored on loading.
TEST_F(LeafOutputTest, DocumentsHoldTheValueOnlyInDebugAndLoadingChangesNothing)
{
    out->setValidationMode(2);
    // These three roles must leave the attribute out altogether, not write it empty. The role is
    // streamed as a number to identify the failing pass.
    for (ParamDoc::RoleE role : {ParamDoc::normal, ParamDoc::extended, ParamDoc::replacement}) {
        ParamDoc doc(out, role);
        EXPECT_FALSE(doc.documentElement().hasAttribute(QStringLiteral("leafValue"))) << int(role);
    }
    setInput(1.5);
    ParamDoc debug(out, ParamDoc::debug);
    // The input of 1.5 doubled. Writing the debug document has to bring the dirty leaf up to date,
    // as nothing read it after the change.
    EXPECT_EQ(debug.documentElement().attribute(QStringLiteral("leafValue")), QStringLiteral("3"));
    // The old value is the committed one, which recalculation does not move from its initial 0.
    EXPECT_EQ(debug.documentElement().attribute(QStringLiteral("leafOldValue")), QStringLiteral("0"));

    setInput(2.0);
    Transaction guard;
    out->setValidationMode(2);
    // A precondition of what follows: on a clean leaf, the checks after loading could not show
    // that loading left the dirty state alone.
    ASSERT_TRUE(out->isDirty());
    const int calls = out->calls;
    QDomDocument dom;
    // 99 differs from anything the leaf could compute here, so it would show up in the last read
    // if loading had stored it.
    dom.setContent(QStringLiteral("<out leafValue='99'/>"));
    out->loadXml(dom.documentElement());
    EXPECT_TRUE(out->isDirty());
    EXPECT_EQ(out->calls, calls);
    // Twice the input of 2.0: the read recalculates as if no document had been loaded.
    EXPECT_EQ(out->value().value(), 4.0);
}

// Built without a companion, a computed leaf is not open to the UI, and it is not stored. Its type
// text names the underlying double and not datatype::Length.
TEST_F(LeafOutputTest, KindsAndFlags)
{
    EXPECT_FALSE(out->isUiEnabled());
    EXPECT_FALSE(out->isStorable());
    EXPECT_EQ(out->leafType(), Leaf::TypeOutput);
    EXPECT_EQ(out->typeString(), QStringLiteral("Output:double"));
}

// An input can also be attached through the leaf's input watcher. The watcher passes a
// notification on by comparing stamps, so being told is not enough to make the leaf dirty.
TEST_F(LeafOutputTest, WatchedInputsCountOnlyWithANewerStamp)
{
    LeafT<datatype::Length>* watched = nullptr;
    {
        Transaction guard;
        watched = new LeafT<datatype::Length>(root.get(), QStringLiteral("watched"));
        // The dependency is added to the watcher and not to the leaf. Twice never reads this
        // input, so a dirty leaf below can only come from the notification.
        out->inputWatcher().addDependency(watched);
    }
    // Cleans the leaf, so that the dirty state checked after the change is due to that change.
    out->value();
    out->setValidationMode(2);
    {
        Transaction guard;
        watched->setValue(datatype::Length(5.0));
        EXPECT_TRUE(out->isDirty());
    }
    // Clean again before the notification is repeated by hand without any change of the watched
    // leaf.
    out->value();
    {
        Transaction guard;
        // Nothing newer than what the watcher passed on: the leaf stays clean.
        out->inputWatcher().notifyDependencyAffected(watched);
        EXPECT_FALSE(out->isDirty());
    }
}

// Covers a chain of two computed leaves, repeated notifications within one transaction, and a loop
// in the dependencies.
TEST_F(LeafOutputTest, NotificationsPassOnThroughChainsAndStopOnReentry)
{
    Twice* second = nullptr;
    {
        Transaction guard;
        // With a null input its value is the constant 7.0; the dependency added by hand next is
        // what links it to `out`, so dirty state and stamps can be watched apart from the value.
        second = new Twice(root.get(), QStringLiteral("second"), nullptr);
        second->addDependency(out);
    }
    // Both leaves start clean, so the change of the input has to travel the whole chain to make
    // the second one dirty.
    second->value();
    out->value();
    {
        Transaction guard;
        out->setValidationMode(2);
        second->setValidationMode(2);
        input->setValue(datatype::Length(9.0));
        EXPECT_TRUE(second->isDirty());
        // Stamps rise at each step down the chain, which lets a reader further down recognise the
        // news by comparing them.
        EXPECT_GT(second->changeStamp(), out->changeStamp());
        const quint64 stamp = second->changeStamp();
        // A second notification in the same transaction passes on again,
        // with nothing read since the first as after a read.
        out->markDirty();
        // The second leaf was already dirty here. Stopping at a dirty leaf would look like a
        // harmless shortcut, but whoever depends on it would miss the second change.
        EXPECT_GT(second->changeStamp(), stamp);
        const quint64 again = second->changeStamp();
        EXPECT_EQ(second->value().value(), 7.0);
        out->markDirty();
        EXPECT_GT(second->changeStamp(), again);
        EXPECT_TRUE(second->isDirty());
    }

    // A dependent that notifies its own input back (a feedback loop) ends
    // after one round instead of overflowing the stack.
    struct Feedback : public Never<BaseType<int>>
    {
        using Never::Never;
        Twice* source = nullptr;
        int notified = 0;
        // Stands in for the base handling, so it marks itself dirty by hand, and then marks its
        // own input dirty, which would notify it again.
        void notifyDependencyAffected(const Param*) override
        {
            ++notified;
            markDirty();
            source->markDirty();
        }
    };
    Transaction guard;
    auto* feedback = new Feedback(root.get(), QStringLiteral("feedback"));
    feedback->setValidationMode(2);
    feedback->source = out;
    feedback->addDependency(out);
    input->setValue(datatype::Length(11.0));
    // The input marks `out` dirty, `out` notifies the feedback leaf, and that one calls
    // out->markDirty() while the first call is still running. The nested call must not notify
    // again, so the count stays at one.
    EXPECT_EQ(feedback->notified, 1);
    EXPECT_TRUE(out->isDirty());
}

namespace {
// The sum of two computed or plain lengths.
class Sum : public LeafOutput<datatype::Length>
{
public:
    // Both inputs must be non-null: recalculate() reads them without a check. Mode 2 is set here
    // so that the commit which creates the leaf does not read it.
    Sum(Param* parent, const QString& name, LeafT<datatype::Length>* a, LeafT<datatype::Length>* b)
        : LeafOutput(parent, name)
        , mA(a)
        , mB(b)
    {
        addDependency(a);
        addDependency(b);
        setValidationMode(2);
    }

protected:
    // Either input may be a dirty computed leaf; value() makes it recalculate first, so a read at
    // the bottom of a chain pulls the new values down from the top.
    bool recalculate() override
    {
        mValue = datatype::Length(mA->value().value() + mB->value().value());
        return true;
    }

private:
    LeafT<datatype::Length>* mA;
    LeafT<datatype::Length>* mB;
};

// A dependent that counts what it is told and the commits that signal it:
// a computed one, as a measurement is, or one that acts when it is told (a
// plain parameter's rollback pass), as a gate's width does.
class Told : public LeafOutput<datatype::Length>
{
public:
    // Takes any parameter to watch, since its own value is a constant and never uses it. The
    // object is also the context of the connection, so the counting ends when it is destroyed.
    Told(Param* parent, Param* watched, bool acting)
        : LeafOutput(parent, QStringLiteral("told"))
        , mActing(acting)
    {
        addDependency(watched);
        setValidationMode(2);
        QObject::connect(this, &Param::affected, this, [this] { ++signalled; });
    }
    // Counts first and then hands over to the base class, which does the actual work of making
    // this leaf dirty and passing the news on.
    void notifyDependencyAffected(const Param* dependency) override
    {
        ++told;
        LeafOutput::notifyDependencyAffected(dependency);
    }
    // The pass is the one thing `acting` changes; without it the leaf keeps the pass of a computed
    // one.
    int rollbackPass() const override { return mActing ? 1 : LeafOutput::rollbackPass(); }
    int told = 0;
    int signalled = 0;

protected:
    bool recalculate() override
    {
        mValue = datatype::Length(0.0);
        return true;
    }

private:
    bool mActing;
};
} // namespace

// Each change of an input reaches each dependent of a computed leaf, however
// many of the inputs change in one commit (as the coordinates of a written
// peak do), and the commit signals the dependent once; so do the next commit
// and the change after a rollback. The values read are those of the inputs
// at the time of the read.
TEST_F(LeafOutputTest, EachChangeReachesEachDependentAndACommitSignalsOnce)
{
    struct Case
    {
        const char* name;
        bool acting;
        bool readBetween;
        // Three in each case, one for each setValue() in the first commit: input to 3.0, other to
        // 20.0, input to 4.0. A read between them must not change the number.
        int toldInTheCommit;
    };
    for (const Case& c : {Case {"computed, no read between", false, false, 3},
             Case {"computed, a read between", false, true, 3}, Case {"acting", true, false, 3}}) {
        SCOPED_TRACE(c.name);
        Sum* sum = nullptr;
        Twice* twice = nullptr;
        Told* told = nullptr;
        LeafT<datatype::Length>* other = nullptr;
        {
            Transaction guard;
            other = new LeafT<datatype::Length>(root.get(), QStringLiteral("other"), datatype::Length(10.0));
            // The chain is input to `out`, `out` and `other` to sum, sum to twice, twice to told.
            // A change of either plain leaf thus reaches told through at least two computed ones.
            sum = new Sum(root.get(), QStringLiteral("sum"), out, other);
            twice = new Twice(root.get(), QStringLiteral("twice"), sum);
            twice->setValidationMode(2);
            out->setValidationMode(2);
            told = new Told(root.get(), twice, c.acting);
        }
        // 1.0 doubled is 2, plus 10 is 12, doubled again is 24. The read also leaves the chain
        // above told clean before the counting starts.
        EXPECT_EQ(twice->value().value(), 2 * (2.0 + 10.0));
        const int toldBefore = told->told;
        const int signalledBefore = told->signalled;
        {
            Transaction guard;
            input->setValue(datatype::Length(3.0));
            if (c.readBetween) {
                // Halfway through the transaction: 3.0 gives 6, plus the old 10 gives 16, doubled
                // 32. It also cleans the chain, so the next change meets clean leaves here and
                // dirty ones in the other cases.
                EXPECT_EQ(twice->value().value(), 2 * (6.0 + 10.0));
            }
            other->setValue(datatype::Length(20.0));
            input->setValue(datatype::Length(4.0));
            EXPECT_EQ(told->told - toldBefore, c.toldInTheCommit);
            EXPECT_TRUE(twice->isAffected());
            // The read inside the open transaction already sees the latest inputs: 8 plus 20,
            // doubled, is 56.
            EXPECT_EQ(twice->value().value(), 2 * (8.0 + 20.0));
        }
        // Being told happens at each change, the signal comes with the commit; three notifications
        // therefore make one signal.
        EXPECT_EQ(told->signalled - signalledBefore, 1) << "one signal for the commit";
        EXPECT_EQ(twice->value().value(), 2 * (8.0 + 20.0));

        // The next commit is told again.
        {
            Transaction guard;
            other->setValue(datatype::Length(1.0));
        }
        EXPECT_EQ(told->told - toldBefore, c.toldInTheCommit + 1);
        EXPECT_EQ(told->signalled - signalledBefore, 2);
        EXPECT_EQ(twice->value().value(), 2 * (8.0 + 1.0));

        // A rollback leaves the computed leaves dirty and reading the
        // restored inputs; the change after it is told again.
        {
            Transaction guard;
            input->setValue(datatype::Length(100.0));
            // A leaf below its minimum makes the commit fail, which is how the rollback is brought
            // about.
            auto* bad = new test::TestLeaf(root.get(), QStringLiteral("bad"));
            bad->minimum = 1;
            bad->markAffected();
            // The attempt is made inside the open guard, so the checks after it and the next
            // change still run in this transaction.
            EXPECT_FALSE(Transaction::commitOrRollBackQuietly());
            // Removed before the guard closes, so that the closing commit does not meet the
            // invalid leaf.
            delete bad;
            EXPECT_TRUE(twice->isDirty());
            // The 100.0 is gone and the input is back at 4.0: 8 plus 1, doubled, is 18.
            EXPECT_EQ(twice->value().value(), 2 * (8.0 + 1.0));
            const int toldNow = told->told;
            other->setValue(datatype::Length(2.0));
            // The chain is read after the rollback and then changed once; the rollback must not
            // have left anything behind that swallows this notification.
            EXPECT_EQ(told->told, toldNow + 1);
        }
        EXPECT_EQ(twice->value().value(), 2 * (8.0 + 2.0));
        Transaction guard;
        // Dependents go before what they depend on: told watches twice, twice reads sum, and sum
        // reads other. The reverse order would leave raw pointers to deleted leaves.
        delete told;
        delete twice;
        delete sum;
        delete other;
        // The fixture is shared by the cases, so the input returns to 1.0, on which the first
        // expectation of the next pass rests.
        input->setValue(datatype::Length(1.0));
    }
}

namespace {
// A computed leaf that depends on nothing but what it is given.
class Computed : public LeafOutput<datatype::Length>
{
public:
    using LeafOutput::LeafOutput;

protected:
    // A constant is enough, since users of this class look at notifications, stamps and the
    // watcher, not at the value.
    bool recalculate() override
    {
        mValue = datatype::Length(0.0);
        return true;
    }
};

// A dependent that acts when it is told, as a gate's width or a shown
// coordinate does: each time, it notes the value of the plain leaf at the
// source of the change. On a plain parameter or on a computed leaf.
template <class Base> class Acting : public Base
{
public:
    // Base is a template parameter, so inherited members are found only through `this->`. It has
    // to offer a constructor from parent and name, as Param and Computed do.
    Acting(Param* parent, Param* reached, const LeafT<datatype::Length>* source)
        : Base(parent, QStringLiteral("acting"))
        , mSource(source)
    {
        this->addDependency(reached);
        this->setValidationMode(2);
        QObject::connect(this, &Param::affected, this, [this] { ++signalled; });
    }
    void notifyDependencyAffected(const Param* dependency) override
    {
        // Reads the plain leaf at the top of the chain, not the one being watched, and does so
        // before the base class reacts. Each entry is therefore the input's value at the moment of
        // that notification.
        heard.push_back(mSource->value().value());
        Base::notifyDependencyAffected(dependency);
    }
    // One entry for each notification, in order. It is never cleared, unlike the signal counter,
    // so a notification during the set-up would show as an extra entry.
    std::vector<double> heard;
    int signalled = 0;

private:
    const LeafT<datatype::Length>* mSource;
};
} // namespace

// Every change of an input reaches every dependent below a computed leaf,
// whatever happened since the change before it in the same transaction: a
// watcher acknowledged in between is modified again, and every watcher
// signals the commit once; a dependent that acts when told hears each change
// with that change's value; a read in between sees the value of the moment.
// Below a computed copy and below a copy of the copy.
TEST_F(LeafOutputTest, EveryChangeReachesEveryDependentBelowAComputedLeaf)
{
    enum class Acts { Nobody, Computed, Plain };
    struct Between
    {
        const char* name;
        bool read;
        bool acknowledge;
    };
    const Between betweens[] = {{"nothing between", false, false}, {"a read between", true, false},
        {"an acknowledgement between", false, true}, {"a read and an acknowledgement between", true, true}};
    // Two chain lengths, three kinds of neighbour and four things in between make 24 combinations,
    // each built and torn down within its own pass.
    for (const bool chain : {false, true}) {
        for (const Acts acts : {Acts::Nobody, Acts::Computed, Acts::Plain}) {
            for (const Between& between : betweens) {
                SCOPED_TRACE(testing::Message() << (chain ? "copy of a copy, " : "copy, ")
                                                << (acts == Acts::Nobody       ? "a watcher alone, "
                                                           : acts == Acts::Computed ? "a watcher and an acting computed leaf, "
                                                                                    : "a watcher and an acting parameter, ")
                                                << between.name);
                Twice* second = nullptr;
                Watcher* watcher = nullptr;
                Acting<Computed>* actingComputed = nullptr;
                Acting<Param>* actingPlain = nullptr;
                // The computed leaf whose dependents are tested: `out` itself, or the second one
                // when there is a chain.
                LeafT<datatype::Length>* reached = out;
                int signalled = 0;
                {
                    Transaction guard;
                    out->setValidationMode(2);
                    if (chain) {
                        second = new Twice(root.get(), QStringLiteral("second"), out);
                        second->setValidationMode(2);
                        reached = second;
                    }
                    watcher = new Watcher(root.get(), QStringLiteral("watcher"));
                    watcher->addDependency(reached);
                    // The lambda holds a reference to a local counter. The watcher is the context
                    // and is deleted before the pass ends, so the connection does not outlive the
                    // counter.
                    QObject::connect(watcher, &Param::affected, watcher, [&signalled] { ++signalled; });
                    if (acts == Acts::Computed)
                        actingComputed = new Acting<Computed>(root.get(), reached, input);
                    else if (acts == Acts::Plain)
                        actingPlain = new Acting<Param>(root.get(), reached, input);
                }
                // One doubling for the copy, two for the copy of the copy: an input of 3.0 is read
                // as 6.0 or 12.0.
                const double factor = chain ? 4.0 : 2.0;
                EXPECT_EQ(reached->value().value(), factor * 1.0);
                {
                    Transaction guard;
                    // Acknowledging with a fresh stamp sets the starting point: without it,
                    // isModified() below might still be true from the set-up.
                    watcher->acknowledge(nextChangeStamp());
                }
                // The counters restart because the commits of the set-up and of the
                // acknowledgement are not what is being measured.
                signalled = 0;
                if (actingComputed)
                    actingComputed->signalled = 0;
                if (actingPlain)
                    actingPlain->signalled = 0;
                {
                    Transaction guard;
                    input->setValue(datatype::Length(2.0));
                    EXPECT_TRUE(watcher->isModified());
                    if (between.read) {
                        EXPECT_EQ(reached->value().value(), factor * 2.0);
                    }
                    if (between.acknowledge)
                        watcher->acknowledge(nextChangeStamp());
                    input->setValue(datatype::Length(3.0));
                    // After an acknowledgement this can only come from the second change, so that
                    // change must have got through even when `reached` was still dirty from the
                    // first and nobody had read it.
                    EXPECT_TRUE(watcher->isModified());
                    // The watcher decides by stamps whether it is modified, so its own must end up
                    // newer than that of the leaf it watches.
                    EXPECT_GT(watcher->changeStamp(), reached->changeStamp());
                    if (actingComputed) {
                        // Two changes, two entries, with no doubling and no merging. The extra
                        // parentheses keep the comma inside the braces from splitting the macro's
                        // arguments.
                        EXPECT_EQ(actingComputed->heard, (std::vector<double> {2.0, 3.0}));
                    }
                    if (actingPlain) {
                        EXPECT_EQ(actingPlain->heard, (std::vector<double> {2.0, 3.0}));
                    }
                }
                EXPECT_EQ(signalled, 1) << "the watcher signals the commit once";
                if (actingComputed) {
                    EXPECT_EQ(actingComputed->signalled, 1);
                }
                if (actingPlain) {
                    EXPECT_EQ(actingPlain->signalled, 1);
                }
                // The commit itself does not acknowledge anything; the watcher stays modified
                // after it.
                EXPECT_TRUE(watcher->isModified());
                EXPECT_EQ(reached->value().value(), factor * 3.0);

                Transaction guard;
                // Some of these pointers are null depending on the combination, and deleting null
                // does nothing. The second leaf goes last, after the dependents that may be
                // attached to it.
                delete actingPlain;
                delete actingComputed;
                delete watcher;
                delete second;
                // Restores the input for the next combination, which expects 1.0 times its factor
                // at the start.
                input->setValue(datatype::Length(1.0));
            }
        }
    }
}

// After a failed transaction the computed leaf must not keep a value made from the input that was
// taken back, so it becomes dirty and recalculates once on the next read.
TEST_F(LeafOutputTest, RollbackMakesDirtyAndTheNextReadSeesTheRestoredInput)
{
    out->value();
    const int calls = out->calls;
    test::TestLeaf* bad = nullptr;
    {
        Transaction guard;
        out->setValidationMode(2);
        input->setValue(datatype::Length(5.0));
        // Fail the transaction: an invalid sibling.
        bad = new test::TestLeaf(root.get(), QStringLiteral("bad"));
        bad->minimum = 1;
        // Marking the sibling affected brings it into this transaction. Its minimum of 1 then
        // makes the commit at the end of the block fail, and the input's 5.0 is rolled back with
        // it.
        bad->markAffected();
    }
    // The sibling stays in the tree, so its limit is lowered to let later commits succeed.
    bad->minimum = INT_MIN;
    EXPECT_EQ(input->value().value(), 1.0);
    EXPECT_TRUE(out->isDirty());
    EXPECT_EQ(out->value().value(), 2.0);
    // One call for the read after the rollback. During the block nothing read the leaf, so the
    // value 10.0 was never computed.
    EXPECT_EQ(out->calls, calls + 1);

    // Not in the affected list: nothing changes.
    Transaction guard;
    const quint64 stamp = out->changeStamp();
    // Called directly on a clean leaf that no change in this transaction has touched; neither the
    // dirty state nor the stamp may move.
    out->rollback();
    EXPECT_FALSE(out->isDirty());
    EXPECT_EQ(out->changeStamp(), stamp);
}

// A read from a second thread has to wait for the open transaction, and the recalculation then
// runs on the reading thread.
TEST_F(LeafOutputTest, ReadFromAnotherThreadWaitsAndRecalculatesThere)
{
    out->value();
    std::atomic<bool> done{false};
    QThread* reader = nullptr;
    double seen = 0;
    std::thread worker;
    {
        Transaction guard;
        out->setValidationMode(2); // the commit must leave the leaf dirty
        input->setValue(datatype::Length(4.0));
        // The worker writes plain variables; they are read here only after join(), which orders
        // those writes before the reads. `done` is atomic because it is looked at while the worker
        // may still be running.
        worker = std::thread([&] {
            reader = QThread::currentThread();
            seen = out->value().value();
            done = true;
        });
        // Gives the worker time to reach the read and get stuck there while this thread still
        // holds the transaction.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(done.load());
    }
    // Joined outside the block on purpose: the worker waits for the guard to close, so joining
    // with the guard still open would never return.
    worker.join();
    EXPECT_TRUE(done.load());
    // Twice the committed 4.0, not the 2.0 computed before the transaction.
    EXPECT_EQ(seen, 8.0);
    // Qt makes a QThread object of its own for a std::thread, and it need not outlive that thread.
    // The pointers are therefore only compared, never dereferenced.
    EXPECT_EQ(out->lastThread, reader);
    EXPECT_NE(out->lastThread, QThread::currentThread());
}

// The leaf owns its UI companion and its input watcher: one delete of the leaf takes them along,
// and nothing here deletes them separately.
TEST_F(LeafOutputTest, DestroyingDeletesCompanionAndWatcherOnce)
{
    Transaction guard;
    // The last argument asks for the companion, a separate leaf named after this one with "_ui"
    // added.
    auto* withUi = new Never<datatype::Length>(root.get(), QStringLiteral("withUi"), true);
    ASSERT_NE(withUi->uiLeaf(), withUi);
    ASSERT_NE(root->findChild(QStringLiteral("withUi_ui"), 1), nullptr);
    EXPECT_EQ(withUi->inputWatcher().objectName(), QStringLiteral("inputWatcher_withUi"));
    delete withUi;
    EXPECT_EQ(root->findChild(QStringLiteral("withUi_ui"), 2), nullptr);
}

// --- identity ---

TEST(LeafIdentity, ClassNamesAndTagsAreTheDocumentedTexts)
{
    using Cursor = enums::CursorType::Value;
    // The beginning shared by the tags. A tag lists the classes from the base down, one in
    // brackets after the other, and ends with the class itself.
    const QString param = QStringLiteral("[QObject][Param][param::Leaf]");
    // The texts are compared letter by letter, including the space in "> >". For enums the LeafT
    // part writes &enums::CursorType::strings while the derived part puts the name in parentheses,
    // so the two cannot be built from one string. LeafInputAdj descends from LeafOutput, but its
    // RealLeaf from LeafInput.
    const struct
    {
        QString name;
        QString tag;
        const char* expectedName;
        QString expectedTag;
    } cases[] = {
        {LeafOutput<Cursor>::staticClassName(), LeafOutput<Cursor>::staticClassTag(),
         "param::LeafOutput<Enum<enums::CursorType::E, (enums::CursorType::E)17, &(enums::CursorType::strings)> >",
         param
             + QStringLiteral("[param::LeafT<Enum<enums::CursorType::E, (enums::CursorType::E)17, "
                              "&enums::CursorType::strings> >]"
                              "[param::LeafOutput<Enum<enums::CursorType::E, (enums::CursorType::E)17, "
                              "&(enums::CursorType::strings)> >]")},
        {LeafOutput<datatype::Length>::staticClassName(), LeafOutput<datatype::Length>::staticClassTag(),
         "param::LeafOutput<datatype::Length>",
         param + QStringLiteral("[param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]")},
        {LeafOutput<BaseType<QString>>::staticClassName(), LeafOutput<BaseType<QString>>::staticClassTag(),
         "param::LeafOutput<BaseType<QString> >",
         param + QStringLiteral("[param::LeafT<BaseType<QString> >][param::LeafOutput<BaseType<QString> >]")},
        {LeafOutput<enums::Scan::Averaging::EClass>::staticClassName(),
         LeafOutput<enums::Scan::Averaging::EClass>::staticClassTag(),
         "param::LeafOutput<enums::Scan::Averaging::EClass>",
         param
             + QStringLiteral("[param::LeafT<enums::Scan::Averaging::EClass>]"
                              "[param::LeafOutput<enums::Scan::Averaging::EClass>]")},
        {LeafInput<datatype::Length>::staticClassName(), LeafInput<datatype::Length>::staticClassTag(),
         "param::LeafInput<datatype::Length>",
         param + QStringLiteral("[param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]")},
        {LeafInput<BaseType<bool>>::staticClassName(), LeafInput<BaseType<bool>>::staticClassTag(),
         "param::LeafInput<BaseType<bool> >",
         param + QStringLiteral("[param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >]")},
        {LeafInput<Cursor>::staticClassName(), LeafInput<Cursor>::staticClassTag(),
         "param::LeafInput<Enum<enums::CursorType::E, (enums::CursorType::E)17, &(enums::CursorType::strings)> >",
         LeafT<Cursor>::staticClassTag()
             + QStringLiteral("[param::LeafInput<Enum<enums::CursorType::E, (enums::CursorType::E)17, "
                              "&(enums::CursorType::strings)> >]")},
        {LeafRTInput<datatype::Length>::staticClassName(), LeafRTInput<datatype::Length>::staticClassTag(),
         "param::LeafRTInput<datatype::Length>",
         param + QStringLiteral("[param::LeafT<datatype::Length>][param::LeafRTInput<datatype::Length>]")},
        {LeafRTInput<enums::View2dType::Value>::staticClassName(),
         LeafRTInput<enums::View2dType::Value>::staticClassTag(),
         "param::LeafRTInput<Enum<enums::View2dType::E, (enums::View2dType::E)46, &(enums::View2dType::strings)> >",
         LeafT<enums::View2dType::Value>::staticClassTag()
             + QStringLiteral("[param::LeafRTInput<Enum<enums::View2dType::E, (enums::View2dType::E)46, "
                              "&(enums::View2dType::strings)> >]")},
        {LeafInputAdj<datatype::Length>::staticClassName(), LeafInputAdj<datatype::Length>::staticClassTag(),
         "param::LeafInputAdj<datatype::Length>",
         param
             + QStringLiteral("[param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]"
                              "[param::LeafInputAdj<datatype::Length>]")},
        {LeafInputAdj<datatype::Length>::RealLeaf::staticClassName(),
         LeafInputAdj<datatype::Length>::RealLeaf::staticClassTag(), "param::LeafInputAdj<datatype::Length>::RealLeaf",
         param
             + QStringLiteral("[param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
                              "[param::LeafInputAdj<datatype::Length>::RealLeaf]")},
        {LeafInputAdj<BaseType<unsigned int>>::RealLeaf::staticClassName(),
         LeafInputAdj<BaseType<unsigned int>>::RealLeaf::staticClassTag(),
         "param::LeafInputAdj<BaseType<unsigned int> >::RealLeaf",
         param
             + QStringLiteral("[param::LeafT<BaseType<unsigned int> >][param::LeafInput<BaseType<unsigned int> >]"
                              "[param::LeafInputAdj<BaseType<unsigned int> >::RealLeaf]")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, QString::fromUtf8(c.expectedName));
        EXPECT_EQ(c.tag, c.expectedTag);
    }
}

// The tag is built on first use. Two threads asking at once must get the same object, so the
// addresses are compared and not just the texts.
TEST(LeafIdentity, FirstUseFromTwoThreadsGivesOneText)
{
    using L = LeafRTInput<datatype::Percent>;
    const QString* a = nullptr;
    const QString* b = nullptr;
    std::thread t1([&] { a = &L::staticClassTag(); });
    std::thread t2([&] { b = &L::staticClassTag(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(*a, LeafT<datatype::Percent>::staticClassTag() + QStringLiteral("[param::LeafRTInput<datatype::Percent>]"));
}

// What a leaf on death row, or an input going there, does to the dirty state, with a watched input
// and a direct one side by side.
TEST_F(LeafOutputTest, DeathRowNotifications)
{
    LeafT<datatype::Length>* watched = nullptr;
    Twice* second = nullptr;
    {
        Transaction guard;
        watched = new LeafT<datatype::Length>(root.get(), QStringLiteral("watched"));
        out->inputWatcher().addDependency(watched);
        second = new Twice(root.get(), QStringLiteral("second"), nullptr);
        second->addDependency(out);
        out->setValidationMode(2);
        second->setValidationMode(2);
        watched->setValue(datatype::Length(2.0));
    }
    // Both leaves are read so that each check below starts from a clean state.
    out->value();
    second->value();
    {
        Transaction guard;
        // A watched input brings no newer stamp when it goes: nothing.
        watched->putOnDeathRow();
        EXPECT_FALSE(out->isDirty());
        watched->leaveDeathRow();
        // A direct input does make the leaf dirty.
        input->putOnDeathRow();
        // Here the notification goes straight to the leaf and not through the watcher's comparison
        // of stamps, so it takes effect although the value is unchanged.
        EXPECT_TRUE(out->isDirty());
        input->leaveDeathRow();
    }
    // Clean again, since the direct input has just made the leaf dirty and the chain passed it on.
    out->value();
    second->value();
    Transaction guard;
    out->putOnDeathRow(); // tells its dependents once
    // Clears what the move to death row caused, so a dirty second leaf at the end could only come
    // from the input's change.
    second->value();
    const quint64 stamp = out->changeStamp();
    input->setValue(datatype::Length(3.0));
    // Dirty with a new stamp, but neither affected nor passing it on.
    EXPECT_TRUE(out->isDirty());
    // The stamp still moves, so anyone who compares stamps later can see the change even though it
    // was not announced.
    EXPECT_GT(out->changeStamp(), stamp);
    EXPECT_FALSE(out->isAffected());
    EXPECT_FALSE(second->isDirty());
    out->leaveDeathRow();
}

// A leaf built by the hundred defers its input watcher to the first use:
// until then there is none, and the one made then is the watcher the leaf
// would have been built with: its name and place after the companion, the
// stamp it would have had (a branch that keeps its newest stamp sees no
// change), the leaf's dependency on it, the leaf's thread when another thread
// made it, the death-row mark of a leaf on death row, and every change of an
// input passed on as a built one passes it.
TEST_F(LeafOutputTest, ADeferredWatcherIsMadeAtFirstUseAndActsAsOneBuiltWithItsLeaf)
{
    // Returns the names in the order of children(), so comparing the lists checks a child's place
    // as well as its presence.
    const auto childNames = [](const Param* p) {
        Transaction guard(true);
        QStringList names;
        for (const Param* child : p->children())
            names << child->objectName();
        return names;
    };
    Param* branch = nullptr;
    Computed* built = nullptr;
    Computed* deferred = nullptr;
    Computed* leaving = nullptr;
    LeafT<datatype::Length>* watched = nullptr;
    {
        Transaction guard;
        watched = new LeafT<datatype::Length>(root.get(), QStringLiteral("watched"), datatype::Length(1.0));
        branch = new Param(root.get(), QStringLiteral("branch"));
        // Three variants: one with companion and watcher from the start, one with a companion and
        // a deferred watcher, and one without a companion whose watcher is first asked for on
        // death row.
        built = new Computed(branch, QStringLiteral("built"), true);
        deferred = new Computed(branch, QStringLiteral("deferred"), true, Computed::DeferredWatcher());
        leaving = new Computed(branch, QStringLiteral("leaving"), false, Computed::DeferredWatcher());
        branch->keepSubtreeStamp();
    }
    // A mark in the sequence of stamps: whatever is stamped later gets a higher number, so a lower
    // one must belong to the time of the build.
    const quint64 afterBuild = nextChangeStamp();
    EXPECT_TRUE(built->hasInputWatcher());
    // hasInputWatcher() only asks; inputWatcher() is the call that creates, so it must not be used
    // before these checks.
    EXPECT_FALSE(deferred->hasInputWatcher());
    EXPECT_EQ(childNames(built), (QStringList {"built_ui", "inputWatcher_built"}));
    EXPECT_EQ(childNames(deferred), QStringList {"deferred_ui"});
    EXPECT_EQ(childNames(leaving), QStringList());

    const quint64 kept = branch->subtreeChangeStamp();
    Watcher* made = nullptr;
    // Joined at once, and this thread holds no guard meanwhile, as the worker needs the
    // transaction for itself. The creation is thus the first use and happens off the leaf's
    // thread.
    std::thread([&] {
        Transaction guard;
        made = &deferred->inputWatcher();
    }).join();
    ASSERT_TRUE(made);
    EXPECT_TRUE(deferred->hasInputWatcher());
    // A second call hands back the same object; creation happens once.
    EXPECT_EQ(&deferred->inputWatcher(), made);
    // A QObject belongs to the thread that creates it, so without a move the watcher would be tied
    // to a thread that has already ended.
    EXPECT_EQ(made->thread(), deferred->thread());
    EXPECT_EQ(childNames(deferred), (QStringList {"deferred_ui", "inputWatcher_deferred"}));
    {
        Transaction guard(true);
        EXPECT_EQ(made->parentParam(), deferred);
        EXPECT_EQ((*deferred)[QStringLiteral("inputWatcher_deferred")], made);
        EXPECT_TRUE(deferred->dependencySet().contains(made));
        // Made after the mark was taken, yet carrying an older stamp. A fresh one would raise the
        // branch's kept stamp and look like a change.
        EXPECT_LT(made->changeStamp(), afterBuild);
        EXPECT_EQ(branch->subtreeChangeStamp(), kept);
    }
    {
        Transaction guard;
        leaving->putOnDeathRow();
        // This call creates the watcher while the leaf is already on death row, so it cannot have
        // received the mark along with the leaf and has to take it over on creation.
        EXPECT_TRUE(leaving->inputWatcher().isOnDeathRow());
        leaving->leaveDeathRow();
        EXPECT_FALSE(leaving->inputWatcher().isOnDeathRow());
    }

    for (Computed* leaf : {built, deferred}) {
        SCOPED_TRACE(leaf->objectName().toStdString());
        int signalled = 0;
        // The connection is kept because the leaf outlives the counter it refers to; it is cut at
        // the end of the pass.
        const QMetaObject::Connection counting
            = QObject::connect(leaf, &Param::affected, leaf, [&signalled] { ++signalled; });
        {
            Transaction guard;
            leaf->setValidationMode(2);
            leaf->inputWatcher().addDependency(watched);
        }
        // Each round is a transaction of its own. The read before it makes the leaf clean, and the
        // acknowledgement resets the watcher, so both checks after the change speak for that
        // change alone.
        for (const double v : {2.0, 3.0}) {
            leaf->value();
            Transaction guard;
            EXPECT_FALSE(leaf->isDirty());
            leaf->inputWatcher().acknowledge(nextChangeStamp());
            watched->setValue(datatype::Length(v));
            EXPECT_TRUE(leaf->isDirty());
            EXPECT_TRUE(leaf->inputWatcher().isModified());
        }
        // One signal for each of the two changes. The counter was already running when the
        // dependency was added, so that commit must not have signalled.
        EXPECT_EQ(signalled, 2);
        leaf->value();
        {
            Transaction guard;
            // Nothing newer than what the watcher passed on.
            leaf->inputWatcher().notifyDependencyAffected(watched);
            EXPECT_FALSE(leaf->isDirty());
        }
        QObject::disconnect(counting);
    }
}
