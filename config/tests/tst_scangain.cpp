// A scan's gain leaves and their pool reference, its receiver filter
// choices with the automatic pick, its power and duty-cycle estimates, the
// configuration's technique and the signal-processing vocabulary.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/configproductid.h"
#include "config/configuserstate.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/fullaperturepravailable.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/paut.h"
#include "config/prefs.h"
#include "config/scans/clipperpowerdissipation.h"
#include "config/scans/filtersettingselection.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scandutycycle.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpower.h"
#include "config/scans/wizardtcgparams.h"

#include "device/utfeature.h"
#include "device/utfiltersetting.h"
#include "device/utfilterstage.h"
#include "device/utpower.h"
#include "device/utsubcircuit.h"
#include "paramsys/leafref.h"
#include "paramsys/paramdoc.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTranslator>

#include <cfloat>
#include <cmath>

using namespace filetest;
using config::FilterSettingSelection;
using config::Scan;
using config::ScanList;

namespace {

using UserType = enums::Scan::UserType;
using Pick = FilterSettingSelection::AutoSelected::Pick;

// Fixture for the tests on one unit and one new file. mUnit is the device side, whose limits and
// features the tests change; mFile is the configuration side. scan(0) is the phased-array scan
// that a new file starts with, and several tests replace that object, so a Scan pointer must be
// fetched again after its type changes.
class ScanGain : public FileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the unit, then the file, so that the file's scan is
        // built while there is already a unit to take limits and filter stages from.
        FileFixture::SetUp();
        mUnit = addUnit();
        mFile = newFile(QStringLiteral("gain.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    ScanList* scans() const { return config()->scans(); }
    Scan* scan(unsigned i) const { return scans()->at(i); }
    // A running count of the session's sync requests. Opening a file and other set-up may already
    // have raised it, so tests take a reading before the step and compare the difference.
    int syncs() const { return static_cast<session::Session*>(mFile->session())->syncRequestCount(); }
    // Adds a single-element probe named "mono". The probe alone is enough to change the
    // configuration's technique, even with no scan using it.
    void addMonoProbe()
    {
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    // The static_cast trusts className to name a scan class, as the child comes back as a general
    // parameter type. The transaction ends on return, so callers see the scan list and the
    // measurement pool after the addition has been processed.
    Scan* addScan(const QString& name, const char* className)
    {
        Transaction guard;
        return static_cast<Scan*>(scans()->addNamedChild(name, QLatin1String(className)));
    }
    // Turns the first scan into a conventional one on the single-element
    // probe; answers the new object.
    Scan* makeConventional()
    {
        // The probe has to exist before the scan names it, and it is added in a transaction of its
        // own that has ended by the time the one below opens.
        addMonoProbe();
        Transaction guard;
        // Setting the user type puts a new object of another class at index 0. A pointer taken
        // before this line would refer to the replaced scan, hence the fresh scan(0) below.
        scan(0)->userType()->setValue(UserType::MonoPE);
        Scan* s = scan(0);
        // Transmit and receive are separate names. Both are set, so the scan does not keep a
        // phased-array probe on one side.
        s->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        s->elements().probeNameRx()->setValue(QStringLiteral("mono"));
        return s;
    }
    // Gives the text of the parameter's validation failure. An empty string means that the value
    // is valid, which is how the tests below read it.
    static QString reasonOf(const param::Param* p) { return checkReason(p); }
    QStringList poolNames() const { return poolNamesOf(mFile); }
    // Looks up a pool entry by its object name, such as "second_Gain". The result is null when
    // there is no such entry or when it refers to a value of another type, so callers that
    // dereference it assert first where absence is possible.
    param::LeafRef<datatype::Gain>* poolRef(const QString& name) const
    {
        return dynamic_cast<param::LeafRef<datatype::Gain>*>(mFile->measurementsPool()->findChild(name, 0));
    }

    device::UT* mUnit = nullptr;
    File* mFile = nullptr;
};

// A filter stage with settings {name, low, high, prioritized}; centres 0.
struct Band
{
    const char* name;
    double low;
    double high;
    bool prioritize;
};

// An unbounded cut-off keeps the setting's initial value.
void addSetting(device::UT::FilterStage* stage, const Band& b)
{
    // The setting is created with the stage's list as its parent, and the caller keeps no pointer
    // to it. The order of the calls is therefore the order of the list, which the automatic pick
    // uses to break ties.
    auto* setting = new device::UT::FilterSetting(stage->settings(), QLatin1String(b.name));
    // The test is for exactly -DBL_MAX here and DBL_MAX below. A band { "Open", 1000000,
    // kUnbounded } thus sets its lower cut-off and leaves the upper one alone.
    if (b.low != -DBL_MAX)
        setting->lowCutFreq()->setValue(b.low);
    if (b.high != DBL_MAX)
        setting->highCutFreq()->setValue(b.high);
    setting->prioritize()->setValue(b.prioritize);
}

// Builds a filter stage in a unit's feature list. A file that already exists does not take up the
// new stage from this call alone: tests that add one late call syncWithFeatures() or switch the
// unit.
device::UT::FilterStage* addStage(
    param::ParamList* features, const QString& name, std::initializer_list<Band> bands, bool isVolatile = false)
{
    Transaction guard;
    auto* stage = new device::UT::FilterStage(features, name);
    for (const Band& b : bands)
        addSetting(stage, b);
    stage->isVolatile()->setValue(isVolatile);
    return stage;
}

// Written as a bound of a Band, with a minus sign for the lower one. addSetting recognises it by
// equality, so an unbounded side has to use this exact value and not merely a large number.
const double kUnbounded = DBL_MAX;

// The settings of the worked example.
const std::initializer_list<Band> kExample = {
    { "auto", -kUnbounded, kUnbounded, false },
    { "_0.5_MHz", 220000, 690000, false },
    { "_5.0_MHz", 3700000, 6000000, false },
    { "_7.5_MHz", 3700000, 9000000, false },
    { "Wide", 460000, 7000000, false },
    { "None", -kUnbounded, kUnbounded, false },
};

// Names in list order. Children that are marked for removal can still be in the list, and they are
// skipped so that the result shows what remains after a change.
QStringList itemNames(const param::Param* list)
{
    Transaction guard(true);
    QStringList names;
    for (const param::Param* child : list->children())
        if (!child->isOnDeathRow())
            names << child->objectName();
    return names;
}

// Finds the scan's choice for one filter stage. The result is null if the scan's front end has no
// stage of that name, for example "utFilter" on a phased-array scan, or if the child is of another
// class.
FilterSettingSelection* selectionOf(const Scan* s, const QString& stage)
{
    return dynamic_cast<FilterSettingSelection*>(s->gain().filtersSelections()->findChild(stage, 0));
}

} // namespace

// --- gain ---

TEST_F(ScanGain, TheSummaryShowsOffsetReferenceAndSoftwareGain)
{
    // The offset is gain minus reference, so 12.5 against 10 gives "+2.5(10.0)". Software gain
    // does not enter the offset: 20 against 20 with 3 of software gain still reads "+0.0", and a
    // trailing S tells that it is not zero, whatever its sign.
    struct Case
    {
        double reference;
        double gain;
        double software;
        double offset;
        const char* text;
    };
    // The last row is the rounding case. An offset of -0.03125 rounds to zero at one decimal and
    // must read "+0.0", not "-0.0". The value is -1/32, which a double holds exactly, so the
    // comparison has no rounding error of its own.
    const Case cases[] = {
        { 10, 10, 0, 0.0, "+0.0(10.0)" },
        { 10, 12.5, 0, 2.5, "+2.5(10.0)" },
        { 10, 4, 0, -6.0, "-6.0(10.0)" },
        { 20, 20, 3, 0.0, "+0.0(20.0)S" },
        { 10, 7.5, -48, -2.5, "-2.5(10.0)S" },
        { 10, 9.96875, 0, -0.03125, "+0.0(10.0)" },
    };
    {
        Transaction guard(true);
        // The defaults are checked before the loop overwrites them. They also pin the text that an
        // untouched scan shows.
        EXPECT_EQ(scan(0)->gain().gainRef()->value().value(), 10.0);
        EXPECT_EQ(scan(0)->gain().gain()->value().value(), 10.0);
        EXPECT_EQ(scan(0)->gain().softwareGain()->value().value(), 0.0);
        EXPECT_EQ(scan(0)->gain().refAmplitude()->value().value(), 80.0);
        EXPECT_EQ(scan(0)->gain().gainInfo()->value().value(), QStringLiteral("+0.0(10.0)"));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Transaction guard;
        Scan* s = scan(0);
        s->gain().gainRef()->setValue(c.reference);
        s->gain().gain()->setValue(c.gain);
        s->gain().softwareGain()->setValue(c.software);
        EXPECT_DOUBLE_EQ(s->gain().gainOffset()->value().value(), c.offset);
        EXPECT_EQ(s->gain().gainInfo()->value().value(), QLatin1String(c.text));
    }
}

// The unit has one limit per front end, 80 for the phased array and 90 for the conventional side.
// The same gain of 85 is too high on the first and valid on the second, so the test fails if a
// scan reads the wrong side.
TEST_F(ScanGain, TheUnitsGainLimitAppliesToTheScansFrontEnd)
{
    {
        Transaction guard;
        mUnit->pa()->gainMax()->setValue(80.0);
        mUnit->ut()->gainMax()->setValue(90.0);
        scan(0)->gain().gain()->setValue(85.0);
    }
    // The limit is enforced by validation and not when the value is set: 85 is stored, and the
    // reason text reports it.
    EXPECT_EQ(scan(0)->gain().gain()->max().value(), 80.0);
    EXPECT_FALSE(reasonOf(scan(0)->gain().gain()).isEmpty());
    Scan* conventional = makeConventional();
    {
        Transaction guard;
        // The scan is a new object after makeConventional(), so 85 is set again here and the test
        // does not depend on what the replacement carries over.
        conventional->gain().gain()->setValue(85.0);
    }
    EXPECT_EQ(conventional->gain().gain()->max().value(), 90.0);
    EXPECT_EQ(reasonOf(conventional->gain().gain()), QString());
    // No unit in the selection: no limit.
    {
        Transaction guard;
        // A device name that matches no unit stands for an empty selection. The limit then opens
        // to DBL_MAX and does not stay at the last unit's 90.
        config()->inspection()->device()->setValue(QStringLiteral("gone"));
    }
    EXPECT_EQ(conventional->gain().gainRef()->max().value(), DBL_MAX);
    EXPECT_FALSE(conventional->gain().gainRef()->isUiEnabled());
}

// Software gain applies in analysis only. Without the reset, a value entered there would still be
// stored once the field is no longer applicable.
TEST_F(ScanGain, LeavingAnalysisClearsTheSoftwareGain)
{
    Transaction guard;
    Scan* s = scan(0);
    EXPECT_FALSE(s->gain().softwareGain()->isApplicable());
    config()->analysis()->setValue(true);
    EXPECT_TRUE(s->gain().softwareGain()->isApplicable());
    s->gain().softwareGain()->setValue(6.0);
    // Setting analysis to true a second time is not a change of mode, so the 6.0 has to survive
    // it. Only the step from true to false clears the gain.
    config()->analysis()->setValue(true);
    EXPECT_EQ(s->gain().softwareGain()->value().value(), 6.0);
    config()->analysis()->setValue(false);
    EXPECT_EQ(s->gain().softwareGain()->value().value(), 0.0);
}

TEST_F(ScanGain, TheReferenceAmplitudeFollowsTheDisplayRangeAndTellsTheDeviceOnce)
{
    // The display range is a preference of the whole system and not part of the file. The cast is
    // asserted because everything below depends on the concrete preference class.
    auto* prefs = dynamic_cast<config::Prefs*>(param::System::instance()->prefs());
    ASSERT_TRUE(prefs);
    using Range = enums::Prefs::AScanDisplayRange;
    {
        Transaction guard;
        prefs->aScanDisplayRange.setValue(Range::Value(Range::Range200));
        scan(0)->gain().refAmplitude()->setValue(180.0);
    }
    EXPECT_EQ(reasonOf(scan(0)->gain().refAmplitude()), QString());
    {
        Transaction guard;
        // The range shrinks from 200 to 100 while the amplitude stays at 180. The stored value is
        // not clamped; it becomes invalid, which the reason text shows.
        prefs->aScanDisplayRange.setValue(Range::Value(Range::Range100));
    }
    EXPECT_FALSE(reasonOf(scan(0)->gain().refAmplitude()).isEmpty());

    // The counter is read after the range changes, so that requests they may have caused are not
    // counted against the amplitude.
    const int before = syncs();
    {
        Transaction guard;
        // False means that nothing changed. It also proves that 180 is still stored after the
        // range was lowered, and it must not cost a sync request.
        EXPECT_FALSE(scan(0)->gain().refAmplitude()->setValue(180.0));
    }
    EXPECT_EQ(syncs(), before);
    {
        Transaction guard;
        EXPECT_TRUE(scan(0)->gain().refAmplitude()->setValue(50.0));
    }
    // The count is read after the transaction has ended. One change has to give exactly one
    // request, so a second notification on the same path would show up here as before + 2.
    EXPECT_EQ(syncs(), before + 1);
}

// Transfer loss belongs to DGS. With DGS off a gain change from the default to 12 resets it from 3
// to 0; with DGS on the change from 12 to 14 leaves the 3 alone. The final checks show that the
// loss has no numeric bounds in either direction.
TEST_F(ScanGain, AGainChangeResetsTheTransferLossOnlyWithDgsOff)
{
    Transaction guard;
    Scan* s = scan(0);
    s->gain().transferLoss()->setValue(3.0);
    s->gain().gain()->setValue(12.0);
    EXPECT_EQ(s->gain().transferLoss()->value().value(), 0.0);
    EXPECT_FALSE(s->gain().transferLoss()->isApplicable());
    s->dgs().dgsActive()->setValue(true);
    s->gain().transferLoss()->setValue(3.0);
    s->gain().gain()->setValue(14.0);
    EXPECT_EQ(s->gain().transferLoss()->value().value(), 3.0);
    EXPECT_EQ(s->gain().transferLoss()->max().value(), DBL_MAX);
    EXPECT_EQ(s->gain().transferLoss()->min().value(), -DBL_MAX);
}

// The expected column equals tcg, or dac with dacSplit, or dgs with dgsSplit. A split flag counts
// only together with its own curve: the last row sets both split flags with both curves off and
// expects false.
TEST_F(ScanGain, AComputedTcgFollowsTheWizardThenSplitDacThenSplitDgs)
{
    struct Case
    {
        bool tcg, dac, dacSplit, dgs, dgsSplit, expected;
    };
    const Case cases[] = {
        { false, false, false, false, false, false },
        { true, false, false, false, false, true },
        { false, true, false, false, false, false },
        { false, true, true, false, false, true },
        { false, false, false, true, false, false },
        { false, false, false, true, true, true },
        { false, false, true, false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tcg << c.dac << c.dacSplit << c.dgs << c.dgsSplit);
        Transaction guard;
        Scan* s = scan(0);
        // The five flags are set in each pass, including the false ones, because the scan is
        // shared by the rows and would otherwise keep what an earlier row switched on.
        s->tcg().tcg()->active()->setValue(c.tcg);
        s->dac().dacActive()->setValue(c.dac);
        s->dac().dacSplit()->setValue(c.dacSplit);
        s->dgs().dgsActive()->setValue(c.dgs);
        s->dgs().dgsSplit()->setValue(c.dgsSplit);
        EXPECT_EQ(s->tcg().computedTCGAvailable()->value().value(), c.expected);
    }
}

// --- the measurement-pool reference ---

TEST_F(ScanGain, TheGainIsPublishedUnderTheScansShortNameUntilTheScanGoes)
{
    // The pool entry is keyed by the scan's object name, while its display name follows the scan's
    // number. The key thus stays "second_Gain" for the life of the scan, though its shown name
    // goes from S2 to S1 when the first scan is removed.
    const QString first = scan(0)->objectName() + QStringLiteral("_Gain");
    EXPECT_EQ(poolNames(), QStringList{ first });
    EXPECT_EQ(scan(0)->gain().gain()->poolRefName(), first);
    Scan* second = addScan(QStringLiteral("second"), "config::SScan");
    EXPECT_EQ(poolNames(), (QStringList{ first, QStringLiteral("second_Gain") }));
    {
        Transaction guard(true);
        auto* ref = poolRef(QStringLiteral("second_Gain"));
        ASSERT_TRUE(ref);
        // The entry refers to the scan's own gain leaf and is no copy of it, so the pool shows
        // what the scan holds.
        EXPECT_EQ(ref->target(), second->gain().gain());
        EXPECT_EQ(ref->uiNameShort(), second->uiNameShort() + QStringLiteral(" Gain"));
        EXPECT_TRUE(ref->uiNameShort().startsWith(QStringLiteral("S2")));
        EXPECT_FALSE(ref->isUiEnabled());
    }
    // The first scan goes: the second becomes S1 and its reference follows.
    {
        Transaction guard;
        // Removal has two effects to check: the first scan's entry leaves the pool, and the
        // remaining scan is renumbered, which must reach the display name of its reference.
        scans()->removeChild(scan(0));
    }
    EXPECT_EQ(poolNames(), QStringList{ QStringLiteral("second_Gain") });
    Transaction guard(true);
    EXPECT_TRUE(poolRef(QStringLiteral("second_Gain"))->uiNameShort().startsWith(QStringLiteral("S1")));
}

// Answers the gain reference's name as a German catalogue does.
class GainNameTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // Both the context and the source text have to match, so the test also pins the key under
        // which catalogues must list this phrase. The %1 is where the scan's short name goes.
        if (QByteArray(context) == "Parameter::Gain" && QByteArray(source) == "%1 Gain")
            return QStringLiteral("%1 Verst\u00e4rkung");
        // A null string tells Qt that this translator has no entry, and the lookup goes on to the
        // source text. An empty but non-null string would count as a translation and blank other
        // texts.
        return QString();
    }
};

