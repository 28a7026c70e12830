// The part objects, their skip planes and weld grooves, built from open
// files of the real configuration classes.
#include "scenefixture.h"

#include "i3d/gridmesh.h"
#include "i3d/measurementsvtk.h"
#include "i3d/pipepartvtk.h"
#include "i3d/platepartvtk.h"
#include "i3d/skipvtk.h"
#include "i3d/welddoubleuasymetricvtk.h"
#include "i3d/welddoublevasymetricvtk.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkIdList.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

#include <memory>

using namespace scenetest;
using namespace zel::i3d;
using DisplayMode = enums::Model3D::DisplayMode;

namespace {

// Narrows VTK's doubles to the floats of QVector3D, which is why the comparisons below allow a
// tolerance.
QVector3D pointOf(vtkPoints* points, int k)
{
    double p[3];
    points->GetPoint(k, p);
    return QVector3D(float(p[0]), float(p[1]), float(p[2]));
}

// The tolerance applies to each coordinate by itself, not to the distance. EXPECT lets all three
// be reported.
void expectNearPoint(const QVector3D& a, const QVector3D& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
    EXPECT_NEAR(a.z(), b.z(), tolerance);
}

// The cells as id lists, to compare two builds.
QVector<QVector<vtkIdType>> cellsOf(vtkCellArray* cells)
{
    QVector<QVector<vtkIdType>> all;
    vtkNew<vtkIdList> ids;
    // The traversal position is kept in the cell array itself, so it is rewound first, and two
    // traversals of one array must not be nested.
    cells->InitTraversal();
    while (cells->GetNextCell(ids)) {
        QVector<vtkIdType> one;
        // The id list is refilled by each GetNextCell, so its ids are copied out before the next
        // call.
        for (vtkIdType i = 0; i < ids->GetNumberOfIds(); ++i)
            one.append(ids->GetId(i));
        all.append(one);
    }
    return all;
}

// Builds whole parts by configuration file name. The file must already have been opened with
// sceneFile under that name.
class PartObjects : public SceneFixture
{
protected:
    // Keeps one order for all tests: display mode and skip count first, then the part, and last
    // the welds that sit on its skips. The caller owns the part.
    template <class P>
    std::unique_ptr<P> built(const QString& file, int skips, double extent = 40,
                             DisplayMode::E mode = DisplayMode::ProbeView)
    {
        auto part = std::make_unique<P>();
        part->setDisplayMode(mode);
        part->setSkipCount(skips);
        part->createFrom(file, extent);
        part->createWelds(file);
        return part;
    }
};

} // namespace

TEST_F(PartObjects, PlateSquareSkipsAndDimension)
{
    PartSetup setup;
    setup.thickness = 12;
    sceneFile(QStringLiteral("plate"), setup);
    const struct {
        double extent;
        float half;
    } sizes[] = {{40, 100}, {250, 250}};
    // The requested extent of 40 still gives a half width of 100, while 250 is taken as it is.
    for (const auto& s : sizes) {
        auto plate = built<PlatePartVTK>(QStringLiteral("plate"), 3, s.extent);
        // Outline points 0 and 2 are opposite corners, so together they fix the whole square.
        expectNearPoint(pointOf(plate->outlinePoints(), 0), QVector3D(-s.half, 0, -s.half));
        expectNearPoint(pointOf(plate->outlinePoints(), 2), QVector3D(s.half, 0, s.half));
        ASSERT_EQ(plate->skips().size(), 3);
        // Each skip lies one thickness below the one before: -12, -24 and -36.
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(float(pointOf(plate->skips()[i]->outlinePoints(), 0).y()), -12.0f * (i + 1));
        EXPECT_EQ(plate->measurements()->text(0), QStringLiteral("12.00"));
    }
    auto plate = built<PlatePartVTK>(QStringLiteral("plate"), 1);
    // The result tells whether the count changed: going from 1 to 2 gives true, and 2 again gives
    // false.
    EXPECT_TRUE(plate->setSkipCount(2));
    EXPECT_FALSE(plate->setSkipCount(2));
    // A kind that create() has no class for yields null and not some default part.
    EXPECT_EQ(PartVTK::create(PartKind(3)), nullptr);
}

