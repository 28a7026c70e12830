/*
 * Checks the value types built on BaseType, together with sizes and points. Double-valued types
 * share one tolerant comparison and one text form with 15 significant digits, while the other
 * types compare exactly. Later tests cover unit selection for byte counts, the pairwise comparison
 * of sizes, and point parsing that can change its target even when it reports failure.
 */
#include "enums/basetype.h"
#include "enums/datatype.h"

#include <gtest/gtest.h>

#include <QHostAddress>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace zel;
using namespace zel::datatype;

// The allowed difference scales with the values: 5e-13 of 1e300 passes, 1e-10 of 1.0 does not.
// Against zero a fixed limit of 1e-12 applies, and the limit itself still counts as equal.
// Equality is not transitive: 0 equals both 1e-13 and 2e-13, yet those two differ from each other,
// so these types don't suit code that needs strict equivalence. Unlike plain doubles, equal
// infinities compare as different.
TEST(BaseTypeDouble, relativeToleranceWithAbsoluteFloorAtZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double a;
        double b;
        bool equal;
    };
    const Case cases[] = {
        { 3.0000000000001, 3.0, true },
        { 1.0000000001, 1.0, false },
        { 0.0, 1e-13, true },
        { 0.0, 1e-12, true },
        { 0.0, 1.1e-12, false },
        { 1e-13, 2e-13, false },
        { 1e300, 1e300 * (1 + 5e-13), true },
        { -180.0, 180.0, false },
        { -0.0, 0.0, true },
        { nan, nan, false },
        { nan, 1.0, false },
        { inf, inf, false },
        { -inf, -inf, false },
        // Opposite infinities are no closer than any other pair of them.
        { inf, -inf, false },
        { inf, DBL_MAX, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Length(c.a) == Length(c.b), c.equal);
        EXPECT_EQ(Length(c.a) != Length(c.b), !c.equal);
        EXPECT_EQ(Length(c.a) == c.b, c.equal);
        EXPECT_EQ(c.b == Length(c.a), c.equal);
        EXPECT_EQ(Length(c.a) != c.b, !c.equal);
        // The arguments are swapped here, so the rule must give the same answer in either order.
        EXPECT_EQ(BaseType<double>::equal(c.b, c.a), c.equal);
    }
}

TEST(BaseTypeDouble, comparesWithIntegersAsDoubles)
{
    EXPECT_TRUE(Angle(270.0) == 270);
    // The literal has more digits than a double can hold and rounds to exactly -90.
    EXPECT_TRUE(Angle(-90.0000000000000001) == -90);
    // Angles are compared as plain numbers without wrapping, so 180 and -180 differ although they
    // point the same way.
    EXPECT_FALSE(Angle(180.0) == -180);
    EXPECT_TRUE(Angle(180.0) != -180);
    EXPECT_TRUE(270 == Angle(270.0));
    // Any two double-valued types compare by the same rule.
    EXPECT_TRUE(Angle(5.0) == Length(5.0));
}

