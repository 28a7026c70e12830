/*
 * Keeps a two-level bitmap: an address's page leads through a small direct-mapped cache, then the
 * page index, to a slot in mPages, and its offset picks one bit there. Insertion and removal keep
 * the bit, the page's count and the total in step. Lookups fill the cache too, so even contains()
 * changes shared state.
 */
#include "paramsys/liveaddressset.h"

namespace zel {
namespace param {

qint64 LiveAddressSet::find(const void* page) const
{
    const Recent& recent = mRecent[recentOf(page)];
    // An unused entry holds a null page, which cannot match: storable() has already refused
    // addresses in the first page.
    if (recent.page == page)
        return recent.slot;
    quint32 slot = 0;
    if (!mPageIndex.find(page, &slot))
        return -1;
    remember(page, slot);
    return slot;
}

bool LiveAddressSet::insert(const void* address)
{
    if (!storable(address))
        return false;
    const void* page = pageOf(address);
    const qint64 found = find(page);
    Page* bits = found < 0 ? nullptr : &mPages[size_t(found)];
    if (!bits) {
        quint32 slot = 0;
        if (!mFreePages.empty()) {
            slot = mFreePages.back();
            mFreePages.pop_back();
        } else {
            slot = quint32(mPages.size());
            mPages.emplace_back();
        }
        // Taken after emplace_back(), which may move the pages.
        bits = &mPages[slot];
        bits->bits.fill(0);
        bits->count = 0;
        mPageIndex.insert(page, slot);
        remember(page, slot);
    }
    // For 0x20348 the offset 0x348 is 840, bit 105: word 1, bit 41.
    const unsigned bit = bitOf(address);
    std::uint64_t& word = bits->bits[bit / 64];
    const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
    if (word & mask)
        return false;
    word |= mask;
    ++bits->count;
    ++mCount;
    return true;
}

bool LiveAddressSet::erase(const void* address)
{
    if (!storable(address))
        return false;
    const void* page = pageOf(address);
    const qint64 slot = find(page);
    if (slot < 0)
        return false;
    Page* bits = &mPages[size_t(slot)];
    const unsigned bit = bitOf(address);
    std::uint64_t& word = bits->bits[bit / 64];
    const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
    if (!(word & mask))
        return false;
    word &= ~mask;
    --mCount;
    if (--bits->count == 0) {
        // An empty page goes, so that the index holds only pages in use.
        mFreePages.push_back(quint32(slot));
        mPageIndex.erase(page);
        // A stale entry would lead find() to a slot that insert() may have given to another page.
        mRecent[recentOf(page)] = Recent{nullptr, 0};
    }
    return true;
}

bool LiveAddressSet::contains(const void* address) const
{
    if (!storable(address))
        return false;
    const qint64 slot = find(pageOf(address));
    if (slot < 0)
        return false;
    const Page* bits = &mPages[size_t(slot)];
    const unsigned bit = bitOf(address);
    return (bits->bits[bit / 64] >> (bit % 64)) & 1;
}

} // namespace param
} // namespace zel
