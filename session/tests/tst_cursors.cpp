// Session cursors: construction, the scan lookup, the cursor list, point
// moves with spacing and locks, link chains, and the 2D view entries' gates.
#include "cursorfixture.h"

#include "config/scans/sampleaxis.h"
#include "config/scans/scansamplingleaves.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/peak.h"
#include "session/views/view3dmodel.h"
#include "testsupport/capturedstderr.h"

#include <QDomDocument>

#include <cstring>

namespace sessiontest {
namespace {

// Fixture shared by the tests here: GoogleTest builds a new object per test, so each one starts
// with a single C-scan view named "cscan" over the sectorial scan. Cursors reach a view by its
// object name, which is why the tests pass owner() to addCursor instead of a pointer.
class Cursors : public CursorFixture
{
protected:
    // The base set-up comes first because the view added here refers to the scan that sectorial()
    // returns.
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("cscan"), VT::CScan, sectorial());
    }
    // The travel length of one sample of the sectorial scan.
    // The path from one sample to the next and that of sample 0.
    double sampleStep() const
    {
        // Passing true goes with blocks that only read. The blocks that change values or the tree
        // open the guard without the argument.
        Transaction guard(true);
        return config::SampleAxis::of(sectorial()).spacing();
    }
    double firstSamplePath() const
    {
        Transaction guard(true);
        return config::SampleAxis::of(sectorial()).start();
    }
    QString owner() const { return mView->objectName(); }
    session::View2dData* mView = nullptr;
};

TEST_F(Cursors, LayoutIdsComeInOrderAndANewCursorHasItsDefaults)
{
    Cursor* first = addCursor(QStringLiteral("a"), CT::Master, owner(), 0);
    // The fourth argument is the number of points and the fifth an explicit layout id. Without the
    // fifth the cursor receives the next free running number.
    Cursor* explicitId = addCursor(QStringLiteral("b"), CT::Master, owner(), 0, 7);
    Cursor* second = addCursor(QStringLiteral("c"), CT::Gate, owner(), 0);
    Transaction guard(true);
    const int id = first->layoutId()->value().value();
    EXPECT_GE(id, 1);
    EXPECT_EQ(explicitId->layoutId()->value().value(), 7);
    // An explicit id does not move the running number: if the first cursor got 1, this one gets 2
    // and not 8, although 7 was taken in between.
    EXPECT_EQ(second->layoutId()->value().value(), id + 1);
    EXPECT_EQ(first->uiNameShort(), QStringLiteral("M"));
    EXPECT_EQ(first->longName()->value().value(), QStringLiteral("Unidentified (Master)"));
    EXPECT_EQ(first->color()->value().toInt(), int(enums::Color::Orange));
    EXPECT_TRUE(first->lockOnEncoder()->value().value());
    EXPECT_TRUE(first->isAbsoluteTriggered()->value().value());
    EXPECT_EQ(first->pointQty()->value().value(), 0u);
    EXPECT_EQ(first->className(), QStringLiteral("session::Cursor"));
    EXPECT_EQ(first->typeString(), QStringLiteral("Cursor"));
    EXPECT_EQ(first->peak()->className(), QStringLiteral("session::Peak"));
    QString reason = QStringLiteral("");
    EXPECT_EQ(first->peak()->checkValue(reason), 0);
}

