#pragma once

#include "config/curves/calibrationstatus.h"
#include "config/scans/curverefcorrection.h"
#include "config/scans/scan.h"

#include "paramsys/indexedparamlistt.h"
#include "paramsys/leafindex.h"

// The leaves of a scan that set up its DGS curves: activation, reference
// reflector and gain, test block, probe data, the sub-curves and their
// levels, the calibration status.

namespace zel {

// Correction of the DGS curve's shape when the gain is raised.
class DGSRefCorrect : public CurveRefCorrection
{
public:
    DGSRefCorrect(config::Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel

namespace zel::config {

ZEL_SCAN_INPUT(DGSActive, BaseType<bool>)
ZEL_SCAN_INPUT(DGSAlarmActive, BaseType<bool>)
ZEL_SCAN_INPUT(DGSInterpolate, BaseType<bool>)
ZEL_SCAN_INPUT(DGSSplit, BaseType<bool>)
ZEL_SCAN_INPUT(DGSRefGain, datatype::Gain)
ZEL_SCAN_INPUT(DGSRefType, enums::Scan::DGSRefType::Value)
ZEL_SCAN_INPUT(DGSRefSize, datatype::Length)
ZEL_SCAN_INPUT(DGSRegLevel, datatype::Length)
ZEL_SCAN_INPUT(DGSNbrSubDGS, BaseType<unsigned int>)
ZEL_SCAN_INPUT(DGSUnits, enums::ScanDGSUnits::Value)

class Scan::DGSToleranceItem : public param::Param
{
public:
    class Tol;
    DGSToleranceItem(param::Param* parent, const QString& name);
    ~DGSToleranceItem() override;
    param::ParamList::LeafIndex* index() const { return mIndex; }
    Tol* tol() const { return mTol; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    param::ParamList::LeafIndex* mIndex;
    Tol* mTol;
};

class Scan::DGSToleranceItem::Tol : public param::LeafInput<datatype::RelativePercent>
{
public:
    Tol(DGSToleranceItem* item, const QString& name, int index);
    int itemIndex() const { return mIndex; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    int mIndex;
};

class Scan::DGSToleranceList : public param::IndexedParamListT<Scan::DGSToleranceItem>
{
public:
    DGSToleranceList(Scan* scan, const QString& name);
    ZEL_PARAM_CLASS_IDENTITY
};

class Scan::DGSCalStatus : public CalibrationStatus
{
public:
    using CalibrationStatus::CalibrationStatus;
    ZEL_PARAM_CLASS_IDENTITY
};

ZEL_SCAN_INPUT(DGSTbAtt, datatype::GainPerLength)
ZEL_SCAN_INPUT(DGSTbVel, datatype::Velocity)
ZEL_SCAN_INPUT(DGSProbeSensitivity, datatype::Double)
ZEL_SCAN_INPUT(DGSDvk, datatype::Gain)
ZEL_SCAN_INPUT(DGSNfl, datatype::Length)
// The probe's effective diameter, from the near field corrected for the
// delay path and the wavelength in the test block.
class Scan::DGSPed : public param::LeafOutput<datatype::Length>
{
public:
    DGSPed(Scan* scan, const QString& name);
    ~DGSPed() override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

} // namespace zel::config
