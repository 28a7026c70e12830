// The DAC and DGS curve cursors: recording DAC points from the reference
// gate, deleting them, bringing a DGS reference echo to 90 % by gain steps,
// and the DGS curve and its reading at other gains.
#include "views/tests/curvecursorfixture.h"
#include "../../session/tests/readingwalksetups.h"

#include "views/draw/cursors/ygatecursor.h"

#include "config/inspection/inspection.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/prefs.h"
#include "paramsys/model.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/system.h"
#include "session/cursors/peak.h"
#include "yreports/yreportmaker.h"

#include <QElapsedTimer>

using namespace cursortest;

namespace {

void setDisplayRange(enums::Prefs::AScanDisplayRange::E range)
{
    Transaction guard;
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    prefs->aScanDisplayRange.setValue(enums::Prefs::AScanDisplayRange::Value(range));
}

double gainOf(FakeView* view, bool reference = false)
{
    Transaction guard(true);
    config::Scan* s = view->scan();
    return (reference ? s->gain().gainRef()->value() : s->gain().gain()->value()).value();
}

QList<double> dacAmplitudes(FakeView* view, int focalLaw)
{
    Transaction guard(true);
    QList<double> out;
    if (config::DacCurve* c = view->scan()->dac().dacCurveList()->curveForFocalLaw(focalLaw))
        for (const auto& p : c->points())
            out << p.value;
    return out;
}

int statusOf(FakeView* view)
{
    Transaction guard(true);
    return view->scan()->dgs().dgsCalStatus()->variantValue().toInt();
}

} // namespace

class SizingCursorTest : public CurveCursorFixture
{
protected:
    YCurveCursorDac* activeDac(FakeView* view)
    {
        editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(true)); });
        return addCurveCursor<YCurveCursorDac>(view);
    }
    YCurveCursorDGS* activeDgs(FakeView* view)
    {
        editScan(view, [](config::Scan* s) { s->dgs().dgsActive()->setValue(BaseType<bool>(true)); });
        return addCurveCursor<YCurveCursorDGS>(view);
    }
    static void setGains(FakeView* view, double gain, double reference)
    {
        editScan(view, [&](config::Scan* s) {
            s->gain().gain()->setValue(datatype::Gain(gain));
            s->gain().gainRef()->setValue(datatype::Gain(reference));
        });
    }
};

TEST_F(SizingCursorTest, DacRecordingRefusesWhatItCannotRecord)
{
    struct Case
    {
        const char* name;
        bool found;
        double amplitude;
        enums::Prefs::AScanDisplayRange::E range;
        const char* message; // null: the point is recorded
    };
    const Case cases[] = {
        {"no peak", false, 50.0, enums::Prefs::AScanDisplayRange::Range100,
            "Unable to add DAC point, no peak was detected in the reference gate."},
        {"saturated", true, 150.0, enums::Prefs::AScanDisplayRange::Range100,
            "Unable to add DAC point, the peak signal is saturated."},
        {"inside a wider range", true, 150.0, enums::Prefs::AScanDisplayRange::Range200, nullptr},
    };
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    dac->addPointFromGate();
    EXPECT_EQ(messages(), QStringList {QStringLiteral("Unable to add DAC point, no reference gate found.")});
    EXPECT_EQ(titles(), QStringList {QString()});
    TestCursor* gate = addReferenceGate(view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mMessages.clear();
        setDisplayRange(c.range);
        setRawPeak(gate, 400, c.amplitude, c.found);
        dac->addPointFromGate();
        if (c.message) {
            EXPECT_EQ(messages(), QStringList {QLatin1String(c.message)});
            EXPECT_TRUE(dacAmplitudes(view, 0).isEmpty());
        } else {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_EQ(dacAmplitudes(view, 0), QList<double> {c.amplitude});
            EXPECT_EQ(dacSamples(view), QList<int> {400});
            EXPECT_EQ(dac->selectedPoint(), 0);
        }
    }
}

TEST_F(SizingCursorTest, DacRecordingBringsTheCurvesToTheCurrentGainOnce)
{
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    TestCursor* gate = addReferenceGate(view);
    setDacCurve(view, 0, {{100, 80.0}, {600, 40.0}});
    setDacCurve(view, 5, {{200, 60.0}});
    setGains(view, 26.0, 20.0);
    setRawPeak(gate, 1000, 30.0);
    dac->addPointFromGate();
    const double f = std::pow(10.0, 6.0 / 20.0);
    EXPECT_NEAR(f, 1.995, 5e-4);
    const QList<double> zero = dacAmplitudes(view, 0);
    ASSERT_EQ(zero.size(), 3);
    EXPECT_NEAR(zero.at(0), 80.0 * f, 1e-9);
    EXPECT_NEAR(zero.at(1), 40.0 * f, 1e-9);
    EXPECT_NEAR(zero.at(2), 30.0, 1e-9) << "the new point is taken at the current gain";
    ASSERT_EQ(dacAmplitudes(view, 5).size(), 1);
    EXPECT_NEAR(dacAmplitudes(view, 5).first(), 60.0 * f, 1e-9);
    EXPECT_DOUBLE_EQ(gainOf(view, true), 26.0);
    // With equal gains nothing is rescaled.
    setRawPeak(gate, 800, 35.0);
    dac->addPointFromGate();
    EXPECT_NEAR(dacAmplitudes(view, 5).first(), 60.0 * f, 1e-9);

    // A locked reference cannot follow: the points stay as they are, however
    // often a point is recorded.
    setGains(view, 32.0, 26.0);
    {
        Transaction guard;
        view->scan()->gain().gainRef()->setLockState(param::Param::LOCKED);
    }
    for (int i = 0; i < 2; ++i) {
        setRawPeak(gate, 300 + 100 * i, 50.0);
        const std::string log = linesOf([dac] { dac->addPointFromGate(); });
        EXPECT_NE(log.find("\"gainRef\" is locked"), std::string::npos) << log;
    }
    EXPECT_NEAR(dacAmplitudes(view, 5).first(), 60.0 * f, 1e-9);
    EXPECT_DOUBLE_EQ(gainOf(view, true), 26.0);
}

