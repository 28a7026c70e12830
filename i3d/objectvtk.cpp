/*
 * Stores a position, a rotation and an origin and turns them into a prop's placement in
 * applyTransformation(); the setters alone move nothing. A full rebuild is requested by
 * slotRefresh() and run by the next prePaint(), while slotLightRefresh() works at once. Exceptions
 * from either rebuild end in the log instead of reaching the caller.
 */
#include "i3d/objectvtk.h"

#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <vtkPolyDataMapper.h>
#include <vtkProp3D.h>

namespace zel::i3d {

ObjectVTK::ObjectVTK() : QObject(nullptr) {}

ObjectVTK::~ObjectVTK() = default;

vtkSmartPointer<vtkProp3D> ObjectVTK::prop()
{
    return mProp;
}

void ObjectVTK::translate(const QVector3D& delta)
{
    mPosition += delta;
}

void ObjectVTK::setPosition(const QVector3D& position)
{
    mPosition = position;
}

void ObjectVTK::rotate(const QVector3D& delta)
{
    mRotation += delta;
}

void ObjectVTK::setRotation(const QVector3D& rotation)
{
    mRotation = rotation;
}

void ObjectVTK::setOrigin(const QVector3D& origin)
{
    mOrigin = origin;
}

void ObjectVTK::setTransformation(const QVector3D& position, const QVector3D& rotation, const QVector3D& origin)
{
    mPosition = position;
    mRotation = rotation;
    mOrigin = origin;
}

void ObjectVTK::placeProp(vtkProp3D* prop) const
{
    prop->SetOrigin(mOrigin.x(), mOrigin.y(), mOrigin.z());
    prop->SetPosition(0, 0, 0);
    // Undo what the last placement turned, then turn to the stored rotation.
    prop->RotateY(-mAppliedRotation.y());
    // The undoing runs in the reverse of the order applied, as rotations do not commute: Rx Rz Ry
    // cancels only from Ry inward.
    prop->RotateZ(-mAppliedRotation.z());
    prop->RotateX(-mAppliedRotation.x());
    prop->RotateX(mRotation.x());
    prop->RotateZ(mRotation.z());
    prop->RotateY(mRotation.y());
    // VTK turns a prop about its origin and then adds the position, so the origin is subtracted
    // here: with origin (10, 0, 0) and position (10, 0, 5) the prop is set to (0, 0, 5), and its
    // point (10, 0, 0) lands on (10, 0, 5).
    prop->SetPosition(mPosition.x() - mOrigin.x(), mPosition.y() - mOrigin.y(), mPosition.z() - mOrigin.z());
}

void ObjectVTK::applyTransformation()
{
    if (mProp) {
        placeProp(mProp);
        mProp->Modified();
    }
    mAppliedRotation = mRotation;
    emit transformationApplied();
}

void ObjectVTK::setVisible(const bool& visible)
{
    mVisible = visible;
    if (mProp)
        mProp->SetVisibility(visible);
}

bool ObjectVTK::isVisible() const
{
    return mVisible;
}

bool ObjectVTK::lightRefresh()
{
    return false;
}

void ObjectVTK::emitTransformationApplied()
{
    emit transformationApplied();
}

void ObjectVTK::emitObjectCorrupted()
{
    emit objectCorrupted();
}

void ObjectVTK::slotRefresh()
{
    // Requests made before the next paint merge into one rebuild.
    mRefreshRequested = true;
    emit transformationApplied();
}

void ObjectVTK::slotLightRefresh()
{
    // A slot: nothing may leave it under Qt 5.
    try {
        lightRefresh();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure(className() + QStringLiteral("::slotLightRefresh"), message);
        });
    }
}

bool ObjectVTK::prePaint()
{
    if (!mRefreshRequested)
        return false;
    // Cleared before the rebuild, so a request made during it survives to the next paint and a
    // failed rebuild is not repeated.
    mRefreshRequested = false;
    try {
        refresh();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure(className() + QStringLiteral("::prePaint"), message);
        });
    }
    return true;
}

QString ObjectVTK::className() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    // Without a colon lastIndexOf() gives -1, and mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void ObjectVTK::logFailure(const QString& where, const std::exception& e)
{
    const auto* z = dynamic_cast<const Exception*>(&e);
    logFailure(where, z ? z->message() : QString::fromLocal8Bit(e.what()));
}

void ObjectVTK::logFailure(const QString& where, const QString& message)
{
    logger::error(where + QStringLiteral(" failed... ") + message);
}

} // namespace zel::i3d
