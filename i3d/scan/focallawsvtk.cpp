/*
 * Copies ray points from the scan into one point array and joins them with two-point line cells.
 * The constructor connects both arrays to an actor, and lightRefresh refills them on each call,
 * using the law chosen through setCurrentLaw. The scan is held as a plain pointer that is not
 * deleted here, so it must outlive this object.
 */
#include "i3d/scan/focallawsvtk.h"

#include "i3d/scan/scanvtk.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

namespace zel::i3d {

FocalLawsVTK::FocalLawsVTK(ScanVTK* scan)
    : mPoints(vtkSmartPointer<vtkPoints>::New()), mLines(vtkSmartPointer<vtkCellArray>::New()), mScan(scan)
{
    vtkNew<vtkPolyData> data;
    data->SetPoints(mPoints);
    data->SetLines(mLines);
    vtkActor* actor = createTransformedActor();
    lastFilter()->SetInputData(data);
    lastFilter()->Update();
    actor->GetProperty()->SetColor(0, 0.5, 1);
    actor->GetProperty()->SetOpacity(0.8);
    actor->GetProperty()->SetAmbient(0.6);
    actor->GetProperty()->SetLineWidth(1);
}

FocalLawsVTK::~FocalLawsVTK() = default;

bool FocalLawsVTK::lightRefresh()
{
    // Point ids start at 0 again after this, which the id arithmetic below relies on.
    mPoints->Reset();
    mLines->Reset();
    const int n = mScan->recordCount();
    const int c = mScan->beamCount();
    // New lines are drawn only if the scan has as many beams as records.
    if (n > 0 && c == n) {
        mCurrentElement = -1;
        const auto line = [this](vtkIdType a, vtkIdType b) {
            const vtkIdType ids[2] = {a, b};
            mLines->InsertNextCell(2, ids);
        };
        // Mode 1 draws beam 0 alone and does not look at the current law.
        if (mScan->mode() == 1) {
            mCurrentElement = 0;
            const ReboundRay central = mScan->beam(0);
            for (int k = 0; k < central.size(); ++k) {
                const QVector3D& p = central.at(k).point;
                mPoints->InsertNextPoint(p.x(), p.y(), p.z());
                if (k > 0)
                    line(k - 1, k);
            }
        } else if (mCurrentLaw >= 0 && mCurrentLaw < n) {
            const ScanVTK::FocalLawRecord& r = mScan->record(mCurrentLaw);
            vtkIdType b = 0;
            for (int j = 0; j < r.elements.size(); ++j) {
                const ScanVTK::ElementRecord& e = r.elements.at(j);
                if (!e.active)
                    continue;
                // Reached only for active elements, so an inactive middle element leaves the value
                // at -1.
                if (j == r.middleElement)
                    mCurrentElement = j;
                mPoints->InsertNextPoint(e.centre.x(), e.centre.y(), e.centre.z());
                for (int k = 0; k < e.ray.size(); ++k) {
                    const QVector3D& p = e.ray.at(k).point;
                    mPoints->InsertNextPoint(p.x(), p.y(), p.z());
                    line(b + k, b + k + 1);
                }
                b += 1 + e.ray.size();
            }
        }
        mPoints->Modified();
        mLines->Modified();
    }
    applyTransformation();
    return true;
}

} // namespace zel::i3d