TEST_F(Cursors, TheScanLookupRaisesAndTheTransformsFallBackWithOneLine)
{
    param::Param* view3d = nullptr;
    {
        Transaction guard;
        view3d = session()->views()->addNamedChild(QStringLiteral("model"), QStringLiteral("session::View3dModel"));
    }
    Cursor* on3d = addCursor(QStringLiteral("on3d"), CT::Master, view3d->objectName(), 0);
    // The view name "none" matches no view, whereas on3d names a view that exists but has no scan.
    // The two cases must stay apart, as scan() raises a different exception for each and
    // transform() logs them at different levels.
    Cursor* nowhere = addCursor(QStringLiteral("nowhere"), CT::Master, QStringLiteral("none"), 0);
    Cursor* good = addCursor(QStringLiteral("good"), CT::Master, owner(), 0);
    Transaction guard;
    EXPECT_EQ(good->scan(), sectorial());
    // A try block instead of EXPECT_THROW, since the message and the severity are checked too.
    // ADD_FAILURE reports the case in which scan() returns normally and the handler never runs.
    try {
        on3d->scan();
        ADD_FAILURE() << "no throw";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Scan used by this Position was not found"));
        EXPECT_EQ(e.severity(), 1);
    }
    EXPECT_THROW(nowhere->scan(), param::ChildNotFoundException);
    const param::TransformStack root = param::System::instance()->transform(nullptr);
    // A cursor of a view without a scan belongs in the world: an INFO line,
    // once however often the cursor is drawn. One whose view is missing was
    // logged as an error when it was made: the fallback only repeats that
    // and is a debug line.
    const struct Case {
        Cursor* cursor;
        const char* level; // null: no line at the default level
    } cases[] = {{on3d, "INFO"}, {nowhere, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level ? c.level : "none");
        param::TransformStack stack;
        // Standard output is captured around logOf and joined with what logOf returns, so the
        // search below finds the line whichever stream the logger writes to.
        testing::internal::CaptureStdout();
        const std::string errors = logOf([&] {
            // Repeating the call is what tests the once-only rule: the second search below starts
            // one character after the first hit and must find nothing. The stack of the last round
            // is the one compared with the root transform.
            for (int i = 0; i < 3; ++i)
                stack = c.cursor->transform(nullptr);
        });
        const std::string log = testing::internal::GetCapturedStdout() + errors;
        const std::string line = "zel::session::Cursor::transform(const zel::param::Transform*) const could not "
                                 "route transform to the appropriate scan: ";
        const size_t at = log.find(line);
        EXPECT_EQ(stack.first(), root.first());
        if (!c.level) {
            EXPECT_EQ(at, std::string::npos) << log;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
        // Steps back from the hit to the start of its line, so that the level is compared with the
        // first characters there. Without an earlier newline the line begins at 0; with a newline
        // at index 9 it begins at 10.
        const size_t lineStart = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
        EXPECT_EQ(log.compare(lineStart, std::strlen(c.level), c.level), 0) << log;
    }
}

TEST_F(Cursors, AMissingOwnerViewIsOneErrorNamingTheCursorAndTheView)
{
    // Whatever a cursor without its view is asked afterwards (its
    // dependencies, transforms, encoder limits, peak) only repeats that one
    // fault; an annotation that outlives its view says so as a warning.
    struct Case
    {
        const char* name;
        bool viewGoes; // the view exists when the cursor is made and is removed later
        bool annotation;
        const char* level;
    };
    const Case cases[] = {
        {"never", false, false, "ERROR"},
        {"gone", true, false, "ERROR"},
        {"note", false, true, "WARN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString viewName = QStringLiteral("%1View").arg(QLatin1String(c.name));
        // For "gone" the view exists before the cursor does, so making the cursor finds its owner.
        // The other two cases name a view that was never added.
        if (c.viewGoes)
            addView(viewName, VT::CScan, sectorial());
        // The log covers the making of the cursor, the removal of the view and the later queries
        // together. The message can arise at a different moment in each case, and the counts below
        // have to see all of them.
        const std::string log = logOf([&] {
            Cursor* cursor = c.annotation
                ? addCursorOf<session::AnnotationBox>(
                    QLatin1String(c.name), CT::Box, viewName, 2, session()->annotations())
                : addCursor(QLatin1String(c.name), CT::Cartesian, viewName, 2);
            if (c.viewGoes) {
                Transaction guard;
                session()->views()->removeChild((*session()->views())[viewName]);
            }
            for (int round = 0; round < 3; ++round) {
                cursor->transform(nullptr);
                cursor->transformWedgeTranslateToWorld(nullptr);
                Transaction guard(true);
                // The cast gives the braced list one element type; a mix of CursorPos and Peak
                // pointers would not deduce in a range-based for. Points 0 and 1 exist because the
                // cursors were made with two points.
                for (CursorPos* p : {point(cursor, 0), point(cursor, 1), static_cast<CursorPos*>(cursor->peak())}) {
                    p->indexEncoder()->max();
                    p->scanEncoder()->min();
                    p->xUser()->value();
                }
            }
        });
        QString path;
        {
            Transaction guard(true);
            path = (c.annotation ? static_cast<param::Param*>(session()->annotations())
                                 : static_cast<param::Param*>(session()->cursors()))
                       ->path() + QLatin1Char('/') + QLatin1String(c.name);
        }
        // Counts the level word in the whole log, not just in the owner view message, so an
        // unrelated error from one of the queries also fails the test.
        EXPECT_EQ(testsupport::occurrences(log, "ERROR"), c.annotation ? 0 : 1) << log;
        const std::string line = std::string(c.level) + " thread:";
        const size_t at = log.find("has no owner view");
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find("has no owner view", at + 1), std::string::npos) << log;
        const size_t start = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
        // Cuts out the single line holding the message. If no newline follows, find returns npos,
        // the length becomes huge and substr stops at the end of the log.
        const std::string shown = log.substr(start, log.find('\n', at) - start);
        // rfind with position 0 can only match at the very start, so this is a prefix test that
        // does not scan the rest of the line.
        EXPECT_EQ(shown.rfind(line, 0), 0u) << shown;
        EXPECT_NE(shown.find(path.toStdString()), std::string::npos) << shown;
        EXPECT_NE(shown.find((path + QStringLiteral("/ownerView")).toStdString()), std::string::npos) << shown;
        EXPECT_NE(shown.find("\"" + viewName.toStdString() + "\""), std::string::npos) << shown;
    }
}

TEST_F(Cursors, ALegacyBoxKindLoadsAsBox)
{
    Cursor* c = addCursor(QStringLiteral("box"), CT::Master, owner(), 0);
    Transaction guard;
    QDomDocument dom;
    for (const char* text : {"Extraction Box", "Square Box"}) {
        // Put back to Gate before each text. Otherwise the Box left by the first text would let
        // the second pass even if loadXml ignored it.
        c->cursorType()->setValue(enums::CursorType::Value(CT::Gate));
        QDomElement e = dom.createElement(QStringLiteral("cursorType"));
        e.setAttribute(QStringLiteral("leafValue"), QLatin1String(text));
        c->cursorType()->loadXml(e);
        EXPECT_EQ(c->cursorType()->value().toInt(), int(CT::Box)) << text;
    }
}

TEST_F(Cursors, TheListFindsCursorsByLayoutIdAndByOwner)
{
    session::CursorList* annotations = session()->annotations();
    try {
        annotations->cursorByLayoutId(5);
        ADD_FAILURE() << "no throw";
    } catch (const param::ChildNotFoundException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("LayoutID 5 not found in CursorList"));
    }
    Cursor* a = addCursor(QStringLiteral("a"), CT::Master, owner(), 0, 40, {}, annotations);
    // Shares layout id 40 with the cursor before it. Explicit ids may repeat within a list, and
    // the lookup then returns the cursor that was added first.
    Cursor* gate = addCursor(QStringLiteral("g"), CT::Gate, owner(), 0, 40, {}, annotations);
    Cursor* loose = addCursor(QStringLiteral("l"), CT::Box, QString(), 0, 41, {}, annotations);
    EXPECT_EQ(annotations->cursorByLayoutId(40), a);
    EXPECT_EQ(annotations->cursorByLayoutId(41), loose);
    EXPECT_EQ(annotations->cursorsOwnedBy(owner()), (QList<Cursor*> {a, gate}));
    // An empty owner name is matched like any other: it yields the cursors without an owner, not
    // the whole list.
    EXPECT_EQ(annotations->cursorsOwnedBy(QString()), (QList<Cursor*> {loose}));
    EXPECT_TRUE(annotations->cursorsOwnedBy(QStringLiteral("other")).isEmpty());
}

