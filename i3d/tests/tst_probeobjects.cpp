// The wedge and element objects of a probe, built from open files: the
// wedge kinds and their objects, the wedge polyhedron and its dimensions,
// the element boxes with their activity colours, the outline and the disc.

#include "scenefixture.h"

#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe.h"
#include "config/geometry/probe2d.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/probemonocircular.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "i3d/measurementsvtk.h"
#include "i3d/probe/elementsvtk.h"
#include "i3d/probe/probegeometry.h"
#include "i3d/probe/wedgeangularvtk.h"
#include "i3d/probe/wedgecircularvtk.h"
#include "i3d/probe/wedgefactory.h"
#include "i3d/probe/wedgekind.h"

#include <QSignalSpy>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCylinderSource.h>
#include <vtkPoints.h>
#include <vtkProperty.h>
#include <vtkUnsignedCharArray.h>

#include <memory>

namespace {

using namespace scenetest;
using zel::i3d::ElementsVTK;
using zel::i3d::WedgeAngularVTK;
using zel::i3d::WedgeKind;
using DisplayMode = zel::enums::Model3D::DisplayMode;

// Narrows the doubles of VTK to the floats of QVector3D. GetPoint does not check the id, so it has
// to be below the number of points.
QVector3D probePointOf(vtkPoints* points, vtkIdType id)
{
    double p[3];
    points->GetPoint(id, p);
    return QVector3D(float(p[0]), float(p[1]), float(p[2]));
}

bool entryShown(zel::i3d::MeasurementsVTK* m, int i)
{
    return m->textFollower(i)->GetVisibility() != 0;
}

// The tests edit the open configuration and then call createFrom, which reads the probe by name.
// An object that exists already shows a change after another createFrom.
class ProbeObjects : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        mFile = sceneFile(QStringLiteral("probe.utcfg"));
    }
    QString fileName() const { return mFile->objectName(); }
    config::ProbeList* probes() const { return mFile->config()->probes(); }
    config::Probe* firstProbe() const { return probes()->at(0); }
    config::Probe* addProbe(const QString& cls)
    {
        Transaction guard;
        // As the cast is unchecked, cls has to name a probe class; the callers pass
        // staticClassName() for that.
        return static_cast<config::Probe*>(probes()->addChild(cls));
    }
    static void setWedge(config::Probe* probe, int type, int surface = 0)
    {
        // Type and contact surface are written in one transaction. Both come in as plain integers,
        // so that a table of cases can hold them.
        Transaction guard;
        probe->wedge()->wedgeType()->setValue(enums::Wedge::Type::E(type));
        probe->wedge()->contactSurface()->setValue(enums::Wedge::ContactSurface::E(surface));
    }
    // An outside pipe with an axial weld. Both tests that set a curved contact surface call this
    // beforehand.
    void axialPipe()
    {
        PartSetup setup;
        setup.geometry = enums::Part::Geometry::OutsidePipe;
        setup.direction = enums::Weld::Direction::Axial;
        setup.radius = 100;
        setPart(mFile, setup);
    }
    static void setElements(config::Probe* probe, unsigned dim1, unsigned dim2 = 1)
    {
        Transaction guard;
        probe->nbElementsDim1()->setValue(dim1);
        // A dim2 of 1 leaves the second dimension as it is, so this helper cannot bring a matrix
        // probe back to one row.
        if (dim2 != 1)
            probe->nbElementsDim2()->setValue(dim2);
    }
    // Returns the number of elements in the probe's computed geometry, not the configured one. If
    // that geometry is invalid, the test fails with the names and reasons of the parameters
    // involved, which shows a bad setup before the objects are blamed.
    static int elementCount(config::Probe* probe)
    {
        // Helpers and tests that read values pass true to the guard; those that write leave the
        // argument out.
        Transaction guard(true);
        QString reason;
        if (!probe->flcProbeWedge3D()->isValid(reason)) {
            QStringList invalid;
            // A std::function, because the lambda has to call itself by name to go down the tree.
            std::function<void(const param::Param*)> walk = [&](const param::Param* q) {
                for (const param::Param* c : q->children()) {
                    QString r;
                    // Goes down into invalid children alone, so a valid branch is not searched
                    // further. The list therefore runs from an invalid parent to the invalid
                    // parameters below it.
                    if (!c->isValid(r))
                        invalid << c->objectName() + QStringLiteral(":") + r, walk(c);
                }
            };
            walk(probe);
            // Marks the test as failed without ending it, so the count is still returned to the
            // caller.
            ADD_FAILURE() << "invalid probe geometry: " << reason.toStdString() << " "
                          << invalid.join(QLatin1Char(' ')).toStdString();
        }
        return probe->flcProbeWedge3D()->value().elements.size();
    }
    // The colour tuple of box b (6 tuples per box).
    static std::array<int, 4> boxColour(ElementsVTK& e, int box)
    {
        double t[4];
        // Box 2 starts at tuple 12. The first of its six tuples stands for the whole box.
        e.colors()->GetTuple(6 * box, t);
        return {int(t[0]), int(t[1]), int(t[2]), int(t[3])};
    }

    config::File* mFile = nullptr;
};

