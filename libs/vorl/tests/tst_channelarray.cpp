/*
 * Checks how ChannelArray packs a channel's active bit, mux and delay into one 16-bit word, and
 * that refused quantities change nothing.
 */
#include "vorl/channelarray.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

using zel::vorl::ChannelArray;

TEST(ChannelArray, ActivatesElementsOnTheirWordAndMux)
{
    ChannelArray array;
    EXPECT_EQ(array.size(), 32);
    EXPECT_EQ(array.maxDelay(), 0u);
    array[5] = 0x0123;
    array.activateCh(37, 16);
    // 37 / 16 gives mux 2, held from bit 12 up: 0x8000 + 0x2000 + the delay 0x123.
    EXPECT_EQ(array[5], 0xA123); // active, mux 2, delay kept
    array.activateCh(5, 16);
    EXPECT_EQ(array[5], 0x8123);
    array.activateCh(130, 16); // quotient 8 wraps to mux 0
    EXPECT_EQ(array[2], 0x8000);
    array[9] = 0xFFFF;
    // Only the low 12 bits count as delay, so 0xFFFF reads as 4095.
    EXPECT_EQ(array.maxDelay(), 4095u);

    const ChannelArray copy = array;
    array[9] = 0;
    EXPECT_EQ(copy[9], 0xFFFF);

    array.reset();
    EXPECT_EQ(array.size(), 32);
    EXPECT_EQ(array, ChannelArray());
}

TEST(ChannelArray, RefusesChannelQuantitiesItCannotHold)
{
    ChannelArray array;
    EXPECT_THROW(array.activateCh(3, 0), zel::Exception);
    EXPECT_THROW(array.activateCh(40, 64), zel::Exception);
    EXPECT_EQ(array, ChannelArray());
}
