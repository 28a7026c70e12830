// The two 3D boxes without rendering: what their paint builds from an open
// file, the options of the inspection box and its option pass, the four
// views of the measurements box with their camera fit and label colours,
// and the calls the 3D layout item makes through its own names.

#include "scenefixture.h"

#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "i3d/inspectionboxvtk.h"
#include "i3d/legendbox.h"
#include "i3d/measurementsbox.h"
#include "i3d/partobjectbase.h"
#include "i3d/pipepartvtk.h"
#include "i3d/platepartvtk.h"
#include "i3d/probe/elementsvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/scan/focallawsvtk.h"
#include "i3d/scan/gatevtk.h"
#include "i3d/scanplanvtk.h"

#include <QLabel>
#include <QPointer>

#include <vtkActor.h>
#include <vtkAssemblyPath.h>
#include <vtkAxesActor.h>
#include <vtkCamera.h>
#include <vtkCubeSource.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRendererCollection.h>
#include <vtkRenderer.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using namespace scenetest;
using zel::i3d::InspectionBoxVTK;
using zel::i3d::MeasurementsBox;
using zel::i3d::ProbeVTK;
using DisplayMode = zel::enums::Model3D::DisplayMode;

// Every leaf actor of a renderer.
QList<vtkActor*> leafActors(vtkRenderer* renderer)
{
    QList<vtkActor*> out;
    vtkPropCollection* props = renderer->GetViewProps();
    props->InitTraversal();
    // A prop may be an assembly, so each one is walked path by path and the last node of a path is
    // the leaf; a plain actor gives one path with itself. Leaves that aren't a vtkActor, such as
    // the legend's 2D actor, drop out in the cast. The list holds bare pointers, so take it again
    // after a paint that may rebuild the scene.
    while (vtkProp* prop = props->GetNextProp()) {
        prop->InitPathTraversal();
        while (vtkAssemblyPath* path = prop->GetNextPath())
            if (auto* a = vtkActor::SafeDownCast(path->GetLastNode()->GetViewProp()))
                out.append(a);
    }
    return out;
}

QList<vtkActor*> tagged(vtkRenderer* renderer, double tag)
{
    // The specular power serves as a tag on the actors. An exact comparison works because the
    // property hands back the same double it was given.
    QList<vtkActor*> out;
    for (vtkActor* a : leafActors(renderer))
        if (a->GetProperty()->GetSpecularPower() == tag)
            out.append(a);
    return out;
}

QStringList legendTexts(zel::i3d::Box3d* box)
{
    QStringList texts;
    for (QLabel* label : box->legend()->textLabels())
        texts.append(label->text());
    return texts;
}

bool anyVisible(ProbeVTK* probe)
{
    // One visible prop is enough, so a false result means that the whole probe is hidden. A probe
    // without props counts as hidden too.
    for (const auto& prop : probe->actors())
        if (prop->GetVisibility())
            return true;
    return false;
}

