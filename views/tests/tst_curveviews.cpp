// The sensitivity, TCG and wedge-delay calibration views on the fixture's
// sectorial scan: targets and tolerances as map indexes, the zones they cut,
// the wedge-delay windows, ranges and points, their stages by orientation
// and a scan that is not phased-array.
#include "views/tests/cursorviewfixture.h"
#include "views/tests/sizedview.h"

#include "views/class/kinds/ysensitivitycurveview.h"
#include "views/class/kinds/ytcgcalibcurveview.h"
#include "views/class/kinds/ywedgedelaycurveview.h"
#include "views/draw/ascanstages.h"
#include "views/draw/calibcurveproperties.h"
#include "views/draw/colorstages.h"
#include "views/draw/curvestages.h"
#include "views/draw/wedgedelaycurveproperties.h"

#include "config/scans/scanpa.h"
#include "config/scans/wizardtcgparams.h"
#include "datasource/steps/extractorsettings.h"
#include "paramsys/prefs.h"

#include <gtest/gtest.h>

namespace cursortest {
namespace {

// A wedge delay view holding the envelope and peaks an earlier pass left.
class PeakedWedgeView : public YWedgeDelayCurveView
{
public:
    using YWedgeDelayCurveView::YWedgeDelayCurveView;
    // Hands the peaks straight to the render record, so fillBeamRecord can be checked without
    // running a stage that collects them.
    void leavePeaks(const QVector<qint16>& envelope, const QVector<quint32>& peaks)
    {
        renderRecord().setBeamPeaks(envelope, peaks);
    }
};

class CurveViews : public CursorViewFixture
{
protected:
    // Builds a view on the scan with the given index. Index 0 is the scan that pa() edits, so a
    // view made with the default sees what set() writes.
    template <class V> std::unique_ptr<V> make(int scan = 0)
    {
        return std::make_unique<V>(mFile->objectName(), scanName(scan), QString());
    }
    // The cast is unchecked: it holds because scan 0 of the fixture's file is the sectorial one.
    // Scan 1 is conventional and must not be reached this way.
    config::ScanPA* pa() const { return static_cast<config::ScanPA*>(mFile->config()->scans()->at(0)); }
    // Sets leaves of the sectorial scan (or of `parent`) by name, validated.
    void set(const std::initializer_list<std::pair<const char*, QVariant>>& values, param::Param* parent = nullptr)
    {
        // One transaction covers the whole list, so values that depend on each other, such as a
        // zone's start and range, are validated together after the last one is written.
        Transaction guard;
        for (const auto& v : values) {
            param::Param* leaf = (*(parent ? parent : pa()))[QLatin1String(v.first)];
            // An enumeration takes its index as an unsigned number; an
            // unchanged value answers false.
            leaf->setVariantValue(v.second);
            // The value is read back because the setter's answer can't tell an unchanged value
            // from a refused one. A literal such as 1u arrives as UInt and is compared as an
            // integer, while 20.0 is compared exactly as a double, so a leaf that rounds or clamps
            // its value fails here by name.
            if (v.second.userType() == QMetaType::UInt)
                EXPECT_EQ(leaf->variantValue().toInt(), v.second.toInt()) << v.first;
            else
                EXPECT_EQ(leaf->variantValue().toDouble(), v.second.toDouble()) << v.first;
        }
        QString reason;
        EXPECT_TRUE(Transaction::Validate(reason)) << reason.toStdString();
        Transaction::finish();
    }
    // Runs the view's extractorSettings on a fresh settings object and returns a copy. The
    // datafeed lock is taken before the transaction and, being declared first, is released after
    // it.
    template <class V> static datasource::ExtractorSettings settingsOf(V& view)
    {
        datasource::ExtractorSettings settings;
        session::DatafeedMutexLocker lock(&view);
        Transaction guard(true);
        view.extractorSettings(guard, settings);
        return settings;
    }
    // Sets the orientation first and then rebuilds, so that the returned list belongs to that
    // orientation. The list is a copy and does not follow later rebuilds.
    static QList<RenderStage> stagesIn(YView& view, int orientation)
    {
        view.setOrientation(orientation, false);
        view.rebuildRenderStages();
        return view.renderContext();
    }
};

// Percentages become indexes on a scale where 100 % is 16376, rounded to the nearest: 80 % is
// 13100.8 and gives 13101, a tolerance of 5 % is 818.8 and gives 819, and 0.5 % is 81.88 and gives
// 82.
TEST_F(CurveViews, TargetsAndTolerancesBecomeAmplitudeIndexes)
{
    auto tcg = make<YTcgCalibCurveView>();
    auto sensitivity = make<YSensitivityCurveView>();
    const struct
    {
        double target, tolerance;
        int targetIndex, toleranceIndex;
    } cases[] = {{80.0, 5.0, 13101, 819}, {100.0, 10.0, 16376, 1638}, {50.0, 0.5, 8188, 82}};
    for (const auto& c : cases) {
        // Both views share the target amplitude but take their tolerance from different leaves,
        // one on the scan and one on its TCG parameters. Both must be written for one expected
        // index to hold for the two views.
        SCOPED_TRACE(c.target);
        set({{"refAmplitude", c.target}, {"sensitivityAmplitudeTolerance", c.tolerance}});
        set({{"refTolerance", c.tolerance}}, pa()->tcg().tcg());
        for (YAmplitudeCurveView* view : {static_cast<YAmplitudeCurveView*>(tcg.get()),
                 static_cast<YAmplitudeCurveView*>(sensitivity.get())}) {
            // The views outlive the cases, so each one has to reread the parameters before its
            // properties are compared.
            view->updateParamSysMeasure();
            const auto* p = view->renderData().properties<CalibCurveProperties>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->mTargetIndex, c.targetIndex);
            EXPECT_EQ(p->mToleranceIndex, c.toleranceIndex);
        }
    }
}

TEST_F(CurveViews, TheSensitivityZoneCutsOnlyItsBeams)
{
    auto view = make<YSensitivityCurveView>();
    set({{"sensitivityReferenceType", 1u}, {"sensitivityZoneStart", 20.0}, {"sensitivityZoneRange", 10.0},
        {"sensitivityZoneBeamStart", 10u}, {"sensitivityZoneBeamRange", 5u}});
    const datasource::ExtractorSettings settings = settingsOf(*view);
    // A beam outside the zone keeps its place with an empty stripe, so the list index is still the
    // beam number. The size is asserted first because the loop indexes up to 60.
    ASSERT_EQ(settings.stripes.size(), 61);
    for (int beam = 0; beam < 61; ++beam)
        EXPECT_EQ(!settings.stripes.at(beam).isEmpty(), beam >= 10 && beam <= 14) << beam;
    // The TCG wizard's zone covers every beam.
    set({{"tcgWizardZoneStart", 20.0}, {"tcgWizardZoneRange", 10.0}});
    set({{"reflectorType", 1u}}, pa()->tcg().tcg());
    // The view is a temporary that is gone after this statement; the settings remain valid because
    // settingsOf returns them by value.
    const datasource::ExtractorSettings all = settingsOf(*make<YTcgCalibCurveView>());
    ASSERT_EQ(all.stripes.size(), 61);
    for (const datasource::BucketStripe& stripe : all.stripes)
        EXPECT_FALSE(stripe.isEmpty());
}

TEST_F(CurveViews, WedgeDelayWindowsRangesAndPoints)
{
    // Four beams of 512 samples, of which beams 0 and 2 keep empty stripes. Stripe indices count
    // through all beams, so those of beam 3 start at 3 * 512 = 1536.
    QList<datasource::BucketStripe> stripes;
    for (int i = 0; i < 4; ++i)
        stripes.append(datasource::BucketStripe());
    for (qint32 k = 1600; k <= 1650; ++k)
        stripes[3].indices.append(k);
    stripes[1].indices = {600, 601};
    QList<int> starts, ends;
    // Each window is the first and last index of a stripe less the samples of the beams before it.
    // Beam 1 gives 600 - 512 = 88 to 89, beam 3 gives 1600 - 1536 = 64 to 1650 - 1536 = 114, and
    // an empty stripe gives -1 for both ends.
    YWedgeDelayCurveView::stripeWindows(stripes, 512, starts, ends);
    EXPECT_EQ(starts, QList<int>({-1, 88, -1, 64}));
    EXPECT_EQ(ends, QList<int>({-1, 89, -1, 114}));

    auto view = make<PeakedWedgeView>();
    set({{"wedgeDelayReferenceType", 1u}, {"wedgeDelayZoneStart", 10.0}, {"wedgeDelayZoneRange", 20.0},
        {"wedgeDelayReference", 15.0}, {"wedgeDelayTolerance", 2.0}});
    view->updateLocalProperties();
    const auto* p = view->renderData().properties<WedgeDelayCurveProperties>();
    ASSERT_NE(p, nullptr);
    // The end is the start plus the range, 10 + 20 = 30, and the limits lie one tolerance either
    // side of the reference, 15 - 2 = 13 and 15 + 2 = 17. The second range stays at zero for this
    // reference type.
    EXPECT_DOUBLE_EQ(p->mRangeStart1, 10.0);
    EXPECT_DOUBLE_EQ(p->mRangeEnd1, 30.0);
    EXPECT_DOUBLE_EQ(p->mRangeStart2, 0.0);
    EXPECT_DOUBLE_EQ(p->mRangeEnd2, 0.0);
    EXPECT_DOUBLE_EQ(p->mTarget, 15.0);
    EXPECT_DOUBLE_EQ(p->mLowerLimit, 13.0);
    EXPECT_DOUBLE_EQ(p->mUpperLimit, 17.0);
    EXPECT_EQ(p->mRangeUnit, 1u);
    EXPECT_TRUE(view->resizePending());
    // The settings give one window per beam, copied to the properties.
    const datasource::ExtractorSettings settings = settingsOf(*view);
    ASSERT_EQ(view->windowStarts().size(), settings.stripes.size());
    // The pointer p was taken before the settings were computed, so this also shows that the view
    // updates the same properties record in place.
    EXPECT_EQ(p->mWindowStarts, view->windowStarts());

    // Points: the largest peak and where in its beam it lay.
    // Positions count over the beams before: beam 2's sample 37.
    const quint32 samples = quint32(view->scanData().samplesPerBeam());
    // Envelope and peaks hold one entry per beam. For beam 2 the stored position less 2 * samples
    // leaves 37, the sample within the beam.
    view->leavePeaks({5, 6, 700}, {0, 600, 2 * samples + 37});
    CurveBeamRecord record;
    view->fillBeamRecord(record, 2);
    EXPECT_EQ(record.amplitude, 700);
    EXPECT_EQ(record.sample, 37);
    // Three beams have peaks, so 3 is the first index past the end. The record is filled with 9
    // beforehand to show that a beam without a peak is actively reset to zero and does not keep
    // the values of the previous call.
    for (int beam : {3, 100, -1}) {
        record.amplitude = 9;
        record.sample = 9;
        view->fillBeamRecord(record, beam);
        EXPECT_EQ(record.amplitude, 0) << beam;
        EXPECT_EQ(record.sample, 0) << beam;
    }
}

TEST_F(CurveViews, WedgeDelayValueAxisAndUnits)
{
    auto view = make<YWedgeDelayCurveView>();
    // Reference type 1 puts the metal path on the value axis, types 0 and 2 put Z there.
    // Orientations 0 and 1 have the beams across, 2 and 3 swap the axes, and the units go with
    // them: 40 stays with the beams, while the value axis has 2 or 8 according to the unit system.
    const struct
    {
        int referenceType, orientation, unitSystem;
        int horizontalKind, verticalKind, horizontalUnit, verticalUnit;
    } cases[] = {
        {1, 0, 0, AK::FocalLaw, AK::MetalPath, 40, 2},
        {1, 0, 1, AK::FocalLaw, AK::MetalPath, 40, 8},
        {0, 0, 0, AK::FocalLaw, AK::Z, 40, 2},
        {2, 1, 0, AK::FocalLaw, AK::Z, 40, 2},
        {1, 2, 0, AK::MetalPath, AK::FocalLaw, 2, 40},
        {0, 3, 1, AK::Z, AK::FocalLaw, 8, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.referenceType << " " << c.orientation << " " << c.unitSystem);
        set({{"wedgeDelayReferenceType", unsigned(c.referenceType)}});
        view->setOrientation(c.orientation, false);
        {
            // The inner block ends the transaction before the view rereads the preference below.
            Transaction guard;
            param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::E(c.unitSystem));
        }
        view->updateParamSysMeasure();
        ASSERT_EQ(view->scanData().unitSystem(), c.unitSystem);
        EXPECT_EQ(view->horizontalAxis().kind(), c.horizontalKind);
        EXPECT_EQ(view->verticalAxis().kind(), c.verticalKind);
        EXPECT_EQ(view->horizontalUnit(), c.horizontalUnit);
        EXPECT_EQ(view->verticalUnit(), c.verticalUnit);
    }
    // The preference belongs to the system and not to the fixture's file, and the last case leaves
    // it at 1. It is put back so that later tests start from metric units.
    Transaction guard;
    param::Prefs::systemPrefs()->unitSystem().setValue(enums::Prefs::UnitSystem::Metric);
}

