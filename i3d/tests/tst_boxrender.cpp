// The two 3D boxes on screen (under xvfb-run): a 25 mm plate with a
// 64-element probe on an angular 36 degree wedge and a 128-law sectorial
// scan on elements 0 to 31. The part's grey, the wedge on it, the focal
// laws' ends, the probe following the encoder, the wireframe switch, dark
// labels on white, the paints a change costs, and the report picture of the
// measurements box.
#include "scenefixture.h"
#include "scenetestbox.h"
#include "wedgedprobe.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "enums/viewenums.h"
#include "i3d/inspectionboxvtk.h"
#include "i3d/legendbox.h"
#include "i3d/measurementsbox.h"
#include "i3d/probe/probevtk.h"
#include "i3d/probe/wedgevtk.h"
#include "i3d/scan/focuspointvtk.h"
#include "i3d/scan/scanvtk.h"
#include "session/encoderpos.h"
#include "session/session.h"

#include <QLabel>
#include <QTest>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkDataSet.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>

using namespace scenetest;
using namespace zel::i3d;

namespace {

// Red and green must each lead blue by more than 30, so a neutral pixel fails, as (120, 120, 120)
// does with a lead of 0, and so does the dark blue background. A pixel such as (200, 180, 100)
// passes.
bool yellowish(QRgb p)
{
    return qRed(p) > qBlue(p) + 30 && qGreen(p) > qBlue(p) + 30;
}

// The wedge's light blue over the plate; the plate is grey over a dark blue
// background, the probe's elements dark.
bool wedgeBlue(QRgb p)
{
    // Both leads over red are needed: the background (0, 0, 153) is far bluer than red but fails
    // on green, and a grey pixel fails on both.
    return qGreen(p) > qRed(p) + 60 && qBlue(p) > qRed(p) + 60;
}

// The area is clipped to the image first. An area wholly outside it gives 0.0 instead of a
// division by zero.
double shareOf(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    const QRect inside = area & image.rect();
    int n = 0;
    // QRect's right() and bottom() are the last column and row inside the rectangle, hence <=
    // here: left 5 and width 10 run from 5 to 14.
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return inside.isEmpty() ? 0.0 : double(n) / (inside.width() * inside.height());
}

// Projects through the renderer's present camera, so the result fits an image only while the
// camera stands as it did when that image was grabbed.
QPoint pixelOf(vtkRenderer* renderer, int height, const QVector3D& p)
{
    // The renderer holds the point between the calls: set the world point, convert it, then read
    // the display point. The last coordinate of 1 marks a position rather than a direction.
    renderer->SetWorldPoint(p.x(), p.y(), p.z(), 1);
    renderer->WorldToDisplay();
    double d[3];
    renderer->GetDisplayPoint(d);
    // VTK counts rows from the bottom, QImage from the top. With a height of 600 a display y of
    // 299.6 rounds to 300 and becomes row 599 - 300 = 299.
    return QPoint(int(d[0] + 0.5), height - 1 - int(d[1] + 0.5));
}

// Counts its paints.
class CountingInspection : public InspectionBoxVTK
{
public:
    // Counts first and then forwards, so the real painting still happens and the count includes a
    // paint in progress.
    void paint() override
    {
        ++paints;
        InspectionBoxVTK::paint();
    }
    // Grows for the box's whole life; the tests compare it with an earlier reading and do not
    // reset it.
    int paints = 0;
};

// Prepares the configuration only. Each test creates its own box after SetUp, so the box meets a
// file that already has its wedged probe.
class BoxRender : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        mFile = sceneFile(QStringLiteral("render.utcfg"));
        allowFullDutyCycle();
        // The guard lives to the end of SetUp, so all edits made by setUpWedgedProbe fall inside
        // one transaction.
        Transaction guard;
        setUpWedgedProbe(mFile->config(), units()->at(0));
    }
    // Writes the picture only if the environment variable names a directory. Otherwise it does
    // nothing, and the checks do not depend on it.
    static void keep(const QImage& image, const char* name)
    {
        const QString dir = qEnvironmentVariable("ECHOPLAN_SHOT_DIR");
        if (!dir.isEmpty())
            image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
    // A template, because InspectionBoxVTK and MeasurementsBox are both shown this way.
    // ASSERT_TRUE needs a void function, and its failure leaves this helper only, not the calling
    // test.
    template <class Box>
    void showAndPaint(Box& box, int w, int h)
    {
        // The size is fixed before the first show because the tests calculate in pixels of exactly
        // this size.
        box.setFixedSize(w, h);
        box.connetToConfig(mFile->objectName());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    // Top view of the inspection box, the probe in the middle.
    static void lookDown(InspectionBoxVTK& box, double scale)
    {
        vtkCamera* c = box.camera();
        // From 1000 above the origin, straight down, with -z as up: +x runs to the right of the
        // picture and +z towards its bottom.
        c->SetFocalPoint(0, 0, 0);
        c->SetPosition(0, 1000, 0);
        c->SetViewUp(0, 0, -1);
        // The parallel scale is half the view's height in world units. 120 in a 600 pixel high box
        // gives 600 / 240 = 2.5 pixels per mm, the factor the tests below use.
        c->SetParallelScale(scale);
        // Seen from y = 1000 this range keeps everything between y = 999 and y = -1000, so neither
        // the probe nor the part is cut off.
        c->SetClippingRange(1, 2000);
    }
    // Changes the session's encoder position and does not touch the box, so a box that follows has
    // noticed the change by itself.
    void moveScanAxis(double mm)
    {
        Transaction guard;
        auto* session = dynamic_cast<zel::session::Session*>(mFile->session());
        auto* position = dynamic_cast<zel::session::EncoderPos*>((*session)[QStringLiteral("encoderPos")]);
        position->setActual(mm, 0);
    }
    config::File* mFile = nullptr;
};

} // namespace

