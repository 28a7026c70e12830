/*
 * Checks the layouts stored in the resources under :/layouts against the names of the folders that
 * hold them. builtinFiles groups the paths by folder and mixOf turns a folder name into scan
 * counts. The tests compare these counts with the profile of each loaded document, or pass them
 * through filterOf to YLayoutFilter and compare what it offers with the folder's files. A last
 * test looks for layouts of one folder that show the same views. The total of 256 is expected in
 * two tests, so adding or removing a layout means changing both.
 */
#include "layouttestsupport.h"

#include "layout/ylayoutfilter.h"

#include "enums/viewenums.h"

#include "ylib/logger.h"

#include <QDirIterator>
#include <QMap>
#include <QSet>
#include <QRegularExpression>

using namespace layouttest;
using Filter = YLayoutFilter::Filter;

namespace {

// Scan counts by kind; a kind that the folder name leaves out stays 0.
struct Mix
{
    int pa = 0;
    int conv = 0;
    int tofd = 0;
};

Mix mixOf(const QString& folder)
{
    Mix mix;
    // One digit and one kind per piece, anchored at both ends: "2pa_1conv_1tofd" splits into three
    // pieces and gives pa 2, conv 1, tofd 1.
    const QRegularExpression part(QStringLiteral("^(\\d)(pa|conv|tofd)$"));
    for (const QString& piece : folder.split(QLatin1Char('_'))) {
        const QRegularExpressionMatch m = part.match(piece);
        EXPECT_TRUE(m.hasMatch()) << folder.toStdString();
        // The nested conditional below yields the member itself, not its value, so the count is
        // assigned to the field that the suffix picks.
        const int n = m.captured(1).toInt();
        (m.captured(2) == QLatin1String("pa") ? mix.pa : m.captured(2) == QLatin1String("conv") ? mix.conv : mix.tofd) = n;
    }
    return mix;
}

// A configuration of that mix; PA scans sectorial or linear.
Filter filterOf(const Mix& mix, bool linear, int encoderSetup, bool analysis, bool zeroDegree)
{
    Filter f;
    // The codes match those the first test counts by: 0 and 1 are PA, 2 is conv, 3 is tofd. Two PA
    // and one tofd with linear set give 1, 1, 3 and a scan count of 3.
    for (int i = 0; i < mix.pa; ++i)
        f.scanTypes << (linear ? 1 : 0);
    for (int i = 0; i < mix.conv; ++i)
        f.scanTypes << 2;
    for (int i = 0; i < mix.tofd; ++i)
        f.scanTypes << 3;
    f.scanCount = f.scanTypes.size();
    // The kind follows from the number of scans, as the first test also expects of the documents
    // themselves.
    f.type = f.scanCount == 1 ? SingleScanLayout : MultiScanLayout;
    f.encoderSetup = encoderSetup;
    f.dScanAllowed = encoderSetup == 2;
    f.analysis = analysis;
    f.zeroDegreeBeam = zeroDegree;
    return f;
}

// The key is just the name of the directory directly above the file; folders come out sorted, and
// a folder without XML files has no entry.
QMap<QString, QStringList> builtinFiles()
{
    QMap<QString, QStringList> byFolder;
    QDirIterator it(QStringLiteral(":/layouts"), { QStringLiteral("*.xml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        byFolder[QFileInfo(path).dir().dirName()] << path;
    }
    return byFolder;
}

TEST(BuiltinLayouts, EveryLayoutLoadsCleanlyAndFitsItsMix)
{
    zel::logger::init();
    zel::logger::setLevel(zel::logger::LevelWarn);
    const QMap<QString, QStringList> byFolder = builtinFiles();
    int count = 0;
    // Declared outside both loops, so a layout name has to be unique across all folders and not
    // just within its own.
    QSet<QString> names;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        const Mix mix = mixOf(it.key());
        for (const QString& path : it.value()) {
            SCOPED_TRACE(path.toStdString());
            ++count;
            // Anything the load writes to stderr between here and GetCapturedStderr fails the
            // layout, even when the document itself loads.
            testing::internal::CaptureStderr();
            YLayoutDoc doc;
            doc.load(path);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string());
            EXPECT_TRUE(doc.isSingleSheetLayout());
            EXPECT_FALSE(doc.mName.isEmpty());
            EXPECT_FALSE(doc.mDesc.isEmpty());
            EXPECT_FALSE(names.contains(doc.mName)) << doc.mName.toStdString();
            names.insert(doc.mName);

            const int scans = mix.pa + mix.conv + mix.tofd;
            const QByteArray bytes = fileBytes(path);
            EXPECT_EQ(doc.mKind, scans == 1 ? SingleScanLayout : MultiScanLayout);
            // Searched in the raw bytes, because a loaded view has a scanId field whether or not
            // the file wrote the attribute.
            if (scans == 1) {
                EXPECT_FALSE(bytes.contains("scanid"));
            }
            for (const StViewInfo* v : doc.mWindows[0][0].views) {
                if (v->className == QLatin1String("LayoutItemModel3D")) {
                    const QDomElement options = v->options.documentElement();
                    EXPECT_EQ(options.firstChildElement(QStringLiteral("displayMode")).attribute(QStringLiteral("leafValue")),
                              QStringLiteral("Overall View"));
                    // The element's presence is checked first: a missing element has no attributes
                    // either, so the next check alone would pass without it.
                    EXPECT_FALSE(options.firstChildElement(QStringLiteral("beamIndex")).isNull());
                    EXPECT_FALSE(options.firstChildElement(QStringLiteral("beamIndex")).hasAttribute(QStringLiteral("leafValue")));
                }
            }
            // The XML is parsed a second time on its own to see which attributes are really
            // written. The loop condition skips single-scan layouts, which must not carry scanid.
            QDomDocument dom;
            dom.setContent(bytes);
            const QDomNodeList views = dom.elementsByTagName(QStringLiteral("view"));
            for (int i = 0; i < views.size() && scans > 1; ++i) {
                const QDomElement v = views.at(i).toElement();
                if (v.attribute(QStringLiteral("class")) == QLatin1String("YViewFrame")) {
                    EXPECT_TRUE(v.hasAttribute(QStringLiteral("scanid")));
                }
            }

            // The profile is the folder's mix.
            int pa = 0, conv = 0, tofd = 0;
            ASSERT_EQ(doc.mConfigs[0].scanCount, scans);
            // Iterating yields the stored types, not their keys. Types 0, 1, 2, 3 would count as
            // pa 2, conv 1, tofd 1.
            for (int type : doc.mConfigs[0].scanTypes)
                ++(type <= 1 ? pa : type == 2 ? conv : tofd);
            EXPECT_EQ(pa, mix.pa);
            EXPECT_EQ(conv, mix.conv);
            EXPECT_EQ(tofd, mix.tofd);

            // Read, write, read: the same document.
            YLayoutDoc again;
            again.loadFromByteArray(doc.toByteArray());
            EXPECT_EQ(describe(again), describe(doc));
        }
    }
    EXPECT_EQ(count, 256);
    // A file moved to another folder leaves the total unchanged, so some folders are also required
    // by name.
    for (const char* folder : { "1pa", "6pa", "1conv", "2conv", "1tofd", "2tofd", "2pa_1conv_1tofd", "2pa_1conv",
             "1pa_1tofd", "4pa_2conv" })
        EXPECT_TRUE(byFolder.contains(QString::fromLatin1(folder))) << folder;
}

TEST(BuiltinLayouts, EachFolderServesItsMixOnly)
{
    const QMap<QString, QStringList> byFolder = builtinFiles();
    YLayoutFilter filter(QStringLiteral(":/layouts"));
    EXPECT_EQ(filter.entries().size(), 256);
    QMap<QString, QSet<QString>> selected;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const Mix mix = mixOf(it.key());
        QSet<QString> offered;
        // A filter from filterOf makes its PA scans either all sectorial or all linear, so the
        // folder's files are gathered over both passes. For a mix without PA the passes are
        // identical and the set absorbs the repeats.
        for (const bool linear : { false, true }) {
            filter.filter(filterOf(mix, linear, 2, true, true));
            for (const YLayoutDoc& doc : filter.filteredLayouts())
                offered.insert(doc.mFileName);
        }
        // Every file of the folder, and none of another.
        QSet<QString> expected;
        for (const QString& path : it.value())
            expected.insert(path);
        // Set equality covers missing and foreign files at once. It needs mFileName to hold the
        // same resource path that the directory iterator returned.
        EXPECT_EQ(offered, expected);

        // A plain configuration: time-based, live, sectorial, no 0 degree beam.
        filter.filter(filterOf(mix, false, 0, false, false));
        EXPECT_FALSE(filter.filteredLayouts().isEmpty());
        // The slashes on both sides make the whole folder name match; a bare "1pa" would also be
        // found in "1pa_1tofd".
        for (const YLayoutDoc& doc : filter.filteredLayouts())
            EXPECT_TRUE(doc.mFileName.contains(QLatin1Char('/') + it.key() + QLatin1Char('/')));
    }
}