// The view layer makes cursors with their constructors; the lists have no
// factory, so a class name makes nothing and says so.
TEST_F(Cursors, TheListsMakeNoCursorByClassName)
{
    // Gives the cursor list a child, so the comparison of children before and after also shows
    // that a failed add leaves existing entries alone.
    addCursor(QStringLiteral("kept"), CT::Gate, owner(), 2);
    const char* const classNames[] = { "session::Cursor", "session::Gate", "session::Box", nullptr };
    for (session::CursorList* list : { session()->cursors(), session()->annotations() }) {
        for (const char* className : classNames) {
            SCOPED_TRACE(list->objectName().toStdString() + " " + (className ? className : "default class"));
            // The null entry becomes a null QString, which asks the list for its default class.
            // That must fail just like a named class, even though itemClassName() does return a
            // name.
            const QString cls = className ? QString::fromLatin1(className) : QString();
            Transaction guard;
            const QList<param::Param*> before = list->children();
            param::Param* named = nullptr;
            param::Param* unnamed = nullptr;
            const std::string log = logOf([&] {
                named = list->addNamedChild(QStringLiteral("made"), cls);
                unnamed = list->addChild(cls);
            });
            EXPECT_EQ(named, nullptr);
            EXPECT_EQ(unnamed, nullptr);
            EXPECT_EQ(list->children(), before);
            EXPECT_NE(log.find("cannot add a param named \"made\" since no factory exists"), std::string::npos)
                << log;
        }
    }
    EXPECT_EQ(session()->cursors()->itemFactory(), nullptr);
    EXPECT_EQ(session()->cursors()->itemClassName(), QStringLiteral("session::Cursor"));
}

