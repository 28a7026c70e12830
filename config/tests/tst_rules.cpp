// The warning rules of a file: which settings they flag, the texts the
// summary page and the report show, that they follow probes and scans added
// after them, and their class model.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/beamformerencodermaxspeed.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderencodingspeedbfmax.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/generalrulesgroup.h"
#include "config/inspection/highprf.h"
#include "config/inspection/highscanpower.h"
#include "config/inspection/highvoltage.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/inspection/interfacetriggering.h"
#include "config/inspection/nondefaultacqfreq.h"
#include "config/inspection/probespinoverlap.h"
#include "config/inspection/recordingdevice.h"
#include "config/inspection/sampling.h"
#include "config/paut.h"
#include "config/prefs.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"

#include "paramsys/prefs.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace filetest;
using config::Rule;
using config::Scan;

namespace {

// Each test starts on a new configuration file made in SetUp. The helpers reach its rules, scans
// and probes through mFile on each call and cache nothing, which matters because the tests add,
// remove and retype scans and probes. By the checks below a rule's value() is true while the rule
// is satisfied, so a warning reads as false. A test that removes the file must not use the helpers
// afterwards.
class Rules : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = newFile(QStringLiteral("rules.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    // The group is found by object name and cast without a check, so both the name and the class
    // must agree with what a new file creates.
    config::GeneralRulesGroup* rules() const
    {
        return static_cast<config::GeneralRulesGroup*>((*mFile)[QStringLiteral("GeneralRulesGroup")]);
    }
    // Names come in the order failingRules() gives them, so a comparison with this list checks
    // order as well as content. It opens a transaction of its own and is called both with none
    // open and from inside a test's writing transaction.
    QStringList failing() const
    {
        Transaction guard(true);
        QStringList names;
        for (const Rule* rule : rules()->failingRules())
            names << rule->objectName();
        return names;
    }
    Scan* scan(unsigned i) const { return config()->scans()->at(i); }
    config::Probe* probe(unsigned i) const { return config()->probes()->at(i); }
    // The unit system is a system preference and not a setting of the file, so it outlives the
    // configuration under test. A test that turns it imperial turns it back to metric before it
    // ends. The checks in between are EXPECTs, which carry on after a failure, so the reset is
    // still reached.
    static void setImperial(bool imperial)
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(
            imperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric);
    }
    File* mFile = nullptr;
};

} // namespace

namespace {

// A linear scan's steering angle and focal distance, by name, as the kinds
// of scan that have them hold them.
void addLinearFocus(Scan* scan, double angle, double focalDistance)
{
    // A child of that name and type is written in place, so a scan kind that already has the leaf
    // gets no second one. Otherwise a new input leaf is made with the scan as its parent, which is
    // why the pointer is not kept here.
    if (auto* leaf
        = dynamic_cast<param::LeafT<datatype::Angle>*>(scan->findChild(QStringLiteral("angle"), 0)))
        leaf->setValue(angle);
    else
        new param::LeafInput<datatype::Angle>(scan, QStringLiteral("angle"), angle);
    if (auto* leaf
        = dynamic_cast<param::LeafT<datatype::Length>*>(scan->findChild(QStringLiteral("focalDistance"), 0)))
        leaf->setValue(focalDistance);
    else
        new param::LeafInput<datatype::Length>(scan, QStringLiteral("focalDistance"), focalDistance);
}

// A clock other than the recommended one.
enums::ClockFrequency::E otherClock(const Scan* scan)
{
    // The result differs from the default whatever that is: a default of 100 MHz gives 50 MHz, any
    // other default gives 100 MHz. Setting it is therefore enough to make the acquisition
    // frequency rule warn.
    return scan->sampling().acquisitionFreqSelect()->defaultValue() == enums::ClockFrequency::Freq100MHz
        ? enums::ClockFrequency::Freq50MHz
        : enums::ClockFrequency::Freq100MHz;
}

} // namespace

