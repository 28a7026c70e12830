#pragma once

#include "config/scans/scan.h"

// The scan's choice of sizing curve and its DAC set-up: the switches, the
// reference gain, the sub-curves and their levels, the calibration status,
// the curve list and its shape correction. Callers reach the leaves through
// the scan's dac().

namespace zel::config {

class ScanDac
{
public:
    ScanDac() = default;
    ScanDac(const ScanDac&) = delete;
    ScanDac& operator=(const ScanDac&) = delete;

    Scan::DACOrTCGSelection* dacOrTcgSelection() const { return mDacOrTcgSelection; }
    Scan::DACActive* dacActive() const { return mDacActive; }
    Scan::DACSplit* dacSplit() const { return mDacSplit; }
    Scan::DACLinear* dacLinear() const { return mDacLinear; }
    Scan::DACAlarmActive* dacAlarmActive() const { return mDacAlarmActive; }
    Scan::DACInterpolate* dacInterpolate() const { return mDacInterpolate; }
    Scan::DACRefGain* dacRefGain() const { return mDacRefGain; }
    Scan::DACNbrSubdac* dacNbrSubdac() const { return mDacNbrSubdac; }
    Scan::DACUnits* dacUnits() const { return mDacUnits; }
    Scan::DACToleranceList* dacTolerance() const { return mDacTolerance; }
    Scan::DACCalStatus* dacCalStatus() const { return mDacCalStatus; }
    DACCurveList* dacCurveList() const { return mDacCurveList; }
    DACRefCorrect* dacRefCorrect() const { return mDacRefCorrect; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::DACOrTCGSelection* mDacOrTcgSelection = nullptr;
    Scan::DACActive* mDacActive = nullptr;
    Scan::DACSplit* mDacSplit = nullptr;
    Scan::DACLinear* mDacLinear = nullptr;
    Scan::DACAlarmActive* mDacAlarmActive = nullptr;
    Scan::DACInterpolate* mDacInterpolate = nullptr;
    Scan::DACRefGain* mDacRefGain = nullptr;
    Scan::DACNbrSubdac* mDacNbrSubdac = nullptr;
    Scan::DACUnits* mDacUnits = nullptr;
    Scan::DACToleranceList* mDacTolerance = nullptr;
    Scan::DACCalStatus* mDacCalStatus = nullptr;
    DACCurveList* mDacCurveList = nullptr;
    DACRefCorrect* mDacRefCorrect = nullptr;
};

} // namespace zel::config
