// The view cursor base on a FakeView: names, drawing, moves and the entry
// points that no exception may leave.
#include "views/tests/cursorviewfixture.h"

#include "views/draw/cursors/crosshair.h"
#include "views/draw/cursors/yccursor.h"

#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/prefs.h"
#include "config/scans/scanpathsleaves.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"

#include "testsupport/capturedstderr.h"

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QPainter>

using namespace cursortest;

namespace {

// Masks off the alpha byte, since QImage::pixel() returns it as 0xFF for an opaque pixel and a
// plain literal such as 0xFF3333 would otherwise never compare equal.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Both ends of the column range count: x0 = 300 and x1 = 399 look at 100 pixels, so a result of
// 100 means an unbroken line. A range with x1 below x0 gives 0.
int countInRow(const QImage& image, int y, int x0, int x1, QRgb color)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += at(image, x, y) == color ? 1 : 0;
    return n;
}

// Opens its own transaction and ends it on return, so the new colour is in the session before the
// caller draws. The number is cast unchecked, which lets a case table pass plain integers.
void setColor(YViewCursor* c, int color)
{
    Transaction guard;
    c->sessionCursor()->color()->setValue(enums::Color::Value(enums::Color::E(color)));
}

// The palette sits in the preferences of the one param::System instance, not in the cursor or the
// view. A test that changes it has to put Normal back before it checks other colours.
void setPalette(int palette)
{
    Transaction guard;
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    prefs->uiPalette().setValue(enums::Prefs::UIPalette::E(palette));
}

} // namespace

class ViewCursorTest : public CursorViewFixture
{
};

// Short and long names carry a number one above the highest already used by cursors of the same
// kind. Object names are counted separately, within the view, and annotations have a series of
// their own.
TEST_F(ViewCursorTest, NamesFollowTheListAndTheKind)
{
    struct Case
    {
        CT::E type;
        const char* className;
        QStringList existing; // short names of cursors of the same kind already there
        const char* shortName;
        const char* longName;
    };
    // The number is compared as a number, not as text: G4 and G10 give G11, and Gx has no number
    // to count. The G names left by the second row do not raise TCG1, although both rows use the
    // session class Gate.
    const Case cases[] = {
        {CT::Gate, "Gate", {}, "G1", "Gate 1"},
        {CT::Gate, "Gate", {"G4", "G10", "Gx"}, "G11", "Gate 11"},
        {CT::Freehand, "Cursor", {"FH1"}, "FH2", "Freehand 2"},
        // The names stay in the list: each row sees the ones above it.
        {CT::Freehand, "Cursor", {"FH5\n"}, "FH6", "Freehand 6"},
        {CT::Freehand, "Cursor", {"FH0007"}, "FH8", "Freehand 8"},
        // A number too long to read, and digits of another script, count
        // for nothing.
        {CT::Freehand, "Cursor", {"FH99999999999", "FH\u0669"}, "FH8", "Freehand 8"},
        {CT::TCGCursor, "Gate", {}, "TCG1", "TCG Cursor 1"},
        {CT::CrossHair, "Cursor", {"CH2"}, "CH3", "Cross hair 3"},
    };
    FakeView* view = makeView();
    // Runs on across the rows, because the cursors made here stay in the list and their object
    // names (other1, other2 and so on) must not repeat.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortName);
        {
            Transaction guard;
            session::CursorList* list = session()->cursors();
            for (const QString& name : c.existing) {
                // The new child is built with the list as its parent between the two change calls,
                // and its short name is set only after the change is closed. The list holds it
                // from then on; nothing here deletes it.
                list->beginChildrenChange();
                auto* other = new session::Cursor(list, QStringLiteral("other%1").arg(++n), -1, c.type,
                    cursor::AxisPair(), view->viewName());
                list->endChildrenChange();
                other->shortName()->setValue(BaseType<QString>(name));
            }
        }
        // Lives for one row only, so its own name does not push up the next row's number: after
        // FH2 goes, FH1 and FH5 remain and the next name is FH6.
        auto cursor = std::make_unique<TestCursor>(view, c.type, 1, QLatin1String(c.className));
        session::Cursor* s = sessionCursorOf(cursor.get());
        // Declared after the cursor, so it is destroyed first: the read transaction has ended by
        // the time the cursor's destructor takes its session cursor out of the list.
        Transaction guard(true);
        EXPECT_EQ(s->shortName()->value().value(), QLatin1String(c.shortName));
        EXPECT_EQ(s->longName()->value().value(), QLatin1String(c.longName));
        EXPECT_EQ(s->ownerView()->value().value(), view->viewName());
    }

    // The view's master cursor is "<view>cursor1": the next ones count on.
    auto first = std::make_unique<TestCursor>(view);
    auto second = std::make_unique<TestCursor>(view);
    EXPECT_EQ(first->name(), view->viewName() + QStringLiteral("cursor2"));
    EXPECT_EQ(second->name(), view->viewName() + QStringLiteral("cursor3"));

    // The last argument makes this an annotation: its session cursor goes into annotations()
    // instead of cursors(), so numbering starts at 1 although three cursors of this view exist.
    auto note = std::make_unique<TestCursor>(view, CT::Box, 4, QStringLiteral("AnnotationBox"), true);
    EXPECT_EQ(note->name(), view->viewName() + QStringLiteral("annotation1"));
    {
        Transaction guard(true);
        EXPECT_TRUE(session()->annotations()->hasChild(note->name()));
        EXPECT_EQ(note->sessionCursor()->shortName()->value().value(), QStringLiteral("AN1"));
        EXPECT_EQ(note->sessionCursor()->longName()->value().value(), QStringLiteral("Annotation 1"));
    }

    // A locked leaf keeps its text.
    {
        // The lock is set in a transaction that closes before setNames() runs. Only the short name
        // is locked, so it stays C1 while the long name takes the new number and becomes Cartesian
        // 7.
        Transaction guard;
        first->sessionCursor()->shortName()->setLockState(param::Param::LOCKED);
    }
    first->setNames(CT::Cartesian, 7);
    Transaction guard(true);
    EXPECT_EQ(first->sessionCursor()->shortName()->value().value(), QStringLiteral("C1"));
    EXPECT_EQ(first->sessionCursor()->longName()->value().value(), QStringLiteral("Cartesian 7"));
}

