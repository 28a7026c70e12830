#pragma once

#include "i3d/multiactorobjectvtk.h"
#include "i3d/partextent.h"

#include <memory>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

// One mirror plane of the part at depth n x thickness, with the image of the
// weld in the layer above it (upside down for even n): the groove and the
// outline of its heat-affected zone.

namespace zel::i3d {

class GridMesh;
class WeldVTK;

class SkipVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    SkipVTK();
    ~SkipVTK() override;

    void setup(const PartExtent& extent, const int& number);
    void update();
    // Replaces both weld objects by the class the file's weld type needs.
    void createFrom(const QString& fileName);

    void setVisible(const bool& visible) override;
    bool refresh() override { return false; }
    QList<vtkSmartPointer<vtkProp3D>> actors() override;

    int number() const { return mNumber; }
    const PartExtent& extent() const { return *mExtent; }
    WeldVTK* weld() const { return mWeld; }
    WeldVTK* hazOutline() const { return mHazOutline; }
    vtkPoints* outlinePoints() const { return mOutlinePoints; }
    GridMesh* grid() const { return mGrid.get(); }

private:
    vtkSmartPointer<vtkPoints> mOutlinePoints;
    vtkSmartPointer<vtkCellArray> mOutlineLines;
    vtkSmartPointer<vtkPolyData> mGridPolyData;
    std::unique_ptr<GridMesh> mGrid;
    int mNumber = 0;
    std::unique_ptr<PartExtent> mExtent;
    WeldVTK* mWeld;
    WeldVTK* mHazOutline;
};

} // namespace zel::i3d
