// The 3D box on screen (under xvfb-run): what input reaches the parent, the
// wheel dolly, the two styles, and the pixels of a plate with its weld, the
// legend and a pipe.
#include "scenefixture.h"
#include "scenetestbox.h"

#include "i3d/interactorstylemeasurement.h"
#include "i3d/pipepartvtk.h"
#include "i3d/platepartvtk.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>

#include <memory>

using namespace scenetest;
using namespace zel::i3d;

namespace {

// The parent that a box hands what it does not use.
class Parent : public QWidget
{
public:
    void mousePressEvent(QMouseEvent* e) override { rightPresses += e->button() == Qt::RightButton; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    int rightPresses = 0;
    int keys = 0;
};

class Render : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
    }
    static void show(QWidget& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // ECHOPLAN_SHOT_DIR keeps the pictures, to look at them.
    static void keep(const QImage& image, const char* name)
    {
        const QString dir = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
        if (!dir.isEmpty())
            image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(Render, RightClicksAndKeysGoToTheParent)
{
    SKIP_WITHOUT_DISPLAY();
    Parent parent;
    parent.resize(600, 600);
    auto* box = new SceneTestBox(600, &parent);
    show(parent);
    box->grabScene();
    vtkCamera* camera = box->scene->GetActiveCamera();
    double before[3];
    camera->GetPosition(before);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(300, 300));
    QTest::keyClick(box, Qt::Key_W);
    QTest::keyClick(box, Qt::Key_R);
    EXPECT_EQ(parent.rightPresses, 1);
    EXPECT_EQ(parent.keys, 2);
    double after[3];
    camera->GetPosition(after);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(after[i], before[i]);
    vtkNew<vtkActor> probe;
    box->scene->AddActor(probe);
    EXPECT_EQ(probe->GetProperty()->GetRepresentation(), VTK_SURFACE);
}

TEST_F(Render, AWheelNotchDividesTheScaleBy121)
{
    SKIP_WITHOUT_DISPLAY();
    SceneTestBox box;
    show(box);
    box.grabScene();
    auto* style = InteractorStyleTerrain::SafeDownCast(box.interactor()->GetInteractorStyle());
    ASSERT_TRUE(style);
    style->setMotionFactor(10);
    style->SetMouseWheelMotionFactor(1);
    vtkCamera* camera = box.scene->GetActiveCamera();
    const double scale = camera->GetParallelScale();
    box.interactor()->SetEventInformation(300, 300);
    style->OnMouseWheelForward();
    EXPECT_NEAR(camera->GetParallelScale(), scale / 1.21, 1e-9);
    style->OnMouseWheelBackward();
    EXPECT_NEAR(camera->GetParallelScale(), scale, 1e-9);
}

TEST_F(Render, TheMeasurementStylePansWhereTheTerrainStyleTurns)
{
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        bool measurement;
        bool focalMoves;
        bool directionTurns;
    };
    for (const Case c : {Case{false, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(c.measurement);
        SceneTestBox box;
        if (c.measurement) {
            vtkNew<InteractorStyleMeasurement> style;
            box.interactor()->SetInteractorStyle(style);
        }
        show(box);
        box.grabScene();
        vtkCamera* camera = box.scene->GetActiveCamera();
        double focal[3], dop[3];
        camera->GetFocalPoint(focal);
        camera->GetDirectionOfProjection(dop);
        QTest::mousePress(box.windowHandle(), Qt::LeftButton, {}, QPoint(300, 300));
        for (int x = 300; x <= 360; x += 10)
            QTest::mouseMove(box.windowHandle(), QPoint(x, 300));
        QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, {}, QPoint(360, 300));
        double focal2[3], dop2[3];
        camera->GetFocalPoint(focal2);
        camera->GetDirectionOfProjection(dop2);
        const double moved = std::abs(focal2[0] - focal[0]) + std::abs(focal2[2] - focal[2]);
        const double turned = std::abs(dop2[0] - dop[0]) + std::abs(dop2[1] - dop[1]) + std::abs(dop2[2] - dop[2]);
        EXPECT_EQ(moved > 1e-6, c.focalMoves) << moved;
        EXPECT_EQ(turned > 1e-6, c.directionTurns) << turned;
    }
}

TEST_F(Render, APlateWithItsWeldOverTheBackground)
{
    SKIP_WITHOUT_DISPLAY();
    PartSetup setup;
    setup.thickness = 25;
    setup.weldType = enums::Weld::Type::SingleV;
    sceneFile(QStringLiteral("plate"), setup);
    SceneTestBox box;
    PlatePartVTK plate;
    plate.setDisplayMode(enums::Model3D::DisplayMode::ProbeView);
    plate.setSkipCount(3);
    plate.createFrom(QStringLiteral("plate"), 40);
    plate.createWelds(QStringLiteral("plate"));
    plate.setHazVisible(true);
    box.add(&plate);
    box.refreshLegend();
    show(box);
    QImage image = box.grabScene();
    keep(image, "plate-top");
    ASSERT_EQ(image.size(), QSize(600, 600));
    const QRgb background = qRgb(0, 0, 153);
    // Between grid lines, away from weld and origin: grey over the blue.
    const QPoint inside = box.pixelOf(50, 0, 50);
    const QRgb p = image.pixel(inside);
    EXPECT_NEAR(qRed(p), qGreen(p), 10) << qRed(p) << " " << qGreen(p) << " " << qBlue(p);
    EXPECT_GT(qRed(p), 0);
    const QPoint outside = box.pixelOf(120, 0, 120);
    EXPECT_EQ(image.pixel(outside) & 0xffffff, background & 0xffffff);
    // The legend in the top right corner: no black box, white text.
    const QImage legend = box.legendImage();
    ASSERT_FALSE(legend.isNull());
    const QRect rect(600 - legend.width(), 0, legend.width(), legend.height());
    EXPECT_EQ(image.pixel(rect.right() - 1, rect.top() + 1) & 0xffffff, background & 0xffffff);
    int brightest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            brightest = qMax(brightest, qGray(image.pixel(x, y)));
    EXPECT_EQ(brightest, 255);
    box.setLegendTextDark(true);
    box.refreshLegend();
    image = box.grabScene();
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    EXPECT_EQ(darkest, 0);
}

TEST_F(Render, APipeSeenAlongItsAxisShowsTwoCircles)
{
    SKIP_WITHOUT_DISPLAY();
    PartSetup setup;
    setup.geometry = enums::Part::Geometry::OutsidePipe;
    setup.thickness = 10;
    setup.radius = 100;
    setup.direction = enums::Weld::Direction::None;
    ASSERT_EQ(direction(sceneFile(QStringLiteral("pipe"), setup)), enums::Weld::Direction::None);
    SceneTestBox box;
    PipePartVTK pipe;
    pipe.setSkipCount(1);
    pipe.createFrom(QStringLiteral("pipe"), 250);
    pipe.setStreamDirectionVisible(false);
    box.add(&pipe);
    vtkCamera* camera = box.scene->GetActiveCamera();
    camera->SetPosition(0, -100, 1000);
    camera->SetFocalPoint(0, -100, 0);
    camera->SetViewUp(0, 1, 0);
    camera->SetParallelScale(150);
    box.scene->ResetCameraClippingRange(-1000, 1000, -1000, 1000, -1000, 1000);
    show(box);
    const QImage image = box.grabScene();
    keep(image, "pipe-axis");
    // Along a row through the axis: background, outer wall, bore, and back.
    const int row = box.pixelOf(0, -100, 0).y();
    const QRgb background = qRgb(0, 0, 153) & 0xffffff;
    const auto isBackground = [&](int x) { return (image.pixel(x, row) & 0xffffff) == background; };
    EXPECT_TRUE(isBackground(2));
    EXPECT_FALSE(isBackground(box.pixelOf(-95, -100, 0).x()));
    const QRgb wall = image.pixel(box.pixelOf(-95, -100, 0).x(), row);
    const QRgb bore = image.pixel(box.pixelOf(-50, -100, 0).x(), row);
    EXPECT_NE(wall & 0xffffff, bore & 0xffffff);
}

TEST_F(Render, AFailingPaintLogsOnceAndKeepsTheScene)
{
    SKIP_WITHOUT_DISPLAY();
    // A box whose part rebuild always fails.
    class FailingBox : public SceneTestBox
    {
    public:
        void paint() override
        {
            SceneTestBox::paint();
            if (isPartRefreshRequested()) {
                ++attempts;
                throw Exception(QStringLiteral("part broke"), zel::Exception::SeverityError);
            }
        }
        int attempts = 0;
    };
    FailingBox box;
    show(box);
    const QString log = logOf([&] {
        box.refreshPart();
        QTest::qWait(300);
    });
    EXPECT_EQ(log.count(QStringLiteral("Box3d::paint failed... part broke")), 1) << log.toStdString();
    EXPECT_EQ(box.attempts, 1);
    EXPECT_FALSE(box.isPartRefreshRequested());
    // The box goes on painting what it has.
    const QImage image = box.grabScene();
    EXPECT_EQ(image.pixel(300, 300) & 0xffffff, qRgb(0, 0, 153) & 0xffffff);
}

TEST_F(Render, GrabbedScenesAreOfTheBoxSizeAndRightWayUp)
{
    SKIP_WITHOUT_DISPLAY();
    SceneTestBox box(395);
    vtkNew<vtkActor> marker;
    vtkNew<vtkPolyDataMapper> mapper;
    vtkNew<vtkSphereSource> sphere;
    sphere->SetCenter(0, 0, -250); // -z is up in the top view
    sphere->SetRadius(30);
    mapper->SetInputConnection(sphere->GetOutputPort());
    marker->SetMapper(mapper);
    marker->GetProperty()->SetColor(1, 0, 0);
    marker->GetProperty()->SetAmbient(1);
    box.scene->AddActor(marker);
    show(box);
    const QImage image = box.grabScene();
    ASSERT_EQ(image.size(), QSize(395, 395));
    EXPECT_FALSE(image.hasAlphaChannel());
    const QPoint at = box.pixelOf(0, 0, -250);
    EXPECT_LT(at.y(), 395 / 4);
    EXPECT_GT(qRed(image.pixel(at)), 200);
    EXPECT_LT(qRed(image.pixel(at.x(), 395 - 1 - at.y())), 100);
}
