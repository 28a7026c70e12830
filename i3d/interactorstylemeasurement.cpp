/*
 * Turns rotate and pan drags alike into a pan of the renderer under the cursor, and keeps a dolly
 * drag from changing the zoom, while wheel zooming is inherited from the terrain style.
 */
#include "i3d/interactorstylemeasurement.h"

#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>

InteractorStyleMeasurement* InteractorStyleMeasurement::New()
{
    vtkObject* made = vtkObjectFactory::CreateInstance("InteractorStyleMeasurement");
    if (auto* style = static_cast<InteractorStyleMeasurement*>(made))
        return style;
    auto* style = new InteractorStyleMeasurement;
    style->InitializeObjectBase();
    return style;
}

void InteractorStyleMeasurement::OnMouseMove()
{
    vtkRenderWindowInteractor* rwi = GetInteractor();
    if (!rwi)
        return;
    const int x = rwi->GetEventPosition()[0];
    const int y = rwi->GetEventPosition()[1];
    switch (State) {
    case VTKIS_ROTATE:
    case VTKIS_PAN:
        FindPokedRenderer(x, y);
        Pan();
        InvokeEvent(vtkCommand::InteractionEvent, nullptr);
        break;
    case VTKIS_DOLLY:
        FindPokedRenderer(x, y);
        // A factor of 1 leaves the camera distance and the parallel scale as they are; the call
        // still renders.
        Dolly(1.0);
        InvokeEvent(vtkCommand::InteractionEvent, nullptr);
        break;
    default:
        break;
    }
}
