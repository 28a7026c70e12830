#include "paramsys/transformstack.h"

#include "paramsys/transform.h"

namespace zel {
namespace param {

namespace {

Eigen::Vector3d fromReference(const Transform* link, const Transform* reference, const Eigen::Vector3d& p)
{
    if (!link)
        return p;
    // The rest of the chain first, so the outermost link recalculates first.
    const Eigen::Vector3d inner = fromReference(link->parentTransform(reference), reference, p);
    return Transform::apply(Transform::inverseOrIdentity(link->value()), inner);
}

Eigen::Vector3d toEigen(const datatype::Point3d& p)
{
    return Eigen::Vector3d(p.x(), p.y(), p.z());
}

datatype::Point3d toPoint(const Eigen::Vector3d& p)
{
    return datatype::Point3d(p.x(), p.y(), p.z());
}

Eigen::Vector3d toEigen(const QVector3D& p)
{
    return Eigen::Vector3d(p.x(), p.y(), p.z());
}

QVector3D toQt(const Eigen::Vector3d& p)
{
    return QVector3D(float(p.x()), float(p.y()), float(p.z()));
}

} // namespace

Eigen::Vector3d TransformStack::mapToReference(const Eigen::Vector3d& p) const
{
    Eigen::Vector3d r = p;
    for (const Transform* link = mFirst; link; link = link->parentTransform(mReference))
        r = link->map(r);
    return r;
}

datatype::Point3d TransformStack::mapToReference(const datatype::Point3d& p) const
{
    return toPoint(mapToReference(toEigen(p)));
}

QVector3D TransformStack::mapToReference(const QVector3D& p) const
{
    return toQt(mapToReference(toEigen(p)));
}

Eigen::Vector3d TransformStack::mapFromReference(const Eigen::Vector3d& p) const
{
    return fromReference(mFirst, mReference, p);
}

datatype::Point3d TransformStack::mapFromReference(const datatype::Point3d& p) const
{
    return toPoint(mapFromReference(toEigen(p)));
}

QVector3D TransformStack::mapFromReference(const QVector3D& p) const
{
    return toQt(mapFromReference(toEigen(p)));
}

Eigen::Matrix4d TransformStack::toReferenceMatrix() const
{
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    for (const Transform* link = mFirst; link; link = link->parentTransform(mReference))
        m = link->value() * m;
    return m;
}

Eigen::Matrix4d TransformStack::fromReferenceMatrix() const
{
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    for (const Transform* link = mFirst; link; link = link->parentTransform(mReference))
        m = m * Transform::inverseOrIdentity(link->value());
    return m;
}

Eigen::Matrix4d TransformStack::chainMatrix() const
{
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    for (const Transform* link = mFirst; link; link = link->parentTransform(mReference))
        m = m * link->value();
    return m;
}

void TransformStack::addDependent(Param* dependent) const
{
    for (const Transform* link = mFirst; link; link = link->parentTransform(mReference))
        dependent->addDependency(const_cast<Transform*>(link));
}

void TransformStack::connectAffectedTo(QObject* receiver, const char* slot) const
{
    for (const Transform* link = mFirst; link; link = link->parentTransform(mReference))
        const_cast<Transform*>(link)->connectAffectedTo(receiver, slot);
}

} // namespace param
} // namespace zel
