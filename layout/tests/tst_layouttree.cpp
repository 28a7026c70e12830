// The layout tree: documents applied to panes and panes described back,
// walked, found and drawn.
#include "layoutitemtestsupport.h"

#include "layout/tree/layouttree_template.h"

#include <QImage>
#include <QPointer>

#include <memory>

using namespace itemtest;

namespace {

using Tree = LayoutTree<ChildSheet>;

// Hands back a bare heap record; sheetOf appends it to the sheet's views. The fixed subType 4
// differs from a plain zero, so LoadsViewsIntoPanes can see that the value really reached the
// item.
StViewInfo* viewOf(int uuid, const char* className, int scanId = -1, const QString& fileName = QString())
{
    auto* view = new StViewInfo;
    view->uuid = uuid;
    view->className = QString::fromLatin1(className);
    view->scanId = scanId;
    view->fileName = fileName;
    view->subType = 4;
    return view;
}

// Views side by side (COLUMNS_DIR) or stacked, each of one class, equal sizes.
StSheetInfo sheetOf(std::initializer_list<const char*> classes, int direction = COLUMNS_DIR)
{
    StSheetInfo sheet;
    QList<StSplitNode> leaves;
    // Each StSplitNode comes with its own uuid and the view copies it. Loading pairs views with
    // panes by this number, so a view made with another one would find no pane.
    for (const char* c : classes) {
        leaves << StSplitNode();
        sheet.views.append(viewOf(leaves.last().uuid, c));
    }
    // Binary from the right: (a, (b, c)).
    StSplitNode node = leaves.takeLast();
    // For three classes the node starts as c, the first pass makes (b, c) and the second (a, (b,
    // c)). With one class the loop is skipped and the root is the leaf itself. The list must not
    // be empty, since the takeLast above needs an element.
    while (!leaves.isEmpty()) {
        StSplitNode branch;
        branch.direction = direction;
        // The sizes are equal within a split, not across the sheet: of three views the first gets
        // half and the other two a quarter each.
        branch.children.push_back(StSplitChild { leaves.takeLast(), 50 });
        branch.children.push_back(StSplitChild { node, 50 });
        node = branch;
    }
    sheet.root = node;
    return sheet;
}

class LayoutTrees : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The tree goes before deliverDeletes, so that deletions posted while it is torn down are
        // dealt with inside the same test.
        mTree.reset();
        deliverDeletes();
    }
    Tree& tree()
    {
        // Built on first use and then kept, so several loads in one test go through the same tree
        // and each must replace what the last one left.
        if (!mTree)
            mTree = std::make_unique<Tree>(nullptr);
        return *mTree;
    }
    QStringList leafClasses()
    {
        QStringList classes;
        // The content is used unchecked, so every leaf must hold an item. That is true after a
        // load but not for the root pane of a new tree.
        for (Tree::LeafIterator it(&tree()); !it.atEnd(); it.step())
            classes << it.current()->content()->layoutClassName();
        return classes;
    }
    // Declared before mTree, so it is constructed first and destroyed last, and the tree never
    // exists without it.
    RegisteredClasses mClasses;
    std::unique_ptr<Tree> mTree;
};

TEST_F(LayoutTrees, LoadsViewsIntoPanes)
{
    // One view: the base pane stays a leaf with the view's uuid and item.
    StSheetInfo one = sheetOf({ "ColourItem" });
    // Scan 2 differs from the default of -1, and the view itself has no file name. The checks
    // below thus prove that the scan came from the view and the file from the context.
    one.views[0]->scanId = 2;
    StLayoutContext context;
    context.fileName = QStringLiteral("file1");
    tree().resetAndLoadLayout(YLayoutDoc(), one, context);
    ChildSheet* root = tree().rootSheet();
    ASSERT_TRUE(root->isLeaf());
    EXPECT_EQ(root->uuid(), one.root.uuid);
    auto* item = dynamic_cast<ColourItem*>(root->content());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mScanId, 2);
    EXPECT_EQ(item->subType(), 4);
    EXPECT_EQ(item->mLoadedFile, QStringLiteral("file1"));

    // "LayoutItemDefault" creates nothing; an unknown class and a failing
    // load leave empty items, with one line each, and the rest loads.
    StSheetInfo mixed = sheetOf({ "LayoutItemDefault", "Unknown", "ColourItem", "FailingItem" });
    // The error is expected on loading here. In DescribesPanes the same class keeps subType 4 and
    // its error comes on saving instead.
    mixed.views[3]->subType = 99;
    // The counter is static and the first load has already created a ColourItem, so it must start
    // again from zero.
    ColourItem::sCreated = 0;
    const QString log = errorLog([&] { tree().resetAndLoadLayout(YLayoutDoc(), mixed, StLayoutContext()); });
    EXPECT_EQ(log.count(QStringLiteral("Error loading view Unknown: LayoutItemFactory::createLayoutItem(class: Unknown)")), 1)
        << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Error loading view FailingItem: cannot load")), 1) << log.toStdString();
    // One line for Unknown and one for FailingItem make up the whole total, which proves that
    // LayoutItemDefault was passed over in silence.
    EXPECT_EQ(log.count(QStringLiteral("Error loading view")), 2);
    EXPECT_EQ(ColourItem::sCreated, 2);  // ColourItem and FailingItem
    EXPECT_EQ(leafClasses(), (QStringList { "LayoutItem", "LayoutItem", "ColourItem", "LayoutItem" }));
    // Panes keep their uuids even where the view could not be loaded, so they can still be found.
    for (const StViewInfo* v : mixed.views)
        EXPECT_NE(tree().findByUuid(v->uuid), nullptr);

    // A view whose uuid matches no pane.
    StSheetInfo stray = sheetOf({ "ColourItem" });
    stray.views[0]->uuid = -5;
    EXPECT_EQ(errorLog([&] { tree().resetAndLoadLayout(YLayoutDoc(), stray, StLayoutContext()); })
                  .count(QStringLiteral("Major problem loading the YLayoutDoc to the LayoutTree, UUIDs don't match!")),
        1);
}

