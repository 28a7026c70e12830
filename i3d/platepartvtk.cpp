/*
 * Draws the plate as a square in the plane y = 0 with its thickness going down to -y. The
 * constructor wires the actors to a preliminary square, and rebuild() writes the real corners into
 * the same grid and points, so no actor is made again. A light refresh redraws the dimension
 * alone.
 */
#include "i3d/platepartvtk.h"

#include "config/geometry/part.h"
#include "i3d/gridmesh.h"
#include "i3d/scenelooks.h"
#include "i3d/sceneconfig.h"
#include "paramsys/param.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>

namespace zel::i3d {

PlatePartVTK::PlatePartVTK()
    : mOutlinePoints(vtkSmartPointer<vtkPoints>::New()), mOutlineLines(vtkSmartPointer<vtkCellArray>::New()),
      mGrid(new GridMesh(6))
{
    mGrid->build(QVector3D(-100, 0, -100), QVector3D(100, 0, -100), QVector3D(100, 0, 100),
                 QVector3D(-100, 0, 100));
    vtkActor* grid = createActor();
    mMapper->SetInputData(mGrid->polyData());
    styleSurfaceGrid(grid);

    vtkActor* outline = createActor();
    mMapper->SetInputData(closedOutline(mOutlinePoints, mOutlineLines));
    styleSurfaceOutline(outline);

    addOriginSphere(createActor());
}

PlatePartVTK::~PlatePartVTK() = default;

void PlatePartVTK::readPart(config::Part*, PartExtent& extent)
{
    unitSystemPreference()->connectAffectedTo(this, SLOT(slotLightRefresh()));
    extent.insidePipe = false;
}

void PlatePartVTK::rebuild()
{
    // The z range serves for x too, hence a square: -50 to 50 gives corners from (-50, 0, -50)
    // round to (-50, 0, 50).
    const float a = float(mExtent.zMin);
    const float b = float(mExtent.zMax);
    mOutlinePoints->SetPoint(0, a, 0, a);
    mOutlinePoints->SetPoint(1, b, 0, a);
    mOutlinePoints->SetPoint(2, b, 0, b);
    mOutlinePoints->SetPoint(3, a, 0, b);
    // SetPoint does not mark the points as changed; without this call the old outline could stay
    // on screen.
    mOutlinePoints->Modified();
    mGrid->build(QVector3D(a, 0, a), QVector3D(b, 0, a), QVector3D(b, 0, b), QVector3D(a, 0, b));
    remakeSkips(mExtent);
    updatePlateDimension();
}

void PlatePartVTK::updatePlateDimension()
{
    const float b = float(mExtent.zMax);
    const float t = float(mExtent.thickness);
    updateDimension(QVector3D(0, 0, b), QVector3D(0, -t, b));
}

bool PlatePartVTK::lightRefresh()
{
    updatePlateDimension();
    return true;
}

} // namespace zel::i3d
