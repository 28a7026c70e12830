/*
 * Sets fixed appearances on actors supplied by the caller and builds two small pieces of geometry
 * for them. It keeps no state between calls, and the actors stay the caller's.
 */
#include "i3d/scenelooks.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyLine.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>

namespace zel::i3d {

// The looks of a plate's entry surface and of the skip planes.
void styleSurfaceGrid(vtkActor* actor)
{
    vtkProperty* p = actor->GetProperty();
    p->SetColor(0.5, 0.5, 0.5);
    p->SetOpacity(0.3);
    p->SetAmbient(0.9);
    p->SetDiffuse(0.5);
    p->SetLineWidth(3);
    p->SetEdgeColor(1, 1, 1);
    p->EdgeVisibilityOn();
    // Leaves the actor out of the renderer's bounds, so it does not influence how a camera reset
    // frames the scene.
    actor->UseBoundsOff();
}

void styleSurfaceOutline(vtkActor* actor)
{
    vtkProperty* p = actor->GetProperty();
    p->SetColor(0.6, 0.6, 0.6);
    p->SetOpacity(0.3);
    p->SetAmbient(0.9);
    p->SetDiffuse(0.5);
    p->SetSpecularPower(5.0);
    p->SetEdgeColor(1, 1, 1);
    p->EdgeVisibilityOn();
    p->SetLineWidth(1);
    actor->UseBoundsOff();
}

vtkSmartPointer<vtkPolyData> closedOutline(vtkPoints* points, vtkCellArray* lines)
{
    // InsertPoint() writes to fixed ids 0 to 3, so the corners can be moved later by these ids
    // without touching the line cell.
    for (int k = 0; k < 4; ++k)
        points->InsertPoint(k, 0, 0, 0);
    vtkNew<vtkPolyLine> loop;
    loop->GetPointIds()->SetNumberOfIds(5);
    // Five ids close the loop over four points: 0, 1, 2, 3 and, for k = 4, 0 again. The cell is
    // appended, so the array should come in empty.
    for (int k = 0; k < 5; ++k)
        loop->GetPointIds()->SetId(k, k % 4);
    lines->InsertNextCell(loop);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    return data;
}

vtkActor* addOriginSphere(vtkActor* actor)
{
    vtkNew<vtkSphereSource> sphere;
    sphere->SetCenter(0, 0, 0);
    sphere->SetRadius(2);
    vtkMapper* mapper = actor->GetMapper();
    // Replaces whatever fed the mapper until now, so the actor must already have a mapper. The
    // connection keeps the sphere source alive after the local handle is gone.
    mapper->SetInputConnection(sphere->GetOutputPort());
    vtkProperty* p = actor->GetProperty();
    p->SetColor(1, 1, 0);
    p->SetOpacity(0.5);
    p->SetSpecularPower(5.0);
    return actor;
}

} // namespace zel::i3d