// Object names are found by trying prefix + 1, 2, 3 and so on until one is free. This differs from
// the short names, which go one above the highest number and leave gaps alone.
TEST_F(ViewCursorTest, ACursorTakesTheFirstNameOfItsViewThatIsFree)
{
    FakeView* view = makeView();
    const QString prefix = view->viewName() + QStringLiteral("cursor");
    {
        // Names of other making: only one a candidate would be counts.
        Transaction guard;
        session::CursorList* list = session()->cursors();
        // Names are compared whole. "4" blocks candidate 4, but "05" is not "5" and "x6" is no
        // number, so the cursors made below get 2, 3 and then 5.
        for (const char* suffix : { "4", "05", "x6" }) {
            list->beginChildrenChange();
            new session::Cursor(list, prefix + QLatin1String(suffix), -1, CT::Cartesian, cursor::AxisPair(),
                view->viewName());
            list->endChildrenChange();
        }
    }
    // The master cursor is "cursor1".
    auto second = std::make_unique<TestCursor>(view);
    auto third = std::make_unique<TestCursor>(view);
    EXPECT_EQ(second->name(), prefix + QStringLiteral("2"));
    EXPECT_EQ(third->name(), prefix + QStringLiteral("3"));
    auto fifth = std::make_unique<TestCursor>(view);
    EXPECT_EQ(fifth->name(), prefix + QStringLiteral("5"));
    // A name let go is taken again first.
    second.reset();
    // With 2 released while 3, 4 and 5 are still taken, the search stops at the gap. Counting on
    // from the highest would give 6.
    auto again = std::make_unique<TestCursor>(view);
    EXPECT_EQ(again->name(), prefix + QStringLiteral("2"));
}

