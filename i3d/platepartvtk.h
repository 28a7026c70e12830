#pragma once

#include "i3d/partobjectbase.h"

#include <memory>

#include <vtkCellArray.h>
#include <vtkPoints.h>

// A plate: its entry surface as a translucent grey square with a white grid
// and a grey outline, the origin sphere, the skip planes and the thickness
// dimension, which follows the unit system by a light refresh.

namespace zel::i3d {

class GridMesh;

class PlatePartVTK : public PartObjectBase
{
    Q_OBJECT
public:
    PlatePartVTK();
    ~PlatePartVTK() override;

    void rebuild() override;
    bool lightRefresh() override;

    GridMesh* grid() const { return mGrid.get(); }
    vtkPoints* outlinePoints() const { return mOutlinePoints; }

protected:
    void readPart(config::Part* part, PartExtent& extent) override;

private:
    void updatePlateDimension();

    vtkSmartPointer<vtkPoints> mOutlinePoints;
    vtkSmartPointer<vtkCellArray> mOutlineLines;
    std::unique_ptr<GridMesh> mGrid;
};

} // namespace zel::i3d