class Boxes : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        mFile = sceneFile(QStringLiteral("boxes.utcfg"));
        // Has to follow sceneFile(), which adds a unit when there is none: the duty cycle is set
        // on the unit at index 0.
        allowFullDutyCycle();
    }
    QString fileName() const { return mFile->objectName(); }
    config::Config* cfg() const { return mFile->config(); }
    config::Probe* probe(int i = 0) const { return cfg()->probes()->at(unsigned(i)); }
    QString scanName() const
    {
        Transaction guard(true);
        return cfg()->scans()->at(0)->objectName();
    }
    config::Probe* addProbe()
    {
        // The list creates the child from its class name. The static_cast checks nothing, so the
        // name must stay that of a class derived from config::Probe.
        Transaction guard;
        return static_cast<config::Probe*>(cfg()->probes()->addChild(QStringLiteral("config::Probe1d")));
    }
    void setEncoders(double scanStart, double scanDistance, double indexStart, double indexDistance)
    {
        Transaction guard;
        auto* e = cfg()->encoders();
        e->scanAxis()->start()->setValue(scanStart);
        e->scanAxis()->distance()->setValue(scanDistance);
        e->indexAxis()->start()->setValue(indexStart);
        e->indexAxis()->distance()->setValue(indexDistance);
    }
    void change(const std::function<void(config::Part*)>& edit)
    {
        {
            // The inner block ends the transaction before deliver() runs; the notices of a change
            // are queued when it is committed, so delivering inside the block would come too
            // early.
            Transaction guard;
            edit(cfg()->part());
        }
        deliver();
    }
    std::unique_ptr<InspectionBoxVTK> connectedInspection()
    {
        // Connecting alone raises requests; the objects are built in paint(). Tests that look at
        // probes() or part() therefore need this first paint.
        auto box = std::make_unique<InspectionBoxVTK>();
        box->connetToConfig(fileName());
        box->paint();
        return box;
    }
    config::File* mFile = nullptr;
    std::unique_ptr<MeasurementsBox> connectedMeasurements()
    {
        auto box = std::make_unique<MeasurementsBox>();
        box->connetToConfig(fileName());
        box->paint();
        return box;
    }
    static QStringList namesOf(const QVector<ProbeVTK*>& probes)
    {
        QStringList names;
        for (ProbeVTK* p : probes)
            names.append(p->probeName());
        return names;
    }
    QStringList probeNames() const
    {
        // Reads the names in the order of the configuration's list, which is the order the boxes'
        // probes are compared with.
        Transaction guard(true);
        QStringList names;
        for (const param::Param* p : cfg()->probes()->children())
            names.append(p->objectName());
        return names;
    }
};

} // namespace

TEST_F(Boxes, InspectionBuildsTheProbesInListOrderAndRebuildsThemAll)
{
    // Added before the box connects, so its first paint already finds two probes: the new file's
    // own and this one.
    addProbe();
    auto box = connectedInspection();
    ASSERT_EQ(box->probes().size(), 2);
    EXPECT_EQ(namesOf(box->probes()), probeNames());
    // Held by QPointer rather than compared by address: a new probe may
    // take the address an old one had (ThreadSanitizer's allocator reuses
    // freed blocks at once).
    std::vector<QPointer<ProbeVTK>> before(box->probes().begin(), box->probes().end());
    {
        Transaction guard;
        // Only the second probe leaves the file, yet the first one's object must be replaced as
        // well: a change of the list rebuilds all probes and keeps none.
        cfg()->probes()->removeChild(probe(1));
    }
    deliver();
    ASSERT_TRUE(box->isProbesRefreshRequested());
    box->paint();
    ASSERT_EQ(box->probes().size(), 1);
    // No events are run between the paint and this check, so the old objects have to be gone by
    // the time paint() returns; a deletion left to the event loop would not pass.
    for (const QPointer<ProbeVTK>& old : before)
        EXPECT_TRUE(old.isNull()) << "rebuilt from scratch";
    // An exact count also catches props of the removed probe that were left behind in the
    // renderer.
    EXPECT_EQ(box->overlayRenderer()->GetViewProps()->GetNumberOfItems(),
              box->probes().at(0)->actors().size() + 1) << "the probe's props and the legend";
}

TEST_F(Boxes, InspectionRebuildsThePartOnceAndFollowsItsGeometry)
{
    // The axes end at 0 + 300 and 0 + 150; the plate's extent takes the larger end for zMax, hence
    // the 300 expected below.
    setEncoders(0, 300, 0, 150);
    auto box = connectedInspection();
    auto* plate = dynamic_cast<zel::i3d::PartObjectBase*>(box->part());
    ASSERT_NE(plate, nullptr);
    EXPECT_DOUBLE_EQ(plate->extent().zMax, 300) << "the larger encoder end";
    const int rebuilds = box->partRebuilds();
    // Three parameters change in one transaction, and all their notices arrive before the paint.
    // The counter may rise by one only, not by three.
    change([](config::Part* p) {
        p->thickness()->setValue(30.0);
        p->haz()->setValue(4.0);
        p->radius()->setValue(300.0);
    });
    box->paint();
    EXPECT_EQ(box->partRebuilds(), rebuilds + 1);

    // A new geometry needs another class, not just new points, so the casts check the type of the
    // part object in both directions: plate to pipe and back.
    change([](config::Part* p) { p->geometry()->setValue(enums::Part::Geometry::OutsidePipe); });
    box->paint();
    EXPECT_NE(dynamic_cast<zel::i3d::PipePartVTK*>(box->part()), nullptr);
    change([](config::Part* p) { p->geometry()->setValue(enums::Part::Geometry::Plate); });
    box->paint();
    EXPECT_NE(dynamic_cast<zel::i3d::PlatePartVTK*>(box->part()), nullptr);
}

