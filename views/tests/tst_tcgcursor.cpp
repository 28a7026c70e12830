// The TCG curve cursor: its gain scale, reference lines, what it draws in
// each state, editing under the "Manual" calibration and the automatic
// three-step acquisition.
#include "views/tests/curvecursorfixture.h"

#include "views/draw/ydraw2d.h"

#include <cstdlib>

using namespace cursortest;
using Wizard = enums::wizard::TcgWizardType;

namespace {

// Gains of focal law 0's curve in point order. A missing curve and a curve without points both
// give an empty list, so a caller cannot tell the two apart.
QList<double> tcgGains(FakeView* view)
{
    Transaction guard(true);
    QList<double> out;
    if (config::TcgCurve* c = view->scan()->tcg().tcgCurveList()->curveForFocalLaw(0))
        for (const auto& p : c->points())
            out << p.value;
    return out;
}

// Makes the cursor take its position from the scan's curve again. Tests call it after setTcgCurve
// has changed the curve behind the cursor's back, and before they read the scale, the markers or
// the hot zones. The datafeed lock is held for the call, as it is for drawing.
void placeCursor(FakeView* view, YCurveCursor* cursor)
{
    session::DatafeedMutexLocker lock(view);
    cursor->setPosFromData();
}

} // namespace

// Tests write the curve straight into the scan with setTcgCurve, let the cursor catch up through
// placeCursor, then check the result in the scan (tcgGains), in the cursor's getters or in the
// recorded paint operations (drawn).
class TcgCursorTest : public CurveCursorFixture
{
protected:
    // Replaces the whole set of curves, those of other focal laws included, by one curve for
    // `focalLaw`. Each point's path is derived from its sample, so the two agree. An empty
    // `points` leaves a realized curve without points.
    static void setTcgCurve(FakeView* view, const QList<QPair<int, double>>& points, int focalLaw = 0)
    {
        editScan(view, [&](config::Scan* s) {
            config::TCGCurveList* list = s->tcg().tcgCurveList();
            list->deleteAllCurves();
            list->realizeCurve(focalLaw);
            config::TcgCurve* curve = list->curveForFocalLaw(focalLaw);
            for (const auto& p : points)
                curve->addPoint(list->pathOfSample(p.first), p.first, p.second);
        });
    }
    // Gives an active TCG in calibration with a cursor on it. The amplitude of 80 and tolerance of
    // 10 set here are what put the reference lines at 80, 90 and 70 percent. Despite the name,
    // `wizard` can select another calibration type.
    YCurveCursorTcg* manualTcg(AScanFakeView* view, int wizard = Wizard::Manual)
    {
        editScan(view, [wizard](config::Scan* s) {
            s->tcg().tcg()->active()->setValue(BaseType<bool>(true));
            s->tcg().tcg()->wizardType()->setValue(Wizard::Value(Wizard::E(wizard)));
            s->gain().refAmplitude()->setValue(datatype::Amplitude(80.0));
            s->tcg().tcg()->refTolerance()->setValue(datatype::Amplitude(10.0));
        });
        setCalibration(view, true);
        return addCurveCursor<YCurveCursorTcg>(view);
    }
    // What the cursor draws, recorded.
    struct Drawn
    {
        QList<RecordingDevice::Op> ops;
        // Keeps the order of drawing, which the checks on pen styles rely on.
        QList<RecordingDevice::Op> ofKind(RecordingDevice::Op::Kind kind) const
        {
            QList<RecordingDevice::Op> out;
            for (const RecordingDevice::Op& op : ops)
                if (op.kind == kind)
                    out.append(op);
            return out;
        }
    };
    // Paints the cursor once into a recording device under the datafeed lock. The painter is ended
    // before the operations are copied out, so the returned list does not depend on the local
    // device.
    static Drawn drawn(FakeView* view, YCurveCursor* cursor)
    {
        RecordingDevice device;
        QPainter painter(&device);
        session::DatafeedMutexLocker lock(view);
        cursor->draw(&painter);
        painter.end();
        return Drawn {device.ops};
    }
};

