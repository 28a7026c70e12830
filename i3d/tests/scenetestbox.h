// A 3D box for the rendering tests: a scene renderer and an overlay renderer
// with the legend, a fixed size and a fixed top-down camera. The paint
// handles the legend request and places the legend, as the boxes do.
#pragma once

#include "i3d/box3d.h"
#include "i3d/interactorstyleterrain.h"
#include "i3d/legendbox.h"
#include "i3d/multiactorobjectvtk.h"

#include <QGuiApplication>

#include <vtkActor2D.h>
#include <vtkCamera.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

namespace scenetest {

// Rendering needs an X display; headless runs skip these tests.
inline bool hasDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

#define SKIP_WITHOUT_DISPLAY()                                                                             \
    if (!hasDisplay())                                                                                     \
    GTEST_SKIP() << "needs an X display (run under xvfb-run)"

class SceneTestBox : public zel::i3d::Box3d
{
public:
    explicit SceneTestBox(int side = 600, QWidget* parent = nullptr) : Box3d(parent)
    {
        setFixedSize(side, side);
        vtkRenderWindow* window = renderWindow();
        window->SetNumberOfLayers(2);
        scene->SetLayer(0);
        scene->SetBackground(0, 0, 0.6);
        overlay->SetLayer(1);
        overlay->InteractiveOff();
        overlay->AddActor2D(legendActor());
        window->AddRenderer(scene);
        window->AddRenderer(overlay);
        vtkNew<InteractorStyleTerrain> style;
        interactor()->SetInteractorStyle(style);
        topView(300);
    }
    // Looks down the -y axis at the entry surface, +x to the right, -z up.
    void topView(double scale)
    {
        vtkCamera* camera = scene->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetPosition(0, 500, 0);
        camera->SetFocalPoint(0, 0, 0);
        camera->SetViewUp(0, 0, -1);
        camera->SetParallelScale(scale);
        scene->ResetCameraClippingRange(-1000, 1000, -1000, 1000, -1000, 1000);
    }
    void add(zel::i3d::MultiActorObjectVTK* object)
    {
        for (const auto& prop : object->actors())
            scene->AddActor(prop);
        for (const auto& prop : object->actors())
            if (auto* follower = vtkFollower::SafeDownCast(prop))
                follower->SetCamera(scene->GetActiveCamera());
    }
    void paint() override
    {
        if (isLegendRefreshRequested()) {
            legend()->clear();
            legend()->addEntry(QStringLiteral("Part Datum"), QStringLiteral("yellow"));
            doRefreshLegend();
        }
        placeLegend(renderWindow()->GetSize());
    }
    // The window pixel of a scene point.
    QPoint pixelOf(double x, double y, double z)
    {
        scene->SetWorldPoint(x, y, z, 1);
        scene->WorldToDisplay();
        double d[3];
        scene->GetDisplayPoint(d);
        return QPoint(int(d[0] + 0.5), height() - 1 - int(d[1] + 0.5));
    }

    vtkNew<vtkRenderer> scene;
    vtkNew<vtkRenderer> overlay;
};

} // namespace scenetest
