// The four built-in hardware profiles, restored into unit entries: every unit,
// front-end, power, feature and filter value, as the profile format states
// them (not as the XML files happen to say).
#include "device/list.h"
#include "device/ut.h"
#include "device/utfeature.h"
#include "device/utfilterstage.h"
#include "device/utfiltersetting.h"
#include "device/utpower.h"
#include "device/utpowermaxvoltagealgo.h"
#include "device/utpowermaxvoltagealgolist.h"
#include "device/utsubcircuit.h"
#include "device/utvirtualchannelqty.h"

#include "paramsys/paramdictionary.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace zel;
using device::UT;

namespace {

// The largest finite double, not infinity. An open lower cut is written as -kNone, and the values
// are compared exactly.
constexpr double kNone = std::numeric_limits<double>::max();

// Expected values of one front end, filled by position in kMirelUt and kProfiles. A field added or
// moved here needs the same change in those rows, as many neighbours are numbers that would shift
// without a compile error.
struct FrontEnd
{
    unsigned activeChannelQty, muxPosQty, virtualChannelQty;
    bool fullAperturePR;
    double gainMax, voltageMin, voltageMax, voltageStep;
    // Compared as one text, so the order of the frequencies, the commas and the blanks count.
    const char* acqFreqsStr;
    // From load to clipMaxPwr the values are read from the front end's power() object;
    // tcgGainSlopeMax is read from the front end itself.
    double tcgGainSlopeMax, load, psMaxPwr, clipRes, vFwd, clipMaxPwr;
    // Name and value text, in the order of the unit's children. In the pelsor rows a name joins
    // the feature "damping" and one of its settings, as in "damping" + "_400_OHM".
    std::vector<std::pair<const char*, const char*>> maxVoltageAlgos;
    std::vector<const char*> features;
    double maxDutyCycle;
};

// The name completes the resource path in restored(), and UnitAndFrontEndValues compares it to
// pick the product id checks, so renaming a profile touches both.
struct Profile
{
    const char* name;
    FrontEnd pa, ut;
    // Settings of the encoder feature, which hangs on the unit and not on pa or ut.
    std::vector<const char*> encoderSettings;
};

// Lower cut, centre, upper cut; kNone stands for "no cut" on either side.
struct Filter
{
    const char* name;
    const char* key; // dictionary key of the setting, or empty
    // A centre of 0 also marks a row without frequencies: withCuts() goes by it, so a real filter
    // must have another centre.
    double low, centre, high;
    bool prioritize;
};
using Filters = std::vector<Filter>;

// Each centre is the midpoint of its cuts, for example (220000 + 690000) / 2 = 455000. f2() builds
// on this table by position: index 3 must stay _2.25_MHz and None must stay last.
const Filters kF1 = {
    {"auto", "auto", -kNone, 0, kNone, false},
    {"_0.5_MHz", "", 220000, 455000, 690000, false},
    {"_1.0_MHz", "", 700000, 1150000, 1600000, false},
    {"_2.25_MHz", "", 1600000, 2500000, 3400000, false},
    {"_5.0_MHz", "", 3700000, 4850000, 6000000, false},
    {"_7.5_MHz", "", 3700000, 6350000, 9000000, false},
    {"_10.0_MHz", "", 7000000, 10500000, 14000000, false},
    {"_15.0_MHz", "", 10000000, 16000000, 22000000, false},
    {"Wide", "", 460000, 3730000, 7000000, false},
    {"Wider", "", 1600000, 7800000, 14000000, false},
    {"Widest", "", 1000000, 11500000, 22000000, false},
    {"None", "", -kNone, 0, kNone, false},
};

// The analog filters of the mirel ut front ends: kF1 without its closing None, so 11 rows instead
// of 12, and with a higher lower cut for _2.25_MHz. The new centre is again the midpoint, (2250000
// + 3400000) / 2 = 2825000.
Filters f2()
{
    Filters f = kF1;
    f.pop_back();
    f[3] = {"_2.25_MHz", "", 2250000, 2825000, 3400000, false};
    return f;
}

// The centres are stated, not computed: the midpoint of 4997000 and 14990000 is 9993500, while the
// _10.0_MHz row expects 9993000. Replacing them by a formula would break the exact comparison.
const Filters kF3 = {
    {"auto", "auto", -kNone, 0, kNone, false},
    {"_0.5_MHz", "", 200000, 500000, 800000, false},
    {"_1.0_MHz", "", 500000, 1000000, 1500000, false},
    {"_2.25_MHz", "", 1125000, 2250000, 3375000, false},
    {"_3.5_MHz", "", 1750000, 3500000, 5250000, false},
    {"_5.0_MHz", "", 2500000, 5000000, 7500000, false},
    {"_7.5_MHz", "", 2000000, 7560000, 13120000, false},
    {"_10.0_MHz", "", 4997000, 9993000, 14990000, false},
    {"_15.0_MHz", "", 7500000, 15000000, 22500000, false},
    {"_20.0_MHz", "", 10000000, 20000000, 30000000, false},
    {"VXT_DEBUG", "", 2187000, 7654000, 13120000, false},
    {"None", "", -kNone, 0, kNone, false},
};

// Centres here do not follow the midpoint: _0.5_MHz expects 900000, where the middle of 290000 and
// 2570000 would be 1430000.
const Filters kF4 = {
    {"auto", "auto", -kNone, 0, kNone, false},
    {"_0.5_MHz", "", 290000, 900000, 2570000, false},
    {"_1.0_MHz", "", 290000, 910000, 2580000, false},
    {"_2.25_MHz", "", 290000, 930000, 2760000, false},
    {"_5.0_MHz", "", 4370000, 6300000, 8900000, false},
    {"_7.5_MHz", "", 4370000, 6330000, 8910000, false},
    {"_10.0_MHz", "", 7600000, 9500000, 12100000, false},
    {"_15.0_MHz", "", 10000000, 12330000, 14600000, false},
    {"Wide", "", 500000, 2550000, 6100000, false},
    {"Wider", "", 340000, 2100000, 11200000, false},
    {"Widest", "", 340000, 2200000, 11900000, false},
    {"None", "", -kNone, 0, kNone, false},
};

// The keys are compared as text and the cuts as numbers, so neither is derived from the other. The
// row "wide" is the one filter in these tables that expects prioritize to be set.
const Filters kF5 = {
    {"auto", "auto", -kNone, 0, kNone, false},
    {"narrow", "Low (0.24-7.3 MHz)", 240000, 1330000, 7300000, false},
    {"wide", "Mid (2.1-9.1 MHz)", 2000000, 4270000, 9100000, true},
    {"wider", "High (4.25-19.0 MHz)", 4250000, 8000000, 19000000, false},
    {"widest", "Broad (0.2-20.0 MHz)", 240000, 2170000, 20000000, false},
};

// Settings without frequencies: a name and its dictionary key.
Filters plain(std::initializer_list<std::pair<const char*, const char*>> names)
{
    // With centre 0 in each row, withCuts() answers false for the list, so its settings may be
    // plain parameters. One that does turn out to be a filter setting must still have open cuts
    // and centre 0.
    Filters f;
    for (const auto& n : names)
        f.push_back({n.first, n.second, -kNone, 0, kNone, false});
    return f;
}

// One centre other than 0 is enough. The first row cannot decide, because the tables with
// frequencies start with "auto", whose centre is 0.
bool withCuts(const Filters& settings)
{
    for (const Filter& f : settings)
        if (f.centre != 0)
            return true;
    return false;
}

// One feature of one front end of a profile, with what the restored object must answer. Filled by
// position, like FrontEnd.
struct FeatureRow
{
    const char* profile;
    bool pa;
    const char* name;
    // Decides the exact class expected, FilterStage or plain Feature, and whether method and type
    // are looked at.
    bool filterStage;
    // The dictionary key, which may differ from the feature's name: "freq" has the key "filter".
    const char* trIndex;
    // Null is allowed for method and type when filterStage is false, since they are then not read.
    const char* method;
    const char* type;
    // settingsShown is about the list of settings, not the feature. The dampFilter rows expect
    // false, true, false: not global, volatile, settings hidden.
    bool global, isVolatile, settingsShown;
    // Held by value, because the lists local to featureRows() and the result of f2() are gone when
    // the rows are used.
    Filters settings;
};

const char* const kFir = "Finite impulse response";

// Builds 14 rows: two for pa of mirel1664 and of mirel16128, three for pa of mirel32128, one
// analog row for ut of each mirel, and four for pelsor.
std::vector<FeatureRow> featureRows()
{
    const Filters damp = plain({{"Auto", "auto"}, {"Slow", ""}, {"Fast", ""}});
    const Filters width = plain({{"_n", "Narrow"}, {"_w", "Wide"}, {"_bw", "bw"}});
    const Filters firOverride = plain({{"Enabled", ""}, {"Disabled", ""}});
    const Filters monoDamping = plain({{"_50_OHM", "50 ohms"}, {"_400_OHM", "400 ohms"}});
    const char* const analog = "Combined Low and hi pass analog filters";
    std::vector<FeatureRow> rows;
    for (const char* mirel : {"mirel1664", "mirel16128"}) {
        rows.push_back({mirel, true, "digitalFir", true, "digitalFir", kFir, "band-pass", false, false, true, kF1});
        rows.push_back({mirel, true, "dampFilter", true, "dampFilter", kFir, "band-pass", false, true, false, damp});
    }
    rows.push_back({"mirel32128", true, "freq", true, "filter", kFir, "band-pass", false, false, true, kF3});
    rows.push_back({"mirel32128", true, "width", true, "filterWidth", "Finite impulse response width", "band-pass",
        false, false, true, width});
    // The method and type are empty strings and not null: this is a filter stage, so both are read
    // and must be empty.
    rows.push_back({"mirel32128", true, "debugDigitalFirOverride", true, "digitalFirOverride", "", "", false, true,
        false, firOverride});
    for (const char* mirel : {"mirel1664", "mirel16128", "mirel32128"})
        rows.push_back({mirel, false, "analog", true, "analogFilter", analog, "band-pass", false, false, true, f2()});
    rows.push_back({"pelsor", true, "digitalFir", true, "digitalFir", kFir, "band-pass", false, false, true, kF4});
    rows.push_back({"pelsor", false, "digitalFir", true, "digitalFir", kFir, "band-pass", false, false, true, kF1});
    rows.push_back({"pelsor", false, "analog", true, "analogFilter", "Hardware based analog filter", "band-pass", false,
        false, true, kF5});
    // The one row that is no filter stage, and the one global feature in the table.
    rows.push_back({"pelsor", false, "damping", false, "monoDamping", nullptr, nullptr, true, false, true, monoDamping});
    return rows;
}

// The display names the dictionary gives the keys the profiles use.
const std::pair<const char*, const char*> kDisplayNames[] = {
    {"digitalFir", "Digital Filter"}, {"filter", "Filters"}, {"filterWidth", "Filter Width"},
    {"digitalFirOverride", "Digital FIR"}, {"dampFilter", "Pulse Damping Filter"},
    {"analogFilter", "Analog Filter"}, {"monoDamping", "Mono Pulse Damping"}, {"auto", "Automatic"},
    {"Narrow", "Narrow"}, {"Wide", "Wide"}, {"bw", "Wide-Band"},
    {"Low (0.24-7.3 MHz)", "Low (0.24-7.3 MHz)"}, {"Mid (2.1-9.1 MHz)", "Mid (2.1-9.1 MHz)"},
    {"High (4.25-19.0 MHz)", "High (4.25-19.0 MHz)"}, {"Broad (0.2-20.0 MHz)", "Broad (0.2-20.0 MHz)"},
    {"50 ohms", "50 ohms"}, {"400 ohms", "400 ohms"},
};

// Shared by the three mirel profiles. It has to stand before kProfiles, which copies it while
// being initialised; a change here changes the expectation for all three.
const FrontEnd kMirelUt = {1, 1, 1, false, 102, 100, 400, 10, "50 MHz,100 MHz,200 MHz", 50, 50, 5, 150, 2, 0.5, {},
    {"analog"}, 100};

// Two relations hold in each front end and help when editing: virtualChannelQty is
// activeChannelQty times muxPosQty (16 * 8 = 128 for mirel16128), and the voltage range is a whole
// number of steps (25 to 75 by 5 makes 10 for the pelsor pa). The order of the rows matters too,
// as UnitAndFrontEndValues carries an id from mirel1664 to mirel32128.
const Profile kProfiles[] = {
    {"mirel1664",
        {16, 4, 64, false, 84.5, 50, 100, 10, "50 MHz,100 MHz", 50, 50, 10, 150, 2, 0.5, {},
            {"digitalFir", "dampFilter"}, 100},
        kMirelUt, {"SE", "DF"}},
    {"mirel16128",
        {16, 8, 128, false, 84.5, 50, 130, 10, "50 MHz,100 MHz", 50, 50, 10, 150, 2, 0.5, {},
            {"digitalFir", "dampFilter"}, 100},
        kMirelUt, {"SE", "DF"}},
    {"mirel32128",
        {32, 4, 128, true, 80, 50, 100, 10, "62.5 MHz", 50, 50, 8, 1, 1, 99999999999, {},
            {"freq", "width", "debugDigitalFirOverride"}, 100},
        kMirelUt, {"SE", "DF"}},
    {"pelsor",
        {16, 4, 64, false, 76, 25, 75, 5, "65 MHz", 50, 50, 3.2, 475000, 20, 999999, {}, {"digitalFir"}, 100},
        {1, 1, 1, false, 100, 100, 450, 10, "50 MHz,100 MHz,200 MHz", 60, 25, 2.025, 150, 1, 1,
            {{"damping_400_OHM", "9644.6712,-0.483960"}, {"damping_50_OHM", "8441.75489,-0.50727"}},
            {"digitalFir", "analog", "damping"}, 50},
        {"SE"}},
};

// Keeps the order of the children, so comparing the result checks order and number as well as
// names.
QStringList namesOf(const param::Param* list)
{
    QStringList names;
    for (const param::Param* child : list->children())
        names << child->objectName();
    return names;
}

QStringList toList(const std::vector<const char*>& names)
{
    QStringList list;
    for (const char* n : names)
        list << QString::fromLatin1(n);
    return list;
}

// Sets up the library once for the suite, while restored() gives each check a fresh unit, so no
// test sees values left by another.
class Profiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        vorl::init();
        param::Transaction guard;
        // Made for the effect of its construction and not used afterwards. Declared after the
        // guard, it is destroyed while the transaction is still open.
        device::List registering(nullptr, QStringLiteral("dev"));
    }
    static void TearDownTestSuite() { vorl::deInit(); }

    // The unit has no parent, so the caller owns it. Callers open their own transaction first and
    // then declare the unit, which is therefore deleted before that transaction ends.
    static std::unique_ptr<UT> restored(const char* name)
    {
        param::Transaction guard;
        auto unit = std::make_unique<UT>(nullptr, QStringLiteral("unit"));
        // Reads from the Qt resources built into the program: "pelsor" gives
        // ":/hwprofiles/pelsor.xml".
        param::ParamDoc(QStringLiteral(":/hwprofiles/%1.xml").arg(QLatin1String(name))).restore(unit.get());
        return unit;
    }
};

