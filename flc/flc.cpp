/*
 * Turns a scan and one or two probe records into focal laws, and reports failures as a returned
 * Result. Both entry points check their output pointers, then the input records, and only then
 * build the probe geometry and run one Calculation on it. Errors raised on the way as a Result or
 * an Error::E, and a failed allocation, are caught here and become return values.
 */
#include "flc/flc.h"

#include "flc/calculation.h"
#include "flc/probegeometry.h"

#include <new>

namespace zel::flc {

namespace {

Result runCalculation(
    const ScanInput& scan, const ProbePair& probes, QVector<FocalLawTxRx>* laws, bool fullAperture)
{
    // Validation happens in this constructor and may throw, in which case run() is not reached.
    Calculation calculation(scan, probes, laws, fullAperture);
    return calculation.run();
}

} // namespace

Result calculate(const ScanInput& scan, const ProbeWedgeInput& probe, QVector<FocalLawTxRx>* laws,
    ProbeWedge3D* geometry, bool fullAperture)
{
    if (!laws || !geometry)
        return Result(Error::InvalidArguments);
    // The one record stands for both halves, so its elements count twice towards the record limit.
    const Result inputs = Calculation::checkInputs(scan, probe, probe);
    if (!inputs.ok())
        return inputs;
    try {
        ProbeGeometry g(probe, nullptr, *geometry);
        // Both halves point to the same geometry object; g must therefore outlive the calculation,
        // which it does by being declared in this block.
        const ProbePair probes { &g, &g };
        return runCalculation(scan, probes, laws, fullAperture);
    } catch (const Result& result) {
        return result;
    } catch (Error::E code) {
        return Result(code);
    } catch (const std::bad_alloc&) {
        // Within the element record bound only a machine short of memory
        // gets here: fewer laws is what helps.
        return Result(Error::TooManyFocalLaws);
    }
}

Result calculate(const ScanInput& scan, const ProbeWedgeInput& transmitting, const ProbeWedgeInput& receiving,
    QVector<FocalLawTxRx>* laws, ProbeWedge3D* transmittingGeometry, ProbeWedge3D* receivingGeometry,
    bool fullAperture)
{
    // Compares addresses, not contents: two equal records held in separate objects still take the
    // two-probe path below.
    if (&transmitting == &receiving)
        return calculate(scan, transmitting, laws, transmittingGeometry, fullAperture);
    if (!laws || !transmittingGeometry || !receivingGeometry)
        return Result(Error::InvalidArguments);
    const Result inputs = Calculation::checkInputs(scan, transmitting, receiving);
    if (!inputs.ok())
        return inputs;
    try {
        // The receiving geometry comes first because the transmitting one is given a pointer to
        // it. Destruction runs in reverse, so tx is gone before rx.
        ProbeGeometry rx(receiving, nullptr, *receivingGeometry);
        ProbeGeometry tx(transmitting, &rx, *transmittingGeometry);
        const ProbePair probes { &tx, &rx };
        return runCalculation(scan, probes, laws, fullAperture);
    } catch (const Result& result) {
        return result;
    } catch (Error::E code) {
        return Result(code);
    } catch (const std::bad_alloc&) {
        // Within the element record bound only a machine short of memory
        // gets here: fewer laws is what helps.
        return Result(Error::TooManyFocalLaws);
    }
}

} // namespace zel::flc
