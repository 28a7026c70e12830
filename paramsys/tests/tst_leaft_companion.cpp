// The companion UI leaf of a value leaf: how it is built, named, owned and
// destroyed, how it follows and edits its leaf, and how the two checks answer
// together.
#include "tst_leaft.h"

#include "paramsys/factory.h"
#include "paramsys/leafui.h"

#include <QPointer>

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace {

using FrequencyLeaf = LeafT<datatype::Frequency>;

// Builds unit leaves with a companion, requested by the constructor's last argument, and checks
// the pair from creation to destruction. The companion is a child of its leaf and holds the same
// quantity in a display unit; a change on either side reaches the other, converted. uiLeaf()
// returns the companion, or the leaf itself when there is none. Checks on either of the two can
// involve the other, and a unit forced on the leaf is applied to the companion. The last test
// makes leaves through the class factories.
class Companion : public LeafTest
{
};

TEST_F(Companion, IsANamedChildWithItsWatcher)
{
    Transaction guard;
    auto* leaf = new FrequencyLeaf(root.get(), QStringLiteral("gain"), datatype::Frequency(5e6), true);
    auto* ui = dynamic_cast<LeafUI<datatype::Frequency>*>(leaf->uiLeaf());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->objectName(), QStringLiteral("gain_ui"));
    EXPECT_EQ(ui->parentParam(), leaf);
    EXPECT_EQ(ui->target(), leaf);
    EXPECT_EQ(ui->inputWatcher().objectName(), QStringLiteral("inputWatcher_gain_ui"));
    EXPECT_EQ(ui->leafType(), Leaf::TypeUI);
    EXPECT_TRUE(ui->typeString().startsWith(QStringLiteral("UI:")));
    EXPECT_FALSE(ui->isStorable());
    EXPECT_EQ(ui->forcedUnit(), UnitNone);
    EXPECT_EQ(ui->className(), QStringLiteral("param::LeafUI<datatype::Frequency>"));
    // The companion's class derives from the leaf's class, so its tag starts with the whole tag of
    // FrequencyLeaf.
    EXPECT_TRUE(ui->classTag().startsWith(FrequencyLeaf::staticClassTag()));
    // A companion is its own UI leaf, so callers can ask either of the two and get the same
    // object.
    EXPECT_EQ(ui->uiLeaf(), ui);
    // Shown in MHz: nothing narrows the leaf's maximum.
    EXPECT_DOUBLE_EQ(ui->value().value(), 5.0);

    // For a point the companion's name ends in _world instead of _ui.
    auto* point
        = new LeafT<datatype::Point3d>(root.get(), QStringLiteral("center"), datatype::Point3d(), true);
    EXPECT_EQ(point->uiLeaf()->objectName(), QStringLiteral("center_world"));

    // An empty name is replaced by a default one, and the companion's name is built from that
    // replacement.
    auto* unnamed = new FrequencyLeaf(root.get(), QString(), datatype::Frequency(), true);
    EXPECT_EQ(unnamed->objectName(), QStringLiteral("un-named_object"));
    EXPECT_EQ(unnamed->uiLeaf()->objectName(), QStringLiteral("un-named_object_ui"));
}

// The leaf holds hertz and the companion megahertz: 7.5e6 set on the leaf shows as 7.5, and the
// text "9" entered in the companion stores 9e6 in the leaf. No Transaction is open here, so each
// side must be up to date once the call on the other returns.
TEST_F(Companion, FollowsAndEditsItsLeaf)
{
    auto* leaf = new FrequencyLeaf(root.get(), QStringLiteral("frequency"), datatype::Frequency(5.0), true);
    auto* ui = static_cast<LeafUI<datatype::Frequency>*>(leaf->uiLeaf());
    EXPECT_TRUE(leaf->setValue(datatype::Frequency(7.5e6)));
    EXPECT_DOUBLE_EQ(ui->value().value(), 7.5);
    EXPECT_TRUE(ui->fromString(QStringLiteral("9")));
    EXPECT_DOUBLE_EQ(leaf->value().value(), 9e6);
    // The eight decimals come from the companion's precision, checked through its traits below.
    EXPECT_EQ(ui->contentsString(), QStringLiteral("9.00000000 MHz"));
    EXPECT_EQ(ui->uiNameShort(), leaf->uiNameShort());
    const Leaf::Traits traits = Leaf::Traits::fromVariant(ui->traits(false));
    EXPECT_EQ(traits.precision(), QVariant(8));
}

TEST_F(Companion, IsDeletedOnceWithItsLeafAndMayGoFirst)
{
    // QPointer turns null when its object is destroyed, so it can be tested after the leaf and its
    // companion are gone.
    QPointer<Leaf> ui;
    {
        Transaction guard;
        auto* leaf = new FrequencyLeaf(root.get(), QStringLiteral("frequency"), datatype::Frequency(), true);
        ui = leaf->uiLeaf();
        delete leaf;
    }
    EXPECT_TRUE(ui.isNull());

    Transaction guard;
    auto* leaf = new FrequencyLeaf(root.get(), QStringLiteral("other"), datatype::Frequency(), true);
    // Deleting the companion first must also clear the leaf's link to it; uiLeaf() then falls back
    // to the leaf instead of returning a dangling pointer.
    delete leaf->uiLeaf();
    EXPECT_EQ(leaf->uiLeaf(), leaf);
    EXPECT_TRUE(leaf->children().isEmpty());
}

