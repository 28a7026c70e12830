// The scene objects' placement, actor transforms, visibility tags and
// refresh protocol, and the dimension annotations.
#include "scenefixture.h"

#include "i3d/measureguidelinevtk.h"
#include "i3d/measurementsvtk.h"
#include "i3d/multiobjmeasurevtk.h"

#include <QSignalSpy>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <stdexcept>

using namespace scenetest;
using namespace zel::i3d;

namespace {

// A multi-actor object whose rebuild counts, and may throw.
class CountingObject : public MultiObjMeasureVTK
{
public:
    // `labels` is the number of dimension entries the object owns. With one entry the actor list
    // grows by five: a text, an anchor and three guide lines.
    explicit CountingObject(int labels = 0) : MultiObjMeasureVTK(labels) {}
    // Rebuilds on behalf of prePaint(). The count goes up before a throw, so a failed rebuild is
    // counted as well.
    bool refresh() override
    {
        ++rebuilds;
        // The two failure modes differ in type: 1 throws the project's own exception, 2 a standard
        // one. A handler that knew only one of them would let the other escape.
        if (failWith == 1)
            throw Exception(QStringLiteral("broken part"), zel::Exception::SeverityError);
        if (failWith == 2)
            throw std::runtime_error("out of memory");
        return true;
    }
    // Fails in the same two ways but leaves `rebuilds` alone, so the counter speaks for full
    // rebuilds only.
    bool lightRefresh() override
    {
        if (failWith == 1)
            throw Exception(QStringLiteral("broken weld"), zel::Exception::SeverityError);
        if (failWith == 2)
            throw std::runtime_error("bad alloc");
        return true;
    }
    vtkActor* plain() { return createActor(); }
    vtkActor* transformed()
    {
        // The actor must be created first, since lastFilter() then returns the filter that belongs
        // to it. The sphere source may go out of scope afterwards: the pipeline connection keeps a
        // reference to it.
        vtkActor* a = createTransformedActor();
        vtkNew<vtkSphereSource> s;
        s->SetCenter(0, 0, 0);
        s->SetRadius(1);
        lastFilter()->SetInputConnection(s->GetOutputPort());
        return a;
    }
    int rebuilds = 0;
    int failWith = 0;
};

// Sends a point through the prop's own matrix, which is where applyTransformation() shows its
// effect. The fourth coordinate of 1 lets the translation act on the point.
QVector3D mapped(vtkProp3D* prop, const QVector3D& p)
{
    vtkNew<vtkMatrix4x4> m;
    prop->GetMatrix(m);
    const double in[4] = {p.x(), p.y(), p.z(), 1};
    double out[4];
    m->MultiplyPoint(in, out);
    return QVector3D(float(out[0]), float(out[1]), float(out[2]));
}

// Sends a point through an actor's transform instead. That transform moves the geometry ahead of
// the mapper, so the prop's matrix tells nothing about it.
QVector3D mappedByTransform(vtkTransform* t, const QVector3D& p)
{
    double out[3];
    // The temporary array lives until the end of the full expression, so its pointer stays valid
    // during the call.
    t->TransformPoint(std::array<double, 3>{p.x(), p.y(), p.z()}.data(), out);
    return QVector3D(float(out[0]), float(out[1]), float(out[2]));
}

// Compares per coordinate with a tolerance, because rotations by 90 degrees leave rounding
// residues where the exact result is 0.
void expectNear(const QVector3D& a, const QVector3D& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
    EXPECT_NEAR(a.z(), b.z(), tolerance);
}

} // namespace

// slotRefresh() only records a request; the rebuild waits for prePaint(). The first prePaint()
// returns true and consumes the request, so the second returns false, and two requests end in one
// rebuild.
TEST(SceneObject, RequestsBetweenTwoPaintsGiveOneRebuild)
{
    CountingObject object;
    QSignalSpy applied(&object, &ObjectVTK::transformationApplied);
    object.slotRefresh();
    object.slotRefresh();
    EXPECT_EQ(applied.count(), 2); // each request asks for a paint
    EXPECT_TRUE(object.prePaint());
    EXPECT_FALSE(object.prePaint());
    EXPECT_EQ(object.rebuilds, 1);
}

