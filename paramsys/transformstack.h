// The chain of coordinate transforms that applies to a parameter.
//
// A small value naming the first link of the chain and the reference handed to
// every link's parentTransform(); the links themselves are parameters owned by
// the tree, and which link ends the chain is theirs to decide. Points map in
// double precision; callers hold the transaction, since links recalculate on
// demand from parameter values.
#pragma once

#include "enums/datatype.h"

#include <Eigen/Core>

#include <QVector3D>

class QObject;

namespace zel {
namespace param {

class Param;
class Transform;

class TransformStack
{
public:
    TransformStack() = default;
    TransformStack(const Transform* first, const Transform* reference) : mFirst(first), mReference(reference) {}

    const Transform* first() const { return mFirst; }
    const Transform* reference() const { return mReference; }

    // Tn(...T2(T1(p))) for the chain T1 (first) to Tn.
    Eigen::Vector3d mapToReference(const Eigen::Vector3d& p) const;
    datatype::Point3d mapToReference(const datatype::Point3d& p) const;
    QVector3D mapToReference(const QVector3D& p) const;
    // T1^-1(T2^-1(...Tn^-1(p))); the outermost link is recalculated first, and
    // a singular link maps as the identity.
    Eigen::Vector3d mapFromReference(const Eigen::Vector3d& p) const;
    datatype::Point3d mapFromReference(const datatype::Point3d& p) const;
    QVector3D mapFromReference(const QVector3D& p) const;

    // The matrices for a 3D scene: the whole mapping to the reference
    // (Tn...T1), the one from it (T1^-1...Tn^-1), and the links multiplied in
    // chain order without inversion (T1...Tn).
    Eigen::Matrix4d toReferenceMatrix() const;
    Eigen::Matrix4d fromReferenceMatrix() const;
    Eigen::Matrix4d chainMatrix() const;

    // The dependent depends on every link, first link first.
    void addDependent(Param* dependent) const;
    // Every link's affected() reaches the slot (queued and unique).
    void connectAffectedTo(QObject* receiver, const char* slot) const;

    // The same mappings on the current OpenGL matrix, one glMultMatrixd per
    // link: to the reference (Tn first, T1 last), from it (T1^-1 first) and
    // in chain order; glVertex emits the point mapped to the reference.
    // They need a current context with the fixed-function matrix stack (a
    // compatibility or legacy profile, made current through Qt); the 3D
    // scene's core-profile context has none, so there, or with no current
    // context, they change nothing and log why.
    void glMultToReference() const;
    void glMultFromReference() const;
    void glMultChain() const;
    void glVertex(float x, float y, float z) const;

private:
    const Transform* mFirst = nullptr;
    const Transform* mReference = nullptr;
};

} // namespace param
} // namespace zel
