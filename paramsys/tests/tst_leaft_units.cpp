// Leaves of the unit types: change detection with the tolerance, text and
// variant input, range tests, rounding, display texts with units, traits.
#include "tst_leaft.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace {

using DoubleLeaf = LeafT<datatype::Double>;
using LengthLeaf = LeafT<datatype::Length>;

// Neither has a literal of its own. Both serve as values that the change detection, the range test
// and the rounding have to treat specially.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Names the suite for the leaves that hold a single number.
class UnitLeaf : public LeafTest
{
};

TEST_F(UnitLeaf, ChangeDetectionUsesTheRelativeTolerance)
{
    struct Case
    {
        double held;
        double given;
        bool changed;
    };
    // The tolerance lies near 1e-12 of the value: at 1000 a step of 5e-10 is ignored and one of
    // 2e-9 counts. Next to 0 it acts as an absolute 1e-12, yet 1e-20 to 2e-20 is a change because
    // both are non-zero. NaN and infinity count as changed even when set again.
    const Case cases[] = {
        { 1000.0, 1000.0000000005, false },
        { 1000.0, 1000.000000002, true },
        { 0.0, 5e-13, false },
        { 0.0, 2e-12, true },
        { 1e-20, 2e-20, true },
        { 1.0, kNaN, true },
        { kNaN, kNaN, true },
        { kInf, kInf, true },
    };
    auto* leaf = new DoubleLeaf(root.get(), QStringLiteral("number"));
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        leaf->setValue(datatype::Double(c.held));
        // Read after the held value is in place, so that only the second call can move it.
        const quint64 stamp = leaf->changeStamp();
        EXPECT_EQ(leaf->setValue(datatype::Double(c.given)), c.changed);
        // The stamp has to move exactly when setValue() reports a change.
        EXPECT_EQ(leaf->changeStamp() != stamp, c.changed);
    }
    // The last row leaves an infinity behind, which fails the range check, so a finite value has
    // to be in place when the guard ends.
    leaf->setValue(datatype::Double(0.0));
}

TEST_F(UnitLeaf, TextsWithoutANumberAreRefused)
{
    struct Case
    {
        const char* text;
        bool taken;
        // Used for accepted texts only; a refused one is compared with the 42 held before.
        double value;
    };
    // A number has to come first, after optional spaces, and what follows it is ignored: "12.5mm"
    // is taken and "mm 5" is not. Numbers too large for a double are held at the largest finite
    // one. The text "nan" is refused, although setValue() accepts a NaN.
    const Case cases[] = {
        { "  12.5mm", true, 12.5 },
        { "1e3", true, 1000.0 },
        { "-.5", true, -0.5 },
        { "+7", true, 7.0 },
        { "1e999", true, DBL_MAX },
        { "-1e999", true, -DBL_MAX },
        { "abc", false, 0 },
        { "", false, 0 },
        { "   ", false, 0 },
        { "mm 5", false, 0 },
        { "nan", false, 0 },
        { ".", false, 0 },
    };
    auto* leaf = new DoubleLeaf(root.get(), QStringLiteral("number"), datatype::Double(42.0));
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts back a number that no text in the table produces, so a refusal cannot be confused
        // with a value left over from the previous row.
        leaf->setValue(datatype::Double(42.0));
        const QStringList lines = errorLines([&] { leaf->fromString(QString::fromUtf8(c.text)); });
        EXPECT_DOUBLE_EQ(leaf->value().value(), c.taken ? c.value : 42.0);
        ASSERT_EQ(lines.size(), c.taken ? 0 : 1);
        if (!c.taken) {
            EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*leaf, QString::fromUtf8(c.text))));
        }
    }
}

