/*
 * Turns the corner record of a probe's elements into VTK points, cells and colours, and works out
 * the plan view's dimensions from the same corners. createFrom fills one State per element;
 * setActivity only writes to these states, and applyActivity empties the VTK arrays and has
 * rebuild() fill them again. A new set of scans therefore goes through resetActivity, a
 * setActivity call per element range, then applyActivity. Boxes and outline share one point array
 * that is sized up front, so applyActivity, addBox and rebuild() must agree on its id layout.
 */
#include "i3d/probe/elementsvtk.h"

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
#include "ylib/logger.h"

#include <QVector>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCylinderSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkProperty.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>

namespace zel::i3d {

namespace {
struct Rgba
{
    unsigned char r, g, b, a;
};
// The first active receiver and the first active transmitter in index order get a colour of their
// own, the later ones the plain colour. Alpha is out of 255, so 128 is about half transparent.
constexpr Rgba hiddenColour {0, 159, 216, 128};
constexpr Rgba firstReceiveColour {255, 0, 0, 204};
constexpr Rgba receiveColour {0, 0, 255, 204};
constexpr Rgba firstTransmitColour {255, 120, 0, 204};
constexpr Rgba transmitColour {0, 130, 20, 204};

// A negative dy raises the point: createFrom passes -0.1 to lift the elements, and outlineCorners
// passes 0.1 to undo that.
QVector3D lowered(const QVector3D& p, float dy)
{
    return QVector3D(p.x(), p.y() - dy, p.z());
}
} // namespace

struct ElementsVTK::Data
{
    // What is known of one element. The corners come first so that State {corners} keeps the
    // geometry and sets everything else back to idle, which createFrom and resetActivity rely on.
    // Receive and transmit have separate values and flags because an element can do both.
    struct State
    {
        std::array<QVector3D, 4> corners;
        bool shown = false;
        double rxValue = 0;
        double txValue = 0;
        bool txActive = false;
        bool rxActive = false;
    };

    int shape = 0;
    QVector<State> states;
    vtkSmartPointer<vtkPoints> points = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkCellArray> elementCells = vtkSmartPointer<vtkCellArray>::New();
    vtkSmartPointer<vtkCellArray> outlineCells = vtkSmartPointer<vtkCellArray>::New();
    vtkSmartPointer<vtkUnsignedCharArray> colors = vtkSmartPointer<vtkUnsignedCharArray>::New();
    vtkSmartPointer<vtkCylinderSource> cylinder;
    vtkSmartPointer<vtkTransform> cylinderTransform;
    vtkSmartPointer<vtkTransformPolyDataFilter> cylinderFilter;
    // Order of the element indices in the scene: whether the last element lies at a lower or equal
    // z or x than the first, and whether neighbouring indices follow each other along x. They
    // decide which element sits at which corner of the array.
    bool zDescending = false;
    bool xDescending = false;
    bool rowsAlongX = true;
    double offsetDim2 = 0;
    double offsetDim1 = 0;
    double cutAngle = 0;
    int elementsDim2 = 1;
    int lastFirst = -1;
    int lastLast = -1;
    bool lastTransmitter = false;
    QVector3D normal {0, 1, 0};