TEST_F(CurveViews, CurveStagesOnlyInTheHorizontalOrientations)
{
    for (int orientation : {0, 1, 2, 3}) {
        SCOPED_TRACE(orientation);
        const bool horizontal = orientation < 2;
        // The views are made anew for each orientation. A reused view could still hold the curve
        // stage from an earlier horizontal pass, and the check of curveStage() below would then
        // fail.
        std::unique_ptr<YAmplitudeCurveView> views[] = {make<YTcgCalibCurveView>(), make<YSensitivityCurveView>()};
        for (auto& view : views) {
            const QList<RenderStage> stages = stagesIn(*view, orientation);
            EXPECT_TRUE(stages.contains(&clearDrawBuffer));
            EXPECT_TRUE(stages.contains(&setCalibrationCurvePen));
            EXPECT_EQ(stages.contains(&drawAmplitudeCurve), horizontal);
            EXPECT_EQ(stages.contains(&drawToleranceLines), horizontal);
            // This stage stays in the list in all four orientations; what the vertical ones lack
            // is the curve stage set in the render data.
            EXPECT_TRUE(stages.contains(&drawEnvelopeCurves));
            // A view never drawn horizontally has no envelope curve.
            EXPECT_EQ(view->renderData().curveStage() == &drawAmplitudeCurve, horizontal);
        }
        auto wedge = make<YWedgeDelayCurveView>();
        const QList<RenderStage> stages = stagesIn(*wedge, orientation);
        EXPECT_TRUE(stages.contains(&accumulateBeamPeaks));
        EXPECT_TRUE(stages.contains(&setWedgeDelayCurvePen));
        EXPECT_EQ(stages.contains(&drawWedgeDelayLimitLines), horizontal);
        EXPECT_EQ(stages.contains(&drawPeakPositionCurve), horizontal);
        // Each rebuild starts the peaks again.
        EXPECT_EQ(wedge->renderData().peakPositions().size(), wedge->scanData().beamCount());
    }
}

