/*
 * Checks what loading makes of a layout document: the order of its views, its kind, and the number
 * and types of its scans. Most tests put short view elements into a row, parse the text with
 * fromText and compare the resulting records; the order tests reduce a sheet to its sub-types
 * first. The workspace test loads a data file instead, and one case calls validate directly on a
 * document altered after parsing.
 */
#include "layouttestsupport.h"

using namespace layouttest;

namespace {

// The row takes the full height, and callers choose view widths that add up to 100, such as four
// of 25 or five of 20.
QString row(const QString& views)
{
    return inSheet(QStringLiteral("<row height=\"100\">%1</row>").arg(views));
}

// Reads the first sheet of the first window without a check, so the document must have one.
QList<int> types(const YLayoutDoc& doc)
{
    QList<int> result;
    for (const StViewInfo* v : doc.mWindows[0][0].views)
        result << v->subType;
    return result;
}

TEST(LayoutValidation, ViewsFollowTheirCursors)
{
    const YLayoutDoc doc = fromText(row(QStringLiteral(
        "<view type=\"sscan\" width=\"25\"><cursor type=\"angular\" id=\"1\"/></view>"
        "<view type=\"ascan\" width=\"25\" datacursor=\"1\"><cursor type=\"gate\" id=\"2\"/></view>"
        "<view type=\"bscan\" width=\"25\" datacursor=\"1\"/>"
        "<view type=\"cscan\" width=\"25\" datacursor=\"2\"/>")));
    EXPECT_EQ(doc.mKind, SingleScanLayout);
    EXPECT_EQ(doc.mConfigs[0].scanCount, 1);
    EXPECT_EQ(doc.mConfigs[0].scanTypes, (QHash<int, int> { { 0, 0 } }));
    // The s view releases a and b. Placing a releases c at once, so c (7) goes ahead of b (2)
    // although b stands earlier in the file.
    EXPECT_EQ(types(doc), (QList<int> { 0, 1, 7, 2 }));

    // Views released by a start view come before the next start view.
    const YLayoutDoc starts = fromText(row(QStringLiteral(
        "<view type=\"s\" width=\"25\"><cursor type=\"angular\" id=\"1\"/></view>"
        "<view type=\"end\" width=\"25\"/>"
        "<view type=\"a\" width=\"25\" datacursor=\"1\"/>"
        "<view type=\"b\" width=\"25\" datacursor=\"1\"/>")));
    // The end view is second in the file but last here: it has no master, so it starts a chain of
    // its own and waits until the chain of the s view is finished.
    EXPECT_EQ(types(starts), (QList<int> { 0, 1, 2, 16 }));

    // Two masters, both later in the file: the view comes after both.
    const YLayoutDoc twoMasters = fromText(row(QStringLiteral(
        "<view type=\"c\" width=\"25\" datacursor=\"1\" referencecursor=\"2\"/>"
        "<view type=\"s\" width=\"25\"><cursor type=\"angular\" id=\"1\"/></view>"
        "<view type=\"top\" width=\"25\"/>"
        "<view type=\"a\" width=\"25\" datacursor=\"1\"><cursor type=\"gate\" id=\"2\"/></view>")));
    // The c view stands first but is held back until a, the second of its masters, is placed. It
    // then still goes ahead of top, which starts a new chain.
    EXPECT_EQ(types(twoMasters), (QList<int> { 0, 1, 7, 14 }));

    // A view whose only master is its reference cursor waits for it too.
    const YLayoutDoc referenceOnly = fromText(row(QStringLiteral(
        "<view type=\"b\" width=\"50\" referencecursor=\"1\"/>"
        "<view type=\"s\" width=\"50\"><cursor type=\"angular\" id=\"1\"/></view>")));
    EXPECT_EQ(types(referenceOnly), (QList<int> { 0, 2 }));
}

TEST(LayoutValidation, KindsAndScans)
{
    QString five;
    for (int i = 0; i < 5; ++i)
        five += QStringLiteral("<view type=\"sscan\" scanid=\"%1\" width=\"20\"/>").arg(i);
    const YLayoutDoc multi = fromText(row(five));
    EXPECT_EQ(multi.mKind, MultiScanLayout);
    EXPECT_EQ(multi.mConfigs[0].scanCount, 5);
    // The fallback of -1 tells a scan that is absent from one whose type is 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(multi.mConfigs[0].scanTypes.value(i, -1), 0) << i;

    const YLayoutDoc same = fromText(row(QStringLiteral(
        "<view type=\"s\" scanid=\"3\" width=\"50\"/><view type=\"a\" scanid=\"3\" width=\"50\"/>")));
    // What counts is the number of different scans, not of views. With one scan the layout is a
    // single-scan one and the id 3 is replaced by 0.
    EXPECT_EQ(same.mKind, SingleScanLayout);
    EXPECT_EQ(same.mWindows[0][0].views[0]->scanId, 0);
    EXPECT_EQ(same.mWindows[0][0].views[1]->scanId, 0);

    const YLayoutDoc only3d
        = fromText(inSheet(QStringLiteral("<view class=\"LayoutItemModel3D\" type=\"overall\" width=\"100\"/>")));
    // A sheet with nothing but a 3D model counts no scan, yet it is not a single-scan layout.
    EXPECT_EQ(only3d.mKind, MultiScanLayout);
    EXPECT_EQ(only3d.mConfigs[0].scanCount, 0);

    const YLayoutDoc kinds = fromText(row(QStringLiteral(
        "<view type=\"tofd\" scanid=\"0\" width=\"25\"/><view type=\"conventional\" scanid=\"0\" width=\"25\"/>"
        "<view type=\"a\" scanid=\"1\" width=\"25\"/><view type=\"ncs\" scanid=\"2\" width=\"25\"/>")));
    // Scan 0 has two views but one entry, since the types are kept per scan.
    EXPECT_EQ(kinds.mConfigs[0].scanTypes, (QHash<int, int> { { 0, 3 }, { 1, 2 }, { 2, 0 } }));

    // Records that only code can build.
    YLayoutDoc twoConfigs = fromText(row(QStringLiteral("<view type=\"s\" width=\"100\"/>")));
    // The parsed document has its one config, so the added one alone brings about the message.
    twoConfigs.mConfigs.append(StConfigFile());
    EXPECT_EQ(messageOf([&] { YXmlViewLayout().validate(twoConfigs); }),
              QStringLiteral("Layouts that are not workspaces must contain exactly ONE config."));
}

TEST(LayoutValidation, WorkspaceScansPerConfiguration)
{
    YLayoutDoc doc;
    doc.load(dataPath(QStringLiteral("workspace.xml")));
    EXPECT_EQ(doc.mKind, WorkspaceLayout);
    ASSERT_EQ(doc.mConfigs.size(), 2);
    EXPECT_EQ(doc.mConfigs[0].file, QStringLiteral("weld.utcfg"));
    EXPECT_EQ(doc.mConfigs[0].scanTypes, (QHash<int, int> { { 0, 0 } }));
    EXPECT_EQ(doc.mConfigs[1].scanTypes, (QHash<int, int> { { 1, 3 }, { -1, 2 } }));
    // Scan -1 is counted like a numbered one: the keys 1 and -1 give 2.
    EXPECT_EQ(doc.mConfigs[1].scanCount, 2);
    EXPECT_EQ(doc.mWindows.size(), 2);
    EXPECT_EQ(doc.mWindows[1][0].views[0]->configId, -1);
}

} // namespace
