#pragma once

#include "config/scans/scan.h"

// The scan's TCG: the wizard's settings, the curve list, and whether a gain
// table is computed for the device. Callers reach them through the scan's
// tcg().

namespace zel::config {

class ScanTcg
{
public:
    ScanTcg() = default;
    ScanTcg(const ScanTcg&) = delete;
    ScanTcg& operator=(const ScanTcg&) = delete;

    wizard::tcg::common::Params* tcg() const { return mTcg; }
    TCGCurveList* tcgCurveList() const { return mTcgCurveList; }
    Scan::ComputedTCGAvailable* computedTCGAvailable() const { return mComputedTCGAvailable; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    wizard::tcg::common::Params* mTcg = nullptr;
    TCGCurveList* mTcgCurveList = nullptr;
    Scan::ComputedTCGAvailable* mComputedTCGAvailable = nullptr;
};

} // namespace zel::config