// A cursor on a curve view sits where the curve draws its beam and value,
// not in the top-left corner.
TEST_F(CurveViews, ACursorSitsAtItsBeamAndValue)
{
    set({{"wedgeDelayReferenceType", 1u}, {"wedgeDelayZoneStart", 10.0}, {"wedgeDelayZoneRange", 20.0}});
    const cursor::Axis beamAxis(enums::Axis::FocalLaw);
    struct Case
    {
        std::unique_ptr<YCalibrationCurveView> view;
        cursor::Axis valueAxis;
        double value; // half-way up the amplitudes, half-way down the paths
    };
    // The last column is the middle of each value axis: 50 of 0 to 100 % for the amplitudes, and
    // 20 between the zone's start of 10 and its end of 30 for the metal path.
    Case cases[] = {{make<SizedView<YSensitivityCurveView>>(), cursor::Axis(enums::Axis::Amplitude), 50.0},
        {make<SizedView<YTcgCalibCurveView>>(), cursor::Axis(enums::Axis::Amplitude), 50.0},
        {make<SizedView<YWedgeDelayCurveView>>(), cursor::Axis(enums::Axis::MetalPath), 20.0}};
    for (Case& c : cases) {
        YCalibrationCurveView& view = *c.view;
        SCOPED_TRACE(view.viewType());
        view.setOrientation(0, false);
        // The size is set through the PictureSizer side of SizedView, which the base reference
        // does not offer. A view not wrapped in SizedView would make this cast throw.
        dynamic_cast<PictureSizer&>(view).setPictureSize(610, 400);
        // The size and orientation are in place before these calls, and the limits are computed
        // after both parameter updates. The cursor lookup below needs the pixel map that results.
        view.updateParamSysCritical();
        view.updateParamSysMeasure();
        view.computeLimits();
        view.clearBuffers();
        session::CursorPos* point = nullptr;
        {
            Transaction guard;
            point = (*view.masterCursor()->points())[0];
            beamAxis.setValue(*point, 30.0);
            c.valueAxis.setValue(*point, c.value);
        }
        int x = 0;
        int y = 0;
        view.cursorPosToPixel(point, x, y);
        // The cursor must use the very map entry the curve uses for beam 30. With 61 beams over
        // 610 pixels a beam is about 10 wide, so beam 30 starts near 300; half of the 400 rows is
        // 200.
        EXPECT_EQ(x, view.renderData().pixelSampleMap().at(30));
        EXPECT_NEAR(x, 300, 15);
        EXPECT_NEAR(y, 200, 5);
    }
}

