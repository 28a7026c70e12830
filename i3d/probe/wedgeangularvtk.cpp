/*
 * Turns the calculator's wedge record into three VTK data sets, body, face and outline, which
 * share one point array and differ only in their cells. createFrom empties the arrays, copies the
 * record and the wedge settings under a transaction guard, then fills ids 0 to 9 with wedge
 * corners and 10 to 17 with the probe pocket. Cells refer to these fixed ids, so addStrip, which
 * appends its own points from id 18 on, must run after they are in place. setDimensions reads
 * finished corners back through point, so it comes near the end, just before the transformation
 * signal.
 */
#include "i3d/probe/wedgeangularvtk.h"

#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "i3d/measurementsvtk.h"
#include "i3d/probe/probegeometry.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/numbertext.h"

#include <QDebug>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkLine.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkProperty.h>

#include <cmath>
#include <initializer_list>

namespace zel::i3d {

namespace {
constexpr int stripSteps = 20;

void addPolygon(vtkCellArray* cells, std::initializer_list<vtkIdType> ids)
{
    // The polygon is only a carrier: InsertNextCell copies its ids, so it may die with this call.
    // The ids must go around the shape, because each is joined to the next and the last to the
    // first.
    vtkNew<vtkPolygon> polygon;
    // SetId does not grow the list, so it needs its full size first.
    polygon->GetPointIds()->SetNumberOfIds(vtkIdType(ids.size()));
    vtkIdType i = 0;
    for (vtkIdType id : ids)
        polygon->GetPointIds()->SetId(i++, id);
    cells->InsertNextCell(polygon);
}

void addLine(vtkCellArray* cells, vtkIdType a, vtkIdType b)
{
    vtkNew<vtkLine> line;
    // A new vtkLine already holds two ids, so no size has to be set.
    line->GetPointIds()->SetId(0, a);
    line->GetPointIds()->SetId(1, b);
    cells->InsertNextCell(line);
}

void styleWedge(vtkProperty* p)
{
    p->SetColor(0.2, 0.5, 0.78);
    p->SetOpacity(0.8);
    p->SetAmbient(0.9);
    p->SetAmbientColor(0.2, 0.5, 0.78);
}
} // namespace

WedgeAngularVTK::WedgeAngularVTK()
    : mPoints(vtkSmartPointer<vtkPoints>::New()), mBodyCells(vtkSmartPointer<vtkCellArray>::New()),
      mFaceCells(vtkSmartPointer<vtkCellArray>::New()), mOutlineCells(vtkSmartPointer<vtkCellArray>::New())
{
    vtkNew<vtkPolyData> body;
    // The three data sets hold this same point array, so one fill serves them all. createFrom must
    // therefore refill the array objects and not replace them.
    body->SetPoints(mPoints);
    body->SetPolys(mBodyCells);
    vtkActor* bodyActor = createTransformedActor();
    // lastFilter is taken to belong to the actor made just before, so the input has to be set
    // before the next createTransformedActor.
    lastFilter()->SetInputData(body);
    lastFilter()->Update();
    styleWedge(bodyActor->GetProperty());
    bodyActor->GetProperty()->SetEdgeColor(0.2, 0.5, 0.78);
    bodyActor->GetProperty()->SetLineWidth(2.0f);
    bodyActor->GetProperty()->SetEdgeVisibility(1);

    vtkNew<vtkPolyData> face;
    face->SetPoints(mPoints);
    face->SetPolys(mFaceCells);
    vtkActor* faceActor = createTransformedActor();
    lastFilter()->SetInputData(face);
    lastFilter()->Update();
    styleWedge(faceActor->GetProperty());
    // Found by the inspection box as the face it fades in wireframe.
    faceActor->GetProperty()->SetSpecularPower(5.8);

    vtkNew<vtkPolyData> outline;
    outline->SetPoints(mPoints);
    outline->SetLines(mOutlineCells);
    vtkActor* outlineActor = createTransformedActor();
    lastFilter()->SetInputData(outline);
    lastFilter()->Update();
    styleWedge(outlineActor->GetProperty());
    outlineActor->GetProperty()->SetLineWidth(2);
    outlineActor->GetProperty()->SetSpecularPower(5.6);
}

WedgeAngularVTK::~WedgeAngularVTK() = default;

// Returns a copy, which stays valid when later inserts make the array grow. VTK does not check the
// id, so the point must have been inserted since the last Reset.
QVector3D WedgeAngularVTK::point(int id) const
{
    double p[3];
    mPoints->GetPoint(id, p);
    return QVector3D(float(p[0]), float(p[1]), float(p[2]));
}

void WedgeAngularVTK::createFrom(const QString& probeName, const QString& fileName)
{
    // Reset drops the contents but keeps the memory. Cells go together with the points, as a
    // leftover cell would name ids that no longer exist. An invalid record or a failed look-up
    // thus ends with no cells and no visible dimensions.
    mPoints->Reset();
    mBodyCells->Reset();
    mFaceCells->Reset();
    mOutlineCells->Reset();
    for (int i = 0; i < 5; ++i)
        mMeasurements->setEntryVisible(i, false);

    flc::ProbeWedge3D record;
    int type = 0;
    int shape = 0;
    bool customized = false;
    int surface = 0;
    double o1 = 0;
    double o2 = 0;
    double cutAngle = 0;
    try {
        // The guard lives until the end of the try block. What the geometry needs is copied into
        // locals, so the computing below runs without it.
        param::Transaction guard(true);
        config::Probe* probe = sceneProbe(fileName, probeName);
        QString reason;
        if (!probe->flcProbeWedge3D()->isValid(reason)) {
            mPoints->Modified();
            return;
        }
        record = probe->flcProbeWedge3D()->value();
        config::Wedge* wedge = probe->wedge();
        type = wedge->wedgeType()->value().toInt();
        shape = probe->shape()->value().toInt();
        customized = wedge->customizeWedge()->value().value();
        surface = wedge->contactSurface()->value().toInt();
        o2 = probe->elementOffsetDim2()->value().value();
        o1 = probe->elementOffsetDim1()->value().value();
        cutAngle = wedge->cutAngle()->value().value();
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("WedgeAngularVTK::createFrom"), e);
        return;
    }

