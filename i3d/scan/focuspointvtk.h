#pragma once

#include "i3d/multiactorobjectvtk.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>


// One point per focal law of a scan: where the ray traced from the law's
// first active element ends.

namespace zel::i3d {

class ScanVTK;

class FocusPointVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    explicit FocusPointVTK(ScanVTK* scan);
    ~FocusPointVTK() override;

    bool refresh() override;
    vtkPoints* points() const { return mPoints; }
    vtkCellArray* vertices() const { return mVertices; }

private:
    vtkSmartPointer<vtkPoints> mPoints;
    vtkSmartPointer<vtkCellArray> mVertices;
    ScanVTK* mScan;
};

} // namespace zel::i3d