// A new cursor's and a new annotation's names are made in the interface's
// language and kept as made: the report shows them, and a later switch of
// language changes nothing stored.
TEST_F(ViewCursorTest, DefaultNamesAreMadeInTheInterfacesLanguageAndKept)
{
    FakeView* view = makeView();
    // The language is a preference of the whole parameter system, so it outlasts the view. The
    // loop below returns to language 0 after each round, which also leaves that setting for
    // whatever runs next.
    auto setLanguage = [](int language) {
        Transaction guard;
        auto* prefs = dynamic_cast<param::Prefs*>(param::System::instance()->prefs());
        prefs->language().setValue(enums::Prefs::Language::Value(language));
    };
    // Walks a fixed span of language numbers and skips those that are not offered, so the loop
    // does not need to know which ones are.
    for (int language = 0; language < 10; ++language) {
        if (!param::Prefs::Language::isOffered(language))
            continue;
        SCOPED_TRACE(language);
        setLanguage(language);
        auto note = std::make_unique<TestCursor>(view, CT::Box, 4, QStringLiteral("AnnotationBox"), true);
        auto extractor = std::make_unique<TestCursor>(view, CT::CartesianExtractor, 1, QStringLiteral("Cursor"));
        QString noteName;
        QString extractorName;
        {
            Transaction guard(true);
            noteName = note->sessionCursor()->longName()->value().value();
            extractorName = extractor->sessionCursor()->longName()->value().value();
        }
        // Takes the last word, so "Annotation 3" gives "3". The number is read back instead of
        // assumed, which leaves the wording as the thing checked; it relies on each translation
        // ending in a space and the number.
        const QString noteNumber = noteName.section(QLatin1Char(' '), -1);
        const QString extractorNumber = extractorName.section(QLatin1Char(' '), -1);
        // translate() answers in the language active now, so these comparisons must come before
        // the switch back to language 0.
        EXPECT_EQ(noteName, QCoreApplication::translate("YViewCursor", "Annotation %1").arg(noteNumber));
        EXPECT_EQ(extractorName,
            QCoreApplication::translate("List_Member", "Cartesian Extractor") + QLatin1Char(' ') + extractorNumber);
        // The kind's name, unlike "Annotation" in French, differs everywhere.
        if (language != 0)
            EXPECT_FALSE(extractorName.startsWith(QLatin1String("Cartesian"))) << qPrintable(extractorName);
        // The stored names are read again under the other language. A name translated on reading,
        // instead of when the cursor was made, would change here.
        setLanguage(0);
        Transaction guard(true);
        EXPECT_EQ(note->sessionCursor()->longName()->value().value(), noteName);
        EXPECT_EQ(extractor->sessionCursor()->longName()->value().value(), extractorName);
    }
}

// C++ does not run the destructor of a class whose constructor threw, so the removal done on
// normal destruction cannot be relied on here. The equal count shows that the failed construction
// left no child in the list.
TEST_F(ViewCursorTest, RefusesAnUnknownSessionClassAndLeavesNothing)
{
    FakeView* view = makeView();
    // The count is taken in a lambda so that the read transaction ends before the constructor
    // below tries to change the list.
    const int before = [&] {
        Transaction guard(true);
        return session()->cursors()->count();
    }();
    EXPECT_THROW(TestCursor(view, CT::Cartesian, 1, QStringLiteral("Ruler")), zel::Exception);
    Transaction guard(true);
    EXPECT_EQ(session()->cursors()->count(), before);
}

TEST_F(ViewCursorTest, DrawsColoursLinesAndTheTargetSquare)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    // The current cursor is drawn at twice the width, which would upset the one-pixel counts
    // further down.
    c->setCurrent(false);

    struct ColorCase
    {
        int color;
        int palette;
        QRgb expected;
    };
    // Colours 12 and 13 depend on the palette: 12 is white and 13 black under Normal, and
    // HighContrast swaps them. Colour 14 is expected to be black under Normal.
    const ColorCase colors[] = {
        {6, enums::Prefs::UIPalette::Normal, 0x0007D0},
        {14, enums::Prefs::UIPalette::Normal, 0x000000},
        {12, enums::Prefs::UIPalette::Normal, 0xFFFFFF},
        {13, enums::Prefs::UIPalette::Normal, 0x000000},
        {12, enums::Prefs::UIPalette::HighContrast, 0x000000},
        {13, enums::Prefs::UIPalette::HighContrast, 0xFFFFFF},
    };
    for (const ColorCase& k : colors) {
        SCOPED_TRACE(k.color);
        setPalette(k.palette);
        setColor(c, k.color);
        c->setPixel(100, 50);
        // A white pen shows on black, the others on white.
        const QImage image = view->drawnCursors(k.expected == 0xFFFFFF ? Qt::black : Qt::white);
        // Column 100 is the vertical line, and row 200 is well below the target square, so the
        // line's own colour is read.
        EXPECT_EQ(at(image, 100, 200), k.expected);
    }
    setPalette(enums::Prefs::UIPalette::Normal);

    // Red square of d = 5 around (100, 50): x 95 to 104, y 45 to 54.
    setColor(c, enums::Color::Red);
    c->setPixel(100, 50);
    const QImage image = view->drawnCursors();
    const QRgb red = 0xFF3333;
    // The square spans 100 - 5 to 100 + 5 - 1. The probes use row 47 and column 97 rather than 50
    // and 100, because the cursor's lines pass through the centre and would make the pixels just
    // outside the square red as well.
    EXPECT_EQ(at(image, 95, 47), red);
    EXPECT_EQ(at(image, 104, 47), red);
    EXPECT_EQ(at(image, 94, 47), 0xFFFFFFu);
    EXPECT_EQ(at(image, 105, 47), 0xFFFFFFu);
    EXPECT_EQ(at(image, 97, 45), red);
    EXPECT_EQ(at(image, 97, 54), red);
    EXPECT_EQ(at(image, 97, 44), 0xFFFFFFu);
    EXPECT_EQ(at(image, 97, 55), 0xFFFFFFu);
    // Both lines, one pixel wide.
    EXPECT_EQ(countInRow(image, 200, 90, 110, red), 1);
    // One red pixel across columns 90 to 110 gives the line's width, while 100 red ones in columns
    // 300 to 399 show that the horizontal line has no gaps.
    EXPECT_EQ(countInRow(image, 50, 300, 399, red), 100);

    // One line: orientation decides which.
    struct LineCase
    {
        int orientation;
        bool vertical;
        bool horizontal;
    };
    // Orientations 0 and 1 keep the vertical line, 2 and 3 the horizontal one. Each row checks
    // both lines, so a cursor that drew both or neither would fail.
    const LineCase lines[] = {{0, true, false}, {1, true, false}, {2, false, true}, {3, false, true}};
    c->setOneLine(true);
    for (const LineCase& l : lines) {
        SCOPED_TRACE(l.orientation);
        view->setOrientationValue(l.orientation);
        const QImage one = view->drawnCursors();
        EXPECT_EQ(at(one, 100, 200) == red, l.vertical);
        EXPECT_EQ(at(one, 300, 50) == red, l.horizontal);
    }
    // Two lines and orientation 0 are restored first, as the width check below reads the vertical
    // line.
    c->setOneLine(false);
    view->setOrientationValue(0);

    // The current cursor at twice the width.
    c->setCurrent(true);
    EXPECT_EQ(countInRow(view->drawnCursors(), 200, 90, 110, red), 2);
}

