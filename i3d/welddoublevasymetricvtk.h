#pragma once

#include "i3d/weldvtk.h"

// The V-shaped grooves (Single V, Double V, Custom V/Bevel): straight bevel
// walls, root faces and root gap on 16 points, 0 to 7 the front profile at
// zMin and 8 + k their copies at zMax, with widths, root face, gap and
// bevel angles as annotations in the probe view.

namespace zel::i3d {

class WeldDoubleVAsymetricVTK : public WeldVTK
{
    Q_OBJECT
public:
    explicit WeldDoubleVAsymetricVTK(const double& haz);
    ~WeldDoubleVAsymetricVTK() override;

    void createFrom(const QString& fileName, const PartExtent* extent) override;
    bool lightRefresh() override;

    QVector3D point(int k) const;

private:
    void updateAnnotations(double thickness, double rootGap);

    vtkSmartPointer<vtkCellArray> mPolys;
    vtkSmartPointer<vtkCellArray> mLines;
};

} // namespace zel::i3d
