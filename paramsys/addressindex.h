// An index from addresses to small numbers, for the parameter system's
// membership tests: the live-parameter registry and the position of a
// parameter in a large ordered set.
//
// Open addressing with linear probing in a power-of-two table: a look-up is
// one multiply and, most often, one cache line, and an insertion allocates
// nothing until the table grows. Node-based hash containers spent more time
// allocating and dividing than the parameter system spent on its own work.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace zel {
namespace param {

class AddressIndex
{
public:
    // Adds key with value; false (and no change) when key is already there.
    bool insert(const void* key, quint32 value);
    // Adds key or replaces its value.
    void set(const void* key, quint32 value);
    // Whether key is there; its value in *value when given.
    bool find(const void* key, quint32* value = nullptr) const;
    // Removes key; false when it was not there.
    bool erase(const void* key);
    int size() const { return mCount; }
    // Slots in the table (twice the keys it holds before it grows, or more).
    int capacity() const { return int(mSlots.size()); }
    void clear();
    // Empties the table and keeps its room.
    void wipe();
    // Room for count keys without growing.
    void reserve(int count);

private:
    struct Slot
    {
        const void* key;
        quint32 value;
    };
    // Fibonacci hashing of the address without its alignment bits: the top
    // bits of the product, which spread the nearby addresses of objects
    // allocated one after another evenly over the table.
    size_t home(const void* key) const
    {
        const std::uint64_t x = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 4;
        return size_t((x * 0x9e3779b97f4a7c15ULL) >> mShift);
    }
    // The slot of key, or of the empty slot where it would go.
    size_t probe(const void* key) const;
    void rehash(size_t capacity);

    std::vector<Slot> mSlots;
    size_t mMask = 0;
    int mShift = 64;
    int mCount = 0;
};

} // namespace param
} // namespace zel
