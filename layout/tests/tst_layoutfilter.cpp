/*
 * Writes a temporary folder of small layout files and checks what YLayoutFilter loads from it and
 * which layouts it selects for a scan configuration. The helpers build the XML and the filter
 * criteria; the fixture writes the files afresh before each of its tests. Selection has two steps:
 * the constructor loads the entries, then filter() works on them and filteredLayouts() holds the
 * result. The last test needs no folder and asks matchesDocument() directly about documents made
 * from text.
 */
#include "layouttestsupport.h"

#include "layout/ylayoutfilter.h"

#include <QDir>
#include <QTemporaryDir>

using namespace layouttest;
using Filter = YLayoutFilter::Filter;

namespace {

// The two-argument arg() fills both places in one pass, so a percent sign and digit inside name
// would not be taken for the place of the views.
QString layout(const QString& name, const QString& views)
{
    return QStringLiteral("<ViewLayout name=\"%1\" desc=\"\"><window><sheet><row height=\"100\">%2</row></sheet>"
                          "</window></ViewLayout>")
        .arg(name, views);
}

// A negative scan leaves the scanid attribute out altogether instead of writing -1, so view("s")
// and view("s", 0) are different input for the loader.
QString view(const char* type, int scan = -1)
{
    return scan < 0 ? QStringLiteral("<view type=\"%1\" width=\"10\"/>").arg(QLatin1String(type))
                    : QStringLiteral("<view type=\"%1\" scanid=\"%2\" width=\"10\"/>").arg(QLatin1String(type)).arg(scan);
}

// ASSERT_TRUE leaves only this function, which must therefore return void; the caller goes on
// after a failed open. The text is flushed when the QFile goes out of scope.
void write(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

Filter filterOf(const QVector<int>& scanTypes, int encoderSetup = 0, bool analysis = false, bool zero = false)
{
    Filter f;
    f.scanCount = scanTypes.size();
    // An empty list counts as multi-scan too, since 0 scans is not 1.
    f.type = f.scanCount == 1 ? SingleScanLayout : MultiScanLayout;
    f.scanTypes = scanTypes;
    f.encoderSetup = encoderSetup;
    // Setup 2 alone allows D-scans here, which is what lets S/D through in the two-axes case
    // below.
    f.dScanAllowed = encoderSetup == 2;
    f.analysis = analysis;
    f.zeroDegreeBeam = zero;
    return f;
}

QStringList names(const YLayoutFilter& filter)
{
    QStringList result;
    for (const YLayoutDoc& doc : filter.filteredLayouts())
        result << doc.mName;
    return result;
}

class LayoutFilterTest : public ::testing::Test
{
protected:
    // Two files carry the name S/A, one at the top and one in b, to check the order of equal
    // names. broken.xml, workspace.xml, deep/ignored.xml and notes.txt must not appear among the
    // entries; D.XML must, in spite of its upper-case extension.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        write(path("b/sa.xml"), layout(QStringLiteral("S/A"), view("sscan") + view("ascan")));
        write(path("b/sac.xml"), layout(QStringLiteral("S/A/C"), view("sscan") + view("ascan") + view("cscan")));
        write(path("a/D.XML"), layout(QStringLiteral("S/D"), view("sscan") + view("dscan")));
        write(path("a/merged.xml"), layout(QStringLiteral("Merged"), view("mergedtopview", 0) + view("s", 0) + view("s", 1)));
        write(path("a/thickness.xml"), layout(QStringLiteral("Thickness"), view("thicknessbscan") + view("a")));
        write(path("mix.xml"), layout(QStringLiteral("Mix"), view("s", 0) + view("s", 1) + view("conventional", 2)));
        write(path("same1.xml"), layout(QStringLiteral("S/A"), view("s") + view("b")));
        write(path("c/broken.xml"), QStringLiteral("<ViewLayout>"));
        write(path("c/workspace.xml"),
              QStringLiteral("<ViewLayout><ConfigFiles/><window><sheet>%1</sheet></window></ViewLayout>")
                  .arg(QStringLiteral("<view type=\"s\" width=\"1\" configid=\"-1\"/>")));
        write(path("c/far.xml"), layout(QStringLiteral("Far"), view("s", 0) + view("tofd", 40)));
        write(path("c/deep/ignored.xml"), layout(QStringLiteral("Deep"), view("s")));
        write(path("c/notes.txt"), layout(QStringLiteral("Text"), view("s")));
    }
    QString path(const char* name) const { return mDir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir mDir;
};

TEST_F(LayoutFilterTest, LoadsFilesOfTheFolderThenOfEachSubFolder)
{
    YLayoutFilter filter(mDir.path());
    QStringList loaded;
    for (const YLayoutFilter::LayoutEntry& e : filter.entries())
        loaded << QFileInfo(e.document.mFileName).fileName();
    // Files of the top folder come first, then those of a, b and c in turn. The indexes 0 and 7
    // used below depend on this order.
    EXPECT_EQ(loaded, (QStringList { "mix.xml", "same1.xml", "D.XML", "merged.xml", "thickness.xml", "sa.xml",
                                     "sac.xml", "far.xml" }));
    const YLayoutFilter::LayoutEntry& mix = filter.entries()[0];
    EXPECT_EQ(mix.scanCount, 3);
    EXPECT_EQ(mix.scanTypes, (QVector<int> { 0, 0, 2 }));
    // Scan ids outside the profile take no part.
    const YLayoutFilter::LayoutEntry& far = filter.entries()[7];
    EXPECT_EQ(far.scanTypes, (QVector<int> { 0, 2 }));

    // The braces are needed: with parentheses this line would declare a function.
    YLayoutFilter none { QString() };
    none.filter(filterOf({ 0 }));
    EXPECT_TRUE(none.entries().isEmpty());
    EXPECT_TRUE(none.filteredLayouts().isEmpty());
}

TEST_F(LayoutFilterTest, SelectsLayoutsTheConfigurationCanFeed)
{
    // One filter serves all the cases, so each call of filter() has to replace the result of the
    // call before.
    YLayoutFilter filter(mDir.path());
    struct Case
    {
        const char* what;
        Filter filter;
        QStringList expected;
    };
    // Scan kinds are 0 for sectorial, 1 for linear and 2 for conventional. The expected names are
    // in name order, not load order: with two axes the files load as S/A, S/D, S/A and come out as
    // S/A, S/A, S/D.
    const Case cases[] = {
        { "one sectorial", filterOf({ 0 }), { "S/A", "S/A" } },
        { "one linear", filterOf({ 1 }), { "S/A", "S/A", "S/A/C" } },
        { "one sectorial, two axes", filterOf({ 0 }, 2), { "S/A", "S/A", "S/D" } },
        { "scan axis only", filterOf({ 1 }, 1), { "S/A", "S/A", "S/A/C" } },
        { "zero degree beam", filterOf({ 2 }, 0, false, true), { "Thickness" } },
        { "no zero degree beam", filterOf({ 2 }), {} },
        { "two sectorial and a conventional", filterOf({ 0, 0, 2 }), { "Mix" } },
        { "linear and sectorial and a conventional", filterOf({ 1, 0, 2 }), { "Mix" } },
        { "merged, live", filterOf({ 1, 1 }, 2), {} },
        { "merged, recorded", filterOf({ 1, 1 }, 2, true), { "Merged" } },
        { "no scans", filterOf({}), {} },
        { "seven scans", filterOf({ 0, 1, 2, 3, 0, 1, 2 }), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        filter.filter(c.filter);
        EXPECT_EQ(names(filter), c.expected);
    }
    // Equal names: the later loaded first.
    filter.filter(filterOf({ 0 }));
    // same1.xml is entry 1 and sa.xml entry 5, so sa.xml has to come first.
    ASSERT_EQ(filter.filteredLayouts().size(), 2);
    EXPECT_TRUE(filter.filteredLayouts()[0].mFileName.endsWith(QLatin1String("b/sa.xml")));

    // The same scan list selected two layouts just above; the workspace type alone must empty the
    // result.
    Filter workspace = filterOf({ 0 });
    workspace.type = WorkspaceLayout;
    filter.filter(workspace);
    EXPECT_TRUE(filter.filteredLayouts().isEmpty());
}

TEST(LayoutFilter, PhasedArrayScansCountTogether)
{
    // L-scans have no written name: the record is built in code.
    YLayoutDoc doc = fromText(layout(QStringLiteral("Mix"), view("s", 0) + view("s", 1) + view("conventional", 2)));
    // Only the first two views change. The third stays conventional, so the layout needs two
    // phased-array scans and one conventional scan.
    for (int i = 0; i < 2; ++i)
        doc.mWindows[0][0].views[i]->subType = 9;
    EXPECT_TRUE(YLayoutFilter::matchesDocument(doc, filterOf({ 0, 0, 2 })));
    EXPECT_TRUE(YLayoutFilter::matchesDocument(doc, filterOf({ 1, 0, 2 })));
    // One phased-array scan with two conventional ones does not fit, nor does a configuration that
    // lacks the conventional scan.
    EXPECT_FALSE(YLayoutFilter::matchesDocument(doc, filterOf({ 0, 2, 2 })));
    EXPECT_FALSE(YLayoutFilter::matchesDocument(doc, filterOf({ 0, 0 })));

    // Only previewable documents match.
    YLayoutDoc twoSheets = doc;
    twoSheets.mWindows[0].append(twoSheets.mWindows[0][0]);
    EXPECT_FALSE(YLayoutFilter::matchesDocument(twoSheets, filterOf({ 0, 0, 2 })));

    // A configuration without scans matches layouts of no scan only.
    const YLayoutDoc model = fromText(inSheet(QStringLiteral("<view class=\"LayoutItemModel3D\" type=\"top\" width=\"1\"/>")));
    EXPECT_TRUE(YLayoutFilter::matchesDocument(model, filterOf({})));
    EXPECT_FALSE(YLayoutFilter::matchesDocument(doc, filterOf({})));
}

} // namespace