// Cursor 100 sits in the view of file a and cursor 101 in the view of file b. Both links between
// them cross files and are refused, whichever end is named first.
TEST_F(LayoutTrees, LinksNeedOneFile)
{
    StSheetInfo sheet = sheetOf({ "ColourItem", "ColourItem" });
    sheet.views[0]->fileName = QStringLiteral("a");
    sheet.views[1]->fileName = QStringLiteral("b");
    for (int i = 0; i < 2; ++i) {
        sheet.views[i]->cursors.append(new StCursorInfo);
        sheet.views[i]->cursors[0]->id = 100 + i;
    }
    YLayoutDoc doc;
    doc.mCursorLinks.append(new StCursorLink { 100, 0, 101, 0, 2 });
    doc.mCursorLinks.append(new StCursorLink { 101, 0, 100, 1, 2 });
    // Cursor 999 is in no view of the sheet: skipped without a word.
    doc.mCursorLinks.append(new StCursorLink { 999, 0, 100, 0, 2 });
    const QString log = errorLog([&] { tree().resetAndLoadLayout(doc, sheet, StLayoutContext()); });
    EXPECT_EQ(log.count(QStringLiteral("configs are not the same when trying to link cursors?")), 2);
    // The total equals the two refused links, so the link to cursor 999 added no line of its own.
    EXPECT_EQ(log.count(QStringLiteral("ERROR")), 2) << log.toStdString();
}

