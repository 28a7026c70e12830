/*
 * Ties a cumulator's loan to a scope; the destructor clears the loan and does not restore an
 * earlier one.
 */
#include "datasource/cumulators/lendingscope.h"

namespace zel {
namespace datasource {

LendingScope::LendingScope(Cumulator* cumulator, const FrameLender& lender)
    : mCumulator(lender.keeper ? cumulator : nullptr)
{
    if (mCumulator)
        mCumulator->lendFrame(lender);
}

LendingScope::~LendingScope()
{
    if (mCumulator)
        mCumulator->lendFrame(FrameLender());
}

} // namespace datasource
} // namespace zel