TEST_F(Boxes, InspectionShowsOnlyAxesAndLegendBeforeConnecting)
{
    InspectionBoxVTK box;
    box.paint();
    EXPECT_TRUE(box.probes().isEmpty());
    // The scan plan's props may be in the scene from the start, even with nothing to show, so they
    // are allowed along with the axes. Any part or probe prop found here would fail the test.
    std::set<vtkProp*> expected {box.axes()};
    for (const auto& prop : box.scanPlan()->actors())
        expected.insert(prop);
    vtkPropCollection* props = box.sceneRenderer()->GetViewProps();
    props->InitTraversal();
    while (vtkProp* p = props->GetNextProp())
        EXPECT_EQ(expected.count(p), 1u) << "only the axes and the (empty) scan plan";
    EXPECT_EQ(box.overlayRenderer()->GetViewProps()->GetNumberOfItems(), 1) << "the legend";
}

TEST_F(Boxes, InspectionLabelsTurnDarkOnWhite)
{
    auto box = connectedInspection();
    // Makes sure that there are labels at all; with an empty list the colour loop below would pass
    // without checking anything.
    ASSERT_FALSE(tagged(box->overlayRenderer(), 5.5).isEmpty());
    box->setBackgroundColor(QColor(255, 255, 255), QColor(0, 0, 0));
    box->refreshProbes();
    box->paint();
    // The list is taken anew because the refresh has rebuilt the probes and their earlier actors
    // may be gone. A colour channel can't be negative, so a sum of 0 means pure black.
    for (vtkActor* a : tagged(box->overlayRenderer(), 5.5)) {
        double c[3];
        a->GetProperty()->GetColor(c);
        EXPECT_EQ(c[0] + c[1] + c[2], 0.0);
    }
    EXPECT_TRUE(box->isLegendTextDark());
}

TEST_F(Boxes, InspectionOptionPassChoosesModesAndScans)
{
    addProbe();
    auto box = connectedInspection();
    box->setGeometryView(true);
    box->paint();
    for (ProbeVTK* p : box->probes())
        EXPECT_EQ(p->displayMode(), DisplayMode::GeometryView);

    // The geometry view is not switched off here, so this shows that a chosen scan takes
    // precedence over it: its probe changes to PartView and gets the focus.
    box->setScan(scanName(), 0);
    box->paint();
    EXPECT_EQ(box->probes().at(0)->displayMode(), DisplayMode::PartView);
    EXPECT_EQ(box->focusedProbe(), 0);

    // Unknown names are treated differently by the two setters: a scan that doesn't exist hides
    // all probes, whereas a probe that doesn't exist, tried further down, hides none.
    box->setScan(QStringLiteral("no such scan"), 0);
    box->paint();
    for (ProbeVTK* p : box->probes())
        EXPECT_FALSE(anyVisible(p)) << "an unknown scan hides every probe";

    box->setScan(QString(), 0);
    box->paint();
    // From here on there is no paint(): setProbe() has to take effect at once on the objects
    // already built. Focusing on a probe also hides the part, and losing the focus brings it back.
    box->setProbe(QStringLiteral("nobody"));
    for (ProbeVTK* p : box->probes())
        EXPECT_TRUE(anyVisible(p)) << "an unknown name hides nothing";
    box->setProbe(probe(0)->objectName());
    EXPECT_EQ(box->focusedProbe(), 0);
    EXPECT_FALSE(box->part()->isVisible());
    box->setProbe(QStringLiteral("nobody"));
    EXPECT_EQ(box->focusedProbe(), -1) << "an unknown name acts as an empty one";
    EXPECT_TRUE(box->part()->isVisible());
    EXPECT_FALSE(box->probes().at(1)->isStandalone());
}