TEST(BaseType, texts)
{
    EXPECT_EQ(BaseType<double>(0.1).toString(), QStringLiteral("0.1"));
    EXPECT_EQ(BaseType<double>(1.0 / 3.0).toString(), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(BaseType<double>(1e9).toString(), QStringLiteral("1000000000"));
    // With 15 significant digits, 1e16 is too long for plain notation and switches to an exponent,
    // while 1e9 still fits.
    EXPECT_EQ(BaseType<double>(1e16).toString(), QStringLiteral("1e+16"));
    EXPECT_EQ(BaseType<double>(-2.5).toString(), QStringLiteral("-2.5"));
    EXPECT_EQ(Velocity(5.92).toString(), QStringLiteral("5.92"));
    EXPECT_EQ(BaseType<bool>(true).toString(), QStringLiteral("true"));
    EXPECT_EQ(BaseType<bool>(false).toString(), QStringLiteral("false"));
    EXPECT_EQ(BaseType<int>(-42).toString(), QStringLiteral("-42"));
    EXPECT_EQ(Index(4294967295u).toString(), QStringLiteral("4294967295"));
    EXPECT_EQ(IntegerIndex(-1).toString(), QStringLiteral("-1"));
    EXPECT_EQ(BaseType<QString>(QStringLiteral("a %1 text")).toString(), QStringLiteral("a %1 text"));
    EXPECT_EQ(BaseType<QString>::toString(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(BaseType<QHostAddress>(QHostAddress(QStringLiteral("192.168.1.10"))).toString(),
        QStringLiteral("192.168.1.10"));
    // The text stops at whole seconds, so the 250 milliseconds are lost. A null date gives an
    // empty text.
    EXPECT_EQ(DateTime(QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9, 250))).toString(),
        QStringLiteral("2021-03-05 14:07:09"));
    EXPECT_EQ(DateTime().toString(), QString());
}

TEST(BaseType, defaultsAndExactComparisonOfOtherTypes)
{
    EXPECT_EQ(Length().value(), 0.0);
    EXPECT_EQ(Index().value(), 0u);
    EXPECT_FALSE(BaseType<bool>().value());
    EXPECT_TRUE(BaseType<QString>().value().isEmpty());
    EXPECT_TRUE(DateTime().value().isNull());
    EXPECT_TRUE(Index(3) == Index(3));
    EXPECT_TRUE(Index(3) != Index(4));
    EXPECT_TRUE(BaseType<QString>(QStringLiteral("a")) != BaseType<QString>(QStringLiteral("A")));
}

TEST(Angle, radians)
{
    EXPECT_DOUBLE_EQ(Angle(180.0).toRadians(), 3.141592653589793);
    // An exact comparison, so the conversion has to round just as one multiplication by this
    // constant does.
    EXPECT_EQ(Angle(180.0).toRadians(), 180.0 * 0.017453292519943295);
    EXPECT_NEAR(Angle::fromRadians(M_PI).value(), 180.0, 1e-12);
}

TEST(DataSize, bestUnit)
{
    struct Case
    {
        double bytes;
        int unit;
    };
    const double k = 1024.0;
    // The result moves up once the size reaches 1500 of the current unit, not 1024: 1499 bytes
    // stay at 30 and 1500 give 31. It stops at 34 however large the size is. Negative sizes and
    // NaN give 30.
    const Case cases[] = { { 0, 30 }, { -5, 30 }, { 1499, 30 }, { 1500, 31 }, { 1500 * k - 1, 31 },
        { 1500 * k, 32 }, { 1500 * k * k, 33 }, { 1500 * k * k * k, 34 }, { 1e30, 34 },
        { std::numeric_limits<double>::quiet_NaN(), 30 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DataSize::bestUnit(DataSize(c.bytes)), c.unit);
    }
}

TEST(Size2d, textKeepsFullPrecision)
{
    EXPECT_EQ(Size2d(0.5, 1234567).toString(), QStringLiteral("0.5,1234567"));
    EXPECT_EQ(Size2d(1234567.891, 0.5).toString(), QStringLiteral("1234567.891,0.5"));
    EXPECT_EQ(Size2d(1.0 / 3.0, -1e20).toString(), QStringLiteral("0.333333333333333,-1e+20"));
    EXPECT_EQ(Size2d().toString(), QStringLiteral("0,0"));
}

// Apart from equal sizes, both dimensions must lie on the same side of the limit: 11,20 is not >=
// 10,20 because the second is only equal. A size such as 9,21 is neither <= nor >=, so a false <=
// does not imply a larger size.
TEST(Size2d, orderOfRangeChecks)
{
    const Size2d limit(10, 20);
    EXPECT_TRUE(Size2d(10, 20) == limit);
    EXPECT_FALSE(Size2d(10, 20.0000000001) == limit);
    EXPECT_TRUE(Size2d(11, 21) >= limit);
    EXPECT_FALSE(Size2d(11, 20) >= limit);
    EXPECT_TRUE(Size2d(10, 20) >= limit);
    EXPECT_TRUE(Size2d(9, 19) <= limit);
    EXPECT_FALSE(Size2d(9, 20) <= limit);
    EXPECT_FALSE(Size2d(9, 21) <= limit);
    EXPECT_FALSE(Size2d(9, 21) >= limit);
}

TEST(Point3d, textAndParsing)
{
    EXPECT_EQ(Point3d(1, -2.5, 1.0 / 3.0).toString(), QStringLiteral("1,-2.5,0.333333333333333"));
    EXPECT_EQ(Point3d(1234567.891, 0, 1e-7).toString(), QStringLiteral("1234567.891,0,1e-07"));

    struct Case
    {
        const char* text;
        bool ok;
        Point3d expected;
    };
    // Starting from 7,8,9 shows which coordinates were written. "1,2" succeeds and keeps z at 9,
    // and "abc" succeeds with x set to 0. "1,2,3x" fails, yet all three coordinates have been
    // replaced, so a caller that needs the old point must keep a copy.
    const Point3d start(7, 8, 9);
    const Case cases[] = { { "1,2,3", true, { 1, 2, 3 } }, { "1; 2; 3", true, { 1, 2, 3 } },
        { "1,2,3x", false, { 1, 2, 3 } }, { "1,2,3 ", false, { 1, 2, 3 } }, { "1,2", true, { 1, 2, 9 } },
        { "abc", true, { 0, 8, 9 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Point3d p = start;
        EXPECT_EQ(p.fromString(QString::fromLatin1(c.text)), c.ok);
        EXPECT_EQ(p.x(), c.expected.x());
        EXPECT_EQ(p.y(), c.expected.y());
        EXPECT_EQ(p.z(), c.expected.z());
    }

    // A stored point with up to 15 significant digits reads back unchanged.
    const Point3d stored(0.1, 1234567.891, -98765.4321012345);
    Point3d back;
    EXPECT_TRUE(back.fromString(stored.toString()));
    EXPECT_TRUE(back == stored);
}
