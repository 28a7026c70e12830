#include "config/inspection/userstate.h"

#include "enums/tests/enumerationcheck.h"

#include <gtest/gtest.h>

using zel::enums::UserState;

TEST(UserState, tableAndRegistration)
{
    enumtest::checkEnumeration<UserState>(
        "zel::enums::UserState::E", 4, { "Stop", "Play", "Pause", "Record", "Analysis" });
}

TEST(UserState, analysisIsBeyondTheValueCount)
{
    // Files store "Analysis"; it reads as 4, which the leaf value counts as
    // out of range.
    UserState::E state = UserState::Stop;
    ASSERT_TRUE(UserState::Value::fromString(state, QStringLiteral("Analysis")));
    EXPECT_EQ(int(state), 4);
    EXPECT_EQ(UserState::Value(state).toString(), QStringLiteral("enums::UserState::E::4(BAD)"));
    EXPECT_EQ(UserState::Value(UserState::Record).toString(), QStringLiteral("Record"));
    // A variant of it is still a valid registered value with its text.
    const zel::enums::EnumValue value(QVariant::fromValue(state));
    EXPECT_TRUE(value.isValid());
    EXPECT_EQ(value.text(), QStringLiteral("Analysis"));
}
