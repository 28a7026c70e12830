/*
 * Computes the sound velocity and the stop path of a scan from other leaves, and defines the
 * identities of the path, time-of-flight and depth leaves. Both computed leaves register their
 * sources in the constructor, and recalculate() reads those same sources through the parent scan
 * or the part.
 */
#include "config/scans/scan_paths.h"

#include "config/config.h"
#include "config/geometry/part.h"

#include "paramsys/transaction.h"

namespace zel::config {

using param::Transaction;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::WaveMode, LeafInput)

Scan::Velocity::Velocity(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    const Part* part = Config::configOf(scan)->part();
    // Both velocities are registered whatever the current mode, because recalculate() may read
    // either one after the mode changes.
    addDependency(scan->waveMode());
    addDependency(part->longWaveVelocity());
    addDependency(part->shearWaveVelocity());
}

bool Scan::Velocity::recalculate()
{
    const Scan* scan = parent<Scan>();
    const Part* part = Config::configOf(this)->part();
    // Only SWVelocity selects the shear velocity; every other mode value falls back to the
    // longitudinal one.
    if (scan->waveMode()->value() == enums::WaveMode::SWVelocity)
        mValue = part->shearWaveVelocity()->value();
    else
        mValue = part->longWaveVelocity()->value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::Velocity, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TravelMode, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::StartPath, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::RangePath, LeafInput)

Scan::StopPath::StopPath(Scan* scan, const QString& name)
    : LeafOutput(scan, name)
{
    Transaction guard(false);
    addDependency(scan->rangePath());
    addDependency(scan->startPath());
}

bool Scan::StopPath::recalculate()
{
    const Scan* scan = parent<Scan>();
    // The stop follows from start and range and is not stored by itself: a start of 10 and a range
    // of 50 give 60.
    mValue = scan->startPath()->value().value() + scan->rangePath()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::StopPath, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::DelayOffset, LeafInput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamInWedgeMax, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamInMaterial, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamInAcquisition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::TimeFlightOneBeamMax, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MinimumDepthPosition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MaximumDepthPosition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MinimumRelativeDepthPosition, LeafOutput)
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Scan::MaximumRelativeDepthPosition, LeafOutput)

} // namespace zel::config