TEST_F(PartObjects, GridNumbering)
{
    GridMesh grid(6);
    grid.build(QVector3D(-100, 0, -100), QVector3D(100, 0, -100), QVector3D(100, 0, 100), QVector3D());
    vtkPolyData* data = grid.polyData();
    // Six divisions make 7 by 7 = 49 nodes and 6 by 6 = 36 cells. Node (2, 3) is point 17, at x =
    // -100 + 66.7 and z = -100 + 100.
    ASSERT_EQ(data->GetNumberOfPoints(), 49);
    ASSERT_EQ(data->GetNumberOfPolys(), 36);
    // Node (i, j) is point 7i + j.
    expectNearPoint(pointOf(data->GetPoints(), 7 * 2 + 3), QVector3D(-100 + 2 * 200.f / 6, 0, -100 + 3 * 200.f / 6));
    const auto cells = cellsOf(data->GetPolys());
    // The cell at (i, j) runs 7i + j, 7(i + 1) + j, then the same two plus 1 in reverse. For the
    // last cell, (5, 5), that is 40, 47, 48, 41.
    EXPECT_EQ(cells.first(), (QVector<vtkIdType>{0, 7, 8, 1}));
    EXPECT_EQ(cells.last(), (QVector<vtkIdType>{40, 47, 48, 41}));
}

TEST_F(PartObjects, ThicknessDimensionFollowsTheDisplayMode)
{
    sceneFile(QStringLiteral("plate"));
    auto hidden = built<PlatePartVTK>(QStringLiteral("plate"), 1, 40, DisplayMode::WedgeView);
    // Visibility is set against the mode on purpose: showing the part does not bring the dimension
    // into WedgeView, and hiding it below does not take the dimension out of ProbeView.
    hidden->setVisible(true);
    EXPECT_FALSE(hidden->measurements()->textFollower(0)->GetVisibility());
    auto shown = built<PlatePartVTK>(QStringLiteral("plate"), 1, 40, DisplayMode::ProbeView);
    shown->setVisible(false);
    EXPECT_TRUE(shown->measurements()->textFollower(0)->GetVisibility());
}

TEST_F(PartObjects, AFailedReadKeepsTheExtentAndSaysSo)
{
    PartSetup setup;
    setup.thickness = 12;
    sceneFile(QStringLiteral("plate"), setup);
    auto plate = built<PlatePartVTK>(QStringLiteral("plate"), 1);
    // No file of this name is open, so the read fails. Had the new extent of 300 been taken over
    // nonetheless, zMax would no longer be 100.
    const QString log = logOf([&] { plate->createFrom(QStringLiteral("missing"), 300); });
    EXPECT_TRUE(log.contains(QStringLiteral("PlatePartVTK::createFrom failed... "))) << log.toStdString();
    EXPECT_DOUBLE_EQ(plate->extent().thickness, 12);
    EXPECT_DOUBLE_EQ(plate->extent().zMax, 100);
}

TEST_F(PartObjects, PipeWallsLieAlongTheRayCastingAxis)
{
    struct Case {
        int geometry;
        int direction;
        bool alongZ;
        float axisY;
    };
    // The axis height puts the scanned wall at y = 0: outside, the outer radius of 100 sets the
    // axis at -100; inside, the inner radius of 100 - 10 = 90 sets it at 90.
    const Case cases[] = {
        {enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Axial, true, -100},
        {enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::None, true, -100},
        {enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Circumference, false, -100},
        {enums::Part::Geometry::InsidePipe, enums::Weld::Direction::Axial, true, 90},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        PartSetup setup;
        setup.geometry = c.geometry;
        setup.thickness = 10;
        setup.radius = 100;
        setup.direction = c.direction;
        // Every case gets a file name of its own, pipe0 to pipe3. The first is used again after
        // the loop.
        const QString name = QStringLiteral("pipe%1").arg(n++);
        config::File* file = sceneFile(name, setup);
        // Makes sure that the configuration took the direction, so a wrong axis below is the pipe
        // object's doing.
        ASSERT_EQ(direction(file), c.direction);
        auto pipe = built<PipePartVTK>(name, 1, 250);
        EXPECT_DOUBLE_EQ(pipe->outerWall()->GetRadius(), 100);
        EXPECT_DOUBLE_EQ(pipe->innerWall()->GetRadius(), 90);
        double b[6];
        pipe->actor(1)->GetBounds(b);
        // The middle of the bounds in y is the height of the cylinder's axis.
        EXPECT_NEAR((b[2] + b[3]) / 2, c.axisY, 1e-3);
        const double lengthX = b[1] - b[0];
        const double lengthZ = b[5] - b[4];
        // The bounds are longer along the axis than across it, so comparing the two lengths tells
        // which way the pipe runs.
        EXPECT_EQ(lengthZ > lengthX, c.alongZ) << lengthX << " " << lengthZ;
        EXPECT_EQ(pipe->skips()[0]->extent().zMax, 0); // the skip planes shrink to a point
        // With one skip the inner wall stays out of the wireframe switch.
        EXPECT_EQ(vtkActor::SafeDownCast(pipe->actor(2))->GetProperty()->GetSpecularPower(), 5.0);
    }
    auto pipe = built<PipePartVTK>(QStringLiteral("pipe0"), 2);
    // The specular power serves as the mark: the inner wall has 5.0 with one skip and 1.0 with
    // two.
    EXPECT_EQ(vtkActor::SafeDownCast(pipe->actor(2))->GetProperty()->GetSpecularPower(), 1.0);
}

