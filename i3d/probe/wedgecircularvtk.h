#pragma once

#include "i3d/probe/wedgevtk.h"

#include <vtkSmartPointer.h>

class vtkCylinderSource;

// A flat round wedge under a single-element probe with a circular element,
// drawn as an upright cylinder standing on the contact plane.

namespace zel::i3d {

class WedgeCircularVTK : public WedgeVTK
{
    Q_OBJECT
public:
    WedgeCircularVTK();
    ~WedgeCircularVTK() override;

    void createFrom(const QString& probeName, const QString& fileName) override;
    bool isFlat() const override { return true; }

    vtkCylinderSource* cylinder() const;

private:
    vtkSmartPointer<vtkCylinderSource> mCylinder;
};

} // namespace zel::i3d
