#pragma once

#include "dorvutils/catchall.h"
#include "enums/viewenums.h"

#include <QObject>
#include <QString>
#include <QVector3D>

#include <vtkSmartPointer.h>
#include <vtkPolyDataMapper.h>
#include <vtkProp3D.h>

#include <exception>
#include <utility>

// The base of every object of the 3D scene: one VTK prop with its mapper,
// placed from a position, a rotation and an origin, and the scene's refresh
// protocol (a full rebuild requested for the next paint, a light rebuild at
// once). It knows nothing of the configuration; the boxes own the objects.

namespace zel::i3d {

class ObjectVTK : public QObject
{
    Q_OBJECT
public:
    ObjectVTK();
    ~ObjectVTK() override;

    virtual vtkSmartPointer<vtkProp3D> prop();
    virtual void translate(const QVector3D& delta);
    virtual void setPosition(const QVector3D& position);
    virtual void rotate(const QVector3D& delta);
    virtual void setRotation(const QVector3D& rotation);
    virtual void setOrigin(const QVector3D& origin);
    virtual void setTransformation(const QVector3D& position, const QVector3D& rotation, const QVector3D& origin);
    // Moves the prop(s) to the stored transformation, then reports it.
    virtual void applyTransformation();
    virtual void setVisible(const bool& visible);
    virtual bool isVisible() const;
    // The full rebuild, run by prePaint() after a request.
    virtual bool refresh() = 0;
    virtual bool lightRefresh();
    virtual void emitTransformationApplied();
    virtual void emitObjectCorrupted();

    QVector3D position() const { return mPosition; }
    QVector3D rotation() const { return mRotation; }
    QVector3D origin() const { return mOrigin; }
    bool isRefreshRequested() const { return mRefreshRequested; }
    enums::Model3D::DisplayMode::E displayMode() const { return mDisplayMode; }
    void setDisplayMode(enums::Model3D::DisplayMode::E mode) { mDisplayMode = mode; }

    // The class name without its namespace, for the failure lines.
    QString className() const;
    // The failure line of the scene: "<where> failed... " and the message.
    static void logFailure(const QString& where, const std::exception& e);
    static void logFailure(const QString& where, const QString& message);
    // Runs an entry of the event loop: a failure is logged as by logFailure.
    template <class F>
    static void guarded(const QString& where, F&& f)
    {
        catchAll(std::forward<F>(f), [&where](const QString& message) { logFailure(where, message); });
    }

signals:
    void transformationApplied();
    void objectCorrupted();

public slots:
    void slotRefresh();
    void slotLightRefresh();
    bool prePaint();

protected:
    // Rotation of a prop from the applied rotation to the stored one, and its
    // placement, as the prop matrix T(p) Rx Rz Ry T(-o) wants it.
    void placeProp(vtkProp3D* prop) const;

    vtkSmartPointer<vtkPolyDataMapper> mMapper;
    vtkSmartPointer<vtkProp3D> mProp;
    enums::Model3D::DisplayMode::E mDisplayMode = enums::Model3D::DisplayMode::WedgeView;
    bool mRefreshRequested = false;
    QVector3D mPosition;
    QVector3D mRotation;
    QVector3D mAppliedRotation;
    QVector3D mOrigin;
    bool mVisible = true;
};

} // namespace zel::i3d
