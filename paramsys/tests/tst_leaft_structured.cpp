// Size, point and date-time leaves: their stored texts, variants, ranges,
// rounding and traits.
#include "tst_leaft.h"

#include <QPoint>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace {

using SizeLeaf = LeafT<datatype::Size2d>;
using PointLeaf = LeafT<datatype::Point3d>;
using MomentLeaf = LeafT<datatype::DateTime>;

// A separate suite name for the leaves made of several parts; the fixture itself is unchanged.
class StructuredLeaf : public LeafTest
{
};

TEST_F(StructuredLeaf, SizeTexts)
{
    // Starts away from the values used below, so that the first text is a real change and returns
    // true.
    auto* leaf = new SizeLeaf(root.get(), QStringLiteral("size"), datatype::Size2d(7, 8));
    Transaction guard;
    EXPECT_TRUE(leaf->fromString(QStringLiteral("1.5,2")));
    EXPECT_EQ(leaf->value(), datatype::Size2d(1.5, 2));
    // A size needs exactly two numbers: one alone, a missing half, letters, a third number and no
    // text at all are refused. Point texts are more forgiving.
    for (const char* text : { "3", "1,", ",2", "a,b", "1,2,3", "" }) {
        SCOPED_TRACE(text);
        const QStringList lines
            = errorLines([&] { EXPECT_FALSE(leaf->fromString(QString::fromUtf8(text))); });
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*leaf, QString::fromUtf8(text))));
        // "1," has a readable first half, yet neither part may be stored from a refused text.
        EXPECT_EQ(leaf->value(), datatype::Size2d(1.5, 2));
    }
    EXPECT_TRUE(leaf->setValue(datatype::Size2d(1, 2)));
    // A step of 1e-10 next to 2 would vanish in single precision, so the comparison has to work on
    // the doubles and not on the QVector2D that stands for them in variants.
    EXPECT_TRUE(leaf->setValue(datatype::Size2d(1, 2.0000000001)));
    EXPECT_FALSE(leaf->setValue(datatype::Size2d(1, 2.0000000001)));
    leaf->setValue(datatype::Size2d(2.5, 3.4));
    EXPECT_EQ(leaf->toString(), QStringLiteral("2.5,3.4"));
    // The display text has no decimals and rounds halves away from zero: 2.5 becomes 3 and 3.4
    // becomes 3. The stored text above keeps the digits.
    EXPECT_EQ(leaf->valueString(), QStringLiteral("3,3"));
    EXPECT_EQ(leaf->variantValue().userType(), int(QMetaType::QVector2D));
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:QVector2D"));
}

TEST_F(StructuredLeaf, VectorVariantsArriveInSinglePrecision)
{
    auto* size = new SizeLeaf(root.get(), QStringLiteral("size"));
    auto* point = new PointLeaf(root.get(), QStringLiteral("point"));
    Transaction guard;
    EXPECT_TRUE(size->setVariantValue(QVariant(QVector2D(0.1f, 2.0f))));
    // 0.1f is not the double 0.1. Widening it is exact, so the stored number is the float's own
    // value and can be compared without a tolerance.
    EXPECT_EQ(size->value().first(), 0.10000000149011612);
    EXPECT_TRUE(point->setVariantValue(QVariant(QVector3D(1.0f, 0.1f, 3.0f))));
    EXPECT_EQ(point->value().y(), 0.10000000149011612);
    // fromString() would read this text, but a variant has to hold a vector.
    EXPECT_FALSE(size->setVariantValue(QVariant(QStringLiteral("1,2"))));
    EXPECT_FALSE(point->setVariantValue(QVariant()));
    // Comparison with a variant is that of the single-precision vectors.
    EXPECT_TRUE(*point == QVariant(QVector3D(1.0f, 0.1f, 3.0f)));
    EXPECT_FALSE(*point == QVariant(QVector3D(1.0f, 0.2f, 3.0f)));
    // A variant of another type is simply unequal here, whereas an enumeration leaf treats it as
    // its first value.
    EXPECT_FALSE(*point == QVariant(QStringLiteral("x")));
}

