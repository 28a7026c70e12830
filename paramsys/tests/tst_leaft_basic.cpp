// Flag, integer, text and address leaves: text and variant input with the
// documented results, limits, validation messages and choices.
#include "tst_leaft.h"

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace {

using FlagLeaf = LeafT<BaseType<bool>>;
using IntLeaf = LeafT<BaseType<int>>;
using UIntLeaf = LeafT<BaseType<unsigned int>>;
using TextLeaf = LeafT<BaseType<QString>>;
using AddressLeaf = LeafT<BaseType<QHostAddress>>;

// Feeds stored texts, display texts, variants and plain values into leaves over bool, int,
// unsigned int, QString and QHostAddress, and checks what the leaves then hold, show, return and
// log. Reading and judging are separate steps: fromString and setVariantValue log one error line
// for input they cannot read, while checkValue, reached through reasonOf, compares the held value
// with the limits. A leaf can therefore hold a value that fails its check. Leaves made with new
// hang under the fixture's root and are destroyed with it, and a Transaction is open wherever a
// test changes a value.
class BasicLeaf : public LeafTest
{
};

// Among the stored texts, the empty text, "0" and "false" in either spelling give false, and the
// others give true. So the stored text "no" gives true although No is the display name of false:
// stored and display texts must not be mixed.
TEST_F(BasicLeaf, FlagTextsChoicesAndDisplay)
{
    auto* leaf = new FlagLeaf(root.get(), QStringLiteral("flag"), true);
    struct Case
    {
        const char* text;
        bool value;
    };
    const Case cases[] = { { "FALSE", false }, { "no", true }, { "", false }, { "0", false },
        { "False", false }, { "1", true }, { "yes", true } };
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        leaf->fromString(QString::fromUtf8(c.text));
        EXPECT_EQ(leaf->value().value(), c.value);
        EXPECT_EQ(leaf->toString(), QString::fromLatin1(c.value ? "true" : "false"));
        EXPECT_EQ(leaf->contentsString(), QString::fromLatin1(c.value ? "Yes" : "No"));
    }
    const Leaf::ChoiceList choices = leaf->choices(false);
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(0).name, QStringLiteral("No"));
    EXPECT_EQ(choices.at(0).value, QVariant(false));
    EXPECT_EQ(choices.at(1).name, QStringLiteral("Yes"));
    EXPECT_EQ(choices.at(1).value, QVariant(true));
    EXPECT_TRUE(leaf->isEnumerable());
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:bool"));
    // The loop ends on "yes", so the leaf is true here and a false result shows that the display
    // text was really read.
    leaf->fromUiString(QStringLiteral("No"));
    EXPECT_FALSE(leaf->value().value());
}

class NeverTrue : public FlagLeaf
{
public:
    using FlagLeaf::FlagLeaf;
    // Since false sorts below true, this maximum leaves false as the one value within the limits.
    ValueType max() const override { return ValueType(false); }
};

TEST_F(BasicLeaf, FlagChoicesFollowANarrowedLimit)
{
    auto* leaf = new NeverTrue(root.get(), QStringLiteral("flag"));
    // The argument true keeps only the choices within the limits, so Yes drops out; with false an
    // unnarrowed flag lists both.
    const Leaf::ChoiceList valid = leaf->choices(true);
    ASSERT_EQ(valid.size(), 1);
    EXPECT_EQ(valid.at(0).name, QStringLiteral("No"));
}

