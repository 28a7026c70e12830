// The scan plan of an open file: the raster of index lines with their
// arrows and connectors, the coverage band, the step and line-count
// guards, and the raster laid on the wall of a pipe.

#include "scenefixture.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodertype.h"
#include "i3d/scanplanvtk.h"

#include <vtkCellArray.h>
#include <vtkIdList.h>
#include <vtkPoints.h>
#include <vtkActor.h>

#include <cmath>

namespace {

using namespace scenetest;
using zel::i3d::ScanPlanVTK;

// The points of every polygon of a cell array.
QVector<QVector<QVector3D>> polygonsOf(vtkCellArray* cells, vtkPoints* points)
{
    // Collects the cells in the order they were added, which the tests rely on when they pick
    // strips and arrows by index. Coordinates are narrowed to float here, so later comparisons
    // need a float tolerance.
    QVector<QVector<QVector3D>> out;
    vtkNew<vtkIdList> ids;
    // The traversal position is kept inside the cell array, so it has to be rewound before the
    // first GetNextCell, or a second read of the same array would start at its end.
    cells->InitTraversal();
    while (cells->GetNextCell(ids)) {
        QVector<QVector3D> polygon;
        // A cell holds point ids, not coordinates; strips, arrows and coverage all index the same
        // point set of the plan.
        for (vtkIdType i = 0; i < ids->GetNumberOfIds(); ++i) {
            double p[3];
            points->GetPoint(ids->GetId(i), p);
            polygon << QVector3D(float(p[0]), float(p[1]), float(p[2]));
        }
        out << polygon;
    }
    return out;
}

// Gives each test one open file whose encoder settings setRaster fills in; the tests that drive
// buildPlan directly leave that file alone.
class ScanPlan : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        mFile = sceneFile(QStringLiteral("plan.utcfg"));
    }
    config::EncodersConfig* encoders() const { return mFile->config()->encoders(); }
    // The scan axis is fixed at 0 to 100, which the plan draws along negative z, so the far end of
    // a line is at z = -100. Only the index axis and the setup vary between cases.
    void setRaster(int setup, double indexStart, double indexDistance, double indexStep, bool manual = false)
    {
        // The guard lives until the method returns, so all the writes below fall within it and it
        // has ended before a test calls createFrom.
        Transaction guard;
        encoders()->setup()->setValue(enums::Encoder::Setup::E(setup));
        encoders()->scanAxis()->start()->setValue(0.0);
        encoders()->scanAxis()->distance()->setValue(100.0);
        encoders()->indexAxis()->start()->setValue(indexStart);
        encoders()->indexAxis()->distance()->setValue(indexDistance);
        encoders()->indexAxis()->step()->setValue(indexStep);
        encoders()->indexAxis()->encoderType()->setValue(manual ? enums::Encoder::Type::Manual
                                                                : enums::Encoder::Type::Quadrature);
    }
    // Set anew in SetUp for each test; the fixture holds a plain pointer and does not delete it.
    config::File* mFile = nullptr;
};

TEST_F(ScanPlan, AnEncodedRasterIsASerpentine)
{
    setRaster(enums::Encoder::Setup::ScanAndIndexAxes, 0, 20, 10);
    ScanPlanVTK plan;
    // The plan finds the file by its object name, not by pointer.
    plan.createFrom(mFile->objectName());
    ASSERT_EQ(plan.plan().mode, 2);
    const auto strips = polygonsOf(plan.stripPolygons(), plan.points());
    const auto arrows = polygonsOf(plan.arrowPolygons(), plan.points());
    // Line 0, connector, line 1, connector, line 2.
    ASSERT_EQ(strips.size(), 5);
    // With a step of 10 the strip is 6 wide, and it runs half that width past the start end: z
    // goes from 3 down to -100.
    const float zS = 3;
    const float zE = -100;
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        // Lines and connectors alternate, so line n is strip 2n and the connector after it is
        // strip 2n + 1.
        const QVector<QVector3D>& s = strips.at(2 * line);
        EXPECT_FLOAT_EQ(s.at(0).x(), 10.0f * line - 3);
        EXPECT_FLOAT_EQ(s.at(1).x(), 10.0f * line + 3);
        EXPECT_FLOAT_EQ(s.at(0).z(), zS);
        EXPECT_FLOAT_EQ(s.at(2).z(), zE);
    }
    // Connectors: the far end after line 0, the start end after line 1.
    EXPECT_FLOAT_EQ(strips.at(1).at(2).z(), zE);
    EXPECT_FLOAT_EQ(strips.at(3).at(2).z(), 0.0f);
    // Three direction arrows and step arrows on lines 0 and 1.
    ASSERT_EQ(arrows.size(), 5);
    EXPECT_FLOAT_EQ(arrows.at(0).at(2).z(), 0.0f) << "line 0 points along -z from the start end";
    EXPECT_FLOAT_EQ(arrows.at(2).at(2).z(), zE + 3) << "line 1 points back along +z";
    EXPECT_EQ(polygonsOf(plan.coveragePolygons(), plan.points()).size(), 3);
}