// Blinking needs both the session flag and the current state; the highlight colour needs the
// view's widget to have focus too. The three are switched on one after another, with updateColor()
// called after each change.
TEST_F(ViewCursorTest, BlinksOnlyWhileCurrentAndShowsTheHighlightWithFocus)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    setColor(c, enums::Color::Green);
    {
        Transaction guard;
        c->sessionCursor()->isBlinking()->setValue(BaseType<bool>(true));
    }
    c->setCurrent(false);
    c->updateColor();
    EXPECT_FALSE(c->isBlinkTimerActive());
    c->setCurrent(true);
    c->updateColor();
    EXPECT_TRUE(c->isBlinkTimerActive());
    // qWaitFor() runs the event loop while it waits, without which the blink timer could not fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->blinkOn(); }, 3000));
    c->updateColor();
    EXPECT_EQ(c->color(), 0x00FF00u) << "without focus the colour stays";

    QWidget widget;
    widget.setFocusPolicy(Qt::StrongFocus);
    view->setWidget(&widget);
    widget.show();
    QApplication::setActiveWindow(&widget);
    widget.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.hasFocus(); }, 3000));
    c->updateColor();
    // Waiting for focus ran the event loop again, so the blink may be in its off phase by now. The
    // highlight is checked only when it is on.
    if (c->blinkOn()) {
        EXPECT_EQ(c->color(), 0x00B6DEu);
    }
    c->setCurrent(false);
    c->updateColor();
    EXPECT_FALSE(c->isBlinkTimerActive());
    EXPECT_FALSE(c->blinkOn());
    // The widget is a local and dies at the end of this test, while the view was given its
    // address; the pointer is cleared before that.
    view->setWidget(nullptr);
}

