#pragma once

#include <vtkInteractorStyleTerrain.h>

class vtkCamera;

// The turning style of the inspection box: VTK's terrain style with a wheel
// dolly (which the terrain style lacks), a rotation that snaps to the level
// and to the sides, and no keys (the layout item drives the cameras).

class InteractorStyleTerrain : public vtkInteractorStyleTerrain
{
public:
    static InteractorStyleTerrain* New();
    vtkTypeMacro(InteractorStyleTerrain, vtkInteractorStyleTerrain);

    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void Rotate() override;
    void OnChar() override {}
    void OnKeyPress() override {}
    // The style's own Dolly() stays callable beside the factor form.
    using vtkInteractorStyleTerrain::Dolly;
    virtual void Dolly(double factor);
    // The terrain style keeps its motion factor protected.
    void setMotionFactor(double factor) { MotionFactor = factor; }

    // The turn of Rotate() by a degrees of azimuth and e of elevation, with
    // its snapping rules, on the camera alone.
    static void turnCamera(vtkCamera* camera, double a, double e);
    // The azimuth accumulator that every instance shares.
    static double& azimuthAccumulator();

protected:
    InteractorStyleTerrain() = default;
    ~InteractorStyleTerrain() override = default;

private:
    void wheel(double sign);
};
