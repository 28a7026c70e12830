#pragma once

#include "paramsys/leaf.h"
#include "paramsys/leaftvalue.h"
#include "paramsys/transaction.h"

namespace zel::param {

// The choices of `all` that `leaf` takes (its isValidValue): what a leaf
// with a list of its own offers as valid, so that a choice offered is a
// choice taken. `all` itself when validOnly is false.
template <class L> Leaf::ChoiceList validChoices(const L* leaf, const Leaf::ChoiceList& all, bool validOnly)
{
    if (!validOnly)
        return all;
    Transaction guard(true);
    Leaf::ChoiceList valid;
    for (const Leaf::Choice& choice : all) {
        if (leaf->isValidValue(LeafValue<typename L::ValueType>::fromVariant(choice.value)))
            valid.append(choice);
    }
    return valid;
}

} // namespace zel::param
