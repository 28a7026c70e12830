// Pictures to look at, written only when ECHOPLAN_SCREENSHOTS names a folder:
// a sheet of three panes (two framed items and the summary page of a
// recorded file) and the preview of a four-pane layout.
#include "layoutitemtestsupport.h"

#include "config/tests/filefixture.h"

#include "layout/preview/ylayoutwidget.h"
#include "layout/summary/layoutitemsummary.h"
#include "layout/tree/layouttree_template.h"

#include <QDir>
#include <QImage>

using namespace itemtest;

namespace {

// A pane that frames every item in a container, as the sheet's panes do.
class FramingSheet : public ChildSheet
{
public:
    // The base constructor gets no content: a virtual call made from inside it would reach
    // ChildSheet's own setContent. Setting the content in this body lets the override below run,
    // so the item gets its frame.
    FramingSheet(QWidget* parent, int uuid, LayoutItem* content = nullptr)
        : ChildSheet(parent, uuid)
    {
        if (content)
            setContent(content);
    }
    void setContent(LayoutItem* content) override
    {
        // Null goes on to the base as it is, and content that is already a container is not
        // wrapped a second time.
        if (content && !content->isContainer()) {
            LayoutContainer* container = LayoutContainerFactory::createLayoutItem(QStringLiteral("LayoutContainer"));
            container->setItem(content);
            content = container;
        }
        ChildSheet::setContent(content);
    }
    // Sheets the base class asks for through this hook are framing ones as well, so items deeper
    // in the split are wrapped too.
    ChildSheet* createChildSheet(QWidget* parent, int uuid, LayoutItem* content) override
    {
        return new FramingSheet(parent, uuid, content);
    }
};

class Screenshots : public filetest::FileFixture
{
};

TEST_F(Screenshots, SheetAndPreview)
{
    const QString folder = qEnvironmentVariable("ECHOPLAN_SCREENSHOTS");
    // An unset and an empty variable count the same; the test ends here, before a folder or file
    // is made.
    if (folder.isEmpty())
        GTEST_SKIP() << "ECHOPLAN_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    RegisteredClasses classes;
    LayoutItemFactory::Register<LayoutItemSummary>(QStringLiteral("LayoutItemSummary"));

    const QString data = writeDataFile(QStringLiteral("recorded.utdata"), 5, true);
    zel::config::File* file = addFile(QStringLiteral("recorded"));
    {
        zel::param::Transaction guard;
        file->load(data);
    }

    // Summary on the left; two coloured items stacked on the right.
    StSheetInfo sheet;
    StSplitNode left;
    StSplitNode top;
    StSplitNode bottom;
    StSplitNode right;
    // The right level gets its children before it goes into the root, because the root takes a
    // copy: panes added later would be missing there.
    right.direction = ROWS_DIR;
    right.children.push_back(StSplitChild { top, 50 });
    right.children.push_back(StSplitChild { bottom, 50 });
    sheet.root.direction = COLUMNS_DIR;
    sheet.root.children.push_back(StSplitChild { left, 60 });
    sheet.root.children.push_back(StSplitChild { right, 40 });
    for (const StSplitNode* node : { &left, &top, &bottom }) {
        auto* view = new StViewInfo;
        // The uuid ties the view to its pane. The copy of the node in the split tree has the same
        // one as the local node.
        view->uuid = node->uuid;
        view->className = node == &left ? QStringLiteral("LayoutItemSummary") : QStringLiteral("ColourItem");
        view->fileName = file->objectName();
        sheet.views.append(view);
    }
    {
        LayoutTree<FramingSheet> tree(nullptr);
        tree.resetAndLoadLayout(YLayoutDoc(), sheet, StLayoutContext());
        tree.rootSheet()->resize(900, 600);
        tree.rootSheet()->show();
        QCoreApplication::processEvents();
        // 540 and 356 make 896 of the 900 pixels, close to the 60 and 40 of the record.
        tree.rootSheet()->setSizes({ 540, 356 });
        // The second child is the right level and its first child the top pane, so a ColourItem is
        // the active one in both pictures.
        tree.rootSheet()->secondChild()->firstChild()->content()->activate();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tree.rootSheet()->grab().save(folder + QStringLiteral("/sheet.png")));
        EXPECT_TRUE(tree.renderToPixmap().save(folder + QStringLiteral("/sheet-rendered.png")));
    }
    deliverDeletes();

    // Four panes: a column of two on the left, an A-scan and a 3D plan view.
    YLayoutDoc doc;
    doc.mKind = MultiScanLayout;
    doc.mConfigs.append(StConfigFile());
    doc.mConfigs[0].scanCount = 2;
    doc.mConfigs[0].scanTypes = { { 0, 0 }, { 1, 1 } };
    doc.mWindows.append(QVector<StSheetInfo>(1));
    // A reference into the inner vector: adding sheets to this window could move them and leave it
    // dangling, so the window gets its one sheet first.
    StSheetInfo& four = doc.mWindows[0][0];
    StSplitNode a, b, c, d, column, rest, pair;
    column.direction = ROWS_DIR;
    column.children = { StSplitChild { a, 60 }, StSplitChild { b, 40 } };
    pair.direction = ROWS_DIR;
    pair.children = { StSplitChild { c, 50 }, StSplitChild { d, 50 } };
    four.root.direction = COLUMNS_DIR;
    four.root.children = { StSplitChild { column, 50 }, StSplitChild { pair, 50 } };
    const struct
    {
        const StSplitNode* node;
        const char* className;
        int subType;
        // Scan ids 0 and 1 stay below the scanCount of 2; the two views that are not YViewFrame
        // carry -1.
        int scanId;
    } views[] = { { &a, "YViewFrame", 0, 0 }, { &b, "YViewFrame", 1, 1 }, { &c, "LayoutItemModel3D", 2, -1 },
        { &d, "LayoutItemSummary", -1, -1 } };
    for (const auto& v : views) {
        auto* view = new StViewInfo;
        view->uuid = v.node->uuid;
        view->className = QString::fromLatin1(v.className);
        view->subType = v.subType;
        view->scanId = v.scanId;
        four.views.append(view);
    }
    // A new QPixmap holds undefined pixels, so a spot that renderPreview left unpainted would show
    // up in the picture.
    QPixmap preview(300, 200);
    YLayoutWidget::renderPreview(doc, nullptr, &preview, zel::gui::uiPaletteHighContrast, true);
    EXPECT_TRUE(preview.save(folder + QStringLiteral("/preview.png")));
}

} // namespace