TEST_F(Rules, ANewConfigurationWarnsOfNothingAndTheGroupListsItsRulesInOrder)
{
    // Called before the guard below opens, since failing() brings its own transaction.
    EXPECT_EQ(failing(), QStringList());
    Transaction guard(true);
    QStringList order;
    for (const Rule* rule : rules()->rules())
        order << rule->objectName();
    // This is the order in which the rules are reported, with highVoltage ahead of scanPowerRule.
    // The group's children, checked next, hold these two the other way round, so neither list can
    // stand in for the other.
    EXPECT_EQ(order,
        QStringList({ "probesPinOverlap", "acqFreqRule", "highVoltage", "scanPowerRule", "PrfRule",
            "SamplingRule", "iftRule", "recordingDeviceRule", "beamformerEncoderMaxSpeed" }));
    // Child order is what the destruction test at the end of the group's life depends on: there
    // the rules go in exactly the reverse of this list. The cast leaves out children of the group
    // that are not rules.
    QStringList children;
    for (const param::Param* child : rules()->children())
        if (dynamic_cast<const Rule*>(child))
            children << child->objectName();
    EXPECT_EQ(children,
        QStringList({ "probesPinOverlap", "acqFreqRule", "scanPowerRule", "highVoltage", "PrfRule",
            "SamplingRule", "iftRule", "recordingDeviceRule", "beamformerEncoderMaxSpeed" }));
    // The group is itself a rule: it is satisfied while none of its rules fails, and the last test
    // sees it turn false.
    EXPECT_TRUE(rules()->value().value());
}

TEST_F(Rules, WithoutProbesAndScansOnlyTheSetUpRulesCanFail)
{
    Transaction guard;
    // With a null argument removeChild() takes one child away without naming it. A new file has
    // one scan and one probe, so a single call empties each list.
    config()->scans()->removeChild(nullptr);
    config()->probes()->removeChild(nullptr);
    config()->inspection()->voltagePA()->setValue(datatype::ElectricPotential(300.0));
    config()->encoders()->setup()->setValue(enums::Encoder::Setup::ScanAxisOnly);
    QStringList names;
    for (const Rule* rule : rules()->failingRules())
        names << rule->objectName();
    // The list says which rules may fail, not which must: scanPowerRule and
    // beamformerEncoderMaxSpeed can be there or not. Only highVoltage is required, as 300 V is
    // over its limit.
    for (const QString& name : names)
        EXPECT_TRUE(
            QStringList({ "highVoltage", "scanPowerRule", "beamformerEncoderMaxSpeed" }).contains(name))
            << name.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("highVoltage")));
}

TEST_F(Rules, VoltagesWarnFrom200VWhereTheyApply)
{
    Transaction guard;
    config::Inspection* inspection = config()->inspection();
    // A voltage counts where it applies (the configuration's technique);
    // the leaves keep whole volts.
    auto expected = [inspection](double pa, double mono) {
        // True means satisfied. Each voltage is weighed only if its leaf applies, so 150 V phased
        // array with 400 V single-element passes or fails by whether the second leaf is applicable
        // in this configuration.
        return !(inspection->voltagePA()->isApplicable() && pa >= 200.0)
            && !(inspection->voltageMono()->isApplicable() && mono >= 200.0);
    };
    struct Case
    {
        double pa;
        double mono;
    };
    // The limit itself already counts as high: 199.0 passes and 200.0 fails where the phased-array
    // voltage applies. The last case has both voltages below 200, so the rule is satisfied
    // whichever of them applies.
    const Case cases[] = { { 199.0, 0.0 }, { 200.0, 0.0 }, { 150.0, 400.0 }, { 150.0, 199.0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pa << " " << c.mono);
        inspection->voltagePA()->setValue(datatype::ElectricPotential(c.pa));
        inspection->voltageMono()->setValue(datatype::ElectricPotential(c.mono));
        EXPECT_EQ(rules()->highVoltage()->value().value(), expected(c.pa, c.mono))
            << inspection->voltagePA()->value().value() << " " << inspection->voltageMono()->value().value()
            << " " << inspection->voltagePA()->isApplicable() << inspection->voltageMono()->isApplicable();
    }
    EXPECT_FALSE(rules()->highVoltage()->value().value() && inspection->voltagePA()->isApplicable()
        && inspection->voltagePA()->value().value() >= 200.0);
    EXPECT_EQ(rules()->highVoltage()->shortText(), QStringLiteral("High Voltage (>200V)"));
    // The rule is satisfied at this point, since the last case left 150 V and 199 V, and the text
    // is still returned. Its general message does not depend on the state, unlike that of the pin
    // overlap rule, which is empty while satisfied.
    EXPECT_EQ(rules()->highVoltage()->generalMessages(),
        QStringList({ "Constantly using voltage > 200V may cause premature probe wear, especially for high "
                      "freq. probes." }));
    // Single-element probes only.
    config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    // The single-element probe was added first, so the list is not empty in between. The two cases
    // then put the high value on one voltage at a time.
    config()->probes()->removeChild(probe(0));
    for (const Case& c : { Case { 300.0, 199.0 }, Case { 0.0, 200.0 } }) {
        SCOPED_TRACE(testing::Message() << "mono " << c.pa << " " << c.mono);
        inspection->voltagePA()->setValue(datatype::ElectricPotential(c.pa));
        inspection->voltageMono()->setValue(datatype::ElectricPotential(c.mono));
        EXPECT_EQ(rules()->highVoltage()->value().value(), expected(c.pa, c.mono));
    }
}