TEST_F(BoxRender, TheInspectionBoxShowsTheSetUp)
{
    SKIP_WITHOUT_DISPLAY();
    InspectionBoxVTK box;
    showAndPaint(box, 800, 600);
    // An explicit paint, so that the checks below read the scene after a complete paint and not
    // merely after the window was exposed.
    box.paint();
    ASSERT_EQ(box.probes().size(), 1);
    ProbeVTK* probe = box.probes().at(0);
    ASSERT_EQ(probe->scanCount(), 1);
    ScanVTK* scan = probe->scan(0);
    ASSERT_EQ(scan->recordCount(), 128);
    // Elements 0 to 31 of the 64 fire in every law.
    for (int law : {0, 127}) {
        // The first and the last of the 128 laws stand for the whole scan.
        const ScanVTK::FocalLawRecord& laws = scan->record(law);
        ASSERT_EQ(laws.elements.size(), 64) << "law " << law;
        EXPECT_EQ(laws.firstActive, 0) << "law " << law;
        EXPECT_EQ(laws.lastActive, 31) << "law " << law;
        // Counting as well catches gaps: a first element of 0 and a last of 31 would also hold if
        // some between them were silent.
        EXPECT_EQ(std::count_if(laws.elements.begin(), laws.elements.end(),
                                [](const ScanVTK::ElementRecord& e) { return e.active; }),
                  32)
            << "law " << law;
    }
    // The camera stays here until the end of the test, so pixelOf fits each picture grabbed below.
    lookDown(box, 120);
    const QImage image = box.grabScene();
    keep(image, "inspection-top");
    vtkRenderer* r = box.sceneRenderer();

    // The plate's grey, half transparent over the background, well away
    // from probe, weld and grid lines.
    const QRgb background = qRgb(0, 0, 153);
    // At 2.5 pixels per mm this point lies near column 400 - 225 = 175 and row 300 + 182 = 482 of
    // the 800 by 600 picture.
    const QRgb plate = image.pixel(pixelOf(r, image.height(), QVector3D(-90, 0, 73)));
    // Only red and green are compared. Blue is left out because the blue background shines through
    // the plate.
    EXPECT_NEAR(qRed(plate), qGreen(plate), 12);
    EXPECT_GT(qRed(plate), 30);
    // The mask drops the alpha byte, so that only the colours are compared.
    EXPECT_NE(plate & 0xffffff, background & 0xffffff);

    // The angular wedge shows on the plate under the probe: its footprint
    // takes the wedge's blue, the plate as wide beside it does not.
    ASSERT_NE(probe->wedge(), nullptr);
    // VTK orders bounds as x, y and z pairs of minimum and maximum. Entries 0, 1, 4 and 5 are the
    // x and z limits, the two directions a top view shows.
    double footprint[6];
    probe->wedge()->actors().first()->GetBounds(footprint);
    // The corners may come in either order, hence normalized(). The rectangle then shrinks by 2
    // pixels on each side to keep blended edge pixels out of the share.
    const QRect wedgeArea = QRect(pixelOf(r, image.height(), QVector3D(float(footprint[0]), 0, float(footprint[4]))),
                                  pixelOf(r, image.height(), QVector3D(float(footprint[1]), 0, float(footprint[5]))))
                                .normalized()
                                .adjusted(2, 2, -2, -2);
    ASSERT_GT(wedgeArea.width(), 100) << "60 mm at 2.5 pixels per mm";
    // Equal in size and shifted by its width plus 10, so 10 free columns lie between the two
    // areas.
    const QRect beside = wedgeArea.translated(wedgeArea.width() + 10, 0);
    EXPECT_GT(shareOf(image, wedgeArea, wedgeBlue), 0.5);
    EXPECT_EQ(shareOf(image, beside, wedgeBlue), 0.0);

    // The laws' rays reach their yellowish ends.
    int yellow = 0;
    // A total over the whole picture; where the single dots lie is checked next.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            yellow += yellowish(image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(yellow, 200);

    // Each law's ray ends in a yellowish dot at its projected rayEnd (the
    // dots are 5 pixels wide: within 2 pixels of the projection).
    auto* ends = vtkActor::SafeDownCast(scan->focusPoint()->actors().first());
    ASSERT_NE(ends, nullptr);
    // The mapper's input holds one point per law in the actor's own coordinates, before the
    // actor's placement.
    vtkDataSet* placed = ends->GetMapper()->GetInputAsDataSet();
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->GetNumberOfPoints(), scan->recordCount());
    int missing = 0;
    for (vtkIdType i = 0; i < placed->GetNumberOfPoints(); ++i) {
        double local[3];
        placed->GetPoint(i, local);
        double world[4] = {local[0], local[1], local[2], 1};
        // The actor's matrix takes the point to world coordinates. The fourth component of 1 is
        // what lets its translation take effect.
        ends->GetMatrix()->MultiplyPoint(world, world);
        const QPoint at = pixelOf(r, image.height(), QVector3D(float(world[0]), float(world[1]), float(world[2])));
        bool found = false;
        // Searches 5 by 5 pixels and stops at the first hit. contains() is asked before pixel(),
        // which must not be called outside the image.
        for (int dx = -2; dx <= 2 && !found; ++dx)
            for (int dy = -2; dy <= 2 && !found; ++dy)
                found = image.rect().contains(at + QPoint(dx, dy)) && yellowish(image.pixel(at + QPoint(dx, dy)));
        if (!found) {
            ++missing;
            // ADD_FAILURE does not end the test, so every law without its dot is reported with its
            // pixel.
            ADD_FAILURE() << "no yellowish pixel at the end of law " << i << " (" << at.x() << ", " << at.y() << ")";
        }
    }
    EXPECT_EQ(missing, 0);

    // A 10 mm scan-axis move carries the wedge along.
    ASSERT_NE(probe->wedge(), nullptr);
    double bounds[6];
    // Reads the bounds anew at every call, so the same lambda gives the place before and after the
    // move. It overwrites the array bounds, which the label check reuses later.
    const auto wedgeCentre = [&] {
        vtkProp3D* prop = probe->wedge()->actors().first();
        prop->GetBounds(bounds);
        return QVector3D(float(bounds[0] + bounds[1]) / 2, float(bounds[2] + bounds[3]) / 2,
                         float(bounds[4] + bounds[5]) / 2);
    };
    const QVector3D before = wedgeCentre();
    moveScanAxis(10);
    // The wait runs the event loop, through which the move reaches the scene. Half the distance
    // ends it; the exact distance is checked afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (wedgeCentre() - before).length() > 5; }, 5000));
    const QImage moved = box.grabScene();
    keep(moved, "inspection-moved");
    const QVector3D after = wedgeCentre();
    EXPECT_NEAR((after - before).length(), 10, 0.01);
    const QPoint from = pixelOf(r, image.height(), before);
    const QPoint to = pixelOf(r, image.height(), after);
    // manhattanLength adds the column and row differences, so it is 10 * 2.5 = 25 only for a move
    // along one picture axis. The tolerance of 1 covers rounding to whole pixels.
    EXPECT_NEAR((to - from).manhattanLength(), 25, 1) << "10 mm at 2.5 pixels per mm";

    // Wireframe: the probe face lets the part through.
    box.setWireframe(true);
    const QImage wire = box.grabScene();
    keep(wire, "inspection-wire");
    // The same pixel, the wedge's centre after the move, in two pictures that differ only in the
    // wireframe switch.
    EXPECT_NE(wire.pixel(to), moved.pixel(to));
    box.setWireframe(false);

    // On white the probe's number is drawn black.
    box.setBackgroundColor(QColor(255, 255, 255), QColor(0, 0, 0));
    box.refreshProbes();
    const QImage white = box.grabScene();
    keep(white, "inspection-white");
    // Fetched again, since the earlier pointer dates from before refreshProbes.
    probe = box.probes().at(0);
    vtkProp3D* label = probe->actor(1);
    label->GetBounds(bounds);
    // Starts at 765, the sum for white. A label that lies outside the picture leaves it there and
    // fails the check below.
    int darkest = 255 * 3;
    // Grown by 2 pixels, where the wedge's area was shrunk, so that thin strokes at the label's
    // edge are searched too.
    const QRect rect = QRect(pixelOf(r, image.height(), QVector3D(float(bounds[0]), 0, float(bounds[4]))),
                             pixelOf(r, image.height(), QVector3D(float(bounds[1]), 0, float(bounds[5]))))
                           .normalized()
                           .adjusted(-2, -2, 2, 2);
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (white.rect().contains(x, y))
                darkest = std::min(darkest, qRed(white.pixel(x, y)) + qGreen(white.pixel(x, y)) + qBlue(white.pixel(x, y)));
    // The sum is 0 only where all three channels are 0, so at least one pixel must be pure black.
    EXPECT_EQ(darkest, 0);
}