    int n() const { return states.size(); }
    // An element index limited to the elements there are.
    int clamp(int k) const { return std::max(0, std::min(k, n() - 1)); }
    // Needs at least one element: for an empty list clamp() gives 0, which is no valid index
    // either.
    const QVector3D& corner(int element, int c) const { return states.at(clamp(element)).corners[size_t(c)]; }
};

// The three actors are made in the order boxes, outline, disc, and rebuild() fetches them by these
// positions.
ElementsVTK::ElementsVTK() : MultiObjMeasureVTK(4), d(new Data)
{
    d->colors->SetNumberOfComponents(4);
    d->colors->SetName("Colors");

    vtkNew<vtkPolyData> boxes;
    boxes->SetPoints(d->points);
    boxes->SetPolys(d->elementCells);
    // Cell scalars take one colour per polygon, so a box of six faces needs six entries.
    boxes->GetCellData()->SetScalars(d->colors);
    vtkActor* boxActor = createTransformedActor();
    lastFilter()->SetInputData(boxes);
    lastFilter()->Update();
    boxActor->GetProperty()->SetOpacity(1.0);
    boxActor->GetProperty()->SetEdgeVisibility(1);
    boxActor->GetProperty()->SetLineWidth(1);
    boxActor->GetProperty()->SetSpecularPower(5.0);

    vtkNew<vtkPolyData> outline;
    outline->SetPoints(d->points);
    outline->SetPolys(d->outlineCells);
    vtkActor* outlineActor = createTransformedActor();
    lastFilter()->SetInputData(outline);
    lastFilter()->Update();
    outlineActor->GetProperty()->SetColor(0.5, 0.5, 0.5);
    outlineActor->GetProperty()->SetOpacity(0.6);
    outlineActor->GetProperty()->SetSpecular(0.5);
    outlineActor->GetProperty()->SetSpecularPower(5.0);

    d->cylinder = vtkSmartPointer<vtkCylinderSource>::New();
    d->cylinder->SetCenter(0, 0, 0);
    d->cylinder->SetResolution(60);
    d->cylinder->SetHeight(0.2);
    d->cylinder->CappingOn();
    d->cylinderTransform = vtkSmartPointer<vtkTransform>::New();
    d->cylinderFilter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    d->cylinderFilter->SetInputConnection(d->cylinder->GetOutputPort(0));
    d->cylinderFilter->SetTransform(d->cylinderTransform);
    d->cylinderFilter->Update();
    vtkActor* disc = createTransformedActor();
    lastFilter()->SetInputConnection(d->cylinderFilter->GetOutputPort(0));
    lastFilter()->Update();
    disc->GetProperty()->SetColor(0, 0.62, 0.85);
    disc->GetProperty()->SetOpacity(1.0);
    disc->GetProperty()->SetEdgeVisibility(1);
    disc->GetProperty()->SetLineWidth(1);
    disc->GetProperty()->SetEdgeColor(0.7, 0, 0);
    disc->GetProperty()->SetSpecularPower(5.0);
}

ElementsVTK::~ElementsVTK() = default;

int ElementsVTK::elementCount() const { return d->n(); }
vtkPoints* ElementsVTK::points() const { return d->points; }
vtkCellArray* ElementsVTK::elementCells() const { return d->elementCells; }
vtkCellArray* ElementsVTK::outlineCells() const { return d->outlineCells; }
vtkUnsignedCharArray* ElementsVTK::colors() const { return d->colors; }
vtkCylinderSource* ElementsVTK::cylinder() const { return d->cylinder; }

void ElementsVTK::createFrom(const QString& probeName, const QString& fileName)
{
    flc::ProbeWedge3D record;
    // Values are read into locals and reach d only after the try block, so a missing child node
    // leaves the present elements as they are.
    Data read;
    try {
        param::Transaction guard(true);
        config::Probe* probe = sceneProbe(fileName, probeName);
        // Used valid or not: a stale record still shows where the elements were.
        // Without a wedge the probe has no 3D geometry: no elements then.
        if (probe->wedgeHolder()->count() > 0)
            record = probe->flcProbeWedge3D()->value();
        probe->flcProbeWedge3D()->connectAffectedTo(this, SLOT(slotRefresh()));
        read.shape = probe->shape()->value().toInt();
        read.elementsDim2 = int(probe->nbElementsDim2()->value().value());
        read.offsetDim2 = probe->elementOffsetDim2()->value().value();
        read.offsetDim1 = probe->elementOffsetDim1()->value().value();
        // A probe without a wedge stands on its face: cut angle 0.
        read.cutAngle = probe->wedgeHolder()->count() == 0 ? 0.0 : probe->wedge()->cutAngle()->value().value();
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QStringLiteral("ElementsVTK::createFrom ... ") + e.message());
        return;
    }
    d->shape = read.shape;
    d->elementsDim2 = read.elementsDim2;
    d->offsetDim2 = read.offsetDim2;
    d->offsetDim1 = read.offsetDim1;
    d->cutAngle = read.cutAngle;