TEST_F(StructuredLeaf, SizeRangeFollowsTheSizeOrder)
{
    class AtLeastOne : public SizeLeaf
    {
    public:
        using SizeLeaf::SizeLeaf;
        // Only the lower limit is moved; the upper one remains the type's own and is shown as
        // "none".
        ValueType min() const override { return ValueType(1, 1); }
    };
    auto* leaf = new AtLeastOne(root.get(), QStringLiteral("size"), datatype::Size2d(1, 5));
    // 1,5 matches the minimum in one part and exceeds it in the other, and that counts as out of
    // range. Equal in both parts, as 1,1, or greater in both, as 2,5, passes.
    EXPECT_EQ(reasonOf(*leaf), QStringLiteral("size: \"1,5\" is out of range (min:\"1,1\", max:\"none\")"));
    Transaction guard;
    leaf->setValue(datatype::Size2d(2, 5));
    EXPECT_EQ(reasonOf(*leaf), QString());
    leaf->setValue(datatype::Size2d(1, 1));
    EXPECT_EQ(reasonOf(*leaf), QString());

    // Its limits do not fit single precision: they travel as infinities.
    const Leaf::Traits traits
        = Leaf::Traits::fromVariant(SizeLeaf(root.get(), QStringLiteral("s")).traits(false));
    const QVector2D lo = traits.min().value<QVector2D>();
    const QVector2D hi = traits.max().value<QVector2D>();
    // isinf() accepts either sign, so the sign of x is tested separately.
    EXPECT_TRUE(std::isinf(lo.x()) && lo.x() < 0 && std::isinf(lo.y()));
    EXPECT_TRUE(std::isinf(hi.x()) && hi.x() > 0 && std::isinf(hi.y()));
    EXPECT_EQ(traits.step().value<QVector2D>(), QVector2D(1, 1));
}

