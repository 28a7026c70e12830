// Enumeration leaves: text and variant input, limits, validation messages,
// choices, traits, and the table of every enumeration instance.
#include "tst_leaft.h"

#include "enums/enumregistry.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <string>

using namespace zel;
using namespace zel::param;
using leaftest::LeafTest;

namespace leaftest {

// An enumeration whose text table is longer than its value count, as the
// user state's is (that one lives with the configuration).
struct FourOfFive
{
    // The enumerators run from 0 to 4, but Value below is given E(4) as its count. Values 0 to 3
    // are therefore in range, and Analysis, which is 4, is the first one past the end although it
    // has a text.
    enum E : qint32 { Stop, Play, Pause, Record, Analysis };
    // Has to stand before the alias, which takes the address of strings.
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

} // namespace leaftest

// The macro specialises a Qt template, so it stands outside the namespaces and names the type in
// full. It is also needed before a QVariant can carry the enumerator.
Q_DECLARE_METATYPE(leaftest::FourOfFive::E)
ZEL_REGISTER_ENUMERATION(leaftest::FourOfFive, "Stop", "Play", "Pause", "Record", "Analysis")

namespace {

using CursorLeaf = LeafT<enums::CursorType::Value>;
using PolarityLeaf = LeafT<enums::LWPeakPolarity::Value>;
using SubSamplingLeaf = LeafT<enums::Scan::SubSampling::Value>;
using AveragingLeaf = LeafT<enums::Scan::Averaging::EClass>;

// Builds a variant that carries the enumeration's own metatype. A plain int will not do in its
// place: enumVariant<SubSamplingLeaf>(3) is taken and reads as "1:8", while QVariant(3) is
// refused.
template <class Leaf> QVariant enumVariant(int v)
{
    return Leaf::Value::toVariant(Leaf::Value::make(v));
}

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class EnumLeaf : public LeafTest
{
};

TEST_F(EnumLeaf, TextOfTheCurrentValueChangesNothing)
{
    auto* leaf = new CursorLeaf(root.get(), QStringLiteral("cursor"), enums::CursorType::Gate);
    // False has two meanings for fromString: the text was refused, or it was read and changed
    // nothing. The empty list of error lines shows that this is the second case.
    const QStringList lines = errorLines([&] { EXPECT_FALSE(leaf->fromString(QStringLiteral("Gate"))); });
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(leaf->isAffected());
}

TEST_F(EnumLeaf, UnknownTextsAreRefusedWithOneLine)
{
    auto* leaf = new CursorLeaf(root.get(), QStringLiteral("cursor"), enums::CursorType::Gate);
    // One stamp serves the whole loop, because no refused text may move it.
    const quint64 stamp = leaf->changeStamp();
    // The texts miss a valid name by case, by a leading or a trailing space, by being a number
    // instead of a name, or by being empty. The lookup neither trims nor folds case, and it does
    // not read indexes.
    for (const char* text : { "Nonsense", "gate", " Gate", "Box ", "5", "" }) {
        SCOPED_TRACE(text);
        const QString t = QString::fromUtf8(text);
        Transaction guard;
        const QStringList lines = errorLines([&] { EXPECT_FALSE(leaf->fromString(t)); });
        // An assertion rather than an expectation, since the line is indexed right below.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_THAT(lines.at(0).toStdString(), ::testing::StartsWith("ERROR "));
        // Only the start and the end of the line are compared, so whatever the log puts between
        // them is free to change.
        EXPECT_TRUE(lines.at(0).endsWith(unreadableLine(*leaf, t)));
        EXPECT_EQ(leaf->toString(), QStringLiteral("Gate"));
        EXPECT_EQ(leaf->changeStamp(), stamp);
        EXPECT_FALSE(leaf->isAffected());
    }
}

TEST_F(EnumLeaf, VariantsTakenAreTheMetatypeAndSmallUnsignedInts)
{
    auto* leaf = new SubSamplingLeaf(root.get(), QStringLiteral("subSampling"));
    Transaction guard;
    // Index 8 is the last of the nine sub-sampling values, so this is the upper edge of what an
    // unsigned int may carry.
    EXPECT_TRUE(leaf->setVariantValue(QVariant(8u)));
    EXPECT_EQ(leaf->toString(), QStringLiteral("Auto"));
    // Every refused variant says why, in one line.
    for (const QVariant& refused : { QVariant(9u), QVariant(3), QVariant(0), QVariant(QStringLiteral("1:8")),
             QVariant(), QVariant(std::numeric_limits<double>::quiet_NaN()) }) {
        // 9u is one past the last index. 3 and 0 would be good indexes but are signed, and "1:8"
        // is a good name but arrives as a variant, which is not read as text. The last two hold no
        // usable value at all.
        SCOPED_TRACE(refused.toString().toStdString());
        const QStringList lines = errorLines([&] { EXPECT_FALSE(leaf->setVariantValue(refused)); });
        EXPECT_EQ(lines.size(), 1);
    }
    // The leaf still holds the 8 from before the loop, so no refusal fell back to a default.
    EXPECT_EQ(leaf->toString(), QStringLiteral("Auto"));
    // The same number 3 that was refused as an int is taken when it carries the enumeration's
    // metatype: "1:1", "1:2" and "1:4" are 0 to 2, so 3 is "1:8".
    EXPECT_TRUE(leaf->setVariantValue(enumVariant<SubSamplingLeaf>(3)));
    EXPECT_EQ(leaf->toString(), QStringLiteral("1:8"));
    // The "value" property reads a variant that writes back unchanged.
    const QVariant property = leaf->property("value");
    // The metatype name keeps the leading zel::, unlike typeString() and the texts of bad values,
    // which leave it out.
    EXPECT_EQ(QString::fromLatin1(property.typeName()), QStringLiteral("zel::enums::Scan::SubSampling::E"));
    EXPECT_TRUE(leaf->setProperty("value", enumVariant<SubSamplingLeaf>(8)));
    EXPECT_EQ(leaf->toString(), QStringLiteral("Auto"));
    // And the choice names work as the interface text.
    leaf->fromUiString(QStringLiteral("1:2"));
    EXPECT_EQ(leaf->toString(), QStringLiteral("1:2"));
}

// Checks which limits the range message spells out. In these rows an end of the enumeration with a
// text of up to six characters is shown, such as "Master" or "Metric", while the seven characters
// of "English" and "Russian" give "none".
TEST_F(EnumLeaf, OutOfRangeReasonShowsNoneForLongOwnLimits)
{
    struct Case
    {
        // The base class pointer lets leaves of different enumerations share one table; the loop
        // uses nothing but the common interface.
        Leaf* leaf;
        // Kept as an int because its address is handed to QVariant as the raw storage of an
        // enumerator.
        int value;
        // A value outside the count has no text, so it is shown as the type name without zel::,
        // then the number and "(BAD)".
        const char* text;
        const char* min;
        const char* max;
    };
    // Several values are the first past the end, such as 14 for the fourteen colours. The two 7s
    // lie further out, beyond four values, and -1 tests the side below the first value.
    const Case cases[] = {
        { new PolarityLeaf(root.get(), QStringLiteral("polarity")), 2, "enums::LWPeakPolarity::E::2(BAD)",
            "none", "none" },
        { new LeafT<enums::CalibrationStatus::Value>(root.get(), QStringLiteral("calibration")), 7,
            "enums::CalibrationStatus::E::7(BAD)", "None", "none" },
        { new CursorLeaf(root.get(), QStringLiteral("cursor")), -1, "enums::CursorType::E::-1(BAD)", "Master",
            "none" },
        { new LeafT<enums::TravelMode::Value>(root.get(), QStringLiteral("travelMode")), 7,
            "enums::TravelMode::E::7(BAD)", "none", "none" },
        { new LeafT<enums::Prefs::Language::Value>(root.get(), QStringLiteral("language")), 10,
            "enums::Prefs::Language::E::10(BAD)", "none", "none" },
        { new LeafT<enums::Prefs::UnitSystem::Value>(root.get(), QStringLiteral("units")), 2,
            "enums::Prefs::UnitSystem::E::2(BAD)", "Metric", "none" },
        { new LeafT<enums::Color::Value>(root.get(), QStringLiteral("color")), 14, "enums::Color::E::14(BAD)",
            "Black", "none" },
        { new LeafT<enums::Prefs::ReportType::Value>(root.get(), QStringLiteral("report")), 2,
            "enums::Prefs::ReportType::E::2(BAD)", "Long", "Short" },
        { new SubSamplingLeaf(root.get(), QStringLiteral("subSampling")), 9,
            "enums::Scan::SubSampling::E::9(BAD)", "1:1", "Auto" },
        { new LeafT<enums::Scan::Type::Value>(root.get(), QStringLiteral("scanType")), 4,
            "enums::Scan::Type::E::4(BAD)", "none", "TOFD" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Transaction guard;
        // A variant of the enumeration's own type is taken without a range
        // check; the check then reports the value.
        ASSERT_TRUE(c.leaf->setVariantValue(QVariant(c.leaf->variantType(), &c.value)));
        // Converting a bad value to text has to work, because the message below is built from it.
        EXPECT_EQ(c.leaf->toString(), QString::fromUtf8(c.text));
        // The arg() overload with several strings fills the markers in one pass, so a percent sign
        // inside one of the texts could not be mistaken for a marker.
        EXPECT_EQ(reasonOf(*c.leaf),
            QStringLiteral("%1: \"%2\" is out of range (min:\"%3\", max:\"%4\")")
                .arg(c.leaf->uiNameShort(), QString::fromUtf8(c.text), QString::fromUtf8(c.min),
                    QString::fromUtf8(c.max)));
        // Back to a valid value so that the transaction commits.
        c.leaf->setVariantValue(QVariant(0u));
    }
}

// A three-value enumeration leaf whose class refuses the middle value, and
// one whose class narrows the upper limit.
class NoMiddle : public LeafT<enums::Part::Geometry::Value>
{
public:
    using LeafT::LeafT;
    // Refuses 1 and hands the other values to the base class, so that its own rule still applies
    // to them. Without that call a value outside the enumeration would count as valid.
    bool isValidValue(const ValueType& v) const override { return v.toInt() != 1 && LeafT::isValidValue(v); }
};

class NarrowMax : public LeafT<enums::Part::Geometry::Value>
{
public:
    using LeafT::LeafT;
    // Moves the upper limit from 2 down to 1 and leaves isValidValue() alone; the range check, the
    // filtered choices and the traits have to follow from this override.
    ValueType max() const override { return ValueType(enums::Part::Geometry::E(1)); }
};

TEST_F(EnumLeaf, DerivedRulesNarrowChecksChoicesAndTraits)
{
    auto* noMiddle = new NoMiddle(root.get(), QStringLiteral("noMiddle"));
    // With true the list leaves out values that the leaf's own rules refuse; with false it holds
    // the whole enumeration.
    const Leaf::ChoiceList valid = noMiddle->choices(true);
    ASSERT_EQ(valid.size(), 2);
    EXPECT_EQ(valid.at(0).name, QStringLiteral("Plate"));
    EXPECT_EQ(valid.at(1).name, QStringLiteral("Inside Pipe"));
    // A position in the filtered list is not the value. "Inside Pipe" is entry 1 here but entry 2
    // of the full list, and both entries have to carry the value 2.
    EXPECT_EQ(valid.at(1).value, noMiddle->choices(false).at(2).value);
    EXPECT_EQ(noMiddle->choices(false).size(), 3);

    Transaction guard;
    // An unsigned int is checked against the count of the enumeration, not against the rules of
    // the class. The refused value 1 therefore gets in, and the check reports it afterwards.
    noMiddle->setVariantValue(QVariant(1u));
    // 1 lies between the limits 0 and 2, so the message speaks of an invalid value and names no
    // limits.
    EXPECT_EQ(reasonOf(*noMiddle), QStringLiteral("noMiddle: \"Outside Pipe\" is an invalid value"));
    noMiddle->setVariantValue(QVariant(0u));

    auto* narrow = new NarrowMax(root.get(), QStringLiteral("narrow"));
    // 2 is above this leaf's limit of 1 but still below the enumeration's count of 3, so the leaf
    // takes it.
    narrow->setVariantValue(QVariant(2u));
    // A limit moved inwards is shown by its text, however long.
    EXPECT_EQ(reasonOf(*narrow),
        QStringLiteral("narrow: \"Inside Pipe\" is out of range (min:\"Plate\", max:\"Outside Pipe\")"));
    // Only 0 and 1 remain, although the class overrides nothing but max().
    EXPECT_EQ(narrow->choices(true).size(), 2);
    const Leaf::Traits traits = Leaf::Traits::fromVariant(narrow->traits(true));
    EXPECT_EQ(traits.max().value<enums::Part::Geometry::E>(), enums::Part::Geometry::E(1));
    // Both leaves are back at 0 before the guard goes out of scope, since a value that fails its
    // check would keep the transaction from committing.
    narrow->setVariantValue(QVariant(0u));
}

// A null reason tells checkValue() that the caller wants the verdict without a text. Callers that
// need the text have to pass a string that is not null.
TEST_F(EnumLeaf, NullReasonGetsNoText)
{
    auto* leaf = new PolarityLeaf(root.get(), QStringLiteral("polarity"));
    Transaction guard;
    const int bad = 2;
    leaf->setVariantValue(QVariant(leaf->variantType(), &bad));
    // A default-constructed QString is null, not merely empty, and that difference is what this
    // test rests on.
    QString reason;
    // 0 is the result for a refused value; a valid one gives 2, as the next test shows.
    EXPECT_EQ(leaf->checkValue(reason), 0);
    EXPECT_TRUE(reason.isNull());
    EXPECT_FALSE(leaf->isValidValue(leaf->value()));
    leaf->setVariantValue(QVariant(0u));
}

TEST_F(EnumLeaf, ConstantsTraitsTextsAndComparison)
{
    auto* leaf = new PolarityLeaf(root.get(), QStringLiteral("polarity"));
    // Not null, so checkValue() would be free to write here. It must leave the text alone when the
    // value is valid.
    QString reason(QStringLiteral("untouched"));
    EXPECT_EQ(leaf->checkValue(reason), 2);
    EXPECT_EQ(reason, QStringLiteral("untouched"));
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:enums::LWPeakPolarity::E"));
    EXPECT_TRUE(leaf->isEnumerable());
    EXPECT_EQ(leaf->precision(), 0);
    EXPECT_EQ(leaf->unit(), UnitNone);
    EXPECT_EQ(leaf->uiLeaf(), leaf);
    // No value was given to the constructor, so the leaf holds the first one, which is "Negative".
    EXPECT_EQ(leaf->contentsString(), QStringLiteral("Negative"));

    // This class narrows nothing, so both kinds of traits have to agree.
    for (bool absolute : { false, true }) {
        const QVariant traitsVariant = leaf->traits(absolute);
        EXPECT_EQ(QString::fromLatin1(traitsVariant.typeName()), QStringLiteral("zel::param::Leaf::Traits"));
        const Leaf::Traits traits = Leaf::Traits::fromVariant(traitsVariant);
        const int expected[] = { 0, 1, 0, 1 };
        for (int i = 0; i < 4; ++i) {
            // Even a step of 1 travels as a variant of the enumeration's type. Only the precision
            // below is a plain int.
            EXPECT_EQ(traits.at(i).userType(), leaf->variantType());
            EXPECT_EQ(int(traits.at(i).value<enums::LWPeakPolarity::E>()), expected[i]);
        }
        EXPECT_EQ(traits.precision().userType(), int(QMetaType::Int));
        EXPECT_EQ(traits.precision().toInt(), 0);
    }

    // A variant of another type counts as the first value.
    EXPECT_TRUE(*leaf == QVariant(0));
    // The name is not looked up here. The text counts as 0, which is "Negative" and equals what
    // the leaf holds.
    EXPECT_TRUE(*leaf == QVariant(QStringLiteral("Positive")));
    {
        Transaction guard;
        leaf->setValue(enums::LWPeakPolarity::Positive);
        // With the leaf at 1, both plain numbers count as 0 and so compare unequal. This differs
        // from setVariantValue(), which does take an unsigned index.
        EXPECT_FALSE(*leaf == QVariant(1));
        EXPECT_FALSE(*leaf == QVariant(1u));
        EXPECT_TRUE(*leaf == enumVariant<PolarityLeaf>(1));
    }
}

TEST_F(EnumLeaf, TextTableLongerThanTheCount)
{
    // Instantiated here, outside the library, as higher folders do for their
    // own enumerations.
    using StateLeaf = LeafT<leaftest::FourOfFive::Value>;
    auto* leaf = new StateLeaf(root.get(), QStringLiteral("userState"));
    const Leaf::ChoiceList choices = leaf->choices(false);
    // The choices stop at the count, so "Analysis" is never offered.
    EXPECT_EQ(choices.names(), (QStringList { "Stop", "Play", "Pause", "Record" }));
    Transaction guard;
    // Reading a text searches the whole table of five, past the count. A stored "Analysis" is
    // therefore taken as 4 and left for the check to report.
    EXPECT_TRUE(leaf->fromString(QStringLiteral("Analysis")));
    EXPECT_EQ(leaf->value().toInt(), 4);
    // Although the table has a text for 4, the message shows the number with "(BAD)", because
    // texts are given out only below the count.
    EXPECT_EQ(reasonOf(*leaf),
        QStringLiteral("userState: \"leaftest::FourOfFive::E::4(BAD)\" is out of range "
                       "(min:\"Stop\", max:\"Record\")"));
    EXPECT_FALSE(leaf->setVariantValue(QVariant(4u)));
    // 4 would still be out of range when the guard ends.
    leaf->setValue(leaftest::FourOfFive::Stop);
}

TEST_F(EnumLeaf, SharedTextKeepsTheValueItWasSavedFrom)
{
    using ViewLeaf = LeafT<enums::View2dType::Value>;
    // Two values of this enumeration, 4 and 5, have the same text. The leaf starts from the
    // earlier one.
    auto* leaf
        = new ViewLeaf(root.get(), QStringLiteral("view"), enums::View2dType::Value(enums::View2dType::E(4)));
    const QString text = leaf->toString();
    // The rest of the test means nothing unless the two texts are really the same, so it stops
    // here if they differ.
    ASSERT_EQ(text, enums::View2dType::strings.at(5));
    // The text of the current value leaves the leaf as it is, so writing 4 out and reading it back
    // into the same leaf does not turn it into 5.
    EXPECT_FALSE(leaf->fromString(text));
    EXPECT_EQ(leaf->value().toInt(), 4);
    // From another value the shared text reads as the later index.
    Transaction guard;
    // Away from both 4 and 5, so that the text is no longer the current one and has to be looked
    // up.
    leaf->setValue(enums::View2dType::Value(enums::View2dType::E(0)));
    EXPECT_TRUE(leaf->fromString(text));
    EXPECT_EQ(leaf->value().toInt(), 5);
}

TEST_F(EnumLeaf, AveragingClassBehavesAsItsEnumeration)
{
    // The leaf is instantiated with a class instead of the usual Value alias, yet texts, indexes
    // and variants have to come out as for other enumerations.
    auto* leaf = new AveragingLeaf(root.get(), QStringLiteral("averaging"));
    Transaction guard;
    EXPECT_TRUE(leaf->fromString(QStringLiteral("over 8")));
    // "Disabled", "over 2" and "over 4" are 0 to 2, which makes "over 8" 3.
    EXPECT_EQ(leaf->value().toInt(), 3);
    EXPECT_EQ(leaf->toString(), QStringLiteral("over 8"));
    // Six values, so 5 is the last index taken and 6 the first refused.
    EXPECT_TRUE(leaf->setVariantValue(QVariant(5u)));
    EXPECT_FALSE(leaf->setVariantValue(QVariant(6u)));
    EXPECT_TRUE(leaf->setVariantValue(QVariant::fromValue(enums::Scan::Averaging::E(2))));
    EXPECT_EQ(leaf->toString(), QStringLiteral("over 4"));
    // The class stays inside the leaf: variants and typeString() speak of the plain E, and only
    // className() names EClass.
    EXPECT_EQ(QString::fromLatin1(leaf->variantValue().typeName()),
        QStringLiteral("zel::enums::Scan::Averaging::E"));
    EXPECT_EQ(leaf->typeString(), QStringLiteral("Basic:enums::Scan::Averaging::E"));
    EXPECT_EQ(leaf->className(), QStringLiteral("param::LeafT<enums::Scan::Averaging::EClass>"));
    EXPECT_EQ(leaf->choices(false).size(), 6);
}

// --- every instance: count, metatype name, texts ---

struct InstanceFacts
{
    // Full name of the metatype; it is also the key under which the facts are filed.
    QString metatype;
    int count = 0;
    QStringList choiceNames;
    // Starts true and is cleared by the first choice that has another metatype or whose value is
    // not its own position.
    bool choiceValuesInOrder = true;
    bool limitsOk = true;
};

// Probes one instance through a leaf without a parent and files what it finds. The caller's map
// grows by one entry for each distinct metatype.
template <class T> void collect(std::map<std::string, InstanceFacts>& out)
{
    LeafT<T> leaf(nullptr, QStringLiteral("probe"));
    InstanceFacts facts;
    facts.metatype = QString::fromLatin1(QMetaType::typeName(leaf.variantType()));
    const Leaf::ChoiceList choices = leaf.choices(false);
    facts.count = choices.size();
    for (int i = 0; i < choices.size(); ++i) {
        facts.choiceNames << choices.at(i).name;
        const QVariant& v = choices.at(i).value;
        // The type is compared first, so the storage is read as an int only when the variant
        // really holds the enumeration.
        if (v.userType() != leaf.variantType() || *static_cast<const int*>(v.constData()) != i)
            facts.choiceValuesInOrder = false;
    }
    // For nine sub-sampling values this asks for limits 0 and 8 and a step of 1. The filtered list
    // must be as long as the full one, because a plain leaf refuses none of its values.
    facts.limitsOk = leaf.min().toInt() == 0 && leaf.max().toInt() == facts.count - 1
        && leaf.step().toInt() == 1 && leaf.choices(true).size() == facts.count;
    // Two instances with the same metatype would overwrite each other here, and the map would then
    // come out smaller than the table of counts.
    out[facts.metatype.toStdString()] = facts;
}

TEST(EnumLeafInstances, EveryInstanceHasItsCountMetatypeAndTexts)
{
    std::map<std::string, InstanceFacts> facts;
    {
        Transaction guard;
// The semicolon belongs to the macro, as the lists below apply it to one type after another. It
// relies on the local name facts.
#define COLLECT(T) collect<T>(facts);
        ZEL_PARAM_LEAF_ENUMS_1(COLLECT)
        ZEL_PARAM_LEAF_ENUMS_2(COLLECT)
        ZEL_PARAM_LEAF_ENUMS_3(COLLECT)
#undef COLLECT
    }
    // The documented counts; the user state and the two device enumerations
    // are instantiated by their own folders.
    const std::map<std::string, int> expected = {
        { "zel::enums::CursorType::E", 17 },
        { "zel::enums::TravelMode::E", 4 },
        { "zel::enums::Color::E", 14 },
        { "zel::enums::GateAlarmState::E", 5 },
        { "zel::enums::GateTriggerReferenceType::E", 2 },
        { "zel::enums::PAUT::E", 3 },
        { "zel::enums::Inspection::IOConfigPreset::E", 2 },
        { "zel::enums::Inspection::AlarmDestination::E", 4 },
        { "zel::enums::Inspection::EncodedAxisReference::E", 2 },
        { "zel::enums::Inspection::AnnotationDefectDetectMode::E", 2 },
        { "zel::enums::UserSignal::E", 7 },
        { "zel::enums::DataResolution::E", 2 },
        { "zel::enums::View2dType::E", 46 },
        { "zel::enums::Axis::E", 10 },
        { "zel::enums::ViewType::E", 3 },
        { "zel::enums::viewoptions::Orientation::E", 4 },
        { "zel::enums::viewoptions::PaletteAdjust::E", 2 },
        { "zel::enums::viewoptions::ScrollingMode::E", 2 },
        { "zel::enums::viewoptions::DepthAmplitude::E", 2 },
        { "zel::enums::viewoptions::LayoutPosition::E", 5 },
        { "zel::enums::viewoptions::EncodedScrollingMode::E", 2 },
        { "zel::enums::viewoptions::Grids::E", 5 },
        { "zel::enums::viewoptions::Rulers::E", 12 },
        { "zel::enums::viewoptions::DepthPath::E", 2 },
        { "zel::enums::Model3D::DisplayMode::E", 7 },
        { "zel::enums::Model3D::ViewOrientation::E", 4 },
        { "zel::enums::Model3D::BeamDivergenceCoefficient::E", 5 },
        { "zel::enums::ScanDACUnits::E", 2 },
        { "zel::enums::ScanDGSUnits::E", 3 },
        { "zel::enums::ClockFrequency::E", 5 },
        { "zel::enums::LWPeakPolarity::E", 2 },
        { "zel::enums::CalibrationStatus::E", 4 },
        { "zel::enums::Scan::DGSRefType::E", 4 },
        { "zel::enums::Scan::RejectMode::E", 3 },
        { "zel::enums::Scan::IftGateType::E", 3 },
        { "zel::enums::Scan::SubSampling::E", 9 },
        { "zel::enums::Scan::Focalisation::E", 4 },
        { "zel::enums::Scan::SignalReprocessing::E", 2 },
        { "zel::enums::Scan::SignalRectification::E", 4 },
        { "zel::enums::Scan::Type::E", 4 },
        { "zel::enums::Scan::UserType::E", 7 },
        { "zel::enums::Scan::CurveType::E", 4 },
        { "zel::enums::Scan::Smoothing::E", 4 },
        { "zel::enums::WaveMode::E", 2 },
        { "zel::enums::Scan::Averaging::E", 6 },
        { "zel::enums::Part::Stream::E", 2 },
        { "zel::enums::Part::Geometry::E", 3 },
        { "zel::enums::Weld::BevelLocation::E", 4 },
        { "zel::enums::Weld::Type::E", 7 },
        { "zel::enums::Weld::Direction::E", 3 },
        { "zel::enums::Probe::ElementLayout::E", 8 },
        { "zel::enums::Probe::SlavePositionMode::E", 2 },
        { "zel::enums::Probe::Class::E", 5 },
        { "zel::enums::Probe::Shape::E", 3 },
        { "zel::enums::Probe::UserType::E", 5 },
        { "zel::enums::Probe::Connector::E", 5 },
        { "zel::enums::Probe::PulseType::E", 2 },
        { "zel::enums::Wedge::ContactSurface::E", 5 },
        { "zel::enums::Wedge::Type::E", 3 },
        { "zel::enums::Prefs::DateFormat::E", 3 },
        { "zel::enums::Prefs::ReportType::E", 2 },
        { "zel::enums::Prefs::UnitSystem::E", 2 },
        { "zel::enums::Prefs::BrowserOrder::E", 4 },
        { "zel::enums::Prefs::BrowserFilter::E", 12 },
        { "zel::enums::Prefs::CsvExportMode::E", 2 },
        { "zel::enums::Prefs::NameGeneration::E", 3 },
        { "zel::enums::Prefs::AScanDisplayRange::E", 3 },
        { "zel::enums::Prefs::Language::E", 10 },
        { "zel::enums::Prefs::UIPalette::E", 2 },
        { "zel::enums::Encoder::Type::E", 3 },
        { "zel::enums::Encoder::Setup::E", 3 },
        { "zel::enums::Encoder::AxisId::E", 2 },
        { "zel::enums::Encoder::Trigger::E", 2 },
        { "zel::enums::Encoder::Coverage::E", 2 },
        { "zel::enums::wizard::ReferenceType::E", 3 },
        { "zel::enums::wizard::TcgWizardType::E", 3 },
    };
    // Catches an instance that was added without an entry in the table. The loop catches the
    // reverse, so together they require the same set of names.
    ASSERT_EQ(facts.size(), expected.size());
    for (const auto& [name, count] : expected) {
        SCOPED_TRACE(name);
        const auto it = facts.find(name);
        // Ends the test before the end iterator could be dereferenced.
        ASSERT_NE(it, facts.end());
        EXPECT_EQ(it->second.count, count);
        EXPECT_TRUE(it->second.choiceValuesInOrder);
        EXPECT_TRUE(it->second.limitsOk);
        // Goes from the name back to the metatype id and from there to the registered texts, so
        // the registration is tested along with the leaf.
        const QStringList* table = enums::registeredStrings(QMetaType::type(name.c_str()));
        ASSERT_NE(table, nullptr);
        // A text table may be longer than the count, so only its first part is compared.
        EXPECT_EQ(it->second.choiceNames, table->mid(0, count));
    }
    // A few tables in full, as the documents store them.
    EXPECT_EQ(facts["zel::enums::Scan::SubSampling::E"].choiceNames,
        (QStringList { "1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:128", "Auto" }));
    // The subscript would add an empty entry for an unknown name, but the loop above has already
    // required these names to be there.
    EXPECT_EQ(facts["zel::enums::Prefs::Language::E"].choiceNames,
        (QStringList { "English", "Chinese", "French", "German", "Hungarian", "Italian", "Portuguese",
            "Slovak", "Spanish", "Russian" }));
    EXPECT_EQ(facts["zel::enums::Scan::Averaging::E"].choiceNames,
        (QStringList { "Disabled", "over 2", "over 4", "over 8", "over 16", "over 32" }));
}

} // namespace
