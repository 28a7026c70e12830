/*
 * Tests the layout document held in memory: copying, clearing, recognising single-sheet layouts,
 * and the tree of split nodes. oneViewDoc builds a small document around viewWithEntries, which
 * the tests then copy, alter and compare, partly through describe. Views, cursors and links are
 * held by raw pointers and their XML in QDomDocument handles, so a copy must duplicate both levels
 * to be independent. The split-node tests rely on uuids from a shared counter, so the order in
 * which nodes are created matters to them.
 */
#include "layouttestsupport.h"

#include "layout/ylayoutdoc.h"

using namespace layouttest;

namespace {

// The cursor gets XML content and the annotation none, so copies are tried with both a filled and
// a null document. The view is allocated here and belongs to the sheet it is appended to.
StViewInfo* viewWithEntries()
{
    auto* v = new StViewInfo;
    v->className = QStringLiteral("YViewFrame");
    v->subType = 1;
    v->options.setContent(QStringLiteral("<options><zoom leafValue=\"2\"/></options>"));
    auto* c = new StCursorInfo;
    c->type = 5;
    c->id = 11;
    c->content.setContent(QStringLiteral("<gate><start leafValue=\"1\"/></gate>"));
    v->cursors.append(c);
    auto* a = new StCursorInfo;
    a->type = 6;
    a->id = 12;
    v->annotations.append(a);
    return v;
}

YLayoutDoc oneViewDoc()
{
    YLayoutDoc doc;
    doc.mName = QStringLiteral("n");
    doc.mConfigs.append(StConfigFile());
    doc.mWindows.append(QVector<StSheetInfo>(1));
    StSheetInfo& sheet = doc.mWindows[0][0];
    StViewInfo* v = viewWithEntries();
    // Ties the view to the sheet's only pane, since the view refers to its pane by uuid.
    v->uuid = sheet.root.uuid;
    sheet.views.append(v);
    // 11 and 12 are the ids that viewWithEntries gave to the cursor and the annotation.
    doc.mCursorLinks.append(new StCursorLink { 11, 0, 12, 1, 4 });
    return doc;
}

TEST(LayoutDoc, CopiesShareNoDomNodesWithTheirSource)
{
    YLayoutDoc source = oneViewDoc();
    YLayoutDoc copy(source);
    EXPECT_EQ(describe(copy), describe(source));
    ASSERT_EQ(copy.mCursorLinks.size(), 1);
    EXPECT_NE(copy.mCursorLinks[0], source.mCursorLinks[0]);

    StViewInfo* copied = copy.mWindows[0][0].views[0];
    const StViewInfo* original = source.mWindows[0][0].views[0];
    EXPECT_NE(copied, original);
    EXPECT_EQ(copied->options.doctype().name(), QStringLiteral("options"));
    // Copying a QDomDocument only copies a handle to the same nodes, so without a deep copy this
    // edit would also change the source from 2 to 9.
    copied->options.documentElement().firstChildElement().setAttribute(QStringLiteral("leafValue"), QStringLiteral("9"));
    copied->cursors[0]->content.documentElement().firstChildElement().setAttribute(
        QStringLiteral("leafValue"), QStringLiteral("9"));
    // If both documents held the same pointer, the source would now be left with a deleted
    // annotation, which is read again below.
    delete copied->annotations.takeFirst();
    EXPECT_EQ(original->options.documentElement().firstChildElement().attribute(QStringLiteral("leafValue")),
              QStringLiteral("2"));
    EXPECT_EQ(original->cursors[0]->content.documentElement().firstChildElement().attribute(
                  QStringLiteral("leafValue")),
              QStringLiteral("1"));
    EXPECT_EQ(original->annotations.size(), 1);
    // Null documents stay null.
    EXPECT_TRUE(copied->cursors[0]->content.isNull() == false);
    EXPECT_TRUE(original->annotations[0]->content.isNull());

    // The reverse, and assignment over a document with content.
    YLayoutDoc assigned = oneViewDoc();
    assigned = source;
    source.mWindows[0][0].views[0]->options = QDomDocument();
    EXPECT_FALSE(assigned.mWindows[0][0].views[0]->options.isNull());
    YLayoutDoc& itself = assigned;
    // Assigning through a reference to itself: clearing the target before copying would lose the
    // very views to be copied.
    assigned = itself;
    EXPECT_EQ(assigned.mWindows[0][0].views.size(), 1);

    StViewInfo nullOptions;
    StViewInfo nullCopy(nullOptions);
    EXPECT_TRUE(nullCopy.options.isNull());
}

TEST(LayoutDoc, ClearedDocumentEqualsANewOne)
{
    YLayoutDoc doc = oneViewDoc();
    doc.mKind = WorkspaceLayout;
    doc.mFileName = QStringLiteral("f");
    doc.clear();
    EXPECT_EQ(describe(doc), describe(YLayoutDoc()));
    EXPECT_TRUE(doc.mCursorLinks.isEmpty());
    // Checked on its own because describe leaves the file name out.
    EXPECT_TRUE(doc.mFileName.isEmpty());
}

TEST(LayoutDoc, SingleSheetLayouts)
{
    YLayoutDoc doc = oneViewDoc();
    EXPECT_TRUE(doc.isSingleSheetLayout());
    EXPECT_FALSE(YLayoutDoc().isSingleSheetLayout());
    // Each variant departs from the accepted document in one respect only, so every condition is
    // tested alone.
    YLayoutDoc workspace = doc;
    workspace.mKind = WorkspaceLayout;
    YLayoutDoc twoSheets = doc;
    twoSheets.mWindows[0].append(StSheetInfo());
    YLayoutDoc twoConfigs = doc;
    twoConfigs.mConfigs.append(StConfigFile());
    YLayoutDoc twoWindows = doc;
    twoWindows.mWindows.append(QVector<StSheetInfo>(1));
    for (const YLayoutDoc* d : { &workspace, &twoSheets, &twoConfigs, &twoWindows })
        EXPECT_FALSE(d->isSingleSheetLayout());
}

// The child's node takes a new id when it is created here, so calls to leaf number the panes in
// the order they are made.
StSplitChild leaf(int size)
{
    StSplitChild child;
    child.size = size;
    return child;
}

TEST(LayoutDoc, SplitNodesTakeIdsOnlyWhenNewAndResettingKeepsTheTree)
{
    const StSplitNode first;
    const StSplitNode second;
    // Holds only while no other node is created between the two.
    EXPECT_EQ(second.uuid, first.uuid + 1);
    EXPECT_EQ(first.direction, UNKNOWN_DIR);
    EXPECT_TRUE(first.children.empty());

    StSplitNode node;
    node.direction = COLUMNS_DIR;
    node.children.push_back(leaf(30));
    node.children.push_back(leaf(70));
    const int a = node.children[0].node.uuid;
    const int b = node.children[1].node.uuid;
    // Copies keep the source's id and take none from the counter.
    const StSplitNode copy(node);
    StSplitNode assigned;
    const int assignedOwn = assigned.uuid;
    assigned = node;
    EXPECT_EQ(copy.uuid, node.uuid);
    EXPECT_EQ(assigned.uuid, node.uuid);
    // assigned took assignedOwn when it was created. Had the assignment used up an id as well,
    // this new node would be more than one ahead.
    EXPECT_EQ(StSplitNode().uuid, assignedOwn + 1);

    // Resets the direction alone; children, their sizes and all ids stay.
    node.resetSplit();
    EXPECT_EQ(node.direction, UNKNOWN_DIR);
    EXPECT_EQ(node.uuid, copy.uuid);
    ASSERT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[0].node.uuid, a);
    EXPECT_EQ(node.children[1].node.uuid, b);
    EXPECT_EQ(node.sizes(), (QList<int> { 30, 70 }));
}

