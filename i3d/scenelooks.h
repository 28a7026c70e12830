#pragma once

#include <vtkSmartPointer.h>

class vtkActor;
class vtkCellArray;
class vtkPoints;
class vtkPolyData;

// The looks that the entry surface of a plate and the skip planes share, and
// the yellow sphere at the scene origin of both part kinds.

namespace zel::i3d {

void styleSurfaceGrid(vtkActor* actor);
void styleSurfaceOutline(vtkActor* actor);
// Four points at the origin and one closed polyline through them.
vtkSmartPointer<vtkPolyData> closedOutline(vtkPoints* points, vtkCellArray* lines);
vtkActor* addOriginSphere(vtkActor* actor);

} // namespace zel::i3d
