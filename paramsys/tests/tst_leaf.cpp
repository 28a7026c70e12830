// The leaf base: displayed contents, text input from the interface, the value
// attributes of parameter XML, choices and traits records, the automatic point.
#include "paramsys/leafautopoint.h"
#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include "enums/catalogue.h"

#include <gmock/gmock.h>

using namespace zel;
using namespace zel::param;

namespace {

// A leaf that can be made not applicable.
class Switchable : public LeafT<datatype::Length>
{
public:
    using LeafT::LeafT;
    // A plain member: flipping it tells nobody, and the new state shows when isApplicable() is
    // next asked.
    bool applicable = true;
    // Both the flag and the base class must agree, so true here cannot make a leaf applicable that
    // the base rules out.
    bool isApplicable(const Param* child = nullptr) const override { return applicable && Param::isApplicable(child); }
};

} // namespace

TEST(LeafBase, ContentsStringPlacesTheUnit)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    // The leaves stand on the stack after root, so they are destroyed before their parent and root
    // never tries to delete them.
    LeafT<datatype::Length> length(&root, QStringLiteral("length"), datatype::Length(2.5));
    LeafT<datatype::Percent> percent(&root, QStringLiteral("percent"), datatype::Percent(80));
    LeafT<BaseType<bool>> flag(&root, QStringLiteral("flag"), true);
    LeafT<enums::Prefs::UnitSystem::Value> units(&root, QStringLiteral("units"));
    // Length has a blank before its unit and percent has none. The blank comes with the text of
    // unitToString(), so callers must not add one.
    EXPECT_EQ(length.contentsString(), length.valueString() + QStringLiteral(" mm"));
    EXPECT_EQ(percent.contentsString(), percent.valueString() + QStringLiteral("%"));
    EXPECT_EQ(flag.contentsString(), QStringLiteral("Yes"));
    EXPECT_EQ(units.contentsString(), QStringLiteral("Metric"));
    EXPECT_EQ(length.uiNamePlusContents(), length.uiNameShort() + QLatin1Char('\n') + length.contentsString());
    EXPECT_EQ(length.type(), Param::LEAF);
    EXPECT_EQ(Leaf::staticClassTag(), QStringLiteral("[QObject][Param][param::Leaf]"));
    EXPECT_EQ(unitToString(UnitMillimetre, true), QStringLiteral(" mm"));
    EXPECT_EQ(unitToString(UnitPercent, true), QStringLiteral("%"));
}

TEST(LeafBase, FromUiStringUsesChoiceNames)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    LeafT<BaseType<bool>> flag(&root, QStringLiteral("flag"), false);
    // The text is looked up among the choice names first: "Yes" is the name shown for true, so the
    // flag becomes true.
    flag.fromUiString(QStringLiteral("Yes"));
    EXPECT_TRUE(flag.value().value());
    LeafT<BaseType<QString>> text(&root, QStringLiteral("text"));
    text.fromUiString(QStringLiteral("free text")); // no choice of that name: the text itself
    EXPECT_EQ(text.value().value(), QStringLiteral("free text"));
}

TEST(LeafBase, XmlValueAttributes)
{
    Transaction guard;
    Param root(nullptr, QStringLiteral("root"));
    auto* leaf = new Switchable(&root, QStringLiteral("leaf"), datatype::Length(4));
    // A leaf that does not apply is left out of the normal document, while the debug document
    // writes its value and old value all the same.
    leaf->applicable = false;
    const ParamDoc normal(&root, ParamDoc::normal);
    EXPECT_FALSE(normal.toString().contains(QStringLiteral("leafValue")));
    const ParamDoc debug(&root, ParamDoc::debug);
    EXPECT_TRUE(debug.toString().contains(QStringLiteral("leafValue")));
    EXPECT_TRUE(debug.toString().contains(QStringLiteral("leafOldValue")));

    leaf->applicable = true;
    QDomDocument doc;
    doc.setContent(QStringLiteral("<leaf/>"));
    // An element without leafValue is no request to reset: the leaf keeps 4, and just the element
    // with the attribute moves it to 7.5.
    leaf->loadXml(doc.documentElement()); // no value: untouched
    EXPECT_DOUBLE_EQ(leaf->value().value(), 4.0);
    doc.setContent(QStringLiteral("<leaf leafValue=\"7.5\"/>"));
    leaf->loadXml(doc.documentElement());
    EXPECT_DOUBLE_EQ(leaf->value().value(), 7.5);
}

