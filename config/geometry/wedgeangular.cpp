/*
 * Gives the angular kind of wedge its centre on the contact plane and the back height and angle
 * fields of the calculator's record. Wedge::Center calls computeCenter, then sets z itself, and x
 * or y under a curved contact, so z is left at 0 here.
 */
#include "config/geometry/wedgeangular.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeleaves.h"

#include "flc/probewedgeinput.h"

#include <cmath>

namespace zel::config {

using param::Transaction;

WedgeAngular::WedgeAngular(param::Param* parent, const QString& name)
    : Wedge(parent, name, enums::Wedge::Type::Angular)
{
    // Announced here because, while Wedge's constructor runs, a virtual call cannot yet reach this
    // class's classEnum().
    announceClass();
}

WedgeAngular::~WedgeAngular() = default;

bool WedgeAngular::computeCenter(datatype::Point3d& out) const
{
    Transaction guard(true);
    if (!isMonoProbe()) {
        out = datatype::Point3d(length()->value().value(), width()->value().value() * 0.5, 0.0);
        return true;
    }
    // Where the probe's axis, tilted by the cut, meets the contact plane;
    // in single precision, as the stored geometry always was.
    const double cut = cutAngle()->value().value();
    const Probe* p = probe();
    const float px = float(probeBackDistance()->value().value() + p->length()->value().value() * 0.5);
    const float py = float(p->width()->value().value() * 0.5 + probeSideDistance()->value().value());
    const float pz = float(-probeInset()->value().value());
    const Eigen::Matrix4d r = param::Transform::rotation(-cut, Eigen::Vector3d(0.0, 1.0, 0.0)) *
                              param::Transform::rotation(roofAngle()->value().value(), Eigen::Vector3d(1.0, 0.0, 0.0));
    const Eigen::Vector3d q = param::Transform::apply(r, Eigen::Vector3d(px, py, pz));
    const float qx = float(q.x());
    const float qy = float(q.y());
    const float qz = float(q.z());
    // The rotated point is lifted by the back height, then followed along the tilted axis down to
    // z = 0. With a cut of 30, px 10, back height 4 and no roof or inset, z is 5 + 4 = 9 and x is
    // 8.66 + 0.577 * 9 = 13.86.
    double z = double(qz) + backHeight()->value().value();
    out = datatype::Point3d(double(qx) + std::tan(cut * M_PI / 180.0) * z, double(qy), 0.0);
    return true;
}

bool WedgeAngular::fillFlcRecord(flc::WedgeInput& r) const
{
    if (!Wedge::fillFlcRecord(r))
        return false;
    Transaction guard(true);
    if (!backHeight()->isValid())
        return false;
    r.backHeight = backHeight()->value().value();
    if (!cutAngle()->isValid())
        return false;
    // The record takes its angles in radians, while the leaves hold degrees.
    r.cutAngle = cutAngle()->value().toRadians();
    if (!roofAngle()->isValid())
        return false;
    r.roofAngle = roofAngle()->value().toRadians();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgeAngular, Wedge)

} // namespace zel::config
