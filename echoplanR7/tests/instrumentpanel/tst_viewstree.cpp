// The views tree: its nodes for setup and recorded files, their refreshes,
// the drag payloads of every kind, the layout preview and the user layouts.
#include "instrumentpanelfixture.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/file.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "dorvutils/storedvariant.h"
#include "echoplanR7/instrumentpanel/configtreeitem.h"
#include "echoplanR7/instrumentpanel/treeitemtype.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbarwidget.h"
#include "echoplanR7/dialogs/savelayoutdialog.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "layout/layoutitemdrag.h"
#include "layout/ylayoutdoc.h"
#include "layout/ylayoutfilter.h"
#include "paramsys/paramlistt.h"
#include "paramsys/transaction.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>

namespace paneltest {
namespace {

using namespace zel;
using param::Transaction;

// Reaches the protected drag data of the tree.
class TestTree : public ViewsAndExtractionsTreeView
{
public:
    using ViewsAndExtractionsTreeView::ViewsAndExtractionsTreeView;
    using ViewsAndExtractionsTreeView::mimeData;
};

class ViewsTreeTest : public InstrumentPanelFixture
{
protected:
    // The window owns the tree once it is the central widget. A second call destroys the previous
    // window and its tree, so item pointers must not be kept across calls.
    TestTree* makeTree(const QString& fileId)
    {
        mWindow.reset(makeWindow(fileId));
        auto* tree = new TestTree(fileId, mWindow.get(), QString());
        mWindow->setCentralWidget(tree);
        return tree;
    }
    static QTreeWidgetItem* topNode(QTreeWidget* tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Searches depth first: a node is tested before its children, and its whole branch before its
    // next sibling. The parent itself is not tested, and null means that no node of the type
    // exists below it.
    static QTreeWidgetItem* firstOfType(QTreeWidgetItem* parent, int type)
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->type() == type)
                return parent->child(i);
            if (QTreeWidgetItem* found = firstOfType(parent->child(i), type))
                return found;
        }
        return nullptr;
    }
    // A recorded file of one phased-array probe and these scans.
    config::File* recordedFile(const QString& name, const QStringList& extraScans)
    {
        return newFile(name, QStringLiteral("mirel16128"), enums::PAUT::PA, extraScans, true);
    }
    // Stores a built-in layout with the file, as a recording keeps its sheet.
    static void storeLayout(config::File* file)
    {
        YLayoutFilter filter(QStringLiteral(":/layouts"));
        ASSERT_FALSE(filter.entries().isEmpty());
        Transaction guard;
        file->layout()->setValue(filter.entries().first().document.toByteArray());
        // Finished explicitly while the guard is still open, so that the result can be asserted.
        ASSERT_TRUE(Transaction::finish());
    }
    QString writeUserLayout(const QString& name, const QString& folder = QStringLiteral("db/layouts"))
    {
        // Copies the first built-in layout, so that the content is a real layout, and changes its
        // name and description. Only the file is written: a tree lists it after refreshLayoutList.
        // EXPECT is used because ASSERT cannot return from a function with a result.
        YLayoutFilter filter(QStringLiteral(":/layouts"));
        EXPECT_FALSE(filter.entries().isEmpty());
        YLayoutDoc doc = filter.entries().first().document;
        doc.mName = name;
        doc.mDesc = name + QStringLiteral(" described");
        const QString dir = mDir.filePath(QStringLiteral("myfiles/") + folder);
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".xml");
        doc.save(path);
        return path;
    }
};