// The number is read from the front: leading blanks and one sign are taken, then digits up to the
// first other character. "12abc" gives 12, and "0x10" gives 0 without an error because the reading
// stops at the x. A text without leading digits gives 0 and an error line. Overflow differs by
// type: 2147483648 gives 0 in the signed leaf, while 4294967296 gives the maximum 4294967295 in
// the unsigned one.
TEST_F(BasicLeaf, IntegerTextsGiveTheDocumentedResults)
{
    auto* signedLeaf = new IntLeaf(root.get(), QStringLiteral("count"), 9);
    auto* unsignedLeaf = new UIntLeaf(root.get(), QStringLiteral("qty"), 9);
    struct Case
    {
        const char* text;
        // Wide enough for both leaves, as 4294967295 does not fit a signed int.
        qint64 value;
        bool logged;
    };
    const Case signedCases[] = {
        { "12abc", 12, false },
        { " -7", -7, false },
        { "+5", 5, false },
        { "0x10", 0, false },
        { "abc", 0, true },
        { "99999999999", 0, true },
        { "-2147483648", INT_MIN, false },
        { "2147483648", 0, true },
        { "", 0, true },
        { "- 5", 0, true },
    };
    const Case unsignedCases[] = {
        { "-1", 0, true },
        { "4294967296", 4294967295LL, true },
        { "4294967295", 4294967295LL, false },
        { "+17", 17, false },
        { "\t42 items", 42, false },
        { "abc", 0, true },
    };
    Transaction guard;
    for (const Case& c : signedCases) {
        SCOPED_TRACE(c.text);
        // Starting from 123 shows that the 0 of an unreadable text is stored by fromString and is
        // not left over from the previous case.
        signedLeaf->setValue(123);
        const QStringList lines = errorLines([&] { signedLeaf->fromString(QString::fromUtf8(c.text)); });
        EXPECT_EQ(signedLeaf->value().value(), c.value);
        EXPECT_EQ(lines.size(), c.logged ? 1 : 0);
        // The count check above does not end the test on failure, so the list is tested again
        // before its first line is read.
        if (c.logged && !lines.isEmpty()) {
            EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*signedLeaf, QString::fromUtf8(c.text))));
        }
    }
    for (const Case& c : unsignedCases) {
        SCOPED_TRACE(c.text);
        unsignedLeaf->setValue(123u);
        const QStringList lines = errorLines([&] { unsignedLeaf->fromString(QString::fromUtf8(c.text)); });
        EXPECT_EQ(qint64(unsignedLeaf->value().value()), c.value);
        EXPECT_EQ(lines.size(), c.logged ? 1 : 0);
    }
}

TEST_F(BasicLeaf, IntegerVariantsConvertAsQtDoes)
{
    auto* leaf = new IntLeaf(root.get(), QStringLiteral("count"), 3);
    Transaction guard;
    EXPECT_TRUE(leaf->setVariantValue(QVariant(QStringLiteral("42"))));
    EXPECT_EQ(leaf->value().value(), 42);
    // An invalid variant carries nothing to convert and is refused, unlike the text "abc" below,
    // which is taken as 0.
    EXPECT_FALSE(leaf->setVariantValue(QVariant()));
    const QStringList lines
        = errorLines([&] { EXPECT_TRUE(leaf->setVariantValue(QVariant(QStringLiteral("abc")))); });
    EXPECT_EQ(leaf->value().value(), 0);
    EXPECT_EQ(lines.size(), 1);
    // The comparison converts the variant to the leaf's type first, so the text "0" equals the
    // integer 0.
    EXPECT_TRUE(*leaf == QVariant(QStringLiteral("0")));
    EXPECT_EQ(leaf->variantValue().userType(), int(QMetaType::Int));
}

// A refused real leaves the old value in place, where an unreadable text would store 0. Reals in
// range are rounded to the nearest integer, so 2.6 becomes 3. 3e9 lies above the signed maximum
// 2147483647 and 5e9 above the unsigned one, whereas 4294967295.0 hits that maximum exactly and is
// taken.
TEST_F(BasicLeaf, RealsWithoutAnIntegerOrTruthValueAreRefusedWithTheirReason)
{
    auto* count = new IntLeaf(root.get(), QStringLiteral("count"), 5);
    auto* qty = new UIntLeaf(root.get(), QStringLiteral("qty"), 5u);
    auto* flag = new FlagLeaf(root.get(), QStringLiteral("flag"), false);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        Leaf* leaf;
        QVariant value;
        bool taken;
        QVariant after; // the leaf's value afterwards
    };
    const Case cases[] = {
        { "int inf", count, QVariant(inf), false, QVariant(5) },
        { "int -inf", count, QVariant(-inf), false, QVariant(5) },
        { "int NaN", count, QVariant(nan), false, QVariant(5) },
        { "int 3e9", count, QVariant(3e9), false, QVariant(5) },
        { "int float inf", count, QVariant(std::numeric_limits<float>::infinity()), false, QVariant(5) },
        { "int 2.6 rounds", count, QVariant(2.6), true, QVariant(3) },
        { "unsigned NaN", qty, QVariant(nan), false, QVariant(5u) },
        { "unsigned -1.0", qty, QVariant(-1.0), false, QVariant(5u) },
        { "unsigned 5e9", qty, QVariant(5e9), false, QVariant(5u) },
        { "unsigned 4294967295.0", qty, QVariant(4294967295.0), true, QVariant(4294967295u) },
        { "flag NaN", flag, QVariant(nan), false, QVariant(false) },
        { "flag inf", flag, QVariant(inf), false, QVariant(false) },
        { "flag 1.0", flag, QVariant(1.0), true, QVariant(true) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction guard;
        // All three leaves go back to their starting values, so the expected value of a refused
        // case does not depend on the cases before it.
        count->setValue(5);
        qty->setValue(5u);
        flag->setValue(false);
        // Starts as the opposite of the expected answer, so the check passes only if the call
        // really assigns it.
        bool taken = !c.taken;
        const QStringList lines = errorLines([&] { taken = c.leaf->setVariantValue(c.value); });
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(c.leaf->variantValue(), c.after);
        if (c.taken) {
            EXPECT_TRUE(lines.isEmpty()) << qPrintable(lines.join('\n'));
        } else {
            ASSERT_EQ(lines.size(), 1);
            // The error line quotes the real as QVariant writes it as text, and only the end of
            // the line is compared, so anything logged before the message does not matter.
            EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*c.leaf, c.value.toString()))) << qPrintable(lines.at(0));
        }
    }
}