// A leaf whose class refuses one value inside its limits: the companion's own
// check accepts what it shows, so the two checks would ask each other again
// and again; the leaf answers with its own reason instead.
class NotSeven : public FrequencyLeaf
{
public:
    NotSeven(Param* parent, const QString& name)
        : FrequencyLeaf(parent, name, datatype::Frequency(1.0), true)
    {
    }
    bool isValidValue(const ValueType& v) const override
    {
        // The base check is called by its qualified name, which keeps the ordinary limits in force
        // and avoids calling this override again.
        return v.value() != 7.0 && FrequencyLeaf::isValidValue(v);
    }
    // With the maximum at 100, the value 7 is within the limits and is refused by isValidValue
    // alone, while 200 fails on range.
    ValueType max() const override { return ValueType(100.0); }
};

// Leaf and companion must give the same single reason for 7, whichever is asked first, and the
// nested checks must come to an end.
TEST_F(Companion, ChecksSpeakOnceEach)
{
    auto* leaf = new NotSeven(root.get(), QStringLiteral("rate"));
    Transaction guard;
    leaf->setValue(datatype::Frequency(7.0));
    EXPECT_EQ(reasonOf(*leaf), QStringLiteral("rate: \"7.00 Hz\" is an invalid value"));
    EXPECT_EQ(reasonOf(*leaf->uiLeaf()), QStringLiteral("rate: \"7.00 Hz\" is an invalid value"));
    // Out of range the companion's reason comes first, in its terms.
    leaf->setValue(datatype::Frequency(200.0));
    EXPECT_EQ(
        reasonOf(*leaf), QStringLiteral("rate: \"200.00 Hz\" is out of range (min:\"none\", max:\"100.00 Hz\")"));
    // A null text asks for the verdict only: the result is still 0 for the value 200, but no
    // reason is written. reasonOf passes an empty, non-null text to receive one.
    QString verdictOnly;
    EXPECT_EQ(leaf->checkValue(verdictOnly), 0);
    EXPECT_TRUE(verdictOnly.isNull());
    leaf->setValue(datatype::Frequency(3.0));
    EXPECT_EQ(reasonOf(*leaf), QString());
    EXPECT_EQ(reasonOf(*leaf->uiLeaf()), QString());
}

TEST_F(Companion, ForcedUnitsSuitTheType)
{
    Transaction guard;
    auto* percent = new LeafT<datatype::RelativePercent>(
        root.get(), QStringLiteral("relative"), datatype::RelativePercent(), true);
    // A relative percentage accepts length units and decibels as well as percent.
    for (Unit unit : { UnitMillimetre, UnitInch, UnitDecibel, UnitPercent })
        EXPECT_NO_THROW(percent->forceUiUnit(unit));
    // Caught by hand because the severity and the message are checked too. The message starts with
    // the companion's path, although the call is made on the leaf.
    try {
        percent->forceUiUnit(UnitHertz);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), Exception::SeverityFatal);
        EXPECT_TRUE(e.message().startsWith(
            percent->uiLeaf()->path() + QStringLiteral(".forceUnit(Hz) invalid unit for RelativePercent")));
    }
    auto* lapse = new LeafT<datatype::Lapse>(root.get(), QStringLiteral("lapse"), datatype::Lapse(), true);
    lapse->forceUiUnit(UnitNanosecond);
    EXPECT_EQ(static_cast<LeafUI<datatype::Lapse>*>(lapse->uiLeaf())->forcedUnit(), UnitNanosecond);
    // A length unit does not suit a time, so it is refused even after a valid unit has been
    // forced.
    EXPECT_THROW(lapse->forceUiUnit(UnitMillimetre), Exception);
}

} // namespace

namespace {

// The factory receives parent, name and class name and returns a plain Param, hence the casts. No
// constructor flag is passed, so the class decides on the companion: Frequency gets one, while
// Temperature is its own UI leaf and starts at 0.
TEST_F(Companion, FiveUnitLeavesAreMadeByClassName)
{
    Transaction guard;
    Param* frequency = FactoryT<LeafT<datatype::Frequency>>::instance()->newInstance(
        root.get(), QStringLiteral("frequency"), QStringLiteral("param::LeafT<datatype::Frequency>"));
    auto* made = dynamic_cast<LeafT<datatype::Frequency>*>(frequency);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentParam(), root.get());
    EXPECT_NE(made->uiLeaf(), made);
    EXPECT_EQ(made->uiLeaf()->objectName(), QStringLiteral("frequency_ui"));

    auto* temperature = dynamic_cast<LeafT<datatype::Temperature>*>(
        FactoryT<LeafT<datatype::Temperature>>::instance()->newInstance(root.get(),
            QStringLiteral("temperature"), QStringLiteral("param::LeafT<datatype::Temperature>")));
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->uiLeaf(), temperature);
    EXPECT_DOUBLE_EQ(temperature->value().value(), 0.0);
    EXPECT_NE(FactoryT<LeafT<datatype::ElectricPotential>>::instance(), nullptr);
    EXPECT_NE(FactoryT<LeafT<datatype::RotationPerMinute>>::instance(), nullptr);
    EXPECT_EQ(FactoryT<LeafT<datatype::Percent>>::instance()->baseName(),
        QStringLiteral("param::LeafT<datatype::Percent>"));
}

} // namespace
