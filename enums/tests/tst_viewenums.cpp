/*
 * Checks the tables and small helpers of viewenums.h and viewtypexmlnames.h against plain numbers
 * and literals, so that a moved enumerator or a changed layout name makes a test fail. The name
 * tests run both ways: from the accepted names to a type, then from a type through its written
 * name back into the same hash. The set of types gathered from the hash ties the two directions
 * together. The ruler and written-name tests also step past the ends of their tables.
 */
#include "enums/viewenums.h"
#include "enums/viewtypexmlnames.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace zel::enums;

TEST(ViewTypeTags, oneTagPerViewType)
{
    // The position is the view type number: entry 14, "TOP", belongs to View2dType::Top.
    const char* const tags[]
        = { "S/L", "A", "B", "B", "BLog", "BLog", "BLog", "C", "D", "S/L", "CF", "CCF", "CFL", "CSL", "TOP",
              "SIDE", "END", "NCSL", "B", "C", "END", "TOP", "D", "T", "B", "C", "D", "T", "TOP", "END", "A",
              "T", "", "", "", "", "MC", "MTOP", "MEND", "MSIDE", "MC", "MTOP", "MEND", "ACG", "TCG", "WD" };
    ASSERT_EQ(viewTypeTags.size(), 46);
    for (int i = 0; i < 46; ++i) {
        SCOPED_TRACE(View2dType::strings.at(i).toStdString());
        // A lookup of a missing key gives an empty string, so presence is asserted before the text
        // is compared.
        ASSERT_TRUE(viewTypeTags.contains(i));
        EXPECT_EQ(viewTypeTags.value(i), QString::fromLatin1(tags[i]));
    }
}

TEST(ViewTypeXmlKeys, layoutNamesSelectViewTypes)
{
    struct Case
    {
        const char* name;
        int type;
    };
    // Aliases share a number; the first five names, for example, lead to type 0.
    const Case cases[] = { { "s", 0 }, { "sscan", 0 }, { "l", 0 }, { "lscan", 0 }, { "slscan", 0 },
        { "a", 1 }, { "ascan", 1 }, { "b", 2 }, { "bscan", 2 }, { "bscanc", 3 }, { "bcorrected", 3 },
        { "bscancorrected", 3 }, { "correctedbscan", 3 }, { "thicknessbscan", 4 }, { "thicknessbscanenc", 6 },
        { "c", 7 }, { "cscan", 7 }, { "d", 8 }, { "dscan", 8 }, { "top", 14 }, { "topview", 14 },
        { "side", 15 }, { "sideview", 15 }, { "end", 16 }, { "endview", 16 }, { "ncs", 17 },
        { "ncsscan", 17 }, { "notcorrectedsscan", 17 }, { "noncorrectedsscan", 17 }, { "scrtop", 19 },
        { "scrollingtop", 19 }, { "scrdscan", 22 }, { "scrollingdscan", 22 }, { "mono", 30 },
        { "monoelement", 30 }, { "conventional", 30 }, { "conventionalview", 30 }, { "tofd", 31 },
        { "tofdview", 31 }, { "timeofflightdiffraction", 31 }, { "mergedcscan", 36 }, { "mergedtopview", 37 },
        { "acgcurveview", 43 }, { "tcgcalibcurveview", 44 }, { "wedgedelaycurveview", 45 } };
    // Together with the loop this makes the list exact: the listed names differ, so an equal size
    // leaves no room for a name that is not listed.
    EXPECT_EQ(viewTypeXmlKeys.size(), int(sizeof(cases) / sizeof(cases[0])));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // value() returns 0 for a missing key, which is also the number of SLScan, so a lost
        // "sscan" would otherwise go unnoticed.
        ASSERT_TRUE(viewTypeXmlKeys.contains(QString::fromLatin1(c.name)));
        EXPECT_EQ(viewTypeXmlKeys.value(QString::fromLatin1(c.name)), c.type);
    }
    // Readers look names up lower-cased.
    EXPECT_EQ(viewTypeXmlKeys.value(QStringLiteral("ThicknessBScan").toLower(), -1), 4);
    EXPECT_EQ(viewTypeXmlKeys.value(QStringLiteral("Conventional").toLower(), -1), 30);
    // The comparison is case-sensitive: a reader that skips toLower() finds nothing.
    EXPECT_FALSE(viewTypeXmlKeys.contains(QStringLiteral("ThicknessBScan")));
}

