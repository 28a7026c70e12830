// Acquisition-unit entries: their loader across format versions, the front
// ends' computed values and voltage limits, and the built-in profiles.
#include "device/list.h"
#include "device/ut.h"
#include "device/utacqfreqs.h"
#include "device/utfeature.h"
#include "device/utfiltersetting.h"
#include "device/utpower.h"
#include "device/utpowermaxvoltagealgo.h"
#include "device/utpowermaxvoltagealgolist.h"
#include "device/utsubcircuit.h"
#include "device/utvirtualchannelqty.h"

#include "paramsys/itemselection.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <limits>
#include <memory>

using namespace zel;
using device::UT;

namespace {

// Marks the absence of a voltage limit; it is a fixed marker and not a computed result, so the
// tests compare it without tolerance.
constexpr double kNoLimit = std::numeric_limits<double>::max();

// Gives a test a fresh unit without a parent, and helpers that fill it from XML text or a built-in
// profile. Building, loading and destroying the unit happen inside a transaction, so a new helper
// that changes it should open one too.
class Unit : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Must come before any unit is built: the unit's constructor asks the library for its
        // frame version.
        vorl::init();
        // The device list registers the filter classes that profiles name.
        param::Transaction guard;
        // Declared after the guard, so this temporary list is destroyed while the transaction is
        // still open.
        device::List registering(nullptr, QStringLiteral("dev"));
    }
    static void TearDownTestSuite() { vorl::deInit(); }
    // Tests also call this midway to start over; the new unit is built before the assignment
    // deletes the old one.
    void SetUp() override
    {
        param::Transaction guard;
        mUnit = std::make_unique<UT>(nullptr, QStringLiteral("unit"));
    }
    void TearDown() override
    {
        param::Transaction guard;
        // Reset here and not left to the fixture's destructor, so that the unit is destroyed
        // inside a transaction.
        mUnit.reset();
    }
    void load(const QString& xml)
    {
        QDomDocument doc;
        // A failure leaves this helper but not the calling test, which then goes on with an
        // unloaded unit.
        ASSERT_TRUE(doc.setContent(xml));
        param::Transaction guard;
        mUnit->loadXml(doc.documentElement());
    }
    void restoreProfile(const QString& name)
    {
        param::Transaction guard;
        param::ParamDoc(QStringLiteral(":/hwprofiles/%1.xml").arg(name)).restore(mUnit.get());
    }
    std::unique_ptr<UT> mUnit;
};

} // namespace

// Feeds the loader one document per layout and checks which values come from the document, the
// profile or the upgrade. SetUp runs before each document, so a value left by the previous one
// cannot satisfy a check.
TEST_F(Unit, MigratesOldLayouts)
{
    // No "ver", and "ver" 0: the flat layout over the mirel1664 profile.
    for (const char* ver : {"", " ver=\"0\""}) {
        SetUp();
        load(QStringLiteral("<u%1><gainMaxUT leafValue=\"42\"/><monoSerial leafValue=\"M7\"/></u>").arg(QLatin1String(ver)));
        param::Transaction guard(true);
        EXPECT_EQ(mUnit->ut()->gainMax()->value().value(), 42.0) << ver;
        EXPECT_EQ(mUnit->ut()->serial()->value().value(), QStringLiteral("M7"));
        UT reference(nullptr, QStringLiteral("reference"));
        param::ParamDoc(QStringLiteral(":/hwprofiles/mirel1664.xml")).restore(&reference);
        // The document does not name this gain, so it must equal the profile's.
        EXPECT_EQ(mUnit->pa()->gainMax()->value().value(), reference.pa()->gainMax()->value().value());
        EXPECT_EQ(mUnit->features()->count(), reference.features()->count());
        // Without this, two empty lists would pass the comparison above.
        EXPECT_GT(mUnit->features()->count(), 0);
        EXPECT_EQ(mUnit->productId()->value().value(), reference.productId()->value().value());
        // An old document also passes through the version 2 step, which supplies the 100.
        EXPECT_EQ(mUnit->pa()->maxDutyCycle()->value().value(), 100.0);
    }
    SetUp();
    load(QStringLiteral("<u ver=\"1\"><bfSerial leafValue=\"B9\"/></u>"));
    {
        param::Transaction guard(true);
        EXPECT_EQ(mUnit->serial()->value().value(), QStringLiteral("B9"));
        EXPECT_EQ(mUnit->pa()->serial()->value().value(), QStringLiteral("B9"));
    }
    // Version 2: a document's duty cycle stands, a missing one is 100 %.
    SetUp();
    load(QStringLiteral("<u ver=\"2\"><pa><maxDutyCycle leafValue=\"40\"/></pa><ut/></u>"));
    {
        param::Transaction guard(true);
        EXPECT_EQ(mUnit->pa()->maxDutyCycle()->value().value(), 40.0);
        EXPECT_EQ(mUnit->ut()->maxDutyCycle()->value().value(), 100.0);
    }
    // Version 3 and newer load as written.
    for (const char* ver : {"3", "4"}) {
        SetUp();
        load(QStringLiteral("<u ver=\"%1\"><pa/></u>").arg(QLatin1String(ver)));
        param::Transaction guard(true);
        // The 0 shows that no duty cycle of 100 was put in for these versions.
        EXPECT_EQ(mUnit->pa()->maxDutyCycle()->value().value(), 0.0) << ver;
    }
}

