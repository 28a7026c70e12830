/*
 * Shows the views tree, previews the layout under the mouse and turns a dragged node into mime
 * data for a whole layout or a single layout item. ConfigTreeItem makes the nodes and this class
 * reads them back through their type and columns, so both must agree on these. Rename and delete
 * apply only to files lying directly in the user's layout folder; isUserLayout() decides that for
 * the context menu and again in both actions. The actions work on the current item, which is why
 * the menu first makes its node current.
 */
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"

#include "commonUI/guardedcall.h"
#include "config/config.h"
#include "config/configanalysis.h"
#include "config/file.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "echoplanR7/dialogs/savelayoutdialog.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/instrumentpanel/configtreeitem.h"
#include "echoplanR7/instrumentpanel/paramlistview.h"
#include "echoplanR7/instrumentpanel/treeitemtype.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "layout/layoutitemdrag.h"
#include "layout/preview/ylayoutwidget.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/uipalettes.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

using zel::param::Transaction;

namespace {

const auto fileOf = &ParamListView::fileOf;

// The 3D display mode (zel::enums::Model3D::DisplayMode) of a 3D node; -1
// for the other kinds.
int displayModeOf(int type)
{
    switch (type) {
    case TreeItemWedge:
        return 0;
    case TreeItemProbe:
        return 1;
    case TreeItemPlan:
        return 2;
    case TreeItemScan:
        return 3;
    case TreeItemPart:
        return 4;
    case TreeItemGeometry:
        return 5;
    case TreeItemOverall:
        return 6;
    default:
        return -1;
    }
}

// Fills what a drag's context holds for every kind of node; mimeData() then adds the scan or probe
// name. The fileName field receives column 1, which is a file id.
StLayoutContext contextOf(const QTreeWidgetItem* item)
{
    StLayoutContext context;
    try {
        Transaction guard;
        const zel::config::Config* config = fileOf(item->text(1))->config();
        {
            Transaction read(true);
            context.encoderSetup = config->encoders()->setup()->value().toInt();
        }
        context.live = !config->analysis()->value().value();
    } catch (const zel::param::ChildNotFoundException&) {
        // A closed file throws before either field is assigned, so both get their values here and
        // the drag still has a complete context.
        context.encoderSetup = 0;
        context.live = false;
    }
    context.fileName = item->text(1);
    // The strings a kind does not fill are written empty, not null.
    context.scanName = QLatin1String("");
    context.probeName = QLatin1String("");
    return context;
}

// Shared by the label, the pixmap and previewOffset(), which must agree for the preview to fit its
// frame and stay on the screen.
const QSize previewSize(150, 100);

} // namespace

ViewsAndExtractionsTreeView::ViewsAndExtractionsTreeView(QString fileId, QWidget* parent, QString objectName)
    : QTreeWidget(parent)
{
    setObjectName(objectName);
    setAlternatingRowColors(true);
    setUniformRowHeights(true);
    // Its constructor takes no QObject parent, so the destructor has to delete it.
    mConfigItem = new ConfigTreeItem(fileId, invisibleRootItem());
    // The tool tip flag makes the label a window of its own: the tree's edges do not clip it and
    // it is moved in global coordinates, while the tree still owns it.
    mPreview = new QLabel(this, Qt::ToolTip);
    mPreview->setFrameShape(QFrame::StyledPanel);
    mPreview->setFixedSize(previewSize);
    mPreview->setAlignment(Qt::AlignCenter);
    mPreview->hide();
    // Without tracking, move events come only while a button is pressed, and hovering would show
    // no preview.
    setAttribute(Qt::WA_MouseTracking);
    connect(this, &QTreeWidget::itemClicked, this, &ViewsAndExtractionsTreeView::slotItemClicked);
    connect(this, &ViewsAndExtractionsTreeView::refreshLayoutList, mConfigItem, &ConfigTreeItem::slotScanListChanged);
    // A rebuild deletes the hovered node: its preview goes with it, and a new
    // node at the same address is previewed afresh.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &ViewsAndExtractionsTreeView::hidePreview);
    // The context menu connects nothing itself; these connections carry out its two entries. A
    // tree without a set of actions leaves them out.
    if (zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this)) {
        if (QAction* rename = actions->action(QStringLiteral("layout_renameFile")))
            connect(rename, &QAction::triggered, this, &ViewsAndExtractionsTreeView::renameCurrentUserLayout);
        if (QAction* remove = actions->action(QStringLiteral("layout_deleteFile")))
            connect(remove, &QAction::triggered, this, &ViewsAndExtractionsTreeView::deleteCurrentUserLayout);
    }
}

