// The 3D box's protocol without rendering: its connections to a file, the
// refresh requests, the legend's unit entry, the pinch rule and the
// terrain style's turning rules on a bare camera.
#include "scenefixture.h"

#include "i3d/box3d.h"
#include "i3d/interactorstyleterrain.h"
#include "i3d/legendbox.h"

#include <QGestureEvent>
#include <QLabel>
#include <QSignalSpy>

#include <vtkCamera.h>

#include <stdexcept>

using namespace scenetest;
using namespace zel::i3d;

namespace {

// A box that counts what its paint rebuilds, as the subclasses do.
class CountingBox : public Box3d
{
    Q_OBJECT
public:
    CountingBox() : Box3d(nullptr) {}
    // Each block runs only while its request is pending and ends it with the matching doRefresh
    // call, so the counters tell how many rebuilds took place, not how often paint() ran. The
    // legend block adds no entry of its own.
    void paint() override
    {
        if (isPartRefreshRequested()) {
            ++partBuilds;
            doRefreshPart();
        }
        if (isProbesRefreshRequested()) {
            ++probeBuilds;
            doRefreshProbes();
        }
        if (isLegendRefreshRequested()) {
            legend()->clear();
            doRefreshLegend();
        }
    }
    void zoom(double factor) override { zooms.append(factor); }
    bool gestureEvent(QGestureEvent* event) override
    {
        // This flag throws a std::runtime_error and throwInRepaint the project's Exception, so the
        // box's handlers meet both kinds.
        if (throwInGesture)
            throw std::runtime_error("gesture broke");
        return Box3d::gestureEvent(event);
    }
    void applyTransformation() override
    {
        if (throwInRepaint)
            throw Exception(QStringLiteral("repaint broke"), zel::Exception::SeverityError);
        Box3d::applyTransformation();
    }
    // The handler as Qt calls it, past the gesture filter of the application.
    bool deliver(QEvent* e) { return event(e); }
    int partBuilds = 0;
    int probeBuilds = 0;
    bool throwInRepaint = false;
    QList<double> zooms;
    bool throwInGesture = false;
};

class Box : public SceneFixture
{
protected:
    void change(const std::function<void(config::Part*)>& edit)
    {
        // The transaction ends on return, but its change notices are queued: a test has to call
        // deliver() before it looks at the box's requests.
        Transaction guard;
        edit(mFile->config()->part());
    }
    config::File* mFile = nullptr;
};

} // namespace

