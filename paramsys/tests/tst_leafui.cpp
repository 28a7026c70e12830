// The UI leaf: values, writes, limits, steps and checks in display units, per
// value type, and how it follows the unit system and its other unit sources.
#include "tst_leaft.h"

#include "paramsys/leafui.h"
#include "paramsys/prefs.h"
#include "paramsys/transform.h"
#include "paramsys/transformstack.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;
using testing::HasSubstr;

namespace {

using namespace zel::datatype;

// A tree with its own preferences branch (no System root): the UI leaves
// below it read that branch's unit system.
class LeafUITest : public LeafTest
{
public:
    // Lets expectUnitSystemConversion, a free function template outside the class, reach the
    // protected setImperial.
    void setImperialPublic(bool imperial) { setImperial(imperial); }

protected:
    // The base set-up runs before root is used as the parent of the preferences, and the
    // transaction closes when SetUp returns, before a test body starts.
    void SetUp() override
    {
        LeafTest::SetUp();
        Transaction guard;
        prefs = new Prefs(root.get(), QStringLiteral("prefs"));
    }
    // Opens its own transaction, so a test may call it with or without one already open; several
    // tests call it while their own guard is still alive.
    void setImperial(bool imperial)
    {
        Transaction guard;
        prefs->unitSystem().setValue(enums::Prefs::UnitSystem::Value(
            imperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric));
    }
    // The cast checks that the companion has the value type of its target. EXPECT is used because
    // gtest's ASSERT macros need a function returning void, so after a mismatch the caller
    // receives null and the test goes on.
    template <class T> LeafUI<T>* uiOf(LeafT<T>* leaf)
    {
        auto* ui = dynamic_cast<LeafUI<T>*>(leaf->uiLeaf());
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    // Creates the leaf under root and returns its companion rather than the leaf; callers get back
    // to the leaf through target(). Unless the caller holds an outer transaction, the creation is
    // complete when this returns.
    template <class T> LeafUI<T>* make(const QString& name, double v)
    {
        Transaction guard;
        return uiOf(new LeafT<T>(root.get(), name, T(v), true));
    }
    Prefs* prefs = nullptr;
};

// A target whose limits and step the test sets.
template <class T> class Limited : public LeafT<T>
{
public:
    // The last argument is fixed to true, as for the other leaves here whose uiLeaf() is read.
    Limited(Param* parent, const QString& name, const T& v)
        : LeafT<T>(parent, name, v, true)
    {
    }
    // An empty optional falls back to the limit of LeafT. Assigning one is a plain member write
    // that notifies nobody, so the tests also rely on the companion asking its target again at
    // each max(), min() or step() call.
    T max() const override { return upper ? *upper : LeafT<T>::max(); }
    T min() const override { return lower ? *lower : LeafT<T>::min(); }
    T step() const override { return stepValue ? *stepValue : LeafT<T>::step(); }
    std::optional<T> upper;
    std::optional<T> lower;
    std::optional<T> stepValue;
};

// Goes from metric to imperial and back on one leaf: 25.4 mm shows as 1.0 in, a written 2.0 in is
// stored as 50.8 mm, and once back in metric a written 1.0 is stored as 1.0. Only what is shown
// depends on the unit system; the stored number stays in millimetres.
TEST_F(LeafUITest, ALengthFollowsTheUnitSystem)
{
    auto* ui = make<Length>(QStringLiteral("depth"), 25.4);
    auto* leaf = static_cast<LeafT<Length>*>(ui->target());
    EXPECT_DOUBLE_EQ(ui->value().value(), 25.4);
    EXPECT_EQ(ui->unit(), UnitMillimetre);
    EXPECT_EQ(ui->precision(), leaf->precision());

    setImperial(true);
    // Must be asked before value(), because reading the value recalculates it.
    EXPECT_TRUE(ui->isDirty());
    EXPECT_DOUBLE_EQ(ui->value().value(), 1.0);
    EXPECT_EQ(ui->unit(), UnitInch);
    // An inch is coarser than a millimetre, so one more decimal is shown; the text below has
    // three.
    EXPECT_EQ(ui->precision(), leaf->precision() + 1);
    EXPECT_EQ(ui->contentsString(), QStringLiteral("1.000 in"));
    {
        // The scope ends the transaction before the stored value is compared. The metric write
        // further down is read back with its transaction still open, so both situations are
        // covered.
        Transaction guard;
        EXPECT_TRUE(ui->setValue(Length(2.0)));
    }
    EXPECT_DOUBLE_EQ(leaf->value().value(), 50.8);
    EXPECT_DOUBLE_EQ(ui->value().value(), 2.0);

    setImperial(false);
    Transaction guard;
    EXPECT_TRUE(ui->setValue(Length(1.0)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 1.0);
}

// Runs one leaf through metric, imperial and back to metric. The imperial figure is used twice: as
// the expected display of the stored value, and as input to fromUi, which must return the stored
// value. It expects the metric system on entry and restores it on exit, so calls can follow each
// other.
template <class T>
void expectUnitSystemConversion(
    LeafUITest* test, Param* parent, double stored, double imperialShown, Unit metric, Unit imperial)
{
    SCOPED_TRACE(LeafT<T>::staticClassName().toStdString());
    LeafUI<T>* ui = nullptr;
    {
        // Closed before the first read, so the checks see a fully created leaf.
        Transaction guard;
        ui = dynamic_cast<LeafUI<T>*>((new LeafT<T>(parent, QStringLiteral("x"), T(stored), true))->uiLeaf());
    }
    // ASSERT leaves only this helper, not the calling test, which would go on with its next type.
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->unit(), metric);
    EXPECT_DOUBLE_EQ(ui->value().value(), stored);
    test->setImperialPublic(true);
    EXPECT_EQ(ui->unit(), imperial);
    EXPECT_NEAR(ui->value().value(), imperialShown, 1e-9);
    EXPECT_NEAR(ui->fromUi(T(imperialShown)).value(), stored, 1e-9);
    test->setImperialPublic(false);
    Transaction guard;
    // Each call names its leaf "x" under the same parent, so the leaf is removed before the next
    // type takes the name.
    delete ui->target();
}

TEST_F(LeafUITest, UnitSystemTypesConvertBothWays)
{
    // Plain lengths are divided by 25.4 and areas by its square, 645.16. The per-length types go
    // the other way: 0.1 dB per mm is 2.54 dB per inch. The negative position shows that the sign
    // survives.
    expectUnitSystemConversion<Length>(this, root.get(), 25.4, 1.0, UnitMillimetre, UnitInch);
    expectUnitSystemConversion<Position>(this, root.get(), -50.8, -2.0, UnitMillimetre, UnitInch);
    expectUnitSystemConversion<Area>(this, root.get(), 645.16, 1.0, UnitSquareMillimetre, UnitSquareInch);
    expectUnitSystemConversion<GainPerLength>(
        this, root.get(), 0.1, 2.54, UnitDecibelPerMillimetre, UnitDecibelPerInch);
    expectUnitSystemConversion<SamplePerLength>(
        this, root.get(), 2.0, 50.8, UnitSamplePerMillimetre, UnitSamplePerInch);
    expectUnitSystemConversion<TickPerLength>(
        this, root.get(), 1.0, 25.4, UnitTicksPerMillimetre, UnitTicksPerInch);

    // The gain per length steps by 25 per inch, and shows one decimal fewer.
    Transaction guard;
    auto* gain = new Limited<GainPerLength>(root.get(), QStringLiteral("tcg"), GainPerLength(0.1));
    gain->stepValue = GainPerLength(0.1);
    setImperial(true);
    auto* ui = uiOf<GainPerLength>(gain);
    // Exact conversion of the 0.1 step would give 2.54. The step uses the rounder factor 25
    // instead, 0.1 * 25 = 2.5, while values keep using 25.4.
    EXPECT_DOUBLE_EQ(ui->step().value(), 2.5);
    EXPECT_EQ(ui->precision(), gain->precision() - 1);
    // A unit-system change does not touch a lapse.
    auto* lapse = make<Lapse>(QStringLiteral("lapse"), 1.0);
    // Reading the value first brings the lapse up to date, so that a dirty flag after the switch
    // could only come from the switch itself.
    EXPECT_DOUBLE_EQ(lapse->value().value(), 1.0);
    setImperial(false);
    EXPECT_FALSE(lapse->isDirty());
    EXPECT_TRUE(ui->isDirty());
}

// A limit equal to the type's own bound stays the same number in every unit, and other limits are
// converted. Comparing with the type's bound needs a tolerance, since a limit that went through
// arithmetic may miss it by a rounding error.
TEST_F(LeafUITest, LimitsKeepTheTypesOwnBoundsAndConvertTheRest)
{
    setImperial(true);
    Transaction guard;
    auto* leaf = new Limited<Length>(root.get(), QStringLiteral("gap"), Length(12.0));
    auto* ui = uiOf<Length>(leaf);
    // No upper limit is set yet, so this is the type's bound: 1e9 and not 1e9 / 25.4.
    EXPECT_DOUBLE_EQ(ui->max().value(), 1e9);
    // Off by a relative 1e-14, about 0.00001 in 1e9, which still counts as the type's bound. The
    // next limit, 500 mm, is a real one and becomes 500 / 25.4 = 19.685 in.
    leaf->upper = Length(1e9 * (1 + 1e-14));
    EXPECT_EQ(ui->max().value(), 1e9);
    leaf->upper = Length(500.0);
    EXPECT_NEAR(ui->max().value(), 19.685, 1e-3);
    // The same tolerance at the lower bound 0, where a relative comparison would not help: 1e-13
    // counts as 0, while 1e-11 is already a limit of its own and is converted.
    leaf->lower = Length(1e-13);
    EXPECT_EQ(ui->min().value(), 0.0);
    leaf->lower = Length(1e-11);
    EXPECT_DOUBLE_EQ(ui->min().value(), 1e-11 / 25.4);
    // The step never falls below the last shown decimal.
    leaf->stepValue = Length(0.0004 * 25.4);
    EXPECT_DOUBLE_EQ(ui->step().value(), 0.001);
    leaf->stepValue = Length(0.5 * 25.4);
    EXPECT_DOUBLE_EQ(ui->step().value(), 0.5);
    // The traits carry the display precision, 3 in inches, not the precision of the target.
    const Leaf::Traits traits = Leaf::Traits::fromVariant(ui->traits(false));
    EXPECT_EQ(traits.precision(), QVariant(3));
}

TEST_F(LeafUITest, ChecksSpeakInDisplayUnits)
{
    Transaction guard;
    auto* leaf = new Limited<Length>(root.get(), QStringLiteral("depth"), Length(12.7));
    leaf->upper = Length(10.0);
    auto* ui = uiOf<Length>(leaf);
    // The target words its own reason through the display units too: the stored 12.7 and 10.0 mm
    // read 0.500 in and 0.394 in after the switch. The companion gives the identical text, under
    // the target's name.
    EXPECT_EQ(reasonOf(*leaf), QStringLiteral("depth: \"12.70 mm\" is out of range (min:\"0.00 mm\", max:\"10.00 mm\")"));
    setImperial(true);
    EXPECT_EQ(reasonOf(*leaf),
        QStringLiteral("depth: \"0.500 in\" is out of range (min:\"0.000 in\", max:\"0.394 in\")"));
    EXPECT_EQ(reasonOf(*ui), reasonOf(*leaf));
    // A null string passed in stays null, so a caller can ask for the verdict alone; 0 is the
    // verdict for the value above its limit.
    QString verdictOnly;
    EXPECT_EQ(ui->checkValue(verdictOnly), 0);
    EXPECT_TRUE(verdictOnly.isNull());
    leaf->setValue(Length(5.0));
    // With 5.0 inside the limits the verdict is 2, and the caller's text is left as it was instead
    // of being cleared.
    QString kept(QStringLiteral("kept"));
    EXPECT_EQ(ui->checkValue(kept), 2);
    EXPECT_EQ(kept, QStringLiteral("kept"));
}

TEST_F(LeafUITest, ForcedAndChosenUnits)
{
    setImperial(false);
    auto* velocity = make<Velocity>(QStringLiteral("velocity"), 5.92);
    const int vp = velocity->target()->precision();
    // For a velocity the forced unit picks the time part only; the length part still follows the
    // unit system. The stored 5.92 mm per microsecond becomes 5920000 mm per second, and 5920000 /
    // 25.4 = 233070.87 in per second.
    velocity->forceUnit(UnitSecond);
    {
        Transaction guard;
        // Makes the value() call below convert again. The later checks through toUi() convert
        // their argument directly and do not depend on the held value.
        velocity->markDirty();
    }
    EXPECT_NEAR(velocity->value().value(), 5920000.0, 1e-6);
    EXPECT_EQ(velocity->unit(), UnitMillimetrePerSecond);
    // Two decimals fewer for the large per-second numbers; inches give one back, hence vp - 1
    // below.
    EXPECT_EQ(velocity->precision(), vp - 2);
    setImperial(true);
    EXPECT_NEAR(velocity->value().value(), 233070.87, 0.01);
    EXPECT_EQ(velocity->precision(), vp - 1);
    velocity->forceUnit(UnitMicrosecond);
    EXPECT_EQ(velocity->unit(), UnitInchPerMicrosecond);
    EXPECT_NEAR(velocity->toUi(Velocity(5.92)).value(), 0.2331, 1e-4);
    // A try block instead of EXPECT_THROW, because the message is checked too: it must begin with
    // the path of the companion. The refused call must also leave the earlier forced unit in
    // place.
    try {
        velocity->forceUnit(UnitInch);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(
            velocity->path() + QStringLiteral(".forceUnit(in) invalid unit for Velocity")));
    }
    EXPECT_EQ(velocity->forcedUnit(), UnitMicrosecond);