TEST_F(ScanGain, TheGainReferenceIsNamedInTheInterfaceLanguage)
{
    GainNameTranslator translator;
    // The translator is installed just around the creation of the scan, since the reference takes
    // its name then. It is removed before the checks, so the German word found below must have
    // been stored while it was active.
    QCoreApplication::installTranslator(&translator);
    Scan* second = addScan(QStringLiteral("second"), "config::SScan");
    QCoreApplication::removeTranslator(&translator);
    Transaction guard(true);
    auto* ref = poolRef(QStringLiteral("second_Gain"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->uiNameShort(), second->uiNameShort() + QStringLiteral(" Verst\u00e4rkung"));
}

// Changing the scan's type replaces the scan under the same object name. The old gain's entry and
// the new one's would share the name "_Gain" is appended to, so the old one has to go: the pool
// must hold one entry, and that entry must point to the new leaf.
TEST_F(ScanGain, AReplacedScanLeavesExactlyOneReferenceOnItsNewGain)
{
    const QString name = scan(0)->objectName() + QStringLiteral("_Gain");
    Scan* fresh = makeConventional();
    EXPECT_EQ(fresh->className(), QStringLiteral("config::Conventional"));
    EXPECT_EQ(poolNames(), QStringList{ name });
    Transaction guard(true);
    auto* ref = poolRef(name);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->target(), fresh->gain().gain());
    EXPECT_EQ(ref->uiNameShort(), fresh->uiNameShort() + QStringLiteral(" Gain"));
}

