/*
 * Refills one vtkPolyData in place with a flat grid of quads, so a mapper holding it sees each new
 * build.
 */
#include "i3d/gridmesh.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <cmath>

namespace zel::i3d {

GridMesh::GridMesh(int divisions)
    : mPoints(vtkSmartPointer<vtkPoints>::New()), mPolys(vtkSmartPointer<vtkCellArray>::New()),
      mPolyData(vtkSmartPointer<vtkPolyData>::New()), mDivisions(divisions)
{
    mPolyData->SetPoints(mPoints);
    mPolyData->SetPolys(mPolys);
}

GridMesh::~GridMesh() = default;

// The height is p0.y throughout. The divisions must be at least 1, as they divide both sides.
void GridMesh::build(const QVector3D& p0, const QVector3D& p1, const QVector3D& p2, const QVector3D&)
{
    mPoints->Reset();
    mPolys->Reset();
    const int n = mDivisions;
    const float dx = std::abs(p1.x() - p0.x()) / n;
    const float dz = std::abs(p2.z() - p0.z()) / n;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            mPoints->InsertNextPoint(p0.x() + i * dx, p0.y(), p0.z() + j * dz);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // The corners run around the quad: with two divisions, the first cell is 0, 3, 4, 1.
            const vtkIdType ids[4] = {(n + 1) * (i - 1) + j - 1, (n + 1) * i + j - 1, (n + 1) * i + j,
                                      (n + 1) * (i - 1) + j};
            mPolys->InsertNextCell(4, ids);
        }
    }
    // Marks the refilled arrays as changed, so that VTK's pipeline takes the new data.
    mPoints->Modified();
    mPolys->Modified();
    mPolyData->Modified();
}

vtkSmartPointer<vtkPolyData> GridMesh::polyData() const
{
    return mPolyData;
}

} // namespace zel::i3d
