#pragma once

#include "i3d/probe/wedgevtk.h"

#include <QVector3D>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>


// A wedge drawn as a polyhedron from the calculator's wedge corners and the
// probe's element corners: the body, the inclined probe face with the
// pocket the probe sits in, and one side outline. Curved contact surfaces
// are approximated by strips. Also draws wedges of type None (nothing) and
// flat wedges under array probes.

namespace zel::i3d {

class WedgeAngularVTK : public WedgeVTK
{
    Q_OBJECT
public:
    WedgeAngularVTK();
    ~WedgeAngularVTK() override;

    void createFrom(const QString& probeName, const QString& fileName) override;
    bool isFlat() const override { return mFlat; }

    vtkPoints* points() const { return mPoints; }
    vtkCellArray* bodyCells() const { return mBodyCells; }
    vtkCellArray* faceCells() const { return mFaceCells; }
    vtkCellArray* outlineCells() const { return mOutlineCells; }

private:
    enum class Strip { AxialSide, AxialBottom, CircumferentialSide, CircumferentialBottom };

    QVector3D point(int id) const;
    // One strip from the arc S -> E and a second edge (a line from `from`
    // to `to`, or a second arc from `from` towards `to` for a bottom strip).
    void addStrip(Strip kind, int s, int e, int from, int to, const QVector3D& centre, double radius,
                  bool concave);
    void setDimensions(bool customized, double cutAngle);

    vtkSmartPointer<vtkPoints> mPoints;
    vtkSmartPointer<vtkCellArray> mBodyCells;
    vtkSmartPointer<vtkCellArray> mFaceCells;
    vtkSmartPointer<vtkCellArray> mOutlineCells;
    bool mFlat = false;
};

} // namespace zel::i3d