TEST_F(ProbeObjects, WedgeKindsChooseTheirObjects)
{
    axialPipe();
    // Only single-element probes take curved contact surfaces.
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    config::Probe* circular = addProbe(config::ProbeMonoCircular::staticClassName());
    struct Case
    {
        config::Probe* probe;
        int type;
        int surface;
        int kind;
        bool circularObject;
    };
    using S = enums::Wedge::ContactSurface;
    // The kind depends on the probe class as well as on type and surface: a flat planar wedge is
    // kind 4 on the circular probe but 7 on the first probe. Kind 4 alone has a circular object;
    // the same circular probe with a concave surface gets kind 8 and an ordinary one.
    const Case cases[] = {
        {firstProbe(), enums::Wedge::Type::None, S::Planar, 0, false},
        {firstProbe(), enums::Wedge::Type::Angular, S::Planar, 1, false},
        {mono, enums::Wedge::Type::Angular, S::AxialConvex, 2, false},
        {mono, enums::Wedge::Type::Angular, S::CircumferenceConcave, 3, false},
        {circular, enums::Wedge::Type::Flat, S::Planar, 4, true},
        {firstProbe(), enums::Wedge::Type::Flat, S::Planar, 7, false},
        {circular, enums::Wedge::Type::Flat, S::AxialConcave, 8, false},
        {mono, enums::Wedge::Type::Flat, S::CircumferenceConvex, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        setWedge(c.probe, c.type, c.surface);
        const WedgeKind kind(c.probe);
        EXPECT_EQ(kind.value(), c.kind);
        // The factory hands over a raw pointer that the caller owns, hence the unique_ptr.
        std::unique_ptr<zel::i3d::WedgeVTK> wedge(zel::i3d::WedgeFactory::create(kind));
        ASSERT_TRUE(wedge);
        EXPECT_EQ(dynamic_cast<zel::i3d::WedgeCircularVTK*>(wedge.get()) != nullptr, c.circularObject);
    }
    // WedgeKind can also be made from a plain number without a check. -1 and 10 are the nearest
    // values outside 0 to 9, and for them the factory returns null.
    for (int outside : {-1, 10, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(zel::i3d::WedgeFactory::create(WedgeKind(outside)), nullptr);
    }
    // Kind 5 has no row in the table above, so it is made from its number. It must give an angular
    // wedge object.
    std::unique_ptr<zel::i3d::WedgeVTK> five(zel::i3d::WedgeFactory::create(WedgeKind(5)));
    EXPECT_TRUE(dynamic_cast<WedgeAngularVTK*>(five.get()));
}

TEST_F(ProbeObjects, WedgeGeometryFollowsTheTypeAndContactSurface)
{
    config::Probe* probe = firstProbe();
    // One object serves all the steps, so createFrom also has to replace what the previous call
    // left behind. The exact counts below would show points or cells that had piled up.
    WedgeAngularVTK wedge;

    setWedge(probe, enums::Wedge::Type::None);
    wedge.createFrom(probe->objectName(), fileName());
    // A probe without a wedge still gets the full set of 18 points, all at the origin, and counts
    // as flat.
    ASSERT_EQ(wedge.points()->GetNumberOfPoints(), 18);
    for (vtkIdType i = 0; i < 18; ++i)
        EXPECT_EQ(probePointOf(wedge.points(), i), QVector3D()) << i;
    EXPECT_TRUE(wedge.isFlat());

    setWedge(probe, enums::Wedge::Type::Flat);
    wedge.createFrom(probe->objectName(), fileName());
    EXPECT_TRUE(wedge.isFlat());
    // On a flat wedge, point 6 falls on 5 and point 7 on 4. The points stay in place under their
    // ids, so the numbering is the same for both wedge types.
    EXPECT_EQ(probePointOf(wedge.points(), 6), probePointOf(wedge.points(), 5));
    EXPECT_EQ(probePointOf(wedge.points(), 7), probePointOf(wedge.points(), 4));

    setWedge(probe, enums::Wedge::Type::Angular);
    wedge.createFrom(probe->objectName(), fileName());
    EXPECT_FALSE(wedge.isFlat());
    EXPECT_EQ(wedge.points()->GetNumberOfPoints(), 18);
    // Top, probe face frame and pocket, then the five planar faces.
    EXPECT_EQ(wedge.bodyCells()->GetNumberOfCells(), 1 + 5);
    EXPECT_EQ(wedge.faceCells()->GetNumberOfCells(), 8);
    EXPECT_EQ(wedge.outlineCells()->GetNumberOfCells(), 5);
    // The footprint grows by the element offsets around the element corners.
    EXPECT_GT(probePointOf(wedge.points(), 15).x(), probePointOf(wedge.points(), 14).x());

    axialPipe();
    probe = addProbe(config::ProbeMono::staticClassName());
    setWedge(probe, enums::Wedge::Type::Angular, enums::Wedge::ContactSurface::AxialConvex);
    {
        Transaction guard;
        probe->wedge()->radius()->setValue(70.0);
        // A curved wedge sits along the pipe.
        probe->wedgePos()->rotationZ()->setValue(datatype::Angle(0.0));
    }
    // Besides the count, this call reports an invalid combination of pipe, radius and wedge by
    // name, before the shape is checked.
    ASSERT_EQ(elementCount(probe), 1);
    wedge.createFrom(probe->objectName(), fileName());
    // The curved surface adds its points behind the 18 of the planar wedge, 150 in all. The cells
    // grow in the same way, to 24 for the body and 50 for the faces.
    EXPECT_EQ(wedge.points()->GetNumberOfPoints(), 18 + 132);
    EXPECT_EQ(wedge.bodyCells()->GetNumberOfCells(), 1 + 2 + 21);
    EXPECT_EQ(wedge.faceCells()->GetNumberOfCells(), 8 + 2 * 21);
    for (vtkIdType i = 0; i < wedge.points()->GetNumberOfPoints(); ++i) {
        const QVector3D p = probePointOf(wedge.points(), i);
        // Catches NaN and infinity from the computation of the curve, which the counts above
        // cannot show. The test ends at the first bad point and prints its id.
        ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z())) << i;
    }
}