    const int n = record.elements.size();
    d->states.resize(n);
    for (int k = 0; k < n; ++k) {
        Data::State& state = d->states[k];
        for (int c = 0; c < 4; ++c)
            state.corners[size_t(c)] = lowered(sceneAxes(record.elements.at(k).corners[size_t(c)]), -0.1f);
        state = Data::State {state.corners};
    }
    if (n == 0)
        return;
    const auto& c = d->states.at(0).corners;
    // With corner 1 towards +x and corner 3 towards +z from corner 0, z cross x gives +y, so the
    // boxes grow upwards. A degenerate element has a zero product; it is not divided, which avoids
    // NaN, and the boxes come out flat.
    QVector3D normal = QVector3D::crossProduct(c[3] - c[0], c[1] - c[0]);
    if (normal.length() != 0.0f)
        normal /= normal.length();
    d->normal = normal;
    if (n == 1)
        d->states[0].shown = true;
    // Equal z of elements 0 and 1 means that the index runs along x first. One or two elements are
    // taken as a row along x without a test.
    d->rowsAlongX = n > 2 ? d->corner(1, 0).z() == d->corner(0, 0).z() : true;
    d->zDescending = d->corner(n - 1, 0).z() <= d->corner(0, 0).z();
    d->xDescending = d->corner(n - 1, 0).x() <= d->corner(0, 0).x();
    setActivity(0, 0, true, QList<double>(), false);
    applyActivity();
}

void ElementsVTK::resetActivity()
{
    for (Data::State& state : d->states)
        state = Data::State {state.corners};
    // No valid range starts at -1, so the repeat test in setActivity cannot match one after this.
    d->lastFirst = -1;
    d->lastLast = -1;
}

void ElementsVTK::setActivity(const int& first, const int& last, const bool& shown, const QList<double>& values,
                              const bool& transmitter)
{
    const int n = d->n();
    if (n == 0)
        return;
    // Only range and direction are compared: a repeat with other values or another shown flag is
    // dropped, unless a refresh was requested or resetActivity came in between. The request stays
    // set until applyActivity, so several ranges can pass before one drawing.
    if (first == d->lastFirst && last == d->lastLast && transmitter == d->lastTransmitter && !mRefreshRequested)
        return;
    d->lastFirst = first;
    d->lastLast = last;
    d->lastTransmitter = transmitter;
    // A range that does not fit is refused whole, not trimmed: with 16 elements, 10 to 16 changes
    // no state.
    if (first < 0 || first > last || last >= n)
        return;
    for (int k = first; k <= last; ++k) {
        Data::State& state = d->states[k];
        // The index is the element's, not the offset from first: the range 4 to 7 reads values 4
        // to 7. Elements beyond the end of the list keep their value but are still marked active.
        if (k < values.size())
            (transmitter ? state.txValue : state.rxValue) = values.at(k);
        state.shown = shown;
        (transmitter ? state.txActive : state.rxActive) = true;
    }
}

void ElementsVTK::applyActivity()
{
    d->colors->Reset();
    d->points->Reset();
    d->points->GetData()->SetNumberOfComponents(3);
    // Each element owns 16 ids, 8 for the receive or hidden box and 8 for the transmit box, and a
    // last block of 16 holds the outline. Two elements give 48 points, with the outline at 32 to
    // 35. The size must be set before rebuild(), because SetPoint does not grow the array.
    d->points->SetNumberOfPoints((d->n() + 1) * 16);
    // Ids no cell uses still hold a finite point.
    for (vtkIdType i = 0; i < d->points->GetNumberOfPoints(); ++i)
        d->points->SetPoint(i, 0, 0, 0);
    d->elementCells->Reset();
    d->outlineCells->Reset();
    rebuild();
    mRefreshRequested = false;
    emitTransformationApplied();
}