// A step is one pixel's worth of data but never less than the axis's minimum step. The second
// argument picks the axis: 1 moves the horizontal value, 2 the vertical one.
TEST_F(ViewCursorTest, StepsByAtLeastTheMinimumStepAndReversesAngularCursors)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    float h0 = 0.0f;
    float h1 = 0.0f;
    view->horizontalRange(h0, h1);
    place(view, c, (double(h0) + h1) / 2, 20.0);
    // 0.2 laws per pixel: the step is the law, exactly.
    c->moveByStep(+1, 2);
    // One pixel would be 60 laws / 300 pixels = 0.2, below the minimum of one law, so 20 becomes
    // 21. The two steps back then give 19.
    EXPECT_DOUBLE_EQ(value(view, c, false), 21.0);
    c->moveByStep(-1, 2);
    c->moveByStep(-1, 2);
    EXPECT_DOUBLE_EQ(value(view, c, false), 19.0);

    // On a view whose horizontal extent decreases an angular cursor steps
    // the other way than a cartesian one.
    view->setRanges(h1, h0, 0.0f, 60.0f);
    // Swapping the ends leaves the middle where it was, so both cursors start from the same value
    // and only the direction of their steps can differ.
    auto* angular = add(view, new TestCursor(view, CT::Angular));
    ASSERT_TRUE(angular);
    const double middle = (double(h0) + h1) / 2;
    place(view, c, middle, 20.0);
    place(view, angular, middle, 20.0);
    c->moveByStep(+1, 1);
    angular->moveByStep(+1, 1);
    const double cartesianMove = value(view, c, true) - middle;
    const double angularMove = value(view, angular, true) - middle;
    EXPECT_NE(cartesianMove, 0.0);
    // A negative product means that the two moved in opposite directions, whichever of them went
    // up.
    EXPECT_LT(cartesianMove * angularMove, 0.0);

    // No drawing size: the info line and no move.
    view->dropDrawer();
    const double before = value(view, c, false);
    // The cancel messages go to standard output, not to the error log. Google Test allows one
    // capture at a time, so it must be ended by GetCapturedStdout() before another starts.
    testing::internal::CaptureStdout();
    c->moveByStep(+1, 2);
    c->mouseMoveTo(YViewCursor::GrabPointUnderPointer, 10, 10, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("YViewCursor::moveByStep cancelled because of view's null size"), std::string::npos);
    EXPECT_NE(out.find("YViewCursor::mouseMoveTo cancelled because of view's null size"), std::string::npos);
    EXPECT_DOUBLE_EQ(value(view, c, false), before);
}

// GrabWhole shifts the points by the pointer's travel since startMouseMove(), while the other
// modes used here put a point under the pointer. Later blocks reuse the free-hand cursor as the
// earlier drag left it.
TEST_F(ViewCursorTest, DragsMoveThePointsTheGrabModeNames)
{
    FakeView* view = makeView();
    float h0 = 0.0f;
    float h1 = 0.0f;
    view->horizontalRange(h0, h1);
    // Data units per pixel column, so h0 + 100 * perPixel is the value at column 100. The
    // tolerance allows two columns for rounding between pixels and data.
    const double perPixel = (double(h1) - h0) / FakeView::Width;
    const double tolerance = 2 * perPixel + 0.05;

    // Mode 2 on a free-hand cursor moves both points by the same deltas.
    auto* freehand = add(view, new TestCursor(view, CT::Freehand, 2));
    ASSERT_TRUE(freehand);
    place(view, freehand, h0 + 100 * perPixel, 10.0, 0);
    place(view, freehand, h0 + 200 * perPixel, 30.0, 1);
    int px = 0;
    int py = 0;
    freehand->pixelPosition(pointOf(freehand, 0), px, py);
    freehand->startMouseMove(px, py, 0);
    // 80 columns take the points from 100 and 200 to 180 and 280. 50 rows at 0.2 laws each add 10
    // laws, from 10 and 30 to 20 and 40.
    freehand->mouseMoveTo(YViewCursor::GrabWhole, px + 80, py + 50, 0);
    EXPECT_NEAR(value(view, freehand, true, 0), h0 + 180 * perPixel, tolerance);
    EXPECT_NEAR(value(view, freehand, false, 0), 20.0, 0.5);
    EXPECT_NEAR(value(view, freehand, true, 1), h0 + 280 * perPixel, tolerance);
    EXPECT_NEAR(value(view, freehand, false, 1), 40.0, 0.5);

    // Mode 8 on a four-point box moves only point 0.
    auto* box = add(view, new TestCursor(view, CT::Box, 4, QStringLiteral("Box")));
    ASSERT_TRUE(box);
    place(view, box, h0 + 100 * perPixel, 10.0, 0);
    place(view, box, h0 + 300 * perPixel, 40.0, 3);
    // Read back after placing, so that the later check compares with what was really stored,
    // including any rounding by the axis.
    const double lastH = value(view, box, true, 3);
    const double lastV = value(view, box, false, 3);
    // No startMouseMove() is needed, as the pointer's position counts and not its travel: column
    // 150, and row 100 * 0.2 = law 20.
    box->mouseMoveTo(YViewCursor::GrabFirstBothAxes, 150, 100, 0);
    EXPECT_NEAR(value(view, box, true, 0), h0 + 150 * perPixel, tolerance);
    EXPECT_NEAR(value(view, box, false, 0), 20.0, 0.5);
    EXPECT_NEAR(value(view, box, true, 3), lastH, tolerance);
    EXPECT_NEAR(value(view, box, false, 3), lastV, 0.5);

    // A pointer outside the buffer is clamped to its edges.
    auto* one = add(view, new TestCursor(view));
    ASSERT_TRUE(one);
    one->mouseMoveTo(YViewCursor::GrabPointUnderPointer, -50, 1000, 0);
    // -50 ends at the left edge, h0, and 1000 at the end of the vertical range, 60.
    EXPECT_NEAR(value(view, one, true), h0, tolerance);
    EXPECT_NEAR(value(view, one, false), 60.0, 0.5);

    // Maximize needs exactly one point.
    freehand->Maximize(10, 10);
    // The free-hand cursor has two points, so the call must leave it where the drag put it, with
    // point 1 still at column 280.
    EXPECT_NEAR(value(view, freehand, true, 1), h0 + 280 * perPixel, tolerance);

    // A gate moved by hand stops following the peak.
    auto* gate = add(view, new TestCursor(view, CT::Gate, 2, QStringLiteral("Gate")));
    ASSERT_TRUE(gate);
    place(view, gate, h0 + 100 * perPixel, 10.0, 0);
    {
        Transaction guard;
        // The cast holds because the cursor was built with the session class "Gate".
        auto* g = static_cast<session::Gate*>(gate->sessionCursor());
        g->followPeak()->setValue(BaseType<bool>(true));
        g->adaptFollowPeak()->setValue(BaseType<bool>(true));
        Transaction::finish();
    }
    gate->mouseMoveTo(YViewCursor::GrabWhole, 200, 100, 0);
    Transaction guard(true);
    auto* g = static_cast<session::Gate*>(gate->sessionCursor());
    EXPECT_FALSE(g->followPeak()->value().value());
    EXPECT_FALSE(g->adaptFollowPeak()->value().value());
}

