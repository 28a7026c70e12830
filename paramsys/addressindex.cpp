#include "paramsys/addressindex.h"

#include <algorithm>

namespace zel {
namespace param {

size_t AddressIndex::probe(const void* key) const
{
    size_t i = home(key);
    while (mSlots[i].key && mSlots[i].key != key)
        i = (i + 1) & mMask;
    return i;
}

bool AddressIndex::insert(const void* key, quint32 value)
{
    if (!key)
        return false;
    // At most half full, so probes stay short and an empty slot always ends one.
    if (size_t(mCount + 1) * 2 > mSlots.size())
        rehash(mSlots.empty() ? 16 : mSlots.size() * 2);
    const size_t i = probe(key);
    if (mSlots[i].key)
        return false;
    mSlots[i] = Slot{key, value};
    ++mCount;
    return true;
}

void AddressIndex::set(const void* key, quint32 value)
{
    if (!insert(key, value) && key)
        mSlots[probe(key)].value = value;
}

bool AddressIndex::find(const void* key, quint32* value) const
{
    if (!key || mSlots.empty())
        return false;
    const Slot& slot = mSlots[probe(key)];
    if (!slot.key)
        return false;
    if (value)
        *value = slot.value;
    return true;
}

bool AddressIndex::erase(const void* key)
{
    if (!key || mSlots.empty())
        return false;
    size_t hole = probe(key);
    if (!mSlots[hole].key)
        return false;
    // Backward shift: the keys after the hole that probed past it move back,
    // so no tombstone is left and look-ups still stop at the first empty slot.
    size_t next = hole;
    for (;;) {
        next = (next + 1) & mMask;
        if (!mSlots[next].key)
            break;
        const size_t want = home(mSlots[next].key);
        // The key may fill the hole when its home is not cyclically within
        // (hole, next].
        const bool between = hole <= next ? (want > hole && want <= next) : (want > hole || want <= next);
        if (!between) {
            mSlots[hole] = mSlots[next];
            hole = next;
        }
    }
    mSlots[hole] = Slot{nullptr, 0};
    --mCount;
    return true;
}

void AddressIndex::clear()
{
    mSlots.clear();
    mMask = 0;
    mShift = 64;
    mCount = 0;
}

void AddressIndex::wipe()
{
    std::fill(mSlots.begin(), mSlots.end(), Slot{nullptr, 0});
    mCount = 0;
}

void AddressIndex::reserve(int count)
{
    size_t capacity = 16;
    while (capacity < size_t(count) * 2)
        capacity *= 2;
    if (capacity > mSlots.size())
        rehash(capacity);
}

void AddressIndex::rehash(size_t capacity)
{
    std::vector<Slot> old(capacity, Slot{nullptr, 0});
    old.swap(mSlots);
    mMask = capacity - 1;
    mShift = 64;
    for (size_t c = capacity; c > 1; c >>= 1)
        --mShift;
    for (const Slot& slot : old) {
        if (slot.key)
            mSlots[probe(slot.key)] = slot;
    }
}

} // namespace param
} // namespace zel