// --- filter selections ---

class Filters : public ScanGain
{
protected:
    void SetUp() override
    {
        // Calls the grandparent's SetUp and not ScanGain's, because that one would create the file
        // at once. The stages have to be in the unit before newFile, so that the new scan finds
        // them when it builds its filter selections.
        FileFixture::SetUp();
        mUnit = addUnit();
        addStage(mUnit->pa()->features(), QStringLiteral("digitalFir"), kExample);
        addStage(mUnit->pa()->features(), QStringLiteral("analog"),
            { { "low", 100000, 2000000, false }, { "high", 2000000, 20000000, false } });
        {
            Transaction guard;
            // A plain feature that is not a filter stage, placed in the same list. The item names
            // expected below leave it out, which shows that the selections go by the feature's
            // class and not by its place in the list.
            new device::UT::Feature(mUnit->pa()->features(), QStringLiteral("damping"));
        }
        // The conventional side gets a stage with a different name but the same bands. A test can
        // thus tell by the name which front end a scan has read.
        addStage(mUnit->ut()->features(), QStringLiteral("utFilter"), kExample);
        mFile = newFile(QStringLiteral("filters.utcfg"));
        Transaction guard;
        // The automatic pick needs a probe frequency. At 5 MHz it lands on "_5.0_MHz" in the
        // example settings, which many tests below expect.
        scan(0)->probeTx()->frequency()->setValue(5000000.0);
    }
};

TEST_F(Filters, EachStageOfTheScansFrontEndGetsOneItemInOrder)
{
    // The order is that of the unit's feature list. It matters beyond display, since an older
    // file's single filter is loaded into the first item.
    EXPECT_EQ(itemNames(scan(0)->gain().filtersSelections()), (QStringList{ "digitalFir", "analog" }));
    Scan* conventional = makeConventional();
    EXPECT_EQ(itemNames(conventional->gain().filtersSelections()), QStringList{ "utFilter" });
    // Another unit without stages empties the list.
    {
        Transaction guard;
        config()->inspection()->device()->setValue(QStringLiteral("gone"));
    }
    EXPECT_EQ(itemNames(conventional->gain().filtersSelections()), QStringList());
}

TEST_F(Filters, TheWorkedExampleScoresAndPicksTheFiveMegahertzBand)
{
    // The list is indexed by name and returns a general type. The static_cast holds because SetUp
    // added "digitalFir" as a filter stage.
    const auto* stage = static_cast<device::UT::FilterStage*>((*mUnit->pa()->features())[QStringLiteral("digitalFir")]);
    Transaction guard(true);
    const Pick pick = FilterSettingSelection::AutoSelected::pick(stage->settings(), 5000000.0);
    EXPECT_EQ(pick.name, QStringLiteral("_5.0_MHz"));
    // With the centres at 0 the bounded scores equal f + (|f - low| + |f - high|) / 3, cut to
    // whole numbers. For "_5.0_MHz" that is 5000000 + (1300000 + 1000000) / 3 = 5766666, the
    // lowest of the list. For "_0.5_MHz" it is 5000000 + (4780000 + 4310000) / 3 = 8030000. "None"
    // gets a large fixed score, and "auto" the largest double, so it cannot win over a real
    // setting.
    const QList<double> expected{ DBL_MAX, 8030000, 5766666, 6766666, 7180000, 999999999999.0 };
    EXPECT_EQ(pick.scores, expected);
}

