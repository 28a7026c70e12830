#pragma once

#include "i3d/multiactorobjectvtk.h"

#include <QString>

#include <memory>

class vtkCellArray;
class vtkPoints;
class vtkSphereSource;

// The scan plan of an open file on the part surface: one strip per index
// position along the scan axis, arrows for the scanning direction, the
// connectors between lines, the band a linear scan's aperture covers, and
// a small sphere at the encoding area's origin. The 3D boxes own one each.

namespace zel::i3d {

class ScanPlanVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    // The most index lines drawn; a tiny step over a long index axis would
    // otherwise build millions.
    static constexpr int maxLines = 10000;

    struct PlanData
    {
        // 0 not encoded, 1 scan axis only, 2 scan and index axes, 3 the same
        // with a manual index.
        int mode = 0;
        QString fileName;
        // Non-zero when the raster is laid around a pipe.
        double pipeRadius = 0;
        double pipeThickness = 0;
        bool insidePipe = false;
        double scanLength = 0;
        double coverageWidth = 0;
        double scanStart = 0;
        double wedgeScanOffset = 0;
        double indexLength = 0;
        double indexStart = 0;
        double indexStep = 0;
        double wedgeIndexOffset = 0;
    };

    ScanPlanVTK();
    ~ScanPlanVTK() override;

    // Reads the file's encoders, part and linear scans, rebuilds and places
    // the plan. A missing child is logged and changes nothing.
    void createFrom(const QString& fileName);
    bool refresh() override;
    // Hiding the plan keeps the origin sphere shown.
    void setVisible(const bool& visible) override;
    void buildPlan();

    const PlanData& plan() const { return *mPlan; }
    PlanData& plan() { return *mPlan; }
    vtkPoints* points() const;
    vtkCellArray* stripPolygons() const;
    vtkCellArray* coveragePolygons() const;
    vtkCellArray* arrowPolygons() const;

private:
    struct Vtk;

    std::unique_ptr<PlanData> mPlan;
    std::unique_ptr<Vtk> mVtk;
};

} // namespace zel::i3d
