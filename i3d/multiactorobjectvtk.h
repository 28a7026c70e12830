#pragma once

#include "i3d/objectvtk.h"

#include <QList>
#include <QVector>

#include <vtkActor.h>
#include <vtkFollower.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

// A scene object made of any number of actors, each with its mapper and,
// optionally, a transform of its own baked into the geometry before mapping
// (through a transform filter). Actor i is entry i of the four lists.

namespace zel::i3d {

// No Q_OBJECT: the meta-object of every scene object names ObjectVTK as
// its superclass.
class MultiActorObjectVTK : public ObjectVTK
{
public:
    MultiActorObjectVTK();
    ~MultiActorObjectVTK() override;

    void applyTransformation() override;
    void setVisible(const bool& visible) override;

    virtual QList<vtkSmartPointer<vtkProp3D>> actors();
    virtual bool isActorTransformable(const int& i);
    virtual void setActorTransformable(const int& i, const bool& transformable);
    virtual void resetActorTransforms();
    // Concatenates T(translation) Rx Rz Ry T(-origin) to actor i's transform.
    virtual void transformActor(int i, const QVector3D& translation, const QVector3D& rotation, const QVector3D& origin);
    virtual void transformActors(const QVector3D& translation, const QVector3D& rotation, const QVector3D& origin);
    virtual void resetActorTransform(int i);

    vtkSmartPointer<vtkProp3D> actor(const int& i);
    vtkSmartPointer<vtkTransform> actorTransform(int i);
    int actorCount() const { return mActors.size(); }
    // Every actor but the tagged ones (specular power 5.0 or 5.5) turns to
    // wireframe or back to surface.
    void setWireframe(const bool& on);

protected:
    void addActor(vtkProp3D* actor, vtkPolyDataMapper* mapper, vtkTransform* transform,
                  vtkTransformPolyDataFilter* filter);
    vtkActor* createActor();
    vtkActor* createTransformedActor();
    vtkFollower* createFollower();
    vtkFollower* createTransformedFollower();
    vtkTransformPolyDataFilter* lastFilter() const { return mLastFilter; }

private:
    template <class A>
    A* createPlain();
    template <class A>
    A* createTransformed();

    vtkSmartPointer<vtkTransform> mLastTransform;
    vtkSmartPointer<vtkTransformPolyDataFilter> mLastFilter;
    QList<vtkSmartPointer<vtkPolyDataMapper>> mMappers;
    QList<vtkSmartPointer<vtkProp3D>> mActors;
    QList<vtkSmartPointer<vtkTransform>> mTransforms;
    QList<vtkSmartPointer<vtkTransformPolyDataFilter>> mFilters;
    QVector<bool> mTransformable;
};

} // namespace zel::i3d