TEST_F(Rules, PinRangesOfPhasedArrayProbesMayNotOverlap)
{
    struct Case
    {
        unsigned firstA, countA, firstB, countB;
        bool mono;
        bool satisfied;
    };
    // A probe takes the pins from its first element on, as many as it has elements. 1+64 covers 1
    // to 64 and 10+11 covers 10 to 20, so they clash; 1+32 ends at 32 and 33+32 starts at 33, so
    // neighbours may touch.
    const Case cases[] = {
        { 1, 64, 10, 11, false, false }, // one range inside the other
        { 1, 32, 33, 32, false, true }, { 1, 32, 1, 32, true, true }, // single-element probes never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstA << "+" << c.countA << " " << c.firstB << "+" << c.countB);
        Transaction guard;
        auto* list = config()->probes();
        // Each case starts from an empty list, so that neither the probe of the new file nor those
        // of the case before can cause an overlap.
        while (list->count() > 0)
            list->removeChild(nullptr);
        const QString kind = c.mono ? QStringLiteral("config::ProbeMono") : QStringLiteral("config::Probe1d");
        auto* a = static_cast<config::Probe*>(list->addNamedChild(QStringLiteral("a"), kind));
        auto* b = static_cast<config::Probe*>(list->addNamedChild(QStringLiteral("b"), kind));
        a->nbElementsDim1()->setValue(c.countA);
        b->nbElementsDim1()->setValue(c.countB);
        a->firstElement()->setValue(datatype::Index(c.firstA));
        b->firstElement()->setValue(datatype::Index(c.firstB));
        EXPECT_EQ(rules()->probesPinOverlap()->value().value(), c.satisfied);
        // One text for the clash and none without it: here the message follows the state of the
        // rule.
        EXPECT_EQ(rules()->probesPinOverlap()->generalMessages().size(), c.satisfied ? 0 : 1);
    }
}

TEST_F(Rules, ThePrfLimitIsTheEchosRoundTrip)
{
    Transaction guard;
    Scan* s = scan(0);
    config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
    s->paths().rangePath()->setValue(datatype::TravelLength(50.0));
    // The echo travels the 50 mm path twice. At 5.9 mm/us, or 5900000 mm/s, the 100 mm take
    // 1/59000 s, so pulses may follow each other at up to 59000 Hz.
    EXPECT_DOUBLE_EQ(config::HighPrf::prfLimit(s), 59000.0);
    config::HighPrf* rule = rules()->prfRule();
    s->sampling().prf()->setValue(datatype::Frequency(59000.0));
    EXPECT_TRUE(rule->value().value()); // at the limit
    EXPECT_EQ(rule->scanMessages(s->objectName()), QStringList());
    // Half a hertz over the limit is enough to fail, while exactly 59000 passed above. The text
    // names the limit, not the PRF that was set.
    s->sampling().prf()->setValue(datatype::Frequency(59000.5));
    EXPECT_FALSE(rule->value().value());
    EXPECT_EQ(
        rule->scanMessages(s->objectName()), QStringList({ "PRF above 59000 Hz may cause phantom echoes." }));
    // A null name and a name that no scan has both give an empty list, even though the rule is
    // failing now.
    EXPECT_EQ(rule->scanMessages(QString()), QStringList());
    EXPECT_EQ(rule->scanMessages(QStringLiteral("nothing")), QStringList());
    EXPECT_EQ(rule->shortText(), QStringLiteral("High PRF may cause phantom echoes."));
    // No path, no limit.
    s->paths().rangePath()->setValue(datatype::TravelLength(0.0));
    // A path of zero would divide by zero, so the limit becomes the largest double, which no PRF
    // exceeds.
    EXPECT_EQ(config::HighPrf::prfLimit(s), std::numeric_limits<double>::max());
}