TEST(SceneObject, PlacesItsPropByPositionRotationAndOrigin)
{
    CountingObject object;
    vtkActor* actor = object.plain();
    object.setTransformation(QVector3D(10, 0, 0), QVector3D(90, 0, 0), QVector3D(0, 0, 0));
    object.applyTransformation();
    // A turn of 90 degrees about x takes (0, 1, 0) to (0, 0, 1); the position then adds 10 in x.
    // Translating before turning would give the same point here, which is why the origin case
    // below is needed too.
    expectNear(mapped(actor, QVector3D(0, 1, 0)), QVector3D(10, 0, 1));
    // Again without a change: the undo and redo of the rotation cancel.
    object.applyTransformation();
    expectNear(mapped(actor, QVector3D(0, 1, 0)), QVector3D(10, 0, 1));
    // The origin lands on the position and the turn is about it.
    object.setTransformation(QVector3D(0, 0, 0), QVector3D(0, 0, 90), QVector3D(1, 0, 0));
    object.applyTransformation();
    expectNear(mapped(actor, QVector3D(1, 0, 0)), QVector3D(0, 0, 0));
    // Relative to the origin (1, 0, 0) the point is (1, 0, 0); 90 degrees about z makes it (0, 1,
    // 0), and the position adds nothing.
    expectNear(mapped(actor, QVector3D(2, 0, 0)), QVector3D(0, 1, 0));
}

// Uses the separate setters and leaves the position at its default. The result must equal that of
// setTransformation() with a zero position, and the prop is checked only after
// applyTransformation().
TEST(SceneObject, TheOriginAloneMovesThePivot)
{
    CountingObject object;
    vtkActor* actor = object.plain();
    object.setRotation(QVector3D(0, 0, 90));
    object.setOrigin(QVector3D(1, 0, 0));
    EXPECT_EQ(object.origin(), QVector3D(1, 0, 0));
    EXPECT_EQ(object.rotation(), QVector3D(0, 0, 90));
    object.applyTransformation();
    expectNear(mapped(actor, QVector3D(1, 0, 0)), QVector3D(0, 0, 0));
    expectNear(mapped(actor, QVector3D(2, 0, 0)), QVector3D(0, 1, 0));
}

// Separates two mechanisms: transformActors() and transformActor() change an actor's own
// transform, while the placement changes the matrix of the prop. The actor index follows the order
// of creation, here a0, a1, a2.
TEST(SceneObject, ActorTransformsFollowTheirFlags)
{
    CountingObject object;
    vtkActor* a0 = object.transformed();
    vtkActor* a1 = object.transformed();
    vtkActor* a2 = object.plain();
    // The flag has to be cleared before the transformation, since it decides whether that call
    // reaches the actor.
    object.setActorTransformable(1, false);
    object.transformActors(QVector3D(5, 0, 0), QVector3D(), QVector3D());
    expectNear(mappedByTransform(object.actorTransform(0), QVector3D()), QVector3D(5, 0, 0));
    expectNear(mappedByTransform(object.actorTransform(1), QVector3D()), QVector3D(0, 0, 0));
    // The same transformation twice moves twice.
    object.transformActor(0, QVector3D(5, 0, 0), QVector3D(), QVector3D());
    expectNear(mappedByTransform(object.actorTransform(0), QVector3D()), QVector3D(10, 0, 0));
    // An actor of createActor() has no transform: no effect, no crash.
    object.transformActor(2, QVector3D(5, 0, 0), QVector3D(), QVector3D());
    EXPECT_FALSE(object.actorTransform(2));
    // The placement skips actor 1 and moves the plain actor 2.
    object.setPosition(QVector3D(0, 3, 0));
    object.applyTransformation();
    expectNear(mapped(a2, QVector3D()), QVector3D(0, 3, 0));
    expectNear(mapped(a1, QVector3D()), QVector3D(0, 0, 0));
    expectNear(mapped(a0, QVector3D()), QVector3D(0, 0, 0)); // moved through its transform only
    // Clears what the two calls have accumulated, 5 + 5 = 10 in x, and returns the transform to
    // the identity.
    object.resetActorTransform(0);
    expectNear(mappedByTransform(object.actorTransform(0), QVector3D()), QVector3D(0, 0, 0));
}

