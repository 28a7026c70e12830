#pragma once

#include "config/geometry/probeleaves.h"
#include "config/scans/scan.h"

#include <QPointer>

// The common base of the single-element scans (conventional and TOFD): one
// beam from a single-element probe on conventional channel A or B, the
// element-range leaves hidden, and no two such scans transmitting on one
// channel.

namespace zel::config {

class ScanMono : public Scan
{
public:
    ~ScanMono() override = 0;

    bool isApplicable(const Param* child = nullptr) const override;
    unsigned getBeamQty(bool& ok) const override;
    // The beam of a single element: no focalisation, the focal distance where
    // two probes' beams cross (100 mm with one probe), the wedge's refracted
    // angle. False when an input is invalid or the geometry has no answer.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;
    // The transmitting probe on a transmit-receive channel that no other scan
    // uses; the receiving one, in pitch-and-catch, on that channel's receive
    // connector. A failure replaces a non-null reason.
    bool checkProbeTx(QString& reason) const override;
    bool checkProbeRx(QString& reason) const override;
    // True for a missing probe (reported elsewhere) and a single-element one.
    bool checkMonoElementProbe(const Probe::ItemSelection* selection, QString& reason) const;
    // Whether no other scan transmits through the probe of that name.
    bool transmitsAlone(const QString& probeName) const;
    // The centre of the probe's wedge in world coordinates; the wedge
    // look-up's exception when the probe has none.
    static datatype::Point3d wedgeCentreInWorld(const Probe* probe);

    ZEL_PARAM_CLASS_IDENTITY
protected:
    ScanMono(param::Param* parent, const QString& name);

private:
    QPointer<Probe::ItemSelection> mTxSelection;
    QPointer<Probe::ItemSelection> mRxSelection;
};

} // namespace zel::config