TEST_F(Rules, SamplingOutsideFiveToTwentyPerMillimetreWarns)
{
    Transaction guard;
    Scan* s = scan(0);
    config::Sampling* rule = rules()->samplingRule();
    EXPECT_EQ(rule->shortText(), QStringLiteral("Suggesting sampling resolution between 5 and 20."));
    // Without sub-sampling the resolution follows the velocity: slower
    // material, more samples per mm. The cases are set from the resolution
    // at 5.9 mm/us.
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
    // The resolution at 5.9 mm/us is measured, not assumed, and the cases scale from it. It varies
    // inversely with velocity: if it were 10 samples/mm, the wanted 40 would need 5.9 x 10 / 40 =
    // 1.475 mm/us.
    const double atReference = s->sampling().samplesPerMm()->value().value();
    struct Case
    {
        double wanted;
        const char* text;
    };
    const Case cases[] = { { 40.0, "%1 samples/mm may create large data files (sugg. under 20)." },
        { 12.0, nullptr }, { 2.5, "%1 samples/mm is a low sampling resolution (sugg. above 5)." } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9 * atReference / c.wanted));
        // Read back because the text and the verdict depend on the resolution really reached,
        // which need not be exactly the wanted one.
        const double samples = s->sampling().samplesPerMm()->value().value();
        // The verdict is checked twice, against the case and against the limits themselves, which
        // belong to the allowed range. The text cuts the decimals off without rounding, so 2.5
        // samples/mm is shown as 2.
        EXPECT_EQ(rule->value().value(), c.text == nullptr);
        EXPECT_EQ(rule->value().value(), samples >= 5.0 && samples <= 20.0) << samples;
        const QStringList expected = c.text
            ? QStringList { QString::fromLatin1(c.text).arg(qint64(std::trunc(samples))) }
            : QStringList();
        EXPECT_EQ(rule->scanMessages(s->objectName()), expected);
    }
    setImperial(true);
    // The limits are the metric ones times 25.4: 5 becomes 127 and 20 becomes 508 samples per
    // inch.
    EXPECT_EQ(rule->shortText(), QStringLiteral("Suggesting sampling resolution between 127 and 508."));
    config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9 * atReference / 40.0));
    const double samples = s->sampling().samplesPerMm()->value().value();
    // Conversion comes before cutting the decimals: 40.5 samples/mm would read 1028 per inch,
    // whereas cutting first would give 1016.
    EXPECT_EQ(rule->scanMessages(s->objectName()),
        QStringList({ QStringLiteral("%1 samples/in may create large data files (sugg. under 508).")
                          .arg(qint64(std::trunc(samples * 25.4))) }));
    setImperial(false);
}

TEST_F(Rules, RulesFollowScansAndProbesAddedAfterThem)
{
    {
        // A second scan, as a loaded file brings its own.
        Transaction guard;
        config()->scans()->addNamedChild(QStringLiteral("late"), QStringLiteral("config::SScan"));
        auto* late = static_cast<config::Probe*>(config()->probes()->addNamedChild(
            QStringLiteral("lateProbe"), QStringLiteral("config::Probe1d")));
        // Starting at 80 keeps the new probe clear of the pins of the first one. Moving it to 0
        // further down makes the two collide.
        late->firstElement()->setValue(datatype::Index(80u));
    }
    // Each change is made in a transaction that has closed before the failing rules are read, so
    // the rules must have taken up the new scan and probe by then.
    EXPECT_EQ(failing(), QStringList());
    {
        Transaction guard;
        scan(1)->sampling().prf()->setValue(datatype::Frequency(1e7));
    }
    EXPECT_EQ(failing(), QStringList({ "PrfRule" }));
    {
        Transaction guard;
        // The PRF goes back to a harmless value in the same transaction that moves the pins, so
        // exactly one rule changes over to the other.
        scan(1)->sampling().prf()->setValue(datatype::Frequency(1000.0));
        static_cast<config::Probe*>((*config()->probes())[QStringLiteral("lateProbe")])
            ->firstElement()
            ->setValue(datatype::Index(0u));
    }
    EXPECT_EQ(failing(), QStringList({ "probesPinOverlap" }));
}