// Limits are virtual, so a subclass narrows them by overriding min() or max(). In the reason, the
// signed leaf's unnarrowed maximum reads "none", but the unsigned minimum is written out as "0".
TEST_F(BasicLeaf, IntegerLimitsAndReasons)
{
    class AtLeastOne : public IntLeaf
    {
    public:
        using IntLeaf::IntLeaf;
        ValueType min() const override { return ValueType(1); }
    };
    class AtMostHundred : public UIntLeaf
    {
    public:
        using UIntLeaf::UIntLeaf;
        ValueType max() const override { return ValueType(100u); }
    };
    // The constructor keeps a value outside the limits: 0 stays below the minimum 1, and 101 above
    // the maximum 100. Only the check reports it.
    auto* atLeastOne = new AtLeastOne(root.get(), QStringLiteral("atLeastOne"), 0);
    auto* atMostHundred = new AtMostHundred(root.get(), QStringLiteral("atMostHundred"), 101u);
    EXPECT_EQ(
        reasonOf(*atLeastOne), QStringLiteral("atLeastOne: \"0\" is out of range (min:\"1\", max:\"none\")"));
    EXPECT_EQ(reasonOf(*atMostHundred),
        QStringLiteral("atMostHundred: \"101\" is out of range (min:\"0\", max:\"100\")"));
    // INT_MIN is the edge case for printing and rounding, because its magnitude 2147483648 has no
    // positive int; code that negates it first would overflow.
    auto* plain = new IntLeaf(root.get(), QStringLiteral("plain"), INT_MIN);
    EXPECT_EQ(plain->valueString(), QStringLiteral("-2147483648"));
    EXPECT_EQ(plain->rounded(INT_MIN).value(), INT_MIN);
    EXPECT_TRUE(plain->choices(false).isEmpty());
    EXPECT_TRUE(plain->choices(true).isEmpty());
    EXPECT_EQ(plain->typeString(), QStringLiteral("Basic:int"));
    // The traits carry the numeric limits even where the reason text says "none".
    const Leaf::Traits traits = Leaf::Traits::fromVariant(plain->traits(false));
    EXPECT_EQ(traits.min(), QVariant(INT_MIN));
    EXPECT_EQ(traits.max(), QVariant(INT_MAX));
    EXPECT_EQ(traits.step(), QVariant(1));
}

// A negative precision rounds to a power of ten before the decimal point; -1 means tens. Halves go
// away from zero, so 15 becomes 20 and -1235 becomes -1240. INT_MAX would round up to 2147483650,
// which no int can hold.
TEST_F(BasicLeaf, IntegerRoundingAtOtherPrecisions)
{
    class Tens : public IntLeaf
    {
    public:
        using IntLeaf::IntLeaf;
        int precision() const override { return -1; }
    };
    auto* tens = new Tens(root.get(), QStringLiteral("tens"));
    EXPECT_EQ(tens->rounded(1234).value(), 1230);
    EXPECT_EQ(tens->rounded(-1235).value(), -1240);
    EXPECT_EQ(tens->rounded(15).value(), 20);
    // Beyond the range the value stays as it is.
    EXPECT_EQ(tens->rounded(INT_MAX).value(), INT_MAX);

    class Huge : public UIntLeaf
    {
    public:
        using UIntLeaf::UIntLeaf;
        // Ten to the power 5000 is far beyond the range of a double, so rounding has to cope with
        // a scale it cannot represent; 7 comes back unchanged.
        int precision() const override { return -5000; }
    };
    // Being on the stack, this leaf is destroyed at the end of the test and leaves its parent
    // before TearDown destroys the root.
    Huge huge(root.get(), QStringLiteral("huge"));
    EXPECT_EQ(huge.rounded(7u).value(), 7u);
}

