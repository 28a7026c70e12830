#include "flc/flc.h"

#include "flc/calculation.h"
#include "flc/probegeometry.h"

namespace zel::flc {

namespace {

Result runCalculation(
    const ScanInput& scan, const ProbePair& probes, QVector<FocalLawTxRx>* laws, bool fullAperture)
{
    Calculation calculation(scan, probes, laws, fullAperture);
    return calculation.run();
}

} // namespace

Result calculate(const ScanInput& scan, const ProbeWedgeInput& probe, QVector<FocalLawTxRx>* laws,
    ProbeWedge3D* geometry, bool fullAperture)
{
    if (!laws || !geometry)
        return Result(Error::InvalidArguments);
    try {
        ProbeGeometry g(probe, nullptr, *geometry);
        const ProbePair probes { &g, &g };
        return runCalculation(scan, probes, laws, fullAperture);
    } catch (const Result& result) {
        return result;
    } catch (Error::E code) {
        return Result(code);
    }
}

Result calculate(const ScanInput& scan, const ProbeWedgeInput& transmitting, const ProbeWedgeInput& receiving,
    QVector<FocalLawTxRx>* laws, ProbeWedge3D* transmittingGeometry, ProbeWedge3D* receivingGeometry,
    bool fullAperture)
{
    if (&transmitting == &receiving)
        return calculate(scan, transmitting, laws, transmittingGeometry, fullAperture);
    if (!laws || !transmittingGeometry || !receivingGeometry)
        return Result(Error::InvalidArguments);
    try {
        ProbeGeometry rx(receiving, nullptr, *receivingGeometry);
        ProbeGeometry tx(transmitting, &rx, *transmittingGeometry);
        const ProbePair probes { &tx, &rx };
        return runCalculation(scan, probes, laws, fullAperture);
    } catch (const Result& result) {
        return result;
    } catch (Error::E code) {
        return Result(code);
    }
}

} // namespace zel::flc