// Two layouts of one folder never show the same: the views, the cursors
// each owns and which cursor each follows, with a B-scan shown as the
// D-scan it becomes. Only the arrangement of the panes may not tell them
// apart.
TEST(BuiltinLayouts, NoTwoLayoutsOfAMixShowTheSame)
{
    using VT = zel::enums::View2dType;
    const QMap<QString, QStringList> byFolder = builtinFiles();
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Started anew for each folder, so layouts of different mixes may show the same views.
        QMap<QString, QString> seen;
        for (const QString& path : it.value()) {
            YLayoutDoc doc;
            doc.load(path);
            QStringList views;
            for (const StViewInfo* v : doc.mWindows[0][0].views) {
                // Two layouts that differ only in having a B-scan where the other has a D-scan get
                // the same text here, and so fail.
                const int shown = v->subType == VT::BScan || v->subType == VT::BScanCorrected ? int(VT::DScan)
                                                                                               : v->subType;
                // Cursor types keep their order within the view, so the same types in another
                // order count as a difference.
                QStringList cursors;
                for (const StCursorInfo* c : v->cursors)
                    cursors << QString::number(c->type);
                views << QStringLiteral("%1 %2 [%3] %4")
                             .arg(v->className)
                             .arg(shown)
                             .arg(cursors.join(QLatin1Char(',')))
                             .arg(v->noDataCursor ? QStringLiteral("-") : QStringLiteral("follows"));
            }
            // Sorting removes the order of the views in the file, so two layouts with the same
            // views listed differently still collide.
            views.sort();
            const QString shows = views.join(QLatin1Char('|'));
            EXPECT_FALSE(seen.contains(shows)) << doc.mName.toStdString() << " shows what "
                                               << seen.value(shows).toStdString() << " shows";
            seen.insert(shows, doc.mName);
        }
    }
}

} // namespace