    addPolygon(mBodyCells, {4, 5, 6, 7});
    // Ids 6 to 9 are the rim of the probe face and 10 to 13 the rim of the pocket. These four
    // polygons fill the ring between them, pairing 6 with 11, 7 with 10, 8 with 12 and 9 with 13.
    addPolygon(mFaceCells, {6, 7, 10, 11});
    addPolygon(mFaceCells, {7, 8, 12, 10});
    addPolygon(mFaceCells, {8, 9, 13, 12});
    addPolygon(mFaceCells, {9, 6, 11, 13});
    // The pocket walls join the rim to the footprint 14 to 17, pairing 10 with 15, 11 with 17, 12
    // with 14 and 13 with 16.
    addPolygon(mFaceCells, {13, 16, 17, 11});
    addPolygon(mFaceCells, {15, 17, 11, 10});
    addPolygon(mFaceCells, {14, 15, 10, 12});
    addPolygon(mFaceCells, {14, 16, 13, 12});

    if (type != enums::Wedge::Type::Angular && type != enums::Wedge::Type::Flat) {
        mFlat = true;
        // The cells above already name ids up to 17, so these points must exist. With all 18 at
        // the origin the ids stay valid and each polygon shrinks to a single spot.
        for (int i = 0; i < 18; ++i)
            mPoints->InsertPoint(i, 0, 0, 0);
        mPoints->Modified();
        return;
    }

    const auto insert = [this](int id, const QVector3D& p) { mPoints->InsertPoint(id, p.x(), p.y(), p.z()); };
    for (int i = 0; i < 6; ++i)
        insert(i, sceneAxes(record.outline[size_t(i)]));
    mFlat = type == enums::Wedge::Type::Flat;
    if (mFlat) {
        // The probe face covers the whole top.
        insert(6, point(5));
        // With 6 on 5 and 7 on 4 the body polygon 4-5-6-7 has no area, and the face reaches the
        // edge 4-5.
        insert(7, sceneAxes(record.outline[4]));
    } else {
        insert(6, sceneAxes(record.outline[6]));
        insert(7, sceneAxes(record.outline[7]));
    }
    insert(8, sceneAxes(record.outline[8]));
    insert(9, sceneAxes(record.outline[9]));