TEST_F(CurveViews, MirroringAndTheSensitivityAmplitudeWindow)
{
    auto tcg = make<YTcgCalibCurveView>();
    // Both tables are indexed by orientation, 0 to 3. A value outside that range, such as 7,
    // mirrors neither way.
    const bool horizontal[] = {false, true, false, false};
    const bool vertical[] = {true, true, false, true};
    for (int o = 0; o < 4; ++o) {
        tcg->setOrientation(o, false);
        EXPECT_EQ(tcg->isMirroredHorizontally(), horizontal[o]) << o;
        EXPECT_EQ(tcg->isMirroredVertically(), vertical[o]) << o;
    }
    tcg->setOrientation(7, false);
    EXPECT_FALSE(tcg->isMirroredHorizontally());
    EXPECT_FALSE(tcg->isMirroredVertically());

    set({{"signalRectification", 0u}});
    auto sensitivity = make<YSensitivityCurveView>();
    // The sensitivity view keeps its window from 0 to 16376 with this rectification setting, while
    // the TCG view on the same scan goes down to -16376.
    sensitivity->updateParamSysCritical();
    EXPECT_EQ(sensitivity->renderData().amplitudeMin(), 0);
    EXPECT_EQ(sensitivity->renderData().amplitudeMax(), 16376);
    EXPECT_TRUE(sensitivity->resizePending());
    tcg->updateParamSysCritical();
    EXPECT_EQ(tcg->renderData().amplitudeMin(), -16376);
}