TEST_F(PartObjects, SkipPlanesAndWeldImagesForThicknessTen)
{
    PartSetup setup;
    setup.thickness = 10;
    sceneFile(QStringLiteral("plate"), setup);
    auto plate = built<PlatePartVTK>(QStringLiteral("plate"), 4);
    // A weld spans y = 0 to -10. For skip 2 the half turns make that 0 to 10, and the shift of -20
    // brings it to -20 to -10, a mirror image. Skip 3 has full turns and is only shifted, to -20
    // to -30.
    const struct {
        float plane;
        float translation;
        float rotation;
    } rows[] = {{-10, 0, 0}, {-20, -20, -180}, {-30, -20, -360}, {-40, -40, -540}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        SkipVTK* skip = plate->skips()[i];
        EXPECT_FLOAT_EQ(float(pointOf(skip->outlinePoints(), 3).y()), rows[i].plane);
        // The weld and its heat affected zone outline must agree in class and placement, or the
        // outline would drift off the weld it surrounds.
        for (WeldVTK* weld : {skip->weld(), skip->hazOutline()}) {
            EXPECT_TRUE(dynamic_cast<WeldDoubleVAsymetricVTK*>(weld));
            expectNearPoint(weld->position(), QVector3D(0, rows[i].translation, 0));
            // The turns about y and z act together: two half turns reverse y and z but leave x, so
            // the left side of the groove stays left.
            expectNearPoint(weld->rotation(), QVector3D(0, rows[i].rotation, rows[i].rotation));
        }
    }
}

TEST_F(PartObjects, SkipsMakeTheWeldClassOfTheWeldType)
{
    const struct {
        int type;
        const char* className;
    } cases[] = {{enums::Weld::Type::None, "zel::i3d::WeldVTK"},
                 {enums::Weld::Type::CustomVBevel, "zel::i3d::WeldDoubleVAsymetricVTK"},
                 {enums::Weld::Type::CustomUJ, "zel::i3d::WeldDoubleUAsymetricVTK"}};
    int n = 0;
    for (const auto& c : cases) {
        PartSetup setup;
        setup.weldType = c.type;
        const QString name = QStringLiteral("weld%1").arg(n++);
        sceneFile(name, setup);
        auto plate = built<PlatePartVTK>(name, 1);
        SkipVTK* skip = plate->skips()[0];
        // The class name comes from the object's own meta-object, so the exact class is checked; a
        // cast to WeldVTK would accept the derived classes as well.
        EXPECT_STREQ(skip->weld()->metaObject()->className(), c.className);
        EXPECT_STREQ(skip->hazOutline()->metaObject()->className(), c.className);
        if (c.type == enums::Weld::Type::None) {
            // Without a weld type there is still an object, the plain base class, so callers get
            // no null. It just has nothing to draw.
            EXPECT_TRUE(skip->weld()->actors().isEmpty());
        }
        skip->setVisible(false);
        EXPECT_FALSE(skip->actor(0)->GetVisibility());
    }
}

// Tests groove objects by themselves, without a part or skips around them. The tests therefore
// fill in the PartExtent that a part would otherwise supply.
class Welds : public SceneFixture
{
protected:
    // A V groove object of the first skip, built on its own.
    template <class W>
    std::unique_ptr<W> weldOf(const QString& file, double haz, PartExtent& extent)
    {
        auto weld = std::make_unique<W>(haz);
        weld->setDisplayMode(DisplayMode::ProbeView);
        weld->createFrom(file, &extent);
        return weld;
    }
    // Width and angle are set inside one transaction, which closes when the function returns.
    static void setBevel(config::WeldAsymetricalDoubleV::Bevel* bevel, double width, double angle)
    {
        Transaction guard;
        bevel->width()->setValue(width);
        bevel->angle()->setValue(angle);
    }
};

