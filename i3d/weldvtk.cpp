/*
 * Supplies what the weld objects share: appending cells, the look of the actors, the life of the
 * annotations and the last step of a build. A derived constructor adds its actors and calls
 * createMeasurements(); a derived createFrom() sets the points and ends with finishBuild(). On its
 * own the base builds no geometry.
 */
#include "i3d/weldvtk.h"

#include "i3d/measurementsvtk.h"
#include "i3d/partextent.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkLine.h>
#include <vtkPoints.h>
#include <vtkPolygon.h>
#include <vtkProperty.h>

namespace zel::i3d {

void addQuad(vtkCellArray* cells, vtkIdType a, vtkIdType b, vtkIdType c, vtkIdType d)
{
    vtkNew<vtkPolygon> quad;
    quad->GetPointIds()->SetNumberOfIds(4);
    quad->GetPointIds()->SetId(0, a);
    quad->GetPointIds()->SetId(1, b);
    quad->GetPointIds()->SetId(2, c);
    quad->GetPointIds()->SetId(3, d);
    cells->InsertNextCell(quad);
}

void addLine(vtkCellArray* cells, vtkIdType a, vtkIdType b)
{
    vtkNew<vtkLine> line;
    line->GetPointIds()->SetId(0, a);
    line->GetPointIds()->SetId(1, b);
    cells->InsertNextCell(line);
}

WeldVTK::WeldVTK(const double& haz) : mHaz(haz) {}

WeldVTK::~WeldVTK()
{
    // Null when createMeasurements() was never called. The disconnect comes first so that no
    // signal sent during the delete reaches this half-destroyed object.
    if (mMeasurements) {
        disconnect(mMeasurements, nullptr, this, nullptr);
        delete mMeasurements;
    }
}

void WeldVTK::setVisible(const bool& visible)
{
    MultiActorObjectVTK::setVisible(visible);
}

bool WeldVTK::lightRefresh()
{
    return false;
}

QList<vtkSmartPointer<vtkProp3D>> WeldVTK::actors()
{
    QList<vtkSmartPointer<vtkProp3D>> all = MultiActorObjectVTK::actors();
    if (mMeasurements && mMeasurements->count() > 0)
        all += mMeasurements->actors();
    return all;
}

void WeldVTK::createFrom(const QString&, const PartExtent*) {}

void WeldVTK::styleActor(vtkProp3D* prop, bool outline, double opacity, double lineWidth, double tag)
{
    // `prop` must be a vtkActor; SafeDownCast gives null for other kinds of prop.
    auto* actor = vtkActor::SafeDownCast(prop);
    vtkProperty* p = actor->GetProperty();
    const bool groove = mHaz == 0;
    if (groove)
        p->SetColor(0.6, 0.6, 0.6);
    else
        p->SetColor(0.5, 0, 0);
    if (outline) {
        if (groove)
            p->SetEdgeColor(0.8, 0.8, 0.8);
        else
            p->SetEdgeColor(0.7, 0, 0);
    }
    p->SetOpacity(opacity);
    p->SetAmbient(0.9);
    p->SetDiffuse(0.5);
    p->SetLineWidth(float(lineWidth));
    p->SetSpecularPower(tag);
    // Keeps the weld out of the renderer's bounds, so it does not affect how a camera reset frames
    // the scene.
    actor->UseBoundsOff();
}

void WeldVTK::createMeasurements()
{
    // Owned here and deleted in the destructor. Its transformation signal is passed on as this
    // object's own.
    mMeasurements = new MeasurementsVTK(8);
    connect(mMeasurements, &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
}

void WeldVTK::finishBuild(const PartExtent* extent)
{
    // SetPoint does not mark the points as changed; without this call the mappers would keep
    // drawing the old shape.
    mPoints->Modified();
    if (extent && extent->insidePipe) {
        translate(QVector3D(0, float(-extent->thickness), 0));
        rotate(QVector3D(0, 180, 180));
    }
    applyTransformation();
}

} // namespace zel::i3d
