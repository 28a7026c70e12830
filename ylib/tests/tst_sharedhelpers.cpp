/*
 * Checks small value helpers: comparing variants, reading numbers and points from text, converting
 * radians and writing fixed decimals. The parsing and formatting tests run tables of cases, each
 * traced by its text so that a failure names its row. The parsers write through references, so
 * their outputs are preloaded with a marker value that tells "left alone" from "set to zero".
 */
#include "ylib/numbertext.h"
#include "ylib/realparsing.h"
#include "ylib/variantdeepequal.h"

#include <gmock/gmock.h>

#include <QDataStream>
#include <QMetaType>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Has stream operators but no operator==, so two separate variants holding it can be matched only
// through what they write to a stream.
struct Streamed
{
    int value = 0;
};
QDataStream& operator<<(QDataStream& stream, const Streamed& s)
{
    return stream << qint32(s.value);
}
QDataStream& operator>>(QDataStream& stream, Streamed& s)
{
    qint32 v = 0;
    stream >> v;
    s.value = v;
    return stream;
}

} // namespace

// The macro has to stand at global scope, so the unnamed namespace is closed before it and
// reopened after.
Q_DECLARE_METATYPE(Streamed)

namespace {

TEST(VariantDeepEqual, ComparesTypeThenValue)
{
    qRegisterMetaType<Streamed>("Streamed");
    // Must run before the Streamed comparisons: it lets QVariant code find the stream operators at
    // run time.
    qRegisterMetaTypeStreamOperators<Streamed>("Streamed");

    EXPECT_FALSE(zel::variantDeepEqual(QVariant(3), QVariant(3.0)));
    EXPECT_TRUE(zel::variantDeepEqual(QVariant(QStringLiteral("a")), QVariant(QStringLiteral("a"))));
    EXPECT_FALSE(zel::variantDeepEqual(QVariant(QStringLiteral("a")), QVariant(QStringLiteral("b"))));
    EXPECT_TRUE(zel::variantDeepEqual(QVariant(), QVariant()));

    EXPECT_TRUE(
        zel::variantDeepEqual(QVariant::fromValue(Streamed { 4 }), QVariant::fromValue(Streamed { 4 })));
    EXPECT_FALSE(
        zel::variantDeepEqual(QVariant::fromValue(Streamed { 4 }), QVariant::fromValue(Streamed { 5 })));
    // Both hold the number 4, yet the types differ, and type is compared first.
    EXPECT_FALSE(zel::variantDeepEqual(QVariant::fromValue(Streamed { 4 }), QVariant(4)));
}

TEST(ParseReal, FollowsTheStreamRules)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    const double untouched = -42.5;
    const Case cases[] = {
        { " 2.5mm", 2.5 },
        { "abc", 0.0 },
        { "", untouched },
        { "   ", untouched },
        { "1e999", DBL_MAX },
        { "-1e999", -DBL_MAX },
        { "-3,7", -3.0 },
        { "1e-3", 0.001 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = untouched;
        // The result is true for every row, even "abc", so only the value tells the cases apart:
        // text with no number gives 0, blank text leaves -42.5, and overflow is clamped to the
        // largest double.
        EXPECT_TRUE(zel::datatype::parseReal(value, QString::fromLatin1(c.text)));
        EXPECT_EQ(value, c.expected);
    }
}

TEST(ParsePoint3d, ReadsThreeNumbersWithAnySeparators)
{
    struct Case
    {
        const char* text;
        double x, y, z;
        bool result;
    };
    const double u = 9.0; // the value before the call
    // The result turns on what follows the third number: "1,2,3x" and even a trailing space give
    // false though all three values are stored. Text that ends early is accepted, so "1,2" leaves
    // z at 9, while "abc" sets x to 0 and stops there.
    const Case cases[] = {
        { "1,2,3", 1, 2, 3, true },
        { "1; 2; 3", 1, 2, 3, true },
        { "1x2y3", 1, 2, 3, true },
        { "1,2,3x", 1, 2, 3, false },
        { "1,2,3 ", 1, 2, 3, false },
        { "1,2", 1, 2, u, true },
        { "abc", 0, u, u, true },
        { "", u, u, u, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double x = u, y = u, z = u;
        EXPECT_EQ(zel::datatype::parsePoint3d(x, y, z, QString::fromLatin1(c.text)), c.result);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
    }
}

TEST(RadiansToDegrees, UsesOneEightyOverPi)
{
    EXPECT_DOUBLE_EQ(zel::datatype::radiansToDegrees(M_PI), 180.0);
    EXPECT_EQ(zel::datatype::radiansToDegrees(1.0), 57.29577951308232);
}

// Every shown real value is written one way: fixed decimals and no sign on
// a value that shows as zero.
TEST(FixedText, ShowsNoSignOnAValueThatRoundsToZero)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    // The sign goes by the digits shown: -0.004 at two decimals becomes "0.00", but -0.005001
    // rounds to "-0.01" and keeps it. A negative count acts as zero decimals, so 2.4 with -1 gives
    // "2".
    const Case cases[] = {
        { -0.004, 2, "0.00" }, { -0.0, 2, "0.00" }, { -0.0, 0, "0" }, { -0.4, 0, "0" }, { -0.04, 1, "0.0" },
        { -0.005001, 2, "-0.01" }, { -12.5, 1, "-12.5" }, { 0.004, 2, "0.00" }, { 3.14159, 3, "3.142" },
        { 2.4, -1, "2" }, { -1e-300, 3, "0.000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zel::datatype::fixedText(c.value, c.decimals), QLatin1String(c.text));
    }
    EXPECT_EQ(zel::datatype::fixedText(-std::numeric_limits<double>::infinity(), 2), QLatin1String("-inf"));
}

} // namespace
