/*
 * Turns and zooms the camera of the current renderer. A wheel notch becomes a factor for Dolly(),
 * and a drag becomes two angles that Rotate() hands to turnCamera(), which applies the snapping
 * and the limits. The azimuth held back at a snap lives in one static sum, so turns made through
 * different instances or on different cameras share it.
 */
#include "i3d/interactorstyleterrain.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>

InteractorStyleTerrain* InteractorStyleTerrain::New()
{
    vtkObject* made = vtkObjectFactory::CreateInstance("InteractorStyleTerrain");
    if (auto* style = static_cast<InteractorStyleTerrain*>(made))
        return style;
    auto* style = new InteractorStyleTerrain;
    style->InitializeObjectBase();
    return style;
}

double& InteractorStyleTerrain::azimuthAccumulator()
{
    static double sum = 0;
    return sum;
}

void InteractorStyleTerrain::wheel(double sign)
{
    vtkRenderWindowInteractor* rwi = GetInteractor();
    if (!rwi)
        return;
    FindPokedRenderer(rwi->GetEventPosition()[0], rwi->GetEventPosition()[1]);
    if (!CurrentRenderer)
        return;
    GrabFocus(EventCallbackCommand);
    StartDolly();
    // The sign sits in the exponent, so a notch forward and one back cancel out: with both motion
    // factors multiplying to 10, they give 1.21 and 1 / 1.21.
    Dolly(std::pow(1.1, sign * 0.2 * MotionFactor * MouseWheelMotionFactor));
    EndDolly();
    ReleaseFocus();
}

void InteractorStyleTerrain::OnMouseWheelForward()
{
    wheel(1);
}

void InteractorStyleTerrain::OnMouseWheelBackward()
{
    wheel(-1);
}

void InteractorStyleTerrain::Dolly(double factor)
{
    if (!CurrentRenderer)
        return;
    vtkCamera* camera = CurrentRenderer->GetActiveCamera();
    if (camera->GetParallelProjection()) {
        // Moving the camera does not change the size of things in a parallel view, so the scale is
        // divided instead: 121 at factor 1.21 becomes 100.
        camera->SetParallelScale(camera->GetParallelScale() / factor);
    } else {
        camera->Dolly(factor);
        if (AutoAdjustCameraClippingRange)
            CurrentRenderer->ResetCameraClippingRange();
    }
    vtkRenderWindowInteractor* rwi = GetInteractor();
    if (rwi && rwi->GetLightFollowCamera())
        CurrentRenderer->UpdateLightsGeometryToFollowCamera();
    if (rwi)
        rwi->Render();
}

void InteractorStyleTerrain::Rotate()
{
    if (!CurrentRenderer)
        return;
    vtkRenderWindowInteractor* rwi = GetInteractor();
    const int dx = rwi->GetLastEventPosition()[0] - rwi->GetEventPosition()[0];
    const int dy = rwi->GetLastEventPosition()[1] - rwi->GetEventPosition()[1];
    const int* size = CurrentRenderer->GetRenderWindow()->GetSize();
    // A drag across the whole window makes 180 degrees, so 80 pixels in a window 800 wide give 18.
    double a = double(dx) / size[0] * 180.0;
    double e = double(dy) / size[1] * 180.0;
    if (rwi->GetShiftKey()) {
        if (std::abs(dx) >= std::abs(dy))
            e = 0;
        else
            a = 0;
    }
    turnCamera(CurrentRenderer->GetActiveCamera(), a, e);
    if (AutoAdjustCameraClippingRange)
        CurrentRenderer->ResetCameraClippingRange();
    rwi->Render();
}

void InteractorStyleTerrain::turnCamera(vtkCamera* camera, double a, double e)
{
    double o[3];
    // The angles are copied because the pointer leads to storage inside the camera, and o[0] is
    // still needed after Azimuth() has changed the view.
    const double* orientation = camera->GetOrientation();
    std::copy(orientation, orientation + 3, o);
    double& s = azimuthAccumulator();
    // Near the snapped sides the turn collects until it leaves them.
    if (o[1] - (s + a) > -1.5 && o[1] - (s + a) < 1.5 && a != 0) {
        // Turning by o[1] brings that angle to 0, while s remembers the drag that was held back.
        s += a;
        camera->Azimuth(o[1]);
    } else {
        // From o[1] = 0, steps of 0.5 are held twice; the third brings s + a to 1.5, and the
        // camera then turns by 1.5 at once to catch up.
        s = 0;
        if (a - o[1] <= -1.5 || a - o[1] >= 1.5)
            camera->Azimuth(a);
        else if (a >= 0)
            camera->Azimuth(1.5 - o[1]);
        else
            camera->Azimuth(-1.5 - o[1]);
    }
    double dop[3], up[3];
    camera->GetDirectionOfProjection(dop);
    camera->GetViewUp(up);
    vtkMath::Normalize(dop);
    vtkMath::Normalize(up);
    // Keeps the view direction from lining up with the view up vector, where the camera has no
    // defined roll: at 176 degrees a step of 2 would give 178 and is dropped.
    const double angle = std::acos(std::max(-1.0, std::min(1.0, vtkMath::Dot(dop, up)))) * 57.29577951308232 + e;
    if (angle > 177 || angle < 3)
        e = 0;
    // Close to level the view levels out exactly.
    if (o[0] + e > -1 && o[0] + e < 1 && e != 0)
        e = -o[0];
    camera->Elevation(e);
}
