#pragma once

#include "i3d/multiactorobjectvtk.h"
#include "raycast/reboundray.h"

#include <QVector>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>


// The scan window of one scan: a translucent surface joining neighbouring
// rays (the central rays of all laws, the divergence fan, or the two window
// edges of a two-probe scan), with the fan's outer rays drawn as lines.

namespace zel::i3d {

class ScanVTK;

class ScanWindowVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    explicit ScanWindowVTK(ScanVTK* scan);
    ~ScanWindowVTK() override;

    bool refresh() override;
    virtual void phasedArrayRays(QVector<ReboundRay>& rays);
    virtual void conventionalRays(QVector<ReboundRay>& rays);
    virtual void twoProbeRays(QVector<ReboundRay>& rays);

    vtkCellArray* surfacePolygons() const { return mSurfacePolygons; }

protected:
    // Joins the rays into quads, one polygon of four own points each.
    void buildSurface(QVector<ReboundRay> rays);

    vtkSmartPointer<vtkPoints> mSurfacePoints;
    vtkSmartPointer<vtkCellArray> mSurfacePolygons;
    vtkSmartPointer<vtkPoints> mEdgePoints;
    vtkSmartPointer<vtkCellArray> mEdgeLines;
    ScanVTK* mScan;
};

} // namespace zel::i3d