    addLine(mOutlineCells, 1, 9);
    addLine(mOutlineCells, 9, 6);
    addLine(mOutlineCells, 6, 5);
    addLine(mOutlineCells, 5, 0);

    // Stays at four zero vectors when the record has no elements.
    std::array<QVector3D, 4> corners;
    const int n = record.elements.size();
    if (n == 0) {
        qDebug() << "WedgeVTK::createFrom(const config::Probe* pProbe) => 0 element";
    } else {
        const flc::Element3D* first = &record.elements.at(0);
        const flc::Element3D* last = &record.elements.at(n - 1);
        // The row may run in either x direction. If corner 0 of the first element is at x = 10 and
        // corner 1 of the last at x = -10, the two are swapped, so the rectangle below starts at
        // the low end.
        if (!(n == 1 || last->corners[1].x() > first->corners[0].x()))
            std::swap(first, last);
        // Corners 0 and 3 come from one end of the row and 1 and 2 from the other, so one
        // rectangle spans the whole row.
        corners = {sceneAxes(first->corners[0]), sceneAxes(last->corners[1]), sceneAxes(last->corners[2]),
                   sceneAxes(first->corners[3])};
    }
    const std::array<QVector3D, 4> grown = enlargedFootprint(corners, o1, o2, cutAngle);
    const QVector3D& a1 = grown[0];
    const QVector3D& b1 = grown[1];
    const QVector3D& c1 = grown[2];
    const QVector3D& d1 = grown[3];
    insert(15, b1);
    insert(17, c1);
    insert(14, a1);
    insert(16, d1);
    QVector3D normal;
    const double inset = record.probeInset;
    if (inset > 0) {
        // The order of the factors decides to which side the pocket opens. With a1 = (0,0,0), b1 =
        // (10,0,0) and d1 = (0,0,5) the product is (0,50,0), so the normal is (0,1,0) and an inset
        // of 2 lifts the rim by 2. A footprint without area gives a zero vector, which is left
        // undivided.
        normal = QVector3D::crossProduct(a1 - d1, a1 - b1);
        if (normal.length() != 0.0f)
            normal /= normal.length();
    }
    // Without an inset, 10 to 13 fall on 14 to 17 and the walls have no height.
    const QVector3D shift = inset > 0 ? normal * float(inset) : QVector3D();
    insert(10, b1 + shift);
    insert(11, c1 + shift);
    insert(12, a1 + shift);
    insert(13, d1 + shift);

    // Closes the floor of the pocket; for other shapes it gets no polygon here.
    if (shape == enums::Probe::Shape::Circular)
        addPolygon(mBodyCells, {16, 17, 15, 14});