TEST_F(Welds, VProfileForABevelSet)
{
    PartSetup setup;
    setup.weldType = enums::Weld::Type::CustomVBevel;
    setup.thickness = 20;
    config::File* file = sceneFile(QStringLiteral("v"), setup);
    config::WeldAsymetricalDoubleV* v = vWeld(file);
    ASSERT_TRUE(v);
    {
        Transaction guard;
        // Half of this gap is the 1 in the expected x values of the root points, -1 on the left
        // and 1 on the right.
        v->rootGap()->setValue(2.0);
    }
    setBevel(v->topLeftBevel(), 8, 35);
    setBevel(v->topRightBevel(), 6, 40);
    setBevel(v->bottomLeftBevel(), 4, 30);
    setBevel(v->bottomRightBevel(), 1, 45);
    // The tests set widths and angles only, so the heights are read back from the configuration
    // and not assumed.
    double h[4];
    {
        Transaction guard;
        h[0] = v->topLeftBevel()->height()->value().value();
        h[1] = v->topRightBevel()->height()->value().value();
        h[2] = v->bottomLeftBevel()->height()->value().value();
        h[3] = v->bottomRightBevel()->height()->value().value();
    }
    PartExtent extent;
    extent.thickness = 20;
    extent.zMin = -100;
    extent.zMax = 100;
    struct Case {
        double haz;
        float d;
    };
    // The profile is pushed outwards by half the zone's value: 3 in all makes 1.5 on each side,
    // and 0 is the groove itself.
    for (const Case c : {Case{0, 0}, Case{3, 1.5f}}) {
        SCOPED_TRACE(c.haz);
        auto weld = weldOf<WeldDoubleVAsymetricVTK>(QStringLiteral("v"), c.haz, extent);
        // Points go in left and right pairs from the top down: the upper surface, the lower end of
        // the top bevels, the upper end of the bottom bevels, and the underside. With d = 1.5 the
        // first x is -8 - 1.5 = -9.5.
        const QVector3D expected[8] = {{-8 - c.d, 0, -100},           {6 + c.d, 0, -100},
                                       {-1 - c.d, float(-h[0]), -100}, {1 + c.d, float(-h[1]), -100},
                                       {-1 - c.d, float(-(20 - h[2])), -100}, {1 + c.d, float(-(20 - h[3])), -100},
                                       {-4 - c.d, -20, -100},          {1 + c.d, -20, -100}};
        for (int k = 0; k < 8; ++k) {
            expectNearPoint(weld->point(k), expected[k]);
            // Points 8 to 15 repeat the profile at zMax, 200 further along than zMin.
            expectNearPoint(weld->point(8 + k), expected[k] + QVector3D(0, 0, 200));
        }
        if (c.haz == 0) {
            EXPECT_EQ(weld->measurements()->text(5), QStringLiteral("35.0deg"));
            EXPECT_EQ(weld->measurements()->text(2), QStringLiteral("2.00"));
            // The width at the top is the sum of both upper bevels, 8 + 6 = 14.
            EXPECT_EQ(weld->measurements()->text(0), QStringLiteral("14.00"));
        } else {
            // Each side gains 1.5, so 9.5 + 7.5 = 17. The outline carries this width but no angle
            // text.
            EXPECT_EQ(weld->measurements()->text(0), QStringLiteral("17.00"));
            EXPECT_EQ(weld->measurements()->text(5), QString());
        }
    }
    // A square edge (width = half the gap) has no slope: its angle is hidden.
    setBevel(v->bottomRightBevel(), 1, 45);
    auto weld = weldOf<WeldDoubleVAsymetricVTK>(QStringLiteral("v"), 0, extent);
    EXPECT_FALSE(weld->measurements()->textFollower(6)->GetVisibility());
    // Label 7 belongs to a bevel that does slope, so it must stay while label 6 goes.
    EXPECT_TRUE(weld->measurements()->textFollower(7)->GetVisibility());
}

