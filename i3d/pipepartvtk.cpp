/*
 * Builds the pipe from three VTK sources that stay connected to their actors, so a rebuild only
 * sets radii and heights and turns the actors. readPart supplies the radius and flags, rebuild()
 * derives sizes, directions and mWallOffset from the extent, and applyTransformation adds that
 * offset after the base class has run. The last two reach walls and cone by actor index and so
 * depend on the constructor's creation order.
 */
#include "i3d/pipepartvtk.h"

#include "config/geometry/part.h"
#include "config/geometry/weld.h"
#include "i3d/scenelooks.h"

#include <vtkActor.h>
#include <vtkConeSource.h>
#include <vtkCylinderSource.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>

namespace zel::i3d {

PipePartVTK::PipePartVTK()
    : mOuterWall(vtkSmartPointer<vtkCylinderSource>::New()), mInnerWall(vtkSmartPointer<vtkCylinderSource>::New()),
      mStreamCone(vtkSmartPointer<vtkConeSource>::New())
{
    // The creation order fixes the indices used below: 0 sphere, 1 outer wall, 2 inner wall, 3
    // cone. The loops from 1 to 3 leave the sphere out.
    addOriginSphere(createActor());

    mOuterWall->SetCenter(0, 0, 0);
    mOuterWall->SetResolution(60);
    mOuterWall->CappingOn();
    vtkActor* outer = createActor();
    mMapper->SetInputConnection(mOuterWall->GetOutputPort());
    vtkProperty* p = outer->GetProperty();
    p->SetColor(0.6, 0.6, 0.6);
    p->SetOpacity(0.5);
    p->SetAmbient(0.9);
    p->SetAmbientColor(0.6, 0.6, 0.6);
    p->SetEdgeColor(1, 1, 1);
    p->EdgeVisibilityOn();
    p->SetLineWidth(3);

    mInnerWall->SetCenter(0, 0, 0);
    mInnerWall->SetResolution(40);
    mInnerWall->CappingOn();
    vtkActor* inner = createActor();
    mMapper->SetInputConnection(mInnerWall->GetOutputPort());
    p = inner->GetProperty();
    p->SetColor(0.2, 0.2, 0.2);
    p->SetAmbient(0.6);
    p->SetAmbientColor(0.6, 0.6, 0.6);
    p->SetOpacity(0.5);
    p->SetEdgeColor(1, 1, 1);
    p->EdgeVisibilityOn();
    p->SetLineWidth(2);

    mStreamCone->SetCenter(0, 0, 0);
    mStreamCone->SetResolution(40);
    vtkActor* cone = createActor();
    mMapper->SetInputConnection(mStreamCone->GetOutputPort());
    p = cone->GetProperty();
    p->SetColor(0, 0, 0.2);
    p->SetAmbient(0.6);
    p->SetAmbientColor(0, 0, 0.6);
    p->SetOpacity(0.5);
    p->SetEdgeColor(0, 0, 0.5);
    p->SetSpecularPower(5.0);
}

PipePartVTK::~PipePartVTK() = default;

void PipePartVTK::readPart(config::Part* part, PartExtent& extent)
{
    extent.radius = part->radius()->value().value();
    // The drawn pipe lies along the walls the beams bounce in: along x only
    // for a circumferential weld.
    extent.axialWeld = part->weld()->direction()->value().toInt() != enums::Weld::Direction::Circumference;
    extent.insidePipe = part->geometry()->value().toInt() == enums::Part::Geometry::InsidePipe;
    extent.upStream = part->streamDirection()->value().toInt() == enums::Part::Stream::UpStream;
}

void PipePartVTK::rebuild()
{
    const double r = mExtent.radius;
    const double t = mExtent.thickness;
    const double length = mExtent.zMax - mExtent.zMin;
    mOuterWall->SetRadius(r);
    mOuterWall->SetHeight(length);
    mInnerWall->SetRadius(r - t);
    mInnerWall->SetHeight(length);
    mStreamCone->SetRadius(r - t);
    mStreamCone->SetHeight(length);

    mWeldExtent = mExtent;
    mWeldExtent.zMax = 0;
    mWeldExtent.zMin = 0;
    remakeSkips(mWeldExtent);

    // Puts the surface the beams enter at y = 0. With r = 50 and t = 10, the centre goes to y = 40
    // inside the pipe and to y = -50 outside; either way the wall spans y = 0 to -10 there, where
    // the dimension is drawn.
    mWallOffset = mExtent.insidePipe ? QVector3D(0, float(r - t), 0) : QVector3D(0, float(-r), 0);
    // Orientations from scratch, so that a second build does not turn twice.
    for (int i = 1; i <= 3; ++i)
        actor(i)->SetOrientation(0, 0, 0);
    // Turns are about the actor's own axes. A cylinder source stands along y: the turn about z
    // lays it along x, and the extra turn about x brings it to z. The cone source points to +x:
    // one quarter turn about y gives -z, two give -x, and upstream reverses either.
    actor(1)->RotateZ(90);
    actor(2)->RotateZ(90);
    actor(3)->RotateY(90);
    if (!mExtent.axialWeld) {
        actor(3)->RotateY(90);
    } else {
        for (int i = 1; i <= 3; ++i)
            actor(i)->RotateX(90);
    }
    if (mExtent.upStream)
        actor(3)->RotateY(180);
    updateDimension(QVector3D(0, 0, 0), QVector3D(0, float(-t), 0));
    for (int i = 1; i <= 3; ++i)
        actor(i)->Modified();
    auto* inner = vtkActor::SafeDownCast(actor(2));
    inner->GetProperty()->SetSpecularPower(mSkipCount > 1 ? 1.0 : 5.0);
}

void PipePartVTK::applyTransformation()
{
    // The base must run first, since the offset is added to the position it leaves.
    PartObjectBase::applyTransformation();
    // The walls sit on the entry surface wherever the part is placed.
    for (int i = 1; i <= 3; ++i) {
        if (isActorTransformable(i))
            actor(i)->AddPosition(mWallOffset.x(), mWallOffset.y(), mWallOffset.z());
    }
}

void PipePartVTK::setStreamDirectionVisible(bool visible)
{
    actor(3)->SetVisibility(visible);
}

} // namespace zel::i3d
