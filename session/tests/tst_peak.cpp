// The peak's sizing measures: indication rating A, B, C, D, the reference
// amplitude in dB and the DGS equivalent reflector size.
#include "cursorfixture.h"

#include "config/curves/dgscurve.h"
#include "config/curves/dgscurvelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "testsupport/capturedstderr.h"

#include "paramsys/paramdoc.h"

#include <cmath>
#include <initializer_list>
#include <thread>
#include <vector>

namespace sessiontest {
namespace {

using session::Peak;

class Peaks : public CursorFixture
{
protected:
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("bscan"), VT::BScan, sectorial());
        mCursor = addCursor(QStringLiteral("c"), CT::Cartesian, mView->objectName(), 1);
        Transaction guard;
        sectorial()->paths().rangePath()->setValue(datatype::TravelLength(60.0)); // 10 to 70 mm
        peak()->calculateFromUTPos(128, 5);
    }
    Peak* peak() const { return mCursor->peak(); }
    // The peak at the sample nearest to a metal path.
    void placeAt(double metalPath)
    {
        Transaction guard;
        peak()->metalPath()->setValue(datatype::TravelLength(metalPath));
    }
    static bool valid(const param::Param* leaf)
    {
        QString reason = QStringLiteral("");
        return leaf->checkValue(reason) != 0;
    }
    session::View2dData* mView = nullptr;
    Cursor* mCursor = nullptr;
};