TEST_F(ProbeObjects, WedgeDimensionsInTheProbeView)
{
    // A single-element probe's wedge can be customized.
    config::Probe* probe = addProbe(config::ProbeMono::staticClassName());
    setWedge(probe, enums::Wedge::Type::Angular);
    {
        Transaction guard;
        // Customizing is switched on before the cut angle is set. The 35 degrees return below as
        // the text of entry 4.
        probe->wedge()->customizeWedge()->setValue(true);
        probe->wedge()->cutAngle()->setValue(35.0);
    }
    WedgeAngularVTK wedge;
    zel::i3d::MeasurementsVTK* m = wedge.measurements();
    // Counts how often the dimensions are applied, which separates "nothing to show" from "shown
    // and then hidden".
    QSignalSpy applied(m, &zel::i3d::ObjectVTK::transformationApplied);

    wedge.createFrom(probe->objectName(), fileName());
    EXPECT_EQ(applied.count(), 0) << "the wedge view shows no dimension";
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(entryShown(m, i)) << i;

    // The mode is set first, because createFrom decides by it which entries to show.
    wedge.setDisplayMode(DisplayMode::ProbeView);
    wedge.createFrom(probe->objectName(), fileName());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(entryShown(m, i)) << i;
    EXPECT_EQ(m->text(4), QStringLiteral("35.0deg"));
    EXPECT_GE(applied.count(), 1);

    {
        Transaction guard;
        // With equal front and back heights, the separate entry for the back height (3) goes away
        // and entry 2 stays.
        probe->wedge()->backHeight()->setValue(probe->wedge()->height()->value());
    }
    wedge.createFrom(probe->objectName(), fileName());
    EXPECT_FALSE(entryShown(m, 3));
    EXPECT_TRUE(entryShown(m, 2));

    {
        Transaction guard;
        probe->wedge()->customizeWedge()->setValue(false);
    }
    // Set to the opposite of what is expected, so that the check below proves that createFrom
    // itself turns following back on.
    wedge.setMeasurementsFollow(false);
    // Drops the signals of the earlier calls, so the count below belongs to the last createFrom
    // alone.
    applied.clear();
    wedge.createFrom(probe->objectName(), fileName());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(entryShown(m, i)) << i;
    EXPECT_TRUE(wedge.measurementsFollow());
    // Hiding entries that were shown is a change and has to be applied once, unlike the first
    // createFrom, where none had been shown and no signal came.
    EXPECT_EQ(applied.count(), 1);
}