TEST_F(Unit, SavesVersionThreeAndReloadsEqual)
{
    restoreProfile(QStringLiteral("pelsor"));
    param::Transaction guard;
    param::ParamDoc saved(mUnit.get(), param::ParamDoc::extended);
    EXPECT_EQ(saved.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("3"));
    UT copy(nullptr, QStringLiteral("unit"));
    saved.restore(&copy);
    EXPECT_EQ(param::ParamDoc(&copy, param::ParamDoc::extended).toString(), saved.toString());
}

TEST_F(Unit, PelsorVoltageLimits)
{
    restoreProfile(QStringLiteral("pelsor"));
    param::Transaction guard;
    auto* damping = dynamic_cast<UT::Feature*>((*mUnit->ut()->features())[QStringLiteral("damping")]);
    ASSERT_TRUE(damping);
    param::ParamList selections(nullptr, QStringLiteral("selections"), 0, param::ParamList::NoLimit);
    // The selection has the feature's name as its key and the feature's settings as its choices.
    auto* choice = new param::ParamList::ItemSelection(&selections, QStringLiteral("damping"), damping->settings(), false, false);
    UT::Power::MaxVoltageAlgoList* algos = mUnit->ut()->power()->maxVoltageAlgos();
    struct Case
    {
        const char* setting;
        double width;
        double limit;
    };
    // The limit depends on both setting and width: at _400_OHM, halving the width from 1.0 to 0.5
    // raises it from 340 to 450.
    for (const Case& c : {Case{"_50_OHM", 1.0, 250.0}, Case{"_400_OHM", 1.0, 340.0}, Case{"_400_OHM", 0.5, 450.0}}) {
        choice->setValue(QString::fromLatin1(c.setting));
        EXPECT_DOUBLE_EQ(algos->maxVoltage(c.width, &selections), c.limit) << c.setting << " " << c.width;
        EXPECT_DOUBLE_EQ(UT::Power::MaxVoltageAlgoList::maxVoltage(algos, c.width, &selections), c.limit);
    }
    // No selection: an empty key names no function.
    param::ParamList none(nullptr, QStringLiteral("none"), 0, param::ParamList::NoLimit);
    EXPECT_DOUBLE_EQ(algos->maxVoltage(1.0, &none), 450.0);

    auto* algo = static_cast<UT::Power::MaxVoltageAlgo*>(algos->addNamedChild(QStringLiteral("neg")));
    algo->setValue(QStringLiteral("-8441.75489,-0.50727"));
    EXPECT_DOUBLE_EQ(algo->evaluate(1.0), -250.0);
    EXPECT_DOUBLE_EQ(algo->maxVoltage(1.0), -250.0);
    algo->setValue(QStringLiteral("10,-1"));
    EXPECT_EQ(algo->evaluate(0.0), kNoLimit); // infinity limits nothing
    // A third number makes the whole text invalid; evaluate does not fall back on the first two.
    algo->setValue(QStringLiteral("1,2,3"));
    QString reason = QStringLiteral("");
    EXPECT_EQ(algo->checkValue(reason), 0);
    EXPECT_EQ(reason, QStringLiteral("Incorrect number of argument for power function, found 3, need 2"));
    EXPECT_EQ(algo->evaluate(1.0), kNoLimit);
    algo->setValue(QStringLiteral("1,x"));
    reason = QStringLiteral("");
    EXPECT_EQ(algo->checkValue(reason), 0);
    EXPECT_EQ(reason, QStringLiteral("Invalid value string"));
    // A well-formed function still gives no limit once the voltage step is 0, so evaluate depends
    // on that leaf too.
    algo->setValue(QStringLiteral("100,0"));
    mUnit->ut()->voltageStep()->setValue(0.0);
    EXPECT_EQ(algo->evaluate(1.0), kNoLimit);
}

