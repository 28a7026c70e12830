/*
 * Builds the named set-ups by value. basic() fills in every field the tests rely on, and the other
 * functions copy it, or each other, and overwrite just what differs, so a change in basic()
 * reaches all of them. Angles are stored in radians, and beamQty has to be kept in step with the
 * angles or apertures by hand.
 */
#include "setups.h"

namespace flctest {

Configuration basic()
{
    Configuration s;
    zel::flc::ProbeInput& p = s.probe.probe;
    p.userType = 0;
    p.nbElements = 64;
    p.nbElementsDim1 = 64;
    p.nbElementsDim2 = 1;
    p.elementSizeDim1 = 0.5;
    p.elementGapDim1 = 0.1;
    p.elementSizeDim2 = 10;
    p.frequency = 5;

    zel::flc::WedgeInput& w = s.probe.wedge;
    w.hasWedge = true;
    w.contactSurface = 0;
    w.height = 55;
    w.backHeight = 10;
    w.length = 70;
    w.width = 30;
    w.cutAngle = 36 * degree;
    w.probeBackDistance = 5;
    w.probeSideDistance = 10;
    w.velocity = wedgeVelocity;

    zel::flc::ScanInput& scan = s.scan;
    scan.scanType = 0;
    scan.focalisation = 2;
    scan.probeNameTx = scan.probeNameRx = QStringLiteral("probe");
    // Equal start and stop angles go with a beamQty of 1.
    scan.startAngle = scan.stopAngle = 45 * degree;
    scan.angularResolution = 0.5 * degree;
    scan.focalDistance = scan.focalDistanceTx = focalDepth;
    scan.velocity = partVelocity;
    scan.firstActiveElementTx = scan.firstActiveElementRx = 0;
    scan.lastActiveElementTx = scan.lastActiveElementRx = 31;
    scan.beamQty = 1;
    scan.elementMask.fill(0xffffffffu);
    return s;
}

Configuration s1()
{
    Configuration s = basic();
    s.scan.startAngle = 35 * degree;
    s.scan.stopAngle = 70 * degree;
    s.scan.angularResolution = 0.5 * degree;
    // Both ends count: (70 - 35) / 0.5 = 70 steps, so 71 laws.
    s.scan.beamQty = 71;
    return s;
}

Configuration s2()
{
    Configuration s = basic();
    s.scan.startAngle = 30 * degree;
    s.scan.stopAngle = 81.1 * degree;
    s.scan.angularResolution = 0.05 * degree;
    // (81.1 - 30) / 0.05 = 1022 steps, plus one.
    s.scan.beamQty = 1023;
    return s;
}

Configuration s3()
{
    Configuration s = basic();
    s.scan.scanType = 1;
    s.scan.startAngle = s.scan.stopAngle = 55 * degree;
    s.scan.activatedElements = 16;
    s.scan.lastActiveElementTx = s.scan.lastActiveElementRx = 63;
    // One law per start element, 0 to 48, so 49 laws.
    s.scan.beamQty = 64 - 16 + 1;
    return s;
}

Configuration s4(double radius)
{
    Configuration s = s1();
    s.probe.wedge.contactSurface = 4;
    s.probe.wedge.radius = radius;
    return s;
}

} // namespace flctest
