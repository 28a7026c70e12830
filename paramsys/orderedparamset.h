// A set of parameter pointers that keeps insertion order.
//
// The transaction's affected set and the dependency links are visited in
// several places (validation, notification, XML "dependentsAddr"); visiting
// them in insertion order keeps what the user sees (which failure is reported
// first, notification order) independent of pointer hashing.
#pragma once

#include <QList>

#include <list>
#include <unordered_map>

namespace zel {
namespace param {

class Param;

class OrderedParamSet
{
public:
    // Adds p at the end; false when it was already there.
    bool insert(Param* p)
    {
        if (mIndex.count(p))
            return false;
        mOrder.push_back(p);
        mIndex.emplace(p, std::prev(mOrder.end()));
        return true;
    }
    // Removes p; false when it was not there.
    bool remove(const Param* p)
    {
        auto it = mIndex.find(const_cast<Param*>(p));
        if (it == mIndex.end())
            return false;
        mOrder.erase(it->second);
        mIndex.erase(it);
        return true;
    }
    bool contains(const Param* p) const { return mIndex.count(const_cast<Param*>(p)) != 0; }
    bool isEmpty() const { return mOrder.empty(); }
    int size() const { return int(mOrder.size()); }
    Param* first() const { return mOrder.empty() ? nullptr : mOrder.front(); }
    void clear()
    {
        mOrder.clear();
        mIndex.clear();
    }
    // A copy, for walks during which the set may change.
    QList<Param*> toList() const
    {
        QList<Param*> out;
        out.reserve(int(mOrder.size()));
        for (Param* p : mOrder)
            out.append(p);
        return out;
    }
    std::list<Param*>::const_iterator begin() const { return mOrder.begin(); }
    std::list<Param*>::const_iterator end() const { return mOrder.end(); }

private:
    std::list<Param*> mOrder;
    std::unordered_map<Param*, std::list<Param*>::iterator> mIndex;
};

} // namespace param
} // namespace zel