TEST_F(LayoutTrees, DescribesPanes)
{
    // A leaf root: one view, no children, no direction.
    StSheetInfo leaf = tree().toSheetInfo();
    EXPECT_TRUE(leaf.root.children.empty());
    EXPECT_EQ(leaf.root.direction, int(UNKNOWN_DIR));
    ASSERT_EQ(leaf.views.size(), 1);
    EXPECT_EQ(leaf.views[0]->uuid, tree().rootSheet()->uuid());
    // A new tree's root pane has no content yet: the record stays bare.
    EXPECT_TRUE(leaf.views[0]->className.isEmpty());
    // clearContent leaves an empty item in the pane rather than nothing, and an empty item does
    // report a class name.
    tree().rootSheet()->clearContent();
    EXPECT_EQ(tree().toSheetInfo().views[0]->className, QStringLiteral("LayoutItem"));

    StSheetInfo sheet = sheetOf({ "ColourItem", "ColourItem", "ColourItem", "FailingItem" }, ROWS_DIR);
    // The fourth view is left at scan -1. It is the one that cannot be saved, and its replacement
    // record brings a -1 as well.
    const int scans[] = { 0, 1, -1 };
    for (int i = 0; i < 3; ++i)
        sheet.views[i]->scanId = scans[i];
    errorLog([&] { tree().resetAndLoadLayout(YLayoutDoc(), sheet, StLayoutContext()); });
    StSheetInfo back;
    const QString log = errorLog([&] { back = tree().toSheetInfo(); });
    EXPECT_EQ(log.count(QStringLiteral("Error saving view")), 1);
    ASSERT_EQ(back.views.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(back.views[i]->uuid, sheet.views[i]->uuid);
    // A view that cannot be saved still gets a record with its uuid. Its class is the one that
    // creates nothing when loaded, so the pane comes back empty and the split keeps its shape.
    EXPECT_EQ(back.views[3]->className, QStringLiteral("LayoutItemDefault"));
    EXPECT_EQ(back.root.direction, int(ROWS_DIR));
    // The sheet is (a, (b, (c, d))), so this is the branch (c, d): splits keep their uuids on the
    // way through the tree, not just leaves.
    EXPECT_EQ(back.root.children[1].node.children[1].node.uuid, sheet.root.children[1].node.children[1].node.uuid);
    EXPECT_EQ(back.root.sizes(), (QList<int> { 50, 50 }));

    // Saving logs the failing view once more, so the call is wrapped to catch that output.
    // ASSERT_EQ returns from the lambda only, which therefore has to return void.
    errorLog([&] {
        const YLayoutDoc doc = tree().toLayoutDocUnchecked();
        ASSERT_EQ(doc.mConfigs.size(), 1);
        // Scans 0, 1, -1 and the default record's -1.
        EXPECT_EQ(doc.mConfigs[0].scanCount, 3);
        EXPECT_EQ(doc.mWindows.size(), 1);
        EXPECT_EQ(doc.mKind, int(SingleScanLayout));
    });
}

TEST_F(LayoutTrees, WalksAndFindsPanes)
{
    // (a, (b, c)) in columns.
    StSheetInfo sheet = sheetOf({ "ColourItem", "ColourItem", "ColourItem" });
    tree().resetAndLoadLayout(YLayoutDoc(), sheet, StLayoutContext());
    ChildSheet* root = tree().rootSheet();
    ChildSheet* a = root->firstChild();
    ChildSheet* branch = root->secondChild();
    ChildSheet* b = branch->firstChild();
    ChildSheet* c = branch->secondChild();
    QList<ChildSheet*> leaves;
    for (Tree::LeafIterator it(&tree()); !it.atEnd(); it.step())
        leaves << it.current();
    EXPECT_EQ(leaves, (QList<ChildSheet*> { a, b, c }));
    QList<ChildSheet*> nodes;
    for (Tree::NodeIterator it(&tree()); !it.atEnd(); it.step())
        nodes << it.current();
    // A branch comes between its two children: first child, the pane itself, second child.
    EXPECT_EQ(nodes, (QList<ChildSheet*> { a, root, b, branch, c }));
    Tree::LeafIterator atB(&tree(), b);
    EXPECT_EQ(atB.current(), b);

    EXPECT_EQ(tree().findByUuid(branch->uuid()), branch);
    EXPECT_EQ(tree().findByUuid(-7), nullptr);
    EXPECT_EQ(tree().findByContent(c->content()), c);

    // Nothing focused and no current item: the first leaf, made current.
    EXPECT_EQ(tree().currentLeaf(), a);
    c->content()->activate();
    EXPECT_EQ(tree().currentLeaf(), c);
    c->closeContent();
    deliverDeletes();
    // This check has to come before the next currentLeaf(), which makes the first leaf current
    // again and would hide an item pointer left over from the closed pane.
    EXPECT_EQ(tree().currentItem(), nullptr);
    EXPECT_EQ(tree().currentLeaf(), a);
    EXPECT_EQ(tree().currentItem(), a->content());
}

TEST_F(LayoutTrees, RenderPacksPanesWithoutHandles)
{
    StSheetInfo sheet = sheetOf({ "ColourItem", "ColourItem" });
    tree().resetAndLoadLayout(YLayoutDoc(), sheet, StLayoutContext());
    ChildSheet* root = tree().rootSheet();
    // The widget is exactly filled on screen: 300 + 4 for the handle + 296 = 600.
    root->setHandleWidth(4);
    root->resize(600, 100);
    root->show();
    // Events are delivered once to settle the shown widget before setSizes and once more
    // afterwards, so that the widths read below are final.
    QCoreApplication::processEvents();
    root->setSizes({ 300, 296 });
    QCoreApplication::processEvents();
    ASSERT_EQ(root->firstChild()->width(), 300);
    ASSERT_EQ(root->secondChild()->width(), 296);
    const QImage picture = tree().renderToPixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(600, 100));
    // The columns are the edges of the packed panes, 0 to 299 and 300 to 595. On screen column 300
    // belongs to the handle; in the picture the second pane starts there.
    for (int x : { 0, 299, 300, 595 })
        EXPECT_EQ(picture.pixelColor(x, 50), QColor(Qt::red)) << x;
    // The picture keeps the full 600 columns, so the four saved by dropping the handle are left
    // blank at the right.
    for (int x : { 596, 599 })
        EXPECT_EQ(picture.pixelColor(x, 50), QColor(Qt::white)) << x;
}

} // namespace

