/*
 * Checks that a YLayoutDoc turned into View Layout XML, in memory or on disk, reads back as the
 * same layout, and that a layout or target which cannot be written fails without harming the file
 * already there. Documents come from the fixture files, from withRoot and alternating, which build
 * split trees in code, or from row, which gives XML text to the reader. Tests then look at the
 * written XML through writtenSheet, or read it back and compare the describe texts. Views hang on
 * the split tree by uuid: a leaf node's pane is the view carrying the same uuid.
 */
#include "layouttestsupport.h"

#include "enums/catalogue.h"
#include "dorvutils/writefailure.h"
#include "testsupport/smallfilesystem.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cerrno>
#include <memory>
#include <unistd.h>

using namespace layouttest;

namespace {

// A bound workspace writes the config id of each view's file.
void bind(YLayoutDoc& doc)
{
    // Config i gets the name "file" plus i, so config 2 becomes "file2". The names differ from one
    // another, which lets a view's file name lead back to exactly one config.
    for (int i = 0; i < doc.mConfigs.size(); ++i)
        doc.mConfigs[i].fileName = QStringLiteral("file%1").arg(i);
    for (QVector<StSheetInfo>& window : doc.mWindows) {
        for (StSheetInfo& sheet : window) {
            for (StViewInfo* v : sheet.views) {
                // A negative configId means the view has no config and its fileName stays as it
                // was. Other values index mConfigs directly, so they must be below its size.
                if (v->configId >= 0)
                    v->fileName = doc.mConfigs[v->configId].fileName;
            }
        }
    }
}

TEST(ViewLayoutWriter, FixturesSurviveAWriteAndARead)
{
    QTemporaryDir dir;
    for (const char* name : { "legacy-spellings.xml", "workspace.xml", "multiscan.xml", "cursor-comment.xml" }) {
        SCOPED_TRACE(name);
        YLayoutDoc doc;
        doc.load(dataPath(QString::fromLatin1(name)));
        bind(doc);
        // Taken after bind and before the first write, so both round trips are held against the
        // state that was really written.
        const QString expected = describe(doc);

        // The two outputs differ in indentation: toByteArray indents by one space a level, save by
        // four. The window checks below depend on that, so raw bytes of the two cannot be compared
        // with each other.
        const QByteArray bytes = doc.toByteArray();
        EXPECT_TRUE(bytes.startsWith("<!DOCTYPE ViewLayout>\n<ViewLayout")) << bytes.left(60).toStdString();
        EXPECT_TRUE(bytes.contains("\n <window>"));
        YLayoutDoc fromBytes;
        fromBytes.loadFromByteArray(bytes);
        EXPECT_EQ(describe(fromBytes), expected);

        const QString path = dir.filePath(QString::fromLatin1(name));
        doc.save(path);
        // A successful save makes its path the document's file name; the failure test further down
        // relies on the name staying empty when save throws.
        EXPECT_EQ(doc.mFileName, path);
        EXPECT_TRUE(fileBytes(path).contains("\n    <window>"));
        YLayoutDoc fromFile;
        fromFile.load(path);
        EXPECT_EQ(describe(fromFile), expected);
    }
}

// A document of one sheet whose root is given.
YLayoutDoc withRoot(int direction, const QList<int>& sizes, int kind = SingleScanLayout)
{
    // With sizes, each becomes a child pane with its own view of subType 1; without sizes the root
    // itself is the leaf and gets one view of subType 0. Either way the one config makes configId
    // 0 a valid index.
    YLayoutDoc doc;
    doc.mKind = kind;
    doc.mConfigs.append(StConfigFile());
    doc.mWindows.append(QVector<StSheetInfo>(1));
    StSheetInfo& sheet = doc.mWindows[0][0];
    sheet.root.direction = direction;
    // The view is allocated here and handed to sheet.views as a raw pointer, so code that takes
    // one out of the list has to delete it, as the tests below do.
    const auto addView = [&](int uuid, int type) {
        auto* v = new StViewInfo;
        v->uuid = uuid;
        v->className = QStringLiteral("YViewFrame");
        v->subType = type;
        v->scanId = 0;
        v->configId = 0;
        sheet.views.append(v);
    };
    if (sizes.isEmpty()) {
        addView(sheet.root.uuid, 0);
        return doc;
    }
    for (int size : sizes) {
        StSplitChild child;
        child.size = size;
        // The view takes the uuid before the child is copied into the tree; the copy keeps that
        // uuid, and this is what ties pane and view together.
        addView(child.node.uuid, 1);
        sheet.root.children.push_back(child);
    }
    return doc;
}

// Returns the first sheet of the first window. QDom nodes are reference counted, so the element
// and what lies below it stay usable after the local document is gone.
QDomElement writtenSheet(const YLayoutDoc& doc)
{
    QDomDocument dom;
    dom.setContent(doc.toByteArray());
    return dom.documentElement().firstChildElement(QStringLiteral("window")).firstChildElement(QStringLiteral("sheet"));
}

// Tag and direction look crossed: panes stacked in rows sit in a "column" element and carry
// heights, while panes side by side sit in a "row" element and carry widths. The level itself
// states 100 for the other dimension.
TEST(ViewLayoutWriter, SplitLevelsAndSizes)
{
    const QDomElement rows = writtenSheet(withRoot(ROWS_DIR, { 60, 40 })).firstChildElement();
    EXPECT_EQ(rows.tagName(), QStringLiteral("column"));
    EXPECT_EQ(rows.attribute(QStringLiteral("width")), QStringLiteral("100"));
    EXPECT_EQ(rows.firstChildElement().attribute(QStringLiteral("height")), QStringLiteral("60"));
    EXPECT_EQ(rows.lastChildElement().attribute(QStringLiteral("height")), QStringLiteral("40"));
    // A single-scan layout leaves scanid out although the view has scanId 0; the multi-scan case
    // below writes it for the same value.
    EXPECT_FALSE(rows.firstChildElement().hasAttribute(QStringLiteral("scanid")));

    const QDomElement columns = writtenSheet(withRoot(COLUMNS_DIR, { 30, 70 })).firstChildElement();
    EXPECT_EQ(columns.tagName(), QStringLiteral("row"));
    EXPECT_EQ(columns.attribute(QStringLiteral("height")), QStringLiteral("100"));
    EXPECT_EQ(columns.lastChildElement().attribute(QStringLiteral("width")), QStringLiteral("70"));

    // A root without children needs no direction: the view is written directly under the sheet,
    // with no row or column around it.
    const QDomElement single = writtenSheet(withRoot(UNKNOWN_DIR, {})).firstChildElement();
    EXPECT_EQ(single.tagName(), QStringLiteral("view"));
    EXPECT_EQ(single.attribute(QStringLiteral("width")), QStringLiteral("100"));
    EXPECT_EQ(single.attribute(QStringLiteral("type")), QStringLiteral("sscan"));
    EXPECT_EQ(single.attribute(QStringLiteral("class")), QStringLiteral("YViewFrame"));

    const QDomElement multi = writtenSheet(withRoot(ROWS_DIR, { 50, 50 }, MultiScanLayout)).firstChildElement();
    EXPECT_EQ(multi.firstChildElement().attribute(QStringLiteral("scanid")), QStringLiteral("0"));
    EXPECT_EQ(multi.lastChildElement().attribute(QStringLiteral("scanid")), QStringLiteral("0"));
    EXPECT_EQ(multi.firstChildElement().attribute(QStringLiteral("type")), QStringLiteral("ascan"));

    // withRoot put a config into the document, yet a single-scan layout writes no ConfigFiles,
    // while an empty link list still leaves its empty element. Reading such text back must still
    // yield the single-scan kind.
    const QByteArray single1 = withRoot(UNKNOWN_DIR, {}).toByteArray();
    EXPECT_FALSE(single1.contains("ConfigFiles"));
    EXPECT_TRUE(single1.contains("<cursorlinks/>"));
    EXPECT_EQ(fromText(QString::fromUtf8(single1)).mKind, SingleScanLayout);
}

TEST(ViewLayoutWriter, FixedKeysForTypesCursorsAndAxes)
{
    YLayoutDoc doc = withRoot(UNKNOWN_DIR, {});
    StViewInfo* v = doc.mWindows[0][0].views[0];
    // Ids are 100 plus the type, giving 106, 109 and 110, so the links below can name these
    // cursors.
    for (int type : { 6, 9, 10 }) {
        auto* c = new StCursorInfo;
        c->type = type;
        c->id = 100 + type;
        v->cursors.append(c);
    }
    // The last number of a link is its axis. 3 is written as "Focal Law"; 12 has no proper name,
    // and its fallback text ending in "(BAD)" is written as it stands instead of making the write
    // fail.
    doc.mCursorLinks.append(new StCursorLink { 106, 0, 109, 0, 12 });
    doc.mCursorLinks.append(new StCursorLink { 106, 0, 110, 2, 3 });
    const QString text = QString::fromUtf8(doc.toByteArray());
    EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("type=\"box\""));
    EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("type=\"hyper\""));
    EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("type=\"frameextractor\""));
    EXPECT_THAT(text.toStdString(),
                ::testing::HasSubstr(QStringLiteral("axis=\"%1\"").arg(zel::enums::Axis::Value(12).toString()).toStdString()));
    EXPECT_THAT(text.toStdString(), ::testing::HasSubstr("axis=\"Focal Law\""));
    EXPECT_TRUE(zel::enums::Axis::Value(12).toString().endsWith(QLatin1String("(BAD)")));

    // The text for a subType depends on the view's class: 1 is "ascan" for YViewFrame but "probe"
    // for this one.
    YLayoutDoc model = withRoot(UNKNOWN_DIR, {});
    model.mWindows[0][0].views[0]->className = QStringLiteral("LayoutItemModel3D");
    model.mWindows[0][0].views[0]->subType = 1;
    EXPECT_EQ(writtenSheet(model).firstChildElement().attribute(QStringLiteral("type")), QStringLiteral("probe"));
}