// Covers the two spacing rules of a gate. Moving the start carries the end along at the same
// width, and moving the end is limited by the start.
TEST_F(Cursors, AGateKeepsItsWidthAndItsStartBeforeItsEnd)
{
    const double step = sampleStep();
    const double start = firstSamplePath();
    Cursor* gate = addCursor(QStringLiteral("gate"), CT::Gate, owner(), 2);
    CursorPos* p0 = point(gate, 0);
    CursorPos* p1 = point(gate, 1);
    Transaction guard;
    p0->calculateFromUTPos(10, 5);
    p1->calculateFromUTPos(25, 5);
    // Cleared after the initial placement, which may itself set the flag, so that the check below
    // shows the effect of the move alone.
    gate->wasPositioned()->setValue(false);
    // A path is the path of sample 0 plus sample times step. The start goes from sample 10 to 12
    // and the end keeps its distance of 15, so it lands on 27.
    p0->metalPath()->setValue(datatype::TravelLength(start + 12 * step));
    EXPECT_NEAR(p1->metalPath()->value().value(), start + 27 * step, 1e-9);
    EXPECT_EQ(p1->sample()->value().value(), 27);
    EXPECT_TRUE(gate->wasPositioned()->value().value());
    // The end moved below the start goes back to the start.
    p1->metalPath()->setValue(datatype::TravelLength(start + 4 * step));
    EXPECT_EQ(p1->sample()->value().value(), 12);
    EXPECT_EQ(p0->sample()->value().value(), 12);
}

TEST_F(Cursors, OnlyTheOutermostGuardActsAndIndexMinusOneChangesNothing)
{
    Cursor* gate = addCursor(QStringLiteral("gate"), CT::Gate, owner(), 2);
    CursorPos* p0 = point(gate, 0);
    CursorPos* p1 = point(gate, 1);
    Transaction guard;
    p0->calculateFromUTPos(10, 5);
    p1->calculateFromUTPos(25, 5);
    gate->wasPositioned()->setValue(false);
    {
        // A move of the start from 10 to 14 would normally carry the end from 25 to 29. With a
        // guard for point 1 already open, the guard inside setValue is nested and does nothing, so
        // the end stays at 25. On leaving the block the outer guard applies the rule for point 1,
        // which 25 already meets, and marks the gate as positioned.
        Cursor::PointMoveGuard outer(gate, 1);
        // The nested guard for point 0 neither captures nor applies spacing.
        p0->sample()->setValue(datatype::IntegerIndex(14));
        EXPECT_EQ(p1->sample()->value().value(), 25);
        // Still 1 after the nested move has finished: the inner guard has undone its own increment
        // and only the outer one is counted.
        EXPECT_EQ(gate->moveDepth(), 1);
    }
    EXPECT_EQ(p1->sample()->value().value(), 25);
    EXPECT_TRUE(gate->wasPositioned()->value().value());
    gate->wasPositioned()->setValue(false);
    {
        // Index -1 names no point. The guard still counts as the outermost one, so it holds back
        // the guards nested in it while applying no rule and setting no flag itself.
        Cursor::PointMoveGuard outside(gate, -1);
        p1->calculateFromUTPos(3, 5);
    }
    // No constraint: the end stays before the start; still unplaced.
    EXPECT_EQ(p1->sample()->value().value(), 3);
    EXPECT_FALSE(gate->wasPositioned()->value().value());
    EXPECT_EQ(gate->moveDepth(), 0);
}

