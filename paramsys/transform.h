// A coordinate-frame change of the parameter tree: a computed 4x4 matrix in
// double precision, the identity until a subclass computes another one.
//
// Transforms link into chains: each names the next link outward through
// parentTransform(); a TransformStack maps points through a whole chain. The
// system's identity transform "systemNullTransform" answers for parameters
// without a frame of their own.
#pragma once

#include "paramsys/output.h"

#include "enums/datatype.h"

#include <Eigen/Geometry>

#include <QVector3D>

namespace zel {
namespace param {

class Transform : public Output<Eigen::Matrix4d>
{
public:
    Transform(Param* parent, const QString& name);
    ~Transform() override;

    // The next link outward; the reference is the stack's, passed on unchanged.
    // A plain transform ends every chain.
    virtual const Transform* parentTransform(const Transform* reference) const;

    // The point times the matrix (recalculated first when dirty).
    Eigen::Vector3d map(const Eigen::Vector3d& p) const;
    datatype::Point3d map(const datatype::Point3d& p) const;
    // The display edge: computed in double, handed back as floats.
    QVector3D map(const QVector3D& p) const;

    // A homogeneous product; the result is divided by w unless w is exactly 1.
    static Eigen::Vector3d apply(const Eigen::Matrix4d& m, const Eigen::Vector3d& p);
    // The inverse, or the identity for a singular matrix.
    static Eigen::Matrix4d inverseOrIdentity(const Eigen::Matrix4d& m);
    // Building blocks for subclasses' recalculation. Rotations by exact
    // multiples of 90 degrees are exact (no 6e-17 residues).
    static Eigen::Matrix4d translation(double x, double y, double z);
    static Eigen::Matrix4d rotation(double degrees, const Eigen::Vector3d& axis);
    static Eigen::Matrix4d scaling(double x, double y, double z);

    // Neither the transform nor anything below it is applicable.
    bool isApplicable(const Param* child = nullptr) const override;
    bool recalculate() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace param
} // namespace zel