TEST_F(Unit, ComputedFrontEndValues)
{
    param::Transaction guard;
    UT::SubCircuit* pa = mUnit->pa();
    using F = enums::ClockFrequency;
    struct Case
    {
        const char* text;
        QSet<F::E> set;
        bool ok;
    };
    // Parts are matched without trimming: " 100 MHz" with its leading space is unknown, so the
    // second case fails and keeps just the 50 MHz read before it. The third shows that the gap
    // between two commas is skipped.
    for (const Case& c : {Case{"50 MHz,100 MHz", {F::Freq50MHz, F::Freq100MHz}, true},
             Case{"50 MHz, 100 MHz", {F::Freq50MHz}, false},
             Case{"62.5 MHz,,65 MHz", {F::Freq62_5MHz, F::Freq65MHz}, true}, Case{"", {}, true}}) {
        pa->acqFreqsStr()->setValue(QString::fromLatin1(c.text));
        EXPECT_EQ(pa->acqFreqs()->recalculate(), c.ok) << c.text;
        EXPECT_EQ(pa->acqFreqs()->value(), c.set) << c.text;
    }
    pa->activeChannelQty()->setValue(16u);
    pa->muxPosQty()->setValue(8u);
    EXPECT_EQ(pa->virtualChannelQty()->value().value(), 128u);
}

TEST_F(Unit, FilterSettingCompletesItsCentre)
{
    struct Case
    {
        const char* children;
        double centre;
    };
    // An absent cut frequency counts as 0 in the midpoint. The first case gives (690000 - 220000)
    // / 2 + 220000 = 455000, the second (0 - 1000000) / 2 + 1000000 = 500000. In the last, the
    // document's own centre of 7 wins over any midpoint.
    for (const Case& c : {Case{"<lowCutFreq leafValue=\"220000\"/><highCutFreq leafValue=\"690000\"/>", 455000},
             Case{"<lowCutFreq leafValue=\"1000000\"/>", 500000}, Case{"", 0},
             Case{"<lowCutFreq leafValue=\"1\"/><centerFreq leafValue=\"7\"/>", 7}}) {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QStringLiteral("<s>%1</s>").arg(QLatin1String(c.children))));
        param::Transaction guard;
        UT::FilterSetting setting(nullptr, QStringLiteral("s"));
        setting.loadXml(doc.documentElement());
        EXPECT_EQ(setting.centerFreq()->value().value(), c.centre) << c.children;
        // The computed centre must not show up in the caller's document; the case with 7 is exempt
        // because its document brings the element itself.
        EXPECT_TRUE(doc.documentElement().firstChildElement(QStringLiteral("centerFreq")).isNull() || c.centre == 7);
    }
}