// Writes the footprint to ids p to p + 3 and the top to p + 4 to p + 7, shifted along the normal.
// The added 0.5 keeps an element with value 0 visible as a low box; a value of 1.5 gives a height
// of 2.
void ElementsVTK::addBox(int p, int k, double height)
{
    const Data::State& state = d->states.at(k);
    const float t = float(height + 0.5);
    for (int c = 0; c < 4; ++c) {
        const QVector3D& q = state.corners[size_t(c)];
        const QVector3D top = q + t * d->normal;
        d->points->SetPoint(p + c, q.x(), q.y(), q.z());
        d->points->SetPoint(p + 4 + c, top.x(), top.y(), top.z());
    }
    // Bottom, top, then the four sides. Their number must match the six colours that paint adds in
    // rebuild().
    const vtkIdType quads[6][4] = {{p + 3, p + 2, p + 1, p},     {p + 7, p + 6, p + 5, p + 4},
                                   {p + 4, p + 5, p + 1, p},     {p + 7, p + 6, p + 2, p + 3},
                                   {p + 6, p + 5, p + 1, p + 2}, {p + 3, p + 7, p + 4, p}};
    for (const auto& quad : quads) {
        vtkNew<vtkPolygon> polygon;
        polygon->GetPointIds()->SetNumberOfIds(4);
        for (int i = 0; i < 4; ++i)
            polygon->GetPointIds()->SetId(i, quad[i]);
        d->elementCells->InsertNextCell(polygon);
    }
}

