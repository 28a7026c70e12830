#pragma once

#include "datasource/cumulators/cumulator.h"

namespace zel {
namespace datasource {

// Lends a frame to a cumulator for one pass down its chain, and takes the
// loan back however the pass ends: a slice kept after the pass holds the
// frame through the lender's keeper, never through the loan.
class Q_DECL_EXPORT LendingScope
{
public:
    // A null cumulator, or a lender without a keeper, lends nothing.
    LendingScope(Cumulator* cumulator, const FrameLender& lender);
    ~LendingScope();
    LendingScope(const LendingScope&) = delete;
    LendingScope& operator=(const LendingScope&) = delete;

private:
    Cumulator* mCumulator;
};

} // namespace datasource
} // namespace zel