// Uses EXPECT throughout, so one wrong value does not hide the others. The caller's trace says
// whether pa or ut is meant. Doubles are compared exactly, which works because both sides are
// stated constants.
void expectFrontEnd(UT::SubCircuit* s, const FrontEnd& e)
{
    EXPECT_EQ(s->activeChannelQty()->value().value(), e.activeChannelQty);
    EXPECT_EQ(s->muxPosQty()->value().value(), e.muxPosQty);
    EXPECT_EQ(s->virtualChannelQty()->value().value(), e.virtualChannelQty);
    EXPECT_EQ(s->fullAperturePR()->value().value(), e.fullAperturePR);
    EXPECT_EQ(s->gainMax()->value().value(), e.gainMax);
    EXPECT_EQ(s->voltageMin()->value().value(), e.voltageMin);
    EXPECT_EQ(s->voltageMax()->value().value(), e.voltageMax);
    EXPECT_EQ(s->voltageStep()->value().value(), e.voltageStep);
    EXPECT_EQ(s->acqFreqsStr()->value().value(), QString::fromLatin1(e.acqFreqsStr));
    EXPECT_EQ(s->tcgGainSlopeMax()->value().value(), e.tcgGainSlopeMax);
    UT::Power* p = s->power();
    EXPECT_EQ(p->load()->value().value(), e.load);
    EXPECT_EQ(p->psMaxPwr()->value().value(), e.psMaxPwr);
    EXPECT_EQ(p->clipRes()->value().value(), e.clipRes);
    EXPECT_EQ(p->vFwd()->value().value(), e.vFwd);
    EXPECT_EQ(p->clipMaxPwr()->value().value(), e.clipMaxPwr);
    QStringList algoNames, algoValues;
    for (param::Param* child : p->maxVoltageAlgos()->children()) {
        algoNames << child->objectName();
        // The cast is unchecked and relies on the list holding nothing but MaxVoltageAlgo
        // children.
        algoValues << static_cast<UT::Power::MaxVoltageAlgo*>(child)->value().value();
    }
    QStringList names, values;
    for (const auto& a : e.maxVoltageAlgos) {
        names << QString::fromLatin1(a.first);
        values << QString::fromLatin1(a.second);
    }
    EXPECT_EQ(algoNames, names);
    EXPECT_EQ(algoValues, values);
    EXPECT_EQ(namesOf(s->features()), toList(e.features));
    EXPECT_EQ(s->maxDutyCycle()->value().value(), e.maxDutyCycle);
}

} // namespace