    const QVector3D centre = sceneAxes(record.curvatureCenter);
    const double r = record.radius;
    switch (surface) {
    case enums::Wedge::ContactSurface::Planar:
        addPolygon(mBodyCells, {0, 1, 2, 3});
        addPolygon(mBodyCells, {0, 1, 9, 6, 5});
        addPolygon(mBodyCells, {2, 3, 4, 7, 8});
        addPolygon(mBodyCells, {0, 3, 4, 5});
        addPolygon(mBodyCells, {1, 2, 8, 9});
        // Closes the outline 1-9-6-5-0, which the curved surfaces leave open at the bottom.
        addLine(mOutlineCells, 0, 1);
        break;
    case enums::Wedge::ContactSurface::AxialConcave:
    case enums::Wedge::ContactSurface::AxialConvex: {
        // The arcs lie in planes of constant x, from 3 to 0 and from 2 to 1, so the two end faces
        // remain single polygons.
        const bool concave = surface == enums::Wedge::ContactSurface::AxialConcave;
        addPolygon(mBodyCells, {0, 1, 9, 6, 5});
        addPolygon(mBodyCells, {2, 3, 4, 7, 8});
        addStrip(Strip::AxialBottom, 3, 0, 2, 1, centre, r, concave);
        addStrip(Strip::AxialSide, 3, 0, 4, 5, centre, r, concave);
        addStrip(Strip::AxialSide, 2, 1, 8, 9, centre, r, concave);
        break;
    }
    case enums::Wedge::ContactSurface::CircumferenceConcave:
    case enums::Wedge::ContactSurface::CircumferenceConvex: {
        // Here the arcs lie in planes of constant z, from 1 to 0 and from 2 to 3, so the faces
        // 0-3-4-5 and 1-2-8-9 remain flat.
        const bool concave = surface == enums::Wedge::ContactSurface::CircumferenceConcave;
        addPolygon(mBodyCells, {0, 3, 4, 5});
        addPolygon(mBodyCells, {1, 2, 8, 9});
        addStrip(Strip::CircumferentialBottom, 1, 0, 2, 3, centre, r, concave);
        addPolygon(mBodyCells, {6, 7, 8, 9});
        addStrip(Strip::CircumferentialSide, 1, 0, 9, 5, centre, r, concave);
        addStrip(Strip::CircumferentialSide, 2, 3, 8, 4, centre, r, concave);
        // The straight tops of the side strips pass by the corners 6 and 7.
        addPolygon(mFaceCells, {9, 6, 5});
        addPolygon(mFaceCells, {8, 7, 4});
        break;
    }
    default:
        break;
    }
    // Inserting points does not advance VTK's modification time. One call on the shared array
    // marks all three data sets as changed.
    mPoints->Modified();

    // This mode gets neither dimensions nor the transformation signal.
    if (mDisplayMode == enums::Model3D::DisplayMode::WedgeView)
        return;
    if (mDisplayMode == enums::Model3D::DisplayMode::ProbeView)
        setDimensions(customized, cutAngle);
    mMeasurements->emitTransformationApplied();
}

