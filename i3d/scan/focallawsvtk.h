#pragma once

#include "i3d/multiactorobjectvtk.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>


// The rays of the current focal law of a scan: one polyline per active
// element from its centre through the part, or a conventional scan's
// central ray.

namespace zel::i3d {

class ScanVTK;

class FocalLawsVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    explicit FocalLawsVTK(ScanVTK* scan);
    ~FocalLawsVTK() override;

    bool refresh() override { return lightRefresh(); }
    bool lightRefresh() override;

    int currentLaw() const { return mCurrentLaw; }
    void setCurrentLaw(int law) { mCurrentLaw = law; }
    // The middle active element of the drawn law, 0 for a conventional scan,
    // -1 when none is drawn.
    int currentElement() const { return mCurrentElement; }
    vtkPoints* points() const { return mPoints; }
    vtkCellArray* lines() const { return mLines; }

private:
    int mCurrentLaw = 0;
    int mCurrentElement = -1;
    vtkSmartPointer<vtkPoints> mPoints;
    vtkSmartPointer<vtkCellArray> mLines;
    ScanVTK* mScan;
};

} // namespace zel::i3d