TEST_F(UnitLeaf, IndexTextsKeepTheirDocumentedResultsAndAreReported)
{
    auto* integer = new LeafT<datatype::IntegerIndex>(root.get(), QStringLiteral("integer"), 5);
    auto* index = new LeafT<datatype::Index>(root.get(), QStringLiteral("index"), 5u);
    Transaction guard;
    // The fraction is cut off, not rounded, so 7.9 gives 7.
    EXPECT_TRUE(integer->fromString(QStringLiteral("7.9")));
    EXPECT_EQ(integer->value().value(), 7);
    // Whole-number leaves differ from the others: text without a number is logged and still stored
    // as 0, so the call returns true here because 5 became 0.
    QStringList lines = errorLines([&] { EXPECT_TRUE(integer->fromString(QStringLiteral("abc"))); });
    EXPECT_EQ(integer->value().value(), 0);
    EXPECT_EQ(lines.size(), 1);
    // Already 0: no change, but still reported.
    lines = errorLines([&] { EXPECT_FALSE(integer->fromString(QStringLiteral("abc"))); });
    EXPECT_EQ(lines.size(), 1);
    // A negative number cannot be held by the unsigned type. It becomes 0, not a wrapped large
    // number, and is logged.
    lines = errorLines([&] { index->fromString(QStringLiteral("-1")); });
    EXPECT_EQ(index->value().value(), 0u);
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(integer->typeString(), QStringLiteral("Basic:int"));
    EXPECT_EQ(index->typeString(), QStringLiteral("Basic:unsigned int"));
    EXPECT_EQ(index->variantValue().userType(), int(QMetaType::UInt));
}

TEST_F(UnitLeaf, VariantsWithoutANumberAreRefused)
{
    auto* leaf = new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(4.0));
    Transaction guard;
    EXPECT_FALSE(leaf->setVariantValue(QVariant()));
    // A variant holding text is converted when it contains a number; enumeration and size leaves
    // refuse text in a variant.
    EXPECT_TRUE(leaf->setVariantValue(QVariant(QStringLiteral("2.5"))));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 2.5);
    const QStringList lines
        = errorLines([&] { EXPECT_FALSE(leaf->setVariantValue(QVariant(QStringLiteral("abc")))); });
    // Still the 2.5 from before, not the 0 that a failed conversion would give.
    EXPECT_DOUBLE_EQ(leaf->value().value(), 2.5);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*leaf, QStringLiteral("abc"))));
    EXPECT_TRUE(leaf->setVariantValue(QVariant(7)));
    EXPECT_TRUE(leaf->setProperty("value", QVariant(8.0)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 8.0);
    EXPECT_EQ(leaf->variantValue().userType(), int(QMetaType::Double));
}

// A temperature leaf with limits of its own and a short name.
class Temp : public LeafT<datatype::Temperature>
{
public:
    using LeafT::LeafT;
    // The range message opens with this name, so the leaf named "temperature" is reported as
    // "Temp".
    QString uiNameShort() const override { return QStringLiteral("Temp"); }
    // Well inside what the type itself allows, so both limits appear as numbers and not as "none".
    ValueType min() const override { return ValueType(-40.0); }
    ValueType max() const override { return ValueType(150.0); }
};

// Returns the bracketed limits from the message for one value, or a null string if the value
// passes. The leaf lives only for the call, so many types can be tried under the same name.
template <class T> QString reasonFor(zel::param::Param* root, double value)
{
    LeafT<T> leaf(root, QStringLiteral("leaf"), T(value));
    // Must not be null, since checkValue() writes no text into a null string.
    QString reason(QLatin1String(""));
    // 2 means that the value passed. Otherwise the text from the first bracket on is kept, which
    // cuts off the name and the value.
    if (leaf.checkValue(reason) == 2)
        return QString();
    // The display text of the value is the leaf's own; the limits are the test.
    return reason.mid(reason.indexOf(QStringLiteral("(")));
}