TEST_F(SizingCursorTest, DacPointsPastASplitAndNearAPoint)
{
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    TestCursor* gate = addReferenceGate(view);
    editScan(view, [](config::Scan* s) { s->dac().dacSplit()->setValue(BaseType<bool>(true)); });
    // 80 % falling to 10 %: below 20 % from sample 872 on.
    setDacCurve(view, 0, {{100, 80.0}, {1000, 10.0}});
    setRawPeak(gate, 950, 30.0);
    dac->addPointFromGate();
    EXPECT_EQ(dacSamples(view), (QList<int> {100, 950, 1000}));
    EXPECT_NEAR(dacAmplitudes(view, 0).at(1), 30.0 / 3.9810717055349722, 1e-9);
    // 1.5 % of 1360 samples is 20.4: a point 15 samples away replaces it.
    setRawPeak(gate, 115, 70.0);
    dac->addPointFromGate();
    EXPECT_EQ(dacSamples(view).size(), 3);
    EXPECT_EQ(dacSamples(view).first(), 115);
    EXPECT_NEAR(dacAmplitudes(view, 0).first(), 70.0, 1e-9);
}

TEST_F(SizingCursorTest, DeletingTheDacCursorRemovesItsSelectedPoint)
{
    struct Case
    {
        const char* name;
        QList<QPair<int, double>> points;
        int selected;
        QList<int> samplesAfter;
        int selectedAfter;
    };
    const Case cases[] = {
        {"middle point", {{100, 80}, {300, 70}, {500, 60}, {700, 50}, {900, 40}}, 2, {100, 300, 700, 900}, 1},
        {"first point", {{100, 80}, {300, 70}, {500, 60}, {700, 50}, {900, 40}}, 0, {300, 500, 700, 900}, 3},
        // Point 1 (150 %) is off the view: marker 1 stands for point 2.
        {"past an off-view point", {{100, 80}, {300, 150}, {500, 60}, {700, 40}}, 1, {100, 300, 700}, 0},
        {"single point", {{300, 70}}, 0, {}, 0},
    };
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    setCalibration(view, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editScan(view, [](config::Scan* s) { s->dac().dacCurveList()->deleteAllCurves(); });
        setDacCurve(view, 0, c.points);
        {
            session::DatafeedMutexLocker lock(view);
            dac->setPosFromData();
        }
        dac->setSelectedPoint(c.selected);
        view->cursorManager().setCurrentCursor(view->cursorManager().indexOfCursor(dac->name()));
        view->cursorManager().deleteCurrentCursor();
        EXPECT_EQ(dacSamples(view), c.samplesAfter);
        EXPECT_EQ(dac->selectedPoint(), c.selectedAfter);
        EXPECT_EQ(view->cursorManager().indexOfCursor(dac->name()), 0) << "the cursor stays";
    }
    {
        Transaction guard(true);
        EXPECT_EQ(view->scan()->dac().dacCurveList()->curveForFocalLaw(0), nullptr);
    }
    view->cursorManager().deleteCurrentCursor();
    EXPECT_TRUE(dacSamples(view).isEmpty());

    // Outside a calibration, without DAC or on recorded data nothing goes.
    const std::function<void()> refusals[] = {
        [view] { setCalibration(view, false); },
        [view] { editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(false)); }); },
        [this] { setConfigState(0, true); },
    };
    for (const auto& refuse : refusals) {
        setCalibration(view, true);
        editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(true)); });
        setConfigState(0, false);
        editScan(view, [](config::Scan* s) { s->dac().dacCurveList()->deleteAllCurves(); });
        setDacCurve(view, 0, {{100, 80}, {300, 70}});
        dac->setSelectedPoint(1);
        refuse();
        dac->deleteSelectedPoint();
        EXPECT_EQ(dacSamples(view), (QList<int> {100, 300}));
    }
    dac->setSelectedPoint(-1);
    setCalibration(view, true);
    editScan(view, [](config::Scan* s) { s->dac().dacActive()->setValue(BaseType<bool>(true)); });
    setConfigState(0, false);
    dac->deleteSelectedPoint();
    EXPECT_EQ(dacSamples(view), (QList<int> {100, 300}));
}

