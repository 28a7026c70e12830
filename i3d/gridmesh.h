#pragma once

#include <QVector3D>

#include <vtkSmartPointer.h>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

// A square grid of quads in one plane (the entry surface and skip planes).
// Node (i, j) is point i * (divisions + 1) + j.

namespace zel::i3d {

class GridMesh
{
public:
    explicit GridMesh(int divisions);
    ~GridMesh();

    // Grows from p0 towards +x (by |p1.x - p0.x|) and +z (by |p2.z - p0.z|);
    // p3 is not used.
    void build(const QVector3D& p0, const QVector3D& p1, const QVector3D& p2, const QVector3D& p3);
    vtkSmartPointer<vtkPolyData> polyData() const;
    int divisions() const { return mDivisions; }

private:
    vtkSmartPointer<vtkPoints> mPoints;
    vtkSmartPointer<vtkCellArray> mPolys;
    vtkSmartPointer<vtkPolyData> mPolyData;
    int mDivisions;
};

} // namespace zel::i3d