TEST_F(Boxes, InspectionWireframeFollowsTheTags)
{
    auto box = connectedInspection();
    vtkRenderer* scene = box->sceneRenderer();
    vtkRenderer* overlay = box->overlayRenderer();
    // Collected before the switch and checked after it, so the test follows the same actors. No
    // paint runs in between that could replace them.
    const QList<vtkActor*> faded = tagged(scene, 5.8) + tagged(overlay, 5.8);
    ASSERT_FALSE(tagged(overlay, 5.8).isEmpty()) << "the wedge's probe face";
    box->setWireframe(true);
    for (vtkActor* a : faded)
        EXPECT_EQ(a->GetProperty()->GetOpacity(), 0.0);
    for (vtkActor* a : tagged(scene, 5.0) + tagged(overlay, 5.0))
        EXPECT_EQ(a->GetProperty()->GetRepresentation(), VTK_SURFACE) << "solid tags stay solid";
    // Only one ordinary actor of the overlay has to turn to wireframe. Those tagged 5.0, 5.5 and
    // 5.8 are left out, since they don't tell whether the switch reached the rest.
    bool wire = false;
    for (vtkActor* a : leafActors(overlay)) {
        const double tag = a->GetProperty()->GetSpecularPower();
        if (tag != 5.0 && tag != 5.5 && tag != 5.8)
            wire = wire || a->GetProperty()->GetRepresentation() == VTK_WIREFRAME;
    }
    EXPECT_TRUE(wire);
    // Switching back must restore the opacity that belongs to each renderer, 0.5 in the scene and
    // 0.8 in the overlay, and not one common value.
    box->setWireframe(false);
    for (vtkActor* a : tagged(scene, 5.8))
        EXPECT_EQ(a->GetProperty()->GetOpacity(), 0.5);
    for (vtkActor* a : tagged(overlay, 5.8))
        EXPECT_EQ(a->GetProperty()->GetOpacity(), 0.8);
}

TEST_F(Boxes, MeasurementsViews)
{
    MeasurementsBox unconnected;
    unconnected.paint();
    // value(0) gives an empty string for an empty list, so a missing legend fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(legendTexts(&unconnected).value(0), QStringLiteral("PLAN View"));
    EXPECT_EQ(unconnected.renderWindow()->GetRenderers()->GetNumberOfItems(), 1);
    // No view yet: the colour is kept for the first one.
    unconnected.setBackgroundColor(QColor(255, 255, 255));
    unconnected.setViewType(MeasurementsBox::PartCode);
    double shown[3];
    unconnected.currentRenderer()->GetBackground(shown);
    // Channels run from 0 to 1, so only pure white adds up to 3.
    EXPECT_EQ(shown[0] + shown[1] + shown[2], 3.0) << "a view made current later shows the colour";

    addProbe();
    addProbe();
    auto box = connectedMeasurements();
    EXPECT_EQ(box->viewType(), MeasurementsBox::WedgeCode);

    box->setViewType(MeasurementsBox::PartCode);
    box->paint();
    EXPECT_EQ(legendTexts(box.get()).mid(0, 2), (QStringList {QStringLiteral("PART View"), QStringLiteral("R: Radius")}));
    EXPECT_TRUE(box->probes().isEmpty());

    box->setViewType(MeasurementsBox::PlanCode);
    box->paint();
    // One probe comes with the new file and two were added above. The PartCode view before had
    // none, so they are built when the view that needs them is painted.
    ASSERT_EQ(box->probes().size(), 3);
    EXPECT_EQ(namesOf(box->probes()), probeNames());
    for (ProbeVTK* p : box->probes())
        EXPECT_TRUE(box->viewRenderer(MeasurementsBox::PlanCode)->HasViewProp(p->actors().first()));

    {
        Transaction guard;
        // Changed without a deliver(): the paint after the view change builds the probe from the
        // file as it stands then. The cut angle of 35 must turn up as a rotation of -35 about x,
        // compared as float because QVector3D stores floats.
        probe(0)->wedge()->cutAngle()->setValue(datatype::Angle(35.0));
    }
    box->setProbe(probe(0)->objectName());
    box->setViewType(MeasurementsBox::ProbeCode);
    box->paint();
    ASSERT_EQ(box->probes().size(), 1);
    EXPECT_FLOAT_EQ(box->probes().at(0)->rotation().x(), -35);
    const auto elements = box->probes().at(0)->elements()->actors();
    // Equal counts mean that this view shows the elements' props and nothing else, neither the
    // other parts of the probe nor the props of another view.
    EXPECT_EQ(box->viewRenderer(MeasurementsBox::ProbeCode)->GetViewProps()->GetNumberOfItems(), elements.size());
}