// Clearing empties the master focal law's curve while the curve is
// editable (shown, live data), leaving the other focal laws' curves.
TEST_F(SizingCursorTest, ClearingTheSizingCurveEmptiesItsFocalLawOnlyWhileEditable)
{
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    setDacCurve(view, 0, {{100, 80.0}, {600, 40.0}});
    setDacCurve(view, 5, {{200, 60.0}});
    setConfigState(0, true);
    ASSERT_FALSE(dac->isEditable());
    dac->clearCurve();
    EXPECT_EQ(dacAmplitudes(view, 0), (QList<double> {80.0, 40.0})) << "recorded data keep their curve";
    setConfigState(0, false);
    ASSERT_TRUE(dac->isEditable());
    dac->clearCurve();
    EXPECT_TRUE(dacAmplitudes(view, 0).isEmpty());
    EXPECT_EQ(dacAmplitudes(view, 5), (QList<double> {60.0}));
}

TEST_F(SizingCursorTest, SizingCursorsPublishTheirFlankAndTheDgsSize)
{
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    YCurveCursorDGS* dgs = activeDgs(view);
    ASSERT_TRUE(dac && dgs);
    const QStringList names = poolNames();
    for (const char* suffix : {"flankAmp", "flankDepthNonCorr", "flankDepthCorr", "flankMP", "flankSurface", "refDb"}) {
        EXPECT_TRUE(names.contains(QStringLiteral("DAC1") + QLatin1String(suffix))) << suffix;
        EXPECT_TRUE(names.contains(QStringLiteral("DGS1") + QLatin1String(suffix))) << suffix;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("DGS1peakErs")));
    EXPECT_FALSE(names.contains(QStringLiteral("DAC1peakErs")));
    EXPECT_EQ(poolDisplay(QStringLiteral("DAC1flankMP")), QStringLiteral("DAC1 / ") + QChar(0x21D8));
    EXPECT_EQ(poolDisplay(QStringLiteral("DGS1peakErs")), QStringLiteral("DGS1 ^ ERS"));
}

TEST_F(SizingCursorTest, DgsGainStepsTowardNinetyPercent)
{
    struct Case
    {
        double amplitude;
        double gain;
    };
    // 20 + 20 log10(90 / 45) = 26.02, kept to 0.1 dB; saturated: 6 dB less.
    const Case cases[] = {{45.0, 26.0}, {250.0, 14.0}, {200.0, 14.0}, {95.0, 19.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amplitude);
        FakeView* view = makeAScan();
        YCurveCursorDGS* dgs = activeDgs(view);
        ASSERT_TRUE(dgs);
        TestCursor* gate = addReferenceGate(view);
        setGains(view, 20.0, 20.0);
        setRawPeak(gate, 400, c.amplitude);
        dgs->setReferenceFromGate();
        EXPECT_NEAR(gainOf(view), c.gain, 1e-9);
        EXPECT_EQ(statusOf(view), int(enums::CalibrationStatus::Failure));
        EXPECT_TRUE(dgs->isRetryPending());
        EXPECT_EQ(dgs->tries(), 1u);
        // A new attempt while the retry is pending is ignored.
        dgs->setReferenceFromGate();
        EXPECT_NEAR(gainOf(view), c.gain, 1e-9);
        EXPECT_EQ(dgs->tries(), 1u);
        mViews.clear();
    }
}

TEST_F(SizingCursorTest, DgsRetryAcceptsAnEchoNearNinetyPercent)
{
    FakeView* view = makeAScan();
    YCurveCursorDGS* dgs = activeDgs(view);
    ASSERT_TRUE(dgs);
    TestCursor* gate = addReferenceGate(view);
    setGains(view, 20.0, 20.0);
    setRawPeak(gate, 400, 45.0);
    QElapsedTimer clock;
    clock.start();
    dgs->setReferenceFromGate();
    // The acquisition brings the echo up before the retry reads it.
    setRawPeak(gate, 400, 90.5);
    ASSERT_TRUE(sessiontest::waitUntil([&] { return statusOf(view) == int(enums::CalibrationStatus::Partial); }));
    EXPECT_GE(clock.elapsed(), YCurveCursorDGS::RetryMs - 10);
    EXPECT_EQ(dgs->tries(), 0u);
    EXPECT_EQ(messages(), QStringList {QStringLiteral("The DGS reference echo accepted.")});
    {
        Transaction guard(true);
        config::DGSCurve* curve = view->scan()->dgs().dgsCurveList()->curveForFocalLaw(0);
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve->pointCount(), 44);
    }
    // Computed, drawn, but without markers.
    {
        session::DatafeedMutexLocker lock(view);
        dgs->setPosFromData();
    }
    EXPECT_FALSE(dgs->curvePolyline().isEmpty());
    EXPECT_TRUE(dgs->pointMarkers().isEmpty());
    EXPECT_EQ(dgs->selectedPoint(), 0);
}