TEST_F(StructuredLeaf, PointTexts)
{
    struct Case
    {
        const char* text;
        // The expected result of fromString(), and at the same time whether the log must stay
        // empty.
        bool taken;
        // The point expected afterwards. Refused rows repeat the 9,9,9 that the loop stores first.
        double x, y, z;
    };
    // Commas and semicolons both separate, and a missing third number becomes 0. With spaces alone
    // "1 2 3" loses its 2 and gives 1,3,0, and "abc" is taken as the origin. A trailing space or a
    // fourth number is refused.
    const Case cases[] = {
        { "1,2,3", true, 1, 2, 3 },
        { "1;2;3", true, 1, 2, 3 },
        { " 1 , 2 , 3", true, 1, 2, 3 },
        { "1,2", true, 1, 2, 0 },
        { "1 2 3", true, 1, 3, 0 },
        { "abc", true, 0, 0, 0 },
        { "1,2,3 ", false, 9, 9, 9 },
        { "1,2,3,4", false, 9, 9, 9 },
    };
    auto* leaf = new PointLeaf(root.get(), QStringLiteral("point"));
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No accepted text gives 9,9,9, so each of them is a change and returns true; false can
        // then only mean refused.
        leaf->setValue(datatype::Point3d(9, 9, 9));
        const QStringList lines
            = errorLines([&] { EXPECT_EQ(leaf->fromString(QString::fromUtf8(c.text)), c.taken); });
        EXPECT_EQ(leaf->value(), datatype::Point3d(c.x, c.y, c.z));
        EXPECT_EQ(lines.size(), c.taken ? 0 : 1);
    }
    leaf->setValue(datatype::Point3d(0.1, 2, 1e-5));
    EXPECT_EQ(leaf->toString(), QStringLiteral("0.1,2,1e-05"));
    // 0.1 and 1e-5 both round to 0 in the display text, while the stored text keeps them.
    EXPECT_EQ(leaf->valueString(), QStringLiteral("0,2,0"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(leaf->setValue(datatype::Point3d(nan, 0, 0)));
    // NaN is unequal to itself, so setting the same point again still counts as a change.
    EXPECT_TRUE(leaf->setValue(datatype::Point3d(nan, 0, 0)));
    leaf->setValue(datatype::Point3d());
}

TEST_F(StructuredLeaf, PointHasNoRangeAndNoTraits)
{
    class NoOrigin : public PointLeaf
    {
    public:
        using PointLeaf::PointLeaf;
        // Refuses the default point and nothing else. There is no range to fall back on, so the
        // base class is not asked.
        bool isValidValue(const ValueType& v) const override { return !(v == ValueType()); }
    };
    // Far beyond the limits that other types have, to show that a point is not tested against a
    // range.
    auto* plain = new PointLeaf(root.get(), QStringLiteral("plain"), datatype::Point3d(1e300, -1e300, 0));
    EXPECT_EQ(reasonOf(*plain), QString());
    // An invalid variant stands for having no traits, so callers must test for it before
    // unpacking.
    EXPECT_FALSE(plain->traits(true).isValid());
    EXPECT_FALSE(plain->traits(false).isValid());
    auto* noOrigin = new NoOrigin(root.get(), QStringLiteral("noOrigin"));
    // The rule of the class is still applied without a range, and a new leaf starts at 0,0,0, the
    // very value refused here.
    EXPECT_EQ(reasonOf(*noOrigin), QStringLiteral("noOrigin: \"0,0,0\" is an invalid value"));
    EXPECT_EQ(plain->typeString(), QStringLiteral("Basic:QVector3D"));
    // A variant that holds no point is refused with its reason.
    Transaction guard;
    const QStringList lines = errorLines([&] { EXPECT_FALSE(plain->setVariantValue(QVariant(2.5))); });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NE(lines.at(0).indexOf(QStringLiteral("cannot load value \"2.5\"")), -1) << lines.at(0).toStdString();
    EXPECT_EQ(plain->value(), datatype::Point3d(1e300, -1e300, 0));
}

TEST_F(StructuredLeaf, DateTimeTextsVariantsAndTraits)
{
    auto* leaf = new MomentLeaf(root.get(), QStringLiteral("when"));
    // QString treats null and empty as equal, so these three lines ask only that an unset moment
    // has no text.
    EXPECT_EQ(leaf->toString(), QString());
    EXPECT_EQ(leaf->oldValueString(), QString());
    EXPECT_EQ(leaf->valueString(), QString());
    Transaction guard;
    EXPECT_TRUE(leaf->fromString(QStringLiteral("2013-05-07 14:03:09")));
    EXPECT_EQ(leaf->value().value(), QDateTime(QDate(2013, 5, 7), QTime(14, 3, 9), Qt::LocalTime));
    // A text without the time is no date-time: it replaces a valid value.
    const QStringList lines
        = errorLines([&] { EXPECT_TRUE(leaf->fromString(QStringLiteral("2013-05-07"))); });
    // Unlike the other leaves here, this one logs nothing for a text it cannot read. It stores an
    // invalid moment and reports a change.
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(leaf->value().value().isValid());
    // The leaf is already invalid, so the same text changes nothing this time and returns false.
    EXPECT_FALSE(leaf->fromString(QStringLiteral("2013-05-07")));
    EXPECT_FALSE(leaf->setVariantValue(QVariant(QPoint(1, 2))));
    EXPECT_TRUE(leaf->setVariantValue(QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)))));
    EXPECT_EQ(leaf->toString(), QStringLiteral("2020-01-02 03:04:05"));
    EXPECT_EQ(reasonOf(*leaf), QString());

    const Leaf::Traits traits = Leaf::Traits::fromVariant(leaf->traits(false));
    EXPECT_EQ(traits.precision(), QVariant(50));
    EXPECT_TRUE(traits.step().toDateTime().isNull());
    EXPECT_TRUE(traits.defaultValue().toDateTime().isNull());
    EXPECT_EQ(traits.min().toDateTime(), QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    // Only the date of the upper limit is compared; its time of day is left open.
    EXPECT_EQ(traits.max().toDateTime().date(), QDate(1000000, 1, 1));
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:QDateTime"));
}

} // namespace
