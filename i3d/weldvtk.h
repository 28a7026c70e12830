#pragma once

#include "i3d/multiactorobjectvtk.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>

// The weld groove drawn in a skip layer: the base draws nothing (weld type
// "None"); the V and the U/J objects build an extruded profile in the frame
// of the part (x across the weld, y up from -thickness to 0, z along it).
// Two per skip: the groove (haz 0) and the outline of its heat-affected zone.

namespace zel::i3d {

class MeasurementsVTK;
struct PartExtent;

// One quad (a vtkPolygon of a, b, c, d) and one line appended to `cells`.
void addQuad(vtkCellArray* cells, vtkIdType a, vtkIdType b, vtkIdType c, vtkIdType d);
void addLine(vtkCellArray* cells, vtkIdType a, vtkIdType b);

class WeldVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    explicit WeldVTK(const double& haz);
    ~WeldVTK() override;

    void setVisible(const bool& visible) override;
    bool refresh() override { return false; }
    // Builds again from the stored file name and extent.
    bool lightRefresh() override;
    QList<vtkSmartPointer<vtkProp3D>> actors() override;
    // Builds the geometry from the configuration; `extent` is borrowed and
    // read again at every light refresh.
    virtual void createFrom(const QString& fileName, const PartExtent* extent);

    double haz() const { return mHaz; }
    vtkPoints* points() const { return mPoints; }
    MeasurementsVTK* measurements() const { return mMeasurements; }
    QString fileName() const { return mFileName; }

protected:
    // The groove or HAZ colours and materials of one actor.
    void styleActor(vtkProp3D* actor, bool outline, double opacity, double lineWidth, double tag);
    // Makes the 8 annotations of the derived classes.
    void createMeasurements();
    // Turns an inside pipe's profile upside down, then places the object.
    void finishBuild(const PartExtent* extent);

    vtkSmartPointer<vtkPoints> mPoints;
    MeasurementsVTK* mMeasurements = nullptr;
    double mHaz;
    QString mFileName;
    const PartExtent* mExtent = nullptr;
};

} // namespace zel::i3d
