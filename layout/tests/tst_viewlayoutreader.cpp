/*
 * Feeds small layout documents to the XML reader and compares the result with the layout or the
 * message expected. Helpers wrap a fragment in its outer levels, and the table from failures()
 * pairs broken documents with their messages; one test runs that table through both the byte and
 * the file entry. Other tests deal mainly with accepted input: old spellings, names of views and
 * cursors, collapsing levels, fresh ids. describe() turns a document into comparable text, which
 * shows whether a failed read has changed a loaded document. The last test puts a time limit on
 * huge, cut and random input.
 */
#include "layouttestsupport.h"

#include "enums/viewenums.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace layouttest;

namespace {

// A view that reads without error on its own, for cases whose subject lies elsewhere in the
// document.
const QString sscan = QStringLiteral("<view type=\"sscan\" width=\"100\"/>");

QString link(const QString& attributes)
{
    return QStringLiteral("<cursorlinks><link %1/></cursorlinks>").arg(attributes);
}

// The row takes the full height, so the views in the body share its width and their sizes should
// add up to 100.
QString views(const QString& body)
{
    return inSheet(QStringLiteral("<row height=\"100\">%1</row>").arg(body));
}

// Rows without sizes around a single view: the depth grows while the number of views stays at one.
QString nested(int levels)
{
    return inSheet(QStringLiteral("<row>").repeated(levels) + sscan + QStringLiteral("</row>").repeated(levels));
}

// One broken document and the error it has to give.
struct Failure
{
    // Names the case in the trace and also serves as the file name when the document is read from
    // disk.
    const char* what;
    QString xml;
    // The text without the prefix that tells where the bytes came from. A "%1" at its end stands
    // for a cursor id that is not known beforehand.
    QString message;
};

std::vector<Failure> failures()
{
    QString manyViews;
    // The loop includes the limit itself, so the sheet gets one view more than it may have.
    for (int i = 0; i <= YXmlViewLayout::maxViewsPerSheet; ++i)
        manyViews += QStringLiteral("<view type=\"a\" width=\"1\"/>");
    // The one entry in ConfigFiles makes this a workspace, where views need a configid. The only
    // valid one is 0, which is why 5 fails in the table.
    const QString workspace = QStringLiteral("<ViewLayout><ConfigFiles><config id=\"0\" file=\"a\"/></ConfigFiles>"
                                             "<window><sheet>%1</sheet></window></ViewLayout>");
    // Some values sit right at an edge. The widths 105 and -5 add up to 100, so a check of the sum
    // alone would accept them. 99999999999 does not fit a 32-bit integer, and 1.5 is a number but
    // not an integer. Exactly maxLevels rows are already too deep. In the ring each view holds the
    // cursor that the other one follows, so neither can come first.
    return {
        { "root", QStringLiteral("<Layout/>"),
            QStringLiteral("The View Layout XML must have the <ViewLayout> tag at top-level.") },
        { "link attribute", inSheet(sscan, link(QStringLiteral("cursoridA=\"1\" pointA=\"0\" cursoridB=\"2\" pointB=\"0\""))),
            QStringLiteral("Missing cursor link attribute, the <link> tag must have ALL of the following attributes: "
                           "cursoridA, pointA, cursoridB, pointB, axis.") },
        { "link number", inSheet(sscan, link(QStringLiteral("cursoridA=\"one\" pointA=\"0\" cursoridB=\"2\" pointB=\"0\" axis=\"X\""))),
            QStringLiteral("The following <link> tag attributes must be numerical: cursoridA, pointA, cursoridB, "
                           "pointB.") },
        { "config attributes", QStringLiteral("<ViewLayout><ConfigFiles><config id=\"0\"/></ConfigFiles></ViewLayout>"),
            QStringLiteral("The <config> tag must contain an id and a file attribute.") },
        { "config order", QStringLiteral("<ViewLayout><ConfigFiles><config id=\"1\" file=\"a\"/></ConfigFiles></ViewLayout>"),
            QStringLiteral("The <config> tag 'id' must be in order.") },
        { "view size", inSheet(QStringLiteral("<view type=\"sscan\"/>")),
            QStringLiteral("The <view> tag must have one of the following attributes:\nclass\ntype\nAlso, the <view> tag "
                           "must have one and only one of the following tags:\nheight\nwidth") },
        { "view name", inSheet(QStringLiteral("<view width=\"100\"/>")),
            QStringLiteral("The <view> tag must have one of the following attributes:\nclass\ntype\nAlso, the <view> tag "
                           "must have one and only one of the following tags:\nheight\nwidth") },
        { "combine", views(QStringLiteral("<view type=\"s\" width=\"50\"/><view type=\"a\" height=\"50\"/>")),
            QStringLiteral("view: Cannot combine height and width parameters on one layout level in the View Layout XML.") },
        { "width", views(QStringLiteral("<view type=\"s\" width=\"wide\"/>")),
            QStringLiteral("view: Width must be an integer in the View Layout XML.") },
        { "height", views(QStringLiteral("<view type=\"s\" height=\"1.5\"/>")),
            QStringLiteral("view: Height must be an integer in the View Layout XML.") },
        { "width too large", views(QStringLiteral("<view type=\"s\" width=\"99999999999\"/>")),
            QStringLiteral("view: Width must be an integer in the View Layout XML.") },
        { "width negative", views(QStringLiteral("<view type=\"s\" width=\"105\"/><view type=\"a\" width=\"-5\"/>")),
            QStringLiteral("view: Width must be an integer in the View Layout XML.") },
        { "configid missing", workspace.arg(QStringLiteral("<view type=\"s\" width=\"100\"/>")),
            QStringLiteral("All views must have a 'configid' attribute when loading a Workspace.") },
        { "configid outside", inSheet(QStringLiteral("<view type=\"s\" width=\"100\" configid=\"0\"/>")),
            QStringLiteral("The 'configid' attribute must only be specified when loading a Workspace.") },
        { "cursor attributes", inSheet(QStringLiteral("<view type=\"s\" width=\"100\"><cursor type=\"gate\"/></view>")),
            QStringLiteral("<cursor> tags must have a type and an id attribute in the View Layout XML.") },
        { "cursor id", inSheet(QStringLiteral("<view type=\"s\" width=\"100\"><cursor type=\"gate\" id=\"0\"/></view>")),
            QStringLiteral("Cursor ID must be greater than 0 in View Layout XML.") },
        { "nesting", nested(YXmlViewLayout::maxLevels), QStringLiteral("The View Layout XML is nested too deeply.") },
        { "views", views(manyViews), QStringLiteral("The View Layout XML has too many views in one sheet.") },
        { "level without size", views(QStringLiteral("<view type=\"s\" width=\"50\"/><col><view type=\"b\" width=\"50\"/></col>")),
            QStringLiteral("col: Every level beside a sized one needs its own height or width in the View Layout XML.") },
        // Levels without sizes hand their place on: a view and a split, or
        // two views, would fill the same node and one of them be lost.
        { "view and split in one place", inSheet(QStringLiteral("<view type=\"s\" width=\"0\"/><col><view type=\"a\" "
                                                     "width=\"50\"/><view type=\"b\" width=\"50\"/></col>")),
            QStringLiteral("col: Two views or split levels take the same place in the View Layout XML.") },
        { "two views in one place", inSheet(QStringLiteral("<view type=\"s\" width=\"0\"/><view type=\"a\" width=\"0\"/>")),
            QStringLiteral("view: Two views or split levels take the same place in the View Layout XML.") },
        { "config id", workspace.arg(QStringLiteral("<view type=\"s\" width=\"100\" configid=\"5\"/>")),
            QStringLiteral("Config ID exceeds number of available configs.") },
        { "windows", QStringLiteral("<ViewLayout><window/><window/></ViewLayout>"),
            QStringLiteral("Layouts that are not workspaces must contain exactly ONE window.") },
        { "scanid", views(QStringLiteral("<view type=\"s\" width=\"50\" scanid=\"1\"/><view type=\"a\" width=\"50\"/>")),
            QStringLiteral("Some views have a \"scanid\" attribute and others don't.  In a multi-scan layout, all 2D "
                           "views must have a scanID.  For a single-scan layout, remove all \"scanid\" attributes.") },
        { "duplicate", views(QStringLiteral("<view type=\"s\" width=\"50\"><cursor type=\"angular\" id=\"4\"/></view>"
                                            "<view type=\"a\" width=\"50\"><annotation type=\"box\" id=\"4\"/></view>")),
            QStringLiteral("Duplicate cursor ID found in the view layout XML.  Duplicate cursor ID = %1") },
        { "own data cursor", inSheet(QStringLiteral("<view type=\"s\" width=\"100\" datacursor=\"2\"><cursor type=\"angular\" id=\"2\"/></view>")),
            QStringLiteral("Views cannot depend on a cursor contained in itself.  datacursor=%1") },
        { "own reference cursor", inSheet(QStringLiteral("<view type=\"s\" width=\"100\" referencecursor=\"2\"><cursor type=\"angular\" id=\"2\"/></view>")),
            QStringLiteral("Views cannot depend on a cursor contained in itself.  refcursor=%1") },
        { "master", inSheet(QStringLiteral("<view type=\"s\" width=\"100\" datacursor=\"3\"/>")),
            QStringLiteral("Master cursor not found.  datacursor=%1") },
        { "reference", inSheet(QStringLiteral("<view type=\"s\" width=\"100\" referencecursor=\"3\"/>")),
            QStringLiteral("Reference cursor not found.  refcursor=%1") },
        { "ring", views(QStringLiteral("<view type=\"s\" width=\"50\" datacursor=\"2\"><cursor type=\"angular\" id=\"1\"/></view>"
                                       "<view type=\"b\" width=\"50\" datacursor=\"1\"><cursor type=\"angular\" id=\"2\"/></view>")),
            QStringLiteral("Views do not form a directed graph") },
    };
}

// Every message of a read, from a minimal document, for bytes and for a
// file; the document passed in keeps its content.
TEST(ViewLayoutReader, EveryFaultFailsTheReadWithItsMessage)
{
    // Removed together with the files written into it when the test ends.
    QTemporaryDir dir;
    for (const Failure& f : failures()) {
        SCOPED_TRACE(f.what);
        YLayoutDoc doc;
        // The document starts with real content, so a read that cleared or half filled it before
        // failing would change its description.
        doc.loadFromByteArray(fileBytes(dataPath(QStringLiteral("multiscan.xml"))));
        const QString before = describe(doc);

        // The same reader does both reads of a case, so the first failure must not affect the
        // second.
        YXmlViewLayout reader;
        const QString fromBytes = messageOf([&] { reader.loadFromByteArray(doc, f.xml.toUtf8()); });
        const QString prefix = QStringLiteral("Error loading layout from byte array:\n\n");
        // An assertion, because the text after the prefix is cut out by length just below.
        ASSERT_TRUE(fromBytes.startsWith(prefix)) << fromBytes.toStdString();
        const QString inner = fromBytes.mid(prefix.size());
        // Cursor ids in messages are the fresh ids of the read.
        const int idAt = f.message.indexOf(QLatin1String("%1"));
        const QString fixed = idAt < 0 ? f.message : f.message.left(idAt);
        if (idAt < 0) {
            EXPECT_EQ(inner, f.message);
        } else {
            EXPECT_TRUE(inner.startsWith(fixed)) << inner.toStdString();
            bool isNumber = false;
            // The id stands at the end of each such message, so the whole rest has to convert to a
            // number: "datacursor=17" passes, "datacursor=17 x" does not.
            inner.mid(fixed.size()).toInt(&isNumber);
            EXPECT_TRUE(isNumber) << inner.toStdString();
        }
        EXPECT_EQ(describe(doc), before);

        const QString path = dir.filePath(QStringLiteral("%1.xml").arg(QString::fromLatin1(f.what)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.xml.toUtf8());
        // Closing writes out buffered bytes; before that the reader could find a short or empty
        // file.
        file.close();
        const QString fromFile = messageOf([&] { reader.load(doc, path); });
        // Compared up to the fixed part, since the second read hands out other ids than the first.
        EXPECT_TRUE(fromFile.startsWith(QStringLiteral("Error loading layout file \"%1\":\n\n%2").arg(path, fixed)))
            << fromFile.toStdString();
        if (idAt < 0) {
            // Without an id the two messages differ in their prefix alone, so here the whole text
            // has to agree.
            EXPECT_EQ(fromFile, QStringLiteral("Error loading layout file \"%1\":\n\n%2").arg(path, inner));
        }
        EXPECT_EQ(describe(doc), before);
    }
}

TEST(ViewLayoutReader, FileAndParseFaultsAreWrapped)
{
    YLayoutDoc doc;
    const QString missing = QStringLiteral("/nonexistent/layout.xml");
    // arg() fills in both places of "%1": the wrapper names the file, and so does the error inside
    // it.
    EXPECT_EQ(messageOf([&] { doc.load(missing); }),
              QStringLiteral("Error loading layout file \"%1\":\n\nCannot open file %1:\nNo such file or directory")
                  .arg(missing));
    // The root is left open. What follows "line" comes from the XML parser and is not compared.
    EXPECT_THAT(messageOf([&] { doc.loadFromByteArray("<ViewLayout>"); }).toStdString(),
                ::testing::StartsWith("Error loading layout from byte array:\n\nParse error at line "));
    EXPECT_TRUE(doc.mWindows.isEmpty());
    // The file name stays empty too: a failed load does not leave its path behind.
    EXPECT_TRUE(doc.mFileName.isEmpty());
    // Empty input is no error but reads as an empty document. The input loop of the last test
    // relies on this difference.
    doc.loadFromByteArray(QByteArray());
    EXPECT_EQ(describe(doc), describe(YLayoutDoc()));
}

TEST(ViewLayoutReader, LegacySpellings)
{
    YLayoutDoc doc;
    doc.load(dataPath(QStringLiteral("legacy-spellings.xml")));
    EXPECT_EQ(doc.mFileName, dataPath(QStringLiteral("legacy-spellings.xml")));
    EXPECT_EQ(doc.mName, QStringLiteral("Legacy S/A/B"));
    EXPECT_EQ(doc.mKind, SingleScanLayout);
    ASSERT_EQ(doc.mWindows.size(), 1);
    const StSheetInfo& sheet = doc.mWindows[0][0];
    // The checks below use indexes up to 3, so a different count has to stop the test.
    ASSERT_EQ(sheet.views.size(), 4);
    // Ordered along the cursors: the S-scan, its dependants, the C-scan after
    // the A-scan whose gate it follows.
    QList<int> types;
    for (const StViewInfo* v : sheet.views)
        types << v->subType;
    EXPECT_EQ(types, (QList<int> { 0, 4, 1, 7 }));
    const StViewInfo* s = sheet.views[0];
    ASSERT_EQ(s->cursors.size(), 1);
    EXPECT_EQ(s->cursors[0]->type, int(zel::enums::CursorType::Angular));
    // The ids written in the file are replaced while reading, so links are checked by comparing
    // both ends and not against numbers from the XML.
    EXPECT_EQ(sheet.views[1]->dataCursor, s->cursors[0]->id);
    EXPECT_EQ(sheet.views[2]->cursors[0]->type, int(zel::enums::CursorType::Box));
    // The data cursor is the second cursor of the A-scan; its first is the box, which the cursor
    // link uses.
    EXPECT_EQ(sheet.views[3]->dataCursor, sheet.views[2]->cursors[1]->id);
    EXPECT_EQ(sheet.views[3]->annotations.size(), 1);
    // The options are kept as an XML document of their own, and the value sits in an attribute of
    // the first element under its root.
    EXPECT_EQ(s->options.documentElement().firstChildElement().attribute(QStringLiteral("leafValue")),
              QStringLiteral("Horizontal Left"));
    ASSERT_EQ(doc.mCursorLinks.size(), 1);
    EXPECT_EQ(doc.mCursorLinks[0]->cursorIdA, s->cursors[0]->id);
    EXPECT_EQ(doc.mCursorLinks[0]->cursorIdB, sheet.views[2]->cursors[0]->id);
    EXPECT_EQ(doc.mCursorLinks[0]->axis, int(zel::enums::Axis::FocalLaw));
    // row -> (col 60, col 40), each of two views, binary already.
    EXPECT_EQ(sheet.root.direction, COLUMNS_DIR);
    // The widths become the sizes of the root's children, and the root splits into columns
    // although the file begins with a row.
    EXPECT_EQ(sheet.root.sizes(), (QList<int> { 60, 40 }));
    EXPECT_EQ(sheet.root.children[0].node.sizes(), (QList<int> { 70, 30 }));
}

TEST(ViewLayoutReader, Vocabulary)
{
    struct Case
    {
        const char* body;
        int subType;
    };
    // Spaces, hyphens and case do not matter in a type: both spellings of the thickness B-scan
    // give 4. An unknown type falls back to 0 and does not fail the read. A LayoutItemSummary gets
    // -1, with or without a type.
    const Case cases[] = {
        { "<view type=\"Thickness B-Scan\" width=\"100\"/>", 4 },
        { "<view type=\"thicknessbscan\" width=\"100\"/>", 4 },
        { "<view type=\"Scrolling D-scan\" width=\"100\"/>", 22 },
        { "<view class=\"YViewFrame\" width=\"100\"/>", 0 },
        { "<view type=\"nonsense\" width=\"100\"/>", 0 },
        { "<view class=\"LayoutItemModel3D\" type=\"Wedge\" width=\"100\"/>", 0 },
        { "<view class=\"LayoutItemSummary\" width=\"100\"/>", -1 },
        { "<view class=\"LayoutItemSummary\" type=\"anything\" width=\"100\"/>", -1 },
        { "<row height=\"100\"><view id=\"3\" type=\"sscan\" width=\"100\"/></row>", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const YLayoutDoc doc = fromText(inSheet(QString::fromLatin1(c.body)));
        ASSERT_EQ(doc.mWindows[0][0].views.size(), 1);
        EXPECT_EQ(doc.mWindows[0][0].views[0]->subType, c.subType);
        // The levels collapse into the one leaf of the view.
        EXPECT_EQ(doc.mWindows[0][0].root.uuid, doc.mWindows[0][0].views[0]->uuid);
        EXPECT_TRUE(doc.mWindows[0][0].root.children.empty());
    }

    // A lower-case root; "configfiles" in another case is no workspace.
    const YLayoutDoc lower = fromText(QStringLiteral("<viewlayout><configfiles/><window><sheet>%1</sheet></window>"
                                                     "</viewlayout>")
                                          .arg(sscan));
    // Taken for a workspace, this document would fail, as its view has no configid.
    EXPECT_EQ(lower.mKind, SingleScanLayout);
    // Unknown cursor types are skipped; annotations alone are kept; an
    // unknown axis drops its link.
    const YLayoutDoc entries = fromText(inSheet(
        QStringLiteral("<view type=\"s\" width=\"100\"><cursor type=\"laser\" id=\"1\"/><annotation type=\"Angular Box\" "
                       "id=\"2\"/><annotation type=\"Cross hair\" id=\"3\"/></view>"),
        link(QStringLiteral("cursoridA=\"2\" pointA=\"0\" cursoridB=\"3\" pointB=\"0\" axis=\"x\"")) +
            link(QStringLiteral("cursoridA=\"2\" pointA=\"0\" cursoridB=\"3\" pointB=\"1\" axis=\"X\""))));
    const StViewInfo* v = entries.mWindows[0][0].views[0];
    // The unknown "laser" was the only cursor; the two annotations are kept in a list of their
    // own.
    EXPECT_TRUE(v->cursors.isEmpty());
    ASSERT_EQ(v->annotations.size(), 2);
    // The names are matched as loosely as view types: "Angular Box" gives 7 and "Cross hair" gives
    // 16.
    EXPECT_EQ(v->annotations[0]->type, 7);
    EXPECT_EQ(v->annotations[1]->type, 16);
    ASSERT_EQ(entries.mCursorLinks.size(), 1);
    // The two links differ in the case of the axis and in pointB. The 1 shows that the one with
    // the capital X was kept.
    EXPECT_EQ(entries.mCursorLinks[0]->pointB, 1);
    // A link may end at an annotation too, and its id is replaced together with that of the
    // annotation.
    EXPECT_EQ(entries.mCursorLinks[0]->cursorIdA, v->annotations[0]->id);
}

TEST(ViewLayoutReader, SplitLevels)
{
    // Widths adding up to 0: the level is transparent, its view lands in the
    // enclosing node.
    const YLayoutDoc transparent
        = fromText(inSheet(QStringLiteral("<col width=\"0\"><view type=\"s\" height=\"100\"/></col>")));
    // The column has width 0 and adds no node, so the root carries the uuid of the view directly.
    EXPECT_EQ(transparent.mWindows[0][0].root.uuid, transparent.mWindows[0][0].views[0]->uuid);

    // Children without a size beside sized ones: comments and text carry no
    // meaning; a level or view would be read but have no place in the split.
    const YLayoutDoc commentedSplit = fromText(inSheet(QStringLiteral(
        "<row height=\"100\"><!-- left --><view type=\"s\" width=\"50\"/> <view type=\"a\" width=\"50\"/></row>")));
    // Two children: neither the comment nor the space between the views counts as one without a
    // size.
    EXPECT_EQ(commentedSplit.mWindows[0][0].root.children.size(), 2u);
    YLayoutDoc kept;
    kept.loadFromByteArray(fileBytes(dataPath(QStringLiteral("multiscan.xml"))));
    const QString before = describe(kept);
    // The A-scan takes its data from the S-scan's cursor, in the level
    // without a size: written back, it would no longer read.
    YXmlViewLayout reader;
    const QString message
        = messageOf([&] { reader.load(kept, dataPath(QStringLiteral("level-without-size.xml"))); });
    // The prefix contains the path of the data file, so the end of the message is compared.
    EXPECT_TRUE(message.endsWith(QStringLiteral(
        "col: Every level beside a sized one needs its own height or width in the View Layout XML.")))
        << message.toStdString();
    // The document loaded from another file before is still the same after the failed read.
    EXPECT_EQ(describe(kept), before);

    // A comment before a cursor's settings is no content.
    const YLayoutDoc commented = fromText(QString::fromUtf8(fileBytes(dataPath(QStringLiteral("cursor-comment.xml")))));
    const StCursorInfo* gate = commented.mWindows[0][0].views[0]->cursors[0];
    // The settings of a cursor form a document of their own. Its root is the gate element,
    // although a comment stands before that in the file.
    EXPECT_EQ(gate->content.doctype().name(), QStringLiteral("cursor"));
    EXPECT_EQ(gate->content.documentElement().tagName(), QStringLiteral("gate"));
}

TEST(ViewLayoutReader, IdsAreFreshPerReadAndAgreeWithinIt)
{
    const QByteArray bytes = fileBytes(dataPath(QStringLiteral("legacy-spellings.xml")));
    YLayoutDoc first;
    YLayoutDoc second;
    first.loadFromByteArray(bytes);
    second.loadFromByteArray(bytes);
    // The descriptions agree although the ids differ, as the checks below show, so describe() does
    // not depend on the actual ids.
    EXPECT_EQ(describe(first), describe(second));
    const StViewInfo* a = first.mWindows[0][0].views[0];
    const StViewInfo* b = second.mWindows[0][0].views[0];
    // Views, cursors and split nodes each get new ids on a second read of the same bytes.
    EXPECT_NE(a->uuid, b->uuid);
    EXPECT_NE(a->cursors[0]->id, b->cursors[0]->id);
    EXPECT_NE(first.mWindows[0][0].root.uuid, second.mWindows[0][0].root.uuid);

    // Whichever view comes first, the data cursor names the cursor.
    const YLayoutDoc reversed = fromText(
        QStringLiteral("<ViewLayout><window><sheet><row height=\"100\"><view type=\"a\" width=\"50\" datacursor=\"1\"/>"
                       "<view type=\"s\" width=\"50\"><cursor type=\"angular\" id=\"1\"/></view></row></sheet>"
                       "</window></ViewLayout>"));
    const StSheetInfo& sheet = reversed.mWindows[0][0];
    // The A-scan is written first but follows a cursor of the S-scan, so the S-scan is moved ahead
    // of it.
    EXPECT_EQ(sheet.views[0]->subType, 0);
    // The reference was read before the cursor it names, and still ends up with the new id of that
    // cursor.
    EXPECT_EQ(sheet.views[1]->dataCursor, sheet.views[0]->cursors[0]->id);
}

// Input that once could take a reader down: each ends in an error, fast.
TEST(ViewLayoutReader, HostileInputFailsQuickly)
{
    QString manyViews;
    // Far more than a layout can use, so the reader has to give up early to stay within the time
    // limit.
    for (int i = 0; i < 100000; ++i)
        manyViews += QStringLiteral("<view type=\"a\" width=\"1\"/>");
    QString manyPanes;
    // Panes without any view in them, so a limit on views alone would not catch this input.
    for (int i = 0; i < 100000; ++i)
        manyPanes += QStringLiteral("<col width=\"1\"/>");
    const QByteArray real = fileBytes(dataPath(QStringLiteral("legacy-spellings.xml")));
    std::vector<std::pair<std::string, QByteArray>> inputs = {
        { "nesting", nested(100000).toUtf8() },
        { "views", views(manyViews).toUtf8() },
        { "panes", views(manyPanes).toUtf8() },
        { "entities", fileBytes(dataPath(QStringLiteral("hostile-entities.xml"))) },
        { "width overflow", fileBytes(dataPath(QStringLiteral("hostile-width-overflow.xml"))) },
        { "width negative", fileBytes(dataPath(QStringLiteral("hostile-width-negative.xml"))) },
        { "random", fileBytes(dataPath(QStringLiteral("hostile-random.bin"))) },
    };
    // Cuts the file at 97, 194, 291 bytes and so on, while the closing tag of the root is still
    // outside the piece. Each piece is therefore incomplete XML and has to fail.
    for (int cut = 97; cut < real.indexOf("</viewlayout>"); cut += 97)
        inputs.push_back({ "cut at " + std::to_string(cut), real.left(cut) });
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.first);
        // Empty bytes read without an error, so an empty data file would otherwise look like a
        // reader that accepts bad input.
        ASSERT_FALSE(input.second.isEmpty());
        QElapsedTimer timer;
        timer.start();
        YLayoutDoc doc;
        // The type of the exception counts here, not its text; the messages are checked by the
        // table test.
        EXPECT_THROW(doc.loadFromByteArray(input.second), zel::Exception);
        // Milliseconds, counted for each input on its own.
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_TRUE(doc.mWindows.isEmpty());
    }

    // A workspace view bound to no configuration, in a workspace without
    // any: nothing to complete, and nothing written out of bounds.
    YLayoutDoc unbound;
    // This one has to read without an exception, unlike the inputs in the loop.
    unbound.loadFromByteArray(fileBytes(dataPath(QStringLiteral("hostile-workspace-without-config.xml"))));
    EXPECT_EQ(unbound.mKind, WorkspaceLayout);
    // The missing configuration is not made up: the list stays empty although the document counts
    // as a workspace.
    EXPECT_TRUE(unbound.mConfigs.isEmpty());
}

} // namespace