TEST_F(Filters, RulesOfTheAutomaticPick)
{
    // A row gives a whole list of settings in order, since the outcome depends on position as well
    // as on the numbers.
    struct Case
    {
        const char* what;
        std::vector<Band> bands;
        double frequency;
        const char* picked;
    };
    const double f = 5000000.0;
    // The rows are built so that a missing rule changes the winner. By score alone "_5.0_MHz" with
    // 5766666 would beat the prioritized "Wide" with 7366666. "Edge" ends 0.0000005 Hz below the
    // frequency and would lose, 6000000 to 5766666, if the upper bound had no tolerance. "Above"
    // starts 1 Hz too high, so its priority does not count, and "Near" wins with 5666666 to
    // 6333333.
    const Case cases[] = {
        { "a prioritized band that holds the frequency wins at once",
            { { "auto", -kUnbounded, kUnbounded, false }, { "_5.0_MHz", 3700000, 6000000, false },
                { "Wide", 2000000, 9100000, true } },
            f, "Wide" },
        { "an upper cut-off below by a relative 1e-12 still holds it",
            { { "_5.0_MHz", 3700000, 6000000, false }, { "Edge", 2000000, f * (1 - 1e-13), true } }, f, "Edge" },
        { "a lower cut-off above by any amount does not",
            { { "Near", 4000000, 6000000, false }, { "Above", f + 1, 9000000, true } }, f, "Near" },
        { "the first of equal scores",
            { { "A", 4000000, 6000000, false }, { "B", 4000000, 6000000, false } }, f, "A" },
        { "a list of only the automatic entry", { { "auto", -kUnbounded, kUnbounded, false } }, f, "auto" },
        { "one unbounded cut-off ranks after every bounded band",
            { { "Open", 1000000, kUnbounded, false }, { "Far", 15000000, 22000000, false } }, f, "Far" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transaction guard;
        // The stage has a null parent and belongs to no unit, so the test has to delete it at the
        // end of the pass. Only EXPECT checks are used in between, as a failing ASSERT would
        // return before the delete.
        auto* stage = new device::UT::FilterStage(nullptr, QStringLiteral("stage"));
        for (const Band& b : c.bands)
            addSetting(stage, b);
        const Pick pick = FilterSettingSelection::AutoSelected::pick(stage->settings(), c.frequency);
        EXPECT_EQ(pick.name, QLatin1String(c.picked));
        for (double score : pick.scores)
            EXPECT_TRUE(std::isfinite(score));
        delete stage;
    }
}

// "auto" is a choice of the user and not a setting the device could apply. selectionMap()
// therefore replaces it by the name of the picked setting, while a manual choice such as "high"
// passes through unchanged.
TEST_F(Filters, ChoicesReachTheDeviceByNameAndAutoByItsPick)
{
    Scan* s = scan(0);
    {
        Transaction guard;
        selectionOf(s, QStringLiteral("digitalFir"))->setValue(QStringLiteral("auto"));
        selectionOf(s, QStringLiteral("analog"))->setValue(QStringLiteral("high"));
    }
    const QHash<QString, QString> map = s->gain().filtersSelections()->selectionMap();
    EXPECT_EQ(map.value(QStringLiteral("digitalFir")), QStringLiteral("_5.0_MHz"));
    EXPECT_EQ(map.value(QStringLiteral("analog")), QStringLiteral("high"));
    Transaction guard;
    FilterSettingSelection* automatic = selectionOf(s, QStringLiteral("digitalFir"));
    // The expected text is put together from the picked item's own short name, so the test does
    // not depend on how that name is worded.
    const QString text = QStringLiteral("Auto: ") + automatic->list()->findChild(QStringLiteral("_5.0_MHz"), 0)->uiNameShort();
    EXPECT_EQ(automatic->contentsString(), text);
    // The first entry of the choice list shows the same text as the closed field, so the user sees
    // what "auto" stands for before opening the list.
    EXPECT_EQ(automatic->choices(false).first().name, text);
    // Another item class is refused with an error the handlers catch.
    param::ParamList::ItemSelection stranger(nullptr, QStringLiteral("stranger"));
    try {
        s->gain().filtersSelections()->selectedSetting(&stranger);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(int(e.severity()), 5);
    }
}

// With a manual choice the autoSelected companion repeats that choice and counts as not
// applicable. It is thus readable at all times, but it is written to the document only in
// automatic mode.
TEST_F(Filters, AManualChoiceIsMirroredNotAppliedAndStoredWithoutAPick)
{
    Transaction guard;
    FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("digitalFir"));
    choice->setValue(QStringLiteral("Wide"));
    EXPECT_EQ(choice->autoSelected()->value().value(), QStringLiteral("Wide"));
    EXPECT_FALSE(choice->autoSelected()->isApplicable());
    param::ParamDoc doc;
    const QDomElement saved = choice->saveXml(doc);
    EXPECT_EQ(saved.attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_EQ(saved.attribute(QStringLiteral("leafValue")), QStringLiteral("Wide"));
    // A valueless element is left out of the document altogether.
    EXPECT_FALSE(saved.firstChildElement(QStringLiteral("autoSelected")).hasAttribute(QStringLiteral("leafValue")));
    // In automatic mode the pick is stored with the choice.
    choice->setValue(QStringLiteral("auto"));
    param::ParamDoc autoDoc;
    // The stored pick is what lets a recorded file show later which band was in use, even if the
    // list or the rules would pick another one by then.
    EXPECT_EQ(choice->saveXml(autoDoc).firstChildElement(QStringLiteral("autoSelected")).attribute(QStringLiteral("leafValue")),
        QStringLiteral("_5.0_MHz"));
    // The first setting is valid without further checks.
    choice->setValue(QStringLiteral("auto"));
    EXPECT_EQ(reasonOf(choice), QString());
}

// Without a probe (a new TOFD set-up) no pick can be made: the row reads
// plainly with an error line, as for a pick the list lacks.
TEST_F(Filters, WithoutAProbeOrAnItemThePickReadsPlainlyWithAnErrorLine)
{
    Transaction guard;
    FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("digitalFir"));
    choice->setValue(QStringLiteral("auto"));
    // A probe name that matches nothing leaves the scan without a transmit probe, and so without a
    // frequency to score the settings by.
    scan(0)->elements().probeNameTx()->setValue(QStringLiteral("nothing"));
    logger::init(); // the log writes nothing before
    testing::internal::CaptureStderr();
    // Reading the text is what evaluates the pick and writes the log line. It has to happen
    // between the start of the capture and its end.
    const QString text = choice->contentsString();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(choice->autoSelected()->value().value(), QString());
    // The companion remains dirty with an empty value, so the pick is not taken as settled and can
    // be worked out again.
    EXPECT_TRUE(choice->autoSelected()->isDirty());
    EXPECT_EQ(text, QStringLiteral("auto"));
    EXPECT_NE(log.find("auto-selected item not in the param list"), std::string::npos) << log;

    // A recorded file's pick that this list has no item for.
    config()->analysis()->setValue(true);
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("autoSelected"));
    element.setAttribute(QStringLiteral("leafValue"), QStringLiteral("_99_MHz"));
    doc.appendChild(element);
    choice->autoSelected()->loadXml(element);
    testing::internal::CaptureStderr();
    // The pick is not empty this time but names an item that the list does not have. The result
    // has to be the same plain "auto" and the same log line as for no pick at all.
    EXPECT_EQ(choice->contentsString(), QStringLiteral("auto"));
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("auto-selected item not in the param list"), std::string::npos) << log;
}

TEST_F(Filters, AVolatileStageWritesNothing)
{
    // The last argument marks the stage as volatile. The scan was built before this stage existed,
    // so syncWithFeatures() below is needed to create its item.
    addStage(mUnit->pa()->features(), QStringLiteral("dampFilter"), { { "x", 1, 2, false } }, true);
    Transaction guard;
    scan(0)->gain().filtersSelections()->syncWithFeatures();
    FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("dampFilter"));
    ASSERT_TRUE(choice);
    param::ParamDoc doc;
    // The item exists and can be used, but saving gives a null element. Code that appends the
    // results of saveXml has to cope with that.
    EXPECT_TRUE(choice->saveXml(doc).isNull());
}

TEST_F(Filters, OlderChoicesAreRenamedAndTheOldAutomaticBandRecorded)
{
    struct Case
    {
        const char* version;
        const char* stored;
        const char* loaded;
    };
    // Names are converted for version 1 only. "0.5 MHz" becomes "_0.5_MHz", "WIDE" is kept, and
    // "Automatic" becomes "auto". The version 2 row loads the same "Automatic" unchanged, which
    // shows that the version and not the text decides.
    const Case cases[] = {
        { "1", "0.5 MHz", "_0.5_MHz" },
        { "1", "WIDE", "WIDE" },
        { "1", "Automatic", "auto" },
        { "2", "Automatic", "Automatic" },
    };
    // The stage accepts any of these names.
    addStage(mUnit->pa()->features(), QStringLiteral("legacy"),
        { { "_0.5_MHz", 1, 2, false }, { "WIDE", 1, 2, false }, { "auto", 1, 2, false },
            { "Automatic", 1, 2, false } });
    {
        Transaction guard;
        scan(0)->gain().filtersSelections()->syncWithFeatures();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Transaction guard;
        FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("legacy"));
        ASSERT_TRUE(choice);
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("legacy"));
        element.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        element.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.stored));
        doc.appendChild(element);
        choice->loadXml(element);
        EXPECT_EQ(choice->value().value(), QLatin1String(c.loaded));
        // Loading converts the value on its way in and must leave the source element as it was, so
        // the same document can be loaded again with the same result.
        EXPECT_EQ(element.attribute(QStringLiteral("leafValue")), QLatin1String(c.stored));
    }
    struct BandCase
    {
        double frequency;
        const char* band;
    };
    // The older bands are looked up by probe frequency. 5 MHz falls in a named band, 695 kHz gets
    // the wide one, and 100 kHz has no band, for which the answer is an empty name and not an
    // error.
    for (const BandCase& c : { BandCase{ 5000000, "_5.0_MHz" }, BandCase{ 695000, "WIDE" }, BandCase{ 100000, "" } }) {
        SCOPED_TRACE(c.frequency);
        EXPECT_EQ(FilterSettingSelection::legacyBandFor(c.frequency), QLatin1String(c.band));
    }
    EXPECT_EQ(FilterSettingSelection::legacyFilterBands().size(), 10);
    EXPECT_EQ(FilterSettingSelection::legacyFilterBands().firstKey(), QStringLiteral("a_0.5_MHz"));
}

// A stored name can be missing from the unit in two ways: the document names a filter this unit
// lacks, or the user switches to another unit. Both have to end in a valid "auto" and a log line
// that names the lost filter, so the change is not silent.
TEST_F(Filters, AChoiceTheUnitDoesNotOfferReturnsToTheDefaultAndSaysWhich)
{
    logger::init(); // the log writes nothing before
    // Loaded from a document of either role.
    for (const param::ParamDoc::RoleE role : { param::ParamDoc::normal, param::ParamDoc::replacement }) {
        SCOPED_TRACE(int(role));
        Transaction guard;
        FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("digitalFir"));
        ASSERT_TRUE(choice);
        // Each pass starts from a choice that is not the default. Otherwise a load that did
        // nothing would also end at "auto" and pass.
        choice->setValue(QStringLiteral("Wide"));
        param::ParamDoc doc(choice, role);
        QDomElement element = doc.documentElement();
        element.setAttribute(QStringLiteral("leafValue"), QStringLiteral("_2.25_MHz"));
        testing::internal::CaptureStderr();
        choice->loadXml(element);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(choice->value().value(), QStringLiteral("auto"));
        EXPECT_TRUE(choice->isValid());
        EXPECT_NE(log.find("no filter \"_2.25_MHz\""), std::string::npos) << log;
    }
    // A phased-array and a conventional scan chose "Wide".
    addMonoProbe();
    // This scan is added beside the phased-array one and does not replace it, so the switch of
    // units below has to correct a choice on both front ends at once.
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    {
        Transaction guard;
        conventional->elements().probeNameTx()->setValue(QStringLiteral("mono"));
        conventional->elements().probeNameRx()->setValue(QStringLiteral("mono"));
        conventional->probeTx()->frequency()->setValue(5000000.0);
        selectionOf(scan(0), QStringLiteral("digitalFir"))->setValue(QStringLiteral("Wide"));
        selectionOf(conventional, QStringLiteral("utFilter"))->setValue(QStringLiteral("Wide"));
    }
    // Another unit whose stages have no "Wide".
    device::UT* other = addUnit(QStringLiteral("ut1"));
    const std::initializer_list<Band> narrow
        = { { "auto", -kUnbounded, kUnbounded, false }, { "_5.0_MHz", 3700000, 6000000, false } };
    addStage(other->pa()->features(), QStringLiteral("digitalFir"), narrow);
    addStage(other->ut()->features(), QStringLiteral("utFilter"), narrow);
    // The capture starts right before the switch, so the log holds the messages of this step and
    // none from the loading above.
    testing::internal::CaptureStderr();
    {
        Transaction guard;
        config()->inspection()->device()->setValue(QStringLiteral("ut1"));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    Transaction guard(true);
    const std::pair<Scan*, const char*> stages[] = { { scan(0), "digitalFir" }, { conventional, "utFilter" } };
    for (const auto& [s, stage] : stages) {
        SCOPED_TRACE(stage);
        FilterSettingSelection* choice = selectionOf(s, QLatin1String(stage));
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->value().value(), QStringLiteral("auto"));
        EXPECT_TRUE(choice->isValid());
        // The message starts with the path of the choice, so with two scans losing the same "Wide"
        // the log still tells which scan and stage each line is about.
        EXPECT_NE(log.find((choice->path() + QStringLiteral(": the unit offers no filter \"Wide\"")).toStdString()),
            std::string::npos) << log;
        // The device is handed a setting of the new unit, not an empty name.
        EXPECT_EQ(s->gain().filtersSelections()->selectionMap().value(QLatin1String(stage)), QStringLiteral("_5.0_MHz"));
    }
}