TEST_F(ViewsTreeTest, TheNodesFollowTheFileAndItsScans)
{
    // Live files are offered the layouts that fit them, as recorded ones are;
    // "Acquisition Layout" shows only a layout stored with the file.
    struct Case {
        const char* name;
        bool recorded;
        QStringList extraScans;
        bool storedLayout;
        bool multiScan;
        int perScan;
    };
    // Columns: recorded, extra scans, stored layout, multi-scan node, number of scan nodes. A new
    // file has one scan and "config::SScan" adds a second, so those rows expect two scan nodes and
    // the multi-scan node.
    const Case cases[] = {
        { "setup", false, {}, false, false, 1 },
        { "setup of two scans with a layout", false, { "config::SScan" }, true, true, 2 },
        { "one scan", true, {}, false, false, 1 },
        { "two scans with a layout", true, { "config::SScan" }, true, true, 2 },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("f%1").arg(++n);
        config::File* file = newFile(id, QStringLiteral("mirel16128"), enums::PAUT::PA, c.extraScans, c.recorded);
        ASSERT_NE(file, nullptr);
        if (c.storedLayout)
            storeLayout(file);
        TestTree* tree = makeTree(id);
        ConfigTreeItem* config = tree->configItem();
        QStringList top;
        // Some nodes, such as the acquisition layout, are hidden rather than removed when they
        // have nothing to offer, so only the visible ones are compared.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (!tree->topLevelItem(i)->isHidden())
                top.append(tree->topLevelItem(i)->text(0));
        // Order counts. The last row gives Summary, Measurement, 3D Views, Acquisition Layout,
        // Layout (MultiScan) and the two scan names, seven in all.
        QStringList expected { "Summary", "Measurement", "3D Views" };
        if (c.storedLayout)
            expected.append("Acquisition Layout");
        if (c.multiScan)
            expected.append("Layout (MultiScan)");
        const QStringList scans = namesOf(file->config()->scans());
        for (int i = 0; i < c.perScan; ++i) {
            Transaction guard(true);
            expected.append((*file->config()->scans())[scans[i]]->uiNameShort());
        }
        EXPECT_EQ(top, expected);
        EXPECT_EQ(tree->topLevelItem(0)->type(), int(TreeItemSummary));
        EXPECT_EQ(tree->topLevelItem(1)->type(), int(TreeItemMeasurement));
        ASSERT_EQ(config->scanItems().size(), c.perScan);
        for (int i = 0; i < c.perScan; ++i) {
            QTreeWidgetItem* item = config->scanItems()[i];
            // Column 0 is what the user reads, column 2 holds the scan's object name and column 3
            // a layout's file; later lookups and drags rely on them.
            EXPECT_EQ(item->text(2), scans[i]);
            ASSERT_GT(item->childCount(), 1);
            EXPECT_EQ(item->child(0)->text(0), QStringLiteral("Standard Layouts"));
            // Exactly ItemIsEnabled means that the heading can be neither selected nor dragged.
            EXPECT_EQ(item->child(0)->flags(), Qt::ItemIsEnabled);
            EXPECT_TRUE(item->child(0)->font(0).italic());
            EXPECT_EQ(item->child(1)->type(), int(TreeItemStandardLayout));
            EXPECT_EQ(item->child(1)->text(2), scans[i]);
            EXPECT_FALSE(item->child(1)->icon(0).isNull());
        }
        if (c.multiScan) {
            QTreeWidgetItem* multi = config->multiScanItem();
            ASSERT_GT(multi->childCount(), 1);
            // A multi-scan layout belongs to no single scan, so its scan column stays empty.
            EXPECT_EQ(multi->child(1)->text(2), QString());
            YLayoutFilter::Filter criteria;
            // The expected layouts are computed with the same kind of filter for this file. The
            // heading takes child 0, so there is one child more than layouts, and layout 0 is
            // child 1.
            YLayoutFilter::filterForFile(criteria, id);
            YLayoutFilter filter(QStringLiteral(":/layouts"));
            filter.filter(criteria);
            ASSERT_EQ(multi->childCount(), filter.filteredLayouts().size() + 1);
            EXPECT_EQ(multi->child(1)->text(0), filter.filteredLayouts().first().mName);
            EXPECT_EQ(multi->child(1)->toolTip(0), filter.filteredLayouts().first().mDesc);
            EXPECT_EQ(multi->child(1)->text(3), filter.filteredLayouts().first().mFileName);
        }
        // Four fixed nodes come first. With one probe and its wedge, a file of one scan has 4 + 2
        // + 1 = 7 nodes and one of two scans has 8.
        const QStringList views3d = textsOf(config->threeDViewsItem());
        EXPECT_EQ(views3d.mid(0, 4), QStringList({ "Overall", "Part", "Plan", "Geometry" }));
        // One probe, its wedge, then one node per scan.
        EXPECT_EQ(views3d.size(), 4 + 2 + scans.size());
    }
}