TEST(SceneObject, VisibilityAndWireframeTags)
{
    // Without any actor there is nothing to hide, so the object still reports itself visible.
    CountingObject empty;
    empty.setVisible(false);
    EXPECT_TRUE(empty.isVisible());

    CountingObject object;
    vtkActor* solid = object.plain();
    vtkActor* other = object.plain();
    // The specular power serves as a tag on the actor: with 5.0 it keeps its surface in wireframe
    // mode, with 5.1 it switches. Changing this value for a different shine would therefore change
    // the behaviour too.
    solid->GetProperty()->SetSpecularPower(5.0);
    other->GetProperty()->SetSpecularPower(5.1);
    object.setWireframe(true);
    EXPECT_EQ(solid->GetProperty()->GetRepresentation(), VTK_SURFACE);
    EXPECT_EQ(other->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
    object.setWireframe(false);
    EXPECT_EQ(other->GetProperty()->GetRepresentation(), VTK_SURFACE);
    object.setVisible(false);
    EXPECT_FALSE(object.isVisible());
    EXPECT_FALSE(other->GetVisibility());
}

TEST(SceneObject, OwnActorsComeBeforeTheDimensionsAndOnlyTheyMoveWhenDimensionsStay)
{
    CountingObject object(1);
    vtkActor* own = object.transformed();
    const auto all = object.actors();
    ASSERT_EQ(all.size(), 1 + 2 + 3); // own, text and anchor, three guide lines
    EXPECT_EQ(all.first().Get(), own);
    // Must be set before the move, because it decides whether transformActors() passes the
    // movement on to the dimensions.
    object.setMeasurementsFollow(false);
    object.transformActors(QVector3D(10, 0, 0), QVector3D(), QVector3D());
    expectNear(mappedByTransform(object.actorTransform(0), QVector3D()), QVector3D(10, 0, 0));
    expectNear(mappedByTransform(object.measurements()->actorTransform(1), QVector3D()), QVector3D(0, 0, 0));
}

// Neither kind of exception may leave a slot or prePaint(), as Qt's event loop and the paint code
// are no place to catch it. The failure has to end up in the log instead.
TEST(SceneObject, ExceptionsStopAtTheSlots)
{
    struct Case {
        int failWith;
        const char* message;
    };
    const Case cases[] = {{1, "broken"}, {2, "out of memory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failWith);
        // A fresh object per case, so no request or failure mode carries over from the one before.
        CountingObject object;
        object.failWith = c.failWith;
        object.slotRefresh();
        // The rebuild, and with it the throw, happens here and not in slotRefresh(). prePaint()
        // still returns true after a failure, since there was a request to handle.
        QString log = logOf([&] { EXPECT_TRUE(object.prePaint()); });
        EXPECT_TRUE(log.contains(QStringLiteral("failed... "))) << log.toStdString();
        // The request is consumed: one failure, one line, no loop.
        log = logOf([&] { EXPECT_FALSE(object.prePaint()); });
        EXPECT_TRUE(log.isEmpty());
        // The light refresh runs inside the slot itself, without waiting for a paint, so its log
        // line appears during this call.
        log = logOf([&] { object.slotLightRefresh(); });
        EXPECT_TRUE(log.contains(QStringLiteral("::slotLightRefresh failed... "))) << log.toStdString();
    }
}

class Measurements : public SceneFixture
{
};

TEST_F(Measurements, DistanceTextsInTheUserUnit)
{
    MeasurementsVTK m(2);
    m.setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0, 0);
    EXPECT_EQ(m.text(0), QStringLiteral("10.00"));
    m.setDistance(1, QVector3D(0, 0, 0), QVector3D(12.5, 0, 0), QVector3D(0, 5, 0), true, 50, 0);
    EXPECT_EQ(m.text(1), QStringLiteral("0.25%"));
    setImperial(true);
    m.setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0, 0);
    // 10 mm / 25.4 = 0.3937 inch, shown with three decimals instead of two. The distance is set
    // again after the switch, so that the text is formed in the new unit.
    EXPECT_EQ(m.text(0), QStringLiteral("0.394"));
    // An entry index outside the count does nothing.
    m.setDistance(2, QVector3D(), QVector3D(1, 0, 0), QVector3D(), false, 0, 0);
    m.setLabel(-1, QVector3D(), QStringLiteral("x"), QVector3D());
    // Reading an entry outside the count gives an empty text, just as writing to it has no effect.
    EXPECT_EQ(m.text(2), QString());
}

