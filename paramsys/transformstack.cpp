#include "paramsys/transformstack.h"

#include "paramsys/transform.h"

#include "ylib/logger.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>

#include <vector>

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

// The fixed-function entry points of the current context, or null (logged)
// when there is no current context or it has no matrix stack.
QOpenGLFunctions_1_1* legacyFunctions(const char* operation)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QOpenGLFunctions_1_1* functions = context ? context->versionFunctions<QOpenGLFunctions_1_1>() : nullptr;
    if (!functions || !functions->initializeOpenGLFunctions()) {
        logger::error(QStringLiteral("TransformStack::%1: no current OpenGL context with a fixed-function matrix "
                                     "stack; nothing is multiplied or drawn")
                          .arg(QLatin1String(operation)));
        return nullptr;
    }
    return functions;
}

std::vector<const Transform*> linksOf(const Transform* first, const Transform* reference)
{
    std::vector<const Transform*> links;
    for (const Transform* link = first; link; link = link->parentTransform(reference))
        links.push_back(link);
    return links;
}

// OpenGL takes the 16 doubles column after column, as Eigen stores them.
void multiply(QOpenGLFunctions_1_1* gl, const Eigen::Matrix4d& m)
{
    gl->glMultMatrixd(m.data());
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

void TransformStack::glMultToReference() const
{
    QOpenGLFunctions_1_1* gl = legacyFunctions("glMultToReference");
    if (!gl)
        return;
    // The last link first, so that a point drawn next meets T1 first.
    const std::vector<const Transform*> links = linksOf(mFirst, mReference);
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        multiply(gl, (*link)->value());
}

void TransformStack::glMultFromReference() const
{
    QOpenGLFunctions_1_1* gl = legacyFunctions("glMultFromReference");
    if (!gl)
        return;
    for (const Transform* link : linksOf(mFirst, mReference))
        multiply(gl, Transform::inverseOrIdentity(link->value()));
}

void TransformStack::glMultChain() const
{
    QOpenGLFunctions_1_1* gl = legacyFunctions("glMultChain");
    if (!gl)
        return;
    for (const Transform* link : linksOf(mFirst, mReference))
        multiply(gl, link->value());
}

void TransformStack::glVertex(float x, float y, float z) const
{
    QOpenGLFunctions_1_1* gl = legacyFunctions("glVertex");
    if (!gl)
        return;
    const QVector3D p = mapToReference(QVector3D(x, y, z));
    gl->glVertex3f(p.x(), p.y(), p.z());
}

} // namespace param
} // namespace zel