TEST_F(ViewsTreeTest, RefreshesKeepThePerScanNodesAndRemovedScansLeave)
{
    config::File* file = recordedFile(QStringLiteral("f1"), { "config::SScan" });
    ASSERT_NE(file, nullptr);
    TestTree* tree = makeTree(QStringLiteral("f1"));
    ConfigTreeItem* config = tree->configItem();
    ASSERT_EQ(config->scanItems().size(), 2);
    // Pointers are kept on purpose: comparing them after a refresh shows that the nodes were
    // reused. New nodes would lose their expanded state.
    const QList<QTreeWidgetItem*> before = config->scanItems();
    const int at = tree->indexOfTopLevelItem(before[1]);
    const int children = before[1]->childCount();
    before[1]->setExpanded(true);
    // Two refreshes in a row, checked without waiting: the child count must not grow by
    // repetition.
    emit tree->refreshLayoutList();
    emit tree->refreshLayoutList();
    EXPECT_EQ(config->scanItems(), before);
    EXPECT_EQ(tree->indexOfTopLevelItem(before[1]), at);
    EXPECT_TRUE(before[1]->isExpanded());
    EXPECT_EQ(before[1]->childCount(), children);

    // Copied now, because the node goes away with its scan.
    const QString removed = before[1]->text(2);
    {
        Transaction guard;
        // Analysed files keep their scans; this one is opened for setup again.
        file->config()->analysis()->setValue(BaseType<bool>(false));
        file->config()->scans()->removeChild((*file->config()->scans())[removed]);
        file->config()->analysis()->setValue(BaseType<bool>(true));
        ASSERT_TRUE(Transaction::finish());
    }
    ASSERT_TRUE(waitFor([&] { return config->scanItems().size() == 1; }));
    EXPECT_EQ(config->scanItems().first(), before[0]);
    // The 3D nodes are checked after further rounds of events, as their refresh may come after
    // that of the scan nodes.
    settle();
    for (int i = 0; i < config->threeDViewsItem()->childCount(); ++i)
        EXPECT_NE(config->threeDViewsItem()->child(i)->text(2), removed);
}

TEST_F(ViewsTreeTest, ALiveFileOffersLiveLayoutsAndFollowsItsStoredLayout)
{
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), enums::PAUT::PA);
    ASSERT_NE(file, nullptr);
    TestTree* tree = makeTree(QStringLiteral("f1"));
    ConfigTreeItem* config = tree->configItem();
    // The node exists from the start and is only hidden, so it can be asked again after a layout
    // is stored.
    EXPECT_TRUE(config->acquisitionLayoutItem()->isHidden());
    ASSERT_EQ(config->scanItems().size(), 1);
    QTreeWidgetItem* standard = config->scanItems().first()->child(1);
    ASSERT_NE(standard, nullptr);
    std::unique_ptr<QMimeData> data(tree->mimeData({ standard }));
    LayoutDrag drag;
    ASSERT_TRUE(drag.readFrom(data->data(LayoutDrag::mimeType)));
    // A file open for setup gives live true; the same drag from a recorded file gives false, as
    // the payload test checks.
    EXPECT_TRUE(drag.context.live);
    EXPECT_EQ(drag.layoutFile, standard->text(3));

    // A layout stored later (a recording's sheet) shows; an empty one hides.
    storeLayout(file);
    EXPECT_TRUE(waitFor([&] { return !config->acquisitionLayoutItem()->isHidden(); }));
    {
        Transaction guard;
        file->layout()->setValue(QByteArray());
        ASSERT_TRUE(Transaction::finish());
    }
    EXPECT_TRUE(waitFor([&] { return config->acquisitionLayoutItem()->isHidden(); }));
    EXPECT_EQ(config->scanItems().size(), 1);
}