void ElementsVTK::rebuild()
{
    const int n = d->n();
    bool receiverSeen = false;
    bool transmitterSeen = false;
    // Call it exactly once after each addBox: colours are matched to polygons by order alone, so a
    // missing or extra call would shift the colours of the boxes that follow.
    const auto paint = [this](const Rgba& c) {
        for (int i = 0; i < 6; ++i)
            d->colors->InsertNextTuple4(c.r, c.g, c.b, c.a);
    };
    for (int k = 0; k < n; ++k) {
        const Data::State& state = d->states.at(k);
        if (!state.shown) {
            addBox(16 * k, k, 0);
            if (n == 1 && state.rxActive)
                paint(firstReceiveColour);
            else if (n == 1 && state.txActive)
                paint(firstTransmitColour);
            else
                paint(hiddenColour);
            continue;
        }
        if (state.rxActive) {
            addBox(16 * k, k, state.rxValue);
            paint(receiverSeen ? receiveColour : firstReceiveColour);
            receiverSeen = true;
        }
        // An element that also receives gets a second box here; the offset of 8 keeps it from
        // overwriting the points of the first.
        if (state.txActive) {
            addBox(16 * k + 8, k, state.txValue);
            paint(transmitterSeen ? transmitColour : firstTransmitColour);
            transmitterSeen = true;
        }
    }

    const QList<vtkSmartPointer<vtkProp3D>> props = MultiActorObjectVTK::actors();
    auto* boxes = vtkActor::SafeDownCast(props.at(0));
    auto* outline = vtkActor::SafeDownCast(props.at(1));
    auto* disc = vtkActor::SafeDownCast(props.at(2));
    std::array<QVector3D, 4> grown {};
    const bool circular = d->shape == enums::Probe::Shape::Circular;
    // All three actors stay in the scene. Those not in use become fully transparent and are left
    // out of the bounds, so they do not affect the extent of the visible scene.
    boxes->GetProperty()->SetOpacity(circular ? 0 : 1.0);
    outline->GetProperty()->SetOpacity(circular ? 0 : 0.6);
    disc->GetProperty()->SetOpacity(circular ? 1.0 : 0);
    boxes->SetUseBounds(!circular);
    outline->SetUseBounds(!circular);
    disc->SetUseBounds(circular);
    if (circular && n > 0) {
        const auto& c = d->states.at(0).corners;
        const QVector3D middle = (c[0] + c[2]) / 2;
        // The transform applies the last call first: the disc is lifted by half its height so that
        // its base is at 0, tilted by the cut angle, then moved to the middle of the element.
        // Identity() keeps repeated rebuilds from adding up.
        d->cylinderTransform->Identity();
        d->cylinderTransform->Translate(middle.x(), middle.y(), middle.z());
        d->cylinderTransform->RotateWXYZ(d->cutAngle, 0, 0, 1);
        d->cylinderTransform->Translate(0, d->cylinder->GetHeight() / 2, 0);
        d->cylinder->SetRadius((c[0] - c[1]).length() / 2);
        const Data::State& first = d->states.at(0);
        if (first.shown) {
            if (first.txActive)
                disc->GetProperty()->SetColor(1, 120.0 / 255.0, 0);
            else
                disc->GetProperty()->SetColor(1, 0, 0);
        }
    } else if (!circular && n > 0) {
        const std::array<QVector3D, 4> corners = outlineCorners();
        grown = corners;
        if (d->offsetDim2 > 0 || d->offsetDim1 > 0)
            grown = enlargedFootprint(corners, d->offsetDim1, d->offsetDim2, d->cutAngle);
        const int base = 16 * n;
        // Going round as A, D, C, B makes the outline polygon face the same way as the element
        // normal.
        const int order[4] = {0, 3, 2, 1};
        vtkNew<vtkPolygon> polygon;
        polygon->GetPointIds()->SetNumberOfIds(4);
        for (int i = 0; i < 4; ++i) {
            const QVector3D& p = grown[size_t(order[i])];
            d->points->SetPoint(base + i, p.x(), p.y(), p.z());
            polygon->GetPointIds()->SetId(i, base + i);
        }
        d->outlineCells->InsertNextCell(polygon);
    }
    // Points were set in place, which VTK does not notice by itself.
    d->points->Modified();
    d->elementCells->Modified();
    d->outlineCells->Modified();

    for (int i = 0; i < 4; ++i)
        mMeasurements->setEntryVisible(i, false);
    if (mDisplayMode == enums::Model3D::DisplayMode::WedgeView)
        return;
    mMeasurementsFollow = false;
    if (mDisplayMode == enums::Model3D::DisplayMode::PlanView && n > 0)
        setPlanDimensions(grown);
    mMeasurements->emitTransformationApplied();
}

// X is the element at the far x end level with element 0 in z, Y the one at the far z end level
// with it in x. For 12 elements in 3 rows along x, X = 12 / 3 - 1 = 3 and Y = 12 - 4 = 8; if the
// index runs along z first, X = 12 - 3 = 9 and Y = 2.
std::pair<int, int> ElementsVTK::cornerElements(int n, int m, bool rowsAlongX)
{
    // A record without rows counts as one row; a stale record with fewer
    // elements than rows must not reach outside the elements.
    m = std::max(1, m);
    const auto clamp = [n](int k) { return std::max(0, std::min(k, n - 1)); };
    return {clamp(rowsAlongX ? n / m - 1 : n - m), clamp(rowsAlongX ? n - n / m : m - 1)};
}