TEST_F(ProbeObjects, AMissingProbeIsLoggedAndLeavesTheWedgeEmpty)
{
    WedgeAngularVTK wedge;
    const QString log = logOf([&] { wedge.createFrom(QStringLiteral("nowhere"), fileName()); });
    EXPECT_TRUE(log.contains(QStringLiteral("WedgeAngularVTK::createFrom failed... "))) << qPrintable(log);
    // No points at all, in contrast to a probe that exists but has no wedge, which gets 18 at the
    // origin. The failure is logged and does not leave createFrom as an exception.
    EXPECT_EQ(wedge.points()->GetNumberOfPoints(), 0);

    ElementsVTK elements;
    const QString elementLog = logOf([&] { elements.createFrom(QStringLiteral("nowhere"), fileName()); });
    EXPECT_TRUE(elementLog.contains(QStringLiteral("ElementsVTK::createFrom ... "))) << qPrintable(elementLog);
    EXPECT_EQ(elements.elementCount(), 0);
}

TEST_F(ProbeObjects, ElementColoursFollowTheActivity)
{
    config::Probe* probe = firstProbe();
    setElements(probe, 16);
    ASSERT_EQ(elementCount(probe), 16);
    ElementsVTK e;
    e.createFrom(probe->objectName(), fileName());
    ASSERT_EQ(e.elementCount(), 16);
    // Six tuples for each of the 16 boxes, 96 in all.
    EXPECT_EQ(e.colors()->GetNumberOfTuples(), 96);
    // Before any activity, the first element is already set apart in red from the others.
    EXPECT_EQ(boxColour(e, 0), (std::array<int, 4> {255, 0, 0, 204}));
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ(boxColour(e, k), (std::array<int, 4> {0, 159, 216, 128})) << k;
    EXPECT_EQ(e.outlineCells()->GetNumberOfCells(), 1);

    QList<double> values;
    for (int k = 0; k < 16; ++k)
        values << 10.0 * k;
    // An update runs in three steps: reset, one setActivity for each range, then applyActivity,
    // after which the colours are read. The range includes both ends, and the last argument is
    // false for receiving and true for transmitting.
    e.resetActivity();
    e.setActivity(4, 7, true, values, false);
    e.setActivity(0, 3, true, values, true);
    e.applyActivity();
    ASSERT_EQ(e.colors()->GetNumberOfTuples(), 96);
    // Elements 0 to 3 transmit: the first is orange and the rest green. Elements 4 to 7 receive:
    // the first is red and the rest blue. Element 8 is in neither range and keeps the idle colour,
    // which is also more transparent (128 against 204).
    const std::array<int, 4> expected[] = {{255, 120, 0, 204}, {0, 130, 20, 204}, {0, 130, 20, 204},
                                           {0, 130, 20, 204},  {255, 0, 0, 204},  {0, 0, 255, 204},
                                           {0, 0, 255, 204},   {0, 0, 255, 204},  {0, 159, 216, 128}};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(boxColour(e, k), expected[k]) << k;
    // values[k] belongs to element k: the receive box of element 5 is 50 high.
    const float height = (probePointOf(e.points(), 16 * 5 + 4) - probePointOf(e.points(), 16 * 5)).length();
    // Each box has 16 point ids, so element 5 starts at 80, and points 80 and 84 span its height.
    // Of the 50.5, values[5] gives 50; a list read from the start of the range would give 10 for
    // this element instead.
    EXPECT_NEAR(height, 50.5, 1e-4);

    // Receiving and transmitting with one range: the second call is not
    // taken for a repeat of the first.
    e.resetActivity();
    e.setActivity(2, 2, true, values, false);
    e.setActivity(2, 2, true, values, true);
    e.applyActivity();
    // An element that does both gets two boxes, so there are 17 boxes with 102 tuples.
    EXPECT_EQ(e.colors()->GetNumberOfTuples(), 96 + 6);
    EXPECT_EQ(boxColour(e, 2), (std::array<int, 4> {255, 0, 0, 204}));
    // The second box of element 2 follows its first one directly. From here on, box numbers run
    // one ahead of element numbers: box 3 is the transmitting side of element 2, not element 3.
    EXPECT_EQ(boxColour(e, 3), (std::array<int, 4> {255, 120, 0, 204}));

    // A repeat with nothing pending is skipped.
    e.setActivity(2, 2, true, values, true);
    e.setActivity(2, 2, true, values, false);
    e.setActivity(2, 2, true, values, false);
    e.applyActivity();
    // There was no reset before these calls, so the count must stay at 102. A repeat taken as new
    // would add boxes.
    EXPECT_EQ(e.colors()->GetNumberOfTuples(), 96 + 6);
}

