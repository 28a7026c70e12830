// The curve cursors together on an A-scan in calibration: the DAC curve with
// its sub-curves and a section raised past a split sample, and the TCG curve
// with its markers, gain text and reference lines. Set
// CURVECURSORS_SCREENSHOT to a file name to keep the picture.
#include "views/tests/curvecursorfixture.h"

using namespace cursortest;

class CurveScreenshotTest : public CurveCursorFixture
{
};

TEST_F(CurveScreenshotTest, DacAndTcgInCalibration)
{
    AScanFakeView* view = makeAScan();
    YViewCursorManager& manager = view->cursorManager();
    editScan(view, [](config::Scan* s) {
        s->dac().dacActive()->setValue(BaseType<bool>(true));
        s->dac().dacSplit()->setValue(BaseType<bool>(true));
        s->tcg().tcg()->active()->setValue(BaseType<bool>(true));
        s->tcg().tcg()->wizardType()->setValue(enums::wizard::TcgWizardType::Value(enums::wizard::TcgWizardType::Manual));
        s->gain().refAmplitude()->setValue(datatype::Amplitude(80.0));
        s->tcg().tcg()->refTolerance()->setValue(datatype::Amplitude(10.0));
        s->gain().signalRectification()->setValue(
            enums::Scan::SignalRectification::Value(enums::Scan::SignalRectification::Full));
    });
    setCalibration(view, true);
    setDacSubCurves(view, {50.0, 25.0});
    setDacCurve(view, 0, {{100, 80.0}, {1000, 10.0}});
    editScan(view, [](config::Scan* s) {
        config::TCGCurveList* list = s->tcg().tcgCurveList();
        list->realizeCurve(0);
        config::TcgCurve* curve = list->curveForFocalLaw(0);
        for (const QPair<int, double>& p : {qMakePair(300, 3.5), qMakePair(700, -2.0), qMakePair(1200, 1.0)})
            curve->addPoint(list->pathOfSample(p.first), p.first, p.second);
    });
    ASSERT_FALSE(manager.addDacCursor().isEmpty());
    ASSERT_FALSE(manager.addTcgCursor().isEmpty());
    auto* dac = static_cast<YCurveCursorDac*>(manager.cursorOfType(CT::DACCursor));
    auto* tcg = static_cast<YCurveCursorTcg*>(manager.cursorOfType(CT::TCGCursor));

    const QImage shot = view->drawnCursors(Qt::black);
    if (!qEnvironmentVariableIsEmpty("CURVECURSORS_SCREENSHOT"))
        shot.save(qEnvironmentVariable("CURVECURSORS_SCREENSHOT"));
    const auto count = [&](QRgb colour) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(qRgb(255, 255, 255)), 100) << "the DAC curve, white under Normal";
    EXPECT_GT(count(qRgb(255, 0, 0)), 100) << "the 50 % sub-curve";
    EXPECT_GT(count(qRgb(255, 255, 0)), 100) << "the 25 % sub-curve";
    EXPECT_GT(count(qRgb(0, 255, 255)), 100) << "the TCG curve";
    EXPECT_GT(count(qRgb(0, 255, 0)), 300) << "the reference lines";
    // Past the split sample the curve is drawn 12 dB higher: a step upwards.
    int largestRise = 0;
    const QVector<QPoint>& curve = dac->curvePolyline();
    for (int i = 1; i < curve.size(); ++i)
        largestRise = qMax(largestRise, curve.at(i - 1).y() - curve.at(i).y());
    EXPECT_GT(largestRise, 20);
    EXPECT_EQ(tcg->pointMarkers().size(), 3);
    EXPECT_EQ(tcg->selectedPoint(), 0);
}
