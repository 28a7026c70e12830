#include "paramsys/transform.h"

#include <cmath>

namespace zel {
namespace param {

Transform::Transform(Param* parent, const QString& name)
    : Output<Eigen::Matrix4d>(parent, name, Eigen::Matrix4d::Identity())
{
}

Transform::~Transform() = default;

const Transform* Transform::parentTransform(const Transform*) const
{
    return nullptr;
}

Eigen::Vector3d Transform::map(const Eigen::Vector3d& p) const
{
    return apply(value(), p);
}

datatype::Point3d Transform::map(const datatype::Point3d& p) const
{
    const Eigen::Vector3d r = map(Eigen::Vector3d(p.x(), p.y(), p.z()));
    return datatype::Point3d(r.x(), r.y(), r.z());
}

QVector3D Transform::map(const QVector3D& p) const
{
    const Eigen::Vector3d r = map(Eigen::Vector3d(p.x(), p.y(), p.z()));
    return QVector3D(float(r.x()), float(r.y()), float(r.z()));
}

Eigen::Vector3d Transform::apply(const Eigen::Matrix4d& m, const Eigen::Vector3d& p)
{
    const Eigen::Vector4d r = m * p.homogeneous();
    if (r.w() == 1.0)
        return r.head<3>();
    return r.head<3>() / r.w();
}

Eigen::Matrix4d Transform::inverseOrIdentity(const Eigen::Matrix4d& m)
{
    Eigen::Matrix4d inverse;
    bool invertible = false;
    m.computeInverseWithCheck(inverse, invertible, 0.0);
    if (!invertible || !inverse.allFinite())
        return Eigen::Matrix4d::Identity();
    return inverse;
}

Eigen::Matrix4d Transform::translation(double x, double y, double z)
{
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    m.col(3).head<3>() = Eigen::Vector3d(x, y, z);
    return m;
}

Eigen::Matrix4d Transform::rotation(double degrees, const Eigen::Vector3d& axis)
{
    double c;
    double s;
    const double quarter = degrees / 90.0;
    if (std::isfinite(quarter) && quarter == std::floor(quarter)) {
        // Exact multiples of 90 degrees: exact sines and cosines.
        static const double cosines[4] = {1.0, 0.0, -1.0, 0.0};
        static const double sines[4] = {0.0, 1.0, 0.0, -1.0};
        const int index = int(std::fmod(std::fmod(quarter, 4.0) + 4.0, 4.0));
        c = cosines[index];
        s = sines[index];
    } else {
        const double radians = degrees * M_PI / 180.0;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    const double length = axis.norm();
    if (!(length > 0.0) || !std::isfinite(length))
        return m;
    const Eigen::Vector3d u = axis / length;
    const Eigen::Matrix3d cross = (Eigen::Matrix3d() << 0.0, -u.z(), u.y(), u.z(), 0.0, -u.x(), -u.y(), u.x(), 0.0)
                                      .finished();
    m.topLeftCorner<3, 3>() = c * Eigen::Matrix3d::Identity() + s * cross + (1.0 - c) * (u * u.transpose());
    return m;
}

Eigen::Matrix4d Transform::scaling(double x, double y, double z)
{
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    m(0, 0) = x;
    m(1, 1) = y;
    m(2, 2) = z;
    return m;
}

bool Transform::isApplicable(const Param*) const
{
    return false;
}

bool Transform::recalculate() const
{
    storedValue().setIdentity();
    return true;
}

QString Transform::className() const
{
    return staticClassName();
}

QString Transform::classTag() const
{
    return staticClassTag();
}

const QString& Transform::staticClassName()
{
    static const QString name = QStringLiteral("param::Transform");
    return name;
}

const QString& Transform::staticClassTag()
{
    // The Qt-matrix spelling of the base, as the tags were first written.
    static const QString tag = OutputBase::staticClassTag() + QStringLiteral("[param::Output<QMatrix4x4>][") +
                               staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