TEST_F(Measurements, TicksCrossTheDimensionLineAndLabelsLeaveOnlyTheLeader)
{
    struct Case {
        QVector3D offset;
        QVector3D tick;
    };
    // The third offset leans slightly off the y axis. Normalising it would give about (0.01, 1,
    // 0), which the tolerance of 1e-4 rejects: the tick has to follow the dominant axis exactly.
    const Case cases[] = {{QVector3D(0, 5, 0), QVector3D(0, 1, 0)},
                          {QVector3D(5, 0, 0), QVector3D(1, 0, 0)},
                          {QVector3D(0.05f, 5, 0), QVector3D(0, 1, 0)}};
    MeasurementsVTK m(1);
    for (const Case& c : cases) {
        m.setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), c.offset, false, 0, 0);
        MeasureGuideLineVTK* g = m.guide(0);
        // Guide point 2 is the measured start moved by the offset; as the start is the origin, it
        // equals the offset itself.
        expectNear(g->point(2), c.offset);
        expectNear(g->point(4) - g->point(2), c.tick);
        // At the other end of the line, point 7 lies on the opposite side from point 4.
        expectNear(g->point(7) - g->point(3), -c.tick);
    }
    // Reuses the entry that held a dimension. The remaining points must gather at (1, 1, 0) + (10,
    // 10, 10) = (11, 11, 10), or parts of the old dimension would stay on screen beside the
    // leader.
    m.setLabel(0, QVector3D(1, 1, 0), QStringLiteral("R:3.0"), QVector3D(10, 10, 10));
    for (int k = 1; k < 8; ++k)
        expectNear(m.guide(0)->point(k), QVector3D(11, 11, 10));
    expectNear(m.guide(0)->point(0), QVector3D(1, 1, 0));
}

TEST_F(Measurements, PlacementsAroundTheMiddle)
{
    MeasurementsVTK m(2);
    m.setDistance(0, QVector3D(0, 0, 0), QVector3D(0, -10, 0), QVector3D(15, 0, 0), false, 0, 3);
    m.setDistance(1, QVector3D(0, 0, 0), QVector3D(0, -10, 0), QVector3D(15, 0, 0), false, 0, 2);
    double b2[6], at3[3], at2[3];
    // The width and height of the text depend on its font geometry, so they are read from the
    // bounds rather than written down as numbers.
    m.textFollower(1)->GetBounds(b2);
    m.textFollower(0)->GetPosition(at3);
    m.textFollower(1)->GetPosition(at2);
    // The middle of the dimension line is (15, -5, 0): the text of
    // placement 3 starts 1 to its right, that of placement 2 ends 4 to its
    // left, vertically centred.
    EXPECT_NEAR(at3[0], 16, 1e-4);
    EXPECT_NEAR(at3[1], -5, 1e-4);
    EXPECT_NEAR(at2[0] + (b2[1] - b2[0]), 11, 1e-4);
    EXPECT_NEAR(at2[1] + (b2[3] - b2[2]) / 2, -5, 1e-4);
}

TEST_F(Measurements, EachNamedPlacementPutsTheTextAroundTheMiddle)
{
    using Set = void (MeasurementsVTK::*)(const int&, const QVector3D&, const QVector3D&, const QVector3D&,
                                          const bool&, const double&);
    // The text's shift from the middle of the dimension line, in parts of
    // its width w and height v: (xw * w + x, yv * v + y, zv * v + z).
    struct Case {
        const char* name;
        Set set;
        float xw, x, yv, y, zv, z;
    };
    // For a text 4 wide and 1 high, "below" shifts by -0.5 * 4 - 1 = -3 in x and -1 - 1 = -2 in y.
    // The shift in z is also counted in text heights.
    const Case cases[] = {
        {"centred", &MeasurementsVTK::setDistanceCentered, -0.5f, -1, 0, 0, 0, 0},
        {"below", &MeasurementsVTK::setDistanceBelow, -0.5f, -1, -1, -1, 0, 0},
        {"left", &MeasurementsVTK::setDistanceLeft, -1, -4, -0.5f, 0, 0, 0},
        {"right", &MeasurementsVTK::setDistanceRight, 0, 1, 0, 0, 0, 0},
        {"towards +z", &MeasurementsVTK::setDistanceTowardsZ, -0.5f, 0, 0, 0, 1, 2},
        {"towards -z", &MeasurementsVTK::setDistanceAgainstZ, -0.5f, 0, 0, 0, -1, -1},
    };
    MeasurementsVTK m(1);
    // Halfway between (0, 0, 0) and (10, 0, 0), moved by the offset (0, 5, 0).
    const QVector3D middle(5, 5, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (m.*c.set)(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0);
        EXPECT_EQ(m.text(0), QStringLiteral("10.00"));
        double b[6], at[3];
        // The bounds are read after the set call, because they belong to the text it has just
        // written. These followers get no camera in this test, so the extents in x and y are the
        // plain width and height.
        m.textFollower(0)->GetBounds(b);
        m.textFollower(0)->GetPosition(at);
        const double w = b[1] - b[0], v = b[3] - b[2];
        EXPECT_NEAR(at[0] - middle.x(), c.xw * w + c.x, 1e-4);
        EXPECT_NEAR(at[1] - middle.y(), c.yv * v + c.y, 1e-4);
        EXPECT_NEAR(at[2] - middle.z(), c.zv * v + c.z, 1e-4);
    }
    // A placement beyond the six puts the text on the middle.
    m.setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0, 6);
    double at[3];
    m.textFollower(0)->GetPosition(at);
    expectNear(QVector3D(float(at[0]), float(at[1]), float(at[2])), middle);
}

