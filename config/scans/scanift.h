#pragma once

#include "config/scans/scan.h"

// The scan's interface trigger: the switch and the gate whose crossing by
// the part surface's echo starts the acquisition. Callers reach the leaves
// through the scan's `ift()`.

namespace zel::config {

class ScanIft
{
public:
    ScanIft() = default;
    ScanIft(const ScanIft&) = delete;
    ScanIft& operator=(const ScanIft&) = delete;

    Scan::IftActive* iftActive() const { return mIftActive; }
    Scan::IftGateStart* iftGateStart() const { return mIftGateStart; }
    Scan::IftGateRange* iftGateRange() const { return mIftGateRange; }
    Scan::IftGateThreshold* iftGateThreshold() const { return mIftGateThreshold; }
    Scan::IftGateType* iftGateType() const { return mIftGateType; }
    // Whether `leaf` is one of the gate's settings, which apply only while
    // the trigger is on.
    bool isGateLeaf(const param::Param* leaf) const;

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::IftActive* mIftActive = nullptr;
    Scan::IftGateStart* mIftGateStart = nullptr;
    Scan::IftGateRange* mIftGateRange = nullptr;
    Scan::IftGateThreshold* mIftGateThreshold = nullptr;
    Scan::IftGateType* mIftGateType = nullptr;
};

} // namespace zel::config