TEST_F(ScanPlan, AManualIndexScansEveryLineTheSameWay)
{
    setRaster(enums::Encoder::Setup::ScanAndIndexAxes, 0, 20, 10, true);
    ScanPlanVTK plan;
    plan.createFrom(mFile->objectName());
    ASSERT_EQ(plan.plan().mode, 3);
    const auto strips = polygonsOf(plan.stripPolygons(), plan.points());
    const auto arrows = polygonsOf(plan.arrowPolygons(), plan.points());
    // Only the three direction arrows remain: a manual index draws no step arrows, and both
    // connectors stay at the start end because no line runs back.
    ASSERT_EQ(arrows.size(), 3);
    for (const auto& arrow : arrows) {
        EXPECT_FLOAT_EQ(arrow.at(2).z(), 0.0f);
    }
    ASSERT_EQ(strips.size(), 5);
    EXPECT_FLOAT_EQ(strips.at(1).at(2).z(), 0.0f);
    EXPECT_FLOAT_EQ(strips.at(3).at(2).z(), 0.0f);
}

TEST_F(ScanPlan, StripWidthsAndLineCounts)
{
    const struct
    {
        int setup;
        double distance, step;
        int lines;
        float width;
    } cases[] = {
        {enums::Encoder::Setup::ScanAndIndexAxes, 40, 20, 3, 8},
        {enums::Encoder::Setup::ScanAndIndexAxes, 12, 6, 3, 4},
        {enums::Encoder::Setup::ScanAndIndexAxes, 5, 10, 1, 6},
        {enums::Encoder::Setup::ScanAxisOnly, 50, 10, 1, 4},
        {enums::Encoder::Setup::TimeBased, 50, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("setup %1 step %2").arg(c.setup).arg(c.step).toStdString());
        setRaster(c.setup, 0, c.distance, c.step);
        ScanPlanVTK plan;
        plan.createFrom(mFile->objectName());
        const auto strips = polygonsOf(plan.stripPolygons(), plan.points());
        // n lines have n - 1 connectors between them, hence 2n - 1 strips; zero lines must be
        // handled apart or the formula would give -1.
        ASSERT_EQ(strips.size(), c.lines == 0 ? 0 : 2 * c.lines - 1);
        if (c.lines > 0) {
            EXPECT_FLOAT_EQ(strips.at(0).at(1).x() - strips.at(0).at(0).x(), c.width);
        }
        EXPECT_EQ(polygonsOf(plan.coveragePolygons(), plan.points()).size(), c.lines);
    }
}

TEST_F(ScanPlan, AStepThatDoesNotAdvanceAndTheLineCap)
{
    ScanPlanVTK plan;
    ScanPlanVTK::PlanData& data = plan.plan();
    data.mode = 2;
    data.scanLength = 100;
    data.indexLength = 50;
    // A step of zero or below could never reach the end of the range, so a single line is
    // expected. The second pass also shows that buildPlan replaces the earlier cells instead of
    // adding to them.
    for (double step : {0.0, -5.0}) {
        SCOPED_TRACE(step);
        data.indexStep = step;
        plan.buildPlan();
        EXPECT_EQ(plan.stripPolygons()->GetNumberOfCells(), 1);
    }
    // Uncapped, 1000 / 0.001 would ask for about a million lines. The cap must hold and be logged
    // once per build, not once per line.
    data.indexStep = 0.001;
    data.indexLength = 1000;
    const QString log = logOf([&] { plan.buildPlan(); });
    EXPECT_EQ(plan.coveragePolygons()->GetNumberOfCells(), ScanPlanVTK::maxLines);
    EXPECT_EQ(log.count(QStringLiteral("ScanPlanVTK::buildPlan")), 1) << qPrintable(log);
}

