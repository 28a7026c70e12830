// The frame parameter classes state their identity and texts in.
#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

namespace zel::test {

class Thickness : public param::LeafInput<datatype::Length>
{
public:
    using LeafInput::LeafInput;
    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Thickness, param::LeafInput<datatype::Length>)
ZEL_PARAM_VOCABULARY_DEFINE(Thickness, param::LeafInput<datatype::Length>, "Thickness", "Thickness", "",
                            "help/en/part_thickness.html", "")

// Derived from a class of the frame: keeps its base's texts where it states none.
class WallThickness : public Thickness
{
public:
    using Thickness::Thickness;
    ZEL_PARAM_CLASS_IDENTITY
    QString uiNameShort() const override;
};
ZEL_PARAM_CLASS_IDENTITY_DEFINE(WallThickness, Thickness)
ZEL_PARAM_TEXT(WallThickness, uiNameShort, "WallThickness", "Wall")

} // namespace zel::test

using namespace zel;

TEST(ClassIdentity, NamesTagsAndTextsAreFixed)
{
    param::Param root(nullptr, QStringLiteral("root"));
    param::Transaction guard;
    auto* thickness = new test::Thickness(&root, QStringLiteral("thickness"));
    auto* wall = new test::WallThickness(&root, QStringLiteral("wall"));

    EXPECT_EQ(thickness->className(), QStringLiteral("test::Thickness"));
    EXPECT_EQ(thickness->className(), thickness->className());
    EXPECT_FALSE(wall->className().contains(QStringLiteral("zel::")));
    EXPECT_EQ(thickness->classTag(),
              param::LeafInput<datatype::Length>::staticClassTag() + QStringLiteral("[test::Thickness]"));
    EXPECT_TRUE(wall->classTag().startsWith(thickness->classTag()));
    EXPECT_EQ(wall->classTag(), thickness->classTag() + QStringLiteral("[test::WallThickness]"));

    // A stated text, the short name standing in for a missing long name, and
    // the base's answers (the dictionary's, empty here) for missing help.
    EXPECT_EQ(thickness->uiNameShort(), QStringLiteral("Thickness"));
    EXPECT_EQ(thickness->uiNameLong(), QStringLiteral("Thickness"));
    EXPECT_EQ(thickness->uiNameAbbrev(), QStringLiteral("Thickness"));
    EXPECT_EQ(thickness->helpFile(), QStringLiteral("help/en/part_thickness.html"));
    EXPECT_EQ(thickness->helpString(), param::LeafInput<datatype::Length>(&root, QStringLiteral("plain")).helpString());

    EXPECT_EQ(wall->uiNameShort(), QStringLiteral("Wall"));
    EXPECT_EQ(wall->uiNameLong(), QStringLiteral("Wall")) << "its base's long name was the short one";
    EXPECT_EQ(wall->helpFile(), QStringLiteral("help/en/part_thickness.html"));
}