TEST_F(SizingCursorTest, DgsAttemptFailsWhenTheGainCannotFollowOrNoEchoIsThere)
{
    FakeView* view = makeAScan();
    YCurveCursorDGS* dgs = activeDgs(view);
    ASSERT_TRUE(dgs);
    dgs->setReferenceFromGate();
    EXPECT_EQ(messages(), QStringList {QStringLiteral("Unable to add DGS point, no reference gate found.")});
    EXPECT_EQ(statusOf(view), int(enums::CalibrationStatus::Failure));

    // An echo of 0 % would need an infinite gain.
    TestCursor* gate = addReferenceGate(view);
    setGains(view, 20.0, 20.0);
    mMessages.clear();
    setRawPeak(gate, 400, 0.0);
    dgs->setReferenceFromGate();
    EXPECT_EQ(messages(),
        QStringList {QStringLiteral("Unable to add DGS point, no peak was detected in the reference gate.")});
    EXPECT_FALSE(dgs->isRetryPending());
    EXPECT_DOUBLE_EQ(gainOf(view), 20.0);

    mMessages.clear();
    {
        Transaction guard;
        view->scan()->gain().gain()->setLockState(param::Param::LOCKED);
    }
    setRawPeak(gate, 400, 45.0);
    dgs->setReferenceFromGate();
    const QString failed = QStringLiteral("Failed to set DGS reference echo to 90% FSH.");
    ASSERT_TRUE(sessiontest::waitUntil([&] { return messages().contains(failed); }, 10000));
    EXPECT_EQ(messages(), QStringList {failed});
    EXPECT_EQ(statusOf(view), int(enums::CalibrationStatus::Failure));
    EXPECT_DOUBLE_EQ(gainOf(view), 20.0);
    EXPECT_EQ(dgs->tries(), 0u);
    EXPECT_FALSE(dgs->isRetryPending());
}

// An echo short of where the DGS curve begins (0.7 times the near-field
// length) is refused with its path, that limit and the field that moves it;
// the gain the attempt raised to bring the echo to 90 % goes back to what
// the inspector had.
TEST_F(SizingCursorTest, ARefusedDgsReferenceNamesTheLimitAndLeavesTheGain)
{
    FakeView* view = makeAScan();
    YCurveCursorDGS* dgs = activeDgs(view);
    ASSERT_TRUE(dgs);
    TestCursor* gate = addReferenceGate(view);
    setGains(view, 20.0, 20.0);
    editScan(view, [](config::Scan* s) { s->dgs().dgsNFL()->setValue(datatype::Length(250.0)); });
    setRawPeak(gate, 400, 45.0);
    dgs->setReferenceFromGate();
    EXPECT_NEAR(gainOf(view), 26.0, 1e-9);
    ASSERT_TRUE(dgs->isRetryPending());
    setRawPeak(gate, 400, 90.5);
    ASSERT_TRUE(sessiontest::waitUntil([&] { return !messages().isEmpty(); }));
    EXPECT_FALSE(dgs->isRetryPending());
    EXPECT_EQ(statusOf(view), int(enums::CalibrationStatus::Failure));
    EXPECT_DOUBLE_EQ(gainOf(view), 20.0);
    EXPECT_EQ(dgs->tries(), 0u);
    double path = 0.0;
    double nearest = 0.0;
    {
        Transaction guard(true);
        config::DGSCurveList* list = view->scan()->dgs().dgsCurveList();
        config::DGSCurve* curve = list->curveForFocalLaw(0);
        ASSERT_TRUE(curve);
        path = list->pathOfSample(400);
        nearest = curve->distanceOfNormalized(0.7);
    }
    ASSERT_LT(path, nearest);
    EXPECT_EQ(messages(),
        QStringList {QStringLiteral("Reference echo is outside the range of the DGS Curve: its path %1 mm is short "
                                    "of %2 mm, 0.7 times the near-field length. Change \"DGS Near Field Length\" "
                                    "on the Scan page.")
                         .arg(QString::number(path, 'f', 2), QString::number(nearest, 'f', 2))});
}

// A DAC curve at 40 % recorded at 20 dB, the gain then taken 6 dB up and
// down. An echo is read against the curve at the reference gain, compensated
// by the gain above it, whether or not the reference correction is on: the
// reflector that stood 2.2 times the curve's height at the reference gain
// reads +6.85 dB at every gain, one 3 dB below it -3 dB. The search takes
// the echoes that reach the curve as calibrated. The correction decides only
// where the curve is drawn: at the gain of now with it, where it was
// recorded without.
TEST_F(SizingCursorTest, TheDacReadingIsCompensatedForTheGainWithOrWithoutCorrection)
{
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    setGains(view, 20.0, 20.0);
    setDacCurve(view, 0, {{100, 40.0}, {1000, 40.0}});
    const int k = 500;
    const double full = view->scanData().amplitudeLevels() * 0.01;
    view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
    for (const bool corrected : {false, true}) {
        editScan(view, [&](config::Scan* s) { s->dac().dacRefCorrect()->setValue(BaseType<bool>(corrected)); });
        for (const double change : {6.0, -6.0}) {
            for (const double over : { 20.0 * std::log10(2.2), -3.0 }) {
                SCOPED_TRACE(testing::Message() << (corrected ? "corrected " : "uncorrected ") << change << " dB, echo "
                                                << over << " dB");
                setGains(view, 20.0 + change, 20.0);
                const double drawn = 40.0 * (corrected ? std::pow(10.0, change / 20.0) : 1.0);
                // The acquisition's echo of that reflector at this gain.
                const double shown = 40.0 * std::pow(10.0, (change + over) / 20.0);
                datasource::Slice slice(SampleQty, 0, 0);
                for (int s = k - 2; s <= k + 2; ++s)
                    slice.setSample(quint32(s), qint16(qRound(shown * 32752 * 0.005)));
                datasource::SliceList frame;
                frame.slices.append(slice);
                view->feed(frame);
                EXPECT_NEAR(20.0 * std::log10(dac->amplitudeInCurvePercent(slice, k, 0) * 0.01), over, 0.01);
                if (change + over < 0.0) {
                    // Below the curve as calibrated the search finds nothing.
                    EXPECT_FALSE(rawFound(dac));
                } else {
                    ASSERT_TRUE(rawFound(dac));
                    Transaction guard(true);
                    EXPECT_NEAR(gateOf(dac)->rawPeak()->refDb()->value().value(), over, 0.01);
                }
                {
                    session::DatafeedMutexLocker lock(view);
                    dac->setPosFromData();
                }
                ViewDataPoint at;
                at.sample = k;
                at.value = int(std::trunc(drawn * full));
                view->dataPointToPixel(at);
                ASSERT_NE(at.x, -1);
                const QVector<QPoint>& polyline = dac->curvePolyline();
                const auto it
                    = std::find_if(polyline.begin(), polyline.end(), [&](const QPoint& p) { return p.x() == at.x; });
                ASSERT_NE(it, polyline.end());
                EXPECT_NEAR(it->y(), at.y, 1);
            }
        }
    }
}