std::array<QVector3D, 4> ElementsVTK::outlineCorners() const
{
    const int n = d->n();
    const auto [x, y] = cornerElements(n, d->elementsDim2, d->rowsAlongX);
    const int last = n - 1;
    // ids[c] is the element whose own corner c is also corner c of the whole array, in the order
    // low x and z, high x, high x and z, high z. With 12 elements in 3 rows and nothing descending
    // that is 0, 3, 11, 8; with x descending it is 3, 0, 8, 11.
    int ids[4];
    if (!d->zDescending && !d->xDescending)
        ids[0] = 0, ids[1] = x, ids[2] = last, ids[3] = y;
    else if (!d->zDescending)
        ids[0] = x, ids[1] = 0, ids[2] = y, ids[3] = last;
    else if (!d->xDescending)
        ids[0] = y, ids[1] = last, ids[2] = x, ids[3] = 0;
    else
        ids[0] = last, ids[1] = y, ids[2] = 0, ids[3] = x;
    std::array<QVector3D, 4> out;
    for (int c = 0; c < 4; ++c)
        out[size_t(c)] = lowered(d->corner(ids[c], c), 0.1f);
    return out;
}

void ElementsVTK::setPlanDimensions(const std::array<QVector3D, 4>& grown)
{
    const int n = d->n();
    const int m = std::max(1, d->elementsDim2);
    const auto [x, y] = cornerElements(n, m, d->rowsAlongX);
    const double o1 = d->offsetDim1;
    const double o2 = d->offsetDim2;
    // Index distance between neighbours along x.
    const int step = d->rowsAlongX ? 1 : m;
    // p is the element at low x and high z, r the one at high x and high z: the same that
    // outlineCorners uses for corners 3 and 2.
    int p, r;
    if (!d->zDescending && !d->xDescending)
        p = y, r = n - 1;
    else if (!d->zDescending)
        p = n - 1, r = y;
    else if (!d->xDescending)
        p = 0, r = x;
    else
        p = x, r = 0;
    p = d->clamp(p);
    r = d->clamp(r);
    // The neighbour of p towards +x, whichever way the indices run; clamped to the elements there
    // are.
    const int q = d->clamp(d->xDescending ? p - step : p + step);
    QVector3D e1, e2, e3;
    // With a neighbour, entry 1 runs between the middles of the two elements and so shows their
    // spacing. Without one, it spans the single element from corner 3 to corner 2 and shows its
    // width.
    if (step < n) {
        e1 = (d->corner(p, 0) + d->corner(p, 1)) / 2;
        e2 = (d->corner(p, 2) + d->corner(p, 3)) / 2;
        e3 = (d->corner(q, 2) + d->corner(q, 3)) / 2;
    } else {
        e1 = d->corner(p, 0);
        e2 = d->corner(p, 3);
        e3 = d->corner(p, 2);
    }
    e1 = lowered(e1, 0.3f);
    e2 = lowered(e2, 0.3f);
    e3 = lowered(e3, 0.3f);
    const float w = (d->corner(p, 0) - d->corner(p, 1)).length();
    // Moves the line out past the enlarged outline: with o1 = 2, w = 10 and no cut angle, it lies
    // 12 left of the element's middle, and the outline ends at 7.
    mMeasurements->setDistanceLeft(0, e1, e2, QVector3D(float(-o1 - w), 0, 0));
    mMeasurements->setEntryVisible(0, true);
    mMeasurements->setDistanceTowardsZ(1, e3, e2, QVector3D(0, 0, float(o2 + 2)));
    mMeasurements->setEntryVisible(1, true);
    const QVector3D f = lowered(d->corner(r, 2), 0.3f);
    const QVector3D g = lowered(d->corner(p, 0), 0.3f);
    // Shows the gap between the elements and the enlarged outline, whose corner 2 lies o2 further
    // in z. A zero offset leaves the entry hidden, as rebuild() set it.
    if (o2 > 0) {
        mMeasurements->setDistanceRight(2, f, QVector3D(f.x(), f.y(), grown[2].z()),
                                        QVector3D(float(o1 + 1), 2, 0));
        mMeasurements->setEntryVisible(2, true);
    }
    if (o1 > 0) {
        mMeasurements->setDistanceAgainstZ(3, g, QVector3D(float(g.x() - o1), g.y(), g.z()),
                                           QVector3D(0, 2, float(-1 - o2)));
        mMeasurements->setEntryVisible(3, true);
    }
}

} // namespace zel::i3d
