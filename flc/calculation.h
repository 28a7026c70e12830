#pragma once

#include "flc/focallaw.h"
#include "flc/probegeometry.h"
#include "flc/result.h"
#include "flc/scaninput.h"
#include "flc/vectoroperations.h"

#include <QSharedPointer>
#include <QVector>

#include <array>
#include <memory>
#include <vector>

namespace zel::flc {

class FocusPointCalculator;
class InterfacePositionCalculator;

// One focal law calculation: refuses impossible set-ups, sets up each law's
// apertures, has the focus points placed, then traces every element to its
// law's focus for the delays, exit points, angles, times and near fields.
// Lives for one call of calculate().
class Calculation
{
public:
    // Prepares the law list (beamQty laws, one element record per probe
    // element) and validates the set-up; raises a Result when it is refused.
    Calculation(
        const ScanInput& scan, const ProbePair& probes, QVector<FocalLawTxRx>* laws, bool fullAperture);
    ~Calculation();

    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

    // Computes the laws; code 0 when they are complete.
    Result run();

    // Refuses records that no calculation can use, before anything is built
    // from them: a value that is not finite or out of its range
    // (Error::InvalidArguments, with the probe it concerns), or more element
    // records than maxElementRecords (Error::TooManyFocalLaws).
    static Result checkInputs(
        const ScanInput& scan, const ProbeWedgeInput& transmitting, const ProbeWedgeInput& receiving);

    // Elements per probe dimension, as the probes allow them.
    static constexpr int maxElementsPerDimension = 128;
    // Laws times the elements of both halves' probes: each law holds one
    // record per element and half (about 56 bytes), so at most about 235 MB.
    static constexpr qint64 maxElementRecords = qint64(1) << 22;

private:
    struct Trace
    {
        Point3d exit;
        double time = 0;
        double incident = 0;
        double refracted = 0;
        // Planar crossing offset / horizontal distance; in: a start, or -1.
        double fraction = -1;
    };

    Result validate(bool fullAperture);
    Result validateProbe(int i, bool fullAperture);
    bool switchedOffInScan(int element) const;
    void setApertures(const std::array<quint32, 8>& mask);
    void computeContact(FocalLaw& half, const Point3d& target, int i);
    void computeWedge(
        FocalLaw& half, const Point3d& target, int i, int law, bool lawCorrection, bool allElements);
    bool sameHalves(const FocalLawTxRx& law) const;
    void trace(
        Point3d start, const Point3d& target, int i, int element, int law, bool angles, Trace& out) const;
    void finishHalf(FocalLaw& half, int i);
    double nearField(const FocalLaw& half, int i) const;

    const ScanInput& mScan;
    ProbePair mProbes;
    QVector<FocalLawTxRx>* mLaws;
    std::array<int, 2> mElementCount {};
    int mProbeCount = 1;
    std::array<double, 2> mWedgeVelocity {};
    double mPartVelocity = 0;
    bool mPrepared = false;
    bool mComputed = false;
    QSharedPointer<InterfacePositionCalculator> mInterfaceCalculator;
    std::unique_ptr<FocusPointCalculator> mFocusCalculator;
    // Element times of the half being computed, reused for every law.
    std::array<std::vector<double>, 2> mTimes;
};

} // namespace zel::flc