TEST_F(Rules, AnAnalysedFileChecksNeitherPinsNorFrequencies)
{
    Transaction guard;
    config()->scans()->at(0)->sampling().acquisitionFreqSelect()->setValue(otherClock(scan(0)));
    EXPECT_FALSE(rules()->acqFreqRule()->value().value());
    // The text recommends the default clock of the selection, not the one that was set.
    EXPECT_EQ(rules()->acqFreqRule()->scanMessages(scan(0)->objectName()),
        QStringList({ QStringLiteral("%1 is the recommended acquisition frequency for this probe.")
                          .arg(scan(0)->sampling().acquisitionFreqSelect()->defaultValue().toString()) }));
    // Only the analysis flag changes; the scan keeps its other clock. The rule still becomes
    // satisfied and its message for the scan disappears.
    config()->analysis()->setValue(true);
    EXPECT_TRUE(rules()->acqFreqRule()->value().value());
    EXPECT_TRUE(rules()->probesPinOverlap()->value().value());
    EXPECT_EQ(rules()->acqFreqRule()->scanMessages(scan(0)->objectName()), QStringList());
}

TEST_F(Rules, InterfaceTriggeringWarnsOfAnAngularWedge)
{
    Transaction guard;
    // A linear pulse-echo scan may trigger on the interface.
    scan(0)->userType()->setValue(enums::Scan::UserType::LinearPE);
    // Taken after the user type is set, since that change may put another scan object into the
    // list.
    Scan* s = scan(0);
    config::InterfaceTriggering* rule = rules()->iftRule();
    // The rule needs both conditions to fail: an angular wedge alone passes, and triggering on the
    // interface with a flat wedge passes too.
    probe(0)->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
    EXPECT_TRUE(rule->value().value()); // not triggering on the interface
    s->ift().iftActive()->setValue(true);
    EXPECT_FALSE(rule->value().value());
    EXPECT_EQ(rule->scanMessages(s->objectName()),
        QStringList({ "Using an angular wedge is not recommended when Interface triggering is enabled." }));
    probe(0)->wedge()->wedgeType()->setValue(enums::Wedge::Type::Flat);
    EXPECT_TRUE(rule->value().value());
    EXPECT_EQ(rule->scanMessages(s->objectName()), QStringList());
    EXPECT_EQ(rule->scanMessages(QStringLiteral("nothing")), QStringList());
}

TEST_F(Rules, TheEncoderSpeedTextFollowsTheUnitSystem)
{
    Transaction guard;
    config::BeamformerEncoderMaxSpeed* rule = rules()->beamformerEncoderMaxSpeed();
    const double speed = config()->encoders()->scanAxis()->encodingSpeedBFMax()->value().value();
    // The leaf holds mm/us, so a factor of 1000 gives m/s, and 1000000 / 25.4 gives inches per
    // second. A speed of 0.001 would read 1.00 m/s or 39.37 in/s.
    EXPECT_EQ(rule->generalMessages(),
        QStringList({ QStringLiteral("Encoder precision cannot be guaranteed over %1 m/s.")
                          .arg(QString::number(speed * 1000.0, 'f', 2)) }));
    EXPECT_EQ(rule->shortText(), QString());
    setImperial(true);
    EXPECT_EQ(rule->generalMessages(),
        QStringList({ QStringLiteral("Encoder precision cannot be guaranteed over %1 in/s.")
                          .arg(QString::number(speed / 25.4 * 1000000.0, 'f', 2)) }));
    setImperial(false);
}

// A rule class that computes no state of its own is always satisfied.
TEST_F(Rules, APlainRuleIsSatisfied)
{
    Transaction guard;
    const Rule* plain = new Rule(config(), QStringLiteral("plainRule"));
    // The order matters: a rule is dirty until its value is first asked for, and value() computes
    // it and clears the mark.
    EXPECT_TRUE(plain->isDirty());
    EXPECT_TRUE(plain->value().value());
    EXPECT_FALSE(plain->isDirty());
}

