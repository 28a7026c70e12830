/*
 * Sizes one VTK cylinder from the calculator's record and, in the probe view, labels its height
 * and diameter. The constructor connects the cylinder source to the actor once, and createFrom
 * then only changes the source's centre, radius and height. If the record is invalid, has no
 * elements or cannot be looked up, createFrom returns first and the previous cylinder stays.
 */
#include "i3d/probe/wedgecircularvtk.h"

#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "i3d/measurementsvtk.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <vtkActor.h>
#include <vtkCylinderSource.h>
#include <vtkProperty.h>

#include <cmath>

namespace zel::i3d {

WedgeCircularVTK::WedgeCircularVTK() : mCylinder(vtkSmartPointer<vtkCylinderSource>::New())
{
    // Stand-in sizes until the first createFrom.
    mCylinder->SetCenter(0, 0, 0);
    mCylinder->SetRadius(20);
    mCylinder->SetHeight(1);
    // The round wall is drawn as 100 flat sides.
    mCylinder->SetResolution(100);
    vtkActor* actor = createTransformedActor();
    lastFilter()->SetInputConnection(mCylinder->GetOutputPort(0));
    lastFilter()->Update();
    actor->GetProperty()->SetColor(0.2, 0.5, 0.78);
    actor->GetProperty()->SetOpacity(0.6);
    actor->GetProperty()->SetAmbient(0.9);
}

WedgeCircularVTK::~WedgeCircularVTK() = default;

// Defined here because the header only forward-declares vtkCylinderSource, and the smart pointer
// needs the full type to convert.
vtkCylinderSource* WedgeCircularVTK::cylinder() const
{
    return mCylinder;
}

void WedgeCircularVTK::createFrom(const QString& probeName, const QString& fileName)
{
    flc::ProbeWedge3D record;
    bool customized = false;
    try {
        param::Transaction guard(true);
        config::Probe* probe = sceneProbe(fileName, probeName);
        QString reason;
        if (!probe->flcProbeWedge3D()->isValid(reason))
            return;
        record = probe->flcProbeWedge3D()->value();
        customized = probe->wedge()->customizeWedge()->value().value();
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("WedgeCircularVTK::createFrom"), e);
        return;
    }
    if (record.elements.isEmpty())
        return;
    const auto& c1 = record.elements.at(0).corners[0];
    const auto& c3 = record.elements.at(0).corners[2];
    // Opposite corners of the element meet in its centre. The record's y becomes the scene's
    // negative z: y values of -5 and 15 give cz = -5.
    const float cx = float((c1.x() + c3.x()) * 0.5);
    const float cz = float(-(c1.y() + c3.y()) * 0.5);
    const float r = float(std::fabs(record.outline[0].x() - record.outline[1].x()) * 0.5);
    const float ht = float(std::fabs(record.outline[0].z() - record.outline[5].z()));
    // A VTK cylinder stands along y around its centre, so half the height puts its base at y = 0.
    // A height of 20 gives a centre at 10 and a span from 0 to 20.
    mCylinder->SetCenter(cx, ht * 0.5, cz);
    mCylinder->SetRadius(r);
    mCylinder->SetHeight(ht);
    mCylinder->Modified();

    if (mDisplayMode == enums::Model3D::DisplayMode::WedgeView)
        return;
    if (mDisplayMode == enums::Model3D::DisplayMode::ProbeView) {
        mMeasurementsFollow = true;
        mMeasurements->setEntryVisible(0, customized);
        mMeasurements->setEntryVisible(1, customized);
        if (customized) {
            // The height is measured on the axis, so the offset of r + 1 brings the dimension just
            // outside the wall.
            mMeasurements->setDistanceLeft(0, QVector3D(cx, 0, cz), QVector3D(cx, ht, cz), QVector3D(-(r + 1), 0, 0));
            mMeasurements->setDistanceBelow(1, QVector3D(cx - r, 0, cz), QVector3D(cx + r, 0, cz),
                                            QVector3D(0, -4, 0));
        }
    }
    mMeasurements->emitTransformationApplied();
}

} // namespace zel::i3d
