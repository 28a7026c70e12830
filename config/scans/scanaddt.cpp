#include "config/scans/scanaddt.h"

#include "config/scans/scanaddtleaves.h"

namespace zel::config {

bool ScanAddt::isPublishedLeaf(const param::Param* leaf) const
{
    return leaf && (leaf == mAddtKFactor || leaf == mAddtDepthCalculated);
}

} // namespace zel::config
