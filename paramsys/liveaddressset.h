// The addresses of the parameters alive in this process, for the test that
// an address read from a document designates one of them.
//
// Parameters are made and destroyed in runs, next to each other in memory
// (a cursor's hundred leaves, a view's options). The set keeps one bit per
// 8-byte word of every 64 KiB page that holds one of them, so that a run of
// insertions or removals touches one page entry and one cache line, where a
// table hashed by address touched a random line of a table as large as the
// parameter count for each of them. A parameter with its private parts and
// names takes about a kilobyte: pages of 4 KiB made the page index itself
// as large as the cache for a session's parameters, and a new page was
// asked for every few of them.
#pragma once

#include "paramsys/addressindex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zel {
namespace param {

class LiveAddressSet
{
public:
    // Adds the address; false when it is there already, or not 8-byte
    // aligned, or in the first page (no object with a pointer member is
    // there).
    bool insert(const void* address);
    // Removes the address; false when it was not there.
    bool erase(const void* address);
    bool contains(const void* address) const;
    int size() const { return mCount; }
    // Pages that hold at least one address.
    int pages() const { return mPageIndex.size(); }

    // The bytes of one page, aligned to its size.
    static constexpr std::uintptr_t kPageBytes = std::uintptr_t(1) << 16;
    // How many pages the set remembers as asked last (see mRecent).
    static constexpr int kRecentPages = 64;

private:
    static constexpr int kPageShift = 16;
    static_assert(kPageBytes == std::uintptr_t(1) << kPageShift);
    static constexpr int kWordShift = 3;
    static constexpr int kBitsPerPage = 1 << (kPageShift - kWordShift);

    struct Page
    {
        std::array<std::uint64_t, kBitsPerPage / 64> bits;
        int count;
    };

    static const void* pageOf(const void* address)
    {
        return reinterpret_cast<const void*>(
            reinterpret_cast<std::uintptr_t>(address) & ~((std::uintptr_t(1) << kPageShift) - 1));
    }
    static unsigned bitOf(const void* address)
    {
        return unsigned((reinterpret_cast<std::uintptr_t>(address) >> kWordShift) & (kBitsPerPage - 1));
    }
    static bool storable(const void* address)
    {
        const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(address);
        return (value >> kPageShift) != 0 && (value & ((1u << kWordShift) - 1)) == 0;
    }
    // The pages asked last, one entry per page number modulo kRecentPages:
    // the objects of a parameter and its neighbours lie on a handful of
    // pages, and the index of every page in use is too large to stay in the
    // cache while a sheet of views is made.
    struct Recent
    {
        const void* page;
        quint32 slot;
    };
    static size_t recentOf(const void* page)
    {
        return size_t(reinterpret_cast<std::uintptr_t>(page) >> kPageShift) & (kRecentPages - 1);
    }
    // The slot of the page's bits in mPages, or -1.
    qint64 find(const void* page) const;
    void remember(const void* page, quint32 slot) const { mRecent[recentOf(page)] = Recent{page, slot}; }

    AddressIndex mPageIndex; // page -> its bits in mPages
    std::vector<Page> mPages;
    std::vector<quint32> mFreePages;
    mutable std::array<Recent, kRecentPages> mRecent {};
    int mCount = 0;
};

} // namespace param
} // namespace zel
