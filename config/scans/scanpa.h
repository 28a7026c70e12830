#pragma once

#include "config/scans/scan.h"

// The common base of the phased-array scans (linear and sectorial).

namespace zel::config {

class ScanPA : public Scan
{
public:
    class FocalDistance;

    ~ScanPA() override = 0;
    FocalDistance* focalDistance() const { return mFocalDistance; }
    // Adds the focal distance to the scan's records.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    ScanPA(param::Param* parent, const QString& name);

private:
    FocalDistance* mFocalDistance = nullptr;
};

// The sound path, depth or offset the beams focus at, as the focalisation
// says; a change re-synchronises the device.
class ScanPA::FocalDistance : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    using LeafInput::setValue;
    bool setValue(const datatype::Length& v) override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