// An axis that counts beams or frames draws each over a band centred on its
// index: the pointer anywhere on a band selects that band, the upper half of
// the band below included, whichever way the drag gives the value.
TEST_F(ViewCursorTest, ThePointerSelectsTheBeamOrFrameBandItIsOn)
{
    {
        // Room on the scan axis: a time-based file's positions are frames.
        Transaction guard;
        mFile->config()->inspection()->frameQty()->setValue(100u);
        Transaction::finish();
    }
    // 60 bands over the 300 pixels, the range covering the bands: five
    // pixels a band, pixel y at y / 5 - 0.5, pixel 75 on the edge 14.5
    // between the bands of 14 and 15.
    const struct
    {
        int y;
        int band;
    } pixels[] = {{74, 14}, {75, 15}, {76, 15}, {77, 15}, {78, 15}, {79, 15}, {73, 14}};
    const int kinds[] = {AK::FocalLaw, AK::Frame, AK::ScanEncoder};
    // The modes reach the value in different ways, from the pointer itself or from its travel, and
    // must agree on the band.
    const int modes[] = {YViewCursor::GrabPointUnderPointer, YViewCursor::GrabWhole, YViewCursor::GrabFirstVertically};
    for (const int kind : kinds) {
        FakeView* view = makeView(VT::NonCorrectedSScan, AK::MetalPath, kind);
        float h0 = 0.0f;
        float h1 = 0.0f;
        view->horizontalRange(h0, h1);
        // The range runs half a band beyond the first and last index, so index 0 is centred on 0
        // and the edges between bands fall on halves.
        view->setRanges(h0, h1, -0.5f, 59.5f);
        auto* c = add(view, new TestCursor(view));
        ASSERT_TRUE(c);
        for (const int mode : modes) {
            for (const auto& p : pixels) {
                SCOPED_TRACE(testing::Message() << "axis kind " << kind << ", grab mode " << mode << ", pixel " << p.y);
                // From the centre of a band well away, grabbed where it is drawn.
                place(view, c, (double(h0) + h1) / 2, 40.0);
                // Brings the cursor's pixel up to date with the value just placed. pixelPos() is
                // read next as the start of the drag, and an old pixel there would shift the whole
                // movement.
                c->setPosFromData();
                const QPoint from = c->pixelPos();
                c->startMouseMove(from.x(), from.y(), 0);
                c->mouseMoveTo(mode, from.x(), p.y, 0);
                // Pixel 76 lies at 76 / 5 - 0.5 = 14.7, which truncation would turn into 14; the
                // band under the pointer is 15. The exact comparison also shows that no fraction
                // is stored.
                EXPECT_DOUBLE_EQ(value(view, c, false), p.band);
                if (kind != AK::FocalLaw) {
                    Transaction guard(true);
                    EXPECT_EQ(pointOf(c)->scanFrame()->value().value(), p.band) << "the frame shown";
                }
            }
        }
        // A value given from code keeps its meaning: the axis truncates it.
        place(view, c, (double(h0) + h1) / 2, 14.9);
        // Rounding to the nearest band belongs to the pointer alone. Placed from code, 14.9
        // becomes 14 on the beam and frame axes, and the encoder axis keeps the fraction.
        EXPECT_DOUBLE_EQ(value(view, c, false), kind == AK::ScanEncoder ? 14.9 : 14.0);
    }
}

