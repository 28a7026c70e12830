// The tag parameter adapters: the base's defaults, the leaf adapters' answers
// with and without their leaf, limits by user state, texts and conversions.
#include "framefixture.h"

#include "views/class/frame/yparamleaf.h"

#include "config/configuserstate.h"
#include "config/inspection/userstate.h"
#include "paramsys/leaft.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>

namespace frametest {
namespace {

using Status = enums::CalibrationStatus;
using StatusValue = Status::Value;
using Flag = BaseType<bool>;

// The base with nothing overridden but what it leaves open.
class PlainParam : public YParam
{
public:
    // Bare answers are enough here, since the tests ask this class only about functions it leaves
    // to the base.
    QVariant value() override { return QVariant(); }
    void setValue(const QVariant&) override {}
    bool isValidValue(const QVariant&) override { return false; }
};

// A status leaf whose current maximum lies below its absolute one.
class LimitedStatus : public param::LeafT<StatusValue>
{
public:
    using LeafT::LeafT;
    // The two limits differ so that a test can tell which of them the adapter took.
    StatusValue max() const override { return StatusValue(Status::Failure); }
    StatusValue absoluteMax() const override { return StatusValue(Status::Accepted); }
};

// A length leaf that refuses every value with a reason of its own.
class RefusingLength : public param::LeafT<datatype::Length>
{
public:
    using LeafT::LeafT;
    bool isValid(QString& reason) const override
    {
        // The text is appended to what the caller passes in, so the adapter's answer is exactly
        // "too thick" only if it starts from an empty string.
        reason += QStringLiteral("too thick");
        return false;
    }
};

// What a tag gives setReceiver: it counts the leaf's changes.
class ChangeCounter : public QObject
{
    Q_OBJECT

public:
    // A plain int will do: the queued slot calls run on the test's own thread, inside
    // processEvents.
    int changes = 0;

public slots:
    void changeValueSlot() { ++changes; }
};

// Wraps the bare enum rather than StatusValue. The table below compares variant types as well, so
// the distinction matters.
QVariant status(Status::E value)
{
    return QVariant::fromValue(value);
}

class YParamTest : public FrameFixture
{
protected:
    template <class T> param::LeafT<T>* leaf(const char* name, const T& value = T())
    {
        return make<param::LeafT<T>>(name, value);
    }
};

// The adapters are set up first and then questioned through a table of functions. Those capture
// the adapters by reference and run only in the loop at the end, so whatever depends on a passing
// state has to be read beforehand and kept.
TEST_F(YParamTest, AnswersOfTheBaseTheAdaptersAndTheirFallbacks)
{
    PlainParam plain;

    // A Length adapter whose leaf is destroyed.
    auto* gone = leaf<datatype::Length>("gone", datatype::Length(7.0));
    // Built while the leaf still exists, then left behind by the delete. Afterwards the adapter
    // counts as null and falls back to defaults, but still knows the leaf name "gone", which an
    // adapter built on nullptr never had.
    YParamLeaf<datatype::Length> orphan(gone);
    {
        Transaction guard;
        delete gone;
    }
    YParamLeaf<datatype::Length> nullLength(nullptr);

    // Limits of a status leaf on the file's configuration, stopped and recording.
    LimitedStatus* onConfig = nullptr;
    {
        Transaction guard;
        // Created on config(), unlike the leaf "free" below, so its adapter can consult the user
        // state when choosing between the two maxima.
        onConfig = new LimitedStatus(config(), QStringLiteral("limited"));
    }
    YParamLeaf<StatusValue> limited(onConfig);
    // Read before the state changes, so this is the stopped answer: the absolute maximum.
    const QVariant stoppedMax = limited.max();
    // Kept in variants because the state is back at Stop when the table is run.
    QVariant recordingMax;
    QVariant recordingMin;
    {
        // Read inside the transaction that sets the state: a recording may
        // not start without a device, but until the end this thread sees it.
        Transaction guard;
        config()->userState()->setValue(enums::UserState::Value(enums::UserState::Record));
        recordingMax = limited.max();
        recordingMin = limited.min();
        // Back to Stop before the guard ends, so the recording state is never what the transaction
        // leaves behind.
        config()->userState()->setValue(enums::UserState::Value(enums::UserState::Stop));
    }
    YParamLeaf<StatusValue> unconfigured(make<LimitedStatus>("free"));

    YParamLeaf<StatusValue> noStatus(nullptr);
    YParamLeaf<Flag> flag(leaf<Flag>("flag"));
    YParamLeaf<Flag> noFlag(nullptr);
    auto* target = leaf<datatype::Length>("target");
    YParamLeaf<datatype::Length> length(target);
    // Comparing two values needs no leaf, so isEqual can be tested on null adapters. Lengths
    // compare without tolerance: 1.0 and 1.0000000001 differ.
    YParamLeaf<datatype::Length> doubles(nullptr);
    YParamLeaf<datatype::IntegerIndex> index(nullptr);

    struct Case
    {
        const char* what;
        // A function rather than a value, so each question is asked inside its own trace and in
        // the order of the table.
        std::function<QVariant()> actual;
        QVariant expected;
    };
    // The number takes the place of %1, so an unknown status 7 reads
    // "enums::CalibrationStatus::E::7(BAD)".
    const QString bad = QStringLiteral("enums::CalibrationStatus::E::%1(BAD)");
    const Case cases[] = {
        {"base min", [&] { return plain.min(); }, QVariant(-9999)},
        {"base max", [&] { return plain.max(); }, QVariant(9999)},
        {"base step", [&] { return plain.step(); }, QVariant(1)},
        {"base precision", [&] { return QVariant(plain.precision()); }, QVariant(0)},
        {"base valid, shown", [&] { return QVariant(plain.isValid() && plain.isShown()); }, QVariant(true)},
        {"base enabled or enumerable", [&] { return QVariant(plain.isUiEnabled() || plain.isEnumerable()); },
            QVariant(false)},
        {"base type", [&] { return QVariant(plain.variantType()); }, QVariant(0)},
        {"base choices", [&] { return QVariant(int(plain.choices().size())); }, QVariant(0)},
        {"base toString", [&] { return QVariant(plain.toString(QVariant(5))); }, QVariant(QStringLiteral("5"))},
        {"base fromString", [&] { return plain.fromString(QStringLiteral("abc")); }, QVariant(QStringLiteral("abc"))},

        {"orphan isNull", [&] { return QVariant(orphan.isNull()); }, QVariant(true)},
        {"orphan type", [&] { return QVariant(orphan.variantType()); }, QVariant(0)},
        {"orphan value", [&] { return orphan.value(); }, QVariant(0.0)},
        {"orphan shown", [&] { return QVariant(orphan.isShown()); }, QVariant(false)},
        {"orphan valid", [&] { return QVariant(orphan.isValid()); }, QVariant(true)},
        {"orphan min", [&] { return orphan.min(); }, QVariant(0.0)},
        {"orphan max", [&] { return orphan.max(); }, QVariant(1000000000.0)},
        {"orphan unit is null", [&] { return QVariant(orphan.unitString().isNull()); }, QVariant(true)},
        {"orphan name is null", [&] { return QVariant(orphan.name().isNull()); }, QVariant(true)},
        {"orphan keeps its leaf name", [&] { return QVariant(orphan.leafName()); }, QVariant(QStringLiteral("gone"))},
        {"null leaf name is empty, not null",
            [&] { return QVariant(nullLength.leafName().isEmpty() && !nullLength.leafName().isNull()); },
            QVariant(true)},

        {"stopped: absolute maximum", [&] { return stoppedMax; }, status(Status::Accepted)},
        {"recording: current maximum", [&] { return recordingMax; }, status(Status::Failure)},
        {"recording: current minimum as an int", [&] { return recordingMin; }, QVariant(0)},
        {"no configuration: current maximum", [&] { return unconfigured.max(); }, status(Status::Failure)},
        {"no status leaf: max is an int", [&] { return noStatus.max(); }, QVariant(3)},
        {"no status leaf: min is None", [&] { return noStatus.min(); }, status(Status::None)},

        {"status 2", [&] { return QVariant(noStatus.toString(status(Status::Failure))); },
            QVariant(QStringLiteral("Failure"))},
        {"status 7", [&] { return QVariant(noStatus.toString(status(Status::E(7)))); }, QVariant(bad.arg(7))},
        {"status -1", [&] { return QVariant(noStatus.toString(status(Status::E(-1)))); }, QVariant(bad.arg(-1))},
        {"bool with leaf", [&] { return QVariant(flag.toString(QVariant(true))); }, QVariant(QStringLiteral("Yes"))},
        {"bool without leaf", [&] { return QVariant(noFlag.toString(QVariant(true))); },
            QVariant(QStringLiteral("true"))},
        {"bool choice from its text", [&] { return flag.fromString(QStringLiteral("No")); }, QVariant(false)},

        {"a number stays a text", [&] { return length.fromString(QStringLiteral("12.5")); },
            QVariant(QStringLiteral("12.5"))},
        {"which setValue stores",
            [&] {
                // fromString hands the text back unchanged, and it is setValue that turns "12.5"
                // into the number. The result is read from the leaf itself, so a value held only
                // by the adapter would not pass.
                length.setValue(length.fromString(QStringLiteral("12.5")));
                Transaction guard(true);
                return QVariant(target->value().value());
            },
            QVariant(12.5)},
        {"doubles exactly", [&] { return QVariant(doubles.isEqual(QVariant(1.0), QVariant(1.0000000001))); },
            QVariant(false)},
        {"an index from text", [&] { return QVariant(index.isEqual(QVariant(QStringLiteral("3")), QVariant(3))); },
            QVariant(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked only once, because the case that calls setValue changes its leaf.
        const QVariant actual = c.actual();
        // QVariant can find an int 0 equal to a double 0.0, so the type is checked separately from
        // the value.
        EXPECT_EQ(actual.userType(), c.expected.userType()) << actual.typeName();
        EXPECT_EQ(actual, c.expected) << actual.toString().toStdString();
    }
}

TEST_F(YParamTest, TheReasonExtraTextAndReceiverOfTheBaseAndTheAdapters)
{
    PlainParam plain;
    // A null QString is also empty, so isNull is the stricter check. It separates "no answer" from
    // the empty but non-null text that a valid leaf gives further down.
    EXPECT_TRUE(plain.extraText().isNull());
    EXPECT_TRUE(plain.invalidReason().isNull());
    ChangeCounter counter;
    plain.setReceiver(&counter);
    EXPECT_EQ(plain.receiver(), &counter);

    // The refusal comes from the leaf's own isValid, and its reason must arrive unaltered.
    auto* refused = make<RefusingLength>("refused", datatype::Length(1.0));
    YParamLeaf<datatype::Length> refusing(refused);
    EXPECT_EQ(refusing.invalidReason(), QStringLiteral("too thick"));
    EXPECT_TRUE(refusing.extraText().isNull());
    auto* valid = make<param::LeafT<datatype::Length>>("valid", datatype::Length(1.0));
    YParamLeaf<datatype::Length> accepted(valid);
    EXPECT_TRUE(accepted.invalidReason().isEmpty());
    // Empty but not null: there is a leaf and it has no complaint. The adapter without a leaf
    // answers null instead.
    EXPECT_FALSE(accepted.invalidReason().isNull());
    YParamLeaf<datatype::Length> none(nullptr);
    EXPECT_TRUE(none.invalidReason().isNull());

    // The receiver's slot follows the leaf's committed changes, queued.
    accepted.setReceiver(&counter);
    EXPECT_EQ(accepted.receiver(), &counter);
    {
        // The change is committed when the guard leaves this block, so the block has to close
        // before events are processed.
        Transaction guard;
        valid->setValue(datatype::Length(2.0));
    }
    // The slot call is waiting in the event queue; without this the count would still be 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.changes, 1);
    // A second call makes no second connection.
    accepted.setReceiver(&counter);
    {
        Transaction guard;
        valid->setValue(datatype::Length(3.0));
    }
    QCoreApplication::processEvents();
    // One more change brings the count from 1 to 2. A duplicate connection would have made it 3.
    EXPECT_EQ(counter.changes, 2);
    // Without a leaf the receiver is only stored.
    none.setReceiver(&counter);
    EXPECT_EQ(none.receiver(), &counter);
}

} // namespace
} // namespace frametest

#include "tst_yparam.moc"