TEST_F(Profiles, UnitAndFrontEndValues)
{
    // Outlives the rounds of the loop: filled at mirel1664 and compared at mirel32128, which must
    // have the same id.
    QString mirel1664Id;
    for (const Profile& profile : kProfiles) {
        SCOPED_TRACE(profile.name);
        // Units are made and taken down inside a transaction.
        param::Transaction guard;
        std::unique_ptr<UT> unit = restored(profile.name);
        const QString id = unit->productId()->value().value();
        if (profile.name == QLatin1String("pelsor")) {
            EXPECT_TRUE(id.isEmpty());
        } else {
            // The id of mirel16128 is six digits and two blanks, eight characters in all. Without
            // the cut the size check below would see 8 instead of 6.
            const QString digits = profile.name == QLatin1String("mirel16128") ? id.chopped(2) : id;
            EXPECT_EQ(digits.size(), 6) << id.toStdString();
            // toUInt() gives 0 for text that is no number, so 0 counts as a failure, except for
            // six zeros, which are a valid id.
            EXPECT_TRUE(digits.toUInt() > 0 || digits == QLatin1String("000000")) << id.toStdString();
            if (profile.name == QLatin1String("mirel16128")) {
                // chopped() drops the last two characters whatever they are, so this makes sure
                // they were blanks.
                EXPECT_TRUE(id.endsWith(QLatin1String("  "))) << '"' << id.toStdString() << '"';
            }
            if (profile.name == QLatin1String("mirel1664"))
                mirel1664Id = id;
            if (profile.name == QLatin1String("mirel32128")) {
                EXPECT_EQ(id, mirel1664Id);
            }
        }
        EXPECT_EQ(unit->bucketSize()->value().value(), 2.0);
        EXPECT_EQ(namesOf(unit->features()), QStringList{QStringLiteral("encoder")});
        auto* encoder = dynamic_cast<UT::Feature*>((*unit->features())[QStringLiteral("encoder")]);
        ASSERT_TRUE(encoder);
        // The cast above would also accept a derived class such as FilterStage; the class name
        // pins the exact type.
        EXPECT_EQ(encoder->className(), UT::Feature::staticClassName());
        EXPECT_TRUE(encoder->trIndex().isEmpty());
        EXPECT_TRUE(encoder->global()->value().value());
        EXPECT_EQ(namesOf(encoder->settings()), toList(profile.encoderSettings));
        {
            SCOPED_TRACE("pa");
            expectFrontEnd(unit->pa(), profile.pa);
        }
        {
            SCOPED_TRACE("ut");
            expectFrontEnd(unit->ut(), profile.ut);
        }
    }
}