TEST_F(Filters, AnUnchangedChoiceDoesNotTouchTheDevice)
{
    const int before = syncs();
    {
        Transaction guard;
        FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("digitalFir"));
        // Writing a leaf's own value back returns false and must not reach the device. This is
        // what happens when a field is confirmed without an edit.
        EXPECT_FALSE(choice->setValue(choice->value()));
    }
    EXPECT_EQ(syncs(), before);
    {
        Transaction guard;
        EXPECT_TRUE(selectionOf(scan(0), QStringLiteral("digitalFir"))->setValue(QStringLiteral("Wide")));
    }
    // The check is for more than before and not for exactly one, because the choice and its
    // companion pick both change here.
    EXPECT_GT(syncs(), before);
}

// In analysis the recorded pick describes how the data was acquired, so it must not be worked out
// again from the current probe or rules. The loaded "_7.5_MHz" differs from the "_5.0_MHz" the
// rules give at 5 MHz, which makes a recalculation visible.
TEST_F(Filters, InAnalysisTheAutomaticPickStaysAsLoaded)
{
    Transaction guard;
    FilterSettingSelection* choice = selectionOf(scan(0), QStringLiteral("digitalFir"));
    choice->setValue(QStringLiteral("auto"));
    config()->analysis()->setValue(true);
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("autoSelected"));
    element.setAttribute(QStringLiteral("leafValue"), QStringLiteral("_7.5_MHz"));
    doc.appendChild(element);
    choice->autoSelected()->loadXml(element);
    EXPECT_EQ(choice->autoSelected()->value().value(), QStringLiteral("_7.5_MHz"));
    // At 500 kHz the rules would choose "_0.5_MHz", so the frequency change is a real temptation
    // to recalculate. The same value is expected below as soon as analysis ends.
    scan(0)->probeTx()->frequency()->setValue(500000.0);
    EXPECT_EQ(choice->autoSelected()->value().value(), QStringLiteral("_7.5_MHz"));
    // Outside analysis the pick follows the probe again.
    config()->analysis()->setValue(false);
    EXPECT_EQ(choice->autoSelected()->value().value(), QStringLiteral("_0.5_MHz"));
}

TEST_F(Filters, AnOldScanElementsFilterLoadsIntoTheFirstItem)
{
    Transaction guard;
    param::ParamDoc doc;
    // The older document is made from a current one: the scan is saved, its version set back to 3,
    // the list of selections taken out and the former single filterSelect element put in its
    // place.
    QDomElement root = scan(0)->saveXml(doc);
    doc.appendChild(root);
    root.setAttribute(QStringLiteral("ver"), QStringLiteral("3"));
    root.removeChild(root.firstChildElement(QStringLiteral("filtersSelections")));
    QDomElement old = doc.createElement(QStringLiteral("filterSelect"));
    // The inner element has its own version 2, so its name "Wide" is taken as it stands and not
    // run through the renaming for version 1. The scan's version is what sends it to the first
    // item.
    old.setAttribute(QStringLiteral("ver"), QStringLiteral("2"));
    old.setAttribute(QStringLiteral("leafValue"), QStringLiteral("Wide"));
    root.appendChild(old);
    scan(0)->loadXml(root);
    EXPECT_EQ(selectionOf(scan(0), QStringLiteral("digitalFir"))->value().value(), QStringLiteral("Wide"));
}

// --- power and duty cycle ---

class Power : public ScanGain
{
protected:
    void SetUp() override
    {
        ScanGain::SetUp();
        Transaction guard;
        // The supply and clipper values are round numbers so that the expected results can be
        // worked out by hand. A PRF of 1000 per second gives a period of 1000 microseconds, which
        // the formulas divide by.
        device::UT::Power* power = mUnit->pa()->power();
        power->load()->setValue(50.0);
        power->psMaxPwr()->setValue(10.0);
        power->clipRes()->setValue(150.0);
        power->vFwd()->setValue(2.0);
        power->clipMaxPwr()->setValue(1.0);
        scan(0)->sampling().prf()->setValue(1000.0);
    }
    // Differs from SetUp by its first letter only: this is a helper the tests call, not the hook
    // that the test framework runs. The voltage belongs to the inspection and is shared by the
    // scans, while pulse width and element count belong to the scan's own probe and elements.
    void setUp(double volts, double width, unsigned elements)
    {
        Transaction guard;
        config()->inspection()->voltagePA()->setValue(volts);
        scan(0)->probeTx()->pulseWidth()->setValue(width);
        scan(0)->elements().activatedElements()->setValue(elements);
    }
};

TEST_F(Power, TheEstimatesFollowTheirFormulas)
{
    {
        Transaction guard(true);
        // The formulas divide by the actual period, which other settings can lengthen beyond 1 /
        // PRF. If it were not 1000 the expected numbers would be wrong, so the test stops here.
        ASSERT_DOUBLE_EQ(scan(0)->sampling().actualPrfPeriod()->value().value(), 1000.0);
    }
    struct Case
    {
        double volts, width;
        unsigned elements;
        double scanPower, clipper;
    };
    // The widths give the two duty factors 0.1 : 1000 and 0.1 : 200.
    const Case cases[] = {
        { 100, 0.1, 16, 0.32, 98.0 * 98.0 * 0.1 / 150000.0 },
        { 40, 0.5, 1, 0.016, 38.0 * 38.0 * 0.5 / 150000.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volts);
        setUp(c.volts, c.width, c.elements);
        Transaction guard(true);
        EXPECT_NEAR(scan(0)->power().scanPower()->value().value(), c.scanPower, 1e-12);
        EXPECT_NEAR(scan(0)->power().clipperPerBeamPwrDiss()->value().value(), c.clipper, 1e-12);
    }
    EXPECT_NEAR(98.0 * 98.0 * 0.1 / 150000.0, 0.0064027, 1e-7);
}

// The limit itself is allowed: 10.0 W passes and 10.1 W fails. The two cases differ by five
// elements, 500 against 505, with the voltage and the width unchanged.
TEST_F(Power, TheScanPowerLimitIsTheSupplysPower)
{
    struct Case
    {
        double watts;
        bool valid;
    };
    for (const Case& c : { Case{ 10.0, true }, Case{ 10.1, false } }) {
        SCOPED_TRACE(c.watts);
        // P = 100² × 0.1 × N / (50 × 1000) = 0.02 × N.
        setUp(100, 0.1, unsigned(std::lround(c.watts / 0.02)));
        EXPECT_NEAR(scan(0)->power().scanPower()->value().value(), c.watts, 1e-9);
        EXPECT_EQ(reasonOf(scan(0)->power().scanPower()),
            c.valid ? QString()
                    : QStringLiteral("Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF "
                                     "and Pulse Width parameters)"));
    }
}