// A DGS calibration, then the gain changed as the inspector does: 6 dB up,
// 6 dB down and far down. An echo that stands 2 dB over the curve at the
// reference gain reads 2 dB at every gain, with or without the reference
// correction; where it is below the curve as calibrated the search finds no
// peak, whose level then has no figure, never minus infinity, and the gate
// asking the cursor still reads 2 dB. The correction decides only where the
// curve is drawn: taken with the gain with it, at the reference gain without.
TEST_F(SizingCursorTest, TheDgsReadingIsCompensatedForTheGainWithOrWithoutCorrection)
{
    FakeView* view = makeAScan();
    YCurveCursorDGS* dgs = activeDgs(view);
    ASSERT_TRUE(dgs);
    TestCursor* gate = addReferenceGate(view);
    setGains(view, 20.0, 20.0);
    setRawPeak(gate, 400, 90.5);
    dgs->setReferenceFromGate();
    ASSERT_TRUE(sessiontest::waitUntil([&] { return statusOf(view) == int(enums::CalibrationStatus::Partial); }));
    const double reference = gainOf(view);
    ASSERT_EQ(gainOf(view, true), reference);
    int k = 0;
    double curveAt = 0.0;
    {
        Transaction guard(true);
        config::DGSCurve* curve = view->scan()->dgs().dgsCurveList()->curveForFocalLaw(0);
        ASSERT_TRUE(curve);
        // The middle one of the curve's points on the A-scan.
        QList<int> onScreen;
        for (const config::Curve::Point& p : curve->points())
            if (p.sample > 10 && p.sample < SampleQty - 10)
                onScreen << p.sample;
        ASSERT_GT(onScreen.size(), 2);
        // The last one: the lowest, so that 8 dB over it stays on scale.
        k = onScreen.last();
        curveAt = curve->amplitudeTable()[k] * curve->offsetCurveFactor(k);
        ASSERT_GT(curveAt, 0.0);
    }
    const double over = 2.0;
    const double full = view->scanData().amplitudeLevels() * 0.01;
    view->setStepTypes(datasource::BeamExtractorType, datasource::SingleCumulatorType);
    for (const bool corrected : { false, true }) {
        editScan(
            view, [&](config::Scan* s) { s->dgs().dgsRefCorrect()->setValue(BaseType<bool>(corrected)); });
        for (const double change : { 6.0, -6.0, -14.4 }) {
            SCOPED_TRACE(
                testing::Message() << (corrected ? "corrected " : "uncorrected ") << change << " dB");
            editScan(view,
                [&](config::Scan* s) { s->gain().gain()->setValue(datatype::Gain(reference + change)); });
            // The echo as the acquisition gives it at this gain, flat over a
            // few samples around k.
            const double shown = curveAt * std::pow(10.0, (over + change) / 20.0);
            ASSERT_LT(shown, 199.0);
            datasource::Slice slice(SampleQty, 0, 0);
            for (int s = k - 2; s <= k + 2; ++s)
                slice.setSample(quint32(s), qint16(qRound(shown * 32752 * 0.005)));
            datasource::SliceList frame;
            frame.slices.append(slice);
            view->feed(frame);
            EXPECT_NEAR(20.0 * std::log10(dgs->amplitudeInCurvePercent(slice, k, 0) * 0.01), over, 0.1);
            // The search runs against the lowest of the curve and its
            // sub-curves as calibrated: an echo over the curve always
            // reaches it.
            const bool reaches = rawFound(dgs);
            if (over + change > 0.0)
                EXPECT_TRUE(reaches);
            {
                Transaction guard(true);
                session::Peak* peak = gateOf(dgs)->rawPeak();
                QString reason = QStringLiteral("");
                EXPECT_EQ(peak->refDb()->isValid(reason), reaches) << reason.toStdString();
                if (reaches) {
                    EXPECT_NEAR(rawSample(dgs), k, 2);
                    ASSERT_TRUE(std::isfinite(peak->refDb()->value().value()));
                    EXPECT_NEAR(peak->refDb()->value().value(), over, 0.1);
                }
            }
            {
                session::DatafeedMutexLocker lock(view);
                dgs->setPosFromData();
            }
            const double drawn = curveAt * (corrected ? std::pow(10.0, change / 20.0) : 1.0);
            ViewDataPoint at;
            at.sample = k;
            at.value = int(std::trunc(drawn * full));
            view->dataPointToPixel(at);
            ASSERT_NE(at.x, -1);
            const QVector<QPoint>& polyline = dgs->curvePolyline();
            const auto it = std::find_if(
                polyline.begin(), polyline.end(), [&](const QPoint& p) { return p.x() == at.x; });
            ASSERT_NE(it, polyline.end());
            EXPECT_NEAR(it->y(), at.y, 1);
        }
    }
}