// Restores the unit anew for each row, so a row can be added, removed or moved without touching
// the others.
TEST_F(Profiles, FeaturesAndFilterSettings)
{
    for (const FeatureRow& row : featureRows()) {
        // Names the row in a failure message, for example "pelsor ut damping".
        SCOPED_TRACE(std::string(row.profile) + (row.pa ? " pa " : " ut ") + row.name);
        param::Transaction guard;
        std::unique_ptr<UT> unit = restored(row.profile);
        UT::SubCircuit* frontEnd = row.pa ? unit->pa() : unit->ut();
        auto* feature = dynamic_cast<UT::Feature*>((*frontEnd->features())[QString::fromLatin1(row.name)]);
        ASSERT_TRUE(feature);
        auto* stage = dynamic_cast<UT::FilterStage*>(feature);
        EXPECT_EQ(stage != nullptr, row.filterStage);
        EXPECT_EQ(feature->className(),
            row.filterStage ? UT::FilterStage::staticClassName() : UT::Feature::staticClassName());
        EXPECT_EQ(feature->trIndex(), QString::fromLatin1(row.trIndex));
        // The short name must be the dictionary's text for the key, not one made from the
        // feature's name.
        EXPECT_EQ(feature->uiNameShort(), QString::fromUtf8(param::ParamDictionary::name(feature->trIndex())));
        if (stage) {
            EXPECT_EQ(stage->method()->value().value(), QString::fromLatin1(row.method));
            EXPECT_EQ(stage->filterType()->value().value(), QString::fromLatin1(row.type));
        }
        EXPECT_EQ(feature->global()->value().value(), row.global);
        EXPECT_EQ(feature->isVolatile()->value().value(), row.isVolatile);
        EXPECT_EQ(feature->settings()->isShown(), row.settingsShown);
        QStringList expectedNames;
        for (const Filter& f : row.settings)
            expectedNames << QString::fromLatin1(f.name);
        // Ends the test on a mismatch, because the loop below looks the settings up by these names
        // and uses the result without a check.
        ASSERT_EQ(namesOf(feature->settings()), expectedNames);
        for (const Filter& f : row.settings) {
            SCOPED_TRACE(f.name);
            param::Param* setting = (*feature->settings())[QString::fromLatin1(f.name)];
            EXPECT_EQ(setting->trIndex(), QString::fromUtf8(f.key));
            auto* filter = dynamic_cast<UT::FilterSetting*>(setting);
            // The filter tables' choices are filter settings; the other
            // choices may be plain parameters, and then carry no frequencies.
            if (row.filterStage && withCuts(row.settings)) {
                ASSERT_TRUE(filter);
            }
            if (!filter)
                continue;
            EXPECT_EQ(filter->lowCutFreq()->value().value(), f.low);
            EXPECT_EQ(filter->centerFreq()->value().value(), f.centre);
            EXPECT_EQ(filter->highCutFreq()->value().value(), f.high);
            EXPECT_EQ(filter->prioritize()->value().value(), f.prioritize);
        }
    }
}

// First the keys directly in the dictionary, then the way a restored setting uses them, with and
// without a key.
TEST_F(Profiles, DictionaryNamesOfTheProfileKeys)
{
    for (const auto& entry : kDisplayNames) {
        SCOPED_TRACE(entry.first);
        EXPECT_EQ(param::ParamDictionary::name(QString::fromUtf8(entry.first)), QByteArray(entry.second));
    }
    // A setting without a key shows its name with the underscores as blanks.
    param::Transaction guard;
    std::unique_ptr<UT> unit = restored("mirel1664");
    auto* fir = dynamic_cast<UT::Feature*>((*unit->pa()->features())[QStringLiteral("digitalFir")]);
    ASSERT_TRUE(fir);
    // The leading underscore leaves no blank at the front: "_0.5_MHz" becomes "0.5 MHz".
    EXPECT_EQ((*fir->settings())[QStringLiteral("_0.5_MHz")]->uiNameShort(), QStringLiteral("0.5 MHz"));
    // This setting has the key "auto", so the dictionary's text is shown instead of its own name.
    EXPECT_EQ((*fir->settings())[QStringLiteral("auto")]->uiNameShort(), QStringLiteral("Automatic"));
}
