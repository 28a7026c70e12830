#pragma once

#include "flc/error.h"
#include "flc/focallaw.h"
#include "flc/probewedge3d.h"
#include "flc/probewedgeinput.h"
#include "flc/result.h"
#include "flc/scaninput.h"

#include <QVector>

// The focal law calculator: from a scan, one or two probes and their wedges,
// one focal law per beam (focus, exit point, angles, times and one delay per
// element). Pure functions of their inputs; failures come back as a Result.
namespace zel::flc {

// One probe that transmits and receives. geometry receives the probe's 3D
// description; fullAperture says whether the acquisition unit has
// full-aperture pulser-receivers.
Result calculate(const ScanInput& scan, const ProbeWedgeInput& probe, QVector<FocalLawTxRx>* laws,
    ProbeWedge3D* geometry, bool fullAperture);

// Separate transmitting and receiving probes, both described in the receiving
// probe's wedge frame. The same record twice behaves as the one-probe form.
Result calculate(const ScanInput& scan, const ProbeWedgeInput& transmitting, const ProbeWedgeInput& receiving,
    QVector<FocalLawTxRx>* laws, ProbeWedge3D* transmittingGeometry, ProbeWedge3D* receivingGeometry,
    bool fullAperture);

} // namespace zel::flc