TEST_F(Power, TheDutyCycleIsTheRangesRoundTripOverThePeriod)
{
    {
        Transaction guard;
        // Both wave velocities get the same value, so the result does not depend on the wave mode
        // the scan uses.
        config()->part()->longWaveVelocity()->setValue(5.0);
        config()->part()->shearWaveVelocity()->setValue(5.0);
        scan(0)->paths().rangePath()->setValue(50.0);
        mUnit->pa()->maxDutyCycle()->setValue(1.5);
    }
    Transaction guard(true);
    ASSERT_DOUBLE_EQ(scan(0)->paths().velocity()->value().value(), 5.0);
    const double period = scan(0)->sampling().actualPrfPeriod()->value().value();
    // The range of 50 at velocity 5 takes 10 one way and 20 for the round trip. Over a period of
    // 1000 that is 2 percent, and the factor 200 combines the two ways with the 100 for percent.
    // The limit is set to 1.5 so that this value fails.
    EXPECT_DOUBLE_EQ(scan(0)->power().dutyCycle()->value().value(), 50.0 / 5.0 * 200.0 / period);
    if (period == 1000.0) {
        EXPECT_DOUBLE_EQ(scan(0)->power().dutyCycle()->value().value(), 2.0);
    }
    EXPECT_EQ(reasonOf(scan(0)->power().dutyCycle()),
        QStringLiteral("Over duty-cycle, lower PRF and/or shorten acquisition range"));
    // A null text is accepted by the check and left as it is, so an empty field does not turn into
    // a number or an error at this point.
    QString null;
    EXPECT_EQ(scan(0)->power().dutyCycle()->checkValue(null), 0);
    EXPECT_TRUE(null.isNull());
}

// A missing probe and a missing unit are separate cases. Without the probe there is nothing to
// compute from, and the estimates go to zero. Without the unit the limits lose their source and
// take fixed fall-backs.
TEST_F(Power, WithoutAProbeOrAUnitTheEstimatesAreZeroAndStale)
{
    setUp(100, 0.1, 16);
    {
        Transaction guard;
        scan(0)->elements().probeNameTx()->setValue(QStringLiteral("nothing"));
    }
    {
        Transaction guard(true);
        EXPECT_EQ(scan(0)->power().scanPower()->value().value(), 0.0);
        EXPECT_EQ(scan(0)->power().clipperPerBeamPwrDiss()->value().value(), 0.0);
        EXPECT_TRUE(scan(0)->power().scanPower()->isDirty());
        EXPECT_TRUE(scan(0)->power().clipperPerBeamPwrDiss()->isDirty());
    }
    // Another unit re-targets the limits; none leaves the fall-backs.
    device::UT* other = addUnit(QStringLiteral("ut1"));
    {
        Transaction guard;
        other->pa()->power()->psMaxPwr()->setValue(20.0);
        other->pa()->maxDutyCycle()->setValue(40.0);
        config()->inspection()->device()->setValue(QStringLiteral("ut1"));
    }
    // The limits must come from the unit that is now selected. The numbers 20 and 40 differ from
    // the first unit's, so a limit still bound to that one would show.
    EXPECT_EQ(scan(0)->power().scanPower()->max().value(), 20.0);
    EXPECT_EQ(scan(0)->power().dutyCycle()->max().value(), 40.0);
    {
        Transaction guard;
        config()->inspection()->device()->setValue(QStringLiteral("gone"));
    }
    // The fall-back of 0 for the two power limits differs from the duty cycle's 100. The clipper's
    // estimate is 0 as well without a probe, and a value equal to its limit is valid, so no reason
    // is reported.
    EXPECT_EQ(scan(0)->power().scanPower()->max().value(), 0.0);
    EXPECT_EQ(scan(0)->power().clipperPerBeamPwrDiss()->max().value(), 0.0);
    EXPECT_EQ(scan(0)->power().dutyCycle()->max().value(), 100.0);
    EXPECT_EQ(reasonOf(scan(0)->power().clipperPerBeamPwrDiss()), QString());
}

TEST_F(Power, AZeroResistanceGivesAnInvalidEstimateNotACrash)
{
    setUp(100, 0.1, 16);
    {
        Transaction guard;
        // Zero volts over zero ohms gives 0 / 0, which is NaN in floating point and raises no
        // exception. A NaN compares false with everything, so a plain "greater than the limit"
        // test would accept it; the last check requires that it is reported as invalid.
        mUnit->pa()->power()->load()->setValue(0.0);
        config()->inspection()->voltagePA()->setValue(0.0);
    }
    Transaction guard(true);
    EXPECT_FALSE(std::isfinite(scan(0)->power().scanPower()->value().value()));
    EXPECT_FALSE(reasonOf(scan(0)->power().scanPower()).isEmpty());
}

// --- the configuration's technique ---

TEST_F(ScanGain, TheTechniqueFollowsProbesAndScans)
{
    // One transaction spans the whole test, so the technique has to follow inside it and not just
    // once it ends.
    Transaction guard;
    EXPECT_EQ(config()->paut()->value(), enums::PAUT::PA);
    addMonoProbe();
    // The scans are still phased-array here. The added conventional probe is enough to make the
    // configuration count as both.
    EXPECT_EQ(config()->paut()->value(), enums::PAUT::PAandUT);
    makeConventional();
    // Index 0 is the phased-array probe that the file started with. With it gone, and the scan
    // turned into a conventional one, the phased-array part has to disappear from the technique.
    config()->probes()->removeChild(config()->probes()->at(0));
    EXPECT_EQ(config()->paut()->value(), enums::PAUT::UT);
    // Nothing left to look at: the value stays.
    config()->probes()->removeChild(config()->probes()->at(0));
    scans()->removeChild(scan(0));
    // The value is kept and not reset to the default PA, so a configuration that is empty for a
    // moment does not change its technique.
    EXPECT_EQ(config()->paut()->value(), enums::PAUT::UT);
}

TEST_F(ScanGain, BothTechniquesNeedAProductThatAcquiresThemAtOnce)
{
    addMonoProbe();
    struct Case
    {
        const char* product;
        const char* reason;
    };
    // The product decides whether the combination is valid, not what the technique is: the value
    // stays PAandUT in both cases, and only the reason text differs.
    for (const Case& c : { Case{ "scans_bare", "This device does not support simultaneous PA and UT." },
             Case{ "scans_mixed", "" } }) {
        SCOPED_TRACE(c.product);
        {
            Transaction guard;
            config()->productId()->setValue(QString::fromLatin1(c.product));
        }
        Transaction guard(true);
        EXPECT_EQ(config()->paut()->value(), enums::PAUT::PAandUT);
        EXPECT_EQ(reasonOf(config()->paut()), QLatin1String(c.reason));
    }
}

// The value is derived from the selected unit. When the selection matches no unit it has to turn
// false and not keep the last unit's true.
TEST_F(ScanGain, FullAperturePulseReceiveFollowsTheSelectedUnit)
{
    {
        Transaction guard;
        mUnit->pa()->fullAperturePR()->setValue(true);
    }
    EXPECT_TRUE(config()->fullAperturePrAvailable()->value().value());
    {
        Transaction guard;
        config()->inspection()->device()->setValue(QStringLiteral("gone"));
    }
    EXPECT_FALSE(config()->fullAperturePrAvailable()->value().value());
}

// --- vocabulary ---

TEST_F(ScanGain, RectificationGovernsContouringAndSmoothing)
{
    using Rect = enums::Scan::SignalRectification;
    using Smooth = enums::Scan::Smoothing;
    struct Case
    {
        Rect::E rectification;
        bool editable;
        Smooth::E smoothingDefault;
    };
    // The choice is made on full rectification and not on "anything but none": the unipolar case
    // behaves like the unrectified one, with both fields locked and smoothing defaulting to None.
    for (const Case& c : { Case{ Rect::None, false, Smooth::None }, Case{ Rect::Full, true, Smooth::High },
             Case{ Rect::UnipolarPositive, false, Smooth::None } }) {
        SCOPED_TRACE(int(c.rectification));
        Transaction guard;
        Scan* s = scan(0);
        s->gain().signalRectification()->setValue(Rect::Value(c.rectification));
        EXPECT_EQ(s->gain().contouringEnabled()->isUiEnabled(), c.editable);
        EXPECT_EQ(s->gain().smoothing()->isUiEnabled(), c.editable);
        EXPECT_EQ(s->gain().smoothing()->defaultValue(), c.smoothingDefault);
    }
    Transaction guard;
    Scan* s = scan(0);
    // The decay rate needs two conditions, a fully rectified signal and contouring switched on. At
    // this point neither holds, and both are set before it is expected to apply.
    EXPECT_FALSE(s->gain().contouringDecayRate()->isApplicable());
    s->gain().signalRectification()->setValue(Rect::Value(Rect::Full));
    s->gain().contouringEnabled()->setValue(true);
    EXPECT_TRUE(s->gain().contouringDecayRate()->isApplicable());
    const auto* rate = s->gain().contouringDecayRate();
    EXPECT_EQ(rate->defaultValue().value(), 2.0);
    EXPECT_EQ(rate->min().value(), 0.0);
    EXPECT_EQ(rate->max().value(), 100.0);
    EXPECT_EQ(rate->step().value(), 0.05);
    EXPECT_EQ(rate->precision(), 2);
    EXPECT_EQ(rate->uiNameShort(), QStringLiteral("Cont. Decay Rate"));
    EXPECT_EQ(s->gain().contouringEnabled()->helpFile(), QStringLiteral("help/en/scan_contouring.html"));
}