TEST_F(Boxes, MeasurementsOptionsChangeOnlyOnChange)
{
    auto box = connectedMeasurements();
    // An empty scan with 0 is what the box starts with, so setting it again is no change. The flag
    // rises with the scan's real name and falls again with the next paint.
    box->setScan(QString(), 0);
    EXPECT_FALSE(box->isScanChanged());
    box->setScan(scanName(), 0);
    EXPECT_TRUE(box->isScanChanged());
    box->paint();
    EXPECT_FALSE(box->isScanChanged());

    box->setViewType(MeasurementsBox::PlanCode);
    box->paint();
    ASSERT_FALSE(box->probes().isEmpty());
    // The same rule for the skips: 0 is the value already set and asks for nothing, while 2 marks
    // the existing probe for a refresh before any paint.
    box->setSkipCount(0);
    EXPECT_FALSE(box->probes().at(0)->isRefreshRequested());
    box->setSkipCount(2);
    EXPECT_TRUE(box->probes().at(0)->isRefreshRequested());
    EXPECT_EQ(box->skipCount(), 2);
}

TEST_F(Boxes, MeasurementsLabelsFollowTheBackgroundAndTheFit)
{
    auto box = connectedMeasurements();
    box->setViewType(MeasurementsBox::PartCode);
    box->paint();
    const auto colour = [&](double tag) {
        // Starts at -1, outside the range of a colour channel, so a view without an actor of this
        // tag fails both kinds of check below instead of passing as black. Only the red channel is
        // returned.
        double c[3] = {-1, -1, -1};
        const auto actors = tagged(box->currentRenderer(), tag);
        if (!actors.isEmpty())
            actors.first()->GetProperty()->GetColor(c);
        return c[0];
    };
    // One step short of white in one channel: the text must stay light, so a background that is
    // merely bright doesn't count as white.
    box->setBackgroundColor(QColor(254, 255, 255));
    box->paint();
    EXPECT_GT(colour(5.5), 0.7) << "light text stays";
    box->setBackgroundColor(QColor(255, 255, 255));
    box->paint();
    EXPECT_EQ(colour(5.5), 0.0);
    EXPECT_EQ(colour(5.7), 0.0);
    double bg[3];
    // The WedgeCode view isn't the current one here, so its renderer must have been given the
    // colour without being shown.
    box->viewRenderer(MeasurementsBox::WedgeCode)->GetBackground(bg);
    EXPECT_EQ(bg[1], 1.0) << "every view takes the colour";

    // Half diagonals 35 and 52.5 scale the texts by 3 and 4.
    for (const auto& [scale, expected] : {std::pair {35.0, 3.0}, std::pair {52.5, 4.0}, std::pair {200.0, 4.0}}) {
        // The camera's scale is set directly, so the result depends on nothing else. 200 gives the
        // same factor as 52.5, which shows that the texts stop growing at 4.
        box->currentRenderer()->GetActiveCamera()->SetParallelScale(scale);
        box->fitLabels(true);
        for (vtkActor* a : tagged(box->currentRenderer(), 5.5))
            EXPECT_DOUBLE_EQ(a->GetScale()[0], expected) << scale;
    }
}