ViewsAndExtractionsTreeView::~ViewsAndExtractionsTreeView()
{
    // Deleted while the tree still exists; the base destructor destroys the nodes that this object
    // points to.
    delete mConfigItem;
}

bool ViewsAndExtractionsTreeView::isUserLayout(const QTreeWidgetItem* item)
{
    if (!item || item->type() != TreeItemStandardLayout)
        return false;
    // Judged by the real folders, never by the text: ".../db/layouts/../x"
    // and ".../db/layoutsOld/x" begin like the folder and lie elsewhere.
    const QString folder = QFileInfo(ConfigTreeItem::userLayoutsFolder()).canonicalFilePath();
    const QFileInfo file(item->text(3));
    // Equal folders are required, so a file in a subfolder does not count, nor does a link whose
    // target lies elsewhere. A folder that does not exist has an empty canonical path and matches
    // nothing.
    return !folder.isEmpty() && file.isFile() && file.canonicalPath() == folder;
}

// Puts the preview below and to the right of the mouse, and flips each axis on its own where it
// would reach the screen's edge. On a 1920 x 1080 screen, bottom() is 1079 and right() 1919: y
// flips from 960 on (960 + 20 + 99 = 1079), to an offset of -120, and x from 1730 on (1730 + 40 +
// 149 = 1919), to -190. The gap to the mouse stays 20 and 40.
QPoint ViewsAndExtractionsTreeView::previewOffset(const QPoint& globalPos, const QRect& screen)
{
    QPoint offset(40, 20);
    if (globalPos.y() + offset.y() + previewSize.height() - 1 >= screen.bottom())
        offset.setY(-previewSize.height() - offset.y());
    if (globalPos.x() + offset.x() + previewSize.width() - 1 >= screen.right())
        offset.setX(-previewSize.width() - offset.x());
    return offset;
}

// The file of the window the tree sits in, empty without a window. The drag carries it beside the
// node's own file id from column 1.
QString ViewsAndExtractionsTreeView::sourceFileId() const
{
    EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(const_cast<ViewsAndExtractionsTreeView*>(this));
    return window ? window->fileId() : QString();
}

void ViewsAndExtractionsTreeView::slotItemClicked(QTreeWidgetItem* item, int)
{
    // One click anywhere on a node opens or closes it, not just one on its arrow.
    if (item && item->treeWidget())
        item->setExpanded(!item->isExpanded());
}

// Forgetting the node as well makes the next hover build the preview again, even over the same
// node.
void ViewsAndExtractionsTreeView::hidePreview()
{
    mHoveredItem = nullptr;
    mPreview->hide();
}