TEST_F(ScanGain, TheReprocessingQuantityOffersTheAveragingChoices)
{
    using Mode = enums::Scan::SignalReprocessing;
    Transaction guard;
    Scan* s = scan(0);
    auto* quantity = s->sampling().signalReprocessingQty();
    struct Case
    {
        unsigned q;
        enums::Scan::Averaging::E averaging;
    };
    for (const Case& c : { Case{ 8, enums::Scan::Averaging::Over8 }, Case{ 1, enums::Scan::Averaging::Disabled },
             Case{ 32, enums::Scan::Averaging::Over32 } }) {
        SCOPED_TRACE(c.q);
        quantity->setValue(c.q);
        EXPECT_EQ(s->sampling().averaging()->value(), c.averaging);
    }
    EXPECT_TRUE(quantity->isEnumerable());
    const param::Leaf::ChoiceList choices = quantity->choices(false);
    // The list starts with 1, shown as "Disabled", since averaging over one signal changes
    // nothing. It ends at 32, and 33 is refused.
    ASSERT_EQ(choices.size(), 6);
    EXPECT_EQ(choices.first().name, QStringLiteral("Disabled"));
    EXPECT_EQ(choices.first().value.toUInt(), 1u);
    EXPECT_EQ(choices.last().name, QStringLiteral("over 32"));
    EXPECT_EQ(choices.last().value.toUInt(), 32u);
    EXPECT_FALSE(quantity->isValidValue(33u));
    // The quantity is still 32 from the loop's last row, yet averaging reads Disabled after the
    // switch, because the number no longer counts averaged signals. Values up to 256 are now
    // accepted, and the one remaining choice is the text for the disabled state.
    s->sampling().signalReprocessing()->setValue(Mode::Value(Mode::KeepMax));
    EXPECT_EQ(s->sampling().averaging()->value(), enums::Scan::Averaging::Disabled);
    EXPECT_FALSE(quantity->isEnumerable());
    EXPECT_TRUE(quantity->isValidValue(256u));
    EXPECT_FALSE(quantity->isValidValue(257u));
    ASSERT_EQ(quantity->choices(false).size(), 1);
    EXPECT_EQ(quantity->choices(false).first().name, QStringLiteral("disabled"));
    EXPECT_TRUE(s->sampling().averaging()->isUiEnabled());
}

TEST_F(ScanGain, GainTextsAndLimits)
{
    Transaction guard(true);
    const Scan* s = scan(0);
    EXPECT_EQ(s->gain().gain()->uiNameShort(), QStringLiteral("Gain"));
    EXPECT_EQ(s->gain().gain()->uiNameLong(), QStringLiteral("Gain"));
    EXPECT_EQ(s->gain().gain()->helpFile(), QStringLiteral("help/en/scan_reference_offset_gain.html"));
    // The cast to int lets the whole set of flags be compared as one number, so an added or
    // dropped flag fails the test even if the others are right.
    EXPECT_EQ(int(s->gain().gain()->widgetProperties()), 47);
    EXPECT_EQ(s->gain().gain()->step().value(), 0.1);
    EXPECT_EQ(s->gain().gainRef()->uiNameShort(), QStringLiteral("Ref Gain"));
    EXPECT_EQ(int(s->gain().gainRef()->widgetProperties()), 2);
    EXPECT_EQ(s->gain().gainInfo()->uiNameShort(), QStringLiteral("Gain"));
    QString reason;
    EXPECT_TRUE(s->gain().gainInfo()->isValid(reason));
    EXPECT_EQ(s->gain().softwareGain()->min().value(), -48.0);
    EXPECT_EQ(s->gain().softwareGain()->max().value(), 48.0);
    EXPECT_EQ(s->gain().softwareGain()->precision(), 1);
    EXPECT_EQ(s->paths().waveMode()->uiNameShort(), QStringLiteral("Wave Mode"));
    EXPECT_EQ(s->sampling().averaging()->uiNameLong(), QStringLiteral("Signal Averaging"));
    EXPECT_EQ(s->power().scanPower()->uiNameShort(), QStringLiteral("Scan Power Requirement"));
    EXPECT_EQ(s->power().clipperPerBeamPwrDiss()->uiNameShort(), QStringLiteral("Power Circuit load"));
    EXPECT_EQ(config()->paut()->uiNameShort(), QStringLiteral("PA/UT"));
}

namespace {

// One row of a vocabulary table: a null text is not checked (the
// dictionary's or the part's), flags -1 are the stored ones.
struct Words
{
    // Points to a leaf owned by the scan. The table has to be used while that scan object is still
    // the current one.
    const param::Param* param;
    const char* className;
    const char* shortName;
    const char* longName;
    const char* helpPage;
    const char* description;
    int flags;
};

} // namespace

TEST_F(ScanGain, SignalProcessingGainAndWaveVocabulary)
{
    Transaction guard(true);
    const Scan* s = scan(0);
    const char* contouring = "help/en/scan_contouring.html";
    const char* gainPage = "help/en/scan_reference_offset_gain.html";
    // Each row pins the class name and those texts that the code itself fixes. The class names
    // keep the Scan prefix although the leaves are reached through groups such as gain() and
    // sampling().
    const Words table[] = {
        { s->ift().iftGateThreshold(), "config::Scan::IftGateThreshold", "IFT Threshold", "IFT Gate Threshold",
            "help/en/scan_ift_gate_threshold.html", "Threshold, in %FSH, to consider for the interface trigger.",
            102 },
        { s->gain().contouringEnabled(), "config::Scan::ContouringEnabled", "Contouring", "Contouring", contouring,
            "Activates signal contouring (Rectified signal only).", 4 },
        { s->sampling().signalReprocessing(), "config::Scan::SignalReprocessing", nullptr, nullptr, nullptr, nullptr, 6 },
        { s->gain().contouringDecayRate(), "config::Scan::ContouringDecayRate", "Cont. Decay Rate", "Contouring decay rate",
            contouring, "Contouring amplitude decay rate (higher means steeper).", 36 },
        { s->gain().signalRectification(), "config::Scan::SignalRectification", "Signal Rectification",
            "Signal Rectification", "help/en/scan_signal_rectification.html",
            "Selects the way A-scan signals are rectified.", 4 },
        { s->sampling().subSamplingSelector(), "config::Scan::SubSamplingSelector", "Sub-Sampling", "Sub-Sampling",
            "help/en/scan_sub_sampling.html",
            "A ratio determining how much data to discard in order to reduce the resulting file size.", 6 },
        { s->sampling().acquisitionFreqSelect(), "config::Scan::AcquisitionFreqSelect", "Acq. Freq.", "Acquisition Frequency",
            "help/en/inspection_acquisition_freq.html",
            "Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of "
            "sizing and depth indications.",
            -1 },
        { s->sampling().signalReprocessingQty(), "config::Scan::SignalReprocessingQty", nullptr, nullptr, nullptr, nullptr, -1 },
        { s->sampling().prf(), "config::Scan::PRF", "Max PRF", "Max Pulse Repetition Freq", "help/en/scan_prf.html",
            "Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and "
            "delay settings. See manual.",
            38 },
        { s->gain().gain(), "config::Scan::Gain", "Gain", "Gain", gainPage,
            "Changes the level of amplification on each channel, for this scan.", 47 },
        { s->scanType(), "config::Scan::Type", nullptr, "Scan Type", "help/en/scan_type.html",
            "Defines which specific type of scan this is.", 2 },
        { s->gain().gainRef(), "config::Scan::GainRef", "Ref Gain", "Ref Gain", gainPage,
            "The reference level of amplification on each channel, for this scan.", 2 },
        { s->gain().scaling(), "config::Scan::Scaling", nullptr, nullptr, nullptr, nullptr, -1 },
        { s->sampling().dataSize(), "config::Scan::DataSize", nullptr, nullptr, nullptr, nullptr, -1 },
        { s->sampling().duration(), "config::Scan::Duration", nullptr, nullptr, nullptr, nullptr, -1 },
        { s->gain().gainInfo(), "config::Scan::GainInfo", "Gain", "Gain", nullptr, nullptr, 2 },
        { s->paths().velocity(), "config::Scan::Velocity", "Velocity LW", "Velocity LW", nullptr,
            "The current material velocity used by this scan.", -1 },
        { s->paths().waveMode(), "config::Scan::WaveMode", "Wave Mode", "Wave Mode", "help/en/scan_wave_mode.html",
            "Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used "
            "accordingly.",
            4 },
        { s->sampling().averaging(), "config::Scan::Averaging", "Averaging", "Signal Averaging", "help/en/scan_averaging.html",
            "Number of A-Scan waveforms used for averaging.", 6 },
        { s->ift().iftActive(), "config::Scan::IftActive", "IFT Active", "IFT Active", "help/en/scan_ift_active.html",
            "Enables part interface triggering for this scan.", 70 },
        { s->gain().smoothing(), "config::Scan::Smoothing", "Smoothing", "Smoothing", "help/en/scan_smoothing.html",
            "Selects signal smoothing intensity (Rectified signal only).", 4 },
    };
    // The checks in the loop are EXPECT and not ASSERT, so one run reports the wrong texts of the
    // whole table. The trace names the row by its class.
    for (const Words& w : table) {
        SCOPED_TRACE(w.className);
        EXPECT_EQ(w.param->className(), QLatin1String(w.className));
        if (w.shortName) {
            // The table's texts are read as UTF-8, so a row may contain characters beyond ASCII.
            // Class names and help pages are plain ASCII and go through Latin-1.
            EXPECT_EQ(w.param->uiNameShort(), QString::fromUtf8(w.shortName));
        }
        if (w.longName) {
            EXPECT_EQ(w.param->uiNameLong(), QString::fromUtf8(w.longName));
        }
        if (w.helpPage) {
            EXPECT_EQ(w.param->helpFile(), QLatin1String(w.helpPage));
        }
        if (w.description) {
            EXPECT_EQ(w.param->helpString(), QString::fromUtf8(w.description));
        }
        if (w.flags >= 0) {
            EXPECT_EQ(int(w.param->widgetProperties()), w.flags);
        }
    }
    // A reset of the sub-sampling leaves the ratio to the scan.
    EXPECT_EQ(s->sampling().subSamplingSelector()->defaultValue().toInt(), int(enums::Scan::SubSampling::Auto));
    EXPECT_EQ(s->scanType()->className(), QStringLiteral("config::Scan::Type"));
    EXPECT_EQ(s->className(), QStringLiteral("config::SScan"));
    // The tag of a derived class begins with the tag of its base. A prefix test can therefore tell
    // that an SScan is a Scan, which the class names compared around this line do not show.
    EXPECT_TRUE(s->classTag().startsWith(Scan::staticClassTag()));
    EXPECT_EQ(Scan::staticClassName(), QStringLiteral("config::Scan"));
}

