#pragma once

#include "config/scans/scan.h"

// The scan's ADDT depth method: its calibration status, the reference depth,
// and the K factor and depth the accepted calibration publishes. Callers
// reach the leaves through the scan's addt().

namespace zel::config {

class ScanAddt
{
public:
    ScanAddt() = default;
    ScanAddt(const ScanAddt&) = delete;
    ScanAddt& operator=(const ScanAddt&) = delete;

    Scan::ADDTCalStatus* addtCalStatus() const { return mAddtCalStatus; }
    Scan::ADDTDepthReference* addtDepthReference() const { return mAddtDepthReference; }
    Scan::ADDTKFactor* addtKFactor() const { return mAddtKFactor; }
    Scan::ADDTDepthCalculated* addtDepthCalculated() const { return mAddtDepthCalculated; }
    // Whether `leaf` is one of the values the accepted calibration publishes,
    // which apply only then.
    bool isPublishedLeaf(const param::Param* leaf) const;

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::ADDTCalStatus* mAddtCalStatus = nullptr;
    Scan::ADDTDepthReference* mAddtDepthReference = nullptr;
    Scan::ADDTKFactor* mAddtKFactor = nullptr;
    Scan::ADDTDepthCalculated* mAddtDepthCalculated = nullptr;
};

} // namespace zel::config