TEST_F(Cursors, ABoxWithTooFewPointsMovesWithoutEndingTheProgram)
{
    // Two points are fewer than a box works with, so the move has to cope with missing neighbours.
    // The -1 leaves the layout id to the running number, and is needed only to reach the axis
    // argument after it.
    Cursor* box = addCursor(QStringLiteral("box"), CT::Box, owner(), 2, -1,
        cursor::AxisPair(cursor::Axis(enums::Axis::X), cursor::Axis(enums::Axis::Z)));
    Transaction guard;
    const std::string log = logOf([&] {
        point(box, 0)->calculateFromUTPos(10, 3);
        // Offset from the cached position so that the value really changes and the move runs
        // through the leaf's own setter, unlike the direct placement before it.
        point(box, 0)->xScan()->setValue(datatype::Position(point(box, 0)->cachedX() + 0.5));
    });
    EXPECT_EQ(log.find("FATAL"), std::string::npos) << log;
    // Back to 0 means that the guards unwound completely; a leftover count would turn every later
    // move of this box into a nested one that applies no spacing.
    EXPECT_EQ(box->moveDepth(), 0);
    EXPECT_TRUE(box->wasPositioned()->value().value());
}

TEST_F(Cursors, ALockChangeReevaluatesThePointsAndKeepsThePlacement)
{
    Cursor* c = addCursor(QStringLiteral("c"), CT::Cartesian, owner(), 1);
    CursorPos* p = point(c, 0);
    Transaction guard;
    // An x of -500 lies off the scan, so no focal law fits and the cache holds -1. Once the lock
    // is on, the same point is evaluated again and brought to the nearest law, 0.
    p->calculateFromPhysPos(-500.0, 0.0, 20.0);
    EXPECT_EQ(p->cachedFocalLaw(), -1);
    c->wasPositioned()->setValue(false);
    EXPECT_TRUE(c->lockInScanArea()->setValue(true));
    EXPECT_EQ(p->cachedFocalLaw(), 0);
    EXPECT_GE(p->cachedSample(), 0);
    // The re-evaluation moves the point but is not a placement by the user, so the flag cleared
    // above must stay false.
    EXPECT_FALSE(c->wasPositioned()->value().value());
    // Without points only the value changes.
    Cursor* empty = addCursor(QStringLiteral("e"), CT::Cartesian, owner(), 0);
    EXPECT_TRUE(empty->lockInScanArea()->setValue(true));
    EXPECT_FALSE(empty->wasPositioned()->value().value());
}

