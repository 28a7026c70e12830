#pragma once

#include "enums/datatype.h"

#include <QMetaType>
#include <QVector>
#include <QtGlobal>

#include <array>

namespace zel::flc {

// One element's share of a law half.
struct FocalLawElement
{
    zel::datatype::Point3d position;
    // Zero for an element that does not take part.
    zel::datatype::Point3d exitPoint;
    // ns; -1 for an element that does not take part.
    int delay = -1;
};

// The transmitting or receiving half of a focal law. Times in ns, the two
// reported angles in degrees.
struct FocalLaw
{
    zel::datatype::Point3d focusPoint;
    zel::datatype::Point3d exitPoint;
    double incidentAngle = 0;
    double refractedAngle = 0;
    int centreDelay = -1;
    // Radians, as the focalisation set it.
    double beamAngle = 0;
    double wedgeTime = 0;
    double partTime = 0;
    double nearField = 0;
    // Centre of the active aperture.
    zel::datatype::Point3d origin;
    std::array<quint32, 4> elementMask {};
    // One per element of the half's probe.
    QVector<FocalLawElement> elements;
};

// One computed focal law: the transmitting half (index 0) and the receiving
// half (index 1).
struct FocalLawTxRx
{
    FocalLaw& operator[](int i) { return i == 0 ? tx : rx; }
    const FocalLaw& operator[](int i) const { return i == 0 ? tx : rx; }

    FocalLaw tx;
    FocalLaw rx;
};

} // namespace zel::flc

Q_DECLARE_METATYPE(zel::flc::FocalLawTxRx)