// The threshold is 0.8 of the half range, and the range doubles once the largest gain passes it.
// 5.0 passes 3.2 (half range 4) but not 6.4, giving 8; exactly 3.2 still fits in 4; 13.0 passes
// 6.4 and 12.8, giving 32.
TEST_F(TcgCursorTest, GainScaleDoublesAndNeverShrinks)
{
    struct Case
    {
        QList<QPair<int, double>> points;
        double threshold;
        double halfRange;
    };
    const Case cases[] = {
        {{{100, -2.0}, {600, 5.0}}, 6.4, 8.0},
        {{{100, 3.2}}, 3.2, 4.0},
        {{{100, 1.0}, {600, 13.0}}, 25.6, 32.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.halfRange);
        // Each case needs a cursor of its own: the half range of 8 reached in the first would not
        // return to the 4 expected in the second.
        AScanFakeView* view = makeAScan();
        YCurveCursorTcg* tcg = manualTcg(view);
        ASSERT_TRUE(tcg);
        setTcgCurve(view, c.points);
        placeCursor(view, tcg);
        EXPECT_DOUBLE_EQ(tcg->growthThreshold(), c.threshold);
        EXPECT_DOUBLE_EQ(tcg->gainHalfRange(), c.halfRange);
        // 0 dB at mid-height of the full scale.
        EXPECT_EQ(tcg->gainCode(0.0), 16377 / 2);
        // The scale runs from -halfRange at code 0 to +halfRange at 16377, with the fraction cut
        // off. For -2.0 dB at half range 8 this is 6 x 16377 / 16 = 6141.4, so code 6141.
        EXPECT_EQ(tcg->gainCode(c.points.first().second),
            int(std::trunc((c.points.first().second + c.halfRange) * 16377 / (2 * c.halfRange))));
        mViews.clear();
    }
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    setTcgCurve(view, {{100, 1.0}, {600, 13.0}});
    placeCursor(view, tcg);
    ASSERT_DOUBLE_EQ(tcg->gainHalfRange(), 32.0);
    tcg->setSelectedPoint(1);
    // With a point selected this removes the point and not the cursor, which is used again below.
    // The remaining 1.0 dB would fit a half range of 4, yet the scale stays at 32.
    view->cursorManager().deleteCurrentCursor();
    EXPECT_EQ(tcgGains(view), QList<double> {1.0});
    placeCursor(view, tcg);
    EXPECT_DOUBLE_EQ(tcg->gainHalfRange(), 32.0);
}

TEST_F(TcgCursorTest, ReferenceLinesAtTheToleranceCodesMirroredOnRfData)
{
    const int n = 16377;
    // In the order reference, upper tolerance, lower tolerance: 13101, 14739 and 11463 after the
    // fraction is dropped.
    const QList<int> positive = {int(n * 80.0 / 100), int(n * 90.0 / 100), int(n * 70.0 / 100)};
    QList<int> negative;
    // Truncation toward zero keeps the negative codes exact mirrors of the positive ones: -13101.6
    // becomes -13101, where rounding down would give -13102. The casts then turn it into the
    // unsigned 16-bit pattern, 52435.
    for (double p : {-80.0, -90.0, -70.0})
        negative << int(quint16(qint16(int(std::trunc(n * p / 100)))));
    EXPECT_EQ(negative.first(), 65536 - 13101);
    struct Case
    {
        enums::Scan::SignalRectification::E rectification;
        QList<int> codes;
    };
    const Case cases[] = {
        {enums::Scan::SignalRectification::Full, positive},
        {enums::Scan::SignalRectification::None, positive + negative},
    };
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rectification));
        editScan(view, [&](config::Scan* s) {
            s->gain().signalRectification()->setValue(enums::Scan::SignalRectification::Value(c.rectification));
        });
        // The view records every point it is asked to map, so the list is emptied to hold this
        // rebuild's calls alone.
        view->mapped.clear();
        tcg->rebuildReferenceLines();
        ASSERT_EQ(tcg->referenceLines().size(), c.codes.size());
        QList<int> codes;
        // Each line maps two end points, at 0 and 999999, with the same code. The pairs are
        // therefore read two at a time and yield one code per line.
        for (int i = 0; i < view->mapped.size(); i += 2) {
            EXPECT_EQ(view->mapped.at(i).first, 0);
            EXPECT_EQ(view->mapped.at(i + 1).first, 999999);
            EXPECT_EQ(view->mapped.at(i).second, view->mapped.at(i + 1).second);
            codes << view->mapped.at(i).second;
        }
        EXPECT_EQ(codes, c.codes);
    }
    // In calibration the lines are green: the reference dashed, the band solid.
    setTcgCurve(view, {{100, 1.0}});
    // The last case left the rectification at None, so six lines are expected: reference, upper
    // and lower tolerance, then the same three mirrored.
    const Drawn device = drawn(view, tcg);
    QList<Qt::PenStyle> styles;
    // The colour filter keeps lines of any other colour out of the comparison.
    for (const RecordingDevice::Op& op : device.ofKind(RecordingDevice::Op::Line))
        if (op.pen.color() == QColor(0, 255, 0))
            styles << op.pen.style();
    EXPECT_EQ(styles, (QList<Qt::PenStyle> {Qt::DashLine, Qt::SolidLine, Qt::SolidLine, Qt::DashLine,
                          Qt::SolidLine, Qt::SolidLine}));
}