TEST(LayoutDoc, BinarizingKeepsSizesAsSiblingWeights)
{
    StSplitNode root;
    root.direction = COLUMNS_DIR;
    for (int i = 0; i < 4; ++i)
        root.children.push_back(leaf(25));
    const int a = root.children[0].node.uuid;
    const int b = root.children[1].node.uuid;
    const int c = root.children[2].node.uuid;
    const int d = root.children[3].node.uuid;
    YLayoutDoc::binarizeSplitNode(root);

    // Four panes of 25 become ((a b) c) d, with each new node weighing the sum of what it holds:
    // 75 and 25, then 50 and 25, then 25 and 25. Sizes count only against the sibling and are not
    // scaled back to 100.
    EXPECT_EQ(root.sizes(), (QList<int> { 75, 25 }));
    EXPECT_EQ(root.children[1].node.uuid, d);
    const StSplitNode& abc = root.children[0].node;
    EXPECT_EQ(abc.direction, COLUMNS_DIR);
    EXPECT_EQ(abc.sizes(), (QList<int> { 50, 25 }));
    EXPECT_EQ(abc.children[1].node.uuid, c);
    const StSplitNode& ab = abc.children[0].node;
    EXPECT_EQ(ab.sizes(), (QList<int> { 25, 25 }));
    EXPECT_EQ(ab.children[0].node.uuid, a);
    EXPECT_EQ(ab.children[1].node.uuid, b);
    EXPECT_NE(ab.uuid, abc.uuid);
    // The leaves keep their ids, so views still find their panes; only the inserted nodes take new
    // ones.
    EXPECT_GT(ab.uuid, d);

    // One child, also over several levels: the node becomes the leaf.
    StSplitNode chain;
    StSplitChild middle = leaf(100);
    middle.node.direction = ROWS_DIR;
    middle.node.children.push_back(leaf(100));
    const int inner = middle.node.children[0].node.uuid;
    chain.children.push_back(middle);
    YLayoutDoc::binarizeSplitNode(chain);
    // The innermost leaf's uuid wins over those of the two nodes above it, and the ROWS_DIR of the
    // middle node is dropped along with it.
    EXPECT_EQ(chain.uuid, inner);
    EXPECT_TRUE(chain.children.empty());
    EXPECT_EQ(chain.direction, UNKNOWN_DIR);
}

} // namespace