TEST_F(Rules, TheClassModel)
{
    Transaction guard(true);
    EXPECT_TRUE(rules()->isGroup());
    // What all rules have in common: none is a group, none has a text for the probe, and none is
    // written to the file, as their state is derived from other settings.
    for (const Rule* rule : rules()->rules()) {
        SCOPED_TRACE(rule->objectName().toStdString());
        EXPECT_FALSE(rule->isGroup());
        EXPECT_EQ(rule->probeMessages(probe(0)->objectName()), QStringList());
        EXPECT_FALSE(rule->isStorable());
    }
    EXPECT_TRUE(rules()->recordingDeviceRule()->shortText().isNull());
    EXPECT_TRUE(rules()->recordingDeviceRule()->value().value());
    // Row by row this goes with the array of actual names below, so a class added to one must be
    // added to the other at the same place. From the second row on, only the last two steps of the
    // inheritance chain are given.
    const char* const identities[][2] = {
        { "config::Rule",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafOutput<BaseType<bool> >]"
            "[config::Rule]" },
        { "config::RulesGroup", "[config::Rule][config::RulesGroup]" },
        { "config::GeneralRulesGroup", "[config::RulesGroup][config::GeneralRulesGroup]" },
        { "config::ProbesPinOverlap", "[config::Rule][config::ProbesPinOverlap]" },
        { "config::NonDefaultAcqFreq", "[config::Rule][config::NonDefaultAcqFreq]" },
        { "config::HighScanPower", "[config::Rule][config::HighScanPower]" },
        { "config::HighVoltage", "[config::Rule][config::HighVoltage]" },
        { "config::HighPrf", "[config::Rule][config::HighPrf]" },
        { "config::Sampling", "[config::Rule][config::Sampling]" },
        { "config::InterfaceTriggering", "[config::Rule][config::InterfaceTriggering]" },
        { "config::RecordingDevice", "[config::Rule][config::RecordingDevice]" },
        { "config::BeamformerEncoderMaxSpeed", "[config::Rule][config::BeamformerEncoderMaxSpeed]" },
    };
    const QPair<QString, QString> actual[] = {
        { config::Rule::staticClassName(), config::Rule::staticClassTag() },
        { config::RulesGroup::staticClassName(), config::RulesGroup::staticClassTag() },
        { config::GeneralRulesGroup::staticClassName(), config::GeneralRulesGroup::staticClassTag() },
        { config::ProbesPinOverlap::staticClassName(), config::ProbesPinOverlap::staticClassTag() },
        { config::NonDefaultAcqFreq::staticClassName(), config::NonDefaultAcqFreq::staticClassTag() },
        { config::HighScanPower::staticClassName(), config::HighScanPower::staticClassTag() },
        { config::HighVoltage::staticClassName(), config::HighVoltage::staticClassTag() },
        { config::HighPrf::staticClassName(), config::HighPrf::staticClassTag() },
        { config::Sampling::staticClassName(), config::Sampling::staticClassTag() },
        { config::InterfaceTriggering::staticClassName(), config::InterfaceTriggering::staticClassTag() },
        { config::RecordingDevice::staticClassName(), config::RecordingDevice::staticClassTag() },
        { config::BeamformerEncoderMaxSpeed::staticClassName(),
            config::BeamformerEncoderMaxSpeed::staticClassTag() },
    };
    // The tag is compared by its end, as it spells out the whole chain of base classes. The base
    // rule's tag is compared in full after the loop.
    for (size_t i = 0; i < sizeof actual / sizeof *actual; ++i) {
        EXPECT_EQ(actual[i].first, QLatin1String(identities[i][0]));
        EXPECT_TRUE(actual[i].second.endsWith(QLatin1String(identities[i][1])))
            << actual[i].second.toStdString();
    }
    EXPECT_EQ(config::Rule::staticClassTag(), QLatin1String(identities[0][1]));
}

TEST_F(Rules, AGroupLeavesItsRulesAliveAndTheGeneralGroupGoesLastToFirst)
{
    QStringList gone;
    {
        Transaction guard;
        // The names are copied into the handlers when connecting, so that nothing is asked of a
        // rule while it is being destroyed. The list outlives the file, as the handlers hold it by
        // reference.
        for (const Rule* rule : rules()->rules())
            QObject::connect(rule, &QObject::destroyed, [&gone, name = rule->objectName()] { gone << name; });
        {
            // This group only borrows the rule given to it. It dies at the end of the block, and
            // the rule, still owned by the general group, must not go with it.
            config::RulesGroup group(rules(), QStringLiteral("extra"));
            group.addRule(rules()->highVoltage());
        }
        EXPECT_TRUE(gone.isEmpty());
    }
    {
        Transaction guard;
        // Removing the file destroys the general group and its rules. The order is compared once
        // the transaction has closed.
        files()->removeChild(mFile);
    }
    EXPECT_EQ(gone,
        QStringList({ "beamformerEncoderMaxSpeed", "recordingDeviceRule", "iftRule", "SamplingRule",
            "PrfRule", "highVoltage", "scanPowerRule", "acqFreqRule", "probesPinOverlap" }));
}

