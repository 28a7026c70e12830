/*
 * Matches a leaf by address against the gate's settings, leaving out the trigger's own switch.
 */
#include "config/scans/scanift.h"

#include "config/scans/scaniftleaves.h"

namespace zel::config {

bool ScanIft::isGateLeaf(const param::Param* leaf) const
{
    // Leaves not built yet are null, so a null argument would otherwise match them.
    return leaf
        && (leaf == mIftGateStart || leaf == mIftGateRange || leaf == mIftGateThreshold
            || leaf == mIftGateType);
}

} // namespace zel::config