TEST_F(ProbeObjects, ASingleElementShowsItsActivity)
{
    config::Probe* mono = addProbe(config::ProbeMono::staticClassName());
    ASSERT_EQ(elementCount(mono), 1);
    ElementsVTK e;
    e.createFrom(mono->objectName(), fileName());
    ASSERT_EQ(e.colors()->GetNumberOfTuples(), 6);
    EXPECT_EQ(boxColour(e, 0), (std::array<int, 4> {255, 0, 0, 204}));
    e.resetActivity();
    e.setActivity(0, 0, true, {}, false);
    // An empty list of values is allowed; the box is drawn and coloured without them.
    e.setActivity(0, 0, true, {}, true);
    e.applyActivity();
    // The one element receives and transmits, so it has two boxes: box 0 for receiving and box 1
    // for transmitting.
    ASSERT_EQ(e.colors()->GetNumberOfTuples(), 12);
    EXPECT_EQ(boxColour(e, 1), (std::array<int, 4> {255, 120, 0, 204}));
    // Ids no cell uses hold the origin.
    for (vtkIdType i = 16; i < e.points()->GetNumberOfPoints(); ++i)
        EXPECT_TRUE(std::isfinite(probePointOf(e.points(), i).x()));
}

TEST_F(ProbeObjects, TheOutlineOfAMatrixComesFromItsCornerElements)
{
    const struct
    {
        int n, m;
        bool rowsAlongX;
        int x, y;
    } cases[] = {
        {32, 4, true, 7, 24}, {32, 4, false, 28, 3}, {16, 1, true, 15, 0},
        // No rows counts as one; fewer elements than rows stays in range.
        {16, 0, true, 15, 0}, {2, 4, true, 0, 1}, {2, 4, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.n).arg(c.m).arg(c.rowsAlongX).toStdString());
        // With rows along x, 32 elements in 4 rows make 8 per row, so the corners are 8 - 1 = 7
        // and 32 - 8 = 24. Otherwise they are 32 - 4 = 28 and 4 - 1 = 3. For 2 elements in 4 rows,
        // the plain formula would give -2 and 3 in the second form; both are brought into the
        // range 0 to 1.
        const auto corners = ElementsVTK::cornerElements(c.n, c.m, c.rowsAlongX);
        EXPECT_EQ(corners.first, c.x);
        EXPECT_EQ(corners.second, c.y);
    }

    {
        // Matrix probes need a full-aperture unit.
        Transaction guard;
        // Done in its own transaction, which has ended before the matrix probe is added.
        units()->at(0)->pa()->fullAperturePR()->setValue(true);
    }
    config::Probe* matrix = addProbe(config::Probe2d::staticClassName());
    setElements(matrix, 8, 4);
    // 8 by 4 elements. The point ids further down rely on exactly 32 boxes.
    ASSERT_EQ(elementCount(matrix), 32);
    ElementsVTK e;
    e.createFrom(matrix->objectName(), fileName());
    flc::ProbeWedge3D record;
    {
        Transaction guard(true);
        // Copied into a local record, so the corners can be used after the guard is gone.
        record = matrix->flcProbeWedge3D()->value();
    }
    double o1, o2;
    {
        Transaction guard(true);
        o1 = matrix->elementOffsetDim1()->value().value();
        o2 = matrix->elementOffsetDim2()->value().value();
    }
    // The outline spans the corner elements' corners, grown by the offsets.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const flc::Element3D& element : record.elements)
        for (const auto& corner : element.corners) {
            // The record has its own axes. The corners are converted to scene axes before they are
            // compared with the points of the object.
            const QVector3D p = zel::i3d::sceneAxes(corner);
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minZ = std::min(minZ, p.z());
            maxZ = std::max(maxZ, p.z());
        }
    float outMinX = 1e9f, outMaxX = -1e9f, outMinZ = 1e9f, outMaxZ = -1e9f;
    for (int i = 0; i < 4; ++i) {
        // The four outline points come after all boxes: 16 ids for each of 32 elements, so they
        // start at 512.
        const QVector3D p = probePointOf(e.points(), 16 * 32 + i);
        outMinX = std::min(outMinX, p.x());
        outMaxX = std::max(outMaxX, p.x());
        outMinZ = std::min(outMinZ, p.z());
        outMaxZ = std::max(outMaxZ, p.z());
    }
    // Across z the outline must reach exactly one offset beyond the elements on both sides.
    EXPECT_NEAR(outMinZ, minZ - o2, 1e-3);
    EXPECT_NEAR(outMaxZ, maxZ + o2, 1e-3);
    EXPECT_LE(outMinX, minX + 1e-3);
    EXPECT_GE(outMaxX, maxX - 1e-3);
    // Along x there are just limits: the outline covers all elements, and it is wider than they
    // are by at most one offset per side.
    EXPECT_LE(outMaxX - outMinX, maxX - minX + 2 * o1 + 1e-3);
}