TEST_F(Cursors, LinksChainInTheRuledOrderAndMoveTogether)
{
    Cursor* a = addCursor(QStringLiteral("a"), CT::Cartesian, owner(), 1);
    Cursor* b = addCursor(QStringLiteral("b"), CT::Cartesian, owner(), 1);
    Cursor* c = addCursor(QStringLiteral("c"), CT::Cartesian, owner(), 1);
    CursorPos* pa = point(a, 0);
    CursorPos* pb = point(b, 0);
    CursorPos* pc = point(c, 0);
    {
    Transaction guard;
    for (CursorPos* p : {pa, pb, pc})
        p->calculateFromUTPos(10, 2);
    pb->calculateFromUTPos(40, 2);
    a->wasPositioned()->setValue(false);
    // The cursor that calls linkTo takes over the value of its target: a goes from 10 to 40 and b
    // keeps 40. It is also inserted right after the target, which gives the order b, a, c once c
    // links to a.
    pa->sample()->linkTo(pb->sample());
    EXPECT_EQ(pa->sample()->value().value(), 40);
    EXPECT_FALSE(a->wasPositioned()->value().value());
    pc->sample()->linkTo(pa->sample());
    using Chain = QList<CursorPos::LeafLinkableAxis<datatype::IntegerIndex>*>;
    EXPECT_EQ(pa->sample()->chain(), (Chain {pb->sample(), pa->sample(), pc->sample()}));
    // Linking again changes nothing.
    pa->sample()->linkTo(pb->sample());
    pb->sample()->linkTo(pa->sample());
    EXPECT_EQ(pa->sample()->chain().size(), 3);
    for (CursorPos* moved : {pa, pb, pc}) {
        // Gives 50, 51 and 52 for a, b and c. Each value differs from the one before, so every
        // round is a real change that has to reach the other two members.
        const int s = 50 + int(moved == pb) + 2 * int(moved == pc);
        moved->sample()->setValue(datatype::IntegerIndex(s));
        for (CursorPos* p : {pa, pb, pc})
            EXPECT_EQ(p->sample()->value().value(), s);
    }
    }
    // The middle member goes: the others stay linked.
    {
        // The removal has its own transaction, opened after the previous one has closed. pa
        // belongs to the removed cursor and is not used from here on.
        Transaction removal;
        session()->cursors()->removeChild(a);
    }
    Transaction guard;
    EXPECT_EQ(pb->sample()->nextLink(), pc->sample());
    EXPECT_EQ(pc->sample()->previousLink(), pb->sample());
}

// A chain longer than a propagation keeps in place: every member still
// follows a move of any other once, whichever end it starts from.
TEST_F(Cursors, ALongLinkChainMovesTogetherFromEitherEndOrTheMiddle)
{
    QList<CursorPos*> points;
    for (int i = 0; i < 40; ++i)
        points << point(addCursor(QStringLiteral("c%1").arg(i), CT::Cartesian, owner(), 1), 0);
    Transaction guard;
    for (CursorPos* p : points)
        p->calculateFromUTPos(10, 2);
    for (int i = 1; i < points.size(); ++i)
        points[i]->sample()->linkTo(points[i - 1]->sample());
    // An assertion that ends the test, because the moves below say nothing about long chains
    // unless all 40 points ended up in one.
    ASSERT_EQ(points.first()->sample()->chain().size(), points.size());
    int s = 20;
    // The first, last and middle members are moved to 21, 22 and 23 in turn, so the change must
    // travel forwards, backwards and both ways at once.
    for (int moved : {0, int(points.size()) - 1, 17}) {
        SCOPED_TRACE(moved);
        ++s;
        points[moved]->sample()->setValue(datatype::IntegerIndex(s));
        for (CursorPos* p : points)
            EXPECT_EQ(p->sample()->value().value(), s);
    }
}