TEST(LeafBase, ChoiceListAndTraits)
{
    using Color = enums::Color;
    Leaf::ChoiceList list;
    list.append(Leaf::Choice(QStringLiteral("Red"), QVariant::fromValue(Color::Red)));
    list.append(Leaf::Choice(QStringLiteral("Blue"), QVariant::fromValue(Color::Blue)));
    EXPECT_EQ(list.indexOf(QVariant::fromValue(Color::Blue)), 1); // by the streamed bytes
    // Pink is not in the list. The result is a null string, which can be told from a choice whose
    // name is merely empty.
    EXPECT_EQ(list.nameOf(QVariant::fromValue(Color::Pink)), QString());
    EXPECT_TRUE(list.nameOf(QVariant::fromValue(Color::Pink)).isNull());
    EXPECT_EQ(list.valueOf(QStringLiteral("Red"), QVariant(3)), QVariant::fromValue(Color::Red));
    // Names are matched with case, so "red" misses "Red" and the second argument, 3, comes back.
    EXPECT_EQ(list.valueOf(QStringLiteral("red"), QVariant(3)), QVariant(3));
    EXPECT_EQ(Leaf::ChoiceList::fromSingle(QStringLiteral("one"), 1).indexOf(QVariant(1)), 0);

    const Leaf::Traits empty;
    // The record has its five places even when nothing was given. The minimum is an invalid
    // variant, and a precision that was not set reads as 0.
    ASSERT_EQ(empty.size(), 5);
    EXPECT_FALSE(empty.min().isValid());
    EXPECT_EQ(empty.precision().toInt(), 0);
    const Leaf::Traits traits(1.0, 9.0, 2.0, 0.5, 3);
    const QVariant carried = traits.toVariant();
    EXPECT_STREQ(carried.typeName(), "zel::param::Leaf::Traits");
    EXPECT_EQ(Leaf::Traits::fromVariant(carried), traits);
    // A variant of another type gives the empty record instead of an error, so a caller that must
    // know the difference has to check the type itself.
    EXPECT_EQ(Leaf::Traits::fromVariant(QVariant(5)), empty);
    EXPECT_EQ(Leaf::leafTypeText(Leaf::TypeRunTimeInput), QStringLiteral("RunTime-Input"));
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<Leaf::TypeE>()), "zel::param::Leaf::TypeE");
}

TEST(LeafBase, AutoPointFollowsItsCoordinates)
{
    Param root(nullptr, QStringLiteral("root"));
    LeafT<datatype::Length>* x;
    LeafAutoPoint* point;
    {
        Transaction guard;
        x = new LeafT<datatype::Length>(&root, QStringLiteral("x"), datatype::Length(1));
        auto* y = new LeafT<datatype::Length>(&root, QStringLiteral("y"), datatype::Length(2));
        auto* z = new LeafT<datatype::Length>(&root, QStringLiteral("z"), datatype::Length(3));
        // The point is handed the three leaves, not their values, so they have to exist first and
        // it can follow them later.
        point = new LeafAutoPoint(&root, QStringLiteral("position"), x, y, z, false);
    }
    Transaction guard;
    EXPECT_EQ(point->value(), datatype::Point3d(1, 2, 3));
    // The point itself is not written: changing x from 1 to 10 shows in its next read, within the
    // same transaction.
    x->setValue(datatype::Length(10));
    EXPECT_EQ(point->value(), datatype::Point3d(10, 2, 3));
}