TEST_F(Measurements, TextsFollowTheOwnerAndKeepFacingTheCamera)
{
    CountingObject owner(2);
    MeasurementsVTK* m = owner.measurements();
    vtkNew<vtkCamera> camera;
    camera->SetPosition(30, 40, 200);
    camera->SetFocalPoint(0, 0, 0);
    // A follower turns only towards the camera it has been given, so this precedes the checks on
    // direction.
    for (int i = 0; i < 2; ++i)
        m->textFollower(i)->SetCamera(camera);
    m->setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0, 0);
    m->setLabel(1, QVector3D(0, 0, 0), QStringLiteral("35.0deg"), QVector3D(5, 5, 0));
    // A follower faces the camera when its own z axis points at it.
    const auto facing = [&](int i) {
        vtkNew<vtkMatrix4x4> m4;
        m->textFollower(i)->GetMatrix(m4);
        double at[3];
        m->textFollower(i)->GetPosition(at);
        // The third column of the matrix is the image of the follower's z axis. The product of the
        // two unit vectors is 1 when it points straight at the camera.
        QVector3D axis(float(m4->GetElement(0, 2)), float(m4->GetElement(1, 2)), float(m4->GetElement(2, 2)));
        // Repeats the camera position set above; the two must be changed together.
        QVector3D toCamera(float(30 - at[0]), float(40 - at[1]), float(200 - at[2]));
        return QVector3D::dotProduct(axis.normalized(), toCamera.normalized());
    };
    double before[2][3];
    for (int i = 0; i < 2; ++i)
        m->textFollower(i)->GetPosition(before[i]);
    EXPECT_NEAR(facing(0), 1, 1e-4);
    // Entry 1 is pinned before the owner moves, so one call shows both a following and a staying
    // text.
    m->setEntryTransformable(1, false);
    owner.transformActors(QVector3D(10, 0, 0), QVector3D(), QVector3D());
    double after[2][3];
    for (int i = 0; i < 2; ++i)
        m->textFollower(i)->GetPosition(after[i]);
    EXPECT_NEAR(after[0][0] - before[0][0], 10, 1e-4);
    EXPECT_NEAR(after[0][1], before[0][1], 1e-4);
    EXPECT_NEAR(after[1][0], before[1][0], 1e-4); // this entry stays
    // The text now stands 10 further along x, so the direction to the camera has changed and the
    // follower must have turned with it.
    EXPECT_NEAR(facing(0), 1, 1e-4);
    // Resetting the owner also takes back the shift of its dimensions; entry 0 returns to where it
    // was measured before the move.
    owner.resetActorTransforms();
    m->textFollower(0)->GetPosition(after[0]);
    EXPECT_NEAR(after[0][0], before[0][0], 1e-4);
}

TEST_F(Measurements, HidingTakesTheTextsOutOfCameraFits)
{
    MeasurementsVTK m(2);
    m.setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0, 0);
    m.setVisible(false);
    EXPECT_FALSE(m.textFollower(0)->GetVisibility());
    // A renderer leaves props with this flag off out of its bounds, so a hidden text cannot widen
    // the view when the camera is fitted.
    EXPECT_FALSE(m.textFollower(0)->GetUseBounds());
    m.setVisible(true);
    EXPECT_TRUE(m.textFollower(1)->GetVisibility()); // never set: its empty text shows nothing
    // Hiding a single entry lasts only until its next set call. A caller that wants it to stay
    // hidden has to hide it after setting it.
    m.setEntryVisible(0, false);
    m.setDistance(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 5, 0), false, 0, 0);
    EXPECT_TRUE(m.textFollower(0)->GetVisibility()); // a set operation shows it again
}
