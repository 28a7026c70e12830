#pragma once

// The one-beam scan that the probe and wedge tests hand to the calculator
// with their filled records: a 45° sectorial beam, depth focusing at 20 mm in
// steel, 32 active elements.

#include "flc/scaninput.h"

#include <cmath>

namespace zel::test {

inline flc::ScanInput oneBeamAt45()
{
    const double degree = M_PI / 180.0;
    flc::ScanInput scan;
    scan.focalisation = 2;
    scan.probeNameTx = scan.probeNameRx = QStringLiteral("probe");
    scan.startAngle = scan.stopAngle = 45 * degree;
    scan.angularResolution = 0.5 * degree;
    scan.focalDistance = scan.focalDistanceTx = 20;
    scan.velocity = 3.24;
    scan.lastActiveElementTx = scan.lastActiveElementRx = 31;
    scan.beamQty = 1;
    scan.elementMask.fill(0xffffffffu);
    return scan;
}

} // namespace zel::test