TEST_F(Boxes, MeasurementsFitIgnoresStrayPropsForGood)
{
    MeasurementsBox box;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkCamera> camera;
    camera->ParallelProjectionOn();
    camera->SetPosition(0, 0, 1000);
    const auto cube = [&](double x) {
        vtkNew<vtkCubeSource> source;
        source->SetCenter(x, 0, 0);
        vtkNew<vtkPolyDataMapper> mapper;
        mapper->SetInputConnection(source->GetOutputPort());
        vtkNew<vtkActor> actor;
        actor->SetMapper(mapper);
        renderer->AddActor(actor);
        // The actor's vtkNew gives up its reference when the lambda returns; the smart pointer
        // handed back, like the renderer, keeps the actor alive.
        return vtkSmartPointer<vtkActor>(actor.Get());
    };
    cube(0);
    // The cubes have sides of 1, so this one spans 999.5 to 1000.5. If it counted, the bounds
    // would run from -0.5 to 1000.5 and the focal point would lie at x = 500 instead of 0.
    auto stray = cube(1000);
    ASSERT_TRUE(box.fitCamera(camera, renderer));
    EXPECT_FALSE(stray->GetUseBounds()) << "x reaches 1000.5";
    double f[3];
    camera->GetFocalPoint(f);
    EXPECT_DOUBLE_EQ(f[0], 0);
    stray->UseBoundsOn();
    stray->SetPosition(-1000, 0, 0);
    stray->UseBoundsOff();
    ASSERT_TRUE(box.fitCamera(camera, renderer));
    camera->GetFocalPoint(f);
    EXPECT_DOUBLE_EQ(f[0], 0) << "once out, always out";
}

TEST_F(Boxes, MeasurementsPipeKeepsItsFarSideAndFollowsTheUnit)
{
    PartSetup pipe;
    pipe.geometry = enums::Part::Geometry::OutsidePipe;
    pipe.radius = 500;
    pipe.thickness = 100;
    setPart(mFile, pipe);
    auto box = connectedMeasurements();
    box->setViewType(MeasurementsBox::PartCode);
    box->paint();
    vtkCamera* camera = box->viewCamera(MeasurementsBox::PartCode);
    double range[2];
    camera->GetClippingRange(range);
    double bounds[6];
    box->currentRenderer()->ComputeVisiblePropBounds(bounds);
    double position[3];
    camera->GetPosition(position);
    double farthest = 0;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the low or high bound for x, y and z. For i = 5, binary 101,
        // this is bounds[1], bounds[2] and bounds[5]: high x, low y, high z.
        const double corner[3] = {bounds[i & 1], bounds[2 + ((i >> 1) & 1)], bounds[4 + ((i >> 2) & 1)]};
        farthest = std::max(farthest, std::sqrt(vtkMath::Distance2BetweenPoints(corner, position)));
    }
    // The clipping range is measured along the view direction, and no corner lies deeper than its
    // straight distance from the camera. A far plane beyond the largest distance therefore can't
    // cut the pipe.
    EXPECT_GE(range[1], farthest) << "the whole pipe lies before the far plane";

    const int rebuilds = box->partRebuilds();
    // The part itself stays the same, but a change of the unit system has to rebuild it, and
    // exactly once.
    setImperial(true);
    deliver();
    box->paint();
    EXPECT_EQ(box->partRebuilds(), rebuilds + 1);
    // The unit system belongs to the system preferences and not to this test's file, so it is put
    // back to metric.
    setImperial(false);
}

