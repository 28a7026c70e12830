#pragma once

#include "config/scans/scan.h"

// The scan's DGS sizing: the switches, the reference reflector and gain, the
// test block and probe data, the sub-curves and their levels, the calibration
// status and the curve list. Callers reach the leaves through the scan's
// dgs().

namespace zel::config {

class ScanDgs
{
public:
    ScanDgs() = default;
    ScanDgs(const ScanDgs&) = delete;
    ScanDgs& operator=(const ScanDgs&) = delete;

    Scan::DGSActive* dgsActive() const { return mDgsActive; }
    Scan::DGSSplit* dgsSplit() const { return mDgsSplit; }
    Scan::DGSAlarmActive* dgsAlarmActive() const { return mDgsAlarmActive; }
    Scan::DGSInterpolate* dgsInterpolate() const { return mDgsInterpolate; }
    Scan::DGSRefGain* dgsRefGain() const { return mDgsRefGain; }
    Scan::DGSTbVel* dgsTbVel() const { return mDgsTbVel; }
    Scan::DGSTbAtt* dgsTbAtt() const { return mDgsTbAtt; }
    Scan::DGSProbeSensitivity* dgsProbeSensitivity() const { return mDgsProbeSensitivity; }
    Scan::DGSDvk* dgsDVK() const { return mDgsDvk; }
    Scan::DGSNfl* dgsNFL() const { return mDgsNfl; }
    Scan::DGSPed* dgsPED() const { return mDgsPed; }
    Scan::DGSRefType* dgsRefType() const { return mDgsRefType; }
    Scan::DGSRefSize* dgsRefSize() const { return mDgsRefSize; }
    Scan::DGSRegLevel* dgsRegLevel() const { return mDgsRegLevel; }
    Scan::DGSNbrSubDGS* dgsNbrSubDGS() const { return mDgsNbrSubDGS; }
    Scan::DGSUnits* dgsUnits() const { return mDgsUnits; }
    Scan::DGSToleranceList* dgsTolerance() const { return mDgsTolerance; }
    Scan::DGSCalStatus* dgsCalStatus() const { return mDgsCalStatus; }
    DGSCurveList* dgsCurveList() const { return mDgsCurveList; }
    DGSRefCorrect* dgsRefCorrect() const { return mDgsRefCorrect; }

private:
    // The scan builds the leaves, in the order of its XML element.
    friend class Scan;
    Scan::DGSActive* mDgsActive = nullptr;
    Scan::DGSSplit* mDgsSplit = nullptr;
    Scan::DGSAlarmActive* mDgsAlarmActive = nullptr;
    Scan::DGSInterpolate* mDgsInterpolate = nullptr;
    Scan::DGSRefGain* mDgsRefGain = nullptr;
    Scan::DGSTbVel* mDgsTbVel = nullptr;
    Scan::DGSTbAtt* mDgsTbAtt = nullptr;
    Scan::DGSProbeSensitivity* mDgsProbeSensitivity = nullptr;
    Scan::DGSDvk* mDgsDvk = nullptr;
    Scan::DGSNfl* mDgsNfl = nullptr;
    Scan::DGSPed* mDgsPed = nullptr;
    Scan::DGSRefType* mDgsRefType = nullptr;
    Scan::DGSRefSize* mDgsRefSize = nullptr;
    Scan::DGSRegLevel* mDgsRegLevel = nullptr;
    Scan::DGSNbrSubDGS* mDgsNbrSubDGS = nullptr;
    Scan::DGSUnits* mDgsUnits = nullptr;
    Scan::DGSToleranceList* mDgsTolerance = nullptr;
    Scan::DGSCalStatus* mDgsCalStatus = nullptr;
    DGSCurveList* mDgsCurveList = nullptr;
    DGSRefCorrect* mDgsRefCorrect = nullptr;
};

} // namespace zel::config