// Both views get the same drag to the same pixel. The merged one must store a value lower by its
// point's index encoder position, so the difference between the two is exactly that shift.
TEST_F(ViewCursorTest, MergedViewsPlaceTheUnshiftedPosition)
{
    FakeView* plain = makeView(VT::CScan, AK::X, AK::FocalLaw);
    FakeView* merged = makeView(VT::MergedCScan, AK::X, AK::FocalLaw);
    auto* a = add(plain, new TestCursor(plain));
    auto* b = add(merged, new TestCursor(merged));
    ASSERT_TRUE(a && b);
    // The casts give both elements one type, which the braced list needs for its element type to
    // be deduced.
    for (YViewCursor* c : {static_cast<YViewCursor*>(a), static_cast<YViewCursor*>(b)}) {
        Transaction guard;
        (*c->sessionCursor()->points())[0]->setEncoderPosition(5.0, 0.0);
    }
    // Read before the drags, since moving the cursor may change the position it comes from.
    const double shift = [&] {
        Transaction guard(true);
        return pointOf(b)->indexEncoder()->value().value();
    }();
    a->mouseMoveTo(YViewCursor::GrabPointUnderPointer, 200, 150, 0);
    b->mouseMoveTo(YViewCursor::GrabPointUnderPointer, 200, 150, 0);
    EXPECT_NEAR(value(plain, a, true) - value(merged, b, true), shift, 1e-6);
}

TEST_F(ViewCursorTest, FollowsTheTreeThroughOneRefresh)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    // Lets the refresh queued by joining the view run first, so that it is not counted with the
    // one under test.
    QCoreApplication::processEvents();
    const int before = c->mRefreshes;
    {
        Transaction guard;
        session::CursorPos* p = (*c->sessionCursor()->points())[0];
        p->focalLaw()->setValue(datatype::IntegerIndex(12));
        p->amplitude()->setValue(datatype::Amplitude(30.0));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->mRefreshes > before; }, 3000));
    // A second queued refresh would run here and break the equality below; the wait above stops at
    // the first one.
    QCoreApplication::processEvents();
    EXPECT_EQ(c->mRefreshes, before + 1) << "one queued refresh for the whole change set";
    // Law 12 of 60 over 300 rows is row 60, so the single refresh has also moved the cursor to the
    // new data.
    EXPECT_EQ(c->pixelPos().y(), 12 * FakeView::Height / 60);
}

// The count is read before events are handled, so the queued placement is seen as exactly one
// refresh. The second round adds a two-point cursor to a view that already has one.
TEST_F(ViewCursorTest, ACursorJoiningAViewIsPlacedOnceAndFollowsItsPointCount)
{
    FakeView* view = makeView();
    for (const int points : {1, 2}) {
        SCOPED_TRACE(points);
        auto* c = add(view, new TestCursor(view, CT::Cartesian, points));
        ASSERT_TRUE(c);
        const int before = c->mRefreshes;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(c->mRefreshes, before + 1) << "placed once as it joins";
        const int placed = c->mRefreshes;
        {
            Transaction guard;
            // Only the number is written. The points list has to grow by itself, from 1 to 2 and
            // then from 2 to 3, again with a single refresh.
            c->sessionCursor()->pointQty()->setValue(BaseType<unsigned int>(unsigned(points + 1)));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->mRefreshes > placed; }, 3000));
        QCoreApplication::processEvents();
        EXPECT_EQ(c->mRefreshes, placed + 1);
        Transaction guard(true);
        EXPECT_EQ(c->sessionCursor()->points()->count(), points + 1);
    }
}