TEST_F(ViewsTreeTest, TheScanNodeFollowsAChangeOfScanKindAtOnce)
{
    // A change of kind replaces the scan; the tree names it anew and offers
    // the layouts of its new kind, none while the set-up cannot run.
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), enums::PAUT::PAandUT);
    ASSERT_NE(file, nullptr);
    TestTree* tree = makeTree(QStringLiteral("f1"));
    ConfigTreeItem* config = tree->configItem();
    ASSERT_EQ(config->scanItems().size(), 1);
    // This node must survive each change of kind, although the scan behind it is replaced. The
    // object name stays the same and is the key for finding the scan again.
    QTreeWidgetItem* node = config->scanItems().first();
    const QString scanName = node->text(2);
    // Skips the heading, which has another type, so a scan without layouts gives an empty list.
    auto layoutsOf = [](QTreeWidgetItem* item) {
        QStringList names;
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->type() == TreeItemStandardLayout)
                names << item->child(i)->text(0);
        return names;
    };
    ASSERT_FALSE(layoutsOf(node).isEmpty());
    EXPECT_TRUE(layoutsOf(node).first().startsWith(QLatin1String("1 PA")));

    using UserType = enums::Scan::UserType;
    // The rows run in order on one file, each starting from the state the row before left. The
    // third adds the receiving probe that the second lacks, and the last returns to a phased-array
    // scan with that probe still present.
    const struct Case {
        const char* name;
        UserType::E type;
        bool secondMonoProbe;
        const char* layoutPrefix; // null: the set-up cannot run, no layouts
    } cases[] = {
        { "mono PE", UserType::MonoPE, false, "1 Conv" },
        { "TOFD with one mono probe", UserType::TOFD, false, nullptr },
        { "TOFD with two", UserType::TOFD, true, "1 TOFD" },
        { "sectorial again", UserType::SectorialPE, false, "1 PA" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString expectedName;
        {
            Transaction guard;
            config::Config* cfg = file->config();
            // The scan is looked up by name for each use, since setting the kind may have replaced
            // the object that an earlier lookup returned.
            static_cast<config::Scan*>((*cfg->scans())[scanName])->userType()->setValue(UserType::Value(c.type));
            if (c.secondMonoProbe) {
                // The inspector gives the TOFD scan its receiving probe and
                // both probes a conventional crystal and their wedges (with
                // the element size kept from a phased-array probe the
                // calculator finds no beam on them). A change of kind may
                // replace a probe or a wedge: only names are kept.
                const QString probe = cfg->probes()->addChild()->objectName();
                static_cast<config::Probe*>((*cfg->probes())[probe])
                    ->userType()
                    ->setValue(enums::Probe::UserType::Value(enums::Probe::UserType::MonoCircular));
                static_cast<config::Scan*>((*cfg->scans())[scanName])->elements().probeNameRx()->setValue(probe);
                // namesOf gives a separate list of names, so a probe replaced during the loop does
                // not disturb the iteration.
                for (const QString& name : namesOf(cfg->probes())) {
                    auto* each = static_cast<config::Probe*>((*cfg->probes())[name]);
                    if (each->isMono()) {
                        each->elementSizeDim1()->setValue(6.35);
                        each->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
                    }
                }
                // The angular wedges refract into the part in shear waves.
                static_cast<config::Scan*>((*cfg->scans())[scanName])->paths().waveMode()->setValue(enums::WaveMode::SWVelocity);
            }
            ASSERT_TRUE(Transaction::finish());
        }
        {
            Transaction guard(true);
            // Read after the change: the key is unchanged, but the displayed name belongs to the
            // new kind.
            expectedName = (*file->config()->scans())[scanName]->uiNameShort();
        }
        // Name and layouts are waited for together, since either may be updated first. A null
        // layoutPrefix asks for an empty list; otherwise the list must not be empty and must begin
        // with that prefix. On a timeout the message prints what the node showed.
        EXPECT_TRUE(waitFor([&] {
            const QStringList layouts = layoutsOf(node);
            return node->text(0) == expectedName
                && (c.layoutPrefix ? !layouts.isEmpty() && layouts.first().startsWith(QLatin1String(c.layoutPrefix))
                                   : layouts.isEmpty());
        })) << node->text(0).toStdString() << " " << layoutsOf(node).join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(config->scanItems(), QList<QTreeWidgetItem*>({ node }));
        // Checks the rest of the list, so that no layout of the former kind is left over. After a
        // successful wait for a null prefix the list is empty, and the body is not entered.
        for (const QString& layout : layoutsOf(node))
            EXPECT_TRUE(layout.startsWith(QLatin1String(c.layoutPrefix))) << layout.toStdString();
    }
}