TEST_F(BoxRender, OneChangeCostsAtMostOneFurtherPaint)
{
    SKIP_WITHOUT_DISPLAY();
    CountingInspection box;
    showAndPaint(box, 400, 300);
    // Waits for the first paint and for the pending probe refresh, otherwise paints from the
    // start-up would be charged to the change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.paints > 0 && !box.isProbesRefreshRequested(); }, 5000));
    // Handling one event can post another, hence several passes. Their number is fixed, so a
    // steady source of events cannot hold the test here.
    const auto settle = [] {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    const int before = box.paints;
    moveScanAxis(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.paints > before; }, 5000));
    settle();
    // One paint for the change and one further: with 3 paints before, 5 pass and 6 fail.
    EXPECT_LE(box.paints - before, 2);
    EXPECT_FALSE(box.probes().at(0)->isRefreshRequested());
}

// A new unit reaches the legend on screen by itself: VTK renders the
// changed scene without the user touching the view.
TEST_F(BoxRender, ANewUnitIsRenderedWithoutTouchingTheView)
{
    SKIP_WITHOUT_DISPLAY();
    // Starts in metric units, so that the later switch to imperial is a real change.
    setImperial(false);
    CountingInspection box;
    showAndPaint(box, 400, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.paints > 0 && !box.isProbesRefreshRequested(); }, 5000));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    int renders = 0;
    vtkNew<vtkCallbackCommand> counter;
    // The callback is a plain function without captures, so it reaches the counter through this
    // pointer.
    counter->SetClientData(&renders);
    counter->SetCallback([](vtkObject*, unsigned long, void* data, void*) { ++*static_cast<int*>(data); });
    // EndEvent comes when the window has finished a render, so this counts pictures drawn and not
    // calls of paint().
    box.renderWindow()->AddObserver(vtkCommand::EndEvent, counter);
    setImperial(true);
    // EXPECT and not ASSERT: a failure must still reach the clean-up at the end of the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return renders > 0 && !box.isLegendRefreshRequested(); }, 5000));
    EXPECT_EQ(box.legend()->textLabels().last()->text(), QStringLiteral("Units:in"));
    // The counter is declared after the box and so is destroyed before it. Without this line a
    // late render would write through a dangling pointer.
    box.renderWindow()->RemoveObserver(counter);
    setImperial(false);
}