// The DAC reading walked on the reading walk's set-ups: on each, a sloping
// curve over the A-scan's window and an echo on the walk's sample read over
// the curve by the dB rule, at the reference gain and 6 dB off it, with the
// reference correction off and on: the echo's level against the curve's at
// that sample, less the gain offset.
TEST_F(SizingCursorTest, TheDacReadingOnTheReadingWalksSetUps)
{
    for (const readingwalk::WalkSetup& setup : readingwalk::kSetups) {
        SCOPED_TRACE(setup.name);
        const readingwalk::Echo e = readingwalk::prepare(static_cast<config::SScan*>(mFile->config()->scans()->at(0)), setup);
        FakeView* view = makeAScan();
        view->setSamplesPerBeam(e.buckets);
        YCurveCursorDac* dac = activeDac(view);
        ASSERT_TRUE(dac);
        // The curve of this set-up alone: the last one's points stay where
        // they were recorded.
        editScan(view, [](config::Scan* s) { s->dac().dacCurveList()->clearCurves(); });
        setDacCurve(view, 0, {{0, 20.0}, {e.buckets - 1, 60.0}});
        const double curve = 20.0 + 40.0 * e.sample / (e.buckets - 1);
        const qint16 code = 12000;
        const double level = 200.0 * code / 32752.0;
        for (const bool corrected : {false, true}) {
            editScan(view, [&](config::Scan* s) { s->dac().dacRefCorrect()->setValue(BaseType<bool>(corrected)); });
            for (const double change : {0.0, 6.0, -6.0}) {
                SCOPED_TRACE(testing::Message() << (corrected ? "corrected " : "uncorrected ") << change << " dB");
                setGains(view, 20.0 + change, 20.0);
                datasource::Slice slice(quint32(e.buckets), 0, 0);
                for (int k = e.sample - 2; k <= e.sample + 2; ++k)
                    slice.setSample(quint32(k), k == e.sample ? code : qint16(code / 2));
                const double expected = 20.0 * std::log10(level / curve) - change;
                EXPECT_NEAR(20.0 * std::log10(dac->amplitudeInCurvePercent(slice, e.sample, 0) * 0.01), expected, 1e-9);
                datasource::SliceList frame;
                frame.slices.append(slice);
                view->feed(frame);
                ASSERT_TRUE(rawFound(dac));
                EXPECT_EQ(rawSample(dac), e.sample);
                Transaction guard(true);
                EXPECT_FLOAT_EQ(float(gateOf(dac)->rawPeak()->refDb()->value().value()), float(expected));
            }
        }
        mViews.clear();
    }
}

// The DGS reading walked on the same set-ups: calibrated on a reference
// echo at the walk's sample, an echo there reads over the curve by the dB
// rule at the reference gain and 6 dB off it, with the correction off and on.
TEST_F(SizingCursorTest, TheDgsReadingOnTheReadingWalksSetUps)
{
    for (const readingwalk::WalkSetup& setup : readingwalk::kSetups) {
        SCOPED_TRACE(setup.name);
        const readingwalk::Echo e = readingwalk::prepare(static_cast<config::SScan*>(mFile->config()->scans()->at(0)), setup);
        FakeView* view = makeAScan();
        view->setSamplesPerBeam(e.buckets);
        YCurveCursorDGS* dgs = activeDgs(view);
        ASSERT_TRUE(dgs);
        TestCursor* gate = addReferenceGate(view);
        setGains(view, 20.0, 20.0);
        setRawPeak(gate, e.sample, 90.5);
        const int told = messages().size();
        dgs->setReferenceFromGate();
        const auto refused = [&] {
            return messages().mid(told).filter(QStringLiteral("outside the range of the DGS Curve")).size() > 0;
        };
        // This set-up's own calibration, accepted or refused.
        const auto accepted = [&] {
            return messages().mid(told).contains(QStringLiteral("The DGS reference echo accepted."))
                && statusOf(view) == int(enums::CalibrationStatus::Partial);
        };
        ASSERT_TRUE(sessiontest::waitUntil([&] { return refused() || accepted(); }))
            << messages().join(QLatin1Char('|')).toStdString();
        if (refused()) {
            // A reference in the probe's near field is refused, rightly:
            // the short window lies there, and has no DGS reading.
            EXPECT_LT(e.path(), 5.0);
            mViews.clear();
            continue;
        }
        const double reference = gainOf(view);
        double curveAt = 0.0;
        {
            Transaction guard(true);
            config::DGSCurve* curve = view->scan()->dgs().dgsCurveList()->curveForFocalLaw(0);
            ASSERT_TRUE(curve);
            curveAt = curve->amplitudeTable()[e.sample] * curve->offsetCurveFactor(e.sample);
            ASSERT_GT(curveAt, 0.0);
        }
        const qint16 code = 12000;
        const double level = 200.0 * code / 32752.0;
        for (const bool corrected : {false, true}) {
            editScan(view, [&](config::Scan* s) { s->dgs().dgsRefCorrect()->setValue(BaseType<bool>(corrected)); });
            for (const double change : {0.0, 6.0, -6.0}) {
                SCOPED_TRACE(testing::Message() << (corrected ? "corrected " : "uncorrected ") << change << " dB");
                editScan(view, [&](config::Scan* s) { s->gain().gain()->setValue(datatype::Gain(reference + change)); });
                datasource::Slice slice(quint32(e.buckets), 0, 0);
                slice.setSample(quint32(e.sample), code);
                EXPECT_NEAR(20.0 * std::log10(dgs->amplitudeInCurvePercent(slice, e.sample, 0) * 0.01),
                    20.0 * std::log10(level / curveAt) - change, 1e-9);
            }
        }
        mViews.clear();
    }
}