    auto* lapse = make<Lapse>(QStringLiteral("lapse"), 1.5);
    // A lapse is stored in microseconds, so 1.5 shows as 1500 ns or 0.0000015 s, and 2 s converts
    // back to 2000000.
    lapse->forceUnit(UnitNanosecond);
    EXPECT_DOUBLE_EQ(lapse->toUi(Lapse(1.5)).value(), 1500.0);
    EXPECT_EQ(lapse->unit(), UnitNanosecond);
    lapse->forceUnit(UnitSecond);
    EXPECT_DOUBLE_EQ(lapse->toUi(Lapse(1.5)).value(), 1.5e-6);
    EXPECT_DOUBLE_EQ(lapse->fromUi(Lapse(2.0)).value(), 2e6);

    Transaction guard;
    auto* frequency = new Limited<Frequency>(root.get(), QStringLiteral("frequency"), Frequency(5e6));
    auto* fui = uiOf<Frequency>(frequency);
    // The unit is chosen from the upper limit, not from the value, which stays at 5e6 Hz
    // throughout. A limit of 15000 Hz still gives kilohertz and 14999 Hz gives hertz. In megahertz
    // six decimals are added, so that single hertz remain visible.
    frequency->upper = Frequency(20e6);
    EXPECT_EQ(fui->unit(), UnitMegahertz);
    EXPECT_DOUBLE_EQ(fui->toUi(Frequency(5e6)).value(), 5.0);
    EXPECT_EQ(fui->precision(), frequency->precision() + 6);
    frequency->upper = Frequency(15000.0);
    EXPECT_EQ(fui->unit(), UnitKilohertz);
    frequency->upper = Frequency(14999.0);
    EXPECT_EQ(fui->unit(), UnitHertz);
    EXPECT_THROW(fui->forceUnit(UnitSecond), Exception);
    // A forced unit overrides the choice by limit, which at 14999 Hz would be hertz.
    fui->forceUnit(UnitKilohertz);
    EXPECT_EQ(fui->unit(), UnitKilohertz);
}

// Here the unit follows the stored value itself and moves up once the number reaches 1500 in the
// smaller unit: 1499 stays in bytes, 1500 becomes kilobytes, and 1536000 = 1500 * 1024 becomes
// megabytes. The sizes from 5 * 1024^3 up do not fit in 32 bits, so a narrower integer on the way
// would wrap. Bytes show no decimals, larger units two.
TEST_F(LeafUITest, DataSizesPickTheirUnitWithoutWrapping)
{
    struct Case
    {
        double bytes;
        Unit unit;
        double shown;
        int precision;
    };
    const double gib = 1024.0 * 1024.0 * 1024.0;
    const Case cases[] = {
        { 1499.0, UnitByte, 1499.0, 0 },
        { 1500.0, UnitKilobyte, 1500.0 / 1024.0, 2 },
        { 1536000.0, UnitMegabyte, 1536000.0 / 1048576.0, 2 },
        { 5.0 * gib, UnitGigabyte, 5.0, 2 },
        { 2000.0 * gib, UnitTerabyte, 2000.0 / 1024.0, 2 },
    };
    auto* ui = make<DataSize>(QStringLiteral("size"), 0.0);
    auto* leaf = ui->target();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        {
            Transaction guard;
            leaf->setValue(DataSize(c.bytes));
        }
        EXPECT_EQ(ui->unit(), c.unit);
        EXPECT_DOUBLE_EQ(ui->value().value(), c.shown);
        EXPECT_EQ(ui->precision(), c.precision);
    }
    Transaction guard;
    // A written number is read in the unit shown at that moment, so the leaf is set first to
    // select it: with 5 GB stored, 6.0 means 6 GB; with 1536000 bytes, 1.5 means 1.5 * 1048576 =
    // 1572864 bytes.
    leaf->setValue(DataSize(5.0 * gib));
    EXPECT_TRUE(ui->setValue(DataSize(6.0)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 6.0 * gib);
    leaf->setValue(DataSize(1536000.0));
    EXPECT_TRUE(ui->setValue(DataSize(1.5)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 1572864.0);
    leaf->setValue(DataSize(1500.0));
    // 0.0004 KB is 0.4096 bytes, and only whole bytes are stored, so the result is 0.
    EXPECT_TRUE(ui->setValue(DataSize(0.0004)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 0.0);
}

// The decibel form is 20 * log10(percent / 100): 100 % is 0 dB and 50 % is -6.0206 dB. Writing
// goes through the inverse.
TEST_F(LeafUITest, RelativePercentInDecibels)
{
    auto* ui = make<RelativePercent>(QStringLiteral("relative"), 100.0);
    ui->forceUnit(UnitDecibel);
    EXPECT_NEAR(ui->toUi(RelativePercent(100.0)).value(), 0.0, 1e-12);
    EXPECT_NEAR(ui->toUi(RelativePercent(50.0)).value(), -6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(ui->step().value(), 0.5);
    Transaction guard;
    EXPECT_TRUE(ui->setValue(RelativePercent(-6.0206)));
    EXPECT_NEAR(ui->target()->value().value(), 50.0, 1e-3);
    // -inf dB would be 0 %: refused with its reason, as is every value
    // that is not finite.
    for (double shown : {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(shown);
        const QStringList lines = errorLines([&] { EXPECT_FALSE(ui->setValue(RelativePercent(shown))); });
        // ASSERT, because at(0) on an empty list would itself be invalid.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_THAT(lines.at(0).toStdString(), HasSubstr("relative_ui.setValue("));
        EXPECT_THAT(lines.at(0).toStdString(), HasSubstr(") refused: the value has no stored form"));
        EXPECT_NEAR(ui->target()->value().value(), 50.0, 1e-3);
    }
    setImperial(true);
    // Forcing millimetres asks for a length; the unit system still decides which one is shown, so
    // imperial gives inches, and the step becomes 0.01.
    ui->forceUnit(UnitMillimetre);
    EXPECT_EQ(ui->unit(), UnitInch);
    EXPECT_DOUBLE_EQ(ui->step().value(), 0.01);
}

// The shown number is the stored one plus 1, so a stored 0 reads 1 and a written 3 is stored as 2.
TEST_F(LeafUITest, IndexesCountFromOne)
{
    Transaction guard;
    auto* index = uiOf<Index>(new LeafT<Index>(root.get(), QStringLiteral("index"), Index(0u), true));
    EXPECT_EQ(index->value().value(), 1u);
    EXPECT_EQ(index->min().value(), 1u);
    // The largest unsigned value stays as it is: adding 1 to it would wrap the shown limit to 0.
    // The signed maximum at the end is held for the same reason.
    EXPECT_EQ(index->max().value(), 4294967295u);
    EXPECT_TRUE(index->setValue(Index(3u)));
    EXPECT_EQ(index->target()->value().value(), 2u);
    // 0 has no stored index: refused, not stored as the largest one.
    const QStringList lines = errorLines([&] { EXPECT_FALSE(index->setValue(Index(0u))); });
    EXPECT_EQ(index->target()->value().value(), 2u);
    EXPECT_EQ(lines.size(), 1);
    // The argument is a shown value, so 0 is invalid here although 0 is a valid stored index.
    EXPECT_FALSE(index->isValidValue(Index(0u)));

    auto* signedIndex = uiOf<IntegerIndex>(
        new LeafT<IntegerIndex>(root.get(), QStringLiteral("signed"), IntegerIndex(5), true));
    EXPECT_EQ(signedIndex->value().value(), 6);
    // A signed index can hold -1, so a shown 0 is accepted here, unlike in the unsigned case.
    EXPECT_TRUE(signedIndex->setValue(IntegerIndex(0)));
    EXPECT_EQ(signedIndex->target()->value().value(), -1);
    EXPECT_EQ(signedIndex->max().value(), 2147483647);
}

TEST_F(LeafUITest, DateTimesShowLocalAndStoreUtc)
{
    Transaction guard;
    const QDateTime utc(QDate(2020, 5, 1), QTime(12, 0), Qt::UTC);
    auto* ui = uiOf<DateTime>(new LeafT<DateTime>(root.get(), QStringLiteral("when"), DateTime(utc), true));
    // QDateTime compares instants, whatever their time specs, so equality alone would not reveal a
    // missing conversion. The spec is therefore checked separately, in both directions.
    EXPECT_EQ(ui->value().value().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(ui->value().value(), utc);
    const QDateTime local(QDate(2021, 1, 2), QTime(3, 4), Qt::LocalTime);
    EXPECT_TRUE(ui->setValue(DateTime(local)));
    EXPECT_EQ(ui->target()->value().value().timeSpec(), Qt::UTC);
    EXPECT_EQ(ui->target()->value().value(), local);
    EXPECT_TRUE(ui->step().value().isNull());
}

// With the stored 10 mm and a velocity of 5, mode 0 shows the doubled length, 20 mm; mode 3 the
// time 10 / 5 = 2; and mode 2 the doubled time, 4. At velocity 2, mode 2 shows 2 * 10 / 2 = 10,
// and a written 8 is stored as 8 * 2 / 2 = 8 mm.
TEST_F(LeafUITest, TravelLengthsFollowTheModeAndVelocity)
{
    using Mode = enums::TravelMode::Value;
    Transaction guard;
    // The mode and velocity leaves are created first, because the companion looks for them while
    // its own leaf is being constructed.
    auto* mode = new LeafT<Mode>(root.get(), QStringLiteral("travelMode"), Mode(enums::TravelMode::E(0)));
    auto* velocity = new LeafT<Velocity>(root.get(), QStringLiteral("velocity"), Velocity(5.0));
    auto* leaf = new LeafT<TravelLength>(
        root.get(), QStringLiteral("wedgeDelayStartPath"), TravelLength(10.0), true);
    auto* ui = uiOf<TravelLength>(leaf);
    EXPECT_EQ(ui->objectName(), QStringLiteral("wedgeDelayStartPath_ui"));
    EXPECT_DOUBLE_EQ(ui->value().value(), 20.0);
    EXPECT_EQ(ui->unit(), UnitMillimetre);
    setImperial(true);
    EXPECT_NEAR(ui->value().value(), 0.7874, 1e-4);
    EXPECT_EQ(ui->unit(), UnitInch);
    mode->setValue(Mode(enums::TravelMode::E(3)));
    EXPECT_TRUE(ui->isDirty());
    EXPECT_DOUBLE_EQ(ui->value().value(), 2.0);
    EXPECT_EQ(ui->unit(), UnitMicrosecond);
    mode->setValue(Mode(enums::TravelMode::E(2)));
    EXPECT_DOUBLE_EQ(ui->value().value(), 4.0);
    velocity->setValue(Velocity(2.0));
    EXPECT_DOUBLE_EQ(ui->value().value(), 10.0);
    EXPECT_TRUE(ui->setValue(TravelLength(8.0)));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 8.0);

    auto* gain = new LeafT<GainPerTravelLength>(
        root.get(), QStringLiteral("attenuation"), GainPerTravelLength(0.2), true);
    mode->setValue(Mode(enums::TravelMode::E(3)));
    velocity->setValue(Velocity(5.0));
    // A gain per length becomes a gain per time by multiplying with the velocity: 0.2 * 5 = 1.0.
    // In mode 0 it is 0.2 * 25.4 = 5.08 per inch, without the factor 2 that the length takes in
    // that mode.
    EXPECT_DOUBLE_EQ(uiOf<GainPerTravelLength>(gain)->value().value(), 1.0);
    mode->setValue(Mode(enums::TravelMode::E(0)));
    EXPECT_NEAR(uiOf<GainPerTravelLength>(gain)->value().value(), 5.08, 1e-12);
}

// A time is length divided by velocity, and its inverse multiplies by it, so zero, infinity and
// NaN give no usable result either way. Reading falls back to 0 with a logged reason; writing is
// refused, so that the fallback never replaces the stored value.
TEST_F(LeafUITest, ATimeModeWithoutUsableVelocityShowsZero)
{
    using Mode = enums::TravelMode::Value;
    Transaction guard;
    new LeafT<Mode>(root.get(), QStringLiteral("travelMode"), Mode(enums::TravelMode::E(3)));
    auto* velocity = new LeafT<Velocity>(root.get(), QStringLiteral("velocity"), Velocity(5.0));
    auto* leaf = new LeafT<TravelLength>(root.get(), QStringLiteral("startPath"), TravelLength(10.0), true);
    auto* ui = uiOf<TravelLength>(leaf);
    auto* gain = new LeafT<GainPerTravelLength>(
        root.get(), QStringLiteral("attenuation"), GainPerTravelLength(0.2), true);
    auto* gainUi = uiOf<GainPerTravelLength>(gain);
    for (double v : {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        velocity->setValue(Velocity(v));
        QStringList lines = errorLines([&] { EXPECT_EQ(ui->toUi(TravelLength(10.0)).value(), 0.0); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_THAT(lines.at(0).toStdString(),
            HasSubstr("/startPath_ui failed to find a valid travelMode and/or velocity leaf to make calculations"));
        // errorLines is used here just to collect the expected messages; its result is not needed.
        errorLines([&] { EXPECT_EQ(gainUi->toUi(GainPerTravelLength(0.2)).value(), 0.0); });
        errorLines([&] {
            EXPECT_FALSE(ui->setValue(TravelLength(4.0)));
            EXPECT_FALSE(gainUi->setValue(GainPerTravelLength(1.0)));
        });
        // Checked in each round, so a value damaged by one velocity is not hidden by the next.
        EXPECT_DOUBLE_EQ(leaf->value().value(), 10.0);
        EXPECT_DOUBLE_EQ(gain->value().value(), 0.2);
    }
}

TEST_F(LeafUITest, AnAddressShowsItsHeldCopy)
{
    using Address = BaseType<QHostAddress>;
    Transaction guard;
    auto* leaf = new LeafT<Address>(root.get(), QStringLiteral("host"), Address(QHostAddress(QStringLiteral("10.0.0.1"))), true);
    auto* ui = dynamic_cast<LeafUI<Address>*>(leaf->uiLeaf());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->value().value(), QHostAddress(QStringLiteral("10.0.0.1")));
    EXPECT_EQ(ui->contentsString(), QStringLiteral("10.0.0.1"));
    leaf->setValue(Address(QHostAddress(QStringLiteral("10.0.0.2"))));
    ui->markDirty();
    EXPECT_EQ(ui->contentsString(), QStringLiteral("10.0.0.1")) << "no recalculation for the text";
    EXPECT_TRUE(ui->isDirty());
    EXPECT_EQ(ui->value().value(), QHostAddress(QStringLiteral("10.0.0.2")));
    EXPECT_EQ(ui->contentsString(), QStringLiteral("10.0.0.2"));
}

TEST_F(LeafUITest, AWriteWithoutTravelModeIsRefused)
{
    Transaction guard;
    // Neither this group nor root holds a travelMode or velocity leaf, so the search for them
    // finds nothing.
    auto* group = new Param(root.get(), QStringLiteral("group"));
    LeafT<TravelLength>* leaf = nullptr;
    // The leaf is constructed inside the lambda because the companion logs its failed connections
    // during construction, the velocity first and the travelMode second.
    const QStringList connecting = errorLines(
        [&] { leaf = new LeafT<TravelLength>(group, QStringLiteral("path"), TravelLength(3.0), true); });
    ASSERT_EQ(connecting.size(), 2);
    EXPECT_THAT(connecting.at(0).toStdString(),
        HasSubstr("/path_ui failed to find a valid velocity leaf to connect to"));
    EXPECT_THAT(connecting.at(1).toStdString(),
        HasSubstr("/path_ui failed to find a valid travelMode leaf to connect to"));
    auto* ui = uiOf<TravelLength>(leaf);
    QStringList lines = errorLines([&] { EXPECT_FALSE(ui->setValue(TravelLength(5.0))); });
    EXPECT_DOUBLE_EQ(leaf->value().value(), 3.0);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_THAT(lines.at(0).toStdString(),
        HasSubstr("/path_ui failed to find a valid travelMode and/or velocity leaf to make calculations"));
    lines = errorLines([&] { EXPECT_EQ(ui->unit(), UnitNone); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_THAT(
        lines.at(0).toStdString(), HasSubstr("failed to find a valid travelMode leaf to determine Unit"));
    errorLines([&] { EXPECT_EQ(ui->precision(), 1); });
}

// A frame whose points are shifted along x into the world.
class Shift : public Transform
{
public:
    Shift(Param* parent, const QString& name, double dx)
        : Transform(parent, name)
        , dx(dx)
    {
    }
    // No parent transform, so the shift leads straight into world coordinates.
    const Transform* parentTransform(const Transform*) const override { return nullptr; }
    bool recalculate() const override
    {
        storedValue() = Transform::translation(dx, 0.0, 0.0);
        return true;
    }
    // The notification after the new dx marks the dependents dirty; without it the companion would
    // keep showing the old position. The transaction ends on return, so the caller can check the
    // effect at once.
    void change(double d)
    {
        Transaction guard;
        dx = d;
        notifyDependencyAffected(nullptr);
    }
    double dx;
};

class Frame : public Param
{
public:
    Frame(Param* parent, const QString& name, const Shift* shift)
        : Param(parent, name)
        , shift(shift)
    {
    }
    // A leaf below the frame gets its way into the world from here. The frame only points to the
    // shift, which must outlive it.
    TransformStack transform(const Transform* reference) const override
    {
        return TransformStack(shift, reference);
    }
    const Shift* shift;
};

TEST_F(LeafUITest, APointCompanionShowsWorldCoordinates)
{
    Shift* shift = nullptr;
    LeafUI<Point3d>* ui = nullptr;
    {
        Transaction guard;
        shift = new Shift(root.get(), QStringLiteral("shift"), 5.0);
        auto* frame = new Frame(root.get(), QStringLiteral("frame"), shift);
        ui = uiOf<Point3d>(new LeafT<Point3d>(frame, QStringLiteral("p"), Point3d(10.0, 0.0, 0.0), true));
    }
    // 10 + 5 = 15. This read also brings the companion up to date, so the dirty flag after the
    // change to 7 comes from the shift, although the point leaf itself was never written.
    EXPECT_DOUBLE_EQ(ui->value().x(), 15.0);
    shift->change(7.0);
    EXPECT_TRUE(ui->isDirty());
    EXPECT_DOUBLE_EQ(ui->value().x(), 17.0);
}

TEST_F(LeafUITest, APointCompanionRefusesWrites)
{
    Transaction guard;
    auto* leaf = new LeafT<Point3d>(root.get(), QStringLiteral("center"), Point3d(1.0, 2.0, 3.0), true);
    auto* ui = uiOf<Point3d>(leaf);
    // Point companions carry the suffix "_world" instead of "_ui", as they show world coordinates
    // rather than another unit.
    EXPECT_EQ(ui->objectName(), QStringLiteral("center_world"));
    const QStringList lines = errorLines([&] { EXPECT_FALSE(ui->setValue(Point3d(4.0, 5.0, 6.0))); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(
        lines.at(0).endsWith(QStringLiteral("LeafUI<datatype::Point3d>::setValue: operation not supported")));
    EXPECT_DOUBLE_EQ(leaf->value().x(), 1.0);
    EXPECT_EQ(ui->precision(), 2);
}

TEST_F(LeafUITest, BasicTypesKeepTheirValuesAndStepFloors)
{
    Transaction guard;
    auto* target = new Limited<BaseType<int>>(root.get(), QStringLiteral("count"), BaseType<int>(4));
    // A second companion, built by hand on the stack under its own name. It is declared after the
    // guard and so is destroyed before the transaction closes.
    LeafUI<BaseType<int>> ui(target, QStringLiteral("count_view"));
    // A step of 0 would never move the value, so whole numbers step by at least 1; for a bool the
    // step is true.
    target->stepValue = BaseType<int>(0);
    EXPECT_EQ(ui.step().value(), 1);
    EXPECT_EQ(ui.value().value(), 4);
    EXPECT_EQ(ui.max().value(), 2147483647);
    EXPECT_TRUE(ui.setValue(BaseType<int>(5)));
    EXPECT_EQ(target->value().value(), 5);

    auto* flag = new LeafT<BaseType<bool>>(root.get(), QStringLiteral("flag"));
    LeafUI<BaseType<bool>> flagUi(flag, QStringLiteral("flag_view"));
    EXPECT_TRUE(flagUi.step().value());
    EXPECT_EQ(flagUi.contentsString(), QStringLiteral("No"));
}

// --- enumerations ---

using Cursor = enums::CursorType::Value;

// Counts the calls of max(), so a test can see how often the companion asks its target. The
// counter is mutable because max() is const.
class CursorLeaf : public LeafT<Cursor>
{
public:
    using LeafT::LeafT;
    Cursor max() const override
    {
        ++maxCalls;
        return upper;
    }
    Cursor step() const override { return stepValue; }
    Cursor defaultValue() const override { return Cursor(enums::CursorType::E(1)); }
    mutable int maxCalls = 0;
    Cursor upper = Cursor(enums::CursorType::E(16));
    Cursor stepValue = Cursor(enums::CursorType::E(1));
};

TEST_F(LeafUITest, DefaultsRoundAndStructuredTypesPassThrough)
{
    // A default of 12.3456 mm shown with two decimals.
    class Defaulted : public LeafT<Length>
    {
    public:
        using LeafT<Length>::LeafT;
        int precision() const override { return 2; }
        Length defaultValue() const override { return Length(12.3456); }
    };
    Transaction guard;
    auto* length = new Defaulted(root.get(), QStringLiteral("offset"), Length(1.0), true);
    // The default is rounded to the shown precision: 12.3456 with two decimals gives 12.35.
    EXPECT_DOUBLE_EQ(uiOf<Length>(length)->defaultValue().value(), 12.35);

    // A size's limits, default and step are the target's, unrounded.
    auto* size = new Limited<Size2d>(root.get(), QStringLiteral("size"), Size2d(1.0, 2.0));
    size->upper = Size2d(10.123456, 20.0);
    size->stepValue = Size2d(0.0001, 0.0);
    LeafUI<Size2d> sizeUi(size, QStringLiteral("size_view"));
    EXPECT_EQ(sizeUi.max(), Size2d(10.123456, 20.0));
    EXPECT_EQ(sizeUi.step(), Size2d(0.0001, 0.0));
    EXPECT_EQ(sizeUi.defaultValue(), size->defaultValue());
    EXPECT_EQ(sizeUi.precision(), 2);

    // Texts and addresses have no step.
    auto* text = new LeafT<BaseType<QString>>(root.get(), QStringLiteral("label"), QStringLiteral("x"));
    LeafUI<BaseType<QString>> textUi(text, QStringLiteral("label_view"));
    EXPECT_TRUE(textUi.step().value().isEmpty());
    auto* host = new LeafT<BaseType<QHostAddress>>(root.get(), QStringLiteral("host"));
    LeafUI<BaseType<QHostAddress>> hostUi(host, QStringLiteral("host_view"));
    EXPECT_TRUE(hostUi.step().value().isNull());
    EXPECT_EQ(hostUi.leafType(), Leaf::TypeUI);
}

TEST_F(LeafUITest, EnumerationLimitsStepAndChecks)
{
    Transaction guard;
    auto* target = new CursorLeaf(root.get(), QStringLiteral("cursor"));
    LeafUI<Cursor> ui(target, QStringLiteral("cursor_ui"));
    EXPECT_EQ(ui.max().toInt(), 16);
    // One call suffices at 16, whereas a limit of 5 takes two, hence 1 + 2 = 3 below. An extra
    // max() call on the target between these lines would upset the counts.
    EXPECT_EQ(target->maxCalls, 1);
    target->upper = Cursor(enums::CursorType::E(5));
    EXPECT_EQ(ui.max().toInt(), 5);
    EXPECT_EQ(target->maxCalls, 3); // asked again to convert
    EXPECT_EQ(ui.min().toInt(), 0);
    EXPECT_EQ(ui.defaultValue().toInt(), 1);
    // As for integers, a step of 0 is raised to 1, and a larger step such as 3 is kept.
    target->stepValue = Cursor(enums::CursorType::E(0));
    EXPECT_EQ(ui.step().toInt(), 1);
    target->stepValue = Cursor(enums::CursorType::E(3));
    EXPECT_EQ(ui.step().toInt(), 3);
    EXPECT_EQ(ui.precision(), 0);
    EXPECT_EQ(ui.unit(), UnitNone);
    EXPECT_EQ(ui.leafType(), Leaf::TypeUI);

    EXPECT_TRUE(ui.setValue(Cursor(enums::CursorType::E(2))));
    EXPECT_EQ(target->value().toInt(), 2);
    // Writing the value already held returns false, so false does not by itself mean a refusal.
    EXPECT_FALSE(ui.setValue(Cursor(enums::CursorType::E(2))));
    EXPECT_TRUE(ui.isValidValue(Cursor(enums::CursorType::E(4))));
    EXPECT_FALSE(ui.isValidValue(Cursor(enums::CursorType::E(6))));
    EXPECT_FALSE(ui.isValidValue(Cursor(enums::CursorType::E(-1))));
    // A write is not held to the upper limit: 9 is taken although the limit is 5, and it is the
    // check afterwards that reports it.
    ui.setValue(Cursor(enums::CursorType::E(9)));
    EXPECT_THAT(reasonOf(ui).toStdString(), HasSubstr("is out of range (min:\""));

    using Units = enums::Prefs::UnitSystem::Value;
    auto* system
        = new LeafT<Units>(root.get(), QStringLiteral("units"), Units(enums::Prefs::UnitSystem::Imperial));
    LeafUI<Units> unitsUi(system, QStringLiteral("units_ui"));
    EXPECT_EQ(unitsUi.contentsString(), QStringLiteral("Imperial"));
    EXPECT_EQ(unitsUi.max().toInt(), 1);
}

} // namespace