TEST_F(Rules, InterfaceTriggeringOnALinearScanNamesSteeringOrFocusFirst)
{
    Transaction guard;
    scan(0)->userType()->setValue(enums::Scan::UserType::LinearPE);
    config()->part()->thickness()->setValue(datatype::Length(20.0));
    probe(0)->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
    struct Case
    {
        double angle;
        unsigned elements;
        QStringList texts;
    };
    const QString steering
        = QStringLiteral("Beam steering is not recommended while using Interface triggering.");
    const QString focus = QStringLiteral(
        "Focus may not be precise while using Interface triggering, we recommend a high focus distance.");
    const QString wedge
        = QStringLiteral("Using an angular wedge is not recommended when Interface triggering is enabled.");
    // Steering takes the place of the focus text: 5 degrees with two elements names steering, 0
    // degrees with two elements names focus. A single element gets neither, and the wedge text
    // comes last in all three.
    const Case cases[]
        = { { 0.0, 2, { focus, wedge } }, { 5.0, 2, { steering, wedge } }, { 0.0, 1, { wedge } } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.elements);
        const QString name = QStringLiteral("L%1").arg(++n);
        auto* linear
            = static_cast<Scan*>(config()->scans()->addNamedChild(name, QStringLiteral("config::LScan")));
        addLinearFocus(linear, c.angle, 10.0);
        linear->elements().activatedElements()->setValue(c.elements);
        linear->ift().iftActive()->setValue(true);
        EXPECT_EQ(rules()->iftRule()->scanMessages(name), c.texts);
        // Removed again, so each case is checked with a scan of its own and a fresh name, L1 to
        // L3.
        config()->scans()->removeChild(linear);
    }
}

TEST_F(Rules, ASetUpThatBreaksEveryRuleListsThemInOrder)
{
    Transaction guard;
    // Two phased-array probes on the same pins, a single-element probe on an
    // angular wedge for the conventional scan.
    config()->probes()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::Probe1d"));
    auto* mono = static_cast<config::Probe*>(
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono")));
    mono->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
    // The scan of the new file goes, so that C is the only one and the collected details at the
    // end equal C's messages.
    config()->scans()->removeChild(nullptr);
    auto* s = static_cast<Scan*>(
        config()->scans()->addNamedChild(QStringLiteral("C"), QStringLiteral("config::Conventional")));
    s->elements().probeNameTx()->setValue(QStringLiteral("mono"));
    s->sampling().acquisitionFreqSelect()->setValue(otherClock(s));
    config()->inspection()->voltagePA()->setValue(datatype::ElectricPotential(250.0));
    // A slow material and a long window: a busy frame, a low PRF limit, many
    // samples per mm.
    config()->part()->longWaveVelocity()->setValue(datatype::Velocity(1.0));
    // At 1.0 mm/us the round trip over 30000 mm takes 0.06 s, which puts the PRF limit near 16.7
    // Hz.
    s->paths().rangePath()->setValue(datatype::TravelLength(30000.0));
    s->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    s->ift().iftActive()->setValue(true);
    config()->encoders()->scanAxis()->step()->setValue(datatype::Length(1000.0));
    // Eight of the nine rules fail, in the order of rules(). The recording device rule is not
    // among them.
    EXPECT_EQ(failing(),
        QStringList({ "probesPinOverlap", "acqFreqRule", "highVoltage", "scanPowerRule", "PrfRule",
            "SamplingRule", "iftRule", "beamformerEncoderMaxSpeed" }));
    EXPECT_FALSE(rules()->value().value());
    // The general texts, then those of each probe and each scan.
    EXPECT_EQ(rules()->iftRule()->allDetails(), rules()->iftRule()->scanMessages(QStringLiteral("C")));
    EXPECT_EQ(rules()->highVoltage()->allDetails(), rules()->highVoltage()->generalMessages());
}