// The limit of 9999 characters, also reported as precision(), cuts valueString() and fails the
// check, but fromString still stores all 10000 characters.
TEST_F(BasicLeaf, TextLeafCutsTheDisplayNotTheValue)
{
    auto* leaf = new TextLeaf(root.get(), QStringLiteral("name"));
    const QString longText(10000, QLatin1Char('x'));
    Transaction guard;
    EXPECT_TRUE(leaf->fromString(longText));
    EXPECT_EQ(leaf->value().value().size(), 10000);
    EXPECT_EQ(leaf->valueString().size(), 9999);
    EXPECT_EQ(reasonOf(*leaf),
        QStringLiteral("name: \"%1\" is out of range (min:\"\", max:\"\")").arg(longText.left(9999)));
    EXPECT_TRUE(leaf->fromString(QStringLiteral("  kept as is ")));
    EXPECT_EQ(leaf->toString(), QStringLiteral("  kept as is "));
    // A null and an empty text count as the same value, so replacing one with the other is no
    // change.
    EXPECT_TRUE(leaf->isEqual(QString(), QStringLiteral("")));
    // The result is false because the leaf already holds exactly this text, blanks included.
    EXPECT_FALSE(leaf->setValue(QStringLiteral("  kept as is ")));
    EXPECT_TRUE(leaf->choices(false).isEmpty());
    EXPECT_EQ(leaf->precision(), 9999);
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:QString"));
    EXPECT_TRUE(leaf->setVariantValue(QVariant(12)));
    EXPECT_EQ(leaf->toString(), QStringLiteral("12"));
}

TEST_F(BasicLeaf, AddressTextsAreCheckedStrictly)
{
    auto* leaf
        = new AddressLeaf(root.get(), QStringLiteral("host"), QHostAddress(QStringLiteral("192.168.1.10")));
    Transaction guard;
    for (const char* text :
        { "", "host", "127.1", "010.0.0.1", "256.1.1.1", " 10.0.0.1", "10.0.0.1 ", "1.2.3" }) {
        SCOPED_TRACE(text);
        const QStringList lines
            = errorLines([&] { EXPECT_FALSE(leaf->fromString(QString::fromUtf8(text))); });
        // Stops the test on a wrong count, since the next check reads the first line.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*leaf, QString::fromUtf8(text))));
        EXPECT_EQ(leaf->toString(), QStringLiteral("192.168.1.10"));
    }
    // Each address differs from the one before, so each call is a real change; the last one is
    // what the variant check below sees.
    for (const char* text : { "10.0.0.1", "0.0.0.0", "::1", "fe80::1%eth0", "255.255.255.255" }) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(leaf->fromString(QString::fromUtf8(text)));
    }
    // The "value" property is the text; a variant of any type goes through it.
    EXPECT_EQ(leaf->variantValue(), QVariant(QStringLiteral("255.255.255.255")));
    EXPECT_TRUE(leaf->setVariantValue(QVariant(QStringLiteral("10.1.2.3"))));
    EXPECT_EQ(leaf->toString(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:QHostAddress"));
    EXPECT_EQ(leaf->precision(), 50);
}

// A leaf without a starting address holds the null address, whose stored text is empty. That text
// cannot be read back: fromString refuses it and logs an error.
TEST_F(BasicLeaf, NullAddressIsInvalidAndStoresAnEmptyText)
{
    auto* leaf = new AddressLeaf(root.get(), QStringLiteral("host"));
    EXPECT_EQ(leaf->toString(), QString());
    EXPECT_EQ(reasonOf(*leaf), QStringLiteral("host: \"\" is out of range (min:\"\", max:\"none\")"));
    // Only an address variant compares as an address; the own text variant
    // does not, so only the null address equals its variantValue.
    EXPECT_TRUE(*leaf == leaf->variantValue());
    EXPECT_TRUE(*leaf == QVariant::fromValue(QHostAddress()));
    const QStringList lines = errorLines([&] { EXPECT_FALSE(leaf->fromString(leaf->toString())); });
    EXPECT_EQ(lines.size(), 1);
    Transaction guard;
    leaf->fromString(QStringLiteral("10.0.0.1"));
    EXPECT_FALSE(*leaf == leaf->variantValue());
    EXPECT_TRUE(*leaf == QVariant::fromValue(QHostAddress(QStringLiteral("10.0.0.1"))));
    // The traits name the broadcast address as the maximum, where the reason text above says
    // "none".
    const Leaf::Traits traits = Leaf::Traits::fromVariant(leaf->traits(false));
    EXPECT_EQ(traits.max().value<QHostAddress>(), QHostAddress(QHostAddress::Broadcast));
}

} // namespace