TEST_F(Welds, APlateRelabelsOnAUnitChangeAPipeDoesNot)
{
    PartSetup plateSpec;
    plateSpec.thickness = 20;
    sceneFile(QStringLiteral("plate"), plateSpec);
    // A copy of the plate's setup, so the two files differ only in geometry and radius.
    PartSetup pipeSpec = plateSpec;
    pipeSpec.geometry = enums::Part::Geometry::OutsidePipe;
    pipeSpec.radius = 200;
    sceneFile(QStringLiteral("pipe"), pipeSpec);
    PartExtent extent;
    extent.thickness = 20;
    auto plate = weldOf<WeldDoubleVAsymetricVTK>(QStringLiteral("plate"), 0, extent);
    auto pipe = weldOf<WeldDoubleVAsymetricVTK>(QStringLiteral("pipe"), 0, extent);
    const QString plateBefore = plate->measurements()->text(0);
    const QString pipeBefore = pipe->measurements()->text(0);
    setImperial(true);
    // The weld objects are not called here; the change of unit must reach them by itself before
    // the labels are read.
    deliver();
    EXPECT_NE(plate->measurements()->text(0), plateBefore);
    // Imperial texts have three decimals where metric ones have two: 14.00 would become 0.551.
    EXPECT_EQ(plate->measurements()->text(0),
              QString::number(plateBefore.toDouble() / 25.4, 'f', 3));
    EXPECT_EQ(pipe->measurements()->text(0), pipeBefore);
    // A missing file: one line, nothing changes.
    const QString log = logOf([&] { plate->createFrom(QStringLiteral("gone"), &extent); });
    EXPECT_EQ(log.count(QStringLiteral("WeldDoubleVAsymetricVTK::createFrom failed... ")), 1);
}

TEST_F(Welds, ALightRefreshSkipsAWeldOfTheOtherFamily)
{
    config::File* file = sceneFile(QStringLiteral("plate"));
    PartExtent extent;
    extent.thickness = 25;
    auto v = weldOf<WeldDoubleVAsymetricVTK>(QStringLiteral("plate"), 0, extent);
    // Kept as a copy, to be compared after the refresh.
    const QVector3D before = v->point(0);
    PartSetup u;
    u.weldType = enums::Weld::Type::DoubleU;
    setPart(file, u);
    // The file now holds a double U, which a V object cannot read as its own kind. It must keep
    // its points and not fill them from the other family.
    v->slotLightRefresh();
    expectNearPoint(v->point(0), before);
}

TEST_F(Welds, UGrooveArcsCellsAndRadii)
{
    PartSetup setup;
    setup.weldType = enums::Weld::Type::SingleU;
    setup.thickness = 20;
    config::File* file = sceneFile(QStringLiteral("u"), setup);
    PartExtent extent;
    extent.thickness = 20;
    extent.zMin = -100;
    extent.zMax = 100;
    auto single = weldOf<WeldDoubleUAsymetricVTK>(QStringLiteral("u"), 0, extent);
    // Single U: flat lower bevels, arcs 2 and 3 in no cell.
    const auto used = [](WeldDoubleUAsymetricVTK* w) {
        QSet<vtkIdType> ids;
        for (vtkCellArray* cells : {w->polys(), w->arcPolys(), w->frontPolys(), w->lines()})
            for (const auto& cell : cellsOf(cells))
                for (vtkIdType id : cell)
                    ids.insert(id);
        return ids;
    };
    QSet<vtkIdType> ids = used(single.get());
    // Points 16 to 143 are four arcs of 32, two points for each of 16 steps. Ids 48 to 79 and 112
    // to 143 belong to the lower bevels.
    for (vtkIdType id = 48; id < 80; ++id)
        EXPECT_FALSE(ids.contains(id)) << id;
    for (vtkIdType id = 112; id < 144; ++id)
        EXPECT_FALSE(ids.contains(id)) << id;
    // An upper arc must be in use, otherwise a weld with no cells at all would pass the two loops
    // above.
    EXPECT_TRUE(ids.contains(16));
    // Two builds give the same cells as one.
    const auto polys = cellsOf(single->polys());
    const auto arcs = cellsOf(single->arcPolys());
    const auto lines = cellsOf(single->lines());
    single->lightRefresh();
    EXPECT_EQ(cellsOf(single->polys()), polys);
    EXPECT_EQ(cellsOf(single->arcPolys()), arcs);
    EXPECT_EQ(cellsOf(single->lines()), lines);

    PartSetup dbl = setup;
    dbl.weldType = enums::Weld::Type::DoubleU;
    // Changes the weld type in the file that is already open, so the next object reads a double U
    // under the same name.
    setPart(file, dbl);
    auto both = weldOf<WeldDoubleUAsymetricVTK>(QStringLiteral("u"), 0, extent);
    ids = used(both.get());
    EXPECT_TRUE(ids.contains(48));
    EXPECT_TRUE(ids.contains(142));
    // Every arc point lies inside the part's thickness.
    for (int k = 16; k < 144; k += 2) {
        EXPECT_LE(both->point(k).y(), 1e-4f) << k;
        EXPECT_GE(both->point(k).y(), -20 - 1e-4f) << k;
    }
    config::WeldAsymetricalDoubleU* weld = uWeld(file);
    ASSERT_TRUE(weld);
    // Declared outside the block, so the value outlives the transaction it is read in.
    double radius = 0;
    {
        Transaction guard;
        radius = weld->topRightBevel()->radius()->value().value();
    }
    ASSERT_GT(radius, 0);
    EXPECT_EQ(both->measurements()->text(4), QStringLiteral("R:") + QString::number(radius, 'f', 1));
    setImperial(true);
    both->lightRefresh();
    // The radius keeps one decimal in both units: 8 mm would read R:8.0 and then R:0.3.
    EXPECT_EQ(both->measurements()->text(4), QStringLiteral("R:") + QString::number(radius / 25.4, 'f', 1));
}