TEST_F(Cursors, LinksAcrossScansOnlyOnTheEncoderFrameAndAmplitudeAxes)
{
    config::Scan* other = addScan(QStringLiteral("other"), "config::SScan");
    session::View2dData* otherView = addView(QStringLiteral("otherView"), VT::CScan, other);
    // The layout ids 11 and 12 are set explicitly because the expected log message quotes them.
    Cursor* a = addCursor(QStringLiteral("a"), CT::Cartesian, owner(), 1, 11);
    Cursor* b = addCursor(QStringLiteral("b"), CT::Cartesian, otherView->objectName(), 1, 12);
    CursorPos* pa = point(a, 0);
    CursorPos* pb = point(b, 0);
    Transaction guard;
    const std::string log = logOf([&] { pb->xScan()->linkTo(pa->xScan()); });
    EXPECT_NE(log.find("Trying to link cursors from different scans in an axis that is prohibited  CursorPos linkTo "
                       "cursorID1[11]=0  cursorID2[12]=0  X"),
        std::string::npos)
        << log;
    // A refused link must leave both ends untouched; a pointer set on one side only would break
    // later walks along the chain.
    EXPECT_EQ(pb->xScan()->nextLink(), nullptr);
    EXPECT_EQ(pa->xScan()->nextLink(), nullptr);
    // New cursors are locked on the encoder, so the lock is cleared on both before their encoder
    // axes are linked.
    a->lockOnEncoder()->setValue(false);
    b->lockOnEncoder()->setValue(false);
    pb->scanEncoder()->linkTo(pa->scanEncoder());
    EXPECT_EQ(pa->scanEncoder()->nextLink(), pb->scanEncoder());
    // Amplitudes whose ranges never agree still end.
    {
        Transaction inner;
        sectorial()->gain().signalRectification()->setValue(
            enums::Scan::SignalRectification::Value(enums::Scan::SignalRectification::None));
        other->gain().signalRectification()->setValue(
            enums::Scan::SignalRectification::Value(enums::Scan::SignalRectification::Full));
    }
    pb->amplitude()->linkTo(pa->amplitude());
    // The unrectified scan accepts -60, while the fully rectified one has no negative amplitudes
    // and stops at 0. The two values can never become equal, so the propagation must not wait for
    // that, and the moved point keeps its own value.
    EXPECT_TRUE(pa->amplitude()->setValue(datatype::Amplitude(-60.0)));
    EXPECT_EQ(pa->amplitude()->value().value(), -60.0);
    EXPECT_EQ(pb->amplitude()->value().value(), 0.0);
    // Unlinking everything keeps the frame chain.
    pb->scanFrame()->linkTo(pa->scanFrame());
    pb->unlinkAll();
    EXPECT_EQ(pb->scanEncoder()->previousLink(), nullptr);
    EXPECT_EQ(pb->amplitude()->previousLink(), nullptr);
    EXPECT_EQ(pb->scanFrame()->previousLink(), pa->scanFrame());
}

TEST_F(Cursors, ADataGateOfAGateExtractingViewIsAGateOfItsScan)
{
    config::Scan* other = addScan(QStringLiteral("other"), "config::SScan");
    session::View2dData* otherView = addView(QStringLiteral("otherView"), VT::BScan, other);
    Cursor* ownGate = addCursor(QStringLiteral("ownGate"), CT::Gate, owner(), 2);
    Cursor* otherGate = addCursor(QStringLiteral("otherGate"), CT::Gate, otherView->objectName(), 2);
    Cursor* plain = addCursor(QStringLiteral("plain"), CT::Cartesian, owner(), 1);
    Transaction guard;
    // Collects the stored values and not the display names, since a selection is kept as the
    // object name of the cursor.
    const auto names = [](const param::Leaf::ChoiceList& choices) {
        QStringList list;
        for (const param::Leaf::Choice& c : choices)
            list << c.value.toString();
        return list;
    };
    EXPECT_TRUE(mView->masterCursor()->isShown());
    // The plain cursor is left out because it is no gate, and the other gate because its view
    // shows a different scan.
    EXPECT_EQ(names(mView->masterCursor()->choices(true)), QStringList {ownGate->objectName()});
    EXPECT_FALSE(otherView->masterCursor()->isShown());
    // This view's data gate is hidden and its choices are not narrowed down, so all three cursors
    // appear whatever their type or scan.
    EXPECT_EQ(names(otherView->masterCursor()->choices(true)).size(), 3);
    // The list starts with an entry whose value is empty, which stands for no reference cursor.
    // Choosing it is how a reference is cleared.
    const param::Leaf::ChoiceList references = mView->referenceCursor()->choices(true);
    ASSERT_EQ(references.size(), 2);
    EXPECT_EQ(references.first().name, QStringLiteral("Absolute/Interface"));
    EXPECT_EQ(references.first().value.toString(), QString());
    Q_UNUSED(plain);
    Q_UNUSED(otherGate);
    // A deleted gate stays selected by name.
    EXPECT_TRUE(mView->masterCursor()->setValue(BaseType<QString>(ownGate->objectName())));
    EXPECT_EQ(mView->masterCursor()->cursorOrNull(), ownGate);
    {
        Transaction inner;
        session()->cursors()->removeChild(ownGate);
    }
    EXPECT_EQ(mView->masterCursor()->value().value(), QStringLiteral("ownGate"));
    // The leaf stores just the name and looks the cursor up on demand. After the removal the
    // lookup gives null while the value remains valid, so callers have to handle a null cursor
    // even when a name is set.
    EXPECT_EQ(mView->masterCursor()->cursorOrNull(), nullptr);
    QString reason = QStringLiteral("");
    EXPECT_TRUE(mView->masterCursor()->isValid(reason));
    EXPECT_TRUE(mView->isCursorUnset(mView->referenceCursor()));
    // The statistics leaves are information only.
    EXPECT_EQ(mView->statQImageRendering()->value().value(), 0.0);
    EXPECT_EQ(mView->statQImagePerSec()->value().value(), 0.0);
    EXPECT_EQ(mView->statPaintEventPerSec()->value().value(), 0.0);
    EXPECT_EQ(mView->masterCursor()->uiNameShort(), QStringLiteral("Data Gate"));
}