// What a user changes reaches the screen by itself: each change below is
// followed by a render that shows it, without touching the view. A view
// orientation looks straight along its axis whatever the camera did before.
TEST_F(BoxRender, ChangesAreRenderedWithoutTouchingTheView)
{
    SKIP_WITHOUT_DISPLAY();
    CountingInspection box;
    showAndPaint(box, 400, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.paints > 0 && !box.isProbesRefreshRequested(); }, 5000));
    // What the latest finished render showed. The checks read this and not the live scene, so a
    // change that was never drawn cannot satisfy them.
    struct Seen {
        InspectionBoxVTK* box;
        int renders = 0;
        std::array<double, 6> wedgeBounds{};
        double direction[3] = {};
    } seen{&box};
    vtkNew<vtkCallbackCommand> observer;
    observer->SetClientData(&seen);
    observer->SetCallback([](vtkObject*, unsigned long, void* data, void*) {
        auto* s = static_cast<Seen*>(data);
        ++s->renders;
        s->box->camera()->GetDirectionOfProjection(s->direction);
        const QVector<ProbeVTK*>& probes = s->box->probes();
        // A render may come while there is no probe or wedge to measure; the bounds recorded
        // before then stay.
        if (!probes.isEmpty() && probes.first()->wedge() && !probes.first()->wedge()->actors().isEmpty()) {
            probes.first()->wedge()->actors().first()->GetBounds(s->wedgeBounds.data());
        }
    });
    box.renderWindow()->AddObserver(vtkCommand::EndEvent, observer);
    const auto settle = [] {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    };
    // Drains old events before the count is reset, so that a render still due from earlier is not
    // credited to the change. Returns false if no render follows within 5 seconds.
    const auto renderedAfter = [&](const std::function<void()>& change) {
        settle();
        seen.renders = 0;
        change();
        return QTest::qWaitFor([&] { return seen.renders > 0 && !box.isProbesRefreshRequested(); }, 5000);
    };

    settle();
    const std::array<double, 6> boundsBefore = seen.wedgeBounds;
    // The guard ends with the lambda, so the transaction is closed before the wait begins.
    ASSERT_TRUE(renderedAfter([&] {
        zel::param::Transaction guard;
        mFile->config()->probes()->at(0)->wedge()->cutAngle()->setValue(zel::datatype::Angle(20.0));
    }));
    settle();
    EXPECT_NE(seen.wedgeBounds, boundsBefore);

    // Turned and shifted by the user, then each orientation in turn.
    box.moveHorizontal(30, false);
    box.moveHorizontal(40, true);
    box.moveVertical(25, true);
    using Orientation = zel::enums::Model3D::ViewOrientation;
    // The expected unit vectors of sight: Side looks along -z, Top along -y and End along +x.
    const struct {
        Orientation::E orientation;
        double direction[3];
    } cases[] = {
        {Orientation::Side, {0, 0, -1}},
        {Orientation::Top, {0, -1, 0}},
        {Orientation::End, {1, 0, 0}},
    };
    // The first case starts from the turned camera, each later one from the view its predecessor
    // left.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.orientation));
        ASSERT_TRUE(renderedAfter([&] { box.setViewOrientation(c.orientation); }));
        // Lets further renders finish, so the direction compared is that of the last one.
        settle();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(seen.direction[i], c.direction[i], 1e-9) << "axis " << i;
    }
    box.renderWindow()->RemoveObserver(observer);
}