TEST(ViewTypeXmlKeys, viewTypesWithoutLayoutName)
{
    // A set folds the aliases, leaving one entry per type that has a name.
    QSet<int> named;
    for (auto it = viewTypeXmlKeys.cbegin(); it != viewTypeXmlKeys.cend(); ++it)
        named.insert(it.value());
    const int unnamed[] = { 5, 9, 10, 11, 12, 13, 18, 20, 21, 23, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35, 38,
        39, 40, 41, 42 };
    for (int type : unnamed)
        EXPECT_FALSE(named.contains(type)) << type;
    // 25 types have no name, so 46 - 25 = 21 distinct types must remain.
    EXPECT_EQ(named.size(), 46 - int(sizeof(unnamed) / sizeof(unnamed[0])));
}

TEST(ViewTypeXmlKeys, oneWrittenNamePerNamedType)
{
    QSet<int> named;
    for (auto it = viewTypeXmlKeys.cbegin(); it != viewTypeXmlKeys.cend(); ++it)
        named.insert(it.value());
    // The range runs one step past both ends, because the function takes a plain int.
    for (int type = -1; type <= 46; ++type) {
        SCOPED_TRACE(type);
        const QString name = viewTypeXmlName(type);
        // A type has a written name exactly when some layout name leads to it.
        EXPECT_EQ(name.isEmpty(), !named.contains(type));
        if (!name.isEmpty()) {
            // The default of -1 keeps a missing key from passing as type 0.
            EXPECT_EQ(viewTypeXmlKeys.value(name, -1), type);
        }
    }
    EXPECT_EQ(viewTypeXmlName(0), QStringLiteral("sscan"));
    EXPECT_EQ(viewTypeXmlName(6), QStringLiteral("thicknessbscanenc"));
    for (int mode = -1; mode <= 7; ++mode) {
        SCOPED_TRACE(mode);
        const QString name = model3dXmlName(mode);
        EXPECT_EQ(name.isEmpty(), mode < 0 || mode > 6);
        if (!name.isEmpty()) {
            EXPECT_EQ(model3dXmlKeys.value(name, -1), mode);
        }
    }
    EXPECT_EQ(model3dXmlName(1), QStringLiteral("probe"));
}

TEST(Model3dXmlKeys, layoutNamesSelectDisplayModes)
{
    struct Case
    {
        const char* name;
        int mode;
    };
    const Case cases[] = { { "wedge", 0 }, { "probe", 1 }, { "element", 1 }, { "top", 2 }, { "beam", 3 },
        { "part", 4 }, { "geometry", 5 }, { "overall", 6 } };
    EXPECT_EQ(model3dXmlKeys.size(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model3dXmlKeys.value(QString::fromLatin1(c.name), -1), c.mode);
    }
}

TEST(RulerSides, flagsPerChoice)
{
    // Indexed by the number of the choice; entry 5 is top 4 plus left 1, and the last is 1 + 2 + 4
    // + 8 = 15.
    const int sides[] = { 0, 4, 8, 1, 2, 5, 6, 9, 10, 12, 3, 15 };
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(viewoptions::Rulers::strings.at(v).toStdString());
        EXPECT_EQ(viewoptions::rulerSides(static_cast<viewoptions::Rulers::E>(v)), sides[v]);
    }
    for (int v : { 12, 13, -1, 1000 })
        EXPECT_EQ(viewoptions::rulerSides(static_cast<viewoptions::Rulers::E>(v)), 0) << v;
}

namespace {

// isAmplitudeMode asks nothing of its argument but a value() method, so this small struct is
// enough to test it.
struct FakeDepthAmplitudeLeaf
{
    viewoptions::DepthAmplitude::Value value() const { return mValue; }
    viewoptions::DepthAmplitude::Value mValue;
};

} // namespace

TEST(IsAmplitudeMode, onlyAmplitudeMode)
{
    EXPECT_TRUE(
        viewoptions::isAmplitudeMode(FakeDepthAmplitudeLeaf { viewoptions::DepthAmplitude::AmplitudeMode }));
    EXPECT_FALSE(
        viewoptions::isAmplitudeMode(FakeDepthAmplitudeLeaf { viewoptions::DepthAmplitude::DepthMode }));
}
