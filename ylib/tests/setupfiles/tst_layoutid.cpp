// The process-wide layout id counter.
#include "ylib/layoutid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Runs first in this executable (nothing else here takes ids).
TEST(LayoutId, StartsAtOneAndCountsUp)
{
    // The literal numbers hold only while no earlier code in the process has taken an id.
    EXPECT_EQ(zel::nextLayoutId(), 1);
    EXPECT_EQ(zel::nextLayoutId(), 2);
    EXPECT_EQ(zel::nextLayoutId(), 3);
}

TEST(LayoutId, ThreadsNeverShareAnId)
{
    constexpr int perThread = 10000;
    const int before = zel::nextLayoutId();
    // Each thread fills a vector of its own, so the counter is all they share.
    std::vector<int> a(perThread), b(perThread);
    auto take = [](std::vector<int>& ids) {
        for (int& id : ids)
            id = zel::nextLayoutId();
    };
    std::thread first(take, std::ref(a));
    std::thread second(take, std::ref(b));
    first.join();
    second.join();
    std::vector<int> all(a);
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end());
    // Sorting has put equal ids side by side, where adjacent_find sees them.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), before + 1);
    // With before = 4 the ids run from 5 to 20004: 20000 different numbers between these ends
    // leave no gap.
    EXPECT_EQ(all.back(), before + 2 * perThread);
    EXPECT_EQ(zel::nextLayoutId(), before + 2 * perThread + 1);
}

} // namespace
