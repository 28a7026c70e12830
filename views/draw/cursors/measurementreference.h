#pragma once

#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafref.h"
#include "paramsys/leaft.h"

#include <QString>

// The reference leaves by which cursors publish their measurements into
// their file's "measurementsPool": each follows the leaf that the interface
// shows for its target.
namespace measurementreference {

// The leaf the interface shows for a leaf: its companion, else itself.
template <class T> zel::param::LeafT<T>* shownLeaf(zel::param::Leaf* leaf)
{
    if (!leaf)
        throw zel::param::ChildNotFoundException(QStringLiteral("measurement input"));
    zel::param::Leaf* ui = leaf->uiLeaf();
    if (auto* typed = dynamic_cast<zel::param::LeafT<T>*>(ui ? ui : leaf))
        return typed;
    if (auto* typed = dynamic_cast<zel::param::LeafT<T>*>(leaf))
        return typed;
    throw zel::Exception(QStringLiteral("measurement input %1 has another value type").arg(leaf->objectName()), 3);
}

// A new reference leaf in the pool; the caller brackets the pool's children change.
template <class T>
zel::param::Leaf* addReference(
    zel::param::ParamList* pool, const QString& name, const QString& display, zel::param::Leaf* target)
{
    return new zel::param::LeafRef<T>(pool, name, shownLeaf<T>(target), false, display, true, true);
}

} // namespace measurementreference
