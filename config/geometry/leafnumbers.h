#pragma once

#include "enums/basetype.h"
#include "paramsys/transaction.h"

// Reading the numbers of the geometry's unit-valued leaves, shared by the
// wedge and wedge-position rules.

namespace zel::config::leafnumbers {

// Equal under the value types' relative tolerance.
inline bool fuzzyEqual(double a, double b)
{
    return BaseType<double>::equal(a, b);
}

// The stored number of a unit-valued leaf, read under the tree's lock.
template <class L> double stored(const L* leaf)
{
    param::Transaction guard(true);
    return leaf->value().value();
}

} // namespace zel::config::leafnumbers
