#include "paramsys/liveaddressset.h"

namespace zel {
namespace param {

LiveAddressSet::Page* LiveAddressSet::find(const void* page) const
{
    if (page != mLastPage || !mLastPage) {
        quint32 slot = 0;
        if (!mPageIndex.find(page, &slot))
            return nullptr;
        mLastPage = page;
        mLastSlot = slot;
    }
    return const_cast<Page*>(&mPages[mLastSlot]);
}

bool LiveAddressSet::insert(const void* address)
{
    if (!storable(address))
        return false;
    const void* page = pageOf(address);
    Page* bits = find(page);
    if (!bits) {
        quint32 slot = 0;
        if (!mFreePages.empty()) {
            slot = mFreePages.back();
            mFreePages.pop_back();
        } else {
            slot = quint32(mPages.size());
            mPages.emplace_back();
        }
        bits = &mPages[slot];
        bits->bits.fill(0);
        bits->count = 0;
        mPageIndex.insert(page, slot);
        mLastPage = page;
        mLastSlot = slot;
    }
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
    Page* bits = find(page);
    if (!bits)
        return false;
    const unsigned bit = bitOf(address);
    std::uint64_t& word = bits->bits[bit / 64];
    const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
    if (!(word & mask))
        return false;
    word &= ~mask;
    --mCount;
    if (--bits->count == 0) {
        // An empty page goes, so that the index holds only pages in use.
        mFreePages.push_back(mLastSlot);
        mPageIndex.erase(page);
        mLastPage = nullptr;
    }
    return true;
}

bool LiveAddressSet::contains(const void* address) const
{
    if (!storable(address))
        return false;
    const Page* bits = find(pageOf(address));
    if (!bits)
        return false;
    const unsigned bit = bitOf(address);
    return (bits->bits[bit / 64] >> (bit % 64)) & 1;
}

} // namespace param
} // namespace zel
