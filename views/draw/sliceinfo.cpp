/*
 * Overwrites every field of the header from one slice, so a reused SliceInfo keeps nothing of the
 * slice before.
 */
#include "views/draw/sliceinfo.h"

#include "datasource/slice/slice.h"

void SliceInfo::assign(const zel::datasource::Slice& slice)
{
    sampleQty = slice.sampleQty();
    scanPosition = slice.scanPosition();
    indexPosition = slice.indexPosition();
    peakIndices = slice.peakIndices();
    firstGateIndices = slice.firstGateIndices();
    secondGateIndices = slice.secondGateIndices();
    depthStats = slice.depthStats();
}
