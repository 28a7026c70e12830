/*
 * Keeps a scene object's actors in parallel lists and moves them in two ways. An actor without a
 * transform of its own is placed through its prop matrix by applyTransformation(); one with a
 * transform has its geometry moved by transformActor(), whose motions accumulate until a reset.
 * The create functions append through addActor(), so an index means the same actor in each list.
 * Visibility and wireframe go through the virtual actors(), so they also reach props a derived
 * class adds there.
 */
#include "i3d/multiactorobjectvtk.h"

#include <vtkActor.h>
#include <vtkFollower.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

namespace zel::i3d {

namespace {
// The tags that keep an actor out of the wireframe switch.
constexpr double solidTag = 5.0;
// Both tags are exact in binary, so setWireframe() can compare them with ==.
constexpr double textTag = 5.5;

vtkProperty* propertyOf(vtkProp3D* prop)
{
    auto* actor = vtkActor::SafeDownCast(prop);
    return actor ? actor->GetProperty() : nullptr;
}
} // namespace

MultiActorObjectVTK::MultiActorObjectVTK() = default;

MultiActorObjectVTK::~MultiActorObjectVTK() = default;

void MultiActorObjectVTK::applyTransformation()
{
    for (int i = 0; i < mActors.size(); ++i) {
        if (!mTransformable.at(i))
            continue;
        vtkProp3D* actor = mActors.at(i);
        // An actor with its own transform is moved in its geometry, so its prop matrix is left
        // alone here.
        if (!mTransforms.at(i))
            placeProp(actor);
        actor->Modified();
    }
    // Set only after the loop, as placeProp() undoes this rotation on each actor: going from 0 to
    // 30 degrees, an earlier update would turn the second actor by -30 + 30 = 0.
    mAppliedRotation = mRotation;
    emitTransformationApplied();
}

void MultiActorObjectVTK::setVisible(const bool& visible)
{
    // With no actors of its own the object also leaves mVisible as it was.
    if (mActors.isEmpty())
        return;
    mVisible = visible;
    for (const auto& prop : actors())
        prop->SetVisibility(visible);
}

QList<vtkSmartPointer<vtkProp3D>> MultiActorObjectVTK::actors()
{
    return mActors;
}

bool MultiActorObjectVTK::isActorTransformable(const int& i)
{
    return mTransformable.value(i, false);
}

void MultiActorObjectVTK::setActorTransformable(const int& i, const bool& transformable)
{
    if (i >= 0 && i < mTransformable.size())
        mTransformable[i] = transformable;
}

void MultiActorObjectVTK::resetActorTransforms()
{
    for (int i = 0; i < mTransforms.size(); ++i)
        resetActorTransform(i);
}

void MultiActorObjectVTK::transformActor(int i, const QVector3D& translation, const QVector3D& rotation,
                                         const QVector3D& origin)
{
    if (i < 0 || i >= mActors.size() || !mTransformable.at(i) || !mTransforms.at(i))
        return;
    // A fresh object, because mLastTransform may still be the own transform of the actor created
    // last, which Identity() would wipe.
    mLastTransform = vtkSmartPointer<vtkTransform>::New();
    mLastTransform->Identity();
    // A point meets these calls from the last to the first: with no rotation, origin (10, 0, 0)
    // and translation (10, 0, 5), the point (10, 0, 0) goes to zero and then to (10, 0, 5).
    mLastTransform->Translate(translation.x(), translation.y(), translation.z());
    mLastTransform->RotateWXYZ(rotation.x(), 1, 0, 0);
    mLastTransform->RotateWXYZ(rotation.z(), 0, 0, 1);
    mLastTransform->RotateWXYZ(rotation.y(), 0, 1, 0);
    mLastTransform->Translate(-origin.x(), -origin.y(), -origin.z());
    vtkTransform* own = mTransforms.at(i);
    // PostMultiply makes the new motion act after those already gathered. Passing the matrix
    // copies its values, so later changes to mLastTransform do not reach this actor.
    own->PostMultiply();
    own->Concatenate(mLastTransform->GetMatrix());
}

void MultiActorObjectVTK::transformActors(const QVector3D& translation, const QVector3D& rotation,
                                          const QVector3D& origin)
{
    for (int i = 0; i < mActors.size(); ++i)
        transformActor(i, translation, rotation, origin);
}

void MultiActorObjectVTK::resetActorTransform(int i)
{
    if (i >= 0 && i < mTransforms.size() && mTransforms.at(i))
        mTransforms.at(i)->Identity();
}

vtkSmartPointer<vtkProp3D> MultiActorObjectVTK::actor(const int& i)
{
    return mActors.value(i);
}

vtkSmartPointer<vtkTransform> MultiActorObjectVTK::actorTransform(int i)
{
    return mTransforms.value(i);
}

void MultiActorObjectVTK::setWireframe(const bool& on)
{
    for (const auto& prop : actors()) {
        vtkProperty* property = propertyOf(prop);
        if (!property)
            continue;
        const double tag = property->GetSpecularPower();
        if (tag == solidTag || tag == textTag)
            continue;
        property->SetRepresentation(on ? VTK_WIREFRAME : VTK_SURFACE);
    }
}

// Appends to all five lists at once, which keeps their indices aligned; a null transform marks an
// actor placed by its prop matrix.
void MultiActorObjectVTK::addActor(vtkProp3D* actor, vtkPolyDataMapper* mapper, vtkTransform* transform,
                                   vtkTransformPolyDataFilter* filter)
{
    mActors.append(actor);
    mMappers.append(mapper);
    mTransforms.append(transform);
    mFilters.append(filter);
    mTransformable.append(true);
}

template <class A>
A* MultiActorObjectVTK::createPlain()
{
    auto actor = vtkSmartPointer<A>::New();
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    actor->SetMapper(mapper);
    mProp = actor;
    mMapper = mapper;
    addActor(actor, mapper, nullptr, nullptr);
    return actor;
}

// The mapper reads the filter's output, so the geometry has to be fed to the filter, which
// lastFilter() returns until another transformed actor is created.
template <class A>
A* MultiActorObjectVTK::createTransformed()
{
    auto actor = vtkSmartPointer<A>::New();
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    auto transform = vtkSmartPointer<vtkTransform>::New();
    auto filter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    transform->Identity();
    filter->SetTransform(transform);
    mapper->SetInputConnection(filter->GetOutputPort(0));
    actor->SetMapper(mapper);
    mProp = actor;
    mMapper = mapper;
    mLastTransform = transform;
    mLastFilter = filter;
    addActor(actor, mapper, transform, filter);
    return actor;
}

vtkActor* MultiActorObjectVTK::createActor()
{
    return createPlain<vtkActor>();
}

vtkActor* MultiActorObjectVTK::createTransformedActor()
{
    return createTransformed<vtkActor>();
}

vtkFollower* MultiActorObjectVTK::createFollower()
{
    return createPlain<vtkFollower>();
}

vtkFollower* MultiActorObjectVTK::createTransformedFollower()
{
    return createTransformed<vtkFollower>();
}

} // namespace zel::i3d