// A view depends on the views that own its selected data gate and reference gate. The steps below
// rewire these selections one after another, and each step builds on what the earlier ones left
// set, so their order matters.
TEST_F(Cursors, UpstreamViewsFollowTheGateOwnersAndACycleEnds)
{
    session::View2dData* a = mView;
    session::View2dData* b = addView(QStringLiteral("b"), VT::CScan, sectorial());
    session::View2dData* c = addView(QStringLiteral("c"), VT::CScan, sectorial());
    Cursor* gateOfA = addCursor(QStringLiteral("gA"), CT::Gate, a->objectName(), 2);
    Cursor* gateOfB = addCursor(QStringLiteral("gB"), CT::Gate, b->objectName(), 2);
    Cursor* gateOfC = addCursor(QStringLiteral("gC"), CT::Gate, c->objectName(), 2);
    session::View2dData* d = addView(QStringLiteral("d"), VT::CScan, sectorial());
    Cursor* gateOfD = addCursor(QStringLiteral("gD"), CT::Gate, d->objectName(), 2);
    Transaction guard;
    // A null gate writes the empty name, which clears the selection.
    const auto select = [](session::View2dData::GateSelection* s, Cursor* gate) {
        s->setValue(BaseType<QString>(gate ? gate->objectName() : QString()));
    };
    EXPECT_FALSE(a->isUpstreamOf(a));
    select(b->masterCursor(), gateOfA);
    EXPECT_TRUE(a->isUpstreamOf(b));
    // With its own gate as data gate, b forms a loop of one view. The search must still go on to
    // the reference gate, which leads to a.
    select(b->masterCursor(), gateOfB);
    select(b->referenceCursor(), gateOfA);
    EXPECT_TRUE(a->isUpstreamOf(b));
    select(b->referenceCursor(), nullptr);
    EXPECT_FALSE(a->isUpstreamOf(b));
    // b and c take their data from each other; a is in neither chain.
    select(b->masterCursor(), gateOfC);
    select(c->masterCursor(), gateOfB);
    select(c->referenceCursor(), gateOfB);
    select(b->referenceCursor(), gateOfC);
    EXPECT_FALSE(a->isUpstreamOf(b));
    EXPECT_TRUE(c->isUpstreamOf(b));
    // Their data gates still point at each other, but b measures against a's
    // gate: b depends on a through its reference chain.
    select(b->referenceCursor(), gateOfA);
    EXPECT_TRUE(a->isUpstreamOf(b));
    EXPECT_FALSE(b->isUpstreamOf(a));
    // A data loop that b only enters (b from c, c and d from each other),
    // with the reference chain through c and d to a.
    select(c->masterCursor(), gateOfD);
    select(d->masterCursor(), gateOfC);
    select(b->referenceCursor(), gateOfC);
    select(c->referenceCursor(), gateOfD);
    select(d->referenceCursor(), gateOfA);
    EXPECT_TRUE(a->isUpstreamOf(b));
    EXPECT_TRUE(d->isUpstreamOf(b));
    // The reference chain loops too (d back to c): a is in neither chain.
    select(d->referenceCursor(), gateOfC);
    // Both chains now circle between c and d, so the search has to stop by itself and answer no
    // for a, yet still report c, which it meets on the way.
    EXPECT_FALSE(a->isUpstreamOf(b));
    EXPECT_TRUE(c->isUpstreamOf(b));
}

} // namespace
} // namespace sessiontest
