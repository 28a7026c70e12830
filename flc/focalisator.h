#pragma once

#include "flc/focalisationcontext.h"

namespace zel::flc {

// A focalisation strategy: places the focus point, exit point and beam angle
// of every law for one kind of scan. Chosen by the focus point calculator.
class Focalisator
{
public:
    Focalisator(const ScanInput* scanInput, QVector<FocalLawTxRx>* focalLaws, const ProbePair* probes,
        QSharedPointer<InterfacePositionCalculator> interfaceCalculator);
    explicit Focalisator(const FocalisationContext& context);
    virtual ~Focalisator();

    // Fills the laws; raises an Error::E on failure.
    virtual void compute() = 0;

protected:
    // Number of laws to compute: the scan's beam count, within the list.
    int lawCount() const;
    const ProbeGeometry& probe(int i) const { return *(*mProbes)[i]; }
    // The exit point of a beam from origin along direction with probe i's
    // wedge (wedge velocity vW); raises Error::BeamReflectedBackIntoWedge when
    // the surface cannot refract the beam that way.
    Point3d exitPoint(int i, double vW, const Point3d& origin, const Point3d& direction, double& tilt) const;
    // Raises Error::NoSolutionFound when a law half came out not finite.
    static void checkFinite(const FocalLaw& half);

    const ScanInput* mScan;
    QVector<FocalLawTxRx>* mLaws;
    const ProbePair* mProbes;
    QSharedPointer<InterfacePositionCalculator> mInterfaceCalculator;
};

} // namespace zel::flc
