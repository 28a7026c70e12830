#include "config/scans/scanpa.h"

#include "config/file.h"
#include "config/scans/scan_elements.h"

#include "flc/scaninput.h"
#include "paramsys/transaction.h"

namespace zel::config {

ScanPA::ScanPA(param::Param* parent, const QString& name)
    : Scan(parent, name, true)
{
    param::Transaction guard(false);
    mFocalDistance = new FocalDistance(this, QStringLiteral("focalDistance"), 30.0, true);
    focalLawList()->addInput(mFocalDistance);
}

ScanPA::~ScanPA() = default;

bool ScanPA::fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
    flc::ProbeWedgeInput& receiving, bool applyCorrection) const
{
    if (!Scan::fillFlcStructs(scan, transmitting, receiving, applyCorrection))
        return false;
    param::Transaction read(true);
    if (!mFocalDistance->isValid())
        return false;
    scan.focalDistance = scan.focalDistanceTx = mFocalDistance->value().value();
    // The wedge-delay correction table comes with the calibrations.
    scan.wedgeDelayCorrection.clear();
    return true;
}

bool ScanPA::FocalDistance::setValue(const datatype::Length& v)
{
    param::Transaction guard(false);
    if (isEqual(value(), v))
        return false;
    File::notifyDeviceSetupChanged(this);
    return LeafInput::setValue(v);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA, Scan)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPA::FocalDistance, LeafInput)

} // namespace zel::config