// Loads and draws only when the mouse comes to another node; moves within a node just shift the
// label.
void ViewsAndExtractionsTreeView::updatePreview(QTreeWidgetItem* item, const QPoint& globalPos)
{
    if (item != mHoveredItem) {
        mHoveredItem = item;
        YLayoutDoc doc;
        QPixmap pixmap(previewSize);
        try {
            if (item->type() == TreeItemStandardLayout) {
                // A layout file removed since the tree was filled previews as an empty layout.
                if (QFileInfo::exists(item->text(3)))
                    doc.load(item->text(3));
            } else {
                Transaction guard(true);
                // The acquisition node has no path to load from: its layout is stored in the open
                // file itself.
                doc.loadFromByteArray(fileOf(mConfigItem->fileId())->layout()->value());
            }
        } catch (const zel::param::ChildNotFoundException&) {
            // The file is closed: an empty layout previews.
        } catch (const zel::Exception& e) {
            // A damaged layout previews as an empty one.
            zel::logger::warn(QStringLiteral("No preview of %1: %2").arg(item->text(0), e.message()));
            // Drops whatever the failed load had already put into the document.
            doc = YLayoutDoc();
        }
        try {
            Transaction guard(true);
            YLayoutWidget::renderPreview(doc, fileOf(mConfigItem->fileId())->config(), &pixmap,
                                         zel::gui::uiPaletteHighContrast, true);
        } catch (const zel::param::ChildNotFoundException&) {
            // The file is closed: no preview.
        }
        // Counts the previews drawn, not the mouse moves.
        ++mPreviewBuilds;
        mPreview->setPixmap(pixmap);
        mPreview->show();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    mPreview->move(globalPos + previewOffset(globalPos, geometry));
}

void ViewsAndExtractionsTreeView::mouseMoveEvent(QMouseEvent* event)
{
    commonui::guardedCall("ViewsAndExtractionsTreeView::mouseMoveEvent", [&] {
        // The event's position is relative to the viewport, as itemAt() expects.
        QTreeWidgetItem* item = itemAt(event->pos());
        if (!item || (item->type() != TreeItemStandardLayout && item->type() != TreeItemAcquisitionLayout))
            hidePreview();
        else
            updatePreview(item, event->globalPos());
    });
    QTreeWidget::mouseMoveEvent(event);
}

// Outside the tree no further move event comes to take the preview away.
void ViewsAndExtractionsTreeView::leaveEvent(QEvent* event)
{
    hidePreview();
    QTreeWidget::leaveEvent(event);
}

// Gives null for a node that is not a user layout. The caller deletes the menu; the actions
// survive that, because addAction() does not take ownership of them.
QMenu* ViewsAndExtractionsTreeView::createContextMenu(QTreeWidgetItem* item)
{
    if (!isUserLayout(item))
        return nullptr;
    auto* menu = new QMenu(this);
    for (const char* name : { "layout_renameFile", "layout_deleteFile" }) {
        if (QAction* action = EchoplanMainWindow::actionOf(QLatin1String(name), this))
            menu->addAction(action);
    }
    return menu;
}

void ViewsAndExtractionsTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    commonui::guardedCall("ViewsAndExtractionsTreeView::contextMenuEvent", [&] {
        QTreeWidgetItem* item = itemAt(event->pos());
        if (!isUserLayout(item))
            return;
        // The rename and delete slots read currentItem(), and a right click on its own need not
        // have changed it to this node.
        setCurrentItem(item);
        hidePreview();
        QMenu* menu = createContextMenu(item);
        menu->exec(event->globalPos());
        delete menu;
    });
}