TEST_F(Peaks, TheIndicationLevelReferenceLevelAndRating)
{
    Transaction guard;
    config::Scan* s = sectorial();
    s->gain().gain()->setValue(datatype::Gain(30.0));
    s->gain().refAmplitude()->setValue(datatype::Amplitude(80.0));
    peak()->amplitude()->setValue(datatype::Amplitude(40.0));
    EXPECT_NEAR(peak()->a()->value().value(), 30.0 + 20.0 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(peak()->a()->value().value(), 36.02, 0.005);
    EXPECT_TRUE(valid(peak()->a()));

    // A = 36, B = 30, C = 2.
    s->gain().gain()->setValue(datatype::Gain(36.0));
    peak()->amplitude()->setValue(datatype::Amplitude(80.0));
    s->gain().gainRef()->setValue(datatype::Gain(30.0));
    Transaction::finish();
    placeAt(50.8);
    EXPECT_NEAR(peak()->a()->value().value(), 36.0, 1e-9);
    EXPECT_EQ(peak()->b()->value().value(), 30.0);
    EXPECT_EQ(peak()->c()->value().value(), 2.0);
    EXPECT_NEAR(peak()->d()->value().value(), 4.0, 1e-9);
    EXPECT_EQ(peak()->c()->precision(), 0);
    EXPECT_EQ(peak()->d()->precision(), 1);
    // An invalidated peak has no valid rating; B is the scan's.
    peak()->invalidate();
    EXPECT_FALSE(valid(peak()->a()));
    EXPECT_FALSE(valid(peak()->d()));
    EXPECT_TRUE(valid(peak()->b()));
}

TEST_F(Peaks, TheAttenuationFactorCountsHalfInchesBeyondTheFirstInch)
{
    struct Case
    {
        double path, expected;
    } const cases[] = { { 50.8, 2 }, { 25.4, 0 }, { 12.7, -1 }, { 38.1, 1 }, { 31.75, 1 }, { 0.0, -2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Peak::C::attenuationFactor(c.path), c.expected);
    }
    // The leaf follows the peak's metal path.
    placeAt(25.4);
    Transaction guard(true);
    EXPECT_EQ(peak()->c()->value().value(), 0.0);
}

TEST_F(Peaks, WithoutAScanNoRatingIsGiven)
{
    std::string log;
    Cursor* nowhere = nullptr;
    log = logOf([&] { nowhere = addCursor(QStringLiteral("n"), CT::Cartesian, QStringLiteral("missing"), 0); });
    // One error says the view is missing; the peak's own look-ups only
    // repeat it.
    EXPECT_EQ(testsupport::occurrences(log, "ERROR"), 1) << log;
    EXPECT_NE(log.find("has no owner view"), std::string::npos) << log;
    EXPECT_NE(log.find("\"missing\""), std::string::npos) << log;
    Peak* p = nowhere->peak();
    Transaction guard;
    p->calculateFromUTPos(10, 2);
    p->a()->value();
    p->b()->value();
    p->d()->value();
    EXPECT_TRUE(p->a()->hasNoValue());
    EXPECT_TRUE(p->b()->hasNoValue());
    EXPECT_TRUE(p->d()->hasNoValue());
    // C needs no scan.
    p->c()->value();
    EXPECT_FALSE(p->c()->hasNoValue());
}

TEST_F(Peaks, TheReferenceAmplitudeInDecibels)
{
    Transaction guard;
    struct Case
    {
        double reference, db;
    } const cases[] = { { 50.0, 20.0 * std::log10(0.5) }, { 100.0, 0.0 }, { -50.0, 20.0 * std::log10(0.5) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        peak()->refAmplitude()->setValue(datatype::Percent(c.reference));
        EXPECT_NEAR(peak()->refDb()->value().value(), c.db, 1e-9);
    }
    EXPECT_NEAR(peak()->refDb()->value().value(), -6.02, 0.005);
    peak()->amplitude()->setValue(datatype::Amplitude(100.0));
    EXPECT_TRUE(valid(peak()->refAmplitude()));
    EXPECT_TRUE(valid(peak()->refDb()));
    // A saturated echo has no reference amplitude, whatever its value.
    peak()->amplitude()->setValue(datatype::Amplitude(200.0));
    EXPECT_FALSE(valid(peak()->refAmplitude()));
    EXPECT_FALSE(valid(peak()->refDb()));
    EXPECT_EQ(peak()->refAmplitude()->max().value(), 10000.0);
    EXPECT_EQ(peak()->refAmplitude()->min().value(), -10000.0);
    // No echo against the reference (none found, none reaching a curve):
    // no level, and never minus infinity.
    peak()->amplitude()->setValue(datatype::Amplitude(30.0));
    peak()->refAmplitude()->setValue(datatype::Percent(0.0));
    EXPECT_TRUE(std::isfinite(peak()->refDb()->value().value()));
    EXPECT_TRUE(peak()->refDb()->hasNoValue());
    EXPECT_FALSE(valid(peak()->refDb()));
}

// The level is shown to its one decimal by rounding, halves away from
// zero, never by cutting off: 79.5 % of an 80 % curve is -0.054 dB, shown
// -0.1, and -0.044 dB (99.5 %) is shown 0.0, with no sign, where cutting
// off would show -0.1.
TEST_F(Peaks, TheReferenceLevelIsShownRounded)
{
    Transaction guard;
    peak()->amplitude()->setValue(datatype::Amplitude(50.0));
    struct Case
    {
        double reference;
        const char* shown;
    } const cases[] = {
        { 79.5 / 80.0 * 100.0, "-0.1" }, { 99.5, "0.0" }, { 101.0, "0.1" }, { 89.0, "-1.0" },
        { 88.0, "-1.1" }, { 112.0, "1.0" }, { 50.0, "-6.0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        peak()->refAmplitude()->setValue(datatype::Percent(c.reference));
        const QString text = peak()->refDb()->contentsString();
        EXPECT_TRUE(text.startsWith(QLatin1String(c.shown))) << text.toStdString();
    }
}

// A DGS diagram with a 10 mm effective diameter and a 21.1 mm near field, the
// registration level between rows 10 and 11.
class Ers : public Peaks
{
protected:
    void SetUp() override
    {
        Peaks::SetUp();
        Transaction guard;
        config::Scan* s = sectorial();
        config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.92));
        s->probeTx()->frequency()->setValue(datatype::Frequency(5e6));
        s->dgs().dgsTbVel()->setValue(datatype::Velocity(5.92));
        s->dgs().dgsNFL()->setValue(datatype::Length(25.0 / 1.184));
        s->dgs().dgsCurveList()->notifyDependencyAffected(nullptr);
        mPed = s->dgs().dgsPED()->value().value();
        s->dgs().dgsRegLevel()->setValue(datatype::Length(mPed * 10.5 / 40.0));
        s->dgs().dgsCurveList()->realizeCurve(5);
        Transaction::finish();
        placeAt(40.0);
    }
    const config::DGSCurve* curve() const { return sectorial()->dgs().dgsCurveList()->curveForFocalLaw(5); }
    double path() const
    {
        Transaction guard(true);
        return peak()->metalPath()->value().value();
    }
    // The reference amplitude whose level in dB is g.
    void setLevel(double g)
    {
        Transaction guard;
        peak()->refAmplitude()->setValue(datatype::Percent(100.0 * std::pow(10.0, g / 20.0)));
    }
    double ers() const
    {
        Transaction guard(true);
        return peak()->ers()->value().value();
    }
    double mPed = 0.0;
};

TEST_F(Ers, TheSizeIsFoundBetweenTwoRowsUpAndDown)
{
    ASSERT_GT(mPed, 0.01);
    ASSERT_NE(curve(), nullptr);
    Transaction guard;
    const double m = path();
    const double level = sectorial()->dgs().dgsRegLevel()->value().value();
    const double s = curve()->diagramValue(m, level, false);
    ASSERT_TRUE(std::isfinite(s));
    const auto F = [&](int row) { return curve()->diagramRowValue(m, row); };
    // Up: halfway between rows 12 and 13.
    setLevel(s - F(12) + 0.5 * (F(12) - F(13)));
    EXPECT_NEAR(ers(), mPed * 12.5 / 40.0, 1e-9);
    EXPECT_FALSE(peak()->ers()->hasNoValue());
    // Down: halfway between rows 8 and 9.
    setLevel(s - F(8) + 0.5 * (F(8) - F(9)));
    EXPECT_NEAR(ers(), mPed * 8.5 / 40.0, 1e-9);
}

TEST_F(Ers, NoCurveNoRowOrNoMatchGiveNoValue)
{
    Transaction guard;
    setLevel(-3.0);
    const double found = ers();
    ASSERT_GT(found, 0.0);
    // Another focal law has no curve: the last size stays, without a value.
    const int sample = peak()->sample()->value().value();
    peak()->calculateFromUTPos(sample, 9);
    setLevel(-4.0);
    EXPECT_EQ(ers(), found);
    EXPECT_TRUE(peak()->ers()->hasNoValue());
    // A search that passes row 37 finds nothing and reads invalid.
    peak()->calculateFromUTPos(sample, 5);
    const double m = path();
    const double s = curve()->diagramValue(m, sectorial()->dgs().dgsRegLevel()->value().value(), false);
    const double beyond = s - curve()->diagramRowValue(m, 37) + 1.0;
    ASSERT_LT(beyond, 40.0); // within the 10000 % of the leaf
    setLevel(beyond);
    EXPECT_EQ(ers(), 0.0);
    EXPECT_TRUE(peak()->ers()->hasNoValue());
    EXPECT_FALSE(valid(peak()->ers()));
    // A registration level outside the diagram has no row.
    {
        Transaction edit;
        sectorial()->dgs().dgsRegLevel()->setValue(datatype::Length(mPed * 0.01));
    }
    setLevel(-3.0);
    ers();
    EXPECT_TRUE(peak()->ers()->hasNoValue());
}

// A cursor's peaks are made when first asked for: the master cursor of
// every view never finds one.
class PeaksOnDemand : public CursorFixture
{
protected:
    Cursor* cartesian()
    {
        session::View2dData* view = addView(QStringLiteral("bscan"), VT::BScan, sectorial());
        return addCursor(QStringLiteral("c"), CT::Cartesian, view->objectName(), 1);
    }
    static QStringList childNames(const param::Param* p)
    {
        QStringList names;
        for (const param::Param* child : p->children())
            names << child->objectName();
        return names;
    }
};

TEST_F(PeaksOnDemand, APeakIsMadeOnceWhenFirstAskedForAndWhereItWasAlwaysBuilt)
{
    Cursor* cursor = cartesian();
    Transaction guard;
    EXPECT_FALSE(cursor->hasMadePeak(false));
    EXPECT_FALSE(cursor->hasMadePeak(true));
    const QStringList before = childNames(cursor);
    EXPECT_FALSE(before.contains(QStringLiteral("peak")));
    EXPECT_FALSE(before.contains(QStringLiteral("rawPeak")));

    // Made in either order, each lands after its found flag.
    Peak* raw = cursor->rawPeak();
    Peak* shown = cursor->peak();
    ASSERT_TRUE(raw && shown);
    EXPECT_EQ(cursor->rawPeak(), raw);
    EXPECT_EQ(cursor->peak(), shown);
    QStringList expected = before;
    expected.insert(expected.indexOf(QStringLiteral("rawPeakFound")) + 1, QStringLiteral("rawPeak"));
    expected.insert(expected.indexOf(QStringLiteral("peakFound")) + 1, QStringLiteral("peak"));
    EXPECT_EQ(childNames(cursor), expected);

    // As one built with the cursor: nothing found yet, its leaves in place,
    // and its subtree's stamp follows a change of a leaf below it.
    for (Peak* peak : {raw, shown}) {
        EXPECT_FALSE(peak->isComputed());
        EXPECT_EQ(peak->parentParam(), cursor);
        EXPECT_NE(peak->refAmplitude(), nullptr);
        const quint64 stamp = peak->subtreeChangeStamp();
        peak->amplitude()->setValue(datatype::Amplitude(33.0));
        Transaction::finish();
        EXPECT_GT(peak->subtreeChangeStamp(), stamp);
        EXPECT_EQ(peak->amplitude()->value().value(), 33.0);
    }
}

TEST_F(PeaksOnDemand, APeakFirstAskedForOnAnotherThreadLivesOnItsCursorsThread)
{
    Cursor* cursor = cartesian();
    constexpr int kAskers = 4;
    std::vector<Peak*> seen(kAskers, nullptr);
    std::vector<std::thread> askers;
    for (int i = 0; i < kAskers; ++i)
        askers.emplace_back([&, i] { seen[size_t(i)] = cursor->rawPeak(); });
    for (std::thread& t : askers)
        t.join();
    // Its sizing measures too, first asked for there inside the
    // transaction, as every reader of the tree asks.
    std::vector<param::Param*> measures(kAskers, nullptr);
    askers.clear();
    for (int i = 0; i < kAskers; ++i)
        askers.emplace_back([&, i] {
            Transaction reading(true);
            measures[size_t(i)] = cursor->rawPeak()->ers();
        });
    for (std::thread& t : askers)
        t.join();
    Transaction guard;
    Peak* raw = cursor->rawPeak();
    for (Peak* p : seen)
        EXPECT_EQ(p, raw);
    for (param::Param* p : measures)
        EXPECT_EQ(p, raw->ers());
    EXPECT_EQ(raw->thread(), cursor->thread());
    EXPECT_EQ(raw->amplitude()->thread(), cursor->thread());
    EXPECT_EQ(raw->refAmplitude()->thread(), cursor->thread());
    for (param::Param* measure :
        std::initializer_list<param::Param*> { raw->a(), raw->d(), raw->refDb(), raw->ers() })
        EXPECT_EQ(measure->thread(), cursor->thread());
    EXPECT_FALSE(cursor->hasMadePeak(false));
}

TEST_F(PeaksOnDemand, APeaksSizingMeasuresAreMadeWhenFirstAskedForInTheirPlaces)
{
    Cursor* cursor = cartesian();
    Transaction guard;
    Peak* peak = cursor->peak();
    ASSERT_NE(peak, nullptr);
    // Placed and given its reference amplitude, as a view writes a result,
    // the peak makes no measure.
    peak->amplitude()->setValue(datatype::Amplitude(40.0));
    peak->refAmplitude()->setValue(datatype::Percent(50.0));
    Transaction::finish();
    EXPECT_TRUE(peak->hasDeferredChildren());

    // A walk of its children makes them, after the point's own leaves and
    // around the reference amplitude, as a peak always listed them.
    const QStringList names = childNames(peak);
    EXPECT_FALSE(peak->hasDeferredChildren());
    const QStringList measures { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
        QStringLiteral("d"), QStringLiteral("refAmplitude"), QStringLiteral("refDb"), QStringLiteral("ers") };
    ASSERT_GE(names.size(), measures.size());
    EXPECT_EQ(names.mid(names.size() - measures.size()), measures);
    EXPECT_LT(names.indexOf(QStringLiteral("isInScanArea")), names.indexOf(QStringLiteral("xWorld")));
    EXPECT_LT(names.indexOf(QStringLiteral("xWorld")), names.indexOf(QStringLiteral("a")));
    // Made late, they read the peak as they would have from the start.
    EXPECT_EQ(peak->a(), (*peak)[QStringLiteral("a")]);
    EXPECT_DOUBLE_EQ(peak->refAmplitude()->value().value(), 50.0);
}

TEST_F(PeaksOnDemand, ACursorsSeldomReadLeavesAreMadeWhenFirstAskedForInTheirPlaces)
{
    // The order a cursor always listed its leaves in; a gate's own follow.
    const QStringList leaves { QStringLiteral("cursorType"), QStringLiteral("layoutId"),
        QStringLiteral("wasPositioned"), QStringLiteral("shortName"), QStringLiteral("longName"),
        QStringLiteral("followPeak"), QStringLiteral("adaptFollowPeak"), QStringLiteral("locked"),
        QStringLiteral("lockInScanArea"), QStringLiteral("lockOnEncoder"), QStringLiteral("ownerView"),
        QStringLiteral("isExtractor"), QStringLiteral("velocity"), QStringLiteral("travelMode"),
        QStringLiteral("color"), QStringLiteral("isBlinking"), QStringLiteral("point"),
        QStringLiteral("pointQty"), QStringLiteral("peakFound"), QStringLiteral("rawPeakFound"),
        QStringLiteral("isCurrent"), QStringLiteral("cursorWidth"), QStringLiteral("abs3dLength"),
        QStringLiteral("isAbsoluteTriggered") };
    Transaction guard;
    Cursor* cursor = cartesian();
    session::Gate* gate = addGate(QStringLiteral("g"), CT::Gate, cursor->ownerView()->value().value(), 2);
    // A peak made first, as a view cursor makes it, leaves them waiting.
    ASSERT_NE(cursor->peak(), nullptr);
    ASSERT_NE(cursor->rawPeak(), nullptr);
    Transaction::finish();
    QStringList withPeaks = leaves;
    withPeaks.insert(withPeaks.indexOf(QStringLiteral("rawPeakFound")) + 1, QStringLiteral("rawPeak"));
    withPeaks.insert(withPeaks.indexOf(QStringLiteral("peakFound")) + 1, QStringLiteral("peak"));
    const std::pair<Cursor*, QStringList> cases[] = { { cursor, withPeaks }, { gate, leaves } };
    for (const auto& [made, expected] : cases) {
        SCOPED_TRACE(made->objectName().toStdString());
        EXPECT_TRUE(made->hasDeferredChildren());
        // A walk of the children makes them where they always stood.
        const QStringList names = childNames(made);
        EXPECT_FALSE(made->hasDeferredChildren());
        EXPECT_EQ(names.mid(0, expected.size()), expected);
    }
    EXPECT_EQ(childNames(gate).mid(leaves.size()),
        (QStringList { QStringLiteral("flank"), QStringLiteral("rawFlank"), QStringLiteral("triggeredBy"),
            QStringLiteral("gateAlarm") }));

    // Made late, they read the scan as they would have from the start; a
    // document written before anything asked makes them first.
    Cursor* late = addCursor(QStringLiteral("late"), CT::Cartesian, cursor->ownerView()->value().value(), 1);
    Transaction::finish();
    ASSERT_TRUE(late->hasDeferredChildren());
    const quint64 stamp = late->lastChangeStamp(true, true);
    const param::ParamDoc doc(late, param::ParamDoc::normal);
    EXPECT_FALSE(late->hasDeferredChildren());
    // Nothing stored in it changed.
    EXPECT_EQ(late->lastChangeStamp(true, true), stamp);
    EXPECT_DOUBLE_EQ(late->velocity()->value().value(), sectorial()->paths().velocity()->value().value());
    EXPECT_EQ(late->travelMode()->value().toInt(), sectorial()->paths().travelMode()->value().toInt());
    EXPECT_EQ(late->isAbsoluteTriggered(), (*late)[QStringLiteral("isAbsoluteTriggered")]);
}

TEST_F(PeaksOnDemand, ACursorsLateLeafKeepsWhatTheUserSetThroughTwoSavesAndReopens)
{
    Transaction guard;
    const QString owner = cartesian()->ownerView()->value().value();
    Cursor* gate = addGate(QStringLiteral("g"), CT::Gate, owner, 2);
    Transaction::finish();
    ASSERT_TRUE(gate->hasDeferredChildren());
    // Turned off by hand, as the gate's menu turns it.
    ASSERT_TRUE(gate->isAbsoluteTriggered()->setValue(BaseType<bool>(false)));
    Transaction::finish();
    param::ParamDoc saved(gate, param::ParamDoc::normal);
    for (const char* name : { "first", "second" }) {
        SCOPED_TRACE(name);
        Cursor* reopened = addGate(QLatin1String(name), CT::Gate, owner, 2);
        Transaction::finish();
        ASSERT_TRUE(reopened->hasDeferredChildren());
        saved.restore(reopened);
        Transaction::finish();
        EXPECT_FALSE(reopened->isAbsoluteTriggered()->value().value());
        // Saved again, it writes what it was given.
        saved = param::ParamDoc(reopened, param::ParamDoc::normal);
        EXPECT_EQ(saved.documentElement()
                      .firstChildElement(QStringLiteral("isAbsoluteTriggered"))
                      .attribute(QStringLiteral("leafValue")),
            QStringLiteral("false"));
    }
}

TEST_F(PeaksOnDemand, ACursorsLeavesFirstAskedForOnAnotherThreadLiveOnItsThread)
{
    Cursor* cursor = nullptr;
    {
        Transaction guard;
        cursor = cartesian();
    }
    session::Cursor::IsDualPolarity* seen = nullptr;
    std::thread asker([&] {
        Transaction guard(true);
        seen = cursor->isAbsoluteTriggered();
    });
    asker.join();
    ASSERT_NE(seen, nullptr);
    Transaction guard(true);
    for (param::Param* made : std::initializer_list<param::Param*> {
             cursor->velocity(), cursor->travelMode(), cursor->abs3dLength(), seen })
        EXPECT_EQ(made->thread(), cursor->thread());
}

TEST_F(PeaksOnDemand, AReplacementDocumentHoldsAMadePeakAndMakesItOnLoad)
{
    Cursor* cursor = cartesian();
    Transaction guard;
    const param::ParamDoc unmade(cursor, param::ParamDoc::replacement);
    cursor->peak()->calculateFromUTPos(128, 5);
    Transaction::finish();
    const param::ParamDoc made(cursor, param::ParamDoc::replacement);
    const auto holdsPeak = [](const param::ParamDoc& doc) {
        return !doc.documentElement().firstChildElement(QStringLiteral("peak")).isNull();
    };
    EXPECT_FALSE(holdsPeak(unmade));
    ASSERT_TRUE(holdsPeak(made));
    EXPECT_TRUE(made.documentElement().firstChildElement(QStringLiteral("rawPeak")).isNull());

    const QString owner = cursor->ownerView()->value().value();
    Cursor* fromUnmade = addCursor(QStringLiteral("a"), CT::Cartesian, owner, 1);
    unmade.restore(fromUnmade);
    EXPECT_FALSE(fromUnmade->hasMadePeak(false));
    Cursor* fromMade = addCursor(QStringLiteral("b"), CT::Cartesian, owner, 1);
    made.restore(fromMade);
    EXPECT_TRUE(fromMade->hasMadePeak(false));
    EXPECT_FALSE(fromMade->hasMadePeak(true));
    Transaction::finish();
    // The normal document writes no peak.
    param::ParamDoc normal(nullptr, param::ParamDoc::normal);
    EXPECT_TRUE(fromMade->peak()->saveXml(normal).isNull());
}

} // namespace
} // namespace sessiontest