TEST_F(ProbeObjects, ACircularProbeShowsADisc)
{
    config::Probe* probe = addProbe(config::ProbeMonoCircular::staticClassName());
    ElementsVTK e;
    e.createFrom(probe->objectName(), fileName());
    // The order of the actors is fixed: 0 for the boxes, 1 for the outline and 2 for the disc.
    auto* boxes = vtkActor::SafeDownCast(e.actor(0));
    auto* outline = vtkActor::SafeDownCast(e.actor(1));
    auto* disc = vtkActor::SafeDownCast(e.actor(2));
    EXPECT_EQ(boxes->GetProperty()->GetOpacity(), 0.0);
    EXPECT_EQ(outline->GetProperty()->GetOpacity(), 0.0);
    EXPECT_EQ(disc->GetProperty()->GetOpacity(), 1.0);
    // The boxes are hidden by opacity, and a transparent actor still counts towards the bounds of
    // the scene. They are therefore taken out of the bounds, so that the disc alone decides.
    EXPECT_FALSE(boxes->GetUseBounds());
    EXPECT_TRUE(disc->GetUseBounds());
    flc::ProbeWedge3D record;
    {
        Transaction guard(true);
        record = probe->flcProbeWedge3D()->value();
    }
    ASSERT_EQ(record.elements.size(), 1);
    const QVector3D c1 = zel::i3d::sceneAxes(record.elements.at(0).corners[0]);
    const QVector3D c2 = zel::i3d::sceneAxes(record.elements.at(0).corners[1]);
    // Corners 0 and 1 of the single element lie one diameter apart, so half their distance is the
    // radius.
    EXPECT_NEAR(e.cylinder()->GetRadius(), (c1 - c2).length() / 2, 1e-4);
    double colour[3];
    disc->GetProperty()->GetColor(colour);
    EXPECT_EQ(colour[0], 1.0);
    EXPECT_EQ(colour[1], 0.0);

    e.resetActivity();
    // A circular probe shows its activity on the disc instead of on a box, and transmitting turns
    // it from red to the same orange as a box.
    e.setActivity(0, 0, true, {}, true);
    e.applyActivity();
    disc->GetProperty()->GetColor(colour);
    // VTK properties hold colours from 0 to 1, so the green part of 120 becomes 120 / 255, about
    // 0.47.
    EXPECT_NEAR(colour[1], 120.0 / 255.0, 1e-9);
}