TEST_F(BoxRender, TheReportPictureOfThePlan)
{
    SKIP_WITHOUT_DISPLAY();
    MeasurementsBox box;
    // 395 pixels square, so the last column and row are 394.
    showAndPaint(box, 395, 395);
    box.setViewType(MeasurementsBox::PlanCode);
    box.setBackgroundColor(QColor(255, 255, 255), QColor(0, 0, 0));
    box.zoom(0.25);
    const QImage plan = box.grabScene();
    keep(plan, "measurements-plan");
    // Three corners must show the plain white background: bottom left, bottom right and top left.
    for (const QPoint& corner : {QPoint(0, 394), QPoint(394, 394), QPoint(0, 0)})
        EXPECT_EQ(plan.pixel(corner) & 0xffffff, 0xffffffu) << corner.x() << "," << corner.y();
    // These views are only rendered and kept; nothing about their content is checked.
    for (int code : {MeasurementsBox::WedgeCode, MeasurementsBox::ProbeCode, MeasurementsBox::PartCode}) {
        box.setViewType(code);
        box.setProbe(mFile->config()->probes()->at(0)->objectName());
        keep(box.grabScene(), code == MeasurementsBox::WedgeCode ? "measurements-wedge"
                : code == MeasurementsBox::ProbeCode             ? "measurements-probe"
                                                                 : "measurements-part");
    }
}