// A gate beside a DAC cursor whose 40 % curve runs over samples 100 to 600,
// with the scan's reference amplitude at 80 %: a 60 % echo on the curve
// reads 150 % and +3.52 dB against it; before the curve's first point and
// past its last the curve gives no value, and the gate's %REF and dB REF
// have no figure on the view's measurement bar, on the measurements page and
// in the report alike, not the echo against the reference amplitude under the same
// label.
TEST_F(SizingCursorTest, PastTheDacCurvesEndsTheGateReadsNoFigureEverywhere)
{
    setConfigState(0, true);
    FakeView* view = makeAScan();
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    setGains(view, 20.0, 20.0);
    editScan(view, [](config::Scan* s) { s->gain().refAmplitude()->setValue(datatype::Amplitude(80.0)); });
    setDacCurve(view, 0, {{100, 40.0}, {600, 40.0}});
    YViewCursorManager& manager = view->cursorManager();
    const QString name = manager.addGateCursor(-1);
    ASSERT_FALSE(name.isEmpty());
    auto* gate = dynamic_cast<YGateCursor*>(manager.cursorAt(manager.indexOfCursor(name)));
    ASSERT_TRUE(gate);
    session::Gate* sessionGate = gateOf(gate);
    QString shortName;
    {
        Transaction guard;
        (*sessionGate->points())[0]->sample()->setValue(datatype::IntegerIndex(20));
        (*sessionGate->points())[1]->sample()->setValue(datatype::IntegerIndex(SampleQty - 20));
        (*sessionGate->points())[0]->amplitude()->setValue(datatype::Amplitude(25.0));
        sessionGate->wasPositioned()->setValue(BaseType<bool>(true));
        shortName = sessionGate->shortName()->value().value();
    }
    QCoreApplication::processEvents();
    // The measurements page: the file's pool in the readings' delegate.
    param::Model pool(mFile->measurementsPool(), nullptr, QStringLiteral("pool"));
    pool.setPropertyColumns({"uiNameLong", "value"});
    param::ParamItemDelegate delegate(nullptr, 28);
    delegate.setInvalidReadingsAsDashes(true);
    const auto pageText = [&](const QString& stem) {
        bool ok = false;
        const QModelIndex index = pool.indexFromPath(shortName + stem, &ok, 1);
        EXPECT_TRUE(ok) << stem.toStdString();
        struct Access : param::ParamItemDelegate {
            using param::ParamItemDelegate::initStyleOption;
        };
        QStyleOptionViewItem option;
        (delegate.*(&Access::initStyleOption))(&option, index);
        return option.text;
    };
    session::Peak* peak = nullptr;
    {
        Transaction guard(true);
        peak = sessionGate->peak();
    }
    // The measurement bar the view's frame shows, its first two slots on the
    // gate's %REF and dB REF.
    config::Inspection::MeasurementBarList* bar = mFile->config()->inspection()->measurementBarItem();
    // Chosen as the user chooses them, once they read a value.
    bool chosen = false;
    const auto barText = [&](unsigned slot) {
        if (!chosen) {
            Transaction guard;
            EXPECT_TRUE(bar->at(0u)->select()->setValue(shortName + QStringLiteral("peakAmpRef")));
            EXPECT_TRUE(bar->at(1u)->select()->setValue(shortName + QStringLiteral("peakAmpRefDb")));
            Transaction::finish();
            chosen = true;
        }
        Transaction guard(true);
        return bar->at(slot)->textValue()->value().value();
    };
    YReportMaker report(mFile->objectName(), QString());
    const YReportMaker::CellChoice refPercent {5, 15};
    const YReportMaker::CellChoice refDb {5, 16};
    const qint16 echo = percent(60.0);
    const double level = 200.0 * echo / 32752.0;
    struct Case
    {
        const char* name;
        int sample;
        bool onTheCurve;
    };
    const Case cases[] = {
        {"on the curve", 400, true},
        {"past the curve's last point", 800, false},
        {"before the curve's first point", 50, false},
        {"back on the curve", 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->feed(sliceWith(SampleQty, c.sample, echo));
        gate->updatePeakFlankPos();
        QCoreApplication::processEvents();
        QString reason = QStringLiteral("");
        {
            Transaction guard(true);
            ASSERT_TRUE(sessionGate->peakFound()->value().value());
            EXPECT_EQ(peak->sample()->value().value(), c.sample);
            EXPECT_EQ(peak->refAmplitude()->isValid(reason), c.onTheCurve) << reason.toStdString();
            EXPECT_EQ(peak->refDb()->isValid(reason), c.onTheCurve);
        }
        if (c.onTheCurve) {
            Transaction guard(true);
            EXPECT_NEAR(peak->refAmplitude()->value().value(), level / 40.0 * 100.0, 1e-9);
            EXPECT_NEAR(peak->refDb()->value().value(), 20.0 * std::log10(level / 40.0), 1e-9);
            EXPECT_NEAR(peak->refDb()->value().value(), 3.52, 0.005);
            EXPECT_NE(pageText(QStringLiteral("peakAmpRef")), QStringLiteral("--"));
            EXPECT_NE(report.cursorValueText(refPercent, sessionGate), QStringLiteral("--"));
            EXPECT_NE(barText(0u), QStringLiteral("--"));
            EXPECT_NE(barText(1u), QStringLiteral("--"));
            continue;
        }
        EXPECT_EQ(pageText(QStringLiteral("peakAmpRef")), QStringLiteral("--"));
        EXPECT_EQ(pageText(QStringLiteral("peakAmpRefDb")), QStringLiteral("--"));
        EXPECT_EQ(report.cursorValueText(refPercent, sessionGate), QStringLiteral("--"));
        EXPECT_EQ(report.cursorValueText(refDb, sessionGate), QStringLiteral("--"));
        EXPECT_EQ(barText(0u), QStringLiteral("--"));
        EXPECT_EQ(barText(1u), QStringLiteral("--"));
    }
    // Without a curve for the law the scan's reference amplitude is the
    // reference again.
    editScan(view, [](config::Scan* s) { s->dac().dacCurveList()->clearCurves(); });
    view->feed(sliceWith(SampleQty, 800, echo));
    gate->updatePeakFlankPos();
    Transaction guard(true);
    EXPECT_NEAR(peak->refAmplitude()->value().value(), level / 80.0 * 100.0, 1e-9);
}

// The software gain raises the echoes as the set-up gain does: with the
// reference correction on, the drawn DAC curve, its points and its
// sub-curve stand at the gain of now, the software gain included, and the
// next paint after a software gain change draws them there; with the
// correction off they stay where they were recorded. Drawn through the
// cursor's own paint, as the view paints it. (The DGS cursor is the same
// sizing cursor over its own curve.)
TEST_F(SizingCursorTest, TheDrawnCurveFollowsTheSoftwareGainWithTheCorrection)
{
    ASSERT_TRUE(setConfigState(0, true));
    FakeView* view = makeAScan();
    const double full = view->scanData().amplitudeLevels() * 0.01;
    setGains(view, 20.0, 20.0);
    YCurveCursorDac* dac = activeDac(view);
    ASSERT_TRUE(dac);
    setDacSubCurves(view, {50.0});
    setDacCurve(view, 0, {{100, 40.0}, {1000, 40.0}});
    const int k = 500;
    const auto heightAt = [](const QVector<QPoint>& polyline, int x) {
        const auto it = std::find_if(polyline.begin(), polyline.end(), [&](const QPoint& p) { return p.x() == x; });
        return it == polyline.end() ? -1 : it->y();
    };
    // The pixel of a value at a sample, as the view maps it.
    const auto pixelOf = [&](int sample, double value) {
        ViewDataPoint at;
        at.sample = sample;
        at.value = int(std::trunc(value * full));
        view->dataPointToPixel(at);
        return QPoint(at.x, at.y);
    };
    for (const bool corrected : {false, true}) {
        editScan(view, [&](config::Scan* s) { s->dac().dacRefCorrect()->setValue(BaseType<bool>(corrected)); });
        for (const double software : {0.0, 6.0, -6.0, 0.0}) {
            SCOPED_TRACE(testing::Message() << (corrected ? "corrected, " : "uncorrected, ") << software
                                            << " dB of software gain");
            editScan(view, [&](config::Scan* s) { s->gain().softwareGain()->setValue(datatype::Gain(software)); });
            {
                RecordingDevice device;
                QPainter painter(&device);
                session::DatafeedMutexLocker lock(view);
                dac->draw(&painter);
            }
            const double factor = corrected ? std::pow(10.0, software / 20.0) : 1.0;
            const QPoint curve = pixelOf(k, 40.0 * factor);
            ASSERT_NE(curve.x(), -1);
            EXPECT_NEAR(heightAt(dac->curvePolyline(), curve.x()), curve.y(), 1);
            EXPECT_NEAR(heightAt(dac->subCurvePolyline(0), curve.x()), pixelOf(k, 20.0 * factor).y(), 1);
            ASSERT_FALSE(dac->pointMarkers().isEmpty());
            EXPECT_NEAR(dac->pointMarkers().first().y(), pixelOf(100, 40.0 * factor).y(), 1);
        }
    }
}
