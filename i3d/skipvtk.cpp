/*
 * Draws one mirror plane below the part: a square outline with a grid at y = -(number x
 * thickness), and two weld objects, one built with 0 and one with the extent's haz. The
 * constructor sets up the drawing data once; update() then moves the same four points and refills
 * the same grid. setup() places only the plane, while createFrom() reads the stored number and
 * extent to place the welds, so it has to run after setup(). As createFrom() replaces the welds,
 * weld(), hazOutline() and actors() must be asked again afterwards.
 */
#include "i3d/skipvtk.h"

#include "config/geometry/part.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldshape.h"
#include "dorvutils/exception.h"
#include "i3d/gridmesh.h"
#include "i3d/scenelooks.h"
#include "i3d/sceneconfig.h"
#include "i3d/welddoubleuasymetricvtk.h"
#include "i3d/welddoublevasymetricvtk.h"
#include "paramsys/transaction.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>

namespace zel::i3d {

SkipVTK::SkipVTK()
    : mOutlinePoints(vtkSmartPointer<vtkPoints>::New()), mOutlineLines(vtkSmartPointer<vtkCellArray>::New()),
      mGrid(new GridMesh(6)), mExtent(new PartExtent), mWeld(new WeldVTK(0)), mHazOutline(new WeldVTK(0))
{
    mGrid->build(QVector3D(-100, 0, -100), QVector3D(100, 0, -100), QVector3D(100, 0, 100),
                 QVector3D(-100, 0, 100));
    mGridPolyData = mGrid->polyData();
    vtkActor* grid = createActor();
    mMapper->SetInputData(mGridPolyData);
    styleSurfaceGrid(grid);
    vtkActor* outline = createActor();
    mMapper->SetInputData(closedOutline(mOutlinePoints, mOutlineLines));
    styleSurfaceOutline(outline);
}

SkipVTK::~SkipVTK()
{
    delete mWeld;
    delete mHazOutline;
}

void SkipVTK::setup(const PartExtent& extent, const int& number)
{
    *mExtent = extent;
    mNumber = number;
    update();
}

void SkipVTK::update()
{
    const float y = float(-(mNumber * mExtent->thickness));
    const float a = float(mExtent->zMin);
    const float b = float(mExtent->zMax);
    mOutlinePoints->SetPoint(0, a, y, a);
    mOutlinePoints->SetPoint(1, b, y, a);
    mOutlinePoints->SetPoint(2, b, y, b);
    mOutlinePoints->SetPoint(3, a, y, b);
    // SetPoint() neither checks the index nor marks the points as changed, so the four points must
    // already exist and Modified() has to follow.
    mOutlinePoints->Modified();
    mGrid->build(QVector3D(a, y, a), QVector3D(b, y, a), QVector3D(b, y, b), QVector3D(a, y, b));
    mGridPolyData->Modified();
    applyTransformation();
}

void SkipVTK::createFrom(const QString& fileName)
{
    int type = enums::Weld::Type::None;
    try {
        param::Transaction guard(true);
        type = scenePart(fileName)->weld()->classType();
    } catch (const Exception& e) {
        logFailure(QStringLiteral("SkipVTK::createFrom"), e);
        // The old welds stay in use when the file can't be read, because nothing has been deleted
        // yet.
        return;
    }
    delete mWeld;
    delete mHazOutline;
    if (type == enums::Weld::Type::None) {
        mWeld = new WeldVTK(0);
        mHazOutline = new WeldVTK(mExtent->haz);
    } else if (config::WeldShape::isCurved(type)) {
        mWeld = new WeldDoubleUAsymetricVTK(0);
        mHazOutline = new WeldDoubleUAsymetricVTK(mExtent->haz);
    } else {
        mWeld = new WeldDoubleVAsymetricVTK(0);
        mHazOutline = new WeldDoubleVAsymetricVTK(mExtent->haz);
    }
    const int n = mNumber;
    // Layers share a depth in pairs: n = 2 and n = 3 both give even = 2, so at thickness 25 both
    // shift by -50. The angles are -180 for n = 2 and -360, a full turn, for n = 3.
    const int even = n - (n % 2);
    for (WeldVTK* weld : {mWeld, mHazOutline}) {
        weld->translate(QVector3D(0, float(-even * mExtent->thickness), 0));
        weld->rotate(QVector3D(0, float((1 - n) * 180), float((1 - n) * 180)));
    }
}

void SkipVTK::setVisible(const bool& visible)
{
    MultiActorObjectVTK::setVisible(visible);
    mWeld->setVisible(visible);
    mHazOutline->setVisible(visible);
}

QList<vtkSmartPointer<vtkProp3D>> SkipVTK::actors()
{
    return MultiActorObjectVTK::actors() + mWeld->actors() + mHazOutline->actors();
}

} // namespace zel::i3d
