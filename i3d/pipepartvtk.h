#pragma once

#include "i3d/partobjectbase.h"

#include <vtkConeSource.h>
#include <vtkCylinderSource.h>

// A pipe: outer and inner wall as translucent coaxial cylinders and a dark
// blue cone in the bore whose tip shows the stream direction. Its axis is
// that of the ray-casting walls: along x for a circumferential weld, else
// along z. Its welds show as a flat cross-section.

namespace zel::i3d {

class PipePartVTK : public PartObjectBase
{
    Q_OBJECT
public:
    PipePartVTK();
    ~PipePartVTK() override;

    void rebuild() override;
    void applyTransformation() override;
    void setStreamDirectionVisible(bool visible) override;

    vtkCylinderSource* outerWall() const { return mOuterWall; }
    vtkCylinderSource* innerWall() const { return mInnerWall; }

protected:
    void readPart(config::Part* part, PartExtent& extent) override;
    const PartExtent* weldExtent() const override { return &mWeldExtent; }

private:
    vtkSmartPointer<vtkCylinderSource> mOuterWall;
    vtkSmartPointer<vtkCylinderSource> mInnerWall;
    vtkSmartPointer<vtkConeSource> mStreamCone;
    // The copy with no length that the skips and welds read again at every
    // light refresh: it lives as long as they do.
    PartExtent mWeldExtent;
    QVector3D mWallOffset;
};

} // namespace zel::i3d
