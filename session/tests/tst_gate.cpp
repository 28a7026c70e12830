// Gates (flanks, trigger reference, alarm, legacy documents) and the
// computed cursor leaves: extractor flag, velocity, travel mode, dual
// polarity, gate width and 3D length.
#include "cursorfixture.h"

#include "config/geometry/part.h"
#include "config/prefs.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scangainleaves.h"
#include "paramsys/paramdoc.h"

#include <QDomDocument>

#include <algorithm>
#include <cmath>

namespace sessiontest {
namespace {

using session::Gate;
using Alarm = enums::GateAlarmState;
using Trigger = enums::GateTriggerReferenceType;

class Gates : public CursorFixture
{
protected:
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("cscan"), VT::CScan, sectorial());
    }
    QString owner() const { return mView->objectName(); }
    static double path(CursorPos* p)
    {
        Transaction guard(true);
        return p->metalPath()->value().value();
    }
    static void setPath(CursorPos* p, double v)
    {
        Transaction guard;
        p->metalPath()->setValue(datatype::TravelLength(v));
    }
    static double width(Cursor* c)
    {
        Transaction guard(true);
        return c->cursorWidth()->value().value();
    }
    void setRectification(enums::Scan::SignalRectification::E r)
    {
        Transaction guard;
        sectorial()->gain().signalRectification()->setValue(enums::Scan::SignalRectification::Value(r));
    }
    session::View2dData* mView = nullptr;
};

TEST_F(Gates, AGateHasItsClassAndTheDefaultsOfItsKind)
{
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
    Gate* ift = addGate(QStringLiteral("ift"), CT::IFTGate, owner(), 2);
    Gate* box = addGate(QStringLiteral("box"), CT::Box, owner(), 4);
    Transaction guard;
    EXPECT_EQ(gate->className(), QStringLiteral("session::Gate"));
    EXPECT_EQ(gate->classTag(), Cursor::staticClassTag() + QStringLiteral("[session::Gate]"));
    EXPECT_EQ(gate->polymorphicType(), 1);
    EXPECT_EQ(Gate::classNameOf(enums::Cursors::Type::Value(enums::Cursors::Type::Gate)),
        QStringLiteral("session::Gate"));
    EXPECT_EQ(gate->triggeredBy()->value().toInt(), int(Trigger::Peak));
    EXPECT_EQ(gate->gateAlarm()->value().toInt(), int(Alarm::Alarm1On));
    EXPECT_TRUE(gate->triggeredBy()->isUiEnabled());
    EXPECT_TRUE(gate->gateAlarm()->isApplicable());
    EXPECT_EQ(ift->triggeredBy()->value().toInt(), int(Trigger::LeadingFlank));
    EXPECT_EQ(ift->gateAlarm()->value().toInt(), int(Alarm::Off));
    EXPECT_FALSE(ift->triggeredBy()->isUiEnabled());
    EXPECT_TRUE(ift->gateAlarm()->isApplicable());
    EXPECT_FALSE(box->gateAlarm()->isApplicable());
    for (Gate* g : { gate, ift, box })
        EXPECT_FALSE(g->gateAlarm()->isShown());
    // The flanks are not found until the view layer writes them.
    QString reason = QStringLiteral("");
    EXPECT_EQ(gate->flank()->checkValue(reason), 0);
    EXPECT_EQ(gate->rawFlank()->checkValue(reason), 0);
}

TEST_F(Gates, AVersionOneAlarmLoadsAsAlarmOne)
{
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 0);
    struct Case
    {
        const char* version;
        const char* stored;
        int expected;
    } const cases[] = {
        { nullptr, "Inverted", Alarm::Alarm1Inverted },
        { nullptr, "On", Alarm::Alarm1On },
        { nullptr, "Off", Alarm::Off },
        { nullptr, "Alarm 2 On", Alarm::Alarm2On },
        // A version-2 element is read as it is: "On" is no alarm state.
        { "2", "On", Alarm::Alarm2Inverted },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Transaction guard;
        gate->gateAlarm()->setValue(Alarm::Value(Alarm::Alarm2Inverted));
        QDomDocument dom;
        QDomElement e = dom.createElement(QStringLiteral("g"));
        if (c.version)
            e.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        QDomElement alarm = dom.createElement(QStringLiteral("gateAlarm"));
        alarm.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.stored));
        e.appendChild(alarm);
        logOf([&] { gate->loadXml(e); });
        EXPECT_EQ(gate->gateAlarm()->value().toInt(), c.expected);
        // The caller's element is not rewritten.
        EXPECT_EQ(e.firstChildElement(QStringLiteral("gateAlarm")).attribute(QStringLiteral("leafValue")),
            QLatin1String(c.stored));
    }
}

