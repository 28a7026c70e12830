// The set of live parameter addresses against a plain model: runs of
// neighbouring addresses and scattered ones, pages emptied and used again,
// pages asked in turn that the set remembers in one place,
// and the addresses no object can have; then the registry it serves, through
// parameters made and destroyed.
#include "paramsys/liveaddressset.h"
#include "paramsys/param.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <vector>

using zel::param::LiveAddressSet;
using zel::param::Param;

TEST(LiveAddressSetTest, RandomRunMatchesASet)
{
    // Three pages' worth of neighbouring words and a few far pages, so that
    // pages fill, empty and come back.
    constexpr size_t page = LiveAddressSet::kPageBytes;
    constexpr size_t words = page / 8;
    alignas(page) static char arena[page * 8];
    const auto address = [](size_t word) -> const void* {
        const size_t near = word % (3 * words);
        return arena + (word < 3 * words ? near * 8 : page * (3 + word % 5) + (word % 7) * 8);
    };
    std::mt19937 random(11);
    LiveAddressSet set;
    std::set<const void*> model;
    for (int step = 0; step < 200000; ++step) {
        const void* key = address(random() % (3 * words + 40));
        if (random() % 2) {
            ASSERT_EQ(set.insert(key), model.insert(key).second);
        } else {
            ASSERT_EQ(set.erase(key), model.erase(key) == 1);
        }
        ASSERT_EQ(set.size(), int(model.size()));
        const void* probe = address(random() % (3 * words + 40));
        ASSERT_EQ(set.contains(probe), model.count(probe) == 1);
    }
    for (const void* key : std::set<const void*>(model))
        ASSERT_TRUE(set.erase(key));
    EXPECT_EQ(set.size(), 0);
    EXPECT_EQ(set.pages(), 0);
}

TEST(LiveAddressSetTest, PagesAskedInTurnKeepTheirOwnWords)
{
    // Pages whose numbers are a power of two apart share the entry in which
    // the set remembers a page it asked for: asked in turn, emptied and used
    // again (three words a page, so pages empty often), each must still
    // answer for its own words only. The addresses
    // are never read, so they need no memory behind them.
    struct Case
    {
        const char* what;
        std::uintptr_t pageStride;
    };
    const Case cases[] = {
        { "neighbouring pages", 1 },
        { "pages a remembered set apart", LiveAddressSet::kRecentPages },
        { "pages far apart", 4096 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto address = [&](unsigned key) -> const void* {
            const std::uintptr_t page = 0x1000 + (key % 6) * c.pageStride;
            return reinterpret_cast<const void*>(page * LiveAddressSet::kPageBytes + (key / 6 % 3) * 8);
        };
        std::mt19937 random(5);
        LiveAddressSet set;
        std::set<const void*> model;
        for (int step = 0; step < 20000; ++step) {
            const void* key = address(random() % 18);
            if (random() % 2) {
                ASSERT_EQ(set.insert(key), model.insert(key).second);
            } else {
                ASSERT_EQ(set.erase(key), model.erase(key) == 1);
            }
            ASSERT_EQ(set.contains(key), model.count(key) == 1);
            std::set<std::uintptr_t> pages;
            for (const void* held : model)
                pages.insert(reinterpret_cast<std::uintptr_t>(held) / LiveAddressSet::kPageBytes);
            ASSERT_EQ(set.pages(), int(pages.size()));
        }
        for (unsigned probe = 0; probe < 18; ++probe)
            ASSERT_EQ(set.contains(address(probe)), model.count(address(probe)) == 1);
        EXPECT_EQ(set.size(), int(model.size()));
        for (const void* key : std::set<const void*>(model))
            ASSERT_TRUE(set.erase(key));
        EXPECT_EQ(set.pages(), 0);
    }
}

TEST(LiveAddressSetTest, RefusesAddressesNoObjectHas)
{
    alignas(LiveAddressSet::kPageBytes) static char arena[2 * LiveAddressSet::kPageBytes];
    LiveAddressSet set;
    ASSERT_TRUE(set.insert(arena + 16));
    struct Case
    {
        const char* what;
        const void* address;
    };
    const Case cases[] = {
        { "null", nullptr },
        { "first page", reinterpret_cast<const void*>(std::uintptr_t(64)) },
        { "unaligned beside a member", arena + 17 },
        { "unaligned", arena + 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(set.insert(c.address));
        EXPECT_FALSE(set.contains(c.address));
        EXPECT_FALSE(set.erase(c.address));
    }
    EXPECT_TRUE(set.contains(arena + 16));
    EXPECT_EQ(set.size(), 1);
}

TEST(LiveAddressSetTest, RegistryKnowsLiveParametersOnly)
{
    auto root = std::make_unique<Param>(nullptr, QStringLiteral("root"));
    std::vector<Param*> children;
    for (int i = 0; i < 300; ++i)
        children.push_back(new Param(root.get(), QStringLiteral("c%1").arg(i)));
    for (Param* child : children)
        ASSERT_TRUE(Param::isLiveParam(child));
    const void* gone = children[150];
    delete children[150];
    EXPECT_FALSE(Param::isLiveParam(gone));
    EXPECT_TRUE(Param::isLiveParam(children[149]));
    EXPECT_TRUE(Param::isLiveParam(children[151]));
    const void* rootAddress = root.get();
    root.reset();
    EXPECT_FALSE(Param::isLiveParam(rootAddress));
    EXPECT_FALSE(Param::isLiveParam(children[0]));
}