TEST_F(ScanGain, PrfAndInterfaceThresholdLimits)
{
    Transaction guard;
    Scan* s = scan(0);
    struct Constant
    {
        const char* what;
        double actual;
        double expected;
    };
    // The values are read once, in the scan's initial state, before the loop below changes the
    // rectification and the last step changes the product.
    const Constant constants[] = {
        { "prf default", s->sampling().prf()->defaultValue().value(), 1000.0 },
        { "prf min", s->sampling().prf()->min().value(), 1.0 },
        { "prf step", s->sampling().prf()->step().value(), 50.0 },
        { "prf decimals", double(s->sampling().prf()->precision()), 0 },
        { "ift threshold default", s->ift().iftGateThreshold()->defaultValue().value(), 20.0 },
        { "gain ref default", s->gain().gainRef()->defaultValue().value(), 10.0 },
        { "gain step", s->gain().gain()->step().value(), 0.1 },
    };
    for (const Constant& c : constants)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    using Rect = enums::Scan::SignalRectification;
    // An unrectified signal swings both ways, so its threshold may go down to -200. A fully
    // rectified one has no negative part, and the lower limit rises to 0.
    for (const auto& c : { std::pair<Rect::E, double>{ Rect::None, -200.0 }, { Rect::Full, 0.0 } }) {
        s->gain().signalRectification()->setValue(Rect::Value(c.first));
        EXPECT_EQ(s->ift().iftGateThreshold()->min().value(), c.second);
    }
    EXPECT_FALSE(s->gain().gainRef()->isUiEnabled());
    // A product that states no PRF limit.
    config()->productId()->setValue(QStringLiteral("scans_bare"));
    // With no limit from the product the PRF is still bounded, at 5000, and does not open to
    // DBL_MAX as the gain does without a unit.
    EXPECT_EQ(s->sampling().prf()->max().value(), 5000.0);
}

// The PRF's limit is the product's: a product switch tells the leaf (it is
// affected, so the field refreshes its limit and the validation asks it),
// and a PRF above the new limit is invalid.
TEST_F(ScanGain, AProductSwitchTellsThePrfItsNewLimit)
{
    Scan* s = scan(0);
    {
        Transaction guard;
        config()->productId()->setValue(QStringLiteral("mirel1664"));
        s->sampling().prf()->setValue(10000.0);
        QString reason;
        // The first transaction is finished explicitly so that its result can be asserted: 10000
        // has to be accepted under the first product, or the later failure would prove nothing
        // about the switch.
        ASSERT_TRUE(Transaction::finish(reason)) << reason.toStdString();
    }
    Transaction guard;
    // The leaf must start the new transaction unaffected. If it were still marked from the set-up,
    // the check after the switch would pass without any notification.
    ASSERT_FALSE(s->sampling().prf()->isAffected());
    config()->productId()->setValue(QStringLiteral("calden"));
    EXPECT_TRUE(s->sampling().prf()->isAffected());
    // The stored 10000 is not lowered to the new limit of 5000. It stays and becomes invalid, so
    // the user is told and can choose another value.
    EXPECT_EQ(s->sampling().prf()->max().value(), 5000.0);
    EXPECT_FALSE(s->sampling().prf()->isValid());
}

// The period and the frame's duration are shown through their companions.
TEST_F(ScanGain, ThePeriodAndTheDurationHaveCompanions)
{
    Transaction guard(true);
    const Scan* s = scan(0);
    for (const param::Leaf* leaf : { static_cast<const param::Leaf*>(s->sampling().actualPrfPeriod()),
                                     static_cast<const param::Leaf*>(s->sampling().duration()) }) {
        SCOPED_TRACE(leaf->objectName().toStdString());
        // A leaf without a companion would return itself here. The test stops in that case, since
        // the checks below would then look at the leaf and not at its companion.
        ASSERT_NE(leaf->uiLeaf(), leaf);
        EXPECT_EQ(leaf->uiLeaf()->objectName(), leaf->objectName() + QStringLiteral("_ui"));
        EXPECT_EQ(leaf->uiLeaf()->leafType(), param::Leaf::TypeUI);
    }
}

TEST_F(ScanGain, TheSamplingStartIsZeroWhileTheInterfaceTriggerStartsIt)
{
    Scan* linear = addScan(QStringLiteral("L"), "config::LScan");
    Scan::SamplingStartDelay* delay = nullptr;
    {
        Transaction guard;
        // The leaf is created by the test with the scan as its parent, so the scan's own set of
        // leaves is not relied on. It exists before the trigger is switched on, so it has to react
        // to the change.
        delay = new Scan::SamplingStartDelay(linear, QStringLiteral("samplingStartDelay"));
        linear->ift().iftActive()->setValue(true);
    }
    Transaction guard(true);
    EXPECT_TRUE(linear->ift().iftActive()->value().value());
    // With the interface trigger active the sampling starts at the interface echo, so a further
    // delay would shift the data. Zero also has to pass the leaf's own validation.
    EXPECT_EQ(delay->value().value(), 0.0);
    EXPECT_TRUE(delay->isValid());
}

TEST_F(ScanGain, OlderSubSamplingAndSmoothingLoadAsTheirTextsAndAreWrittenAsVersionTwo)
{
    Scan* s = scan(0);
    {
        Transaction guard;
        // Full rectification makes High the default for smoothing. The rows that expect None
        // therefore show a real conversion and not a fall-back to the default.
        s->gain().signalRectification()->setValue(enums::Scan::SignalRectification::Full);
    }
    struct Case
    {
        param::Param* leaf;
        const char* stored;
        const char* loaded;
    };
    // Version 1 stored smoothing as a flag: "true" becomes High, and "false" becomes None. A
    // version 1 text that is neither, such as "Low", also ends as None. For sub-sampling just the
    // spelling changes, from "auto" to "Auto".
    const Case cases[] = {
        { s->sampling().subSamplingSelector(), "auto", "Auto" },
        { s->gain().smoothing(), "true", "High" },
        { s->gain().smoothing(), "false", "None" },
        { s->gain().smoothing(), "Low", "None" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leaf->objectName().toStdString()) + " " + c.stored);
        QDomDocument doc;
        QDomElement element = doc.createElement(c.leaf->objectName());
        element.setAttribute(QStringLiteral("ver"), QStringLiteral("1"));
        element.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.stored));
        doc.appendChild(element);
        {
            Transaction guard;
            // Loading is done in a transaction that ends before the checks, so the text is
            // compared after the change has taken effect.
            c.leaf->loadXml(element);
        }
        Transaction guard(true);
        EXPECT_EQ(static_cast<param::Leaf*>(c.leaf)->valueString(), QLatin1String(c.loaded));
        param::ParamDoc normal(config(), param::ParamDoc::normal);
        // The leaf is saved with the current version even though it was loaded from version 1. The
        // conversion is therefore not applied a second time when the file is opened again.
        EXPECT_EQ(c.leaf->saveXml(normal).attribute(QStringLiteral("ver")), QStringLiteral("2"));
    }
}
