/*
 * Feeds mangled names, both literal and taken from typeid, to demangledName and compares the
 * readable text it returns. The flag decides whether the program's own outer namespace stays in
 * the result, at each nesting depth. Input that is no complete type name must give an empty string
 * and not a partial one.
 */
#include "ylib/demangledname.h"

#include <gmock/gmock.h>

#include <bitset>
#include <map>

namespace zel {
namespace param {
class Param;
template <typename T> class LeafT;
} // namespace param
namespace datatype {
class Length;
}
namespace enums {
namespace Color {
// The fixed underlying type makes this declaration a complete type, so typeid accepts it without
// any enumerators.
enum E : int {};
}
} // namespace enums
} // namespace zel

namespace {

TEST(DemangledName, GivesTheReadableNameWithOrWithoutTheNamespace)
{
    struct Case
    {
        const char* mangled;
        bool keepNamespace;
        const char* expected;
    };
    const Case cases[] = {
        { "N3zel5param5ParamE", false, "param::Param" },
        { "N3zel5param5ParamE", true, "zel::param::Param" },
        { "N3zel5param5LeafTINS_8datatype6LengthEEE", false, "param::LeafT<datatype::Length>" },
        { "N3zel5param5LeafTINS_8datatype6LengthEEE", true, "zel::param::LeafT<zel::datatype::Length>" },
        // Nested templates lose every "zel::"; other namespaces stay.
        { "St3mapIN3zel5param5LeafTINS0_8datatype6LengthEEES5_St4lessIS5_ESaISt4pairIKS5_S5_EEE", false,
            "std::map<param::LeafT<datatype::Length>, param::LeafT<datatype::Length>, "
            "std::less<param::LeafT<datatype::Length> >, "
            "std::allocator<std::pair<param::LeafT<datatype::Length> const, param::LeafT<datatype::Length> > "
            "> >" },
        { "i", false, "int" },
        { "N3zel5enums5Color1EE", true, "zel::enums::Color::E" },
        // Not a mangled type name.
        { "N3zel5param", false, "" },
        { "", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mangled);
        // Qt treats a null and an empty QString as equal, so the rows that expect "" accept
        // either.
        EXPECT_EQ(zel::demangledName(c.mangled, c.keepNamespace), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(zel::demangledName(nullptr, false), QString());
}

TEST(DemangledName, WorksFromRunTimeTypeInformation)
{
    using Leaf = zel::param::LeafT<zel::datatype::Length>;
    // typeid needs a complete class but accepts a pointer to an incomplete one, hence Leaf* and
    // the trailing star.
    EXPECT_EQ(
        zel::demangledName(typeid(Leaf*).name(), false), QStringLiteral("param::LeafT<datatype::Length>*"));
    EXPECT_EQ(zel::demangledName<zel::enums::Color::E>(true), QStringLiteral("zel::enums::Color::E"));
    // The demangler writes the literal's type as a suffix: std::size_t is unsigned long here, so
    // 128 reads 128ul.
    EXPECT_EQ(zel::demangledName<std::bitset<128>>(), QStringLiteral("std::bitset<128ul>"));
}

} // namespace
