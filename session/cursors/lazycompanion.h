#pragma once

#include "paramsys/leaft.h"
#include "paramsys/transaction.h"

#include <atomic>
#include <type_traits>

namespace zel::session {

class CursorPos;

// The display-unit companion ("<name>_ui") of a cursor's or a position's
// leaf is made at its first read through uiLeaf(), not with the leaf: a sheet
// of views builds hundreds of cursors and points, and most of their
// companions are never shown. Nothing stored reaches a companion (a point
// writes its place as attributes, and no document holds a companion's
// element), and nothing can listen to one before it exists; once made it is
// the companion the leaf would have been built with, kept until the leaf
// goes.
class Q_DECL_EXPORT LazyCompanion
{
public:
    explicit LazyCompanion(bool wanted)
        : mPending(wanted)
    {
    }
    bool isPending() const { return mPending.load(std::memory_order_acquire); }
    // The companion, made now when the leaf wants one and has none yet;
    // `slot` is the leaf's companion pointer (the leaf itself while none).
    // It is made under the transaction and published by clearing the
    // pending mark last, so that a reader on another thread that sees no
    // mark reads a finished pointer.
    template <class T> param::Leaf* get(param::LeafT<T>* leaf, param::Leaf*& slot, CursorPos* position)
    {
        if (!isPending())
            return slot;
        param::Transaction guard(true);
        if (!isPending() || mMaking || slot != leaf || leaf->isDying())
            return slot;
        mMaking = true;
        param::Leaf* made = nullptr;
        try {
            made = param::leafui::makeUiLeaf<T>(leaf);
        } catch (...) {
            mMaking = false;
            throw;
        }
        if (made) {
            slot = made;
            adopt(leaf, made, position);
        }
        mMaking = false;
        mPending.store(false, std::memory_order_release);
        return slot;
    }

private:
    // The companion goes first among the leaf's children, where the leaf's
    // constructor put it, and takes the dependencies the point gives it
    // (none for a cursor's own leaf, whose position is null).
    static void adopt(param::Leaf* leaf, param::Leaf* companion, CursorPos* position);
    std::atomic<bool> mPending;
    bool mMaking = false;
};

// The overrides of uiLeaf() that make a leaf's companion on demand, and the
// look at it that makes none.
#define ZEL_LAZY_COMPANION(T, position)                                                                      \
    const param::Leaf* uiLeaf() const override                                                               \
    {                                                                                                        \
        auto* self = const_cast<std::remove_const_t<std::remove_pointer_t<decltype(this)>>*>(this);          \
        return self->mCompanion.template get<T>(self, self->mUiLeaf, position);                              \
    }                                                                                                        \
    param::Leaf* uiLeaf() override                                                                           \
    {                                                                                                        \
        return mCompanion.template get<T>(this, this->mUiLeaf, position);                                    \
    }                                                                                                        \
    param::Leaf* madeCompanion() const                                                                       \
    {                                                                                                        \
        return this->mUiLeaf == this ? nullptr : this->mUiLeaf;                                              \
    }

// The value check of a leaf with such a companion: a refused value is worded
// by the companion, in display units, as it was when the leaf was built
// with it.
#define ZEL_LAZY_COMPANION_CHECK(T, Base)                                                                    \
    int checkOwnValue(QString& reason) const                                                                 \
    {                                                                                                        \
        if (!reason.isNull() && mCompanion.isPending() && !this->isValidValue(this->value()))                \
            uiLeaf();                                                                                        \
        return Base::checkValue(reason);                                                                     \
    }

} // namespace zel::session