// Walks the arc and the second edge in 20 equal steps and joins neighbouring pairs with four-sided
// polygons. The arc starts at S with the angle t0 and is computed from centre and radius alone, so
// S and E should lie at that radius from the centre.
void WedgeAngularVTK::addStrip(Strip kind, int s, int e, int from, int to, const QVector3D& centre, double radius,
                               bool concave)
{
    const QVector3D S = point(s);
    const QVector3D E = point(e);
    const QVector3D U = point(from);
    const QVector3D V = point(to);
    const QVector3D& Q = centre;
    const bool yz = kind == Strip::AxialSide || kind == Strip::AxialBottom;
    const bool bottom = kind == Strip::AxialBottom || kind == Strip::CircumferentialBottom;

    double t0, t0b = 0, delta;
    if (yz) {
        t0 = std::atan2(double(S.z() - Q.z()), double(S.y() - Q.y()));
        // Both angles are taken from the corner towards the centre, which moves the jump of atan2
        // away from arcs below the centre. In the yz case the arguments are exchanged against t0,
        // which reverses the sense of rotation, hence start minus end here and end minus start in
        // the other case.
        delta = (std::atan2(double(Q.y() - S.y()), double(Q.z() - S.z()))
                 - std::atan2(double(Q.y() - E.y()), double(Q.z() - E.z())))
                / stripSteps;
        if (bottom)
            t0b = std::atan2(double(U.z() - Q.z()), double(U.y() - Q.y()));
    } else {
        t0 = std::atan2(double(S.y() - Q.y()), double(S.x() - Q.x()));
        delta = (std::atan2(double(Q.y() - E.y()), double(Q.x() - E.x()))
                 - std::atan2(double(Q.y() - S.y()), double(Q.x() - S.x())))
                / stripSteps;
        if (bottom)
            t0b = std::atan2(double(U.y() - Q.y()), double(U.x() - Q.x()));
    }
    // A concave half circle: the two atan2 ends meet at ±π, take the other way.
    const bool turned = yz ? delta < 0 : delta > 0;
    // With the centre at (0,0), radius 10, S = (-10,0) and E = (10,0), delta comes out as +π/20
    // and the arc would pass through (0,-10). Negated, it runs from π down to 0 through (0,10),
    // above the centre. The distance 20 equals twice the radius, which limits this to half
    // circles.
    if (turned && concave && float((S - E).length()) == float(2 * radius))
        delta = -delta;

    // The arc through S lies in the plane of E (side strip) or of S (bottom).
    const float fixedA = yz ? (bottom ? S.x() : E.x()) : S.z();
    // Used only by bottom strips, whose second arc lies in the plane of U.
    const float fixedB = yz ? U.x() : U.z();
    const auto arc = [&](double t, float fixed) {
        const float a = float(radius * std::cos(t));
        const float b = float(radius * std::sin(t));
        return yz ? QVector3D(fixed, Q.y() + a, Q.z() + b) : QVector3D(Q.x() + a, Q.y() + b, fixed);
    };
    const auto append = [this](const QVector3D& p) { return mPoints->InsertNextPoint(p.x(), p.y(), p.z()); };
    vtkCellArray* cells = bottom ? mBodyCells.Get() : mFaceCells.Get();

    vtkIdType a = append(S);
    vtkIdType b = append(U);
    for (int i = 1; i <= stripSteps; ++i) {
        const vtkIdType ai = append(arc(t0 + i * delta, fixedA));
        // A bottom strip turns its second arc by the same delta. A side strip moves along the
        // straight line instead, so step 5 of 20 is a quarter of the way from U to V.
        const vtkIdType bi = append(bottom ? arc(t0b + i * delta, fixedB) : U + (V - U) * (float(i) / stripSteps));
        addPolygon(cells, {b, a, ai, bi});
        a = ai;
        b = bi;
    }
    // The computed arc can miss the corner by rounding, so a last polygon, the 21st, ties the
    // strip to the exact end points.
    vtkIdType endE, endV;
    // The order only decides which id each end point gets; the polygon below is the same either
    // way.
    if (kind == Strip::CircumferentialBottom) {
        endV = append(V);
        endE = append(E);
    } else {
        endE = append(E);
        endV = append(V);
    }
    addPolygon(cells, {b, a, endE, endV});
}

// Needs corners 0 to 8 in place. createFrom has hidden all five entries before, so returning early
// for a wedge that is not customized leaves them hidden.
void WedgeAngularVTK::setDimensions(bool customized, double cutAngle)
{
    mMeasurementsFollow = true;
    if (!customized)
        return;
    mMeasurements->setDistanceBelow(0, point(0), point(1), QVector3D(0, -3, 0));
    mMeasurements->setEntryVisible(0, true);
    mMeasurements->setDistanceLeft(1, point(1), point(2), QVector3D(0, -3, 0));
    mMeasurements->setEntryVisible(1, true);
    mMeasurements->setDistanceRight(2, point(0), point(5), QVector3D(4, 0, 0));
    mMeasurements->setEntryVisible(2, true);
    const QVector3D back = point(2) - point(8);
    const float backHeight = back.length();
    const float frontHeight = (point(0) - point(5)).length();
    // The back height is shown only if it adds something: 20 in front and 35 behind give two
    // entries, 20 and 20 just one. A back edge shorter than about 0.03 counts as absent.
    if (back.lengthSquared() < 0.001f || backHeight == frontHeight) {
        mMeasurements->setEntryVisible(3, false);
    } else {
        mMeasurements->setDistanceLeft(3, point(2), point(8), QVector3D(-4, 0, 0));
        mMeasurements->setEntryVisible(3, true);
    }
    if (cutAngle > 0) {
        mMeasurements->setLabel(4, point(7), zel::datatype::fixedText(cutAngle, 1) + QStringLiteral("deg"),
                                QVector3D(10, 10, 0));
        mMeasurements->setEntryVisible(4, true);
    } else {
        mMeasurements->setEntryVisible(4, false);
    }
}

} // namespace zel::i3d