TEST_F(Box, ConnectsOnceAndAgainAfterAFailure)
{
    mFile = sceneFile(QStringLiteral("box.utcfg"));
    CountingBox box;
    // An unknown name must leave the box unconnected with an empty file name. Otherwise the next
    // connect would be ignored, as the one to "other" is once the box has its file.
    const QString log = logOf([&] { box.connetToConfig(QStringLiteral("nothere")); });
    EXPECT_TRUE(log.contains(QStringLiteral("Box3d::connetToConfig failed... "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("nothere"))) << log.toStdString();
    EXPECT_FALSE(box.isConnected());
    EXPECT_EQ(box.fileName(), QString());
    box.connetToConfig(QStringLiteral("box.utcfg"));
    EXPECT_TRUE(box.isConnected());
    box.connetToConfig(QStringLiteral("other"));
    EXPECT_EQ(box.fileName(), QStringLiteral("box.utcfg"));
}

TEST_F(Box, ChangesBecomeRequestsAndOnePaintRebuildsOnce)
{
    mFile = sceneFile(QStringLiteral("box.utcfg"));
    CountingBox box;
    box.connetToConfig(QStringLiteral("box.utcfg"));
    struct Case {
        const char* what;
        std::function<void(config::Part*)> edit;
        bool part;
        bool probes;
    };
    // The two flags are the requests an edit should raise: a new thickness asks for the part and
    // the probes, a new haz for the part alone.
    const Case cases[] = {
        {"thickness", [](config::Part* p) { p->thickness()->setValue(31.0); }, true, true},
        {"haz", [](config::Part* p) { p->haz()->setValue(7.0); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Painting first clears the requests left by the connection or the previous case, so the
        // flags read below come from this edit alone.
        box.paint();
        change(c.edit);
        deliver();
        EXPECT_EQ(box.isPartRefreshRequested(), c.part);
        EXPECT_EQ(box.isProbesRefreshRequested(), c.probes);
    }
    box.paint();
    box.partBuilds = 0;
    // Three requests before a paint collapse into one flag. The first paint rebuilds and clears it
    // and the second finds nothing to do, which gives 1 and not 3 or 2.
    for (int i = 0; i < 3; ++i)
        box.refreshPart();
    box.paint();
    box.paint();
    EXPECT_EQ(box.partBuilds, 1);
}

TEST_F(Box, TheLegendNamesTheUnit)
{
    mFile = sceneFile(QStringLiteral("box.utcfg"));
    CountingBox box;
    box.connetToConfig(QStringLiteral("box.utcfg"));
    // Raised by hand so that the first case has a pending request whether or not setting metric
    // units changes the preference.
    box.refreshLegend();
    const struct {
        bool imperial;
        const char* text;
    } cases[] = {{false, "Units:mm"}, {true, "Units:in"}};
    for (const auto& c : cases) {
        setImperial(c.imperial);
        deliver();
        EXPECT_TRUE(box.isLegendRefreshRequested());
        box.paint();
        ASSERT_EQ(box.legend()->entryCount(), 1);
        EXPECT_EQ(box.legend()->textLabels().last()->text(), QString::fromLatin1(c.text));
        EXPECT_FALSE(box.legendImage().isNull());
        EXPECT_FALSE(box.isLegendRefreshRequested());
    }
}

TEST_F(Box, PinchZoomsAndHoldsTheFlagUntilItEnds)
{
    CountingBox box;
    struct Step {
        bool scaleChanged;
        double scale;
        bool finished;
        bool pinching;
    };
    // Only a step with a changed scale zooms, which leaves 1.2, 0.9 and 1.5 in the list. The first
    // step shows that a gesture without such a change doesn't set the flag, the last that one
    // event can both zoom and end the pinch.
    const Step steps[] = {{false, 1.0, false, false}, {true, 1.2, false, true}, {true, 0.9, false, true},
                          {false, 1.0, true, false},  {true, 1.5, true, false}};
    for (const Step& s : steps)
    {
        box.applyPinch(s.scaleChanged, s.scale, s.finished);
        EXPECT_EQ(box.isPinching(), s.pinching);
    }
    EXPECT_EQ(box.zooms, (QList<double>{1.2, 0.9, 1.5}));
    box.setInteractionFlag();
    EXPECT_TRUE(box.isPinching());
    box.clearInteractionFlag();
    EXPECT_FALSE(box.isPinching());
}

TEST_F(Box, AnExceptionInAnEventHandlerIsLoggedAndTheBoxGoesOn)
{
    CountingBox box;
    box.throwInGesture = true;
    QGestureEvent event({});
    // event() still has to return true although the handler threw: the exception ends in the log
    // and doesn't travel on into Qt.
    QString log = logOf([&] { EXPECT_TRUE(box.deliver(&event)); });
    EXPECT_TRUE(log.contains(QStringLiteral("Box3d::event failed... gesture broke"))) << log.toStdString();
    box.throwInRepaint = true;
    QEvent language(QEvent::LanguageChange);
    log = logOf([&] { QCoreApplication::sendEvent(&box, &language); });
    EXPECT_TRUE(log.contains(QStringLiteral("Box3d::changeEvent failed... repaint broke"))) << log.toStdString();
    // A refresh slot keeps its request when the repaint request fails.
    log = logOf([&] { box.refreshPart(); });
    EXPECT_TRUE(log.contains(QStringLiteral("Box3d::refreshPart failed... repaint broke"))) << log.toStdString();
    EXPECT_TRUE(box.isPartRefreshRequested());
    box.throwInRepaint = false;
    box.refreshProbes();
    EXPECT_TRUE(box.isProbesRefreshRequested());
}

TEST(TerrainStyle, TurnsSnapAndLevelOut)
{
    struct Case {
        const char* what;
        double elevationBefore;
        double a;
        double e;
        double azimuthAfter; // of the camera's orientation, degrees
        double elevationAfter;
    };
    // Camera on +z looking at the origin: orientation (0, 0, 0). Near a
    // snapped side a turn collects until it leaves the side, and every
    // other turn keeps 1.5 degrees off it.
    const Case cases[] = {
        {"a large turn goes through", 0, 30, 0, 30, 0},
        {"a small turn is held at the side", 0, 1, 0, 0, 0},
        {"a tilt alone moves off the side", 0, 0, 20, 1.5, 20},
        {"close to level the view levels out exactly", 0.5, 0, 0.3, 1.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The accumulator is shared by all calls, whatever the camera: the 1 degree held back in
        // the second case would otherwise count towards the third one's turn.
        InteractorStyleTerrain::azimuthAccumulator() = 0;
        vtkNew<vtkCamera> camera;
        camera->SetPosition(0, 0, 100);
        camera->SetFocalPoint(0, 0, 0);
        camera->SetViewUp(0, 1, 0);
        camera->Elevation(c.elevationBefore);
        // Elevation() moves the camera but leaves its view-up vector alone, so the vector is made
        // perpendicular to the view again before the turn.
        camera->OrthogonalizeViewUp();
        InteractorStyleTerrain::turnCamera(camera, c.a, c.e);
        const double* o = camera->GetOrientation();
        // The orientation's y angle runs against the azimuth, hence the minus. With a tolerance of
        // 0.001, the last case passes only if the view snaps to level, not if it merely moves by
        // 0.3 from its 0.5 degrees.
        EXPECT_NEAR(-o[1], c.azimuthAfter, 1e-3);
        EXPECT_NEAR(o[0], c.elevationAfter, 1e-3);
    }
}

#include "tst_box3d.moc"
