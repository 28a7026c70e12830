#pragma once

#include "i3d/multiactorobjectvtk.h"

#include <vtkPoints.h>

// The lines of one dimension entry: dimension line, extension lines (or a
// single leader) and end ticks, on eight shared points.

namespace zel::i3d {

class MeasureGuideLineVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    MeasureGuideLineVTK();
    ~MeasureGuideLineVTK() override;

    // Draws a distance guide; returns the middle of its dimension line.
    QVector3D setDimension(const QVector3D& from, const QVector3D& to, const QVector3D& offset);
    void setLeader(const QVector3D& from, const QVector3D& to);
    bool refresh() override { return false; }

    // Point k of the guide, after the owner's transform (tests, camera fits).
    QVector3D point(int k) const;

private:
    vtkSmartPointer<vtkPoints> mPoints;
};

} // namespace zel::i3d
