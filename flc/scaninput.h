#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace zel::flc {

// What a scan tells the calculator about itself. Angles in radians, lengths
// in mm, velocities in mm/us.
struct ScanInput
{
    // zel::enums::Scan::Type: 0 Sectorial, 1 Linear, 2 Conventional, 3 TOFD.
    int scanType = 0;
    // zel::enums::Scan::Focalisation: 0 None, 1 Constant Path, 2 Constant Depth, 3 Constant Offset.
    int focalisation = 0;
    // Equal names: one probe transmits and receives.
    QString probeNameTx;
    QString probeNameRx;
    double skewAngle = 0;
    double startAngle = 0;
    double stopAngle = 0;
    double angularResolution = 0;
    // Sound path, depth or offset by focalisation; the x of a TOFD focus; the
    // receiving depth of a tandem scan.
    double focalDistance = 0;
    bool tandemMode = false;
    bool tandemAutoFindAngle = false;
    double focalDistanceTx = 0;
    double rotationAngle = 0;
    double indexOffset = 0;
    // Aperture of a linear scan.
    int activatedElements = 0;
    bool doubleResolution = false;
    double velocity = 0;
    int firstActiveElementTx = 0;
    int lastActiveElementTx = 0;
    int firstActiveElementRx = 0;
    int lastActiveElementRx = 0;
    unsigned beamQty = 0;
    // Words 0-3: the transmitting probe's 128 elements, words 4-7 the receiving one's.
    std::array<quint32, 8> elementMask {};
    // One correction per law (us), or empty.
    QList<double> wedgeDelayCorrection;
};

} // namespace zel::flc
