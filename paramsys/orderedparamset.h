// A set of parameter pointers that keeps insertion order.
//
// The transaction's affected set and the dependency links are visited in
// several places (validation, notification, XML "dependentsAddr"); visiting
// them in insertion order keeps what the user sees (which failure is reported
// first, notification order) independent of pointer hashing.
//
// Most parameters have a handful of links, so a small set is a vector
// searched in place; an address index is added once it grows. A removal
// leaves a hole that iteration skips, and the holes are squeezed out once
// they outnumber the members. The set must not change while it is iterated.
#pragma once

#include "paramsys/addressindex.h"

#include <QList>

#include <algorithm>
#include <memory>

namespace zel {
namespace param {

class Param;

class OrderedParamSet
{
public:
    class const_iterator
    {
    public:
        const_iterator(Param* const* at, Param* const* end) : mAt(at), mEnd(end) { skipHoles(); }
        Param* operator*() const { return *mAt; }
        const_iterator& operator++()
        {
            ++mAt;
            skipHoles();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return mAt == other.mAt; }
        bool operator!=(const const_iterator& other) const { return mAt != other.mAt; }

    private:
        void skipHoles()
        {
            while (mAt != mEnd && !*mAt)
                ++mAt;
        }
        Param* const* mAt;
        Param* const* mEnd;
    };

    // Adds p at the end; false when it was already there.
    bool insert(Param* p)
    {
        if (!p)
            return false;
        if (!mIndex && position(p) >= 0)
            return false;
        return addNew(p);
    }
    // Adds p at the end, which the caller knows is no member: the links of
    // a dependency are made in pairs, and the one search of a pair tells
    // for both sides.
    bool append(Param* p)
    {
        if (!p)
            return false;
        Q_ASSERT(!contains(p));
        return addNew(p);
    }
    // Removes p; false when it was not there.
    bool remove(const Param* p)
    {
        const int at = position(p);
        if (at < 0)
            return false;
        mSlots[size_t(at)] = nullptr;
        --mLive;
        ++mVersion;
        if (mIndex)
            mIndex->erase(p);
        if (mLive == 0) {
            clear();
            return true;
        }
        while (!mSlots[mHead])
            ++mHead;
        while (!mSlots.back())
            mSlots.pop_back();
        if (mSlots.size() - size_t(mLive) > std::max(kLinearLimit, size_t(mLive)))
            squeeze();
        return true;
    }
    bool contains(const Param* p) const { return position(p) >= 0; }
    bool isEmpty() const { return mLive == 0; }
    int size() const { return mLive; }
    Param* first() const { return mLive ? mSlots[mHead] : nullptr; }
    // Keeps a small index's table: the transaction's affected set is filled
    // and emptied by every transaction. A large one (after loading a file)
    // goes, or every later look-up would miss the cache.
    void clear()
    {
        if (mIndex && mIndex->capacity() > kKeptIndexSlots) {
            mIndex.reset();
        } else if (mIndex && size_t(mLive) * 8 >= size_t(mIndex->capacity())) {
            // A well-filled table is wiped faster than its keys are erased.
            mIndex->wipe();
        } else if (mIndex) {
            for (size_t i = mHead; i < mSlots.size(); ++i)
                mIndex->erase(mSlots[i]);
        }
        mSlots.clear();
        mHead = 0;
        mLive = 0;
        ++mVersion;
    }
    // Moves on with every insertion and removal: a walker that sees it
    // unchanged knows that every member it saw is still there and no other
    // joined.
    quint64 version() const { return mVersion; }
    // A copy, for walks during which the set may change.
    QList<Param*> toList() const
    {
        QList<Param*> out;
        out.reserve(mLive);
        for (Param* p : *this)
            out.append(p);
        return out;
    }
    const_iterator begin() const { return const_iterator(mSlots.data() + mHead, mSlots.data() + mSlots.size()); }
    const_iterator end() const
    {
        return const_iterator(mSlots.data() + mSlots.size(), mSlots.data() + mSlots.size());
    }

private:
    static constexpr size_t kLinearLimit = 8;
    static constexpr int kKeptIndexSlots = 1024;

    // The members' slots. The first two live in the set itself: most
    // parameters have no more links than that, and a sheet of views makes
    // tens of thousands of parameters, each of which allocated its links'
    // room. Beyond them the room is allocated, four slots at once (growing
    // one at a time took three allocations to reach four), then doubled.
    class Slots
    {
    public:
        Slots() = default;
        Slots(const Slots&) = delete;
        Slots& operator=(const Slots&) = delete;
        ~Slots()
        {
            if (mData != mInline)
                delete[] mData;
        }
        size_t size() const { return mSize; }
        Param* const* data() const { return mData; }
        Param*& operator[](size_t i) { return mData[i]; }
        Param* operator[](size_t i) const { return mData[i]; }
        Param* back() const { return mData[mSize - 1]; }
        void pop_back() { --mSize; }
        void push_back(Param* p)
        {
            if (mSize == mCapacity)
                grow();
            mData[mSize++] = p;
        }
        // Keeps the room: the transaction's affected set is filled again.
        void clear() { mSize = 0; }
        // Squeezes the holes out, keeping the members' order.
        void removeHoles() { mSize = quint32(std::remove(mData, mData + mSize, nullptr) - mData); }

    private:
        void grow()
        {
            const quint32 room = std::max<quint32>(4, mCapacity * 2);
            auto* bigger = new Param*[room];
            std::copy(mData, mData + mSize, bigger);
            if (mData != mInline)
                delete[] mData;
            mData = bigger;
            mCapacity = room;
        }
        Param* mInline[2] = {};
        Param** mData = mInline;
        quint32 mSize = 0;
        quint32 mCapacity = 2;
    };

    // Adds p at the end. Without an index the caller has made sure p is no
    // member; an index's insertion tests membership itself.
    bool addNew(Param* p)
    {
        if (mIndex) {
            if (!mIndex->insert(p, quint32(mSlots.size())))
                return false;
            mSlots.push_back(p);
            ++mLive;
            ++mVersion;
            return true;
        }
        mSlots.push_back(p);
        ++mLive;
        ++mVersion;
        if (mSlots.size() > kLinearLimit)
            rebuildIndex();
        return true;
    }
    int position(const Param* p) const
    {
        if (!p)
            return -1;
        if (mIndex) {
            quint32 at = 0;
            return mIndex->find(p, &at) ? int(at) : -1;
        }
        for (size_t i = mHead; i < mSlots.size(); ++i) {
            if (mSlots[i] == p)
                return int(i);
        }
        return -1;
    }
    void squeeze()
    {
        mSlots.removeHoles();
        mHead = 0;
        if (mSlots.size() > kLinearLimit)
            rebuildIndex();
        else
            mIndex.reset();
    }
    void rebuildIndex()
    {
        if (!mIndex)
            mIndex = std::make_unique<AddressIndex>();
        mIndex->clear();
        mIndex->reserve(int(mSlots.size()));
        for (size_t i = mHead; i < mSlots.size(); ++i) {
            if (mSlots[i])
                mIndex->insert(mSlots[i], quint32(i));
        }
    }

    Slots mSlots;     // members in order, holes as null
    size_t mHead = 0; // every slot before it is a hole
    int mLive = 0;
    quint64 mVersion = 0;
    std::unique_ptr<AddressIndex> mIndex;
};

} // namespace param
} // namespace zel