TEST_F(CurveViews, AScanThatIsNotPhasedArrayDoesNotFail)
{
    // Scan 1 is conventional.
    auto wedge = make<YWedgeDelayCurveView>(1);
    auto tcg = make<YTcgCalibCurveView>(1);
    auto sensitivity = make<YSensitivityCurveView>(1);
    for (YCalibrationCurveView* view : {static_cast<YCalibrationCurveView*>(wedge.get()),
             static_cast<YCalibrationCurveView*>(tcg.get()), static_cast<YCalibrationCurveView*>(sensitivity.get())}) {
        SCOPED_TRACE(view->viewType());
        datasource::ExtractorSettings settings;
        // The list starts with one stripe so that the check below proves the call empties it.
        // settingsOf can't be used here, since it starts from settings without stripes.
        settings.stripes.append(datasource::BucketStripe {1, 2});
        {
            session::DatafeedMutexLocker lock(view);
            Transaction guard(true);
            EXPECT_NO_THROW(view->extractorSettings(guard, settings));
        }
        EXPECT_TRUE(settings.stripes.isEmpty());
        EXPECT_NO_THROW(view->subscribeToParamSys());
        EXPECT_NO_THROW(view->updateParamSysMeasure());
    }
    // Without phased-array parameters to read a reference type from, the view still reports usable
    // axes: beams across and metal path down.
    EXPECT_EQ(wedge->horizontalAxis().kind(), AK::FocalLaw);
    EXPECT_EQ(wedge->verticalAxis().kind(), AK::MetalPath);
    EXPECT_EQ(wedge->viewType(), 45);
    EXPECT_EQ(tcg->viewType(), 44);
    EXPECT_EQ(sensitivity->viewType(), 43);
}

} // namespace
} // namespace cursortest