TEST_F(Welds, AnArcThatCannotStartCollapsesOntoItsRootFace)
{
    PartSetup setup;
    setup.weldType = enums::Weld::Type::CustomUJ; // its bevels are set one by one
    setup.thickness = 20;
    config::File* file = sceneFile(QStringLiteral("u"), setup);
    config::WeldAsymetricalDoubleU* weld = uWeld(file);
    ASSERT_TRUE(weld);
    // Centre 10 to the right of the centre line, radius 5: the top-left arc
    // would start right of the root face it has to reach.
    {
        Transaction guard;
        weld->topLeftBevel()->radius()->setValue(5.0);
        // The arc's circle covers x from 10 - 5 = 5 to 10 + 5 = 15, so it never meets the root
        // face on the left of the centre line.
        weld->topLeftBevel()->offsetX()->setValue(-10.0);
    }
    {
        Transaction guard;
        // Reads the offset back in a new transaction. Had the configuration limited the value, the
        // arc would not be the impossible one this test needs.
        ASSERT_DOUBLE_EQ(weld->topLeftBevel()->offsetX()->value().value(), -10.0);
    }
    PartExtent extent;
    extent.thickness = 20;
    extent.zMin = -100;
    extent.zMax = 100;
    auto u = weldOf<WeldDoubleUAsymetricVTK>(QStringLiteral("u"), 0, extent);
    // All 16 steps fall onto one point at each end: the even ids onto root point 2, the odd ones
    // onto its far partner 2 + 8 = 10.
    for (int i = 0; i < 16; ++i) {
        expectNearPoint(u->point(16 + 2 * i), u->point(2));
        expectNearPoint(u->point(17 + 2 * i), u->point(10));
    }
    // No face of that arc; the other arcs keep theirs.
    bool topLeft = false, topRight = false;
    // One id in an arc's range is enough to count that arc as drawn: 16 to 47 is the top left, 80
    // to 111 the top right.
    for (const auto& cell : cellsOf(u->arcPolys())) {
        for (vtkIdType id : cell) {
            topLeft |= id >= 16 && id < 48;
            topRight |= id >= 80 && id < 112;
        }
    }
    EXPECT_FALSE(topLeft);
    // Shows that only the impossible arc lost its faces, not the whole groove.
    EXPECT_TRUE(topRight);
    // Its outline still joins the corner to the root face, with no stray line.
    for (const auto& line : cellsOf(u->lines())) {
        // Only lines with both ends in the collapsed arc are examined. A line joining the corner
        // to the arc has one end outside the range and may have a length.
        const bool inArc = line[0] >= 16 && line[0] < 48 && line[1] >= 16 && line[1] < 48;
        if (inArc) {
            // Compared exactly, without a tolerance: both ends must be the very same point, so the
            // segment has no length and cannot show as a stray line.
            EXPECT_EQ(u->point(int(line[0])), u->point(int(line[1])));
        }
    }
}