TEST_F(UnitLeaf, RangeTestsAndLimitTexts)
{
    Param* r = root.get();
    Transaction guard;
    // A limit of 0 has the absolute tolerance: 1e-13 below it passes and 2e-12 below it does not.
    EXPECT_EQ(reasonFor<datatype::Resistance>(r, -1e-13), QString());
    EXPECT_EQ(reasonFor<datatype::Resistance>(r, -2e-12), QStringLiteral("(min:\"0 Ω\", max:\"none\")"));
    // At a limit of 1e9 the tolerance grows to about 0.001, so an excess of 0.0005 passes and one
    // of 0.002 is refused.
    EXPECT_EQ(reasonFor<datatype::TravelLength>(r, 1000000000.0005), QString());
    EXPECT_EQ(
        reasonFor<datatype::TravelLength>(r, 1000000000.002), QStringLiteral("(min:\"0.00 mm\", max:\"none\")"));
    EXPECT_EQ(reasonFor<datatype::Length>(r, -5e-13), QString());
    EXPECT_EQ(reasonFor<datatype::Length>(r, -2e-12), QStringLiteral("(min:\"0.00 mm\", max:\"none\")"));
    // The limit that refuses 2e9 is shown as "none", because it is the type's own very large one.
    // The lower limit of 0 is always written out here.
    EXPECT_EQ(reasonFor<datatype::Length>(r, 2e9), QStringLiteral("(min:\"0.00 mm\", max:\"none\")"));
    EXPECT_EQ(reasonFor<datatype::Position>(r, 2e9), QStringLiteral("(min:\"none\", max:\"none\")"));
    EXPECT_EQ(reasonFor<datatype::Angle>(r, 400), QStringLiteral("(min:\"-360.00°\", max:\"360.00°\")"));
    EXPECT_EQ(reasonFor<datatype::Amplitude>(r, -201), QStringLiteral("(min:\"-200.0%\", max:\"200.0%\")"));
    // Infinity and NaN are out of range even for types without a practical limit, which is why a
    // refusal can show "none" on both sides.
    EXPECT_EQ(reasonFor<datatype::Double>(r, kInf), QStringLiteral("(min:\"none\", max:\"none\")"));
    EXPECT_EQ(reasonFor<datatype::Temperature>(r, kNaN), QStringLiteral("(min:\"none\", max:\"none\")"));
    EXPECT_EQ(reasonFor<datatype::Temperature>(r, -kInf), QStringLiteral("(min:\"none\", max:\"none\")"));

    auto* temp = new Temp(r, QStringLiteral("temperature"), datatype::Temperature(200.0));
    EXPECT_EQ(
        reasonOf(*temp), QStringLiteral("Temp: \"200.0°C\" is out of range (min:\"-40.0°C\", max:\"150.0°C\")"));
    // A scalar limit may be overshot by the tolerance.
    temp->setValue(datatype::Temperature(150.0000000000001));
    EXPECT_EQ(reasonOf(*temp), QString());
    // The transaction needs an allowed value at its end, and 200 was refused above.
    temp->setValue(datatype::Temperature(20.0));

    class Ten : public LeafT<datatype::Index>
    {
    public:
        using LeafT::LeafT;
        ValueType max() const override { return ValueType(10u); }
    };
    // Declared after the guard and so destroyed before it. The refused 11 is gone by the time the
    // transaction ends.
    Ten ten(r, QStringLiteral("ten"), 11u);
    EXPECT_EQ(reasonOf(ten), QStringLiteral("ten: \"11\" is out of range (min:\"0\", max:\"10\")"));
}