TEST_F(Boxes, TheLayoutItemDrivesTheBoxesThroughItsNames)
{
    auto inspection = connectedInspection();
    // The transfer of the Beam View, then the report picture's.
    inspection->selectProbe(QString());
    inspection->setScanPlanMode(false);
    inspection->setGeometryMode(false);
    inspection->setSelectedScan(QString(), 0);
    inspection->setNbSkips(2u);
    inspection->setElementsVisible(true);
    inspection->setWedgeVisible(true);
    inspection->setWindowVisible(false);
    inspection->setNearFieldVisible(true);
    inspection->setBeamVisible(true);
    inspection->setPartVisible(true);
    inspection->setStreamDirectionVisible(false);
    inspection->setViewOrientation(0);
    inspection->setHazVisible(true);
    inspection->setDelayVisible(false);
    inspection->setScanAxisVisible(false);
    inspection->setWireOnly(true);
    inspection->setAxisVisible(false);
    inspection->setLegendVisible(true);
    inspection->setBeamDivergence(3);
    inspection->setColors(QColor(0, 0, 0), QColor(255, 255, 255));
    inspection->setDimensionsVisible(true);
    // Only asks for a paint. The test calls paint() itself below, after the colours have been set
    // a second time, and the checks expect the later pair: a white background with a dark legend.
    inspection->requestPaint();
    inspection->setSixthProbeSwitch(false);
    inspection->setColors(QColor(255, 255, 255), QColor(0, 0, 0));
    inspection->paint();
    // These getters carry other names than the setters used above: setNbSkips() shows in
    // skipCount(), setBeamDivergence() in divergenceCoefficient() and setWireOnly() in
    // isWireframe().
    EXPECT_EQ(inspection->skipCount(), 2);
    EXPECT_EQ(inspection->divergenceCoefficient(), 3);
    EXPECT_TRUE(inspection->isWireframe());
    EXPECT_FALSE(inspection->gatesShown());
    EXPECT_EQ(inspection->axes()->GetVisibility(), 0);
    EXPECT_TRUE(inspection->isLegendTextDark());
    double bg[3];
    inspection->sceneRenderer()->GetBackground(bg);
    EXPECT_EQ(bg[0] + bg[1] + bg[2], 3.0);
    ProbeVTK* probe = inspection->probes().at(0);
    // Without a scan the index 0 used in the next two checks would not exist, so the test stops
    // here in that case.
    ASSERT_GT(probe->scanCount(), 0);
    EXPECT_FALSE(probe->scanGate(0)->isVisible()) << "no gates in a report picture";
    EXPECT_TRUE(probe->scanFocalLaws(0)->isVisible());
    double up[3];
    inspection->camera()->GetViewUp(up);
    EXPECT_EQ(up[2], -1.0) << "Top";

    // The Plan View transfer and its snapshot.
    auto measurements = connectedMeasurements();
    measurements->setSelectedScan(QString(), 0);
    measurements->setViewKind(MeasurementsBox::PlanCode);
    measurements->setStreamDirectionVisible(false);
    measurements->setHazVisible(true);
    measurements->setScanAxisVisible(true);
    measurements->setColors(QColor(0, 0, 0), QColor(255, 255, 255));
    measurements->requestPaint();
    measurements->setColors(QColor(255, 255, 255), QColor(0, 0, 0));
    measurements->paint();
    vtkCamera* plan = measurements->viewCamera(MeasurementsBox::PlanCode);
    // Read before show(), so the check below also requires that showing the widget leaves the
    // fitted scale alone.
    const double fitted = plan->GetParallelScale();
    measurements->show();
    measurements->zoom(0.25);
    // The parallel scale is half the height of the visible region, so dividing it by the factor
    // zooms: 0.25 turns a scale of 50 into 200 and shows four times the height.
    EXPECT_DOUBLE_EQ(plan->GetParallelScale(), fitted / 0.25);
    EXPECT_EQ(measurements->viewType(), MeasurementsBox::PlanCode);
    EXPECT_TRUE(measurements->isLegendTextDark());
    measurements->currentRenderer()->GetBackground(bg);
    EXPECT_EQ(bg[0] + bg[1] + bg[2], 3.0);
}