TEST_F(ProbeObjects, PlanViewEntriesShowTheElementSizesAndOffsets)
{
    config::Probe* probe = firstProbe();
    setElements(probe, 16);
    {
        Transaction guard;
        // Both offsets start at zero, which must hide their entries (2 and 3) even in the plan
        // view.
        probe->elementOffsetDim1()->setValue(0.0);
        probe->elementOffsetDim2()->setValue(0.0);
    }
    ElementsVTK e;
    zel::i3d::MeasurementsVTK* m = e.measurements();
    // Made in the default display mode: no entry is shown, and the texts follow.
    e.createFrom(probe->objectName(), fileName());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(entryShown(m, i)) << i;
    EXPECT_TRUE(e.measurementsFollow());

    e.setDisplayMode(DisplayMode::PlanView);
    e.createFrom(probe->objectName(), fileName());
    EXPECT_FALSE(e.measurementsFollow());
    EXPECT_TRUE(entryShown(m, 0));
    EXPECT_TRUE(entryShown(m, 1));
    EXPECT_FALSE(entryShown(m, 2));
    EXPECT_FALSE(entryShown(m, 3));
    double size, pitch;
    {
        Transaction guard(true);
        size = probe->elementSizeDim2()->value().value();
        pitch = probe->elementPitchDim1()->value().value();
    }
    // Entry 0 is the element size in the second dimension, and entry 1 is the pitch in the first.
    EXPECT_EQ(m->text(0), QString::number(size, 'f', 2));
    EXPECT_EQ(m->text(1), QString::number(pitch, 'f', 2));

    {
        Transaction guard;
        // Two different values, so that a mix-up of the dimensions would show: entry 2 has the
        // offset of the second dimension (3.00) and entry 3 that of the first (2.00).
        probe->elementOffsetDim1()->setValue(2.0);
        probe->elementOffsetDim2()->setValue(3.0);
    }
    e.createFrom(probe->objectName(), fileName());
    EXPECT_TRUE(entryShown(m, 2));
    EXPECT_TRUE(entryShown(m, 3));
    EXPECT_EQ(m->text(2), QStringLiteral("3.00"));
    EXPECT_EQ(m->text(3), QStringLiteral("2.00"));
}

} // namespace