TEST(ViewLayoutWriter, TypeTextsAndCursorKeysOfTheTables)
{
    struct Case
    {
        const char* text;
        const char* key;
    };
    // Normalizing lowers the case and drops hyphens and spaces, at the ends and inside: " S-Scan
    // Corrected " becomes "sscancorrected". Empty text stays empty.
    const Case texts[] = { { "Top-View", "topview" }, { " S-Scan Corrected ", "sscancorrected" }, { "", "" } };
    for (const Case& c : texts)
        EXPECT_EQ(YXmlViewLayout::normalizedKey(QString::fromLatin1(c.text)), QString::fromLatin1(c.key)) << c.text;
    // Numbers outside the table, below or above it, give an empty key and no exception.
    const std::pair<int, const char*> cursors[] = { { 6, "box" }, { 9, "hyper" }, { 10, "frameextractor" },
        { -1, "" }, { 10000, "" } };
    for (const auto& [type, key] : cursors)
        EXPECT_EQ(YXmlViewLayout::cursorTypeKey(type), QString::fromLatin1(key)) << type;
}

TEST(ViewLayoutWriter, WhatCannotBeWrittenFailsAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    // Known content is put at the target first, so that a failed save which truncated or replaced
    // the file would show up in the byte comparison.
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old bytes");
    existing.close();

    YLayoutDoc emptyLeaf = withRoot(COLUMNS_DIR, { 50, 50 });
    // The second pane stays in the tree while its view is gone, so a leaf is left whose uuid no
    // view carries.
    delete emptyLeaf.mWindows[0][0].views.takeLast();
    // The direction matters here because the root has children: without it neither row nor column
    // can be chosen.
    YLayoutDoc noDirection = withRoot(UNKNOWN_DIR, { 50, 50 });
    YLayoutDoc noKey = withRoot(UNKNOWN_DIR, {});
    noKey.mWindows[0][0].views[0]->subType = 5;
    YLayoutDoc noTable = withRoot(UNKNOWN_DIR, {});
    noTable.mWindows[0][0].views[0]->className = QStringLiteral("LayoutItemSummary");
    // A workspace looks up the config by the view's file name. "closed" matches no entry, and the
    // write fails even though the view's configId of 0 is a valid index.
    YLayoutDoc unboundFile = withRoot(UNKNOWN_DIR, {}, WorkspaceLayout);
    unboundFile.mWindows[0][0].views[0]->fileName = QStringLiteral("closed");
    struct Case
    {
        const char* what;
        const YLayoutDoc* doc;
        QString message;
        int severity;
    };
    const Case cases[] = {
        { "empty leaf", &emptyLeaf, QStringLiteral("One of the layout splitters is empty."), 4 },
        { "direction", &noDirection,
            QStringLiteral("Error generating the views layout file.  Incorrect direction = UNKNOWN_DIR."), 4 },
        { "no key", &noKey,
            QStringLiteral("YViewFrame subType 5 is unknown (there is no QHash<QString, short> entry for it in "
                           "xmlViewTypes in enums)"),
            4 },
        { "no table", &noTable,
            QStringLiteral("LayoutItemSummary does not support subType (there is no QHash<QString, short> for it in "
                           "xmlViewTypes), subType should be -1"),
            4 },
        { "config", &unboundFile, QStringLiteral("Cannot find the configid used by the view in the list of configs."), 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on a copy, because save may change the document; describe then shows
        // that the failed attempts left the layout as it was.
        YLayoutDoc doc = *c.doc;
        const QString before = describe(doc);
        try {
            doc.save(path);
            ADD_FAILURE() << "saved";
        } catch (const zel::Exception& e) {
            // Compares just the start of the message, so text following the expected part does not
            // matter.
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
            EXPECT_EQ(int(e.severity()), c.severity);
        }
        EXPECT_THROW(doc.toByteArray(), zel::Exception);
        EXPECT_EQ(fileBytes(path), QByteArray("old bytes"));
        EXPECT_TRUE(doc.mFileName.isEmpty());
        EXPECT_EQ(describe(doc), before);
    }
    // A workspace view bound to no file gets configid -1.
    YLayoutDoc unbound = withRoot(UNKNOWN_DIR, {}, WorkspaceLayout);
    // The view still has configId 0, but its empty file name decides: that is written as -1 and is
    // no error, unlike a name that is not found.
    EXPECT_EQ(writtenSheet(unbound).firstChildElement().attribute(QStringLiteral("configid")), QStringLiteral("-1"));
}

// A sheet of n views side by side, as a file would hold it.
QString row(int n, const char* size = "1")
{
    // Types alternate between bscan and ascan, so views that changed places would be noticed.
    // Sizes are shares of the row and need not add up to 100: three views of size 1 are fine.
    QString body;
    for (int i = 0; i < n; ++i)
        body += QStringLiteral("<view type=\"%1\" width=\"%2\"/>")
                    .arg(i % 2 ? QStringLiteral("ascan") : QStringLiteral("bscan"), QLatin1String(size));
    return inSheet(QStringLiteral("<row height=\"100\">%1</row>").arg(body));
}

// Nested splits of alternating directions, one view beside each split.
YLayoutDoc alternating(int levels)
{
    YLayoutDoc doc = withRoot(COLUMNS_DIR, {});
    StSheetInfo& sheet = doc.mWindows[0][0];
    // withRoot hung a view on the root, which is about to become a split and may not stay a leaf;
    // the list owns the pointers, so they are deleted before clearing.
    qDeleteAll(sheet.views);
    sheet.views.clear();
    // Walks down the second child of each split. Each pass resizes just the children of the node
    // it has reached, so the pointer into the parent's children stays valid.
    StSplitNode* node = &sheet.root;
    for (int i = 0; i < levels; ++i) {
        // Neighbouring levels differ in direction, so the writer cannot merge a split into its
        // parent and the depth survives into the XML.
        node->direction = i % 2 ? ROWS_DIR : COLUMNS_DIR;
        node->children.resize(2);
        node->children[0].size = 50;
        node->children[1].size = 50;
        auto* v = new StViewInfo;
        v->uuid = node->children[0].node.uuid;
        v->className = QStringLiteral("YViewFrame");
        v->subType = 1;
        sheet.views.append(v);
        node = &node->children[1].node;
    }
    // The innermost second pane is a leaf too and needs a view. Copying the last one requires
    // levels to be at least 1; the result has levels + 1 views, for example 4 for 3 levels.
    auto* last = new StViewInfo(*sheet.views.last());
    last->uuid = node->uuid;
    sheet.views.append(last);
    return doc;
}

TEST(ViewLayoutWriter, WhatTheWriterWritesTheReaderReads)
{
    // Read, a row of views becomes a chain of nested splits, one per view;
    // written as that chain it was deeper than any reader takes.
    QTemporaryDir dir;
    for (int n : { 2, 3, 64, 65, YXmlViewLayout::maxViewsPerSheet }) {
        SCOPED_TRACE(n);
        const YLayoutDoc doc = fromText(row(n));
        const QDomElement written = writtenSheet(doc).firstChildElement();
        EXPECT_EQ(written.tagName(), QStringLiteral("row"));
        // This counts views at any depth, so it would pass for a nested chain as well; the next
        // check is what proves that the views lie directly in the row.
        EXPECT_EQ(written.elementsByTagName(QStringLiteral("view")).size(), n);
        EXPECT_EQ(written.firstChildElement().tagName(), QStringLiteral("view")) << "one level, as the file had it";
        EXPECT_EQ(written.lastChildElement().attribute(QStringLiteral("width")), QStringLiteral("1"));
        YLayoutDoc fromBytes;
        fromBytes.loadFromByteArray(doc.toByteArray());
        EXPECT_EQ(describe(fromBytes), describe(doc));
        YLayoutDoc copy = doc;
        const QString path = dir.filePath(QStringLiteral("row%1.xml").arg(n));
        copy.save(path);
        YLayoutDoc fromFile;
        fromFile.load(path);
        EXPECT_EQ(describe(fromFile), describe(doc));
    }

    // Sizes taken from live panes: a split's extent need not be the sum of
    // its panes'; its panes keep their share of it.
    YLayoutDoc live = withRoot(COLUMNS_DIR, { 300, 100 });
    StSplitNode& left = live.mWindows[0][0].root.children[0].node;
    left.direction = COLUMNS_DIR;
    left.children.resize(2);
    left.children[0].size = 99;
    left.children[1].size = 49;
    // The view first made for the left pane stays in the list, but its node is now a split and not
    // a leaf, so the output has three views, not four.
    for (const StSplitChild& child : left.children) {
        auto* v = new StViewInfo(*live.mWindows[0][0].views[0]);
        v->uuid = child.node.uuid;
        live.mWindows[0][0].views.append(v);
    }
    QStringList widths;
    QDomDocument liveDom;
    ASSERT_TRUE(liveDom.setContent(live.toByteArray()));
    const QDomNodeList liveViews = liveDom.elementsByTagName(QStringLiteral("view"));
    for (int i = 0; i < liveViews.size(); ++i)
        widths << liveViews.at(i).toElement().attribute(QStringLiteral("width"));
    EXPECT_EQ(widths, QStringList({ QStringLiteral("201"), QStringLiteral("99"), QStringLiteral("100") }));

    // Panes without extent are written with equal sizes: a level whose sizes
    // add up to 0 would read as no level, its views in one place.
    const YLayoutDoc hidden = withRoot(ROWS_DIR, { 0, 0, 0 });
    const QDomElement zero = writtenSheet(hidden).firstChildElement();
    EXPECT_EQ(zero.firstChildElement().attribute(QStringLiteral("height")), QStringLiteral("1"));
    YLayoutDoc fromZero;
    fromZero.loadFromByteArray(hidden.toByteArray());
    EXPECT_EQ(fromZero.mWindows[0][0].views.size(), 3);

    // Nesting that no flattening removes: written while the reader takes it,
    // refused before a byte is written beyond.
    for (int levels : { YXmlViewLayout::maxLevels - 2, YXmlViewLayout::maxLevels - 1 }) {
        SCOPED_TRACE(levels);
        const YLayoutDoc deep = alternating(levels);
        const QString message = messageOf([&] {
            YLayoutDoc read;
            read.loadFromByteArray(deep.toByteArray());
            EXPECT_EQ(read.mWindows[0][0].views.size(), levels + 1);
        });
        if (levels < YXmlViewLayout::maxLevels - 1)
            EXPECT_EQ(message, QString());
        else
            EXPECT_EQ(message, QStringLiteral("The layout is nested too deeply to be written as View Layout XML."));
    }
    // A row of exactly maxViewsPerSheet views still reads. One more pane on the root, with a view
    // of matching uuid, takes the sheet one past the limit, and the writer refuses it.
    const YLayoutDoc tooMany = fromText(row(YXmlViewLayout::maxViewsPerSheet));
    YLayoutDoc more = tooMany;
    auto* extra = new StViewInfo(*more.mWindows[0][0].views[0]);
    StSplitChild extraChild;
    extraChild.size = 1;
    extra->uuid = extraChild.node.uuid;
    more.mWindows[0][0].views.append(extra);
    more.mWindows[0][0].root.children.push_back(extraChild);
    EXPECT_EQ(messageOf([&] { more.toByteArray(); }),
              QStringLiteral("The layout has too many views in one sheet to be written as View Layout XML."));
}

TEST(ViewLayoutWriter, FailingSavesKeepTheOldFile)
{
    QTemporaryDir dir;
    YLayoutDoc doc = withRoot(UNKNOWN_DIR, {});
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The target is an existing directory, so the save must fail. The system's reason follows the
    // quoted text, hence the comparison of the start alone.
    EXPECT_THAT(messageOf([&] { doc.save(folder); }).toStdString(),
                ::testing::StartsWith(QStringLiteral("Error saving layout file \"%1\":\n\nError writing to file %1:\n")
                                          .arg(folder)
                                          .toStdString()));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A write-protected folder: by its permissions, or for root (whom
    // they do not bind) a read-only disk.
    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // Declared after dir and so destroyed before it: the small disk goes before the temporary
    // folder it was placed in is removed.
    std::unique_ptr<testsupport::SmallFileSystem> disk;
    if (geteuid() == 0) {
        disk = std::make_unique<testsupport::SmallFileSystem>(readOnly, 256);
        if (!disk->mounted())
            GTEST_SKIP() << disk->why();
    }
    const QString target = readOnly + QStringLiteral("/layout.xml");
    // The old file has to be written before the folder is protected, since creating it afterwards
    // would fail too.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    if (disk)
        ASSERT_TRUE(disk->makeReadOnly());
    else
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Without root, the folder loses its write permission while the old file keeps its own. The
    // expected EACCES therefore comes from creating a file beside the target; on the read-only
    // disk the cause is EROFS.
    EXPECT_EQ(messageOf([&] { doc.save(target); }),
              QStringLiteral("Error saving layout file \"%1\":\n\nError writing to file %1:\n%2")
                  .arg(target, zel::writeFailureCause(disk ? EROFS : EACCES)));
    // Write permission is given back so that the temporary directory can delete its contents.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(target), QByteArray("old bytes"));
}

// The save beside the file once needed seven bytes more than its name: a
// layout named up to the folder's limit saves, anew and over an old one.
TEST(ViewLayoutWriter, LayoutsOfTheLongestLegalNamesSave)
{
    QTemporaryDir dir;
    YLayoutDoc doc = withRoot(UNKNOWN_DIR, {});
    // The lengths include ".xml", so 255 means 251 letters plus 4. Seven extra bytes would still
    // fit the usual limit of 255 for 248, but not from 249 on, which is why both sides of that
    // edge are tried.
    for (const int bytes : {248, 249, 250, 254, 255}) {
        SCOPED_TRACE(bytes);
        const QString path = dir.filePath(QString(bytes - 4, QLatin1Char('l')) + QStringLiteral(".xml"));
        // The first round creates the file, the second replaces it.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(messageOf([&] { doc.save(path); }).isEmpty());
            YLayoutDoc read;
            read.load(path);
            EXPECT_EQ(read.mWindows.size(), doc.mWindows.size());
        }
    }
    // Hidden files are listed as well, so a leftover part file with a leading dot would also be
    // found.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ViewLayoutWriter, SheetNamesKeepTheirCharactersWhateverTheLocale)
{
    // The locale codec is shared by the whole process, so it is kept here and put back once both
    // save and load have run under Latin-1.
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    QTemporaryDir dir;
    YLayoutDoc doc = withRoot(UNKNOWN_DIR, {});
    // The first three characters do not exist in Latin-1; text passed through the locale codec
    // would lose them. The file must hold them as UTF-8, which the byte check at the end confirms
    // apart from the reader.
    const QString name = QStringLiteral("\u5de5\u4f5c\u8868 1");
    doc.mWindows[0][0].name = name;
    const QString path = dir.filePath(QStringLiteral("sheet.xml"));
    doc.save(path);
    YLayoutDoc read;
    read.load(path);
    QTextCodec::setCodecForLocale(previous);
    EXPECT_EQ(read.mWindows[0][0].name, name);
    EXPECT_TRUE(fileBytes(path).contains(name.toUtf8()));
}

} // namespace
