/*
 * Gives the flat kind of wedge its centre and keeps its sizes in step. The constructor sets the
 * three angles to 0 and registers the dependencies; from then on notifyDependencyAffected copies
 * the height into the back height and, while a single-element probe's wedge is not customized,
 * resizes the block through followProbe.
 */
#include "config/geometry/wedgeflat.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeleaves.h"

namespace zel::config {

using param::Transaction;

WedgeFlat::WedgeFlat(param::Param* parent, const QString& name, int type)
    : Wedge(parent, name, type)
{
    Transaction guard(false);
    addDependency(probe()->width());
    addDependency(probe()->length());
    addDependency(probe()->shape());
    cutAngle()->setValue(0.0);
    refractedAngle()->setValue(0.0);
    roofAngle()->setValue(0.0);
    // Copied once by hand, as the dependency on the height is added only afterwards.
    backHeight()->setValue(height()->value());
    addDependency(height());
    addDependency(length());
    announceClass();
    if (!isCustomized() && isMonoProbe())
        followProbe();
}

WedgeFlat::~WedgeFlat() = default;

void WedgeFlat::followProbe()
{
    Transaction guard(false);
    width()->setValue(probe()->width()->value().value() + 2);
    length()->setValue(probe()->length()->value().value() + 2);
    height()->setValue(5.0);
}

bool WedgeFlat::computeCenter(datatype::Point3d& out) const
{
    Transaction guard(true);
    if (isMonoProbe()) {
        const Probe* p = probe();
        out = datatype::Point3d(probeBackDistance()->value().value() + p->length()->value().value() * 0.5,
                                p->width()->value().value() * 0.5 + probeSideDistance()->value().value(), 0.0);
    } else {
        out = datatype::Point3d(length()->value().value() * 0.5, width()->value().value() * 0.5, 0.0);
    }
    return true;
}

bool WedgeFlat::isApplicable(const Param* child) const
{
    if (child && child != this) {
        // The constructor fixed these values. CutAngleInput::min() reads this answer and so
        // accepts a cut of 0 instead of asking for at least 1 degree.
        if (child == cutAngle() || child == roofAngle() || child == backHeight() || child == refractedAngle() ||
            child == waveMode())
            return false;
        Transaction guard(true);
        if (child == probeSideDistance() &&
            probe()->userType()->value().toInt() == enums::Probe::UserType::MonoCircular)
            return false;
    }
    return Wedge::isApplicable(child);
}

void WedgeFlat::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    const Probe* p = probe();
    // A customized block keeps its entered sizes, so the same change then falls through to the
    // base class.
    if (!isCustomized() && isMonoProbe() && (dependency == p->width() || dependency == p->length())) {
        followProbe();
        return;
    }
    if (dependency == height()) {
        backHeight()->setValue(height()->value());
        return;
    }
    // A round probe's block is kept as wide as it is long; Wedge::Width::isShown() hides the width
    // on a planar contact for that reason.
    if (dependency == length() && p->shape()->value().toInt() == enums::Probe::Shape::Circular) {
        width()->setValue(length()->value());
        return;
    }
    Wedge::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgeFlat, Wedge)

} // namespace zel::config