TEST_F(ViewsTreeTest, AProbeWithoutAWedgeLeavesOutOnlyItsWedgeNode)
{
    config::File* file = newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), enums::PAUT::PA,
                                 { "config::SScan" });
    QString bare;
    {
        Transaction guard;
        auto* probe = static_cast<config::Probe*>(file->config()->probes()->addChild());
        bare = probe->objectName();
        probe->wedgeHolder()->clear();
    }
    TestTree* tree = makeTree(QStringLiteral("f1"));
    QTreeWidgetItem* views = tree->configItem()->threeDViewsItem();
    QList<int> types;
    // Starts after the four fixed nodes. Expected are the first probe at 4, its wedge at 5, the
    // bare probe at 6 and the scans at 7 and 8, which is why child 6 is looked up below.
    for (int i = 4; i < views->childCount(); ++i)
        types.append(views->child(i)->type());
    EXPECT_EQ(types, QList<int>({ TreeItemProbe, TreeItemWedge, TreeItemProbe, TreeItemScan, TreeItemScan }));
    EXPECT_EQ(views->child(6)->text(2), bare);
}

TEST_F(ViewsTreeTest, EveryKindPacksItsPayload)
{
    config::File* file = recordedFile(QStringLiteral("f1"), { "config::SScan" });
    ASSERT_NE(file, nullptr);
    TestTree* tree = makeTree(QStringLiteral("f1"));
    QTreeWidgetItem* root = tree->invisibleRootItem();
    const QString probe = namesOf(file->config()->probes()).first();
    const QString scan = namesOf(file->config()->scans()).first();
    struct Case {
        int type;
        QString className;
        int subType;
        QString scanName;
        QString probeName;
    };
    // Columns: node type, class name, view subtype, scan and probe. A probe or wedge node names
    // its probe, a scan node its scan, and the others leave both empty. -1 is the subtype for the
    // classes other than LayoutItemModel3D.
    const Case items[] = {
        { TreeItemProbe, "LayoutItemModel3D", 1, "", probe },
        { TreeItemScan, "LayoutItemModel3D", 3, scan, "" },
        { TreeItemPart, "LayoutItemModel3D", 4, "", "" },
        { TreeItemPlan, "LayoutItemModel3D", 2, "", "" },
        { TreeItemOverall, "LayoutItemModel3D", 6, "", "" },
        { TreeItemMeasurement, "LayoutItemMeasurement", -1, "", "" },
        { TreeItemSummary, "LayoutItemSummary", -1, "", "" },
        { TreeItemWedge, "LayoutItemModel3D", 0, "", probe },
        { TreeItemGeometry, "LayoutItemModel3D", 5, "", "" },
    };
    for (const Case& c : items) {
        SCOPED_TRACE(c.type);
        QTreeWidgetItem* item = firstOfType(root, c.type);
        ASSERT_NE(item, nullptr);
        std::unique_ptr<QMimeData> data(tree->mimeData({ item }));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->formats(), QStringList { LayoutItemDrag::mimeType });
        // Only subType is set; the other fields keep the defaults of StViewInfo, among them scanId
        // -1 and noDataCursor true, which the read-back below checks.
        StViewInfo view;
        view.subType = c.subType;
        QByteArray golden;
        QDataStream out(&golden, QIODevice::WriteOnly);
        // The stored format has to be set before the first value is written, or the bytes would
        // follow the stream's own default version.
        zel::useStoredFormat(out);
        // The expected bytes are written out field by field and not through LayoutItemDrag, so a
        // change of order or type in the payload shows up even if its writer and reader still
        // agree with each other.
        out << QStringLiteral("f1") << c.className << view << qint32(0) << false << QStringLiteral("f1")
            << c.scanName << c.probeName;
        EXPECT_EQ(data->data(LayoutItemDrag::mimeType).toHex().toStdString(), golden.toHex().toStdString());
        LayoutItemDrag read;
        ASSERT_TRUE(read.readFrom(data->data(LayoutItemDrag::mimeType)));
        EXPECT_EQ(read.className, c.className);
        EXPECT_EQ(read.view.subType, c.subType);
        EXPECT_EQ(read.view.scanId, -1);
        EXPECT_TRUE(read.view.noDataCursor);
        EXPECT_FALSE(read.context.live);
        EXPECT_EQ(read.context.scanName, c.scanName);
        EXPECT_EQ(read.context.probeName, c.probeName);
    }

    struct LayoutCase {
        int type;
        QTreeWidgetItem* item;
    };
    ASSERT_FALSE(tree->configItem()->scanItems().isEmpty());
    QTreeWidgetItem* standard = tree->configItem()->scanItems().first()->child(1);
    const LayoutCase layouts[] = { { TreeItemAcquisitionLayout, tree->configItem()->acquisitionLayoutItem() },
                                   { TreeItemStandardLayout, standard } };
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<QMimeData> data(tree->mimeData({ c.item }));
        const bool builtIn = c.type == TreeItemStandardLayout;
        QByteArray golden;
        QDataStream out(&golden, QIODevice::WriteOnly);
        zel::useStoredFormat(out);
        // Texts a kind does not fill are empty, not null.
        const QString empty = QLatin1String("");
        // QDataStream stores a null QString as length 0xFFFFFFFF and an empty one as length 0, so
        // the two differ in bytes although they compare equal. A built-in layout fills in its file
        // and scan; the acquisition layout leaves both empty.
        out << QStringLiteral("f1") << (builtIn ? standard->text(3) : empty) << qint32(0) << false
            << QStringLiteral("f1") << (builtIn ? scan : empty) << empty;
        EXPECT_EQ(data->data(LayoutDrag::mimeType).toHex().toStdString(), golden.toHex().toStdString());
        LayoutDrag read;
        ASSERT_TRUE(read.readFrom(data->data(LayoutDrag::mimeType)));
        EXPECT_EQ(read.layoutFile, builtIn ? standard->text(3) : QLatin1String(""));
        EXPECT_FALSE(read.context.live);
    }

    // A heading carries nothing; no item, no drag.
    std::unique_ptr<QMimeData> heading(tree->mimeData({ standard->parent()->child(0) }));
    // The heading still gives an object, only one without formats, while an empty list gives null:
    // a caller has to expect both.
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->formats().isEmpty());
    EXPECT_EQ(tree->mimeData({}), nullptr);
}

