// The address index and the ordered set built on it, against plain models:
// a random run of insertions and removals must leave the same members in the
// same order, across the switch from the small form to the indexed one and
// across squeezes.
#include "paramsys/addressindex.h"
#include "paramsys/orderedparamset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using zel::param::AddressIndex;
using zel::param::OrderedParamSet;
using zel::param::Param;

namespace {

// Distinct fake addresses; the set never dereferences them.
Param* fake(size_t i)
{
    static std::vector<char> arena(1 << 16);
    return reinterpret_cast<Param*>(arena.data() + 8 * (i % (arena.size() / 8)));
}

std::vector<Param*> members(const OrderedParamSet& set)
{
    std::vector<Param*> out;
    for (Param* p : set)
        out.push_back(p);
    return out;
}

} // namespace

TEST(AddressIndexTest, RandomRunMatchesAMap)
{
    std::mt19937 random(7);
    AddressIndex index;
    std::map<const void*, quint32> model;
    for (int step = 0; step < 200000; ++step) {
        // Few keys, so erasing shifts long runs of colliding keys.
        const void* key = fake(random() % 3000);
        const quint32 value = quint32(step);
        switch (random() % 3) {
        case 0:
            ASSERT_EQ(index.insert(key, value), model.emplace(key, value).second);
            break;
        case 1:
            index.set(key, value);
            model[key] = value;
            break;
        default:
            ASSERT_EQ(index.erase(key), model.erase(key) == 1);
        }
    }
    ASSERT_EQ(index.size(), int(model.size()));
    for (size_t i = 0; i < 3000; ++i) {
        quint32 value = 0;
        const auto it = model.find(fake(i));
        ASSERT_EQ(index.find(fake(i), &value), it != model.end());
        if (it != model.end()) {
            EXPECT_EQ(value, it->second);
        }
    }
    EXPECT_FALSE(index.insert(nullptr, 1));
    EXPECT_FALSE(index.find(nullptr));
}

TEST(OrderedParamSetTest, RandomRunKeepsInsertionOrder)
{
    // Sizes within the set's own two slots, below, at and far above the
    // point where the index is added.
    for (const size_t keys : { 2u, 5u, 9u, 40u, 2000u }) {
        SCOPED_TRACE(keys);
        std::mt19937 random(11);
        OrderedParamSet set;
        std::vector<Param*> model;
        for (int step = 0; step < 40000; ++step) {
            // Now and then emptied whole, as the transaction's set is, and
            // filled again into the table it kept.
            if (step % 4999 == 4998) {
                set.clear();
                model.clear();
                ASSERT_TRUE(set.isEmpty());
                ASSERT_FALSE(set.contains(fake(0)));
            }
            Param* p = fake(random() % keys);
            const auto it = std::find(model.begin(), model.end(), p);
            // The version moves with every change, and only then.
            const quint64 version = set.version();
            if (random() % 2) {
                ASSERT_EQ(set.insert(p), it == model.end());
                ASSERT_EQ(set.version() != version, it == model.end());
                if (it == model.end())
                    model.push_back(p);
            } else {
                ASSERT_EQ(set.remove(p), it != model.end());
                ASSERT_EQ(set.version() != version, it != model.end());
                if (it != model.end())
                    model.erase(it);
            }
            if (step % 97 == 0) {
                ASSERT_EQ(members(set), model);
                ASSERT_EQ(set.first(), model.empty() ? nullptr : model.front());
            }
        }
        EXPECT_EQ(set.size(), int(model.size()));
        const auto list = set.toList();
        EXPECT_EQ(std::vector<Param*>(list.begin(), list.end()), model);
    }
}

TEST(OrderedParamSetTest, EmptyingFromTheFrontKeepsTheRestInOrder)
{
    OrderedParamSet set;
    for (size_t i = 0; i < 100; ++i)
        set.insert(fake(i));
    for (size_t i = 0; i < 100; ++i) {
        ASSERT_EQ(set.first(), fake(i));
        ASSERT_TRUE(set.contains(fake(99)));
        ASSERT_TRUE(set.remove(set.first()));
        ASSERT_FALSE(set.contains(fake(i)));
    }
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(set.first(), nullptr);
    EXPECT_EQ(set.begin(), set.end());
    EXPECT_FALSE(set.insert(nullptr));
}
