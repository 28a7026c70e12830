/*
 * Checks the cursor names kept in cursorTypeAliases in both directions. Several names may lead to
 * one value, but each value is written under a single name, and that name must read back as the
 * same value. Lookup expects text that is already normalised, so display texts go through
 * normalized() first.
 */
#include "enums/cursortypealiases.h"

#include <gtest/gtest.h>

using namespace zel::enums;

TEST(CursorTypeAliases, oldAndNewNamesResolve)
{
    struct Case
    {
        const char* name;
        int type;
    };
    // Value 6 has three names and value 9 has four, so old spellings such as "square" and "tofd"
    // still resolve.
    const Case cases[]
        = { { "master", 0 }, { "cartesian", 1 }, { "corrected", 2 }, { "angular", 3 }, { "freehand", 4 },
              { "gate", 5 }, { "square", 6 }, { "squarebox", 6 }, { "box", 6 }, { "angularbox", 7 },
              { "correctedbox", 8 }, { "tofd", 9 }, { "tofdcursor", 9 }, { "hyperbolic", 9 }, { "hyper", 9 },
              { "frame", 10 }, { "frameextractor", 10 }, { "cartesianextractor", 11 }, { "tcgcursor", 12 },
              { "daccursor", 13 }, { "dgscursor", 14 }, { "iftgate", 15 }, { "crosshair", 16 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = cursorTypeAliases.value(QString::fromLatin1(c.name));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(int(*value), c.type);
    }
    // The lookup doesn't normalise by itself: "Box" and "square box" miss although "box" and
    // "squarebox" are known.
    for (const char* name : { "", "Box", "square box", "cursor", "boxes" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(cursorTypeAliases.value(QString::fromLatin1(name)).has_value());
    }
}

TEST(CursorTypeAliases, everyDisplayTextNormalisesToItsValue)
{
    // The index into the display texts is the expected value, so "Corrected Box" at 8 becomes
    // "correctedbox" and must give 8.
    for (int v = 0; v < CursorType::strings.size(); ++v) {
        SCOPED_TRACE(CursorType::strings.at(v).toStdString());
        const auto value = cursorTypeAliases.value(CursorTypeAliases::normalized(CursorType::strings.at(v)));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(int(*value), v);
    }
    EXPECT_EQ(CursorTypeAliases::normalized(QStringLiteral(" Angular-BOX ")), QStringLiteral("angularbox"));
    EXPECT_EQ(CursorTypeAliases::normalized(QStringLiteral("Cross hair")), QStringLiteral("crosshair"));
}

TEST(CursorTypeAliases, writtenNames)
{
    // One name per value, in value order. Value 9 is written as "hyper", although "hyperbolic" is
    // read as well.
    const char* const names[] = { "master", "cartesian", "corrected", "angular", "freehand", "gate", "box",
        "angularbox", "correctedbox", "hyper", "frameextractor", "cartesianextractor", "tcgcursor",
        "daccursor", "dgscursor", "iftgate", "crosshair" };
    for (int v = 0; v < 17; ++v) {
        EXPECT_EQ(cursorTypeAliases.name(v), QString::fromLatin1(names[v])) << v;
        // Every written name reads back as its value.
        EXPECT_EQ(int(cursorTypeAliases.value(cursorTypeAliases.name(v)).value_or(CursorType::E(-1))), v);
    }
    EXPECT_TRUE(cursorTypeAliases.name(17).isEmpty());
    EXPECT_TRUE(cursorTypeAliases.name(-1).isEmpty());
}