// Compares the three texts of a number: rounded, rounded with its unit, and as stored.
TEST_F(UnitLeaf, DisplayTextsRoundToThePrecisionAndCarryTheUnit)
{
    struct Case
    {
        Leaf* leaf;
        const char* value;
        // Null in a row where the text with the unit is not compared.
        const char* contents;
        // Keeps up to fifteen significant digits and ignores the display precision, so a third is
        // stored with fifteen 3s.
        const char* stored;
    };
    Param* r = root.get();
    // Halves go away from zero, so 2.5 shows as 3 and -2.5 as -3. With two decimals -0.004 becomes
    // 0.00 without a sign, while -0.006 becomes -0.01. The smallest int is written as a difference
    // because 2147483648 itself does not fit an int.
    const Case cases[] = {
        { new LeafT<datatype::Resistance>(r, QStringLiteral("a"), datatype::Resistance(2.5)), "3", "3 Ω",
            "2.5" },
        { new LeafT<datatype::Resistance>(r, QStringLiteral("b"), datatype::Resistance(-2.5)), "-3", "-3 Ω",
            "-2.5" },
        { new LeafT<datatype::Resistance>(r, QStringLiteral("c"), datatype::Resistance(47)), "47", "47 Ω",
            "47" },
        { new LeafT<datatype::TickPerLength>(
              r, QStringLiteral("d"), datatype::TickPerLength(0.1234567890123)),
            "0.1234567890", "0.1234567890 ticks/mm", "0.1234567890123" },
        { new LeafT<datatype::TravelLength>(r, QStringLiteral("e"), datatype::TravelLength(12.3456)), "12.35",
            "12.35 mm", "12.3456" },
        { new LeafT<datatype::Length>(r, QStringLiteral("f"), datatype::Length(1234.5678)), "1234.57",
            "1234.57 mm", "1234.5678" },
        { new LeafT<datatype::Percent>(r, QStringLiteral("g"), datatype::Percent(12.34)), "12.3", "12.3%",
            "12.34" },
        { new LeafT<datatype::Double>(r, QStringLiteral("h"), datatype::Double(1.0 / 3.0)), "0.3333333333",
            "0.3333333333", "0.333333333333333" },
        { new LeafT<datatype::RotationPerMinute>(r, QStringLiteral("i"), datatype::RotationPerMinute(1499.6)),
            "1500", "1500 RPM", "1499.6" },
        { new LeafT<datatype::Temperature>(r, QStringLiteral("j"), datatype::Temperature(21.26)), "21.3",
            "21.3°C", "21.26" },
        { new LeafT<datatype::Angle>(r, QStringLiteral("k"), datatype::Angle(45)), "45.00", "45.00°", "45" },
        { new LeafT<datatype::RelativePercent>(r, QStringLiteral("l"), datatype::RelativePercent(12.5)),
            "12.5", "12.5%", "12.5" },
        { new LeafT<datatype::IntegerIndex>(r, QStringLiteral("m"), -2147483647 - 1), "-2147483648",
            "-2147483648", "-2147483648" },
        { new LeafT<datatype::Frequency>(r, QStringLiteral("o"), datatype::Frequency(5e6)), "5000000.00",
            "5000000.00 Hz", "5000000" },
        { new LeafT<datatype::Velocity>(r, QStringLiteral("p"), datatype::Velocity(5.9)), "5.900",
            "5.900 mm/µs", "5.9" },
        { new LeafT<datatype::Area>(r, QStringLiteral("q"), datatype::Area(1e9)), "1000000000.00",
            "1000000000.00 mm²", "1000000000" },
        { new LeafT<datatype::Lapse>(r, QStringLiteral("s"), datatype::Lapse(1e16)),
            "10000000000000000.0000000000", nullptr, "1e+16" },
        // A value that rounds to zero shows no sign, whichever side it lies on.
        { new LeafT<datatype::Position>(r, QStringLiteral("t"), datatype::Position(-0.004)), "0.00", "0.00 mm",
            "-0.004" },
        { new LeafT<datatype::Position>(r, QStringLiteral("u"), datatype::Position(-0.0)), "0.00", "0.00 mm",
            "0" },
        { new LeafT<datatype::Gain>(r, QStringLiteral("v"), datatype::Gain(-0.04)), "0.0", "0.0 dB", "-0.04" },
        { new LeafT<datatype::Position>(r, QStringLiteral("w"), datatype::Position(-0.006)), "-0.01", "-0.01 mm",
            "-0.006" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(c.leaf->valueString(), QString::fromUtf8(c.value));
        if (c.contents) {
            EXPECT_EQ(c.leaf->contentsString(), QString::fromUtf8(c.contents));
        }
        EXPECT_EQ(c.leaf->toString(), QString::fromUtf8(c.stored));
        // Nothing has been changed since construction, so the old value is the same as the stored
        // one.
        EXPECT_EQ(c.leaf->oldValueString(), QString::fromUtf8(c.stored));
    }
}

TEST_F(UnitLeaf, RoundingAndEquality)
{
    auto* length = new LengthLeaf(root.get(), QStringLiteral("length"), datatype::Length(2.0));
    auto* rpm = new LeafT<datatype::RotationPerMinute>(root.get(), QStringLiteral("rpm"));
    auto* number = new DoubleLeaf(root.get(), QStringLiteral("number"));
    // Lengths have two decimals and rotations none; halves move away from zero on either side.
    EXPECT_DOUBLE_EQ(length->rounded(2.345).value(), 2.35);
    EXPECT_DOUBLE_EQ(length->rounded(-2.345).value(), -2.35);
    EXPECT_DOUBLE_EQ(rpm->rounded(2.5).value(), 3.0);
    EXPECT_DOUBLE_EQ(rpm->rounded(-2.5).value(), -3.0);
    EXPECT_DOUBLE_EQ(rpm->rounded(2.4999).value(), 2.0);
    // Too large to count in steps, or not finite: the value itself.
    EXPECT_EQ(number->rounded(1e300).value(), 1e300);
    // Counting 1e300 in steps of the tenth decimal would leave the range in which whole steps can
    // be told apart, so the number has to come back untouched.
    EXPECT_EQ(number->rounded(-1e300).value(), -1e300);
    EXPECT_EQ(number->rounded(kInf).value(), kInf);
    EXPECT_TRUE(std::isnan(number->rounded(kNaN).value()));
    EXPECT_EQ(number->valueString(), QStringLiteral("0.0000000000"));

    // isEqual() compares after rounding to two decimals: 1.004 becomes 1.00 and matches, while
    // 1.006 becomes 1.01 and does not.
    EXPECT_TRUE(length->isEqual(1.004, 1.0));
    EXPECT_FALSE(length->isEqual(1.006, 1.0));
    // A variant compares exactly, without rounding.
    EXPECT_TRUE(*length == QVariant(QStringLiteral("2")));
    EXPECT_FALSE(*length == QVariant(2.0000000001));
    // The same pair that the variant comparison above tells apart is equal here.
    EXPECT_TRUE(length->isEqual(length->value(), 2.0000000001));
    EXPECT_FALSE(*length == QVariant(QStringLiteral("abc")));
    // A text without a number counts as 0 in a comparison. It equals this leaf, which holds 0, but
    // not the length of 2 above.
    EXPECT_TRUE(*number == QVariant(QStringLiteral("abc")));

    class Tens : public LeafT<datatype::Double>
    {
    public:
        using LeafT::LeafT;
        // A negative precision rounds to the left of the decimal point: with -1 the step is ten,
        // so 1234.5 shows as 1230.
        int precision() const override { return -1; }
    };
    Tens tens(root.get(), QStringLiteral("tens"), datatype::Double(1234.5));
    EXPECT_EQ(tens.valueString(), QStringLiteral("1230"));
}

TEST_F(UnitLeaf, TraitsConstantsAndChoices)
{
    auto* temperature = new LeafT<datatype::Temperature>(root.get(), QStringLiteral("temperature"));
    const Leaf::Traits t = Leaf::Traits::fromVariant(temperature->traits(false));
    // The range message shows these limits as "none", but the traits carry the real numbers.
    EXPECT_EQ(t.min(), QVariant(-DBL_MAX));
    EXPECT_EQ(t.max(), QVariant(DBL_MAX));
    EXPECT_EQ(t.defaultValue(), QVariant(0.0));
    EXPECT_EQ(t.step(), QVariant(1.0));
    EXPECT_EQ(t.precision(), QVariant(1));
    // Nothing is narrowed by this class, so both kinds of traits are the same.
    EXPECT_TRUE(Leaf::Traits::fromVariant(temperature->traits(true)) == t);

    class Capped : public LengthLeaf
    {
    public:
        using LengthLeaf::LengthLeaf;
        // Replaces the type's own 1e9, and both kinds of traits have to show the 50.
        ValueType max() const override { return ValueType(50.0); }
    };
    Capped capped(root.get(), QStringLiteral("capped"));
    EXPECT_EQ(Leaf::Traits::fromVariant(capped.traits(false)).max(), QVariant(50.0));
    EXPECT_EQ(Leaf::Traits::fromVariant(capped.traits(true)).max(), QVariant(50.0));
    const Leaf::Traits length
        = Leaf::Traits::fromVariant(LengthLeaf(root.get(), QStringLiteral("l")).traits(false));
    EXPECT_EQ(length.min(), QVariant(0.0));
    EXPECT_EQ(length.max(), QVariant(1e9));
    EXPECT_EQ(length.precision(), QVariant(2));

    // Only enumerations offer choices; a number gives an empty list, filtered or not.
    EXPECT_TRUE(temperature->choices(false).isEmpty());
    EXPECT_TRUE(temperature->choices(true).isEmpty());
    EXPECT_FALSE(temperature->isEnumerable());
    EXPECT_EQ(temperature->typeString(), QStringLiteral("Basic:double"));
    EXPECT_EQ(temperature->unit(), UnitDegreeCelsius);
    EXPECT_EQ(LeafT<datatype::DataSize>(root.get(), QStringLiteral("d")).unit(), UnitByte);
    // The largest 32-bit unsigned number, so the type itself sets the upper limit.
    EXPECT_EQ(LeafT<datatype::Index>(root.get(), QStringLiteral("i")).max().value(), 4294967295u);
}

} // namespace
