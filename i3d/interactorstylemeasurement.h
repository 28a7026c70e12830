#pragma once

#include "i3d/interactorstyleterrain.h"

// The style of the measurements box: its fixed views pan where the terrain
// style would turn them.

class InteractorStyleMeasurement : public InteractorStyleTerrain
{
public:
    static InteractorStyleMeasurement* New();
    vtkTypeMacro(InteractorStyleMeasurement, InteractorStyleTerrain);

    void OnMouseMove() override;

protected:
    InteractorStyleMeasurement() = default;
    ~InteractorStyleMeasurement() override = default;
};
