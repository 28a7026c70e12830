/*
 * Computes the geometry of a probe on its wedge by passing the records of both to the calculator.
 * The constructor registers the leaves whose changes make the result stale, and recalculate()
 * rebuilds it from the parent probe. A calculator failure is kept as text, which checkValue()
 * turns into an invalid verdict. The parent has to be a config::Probe: with another one no inputs
 * are registered and recalculation reports failure.
 */
#include "config/geometry/flcprobewedge3d.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeelementactmask.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/pulsetype.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"

#include "flc/error.h"
#include "flc/probegeometry.h"
#include "flc/probewedgeinput.h"
#include "flc/result.h"
#include "ylib/logger.h"

namespace zel {

using param::Transaction;

FlcProbeWedge3D::FlcProbeWedge3D(param::Param* parent, const QString& name)
    : param::Output<flc::ProbeWedge3D>(parent, name)
{
    Transaction guard(false);
    auto* probe = dynamic_cast<config::Probe*>(parent);
    if (!probe)
        return;
    const param::Param* inputs[] = {
        probe->userType(),          probe->nbElements(),        probe->elementSizeDim1(), probe->elementSizeDim2(),
        probe->elementLayout(),     probe->elementActMask(),    probe->nbElementsDim1(),  probe->elementPitchDim1(),
        probe->elementOffsetDim1(), probe->nbElementsDim2(),    probe->elementPitchDim2(), probe->elementOffsetDim2(),
        probe->frequency()};
    for (const param::Param* input : inputs)
        addInput(const_cast<param::Param*>(input));
    // A probe without a wedge position is followed through its own leaves alone.
    if (config::WedgePosition* position = probe->wedgePos()) {
        const param::Param* placement[] = {position->rotationX(),  position->rotationY(),  position->rotationZ(),
                                           position->translateX(), position->translateY(), position->translateZ()};
        for (const param::Param* input : placement)
            addInput(const_cast<param::Param*>(input));
    }
}

FlcProbeWedge3D::~FlcProbeWedge3D() = default;

bool FlcProbeWedge3D::recalculate() const
{
    const auto* probe = dynamic_cast<const config::Probe*>(parentParam());
    if (!probe)
        return false;
    flc::ProbeWedgeInput input;
    // Returning false here or for the wedge leaves both the stored geometry and the last error
    // text as they were.
    if (!probe->fillFlcProbe(input.probe))
        return false;
    if (!probe->wedge()->fillFlcRecord(input.wedge))
        return false;
    // Built into a copy: the value changes only when the calculator succeeds.
    flc::ProbeWedge3D geometry;
    try {
        flc::ProbeGeometry builder(input, nullptr, geometry);
    } catch (const flc::Result& failure) {
        mError = flc::errorText(failure.code);
        logger::error(QStringLiteral("virtual bool FlcProbeWedge3D::recalculate() const") +
                      QStringLiteral("YFlcProbe ctor exception: ") + mError);
        // Fresh, so that it is not computed again before an input changes;
        // invalid through checkValue until then.
        return true;
    }
    // Cleared only once the calculator has succeeded, so an earlier failure stays visible until a
    // good result replaces it.
    mError.clear();
    storedValue() = geometry;
    return true;
}

int FlcProbeWedge3D::checkValue(QString& reason) const
{
    Transaction guard(true);
    // Called for its effect, not its result: an outdated output is recomputed first, so that
    // mError describes the current inputs.
    value();
    if (!mError.isEmpty()) {
        // A null string asks for the verdict alone; the text is added only to a string that is not
        // null.
        if (!reason.isNull())
            reason += mError;
        return 0;
    }
    return Output::checkValue(reason);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(FlcProbeWedge3D, param::Output<flc::ProbeWedge3D>)

} // namespace zel