TEST_F(ViewsTreeTest, ThePreviewFollowsTheMouseAndIsDrawnOncePerNode)
{
    struct Case {
        QPoint mouse;
        QPoint offset;
    };
    const QRect screen(0, 0, 1000, 800);
    // Each axis turns on its own when the preview would pass the screen's edge. For a preview of
    // 150 by 100: at x 990, 990 + 40 + 150 = 1180 exceeds 1000, so the offset is -(40 + 150) =
    // -190; at y 790, 790 + 20 + 100 = 910 exceeds 800, so it is -(20 + 100) = -120.
    const Case cases[] = {
        { { 100, 100 }, { 40, 20 } },
        { { 990, 790 }, { -190, -120 } },
        { { 100, 790 }, { 40, -120 } },
        { { 990, 100 }, { -190, 20 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewsAndExtractionsTreeView::previewOffset(c.mouse, screen), c.offset) << c.mouse.x();

    ASSERT_NE(recordedFile(QStringLiteral("f1"), {}), nullptr);
    TestTree* tree = makeTree(QStringLiteral("f1"));
    mWindow->show();
    // An item in a collapsed branch has no visible rectangle, so the branch must be open before
    // its centre is taken.
    tree->expandAll();
    ASSERT_EQ(tree->configItem()->scanItems().size(), 1);
    QTreeWidgetItem* layout = tree->configItem()->scanItems().first()->child(1);
    const QPoint inside = tree->visualItemRect(layout).center();
    const QPoint global = tree->viewport()->mapToGlobal(inside);
    // Three moves within one node: the position has to follow each of them, yet previewBuilds()
    // must stay at 1.
    for (int dx = 0; dx < 3; ++dx) {
        QMouseEvent move(QEvent::MouseMove, inside + QPoint(dx, 0), global + QPoint(dx, 0), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        const QRect primary = QGuiApplication::primaryScreen()->geometry();
        // Uses previewOffset itself for the expected place; the table above has already checked
        // its numbers.
        const QPoint expected = global + QPoint(dx, 0) +
            ViewsAndExtractionsTreeView::previewOffset(global + QPoint(dx, 0), primary);
        EXPECT_EQ(tree->preview()->pos(), expected);
    }
    EXPECT_TRUE(tree->preview()->isVisible());
    EXPECT_EQ(tree->preview()->size(), QSize(150, 100));
    EXPECT_EQ(tree->previewBuilds(), 1);
    EXPECT_EQ(tree->hoveredItem(), layout);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tree, &leave);
    EXPECT_FALSE(tree->preview()->isVisible());
    EXPECT_EQ(tree->hoveredItem(), nullptr);
}

TEST_F(ViewsTreeTest, UserLayoutsAreListedRenamedAndDeleted)
{
    ASSERT_NE(recordedFile(QStringLiteral("f1"), {}), nullptr);
    TestTree* tree = makeTree(QStringLiteral("f1"));
    QTreeWidgetItem* user = tree->configItem()->userLayoutsItem();
    EXPECT_EQ(user->childCount(), 0);
    const QString path = writeUserLayout(QStringLiteral("Mine"));
    emit tree->refreshLayoutList();
    ASSERT_EQ(textsOf(user), QStringList { "Mine" });
    EXPECT_FALSE(user->isHidden());
    QTreeWidgetItem* mine = user->child(0);
    EXPECT_EQ(mine->type(), int(TreeItemStandardLayout));
    EXPECT_EQ(mine->text(3), path);
    EXPECT_EQ(mine->toolTip(0), QStringLiteral("Mine described"));
    EXPECT_TRUE(ViewsAndExtractionsTreeView::isUserLayout(mine));
    std::unique_ptr<QMimeData> data(tree->mimeData({ mine }));
    LayoutDrag drag;
    ASSERT_TRUE(drag.readFrom(data->data(LayoutDrag::mimeType)));
    EXPECT_EQ(drag.layoutFile, path);

    // The menu is made new for the caller, who deletes it; a node that is no user layout, like the
    // first one, gives null.
    std::unique_ptr<QMenu> menu(tree->createContextMenu(mine));
    ASSERT_TRUE(menu);
    QStringList names;
    for (QAction* action : menu->actions())
        names.append(action->text());
    EXPECT_EQ(names, QStringList({ "layout_renameFile", "layout_deleteFile" }));
    EXPECT_EQ(tree->createContextMenu(tree->topLevelItem(0)), nullptr);

    // Rename through the window's action; the lists follow the signal.
    QSignalSpy changed(tree, &ViewsAndExtractionsTreeView::layoutFilesChanged);
    // A lone tree has no dock to relay its signal, so the test connects it to the refresh itself.
    // From here a rename or deletion updates the list before the call returns.
    QObject::connect(tree, &ViewsAndExtractionsTreeView::layoutFilesChanged, tree,
                     &ViewsAndExtractionsTreeView::refreshLayoutList);
    mDialogs.run = [](QDialog& dialog) {
        auto& save = static_cast<SaveLayoutDialog&>(dialog);
        // The blanks around the name test trimming: the file must hold "Renamed".
        save.nameEdit()->setText(QStringLiteral(" Renamed "));
        save.descriptionEdit()->setText(QStringLiteral("New words"));
        return int(QDialog::Accepted);
    };
    // The window's action takes no argument; it works on the tree's current item.
    tree->setCurrentItem(mine);
    mWindow->actions()->action(QStringLiteral("layout_renameFile"))->trigger();
    EXPECT_EQ(changed.count(), 1);
    YLayoutDoc renamed;
    // Renaming changes the name inside the document, not the file: it is still found under the old
    // path, Mine.xml.
    renamed.load(path);
    EXPECT_EQ(renamed.mName, QStringLiteral("Renamed"));
    EXPECT_EQ(renamed.mDesc, QStringLiteral("New words"));
    ASSERT_EQ(textsOf(user), QStringList { "Renamed" });

    struct Case {
        QMessageBox::StandardButton answer;
        bool deleted;
    };
    // No comes first, because Yes removes the file. After No the file is still there and nothing
    // is signalled; after Yes it is gone and one signal is sent.
    const Case cases[] = { { QMessageBox::No, false }, { QMessageBox::Yes, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        changed.clear();
        mDialogs.questions.clear();
        mDialogs.answers = { c.answer };
        // Fetched anew, since a refresh may have replaced the node that `mine` points to.
        tree->setCurrentItem(user->child(0));
        tree->deleteCurrentUserLayout();
        ASSERT_EQ(mDialogs.questions.size(), 1);
        EXPECT_EQ(mDialogs.questions[0], QStringLiteral("Do you really want to delete layout \"Renamed\" ?"));
        EXPECT_EQ(QFile::exists(path), !c.deleted);
        EXPECT_EQ(changed.count(), c.deleted ? 1 : 0);
    }
    EXPECT_EQ(user->childCount(), 0);

    // Paths that only begin like the folder are never acted on.
    const QString outside = writeUserLayout(QStringLiteral("x"), QStringLiteral("db"));
    const QString sibling = writeUserLayout(QStringLiteral("x"), QStringLiteral("db/layoutsOld"));
    // Read as plain text, both paths begin with the layouts folder: this one leaves it again
    // through "..", ending at the file `outside`, and the sibling merely has a longer folder name.
    // A check by prefix alone would accept them.
    const QString dotted = mDir.filePath(QStringLiteral("myfiles/db/layouts/../x.xml"));
    for (const QString& listed : { dotted, sibling }) {
        SCOPED_TRACE(listed.toStdString());
        auto* fake = new QTreeWidgetItem(QStringList { "x", "f1", "", listed }, TreeItemStandardLayout);
        tree->addTopLevelItem(fake);
        EXPECT_FALSE(ViewsAndExtractionsTreeView::isUserLayout(fake));
        mDialogs.questions.clear();
        // Yes is ready on purpose: if the question were asked, the deletion would go ahead and the
        // file checks after the loop would fail too.
        mDialogs.answers = { QMessageBox::Yes };
        tree->setCurrentItem(fake);
        tree->deleteCurrentUserLayout();
        EXPECT_TRUE(mDialogs.questions.isEmpty());
        delete fake;
    }
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(sibling));
}

TEST_F(ViewsTreeTest, AUserLayoutSavedOrDeletedInOneWindowIsSeenInEveryOther)
{
    ASSERT_NE(recordedFile(QStringLiteral("f1"), {}), nullptr);
    ASSERT_NE(recordedFile(QStringLiteral("f2"), {}), nullptr);
    std::unique_ptr<EchoplanMainWindow> windows[] = { std::unique_ptr<EchoplanMainWindow>(makeWindow(QStringLiteral("f1"))),
                                                      std::unique_ptr<EchoplanMainWindow>(makeWindow(QStringLiteral("f2"))) };
    ViewsAndExtractionsTreeView* trees[2] = {};
    for (int i = 0; i < 2; ++i) {
        windows[i]->createInstrumentToolbar(windows[i]->fileId());
        trees[i] = static_cast<YInstrumentToolbar*>(windows[i]->instrumentDock())->panel()->viewsTree();
        windows[i]->show();
    }
    auto listed = [&](int i) { return textsOf(trees[i]->configItem()->userLayoutsItem()); };
    ASSERT_TRUE(listed(0).isEmpty());

    // Saved through the first window: both list it.
    writeUserLayout(QStringLiteral("Mine"));
    // Only the first tree signals, and both lists are read at once, so the news has to reach the
    // other window directly.
    emit trees[0]->layoutFilesChanged();
    EXPECT_EQ(listed(0), QStringList { "Mine" });
    EXPECT_EQ(listed(1), QStringList { "Mine" });

    // The first window previews it; the second deletes it: the first no
    // longer offers it, and its preview of the deleted node is gone.
    trees[0]->expandAll();
    // The node dies when the second window deletes the layout. From then on `shown` must not be
    // used, and hoveredItem() has to be null and not a stale pointer.
    QTreeWidgetItem* shown = trees[0]->configItem()->userLayoutsItem()->child(0);
    const QPoint inside = trees[0]->visualItemRect(shown).center();
    QMouseEvent move(QEvent::MouseMove, inside, trees[0]->viewport()->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(trees[0]->viewport(), &move);
    ASSERT_EQ(trees[0]->hoveredItem(), shown);
    EXPECT_TRUE(trees[0]->preview()->isVisible());
    mDialogs.answers = { QMessageBox::Yes };
    trees[1]->setCurrentItem(trees[1]->configItem()->userLayoutsItem()->child(0));
    trees[1]->deleteCurrentUserLayout();
    EXPECT_TRUE(listed(0).isEmpty());
    EXPECT_TRUE(listed(1).isEmpty());
    EXPECT_EQ(trees[0]->hoveredItem(), nullptr);
    EXPECT_FALSE(trees[0]->preview()->isVisible());
}

} // namespace
} // namespace paneltest