// Describes the first dragged node only. Layout nodes give a LayoutDrag, pages and 3D views a
// LayoutItemDrag; other nodes return mime data without a format. The caller owns the result.
QMimeData* ViewsAndExtractionsTreeView::mimeData(const QList<QTreeWidgetItem*> items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    const QTreeWidgetItem* item = items.first();
    const int type = item->type();
    // Headings, folders and per-scan nodes have type 0 and stop here.
    if (type < TreeItemProbe || type > TreeItemGeometry)
        return data;
    try {
        if (type == TreeItemStandardLayout || type == TreeItemAcquisitionLayout) {
            LayoutDrag drag;
            drag.sourceFile = sourceFileId();
            drag.layoutFile = QLatin1String("");
            drag.context = contextOf(item);
            if (type == TreeItemStandardLayout) {
                drag.layoutFile = item->text(3);
                // Ties the layout to the scan whose object name the node carries in column 2; the
                // acquisition layout gets none.
                drag.context.scanName = item->text(2);
            }
            data->setData(QLatin1String(LayoutDrag::mimeType), drag.toByteArray());
            return data;
        }
        const int mode = displayModeOf(type);
        // Measurement and summary have no display mode yet can be dragged, so -1 alone does not
        // rule a node out. TreeItemOverall, for example, has mode 6 and becomes a
        // LayoutItemModel3D with subType 6, while a summary keeps -1.
        if (mode < 0 && type != TreeItemMeasurement && type != TreeItemSummary)
            return data;
        LayoutItemDrag drag;
        drag.sourceFile = sourceFileId();
        drag.className = type == TreeItemMeasurement ? QStringLiteral("LayoutItemMeasurement")
            : type == TreeItemSummary                ? QStringLiteral("LayoutItemSummary")
                                                     : QStringLiteral("LayoutItemModel3D");
        drag.view.scanId = -1;
        drag.view.subType = mode;
        drag.view.noDataCursor = true;
        drag.view.dataCursor = -1;
        drag.view.referenceCursor = -1;
        drag.context = contextOf(item);
        // Column 2 holds a scan's or a probe's name depending on the kind, so the type decides
        // which field it fills; a wedge goes by its probe.
        if (type == TreeItemScan)
            drag.context.scanName = item->text(2);
        else if (type == TreeItemProbe || type == TreeItemWedge)
            drag.context.probeName = item->text(2);
        data->setData(QLatin1String(LayoutItemDrag::mimeType), drag.toByteArray());
    } catch (const zel::Exception& e) {
        // The mime data is still returned, without the format that failed to build.
        zel::logger::error(QStringLiteral("ViewsAndExtractionsTreeView::mimeData: ") + e.message());
    }
    return data;
}

// Changes the name and description stored inside the layout; the file keeps its path.
void ViewsAndExtractionsTreeView::renameCurrentUserLayout()
{
    commonui::guardedCall("ViewsAndExtractionsTreeView::renameCurrentUserLayout", [&] {
        QTreeWidgetItem* item = currentItem();
        if (!isUserLayout(item))
            return;
        // Copied before the dialog opens: a refresh of the tree meanwhile may delete the node, so
        // the item is not used after that.
        const QString path = item->text(3);
        YLayoutDoc doc;
        try {
            // The whole document is loaded, so that saving it back keeps everything but the two
            // edited fields. A file that cannot be read ends the rename before a dialog appears.
            doc.load(path);
        } catch (const zel::Exception& e) {
            zel::logger::fatal(
                QStringLiteral("The layout is malformed in ViewsAndExtractionsTreeView::renameCurrentUserLayout: ")
                + e.message());
            return;
        }
        SaveLayoutDialog dialog(this, tr("Rename Layout"), doc.mName, doc.mDesc);
        if (zel::gui::DialogProvider::instance()->exec(dialog) != QDialog::Accepted)
            return;
        doc.mName = dialog.layoutName();
        doc.mDesc = dialog.layoutDescription();
        try {
            doc.save(path);
            zel::logger::info(QStringLiteral("Saved layout file ") + path);
        } catch (const zel::Exception& e) {
            zel::gui::MessageBox::postMessage(QMessageBox::Critical, tr("Error while saving layout:\n") + e.message());
        }
        // Sent after a failed save too, whereas deleting sends it only once the file is gone.
        emit layoutFilesChanged();
    });
}

void ViewsAndExtractionsTreeView::deleteCurrentUserLayout()
{
    commonui::guardedCall("ViewsAndExtractionsTreeView::deleteCurrentUserLayout", [&] {
        QTreeWidgetItem* item = currentItem();
        if (!isUserLayout(item))
            return;
        // Taken before the question, as the node may not outlive the wait for an answer.
        const QString path = item->text(3);
        // No is the default, and any answer but Yes keeps the file.
        if (zel::gui::MessageBox::question(tr("Do you really want to delete layout \"%1\" ?").arg(item->text(0)),
                                           QString(), QMessageBox::No)
            != QMessageBox::Yes)
            return;
        if (QFile::remove(path)) {
            zel::logger::info(QStringLiteral("Deleted layout file ") + path);
            emit layoutFilesChanged();
        } else {
            zel::gui::MessageBox::postMessage(QMessageBox::Critical, tr("Could not delete file %1").arg(path));
        }
    });
}