TEST_F(ScanPlan, APipeRasterLiesOnTheWall)
{
    struct Case
    {
        double radius;
        bool inside;
    };
    // The raster spans -200 to 200, wider than the smaller pipes, so its points can only stay on
    // the wall if the index is wrapped around the circle.
    const Case cases[] = {{100, false}, {1000, false}, {100, true}, {1000, true}};
    const double t = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("R %1 inside %2").arg(c.radius).arg(c.inside).toStdString());
        ScanPlanVTK plan;
        ScanPlanVTK::PlanData& data = plan.plan();
        data.mode = 2;
        data.pipeRadius = c.radius;
        data.pipeThickness = t;
        data.insidePipe = c.inside;
        data.scanLength = 100;
        data.indexStart = -200;
        data.indexLength = 400;
        data.indexStep = 25;
        plan.buildPlan();
        const double r = c.inside ? c.radius - t : c.radius;
        // In both cases the scanned wall passes through y = 0 at x = 0. Outside, the pipe axis
        // lies below at -R; inside, it lies above at R - t, for example 80 for R = 100 and t = 20.
        const double axisY = c.inside ? c.radius - t : -c.radius;
        const auto coverage = polygonsOf(plan.coveragePolygons(), plan.points());
        // 400 / 25 + 1 = 17 lines.
        ASSERT_EQ(coverage.size(), 17);
        for (const auto& polygon : coverage)
            for (const QVector3D& p : polygon) {
                // The pipe axis runs along z, so x and y alone give the distance to it. The
                // tolerance grows with the radius, from 0.001 at 100 to 0.01 at 1000, as float
                // coordinates get coarser.
                EXPECT_NEAR(std::hypot(double(p.x()), p.y() - axisY), r, 1e-3 * std::max(1.0, r / 100));
            }
    }
}

TEST_F(ScanPlan, TheReadFollowsThePipeAndClearsTheBand)
{
    setRaster(enums::Encoder::Setup::ScanAndIndexAxes, 0, 20, 10);
    const struct
    {
        int geometry;
        int direction;
        double radius;
    } cases[] = {
        {enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Axial, 150},
        {enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::None, 150},
        {enums::Part::Geometry::OutsidePipe, enums::Weld::Direction::Circumference, 0},
        {enums::Part::Geometry::Plate, enums::Weld::Direction::Axial, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.geometry).arg(c.direction).toStdString());
        PartSetup setup;
        setup.geometry = c.geometry;
        setup.direction = c.direction;
        // Every case is given 150, so an expected radius of 0 comes from the geometry and
        // direction, not from a missing value.
        setup.radius = 150;
        setPart(mFile, setup);
        ScanPlanVTK plan;
        // Nonzero values are planted first, so the zeros below prove that createFrom resets them.
        plan.plan().coverageWidth = 12;
        plan.plan().wedgeIndexOffset = 3;
        plan.createFrom(mFile->objectName());
        EXPECT_EQ(plan.plan().pipeRadius, c.radius);
        EXPECT_EQ(plan.plan().coverageWidth, 0.0) << "no linear scan leaves no band";
        EXPECT_EQ(plan.plan().wedgeIndexOffset, 0.0);
    }
}

TEST_F(ScanPlan, HidingKeepsTheOriginAndAMissingFileIsLogged)
{
    ScanPlanVTK plan;
    // Refreshing a plan that has never read a file counts as success.
    EXPECT_TRUE(plan.refresh());
    plan.setVisible(false);
    EXPECT_EQ(plan.actor(0)->GetVisibility(), 0);
    // Hiding the plan must not touch this actor, which stays visible while actor 0 goes.
    EXPECT_EQ(plan.actor(3)->GetVisibility(), 1);
    const QString log = logOf([&] { plan.createFrom(QStringLiteral("nowhere")); });
    EXPECT_TRUE(log.contains(QStringLiteral("ScanPlanVTK::createFrom failed... "))) << qPrintable(log);
    EXPECT_TRUE(plan.plan().fileName.isEmpty());
}

} // namespace