// Qt does not support exceptions that leave a slot called from its event loop, so each entry point
// has to catch its own. With the session cursor removed, the calls below run into a missing
// object.
TEST_F(ViewCursorTest, EntryPointsLogWhatTheyCatch)
{
    FakeView* view = makeView();
    auto* c = add(view, new TestCursor(view));
    ASSERT_TRUE(c);
    // The session cursor goes behind the cursor's back.
    {
        Transaction guard;
        session()->cursors()->removeChild((*session()->cursors())[c->name()]);
        Transaction::finish();
    }
    const std::string log = logOf([&] {
        EXPECT_NO_THROW(c->updateFromParamSys());
        EXPECT_NO_THROW(c->updateFromMovedPoints());
        EXPECT_NO_THROW(c->nbPointsChanged());
        EXPECT_NO_THROW(c->rebuildPosWidgets());
        EXPECT_NO_THROW(c->rebuildMeasurementList());
        EXPECT_NO_THROW(c->moveByStep(1, 2));
        EXPECT_NO_THROW(c->mouseMoveTo(YViewCursor::GrabWhole, 10, 10, 0));
        EXPECT_NO_THROW(view->drawnCursors());
        // Feeding a slice makes the view work out the cursor's peaks, which is another way into
        // the failing code.
        datasource::SliceList list;
        list.slices.append(datasource::Slice(100, 0, 0));
        EXPECT_NO_THROW(view->feed(list));
    });
    // The texts looked for contain class and function names, so renaming one of these functions
    // breaks the match. nbPointsChanged() and rebuildPosWidgets() are only required not to throw.
    EXPECT_NE(log.find("Failed in YViewCursor::updateFromParamSys"), std::string::npos);
    EXPECT_NE(log.find("Failed in YViewCursor::updateFromMovedPoints"), std::string::npos);
    EXPECT_NE(log.find("unhandled error in void YViewCursor::moveByStep"), std::string::npos);
    EXPECT_NE(log.find("unhandled error in void YViewCursor::mouseMoveTo"), std::string::npos);
    EXPECT_NE(log.find("Can't create measures for cursor: "), std::string::npos);
    EXPECT_NE(log.find("exception in calculatePeaks: "), std::string::npos);
}

// A draw runs per frame: a cursor that cannot be drawn says so once, and a
// second cursor in the same state says so for itself.
TEST_F(ViewCursorTest, AFailingDrawIsLoggedOncePerCursor)
{
    FakeView* view = makeView();
    auto* first = add(view, new TestCursor(view));
    auto* second = add(view, new TestCursor(view));
    ASSERT_TRUE(first && second);
    {
        Transaction guard;
        for (TestCursor* c : {first, second})
            session()->cursors()->removeChild((*session()->cursors())[c->name()]);
        Transaction::finish();
    }
    QImage image(64, 64, QImage::Format_RGB32);
    const std::string log = logOf([&] {
        QPainter painter(&image);
        // Six failing draws must give two messages. With no memory of earlier failures there would
        // be six, and with one flag shared between cursors only one.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_NO_THROW(first->draw(&painter));
            EXPECT_NO_THROW(second->draw(&painter));
        }
    });
    EXPECT_EQ(testsupport::occurrences(log, "Failed in YViewCursor::draw  : "), 2) << log;
}

TEST_F(ViewCursorTest, DestructionRemovesTheSessionCursor)
{
    FakeView* view = makeView();
    // Held here and not handed to the view, so the moment of destruction is under the test's
    // control. The name is copied because the cursor is gone when it is looked up again.
    auto c = std::make_unique<TestCursor>(view);
    const QString name = c->name();
    {
        Transaction guard(true);
        EXPECT_TRUE(session()->cursors()->hasChild(name));
    }
    c.reset();
    Transaction guard(true);
    EXPECT_FALSE(session()->cursors()->hasChild(name));
}

// tr() uses the class name as its translation context, and string-based connections look slots up
// by name, so a rename would compile and yet lose translations or connections.
TEST_F(ViewCursorTest, MetaObjectNamesAreFixed)
{
    FakeView* view = makeView();
    Crosshair crosshair(view, view->cursorManager().axisPair(), CT::CrossHair);
    YCCursor corrected(-1, view, view->cursorManager().axisPair());
    const struct
    {
        const QMetaObject* meta;
        const char* name;
    } cases[] = {
        {&YViewCursor::staticMetaObject, "YViewCursor"},
        {crosshair.metaObject(), "Crosshair"},
        {corrected.metaObject(), "YCCursor"},
        {&YViewCursorManager::staticMetaObject, "YViewCursorManager"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.meta->className(), c.name);
    const QStringList slotNames = [] {
        QStringList names;
        const QMetaObject& m = YViewCursor::staticMetaObject;
        // methodOffset() skips what is inherited from the base classes. The rest comes in moc's
        // order, signals included, so adding, renaming or reordering a slot means updating the
        // expected list.
        for (int i = m.methodOffset(); i < m.methodCount(); ++i)
            names << QString::fromLatin1(m.method(i).name());
        return names;
    }();
    EXPECT_EQ(slotNames, (QStringList {"updateFromParamSys", "nbPointsChanged", "blinkTime", "updatePeakFlankPos",
                          "rebuildPosWidgets", "rebuildMeasurementList"}));
}
