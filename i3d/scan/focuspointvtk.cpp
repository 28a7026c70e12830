/*
 * Reads the stored ray end of each scan record and shows them all as yellow dots. The constructor
 * connects the point and vertex arrays to one actor, and refresh refills them. The scan pointer is
 * not owned and must stay valid as long as refresh can be called.
 */
#include "i3d/scan/focuspointvtk.h"

#include "i3d/scan/scanvtk.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

#include <vector>

namespace zel::i3d {

FocusPointVTK::FocusPointVTK(ScanVTK* scan)
    : mPoints(vtkSmartPointer<vtkPoints>::New()), mVertices(vtkSmartPointer<vtkCellArray>::New()), mScan(scan)
{
    vtkNew<vtkPolyData> data;
    data->SetPoints(mPoints);
    data->SetVerts(mVertices);
    vtkActor* actor = createTransformedActor();
    lastFilter()->SetInputData(data);
    lastFilter()->Update();
    actor->GetProperty()->SetColor(1, 1, 0);
    actor->GetProperty()->SetOpacity(0.99);
    actor->GetProperty()->SetAmbient(0.6);
    actor->GetProperty()->SetPointSize(5);
}

FocusPointVTK::~FocusPointVTK() = default;

bool FocusPointVTK::refresh()
{
    mPoints->Reset();
    mVertices->Reset();
    const int n = mScan->recordCount();
    // Without records both arrays stay empty and no cell is added.
    if (n > 0) {
        std::vector<vtkIdType> ids;
        for (int i = 0; i < n; ++i) {
            const QVector3D& p = mScan->record(i).rayEnd;
            ids.push_back(mPoints->InsertNextPoint(p.x(), p.y(), p.z()));
        }
        // One cell lists all the points, so it is inserted after the loop. VTK copies the ids, so
        // the vector may go out of scope.
        mVertices->InsertNextCell(vtkIdType(ids.size()), ids.data());
        mPoints->Modified();
        mVertices->Modified();
    }
    applyTransformation();
    return true;
}

} // namespace zel::i3d