TEST_F(TcgCursorTest, HiddenCurveShowsOnlyItsName)
{
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    setTcgCurve(view, {{100, 1.0}, {600, 3.0}});
    editScan(view, [](config::Scan* s) { s->tcg().tcg()->hidden()->setValue(BaseType<bool>(true)); });
    ASSERT_TRUE(tcg->isHidden());
    const Drawn device = drawn(view, tcg);
    ASSERT_EQ(device.ops.size(), 1);
    EXPECT_EQ(device.ops.first().kind, RecordingDevice::Op::Text);
    EXPECT_EQ(device.ops.first().text, QStringLiteral("TCG"));
    EXPECT_EQ(device.ops.first().at, QPointF(FakeView::Width - 45, 40.0));
    // The curve is still marked hidden here; switching the TCG off takes away the name as well.
    editScan(view, [](config::Scan* s) { s->tcg().tcg()->active()->setValue(BaseType<bool>(false)); });
    EXPECT_TRUE(drawn(view, tcg).ops.isEmpty());
}

TEST_F(TcgCursorTest, EditingNeedsTheManualCalibrationOfLiveData)
{
    struct Case
    {
        const char* name;
        int wizard;
        bool analysis;
        bool editable;
        bool grabbable;
        bool gainText;
    };
    // The three abilities depend on different conditions. Editing needs the manual type and live
    // data, grabbing a point needs the manual type alone, and the gain text is missing only for
    // constant dB.
    const Case cases[] = {
        {"manual", Wizard::Manual, false, true, true, true},
        {"automated", Wizard::Automated, false, false, false, true},
        {"constant dB", Wizard::ConstantDB, false, false, false, false},
        {"recorded data", Wizard::Manual, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AScanFakeView* view = makeAScan();
        YCurveCursorTcg* tcg = manualTcg(view, c.wizard);
        ASSERT_TRUE(tcg);
        setTcgCurve(view, {{100, 1.0}, {600, 3.0}});
        setConfigState(0, c.analysis);
        placeCursor(view, tcg);
        tcg->setSelectedPoint(1);
        EXPECT_EQ(tcg->isEditable(), c.editable);
        EXPECT_EQ(tcg->hotZones().size(), c.grabbable ? 2 : 0);
        // On an editable curve these two calls together raise the selected point from 3.0 to 3.4
        // dB. Otherwise both must leave the curve untouched.
        tcg->moveByStep(1, 2);
        tcg->moveCurrentPointValue(5);
        EXPECT_NEAR(tcgGains(view).at(1), c.editable ? 3.4 : 3.0, 1e-9);
        bool text = false;
        for (const RecordingDevice::Op& op : drawn(view, tcg).ofKind(RecordingDevice::Op::Text))
            text = text || op.text.endsWith(QStringLiteral(" dB"));
        EXPECT_EQ(text, c.gainText);
        // Back to live data before the next case, which builds its view and curve before it sets a
        // state of its own.
        setConfigState(0, false);
        mViews.clear();
    }
}

TEST_F(TcgCursorTest, GainTextBesideTheSelectedPoint)
{
    // One decimal throughout, with an explicit plus for positive gains and no sign on zero.
    EXPECT_EQ(YCurveCursorTcg::gainText(3.5), QStringLiteral("+3.5 dB"));
    EXPECT_EQ(YCurveCursorTcg::gainText(0.0), QStringLiteral("0.0 dB"));
    EXPECT_EQ(YCurveCursorTcg::gainText(-2.0), QStringLiteral("-2.0 dB"));
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    // Sample 102 is drawn at x = 30: the text moves right of the marker.
    setTcgCurve(view, {{102, 3.5}, {900, -2.0}});
    placeCursor(view, tcg);
    tcg->setSelectedPoint(0);
    ASSERT_EQ(tcg->pointMarkers().first().x(), 30);
    QList<RecordingDevice::Op> texts = drawn(view, tcg).ofKind(RecordingDevice::Op::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first().text, QStringLiteral("+3.5 dB"));
    EXPECT_EQ(texts.first().at.x(), 32);
    tcg->setSelectedPoint(1);
    texts = drawn(view, tcg).ofKind(RecordingDevice::Op::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first().text, QStringLiteral("-2.0 dB"));
    // Further right, the text starts 40 pixels left of the marker instead of 2 pixels right of it.
    EXPECT_EQ(texts.first().at.x(), tcg->pointMarkers().at(1).x() - 40);
}

// The gain text shows on both interface backgrounds: cyan on the dark one,
// dark cyan on the white one of "High Contrast".
TEST_F(TcgCursorTest, GainTextContrastsWithTheViewBackground)
{
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    setTcgCurve(view, {{100, 1.0}, {600, 3.0}});
    placeCursor(view, tcg);
    tcg->setSelectedPoint(1);
    for (const QRgb background : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
        SCOPED_TRACE(background);
        // Written straight into the drawer without placing the cursor again, so the text colour
        // has to be chosen while drawing.
        y2dBackgroundColor(view->renderData().drawer()) = background;
        const QList<RecordingDevice::Op> texts = drawn(view, tcg).ofKind(RecordingDevice::Op::Text);
        ASSERT_EQ(texts.size(), 1);
        const int text = qGray(texts.first().pen.color().rgb());
        // qGray weighs red, green and blue 11:16:5, so cyan is 167 and dark cyan 84. That gives
        // distances of 167 from black and 171 from white; swapped, they would be only 84 and 88
        // and fail.
        EXPECT_GE(std::abs(text - qGray(background)), 128);
    }
}

TEST_F(TcgCursorTest, DeletingTheFirstOfThreePointsSelectsTheNewLast)
{
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    setTcgCurve(view, {{100, 1.0}, {500, 2.0}, {900, 3.0}});
    placeCursor(view, tcg);
    tcg->setSelectedPoint(0);
    view->cursorManager().deleteCurrentCursor();
    EXPECT_EQ(tcgGains(view), (QList<double> {2.0, 3.0}));
    // Index 1 is the last of the two points left, not the one that moved into the deleted point's
    // place at index 0.
    EXPECT_EQ(tcg->selectedPoint(), 1);
    EXPECT_EQ(view->cursorManager().cursorCount(), 1) << "the cursor stays";
}

// A point after the last one lies half-way to the end of the path range at
// the last one's gain and is selected; an empty curve first gets one at
// sample 0 and 0 dB. Clearing empties an editable curve only.
TEST_F(TcgCursorTest, PointAfterTheLastAndClearingTheCurve)
{
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    // Reads the curve anew on each call, since the steps below keep changing it. A missing curve
    // counts as one without points.
    const auto points = [view] {
        Transaction guard(true);
        config::TcgCurve* c = view->scan()->tcg().tcgCurveList()->curveForFocalLaw(0);
        return c ? c->points() : config::Curve::Points();
    };
    double stop = 0.0;
    {
        Transaction guard(true);
        stop = view->scan()->tcg().tcgCurveList()->stopPath();
    }
    setTcgCurve(view, {});
    // One call adds two points here, the starting one and the one after it, and the selection goes
    // to the second.
    tcg->addPointAfterLast();
    ASSERT_EQ(points().size(), 2);
    EXPECT_EQ(points().at(0).sample, 0);
    EXPECT_DOUBLE_EQ(points().at(0).value, 0.0);
    EXPECT_EQ(tcg->selectedPoint(), 1);

    setTcgCurve(view, {{100, 1.0}, {500, 2.5}});
    const double last = points().at(1).path;
    tcg->addPointAfterLast();
    ASSERT_EQ(points().size(), 3);
    EXPECT_NEAR(points().at(2).path, last + (stop - last) * 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(points().at(2).value, 2.5);
    EXPECT_EQ(tcg->selectedPoint(), 2);

    // Only the calibration type changes, not the curve, so the refused and the accepted clearing
    // act on the same three points.
    editScan(view, [](config::Scan* s) {
        s->tcg().tcg()->wizardType()->setValue(Wizard::Value(Wizard::Automated));
    });
    ASSERT_FALSE(tcg->isEditable());
    tcg->clearCurve();
    EXPECT_EQ(points().size(), 3) << "an automated calibration's curve is not the user's to clear";
    editScan(view, [](config::Scan* s) {
        s->tcg().tcg()->wizardType()->setValue(Wizard::Value(Wizard::Manual));
    });
    ASSERT_TRUE(tcg->isEditable());
    tcg->clearCurve();
    EXPECT_TRUE(points().isEmpty());
}

TEST_F(TcgCursorTest, AcquisitionStepsTowardTheReferenceAmplitude)
{
    struct Interval
    {
        double frameUs;
        int ms;
    };
    // The wait is two frame times plus 10 ms, but at least 200 ms: 150 ms frames give 310, 95 ms
    // frames give exactly 200 and 96 ms frames 202. A frame time of zero falls back to the
    // minimum.
    for (const Interval& i : {Interval {150000.0, 310}, Interval {95000.0, 200}, Interval {0.0, 200},
             Interval {96000.0, 202}})
        EXPECT_EQ(YCurveCursorTcg::acquisitionIntervalMs(i.frameUs), i.ms) << i.frameUs;

    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    TestCursor* gate = addReferenceGate(view);
    setTcgCurve(view, {{0, 6.0}});
    // No echo: nothing starts.
    setRawPeak(gate, 500, 0.0);
    tcg->startPointAcquisition(sessionCursorOf(gate));
    // The gain step is a logarithm of reference over peak, which has no finite value for a peak of
    // zero, so the curve must stay as it was.
    EXPECT_FALSE(tcg->isAcquisitionPending());
    EXPECT_EQ(tcgGains(view), QList<double> {6.0});

    setRawPeak(gate, 500, 40.0);
    tcg->startPointAcquisition(sessionCursorOf(gate));
    // The peak is at half the reference of 80, so 20 log10(80 / 40) = 6.02 dB is added to the 6.0
    // dB the curve already gives.
    EXPECT_NEAR(tcg->stepGain(1), 20.0 * std::log10(2.0) + 6.0, 1e-9);
    EXPECT_NEAR(tcg->stepGain(1), 12.02, 0.005);
    EXPECT_TRUE(tcg->isAcquisitionPending());
    // Changed while the next step is still pending, so that step measures 78 and not 40. Being
    // close to 80, it adds only about 0.2 dB.
    setRawPeak(gate, 500, 78.0);
    ASSERT_TRUE(sessiontest::waitUntil([tcg] { return tcg->acquisitionStep() == 2; }));
    EXPECT_NEAR(tcg->stepGain(2), 12.23, 0.005);
    // The echo is lost: the acquisition ends.
    setRawPeak(gate, 500, 0.0, false);
    ASSERT_TRUE(sessiontest::waitUntil([tcg] { return !tcg->isAcquisitionPending(); }));
    // Lets events still queued at the end of the acquisition run before the curve is read.
    QTest::qWait(0);
    // The lost echo does not undo the second step: its number stays and its gain is the one found
    // in the curve.
    EXPECT_EQ(tcg->acquisitionStep(), 2);
    const QList<double> gains = tcgGains(view);
    ASSERT_EQ(gains.size(), 2);
    EXPECT_NEAR(gains.at(1), 12.2, 1e-9) << "the curve keeps 0.1 dB steps";
}

TEST_F(TcgCursorTest, ClosingTheFileWhileAnAcquisitionWaitsIsLogged)
{
    AScanFakeView* view = makeAScan();
    YCurveCursorTcg* tcg = manualTcg(view);
    ASSERT_TRUE(tcg);
    TestCursor* gate = addReferenceGate(view);
    setTcgCurve(view, {{0, 6.0}});
    setRawPeak(gate, 500, 40.0);
    tcg->startPointAcquisition(sessionCursorOf(gate));
    // The next step has to be waiting when the file goes, or the timer would never meet a view
    // without its file.
    ASSERT_TRUE(tcg->isAcquisitionPending());
    {
        Transaction guard;
        // The scope ends this transaction before the wait below, during which the timer's handler
        // runs.
        files()->removeChild(mFile);
    }
    const std::string log = linesOf([tcg] {
        // A failed ASSERT in here leaves only the lambda; the log check after it still runs.
        ASSERT_TRUE(sessiontest::waitUntil([tcg] { return !tcg->isAcquisitionPending(); }));
        QCoreApplication::processEvents();
    });
    EXPECT_NE(log.find("YCurveCursorTcg::timerTryAddPoint"), std::string::npos) << log;
    // The view outlives its file here on purpose; going, its cursors say
    // that they could not leave it.
    const std::string closing = linesOf([this] { mViews.clear(); });
    EXPECT_NE(closing.find("~YViewCursor: Can't delete"), std::string::npos) << closing;
}