TEST_F(Gates, ASavedGateCarriesVersionTwo)
{
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
    param::ParamDoc doc;
    Transaction guard;
    const QDomElement e = gate->saveXml(doc);
    EXPECT_EQ(e.attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_EQ(e.attribute(QStringLiteral("class")), QStringLiteral("session::Gate"));
}

TEST_F(Gates, TheExtractorFlagFollowsTheViewsGateSelections)
{
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
    Transaction guard;
    EXPECT_FALSE(gate->isExtractor()->value().value());
    // A view made after the gate, whose data gate is gone and whose
    // reference gate is this one.
    session::View2dData* second = addView(QStringLiteral("second"), VT::CScan, sectorial());
    EXPECT_FALSE(gate->isExtractor()->value().value());
    Gate* gone = addGate(QStringLiteral("gone"), CT::Gate, owner(), 2);
    ASSERT_TRUE(second->masterCursor()->setValue(BaseType<QString>(gone->objectName())));
    session()->cursors()->removeChild(gone);
    Transaction::finish();
    ASSERT_TRUE(second->referenceCursor()->setValue(BaseType<QString>(gate->objectName())));
    EXPECT_TRUE(gate->isExtractor()->value().value());
    ASSERT_TRUE(second->referenceCursor()->setValue(BaseType<QString>()));
    EXPECT_FALSE(gate->isExtractor()->value().value());
    ASSERT_TRUE(mView->masterCursor()->setValue(BaseType<QString>(gate->objectName())));
    EXPECT_TRUE(gate->isExtractor()->value().value());

    // Views removed from the middle of the list, and views made after them,
    // are still followed.
    ASSERT_TRUE(mView->masterCursor()->setValue(BaseType<QString>()));
    session::View2dData* third = addView(QStringLiteral("third"), VT::CScan, sectorial());
    session()->views()->removeChild(second);
    Transaction::finish();
    session::View2dData* fourth = addView(QStringLiteral("fourth"), VT::CScan, sectorial());
    EXPECT_FALSE(gate->isExtractor()->value().value());
    for (session::View2dData* view : {third, fourth}) {
        ASSERT_TRUE(view->masterCursor()->setValue(BaseType<QString>(gate->objectName())));
        EXPECT_TRUE(gate->isExtractor()->value().value());
        ASSERT_TRUE(view->masterCursor()->setValue(BaseType<QString>()));
        EXPECT_FALSE(gate->isExtractor()->value().value());
    }
}

TEST_F(Gates, ASelectionTellsOnlyTheCursorsItNamesAndARollbackRestoresTheirFlags)
{
    Gate* a = addGate(QStringLiteral("a"), CT::Gate, owner(), 2);
    Gate* b = addGate(QStringLiteral("b"), CT::Gate, owner(), 2);
    session::View2dData* second = addView(QStringLiteral("second"), VT::CScan, sectorial());
    const auto flags = [&] {
        Transaction guard(true);
        return std::make_pair(a->isExtractor()->value().value(), b->isExtractor()->value().value());
    };
    EXPECT_EQ(flags(), std::make_pair(false, false));
    {
        // A cursor that no selection names before or after is not touched.
        Transaction guard;
        ASSERT_TRUE(mView->masterCursor()->setValue(BaseType<QString>(a->objectName())));
        EXPECT_TRUE(Transaction::isAffected(a->isExtractor()));
        EXPECT_FALSE(Transaction::isAffected(b->isExtractor()));
    }
    EXPECT_EQ(flags(), std::make_pair(true, false));
    {
        // Named by two views: it stays an extractor while either holds it.
        Transaction guard;
        ASSERT_TRUE(second->referenceCursor()->setValue(BaseType<QString>(a->objectName())));
        ASSERT_TRUE(mView->masterCursor()->setValue(BaseType<QString>(b->objectName())));
    }
    EXPECT_EQ(flags(), std::make_pair(true, true));
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    {
        // The flags read inside a refused transaction come back with it.
        Transaction guard;
        ASSERT_TRUE(second->referenceCursor()->setValue(BaseType<QString>(b->objectName())));
        EXPECT_EQ(a->isExtractor()->value().value(), false);
        prefs->halfSkip.setValue(BaseType<unsigned int>(0u));
    }
    EXPECT_EQ(flags(), std::make_pair(true, true));
    {
        Transaction guard;
        ASSERT_TRUE(second->referenceCursor()->setValue(BaseType<QString>()));
    }
    EXPECT_EQ(flags(), std::make_pair(false, true));
    // A view that leaves the list takes its selections with it.
    {
        Transaction guard;
        session()->views()->removeChild(mView);
        mView = nullptr;
    }
    EXPECT_EQ(flags(), std::make_pair(false, false));
}

TEST_F(Gates, TravelModeAndVelocityComeFromTheScanExceptOnAnInterfaceGate)
{
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
    Gate* ift = addGate(QStringLiteral("ift"), CT::IFTGate, owner(), 2);
    Cursor* nowhere = addCursor(QStringLiteral("n"), CT::Cartesian, QStringLiteral("missing"), 0);
    Transaction guard;
    EXPECT_EQ(gate->travelMode()->value().toInt(), sectorial()->paths().travelMode()->value().toInt());
    EXPECT_EQ(ift->travelMode()->value().toInt(), int(enums::TravelMode::FullTime));
    EXPECT_DOUBLE_EQ(gate->velocity()->value().value(), sectorial()->paths().velocity()->value().value());
    // Without a scan neither has a value.
    nowhere->velocity()->value();
    EXPECT_TRUE(nowhere->velocity()->isDirty());
    nowhere->travelMode()->value();
    EXPECT_TRUE(nowhere->travelMode()->isDirty());
}

TEST_F(Gates, DualPolarityIsShownOnlyForUnrectifiedGatesAndBoxes)
{
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
    Cursor* box = addCursor(QStringLiteral("b"), CT::Box, owner(), 4);
    Cursor* freehand = addCursor(QStringLiteral("f"), CT::Freehand, owner(), 2);
    Cursor* nowhere = addCursor(QStringLiteral("n"), CT::Gate, QStringLiteral("missing"), 2);
    setRectification(enums::Scan::SignalRectification::None);
    {
        Transaction guard(true);
        EXPECT_TRUE(gate->isAbsoluteTriggered()->isShown());
        EXPECT_TRUE(box->isAbsoluteTriggered()->isShown());
        EXPECT_FALSE(freehand->isAbsoluteTriggered()->isApplicable());
        EXPECT_FALSE(freehand->isAbsoluteTriggered()->isShown());
        EXPECT_FALSE(nowhere->isAbsoluteTriggered()->isShown());
        EXPECT_TRUE(gate->isAbsoluteTriggered()->value().value());
    }
    setRectification(enums::Scan::SignalRectification::Full);
    Transaction guard(true);
    EXPECT_FALSE(gate->isAbsoluteTriggered()->isShown());
    EXPECT_FALSE(box->isAbsoluteTriggered()->isShown());
}

TEST_F(Gates, TheGateWidthFollowsThePointsAndMovesTheEnd)
{
    {
        Transaction guard;
        sectorial()->paths().rangePath()->setValue(datatype::TravelLength(20.0)); // stop path 30
    }
    Gate* gate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
    CursorPos* start = point(gate, 0);
    CursorPos* end = point(gate, 1);
    {
        Transaction guard;
        start->calculateFromUTPos(10, 5);
        end->calculateFromUTPos(20, 5);
    }
    // A path goes to the nearest sample: within half a sample of it.
    double half = 0.0;
    {
        Transaction guard(true);
        half = config::SampleAxis::of(sectorial()).spacing() / 2.0 + 1e-9;
    }
    setPath(start, 10.0);
    setPath(end, 25.0);
    ASSERT_NEAR(path(start), 10.0, half);
    ASSERT_NEAR(path(end), 25.0, half);
    EXPECT_NEAR(width(gate), path(end) - path(start), 1e-9);
    const double first = path(start);
    {
        Transaction guard;
        // As far as the stop path, 30 mm.
        EXPECT_NEAR(gate->cursorWidth()->max().value(), 30.0 - first, 1e-9);
        gate->cursorWidth()->setValue(datatype::TravelLength(40.0));
    }
    // The end on the last sample within the stop path, never past it, and
    // the width what lies between the points.
    EXPECT_LE(path(end), 30.0);
    EXPECT_GT(path(end), 30.0 - 2.0 * half);
    EXPECT_NEAR(width(gate), path(end) - first, 1e-9);
    EXPECT_EQ(path(start), first);

    // One point: the width is whatever is set.
    Gate* one = addGate(QStringLiteral("one"), CT::Gate, owner(), 1);
    Gate* three = addGate(QStringLiteral("three"), CT::Gate, owner(), 3);
    Transaction guard;
    EXPECT_EQ(one->cursorWidth()->max().value(), 1e9);
    EXPECT_EQ(three->cursorWidth()->max().value(), 1e9);
    EXPECT_TRUE(one->cursorWidth()->setValue(datatype::TravelLength(500.0)));
    EXPECT_EQ(one->cursorWidth()->value().value(), 500.0);
}

// A new velocity moves a gate's points along its beam; an end past the
// stop path cuts the width there. Saved and opened again, the gate is as
// valid as it was: its width is its points', cut against the start where
// the opened file places it.
TEST_F(Gates, AWidthCutByANewVelocityIsValidInTheReopenedFile)
{
    auto* ascan = addView(QStringLiteral("ascan"), VT::AScan, sectorial());
    {
        Transaction guard;
        sectorial()->paths().startPath()->setValue(datatype::TravelLength(0.0));
        sectorial()->paths().rangePath()->setValue(datatype::TravelLength(60.0));
    }
    // The width shown is the points' up to the stop path, and within its
    // own maximum.
    const auto check = [](Gate* g) {
        Transaction guard(true);
        const double start = g->startPoint()->metalPath()->value().value();
        const double end = g->endPoint()->metalPath()->value().value();
        const double stop = g->scan()->paths().stopPath()->value().value();
        EXPECT_NEAR(g->cursorWidth()->value().value(), std::min(end, stop) - start, 1e-9);
        QString reason(QLatin1String(""));
        EXPECT_EQ(g->cursorWidth()->uiLeaf()->checkValue(reason), 2) << reason.toStdString();
        return end > stop;
    };
    config::Part::LongWaveVelocity* velocity = config()->part()->longWaveVelocity();
    double original = 0.0;
    {
        Transaction guard(true);
        original = velocity->value().value();
    }
    // Velocities whose samples fall either side of the stop path.
    for (double factor : { 1.0324, 1.0327, 1.0331, 1.0336 }) {
        SCOPED_TRACE(factor);
        Gate* gate = addGate(QStringLiteral("g%1").arg(factor), CT::Gate, ascan->objectName(), 2);
        {
            Transaction guard;
            velocity->setValue(datatype::Velocity(original));
            point(gate, 0)->calculateFromUTPos(10, 15);
            point(gate, 1)->calculateFromUTPos(20, 15);
        }
        setPath(point(gate, 0), 54.01);
        setPath(point(gate, 1), 59.90);
        {
            Transaction guard;
            velocity->setValue(datatype::Velocity(original * factor));
        }
        EXPECT_TRUE(check(gate)) << "the end did not pass the stop path";

        // As a layout keeps the gate and restores it over the one its view
        // makes anew.
        QDomDocument saved;
        {
            Transaction guard(true);
            param::ParamDoc doc;
            doc.appendChild(gate->saveXml(doc));
            saved.setContent(doc.toString());
        }
        setPath(point(gate, 0), 10.0);
        setPath(point(gate, 1), 20.0);
        {
            Transaction guard;
            param::ParamDoc(saved, 0).restore(gate);
        }
        // Restored, the end stops within the range, on its last sample.
        EXPECT_FALSE(check(gate)) << "the restored end passed the stop path";
    }
}

TEST_F(Gates, AFreehandLengthIsTheDistanceOfItsTwoPoints)
{
    Cursor* freehand = addCursor(QStringLiteral("f"), CT::Freehand, owner(), 2);
    Cursor* three = addCursor(QStringLiteral("t"), CT::Freehand, owner(), 3);
    Transaction guard;
    point(freehand, 0)->calculateFromUTPos(20, 3);
    point(freehand, 1)->calculateFromUTPos(90, 12);
    for (int i = 0; i < 3; ++i)
        point(three, i)->calculateFromUTPos(20 + 30 * i, 3 + i);
    CursorPos* a = point(freehand, 0);
    CursorPos* b = point(freehand, 1);
    const double expected = std::hypot(std::hypot(b->xWorld()->value().value() - a->xWorld()->value().value(),
                                           b->yWorld()->value().value() - a->yWorld()->value().value()),
        b->zWorld()->value().value() - a->zWorld()->value().value());
    ASSERT_GT(expected, 1.0);
    EXPECT_NEAR(freehand->abs3dLength()->value().value(), expected, 1e-5 * expected);
    EXPECT_NEAR(freehand->cursorWidth()->value().value(), expected, 1e-5 * expected);
    EXPECT_EQ(three->abs3dLength()->value().value(), 0.0);
    // A moved point moves the length.
    b->calculateFromUTPos(60, 12);
    EXPECT_LT(freehand->abs3dLength()->value().value(), expected);
}

} // namespace
} // namespace sessiontest
