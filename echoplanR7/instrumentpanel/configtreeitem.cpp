/*
 * Fills a file's node in a tree with its views, its scans and the layouts that can be loaded, and
 * keeps them in step with the configuration. The constructor makes the fixed nodes and connects
 * the parameters to the slots. Changes below the configuration restart a timer, whose timeout
 * compares a text key of the set-up with the stored one and rebuilds only when they differ. The
 * rebuild goes through slotScanListChanged, which renews the scan nodes, both layout groups and
 * the key, then the 3D nodes. The file is held by id and looked up when needed, since it may have
 * closed in between.
 */
#include "echoplanR7/instrumentpanel/configtreeitem.h"

#include "commonUI/guardedcall.h"
#include "config/config.h"
#include "config/configanalysis.h"
#include "config/file.h"
#include "config/geometry/flcprobewedge3d.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "echoplanR7/instrumentpanel/paramlistview.h"
#include "echoplanR7/instrumentpanel/treeitemtype.h"
#include "enums/catalogue.h"
#include "flc/focallaw.h"
#include "layout/preview/ylayoutwidget.h"
#include "layout/ylayoutdoc.h"
#include "layout/ylayoutfilter.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramlistt.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/uipalettes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItem>

#include <cmath>

using zel::param::Transaction;

namespace {

const auto fileOf = &ParamListView::fileOf;

bool isAnalysed(const zel::config::Config* config)
{
    return config->analysis()->value().value();
}

// Live files get the layouts that fit them as well as recorded ones: an
// inspector setting up a scan expects to put its live views on a sheet.
bool offersLayouts(const zel::config::Config* config)
{
    return config->isValid();
}

// Whether the layout stored with the file has a sheet to load.
bool hasStoredLayout(const zel::config::File* file)
{
    // Blank bytes and bytes that do not load both count as no layout, so the caller needs no error
    // handling of its own.
    const QByteArray bytes = file->layout()->value();
    if (bytes.trimmed().isEmpty())
        return false;
    YLayoutDoc doc;
    try {
        doc.loadFromByteArray(bytes);
    } catch (const zel::Exception&) {
        return false;
    }
    // The checks run from left to right because first() must not be called on an empty list. Only
    // the first entry of the first window is asked for views.
    return !doc.mWindows.isEmpty() && !doc.mWindows.first().isEmpty() && !doc.mWindows.first().first().views.isEmpty();
}

// A hidden state only means something for a node in a tree widget.
void setHidden(QTreeWidgetItem* item, bool hidden)
{
    if (item && item->treeWidget())
        item->setHidden(hidden);
}

void deleteChildren(QTreeWidgetItem* item)
{
    // Detaches the children before deleting them, so that no delete changes the list being walked.
    // Whatever hangs below a child is deleted with it, so pointers into the subtree must not be
    // kept.
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    qDeleteAll(children);
}

// The type picks the cast, so it must be the scan's own type. A linear scan passes within 1e-12 of
// zero: 1e-13 counts as zero, 0.5 does not. A conventional scan goes by the transmit angle of its
// first law, which must be exactly 0. Other types give false.
bool hasZeroDegreeBeam(const zel::config::Scan* scan, int type)
{
    if (type == zel::enums::Scan::Type::Linear)
        return std::fabs(static_cast<const zel::config::LScan*>(scan)->angle()->value().value()) <= 1e-12;
    if (type == zel::enums::Scan::Type::Conventional) {
        // An empty law list has no beam at all, so none at zero degrees.
        const QVector<zel::flc::FocalLawTxRx>& laws = scan->focalLaws().focalLawList()->value();
        return !laws.isEmpty() && laws.first().tx.beamAngle == 0.0;
    }
    return false;
}

} // namespace

// The file is looked up before a node is added or a signal connected, so a lookup that throws
// leaves the parent item as it was, with an error in the log. The order of the addTop calls is the
// order on screen; scan nodes are later inserted between the last two groups.
ConfigTreeItem::ConfigTreeItem(QString fileId, QTreeWidgetItem* parentItem)
    : mFileId(fileId)
    , mParentItem(parentItem)
{
    try {
        Transaction guard;
        zel::config::File* file = fileOf(mFileId);
        zel::config::Config* config = file->config();

        auto addTop = [this](QTreeWidgetItem* item, const char* icon) {
            if (icon)
                item->setData(0, Qt::DecorationRole, QIcon(QLatin1String(icon)));
            mParentItem->addChild(item);
            return item;
        };
        addTop(newItem(tr("Summary"), TreeItemSummary), ":/images/code.png");
        addTop(newItem(tr("Measurement"), TreeItemMeasurement), ":/icons/22x22/Others/Measurement.png");
        m3DViewsItem = addTop(newItem(tr("3D Views"), 0), nullptr);
        // QT_TR_NOOP only marks the texts for the translation tools; tr(node.text) in the loop
        // looks the translation up at run time. A text added here without the mark would stay
        // untranslated.
        const struct {
            const char* text;
            int type;
            const char* icon;
        } fixed[] = {
            { QT_TR_NOOP("Overall"), TreeItemOverall, ":/icons/crystalsvg/22x22/kcmdf.png" },
            { QT_TR_NOOP("Part"), TreeItemPart, ":/images/part.png" },
            { QT_TR_NOOP("Plan"), TreeItemPlan, ":/images/encode.png" },
            { QT_TR_NOOP("Geometry"), TreeItemGeometry, ":/images/geometry.png" },
        };
        for (const auto& node : fixed) {
            QTreeWidgetItem* item = newItem(tr(node.text), node.type);
            item->setData(0, Qt::DecorationRole, QIcon(QLatin1String(node.icon)));
            m3DViewsItem->addChild(item);
        }
        mAcquisitionLayoutItem
            = addTop(newItem(tr("Acquisition Layout"), TreeItemAcquisitionLayout), ":/images/mirel_device_22x22-trans.png");
        mMultiScanItem = addTop(newItem(tr("Layout (MultiScan)"), 0), nullptr);
        mUserLayoutsItem = addTop(newItem(tr("User Layouts"), 0), nullptr);

        // SLOT() hands the slot over as text, so after a rename of a slot these lines still
        // compile but no longer connect.
        file->connectAffectedTo(this, SLOT(slotFileNameChanged()));
        config->scans()->connectAffectedTo(this, SLOT(slotScanListChanged()));
        config->probes()->connectAffectedTo(this, SLOT(slotProbeListChanged()));
        // What decides which layouts fit a live file may change while it is
        // set up: a scan's kind (which replaces the scan), its probes, the
        // set-up becoming valid. Any change below the configuration is
        // looked at; only one that changes what the tree offers rebuilds it.
        config->connectAffectedRecursiveTo(this, SLOT(scheduleLayoutRefresh()));
        config->analysis()->connectAffectedTo(this, SLOT(scheduleLayoutRefresh()));
        config->encoders()->setup()->connectAffectedTo(this, SLOT(scheduleLayoutRefresh()));
        file->layout()->connectAffectedTo(this, SLOT(scheduleLayoutRefresh()));
        // Single shot with interval 0 fires once, when control is back in the event loop. Starting
        // it again while it is pending does not add a second timeout, so five changes in a row
        // lead to one comparison.
        mRefreshTimer.setSingleShot(true);
        mRefreshTimer.setInterval(0);
        connect(&mRefreshTimer, &QTimer::timeout, this, &ConfigTreeItem::refreshIfSetupChanged);
        // The scan slot also stores the first mSetupKey, which the later refreshes are compared
        // with.
        slotProbeListChanged();
        slotScanListChanged();
    } catch (const zel::param::ChildNotFoundException&) {
        zel::logger::error(QStringLiteral("Config not found in TreeConfigItem"));
    }
}

ConfigTreeItem::~ConfigTreeItem() = default;

void ConfigTreeItem::scheduleLayoutRefresh()
{
    // One look for the several changes of one commit.
    mRefreshTimer.start();
}

// Joins the values that fillScanItem and the stored layout's node depend on into one text; equal
// texts mean that the layouts need no rebuild. There are four parts for the file and four for each
// scan, so two scans give 12 lines. A new criterion in fillScanItem must be added here too, or a
// change of it alone would leave the old layouts in the tree. The stored layout enters as a hash,
// which keeps its bytes out of the key.
QString ConfigTreeItem::setupKey() const
{
    // The validity check takes a transaction that may write.
    Transaction guard;
    const zel::config::File* file = fileOf(mFileId);
    const zel::config::Config* config = file->config();
    QStringList key { QString::number(offersLayouts(config)), QString::number(isAnalysed(config)),
                      config->encoders()->setup()->value().toString(),
                      QString::number(qHash(file->layout()->value())) };
    for (const zel::param::Param* p : config->scans()->children()) {
        const auto* scan = static_cast<const zel::config::Scan*>(p);
        const int type = scan->scanType()->value().toInt();
        key << scan->objectName() << scan->uiNameShort() << QString::number(type)
            << QString::number(hasZeroDegreeBeam(scan, type));
    }
    return key.join(QLatin1Char('\n'));
}

void ConfigTreeItem::refreshIfSetupChanged()
{
    commonui::guardedCall("ConfigTreeItem::refreshIfSetupChanged", [&] {
        try {
            if (setupKey() == mSetupKey)
                return;
        } catch (const zel::param::ChildNotFoundException&) {
            // A refresh queued before the file closed.
            return;
        }
        // Stands outside the inner try because the slot handles a closed file itself. It also
        // stores the new key, so a further timeout with the same set-up ends at the comparison.
        slotScanListChanged();
    });
}

QString ConfigTreeItem::userLayoutsFolder()
{
    return ParamListView::userFolder() + QStringLiteral("/db/layouts");
}

// Column 0 is the text shown, column 1 the file id and column 2 the object name of the scan or
// probe the node stands for, which slotScanListChanged uses to find a scan's node again. The item
// comes without a parent; the caller has to add it to one, which then owns it.
QTreeWidgetItem* ConfigTreeItem::newItem(const QString& text, int type, const QString& column2) const
{
    return new QTreeWidgetItem(QStringList { text, mFileId, column2 }, type);
}

void ConfigTreeItem::slotFileNameChanged()
{
    commonui::guardedCall("ConfigTreeItem::slotFileNameChanged", [&] {
        try {
            Transaction guard(true);
            // Only the last part of the path is shown: "/data/plate.utcfg" gives "plate.utcfg". A
            // file without a name yet gets a replacement text, so that its node is not blank.
            QString name = fileOf(mFileId)->value().fileName();
            if (name.isEmpty())
                name = tr("No name");
            mParentItem->setText(0, name);
        } catch (const zel::param::ChildNotFoundException&) {
            // The file is closed: its item goes with it.
        }
    });
}

// Throws away the probe, wedge and scan nodes of the 3D group and makes them anew, while the fixed
// nodes stay in front. A wedge node carries the name of its probe in column 2, as the wedge is
// reached through the probe.
void ConfigTreeItem::slotProbeListChanged()
{
    if (!m3DViewsItem)
        return;
    commonui::guardedCall("ConfigTreeItem::slotProbeListChanged", [&] {
        // Goes backwards because takeChild moves the later children up: after child 6 is taken, 0
        // to 5 still have their numbers.
        for (int i = m3DViewsItem->childCount() - 1; i >= 0; --i) {
            const int type = m3DViewsItem->child(i)->type();
            if (type == TreeItemScan || type == TreeItemProbe || type == TreeItemWedge)
                delete m3DViewsItem->takeChild(i);
        }
        try {
            Transaction guard;
            zel::config::Config* config = fileOf(mFileId)->config();
            for (zel::param::Param* p : config->probes()->children()) {
                auto* probe = static_cast<zel::config::Probe*>(p);
                QTreeWidgetItem* item = newItem(probe->uiNameShort(), TreeItemProbe, probe->objectName());
                item->setData(0, Qt::DecorationRole, QIcon(QStringLiteral(":/images/probe.png")));
                m3DViewsItem->addChild(item);
                probe->flcProbeWedge3D()->connectAffectedTo(this, SLOT(slotProbeListChanged()));
                // A probe without a wedge has no wedge view; the others go on.
                if (probe->wedgeHolder()->count() == 0)
                    continue;
                QTreeWidgetItem* wedge = newItem(probe->wedge()->uiNameShort(), TreeItemWedge, probe->objectName());
                wedge->setData(0, Qt::DecorationRole, QIcon(QStringLiteral(":/images/wedge.png")));
                m3DViewsItem->addChild(wedge);
            }
            // These nodes stand for the 3D views of the scans. The nodes that carry the layouts
            // are others, kept in mScanItems.
            for (zel::param::Param* scan : config->scans()->children()) {
                QTreeWidgetItem* item = newItem(scan->uiNameShort(), TreeItemScan, scan->objectName());
                item->setData(0, Qt::DecorationRole, QIcon(QStringLiteral(":/icons/22x22/Others/3d_raytracing.png")));
                m3DViewsItem->addChild(item);
            }
        } catch (const zel::Exception&) {
            // The file closed: the nodes added so far stay until it goes.
        }
    });
}

// Keeps the node of a scan that is still there, matched by object name, and renews only its text
// and children, so the node holds its place in the tree. Nodes of scans that are gone are deleted
// first, and new scans get a node after the existing ones.
void ConfigTreeItem::slotScanListChanged()
{
    if (!m3DViewsItem)
        return;
    commonui::guardedCall("ConfigTreeItem::slotScanListChanged", [&] {
        try {
            Transaction guard;
            zel::config::File* file = fileOf(mFileId);
            zel::config::Config* config = file->config();
            zel::config::ScanList* scans = config->scans();
            // Deleting an item also removes it from its parent in the tree, so takeAt only has to
            // clear the list entry. Walking backwards keeps the remaining indexes valid.
            for (int i = mScanItems.size() - 1; i >= 0; --i) {
                if (!scans->hasChild(mScanItems[i]->text(2)))
                    delete mScanItems.takeAt(i);
            }
            setHidden(mAcquisitionLayoutItem, !hasStoredLayout(file));
            // The scan nodes always name the scans as they are now; only a
            // set-up that can run offers layouts under them.
            for (zel::param::Param* scan : scans->children()) {
                QTreeWidgetItem* item = nullptr;
                for (int i = mScanItems.size() - 1; i >= 0 && !item; --i) {
                    if (mScanItems[i]->text(2) == scan->objectName())
                        item = mScanItems[i];
                }
                if (item) {
                    item->setText(0, scan->uiNameShort());
                    deleteChildren(item);
                } else {
                    item = newItem(scan->uiNameShort(), 0, scan->objectName());
                    // A new node goes right after the last scan node, or after the multi-scan
                    // group if it is the first. With that group at index 4, the first scan lands
                    // at 5 and the second at 6, which moves the user layouts from 5 to 7. An
                    // anchor that is not found puts the node at the top.
                    QTreeWidgetItem* anchor = mScanItems.isEmpty() ? mMultiScanItem : mScanItems.last();
                    const int at = mParentItem->indexOfChild(anchor);
                    mParentItem->insertChild(at < 0 ? 0 : at + 1, item);
                    mScanItems.append(item);
                }
                fillScanItem(item, scan->objectName());
            }
            rebuildMultiScan();
            rebuildUserLayouts();
            // Stored after the rebuild, so that one cut short by an exception is not recorded as
            // the state of the tree.
            mSetupKey = setupKey();
        } catch (const zel::param::ChildNotFoundException&) {
            // A refresh queued before the file closed.
            return;
        }
        // The 3D group lists the scans too, so a change of the scans has to renew it as well. For
        // a closed file the return above skips this.
        slotProbeListChanged();
    });
}

// Appends to the item without clearing it; slotScanListChanged passes a new node or one it has
// just emptied. With a set-up that is not valid the node stays without children. An exception from
// the lookup goes up to that slot, which catches it.
void ConfigTreeItem::fillScanItem(QTreeWidgetItem* item, const QString& scanName)
{
    Transaction guard;
    const zel::config::Config* config = fileOf(mFileId)->config();
    if (!offersLayouts(config))
        return;
    const auto* scan = static_cast<const zel::config::Scan*>((*config->scans())[scanName]);
    // The criteria describe this one scan, even in a file with several; layouts for several scans
    // together come from rebuildMultiScan.
    YLayoutFilter::Filter criteria;
    criteria.type = SingleScanLayout;
    criteria.bScanAllowed = true;
    criteria.dScanAllowed = true;
    criteria.scanCount = 1;
    criteria.analysis = isAnalysed(config);
    const int type = scan->scanType()->value().toInt();
    criteria.zeroDegreeBeam = hasZeroDegreeBeam(scan, type);
    criteria.encoderSetup = config->encoders()->setup()->value().toInt();
    criteria.scanTypes = { type };
    YLayoutFilter filter(QStringLiteral(":/layouts"));
    filter.filter(criteria);
    addHeading(item);
    addLayouts(item, filter.filteredLayouts(), scanName, config);
}

// The group is emptied first, so no old layout stays in it on any way out. It shows from two scans
// on: with one scan, or with a set-up that is not valid, it is hidden.
void ConfigTreeItem::rebuildMultiScan()
{
    deleteChildren(mMultiScanItem);
    try {
        Transaction guard;
        const zel::config::Config* config = fileOf(mFileId)->config();
        if (!offersLayouts(config) || config->scans()->count() <= 1) {
            setHidden(mMultiScanItem, true);
            return;
        }
        setHidden(mMultiScanItem, false);
        YLayoutFilter::Filter criteria;
        // Here the criteria come from the file as a whole, by its id, instead of from one scan as
        // in fillScanItem.
        YLayoutFilter::filterForFile(criteria, mFileId);
        YLayoutFilter filter(QStringLiteral(":/layouts"));
        filter.filter(criteria);
        addHeading(mMultiScanItem);
        addLayouts(mMultiScanItem, filter.filteredLayouts(), QString(), config);
    } catch (const zel::param::ChildNotFoundException&) {
        setHidden(mMultiScanItem, true);
    }
}

// Reads the folder anew on each call, so a layout saved since the last call turns up. A file that
// does not load is logged and skipped, and the others still get their nodes; one that loads but is
// not a single sheet is left out without a message. A folder that does not exist gives no names,
// and the group is hidden.
void ConfigTreeItem::rebuildUserLayouts()
{
    deleteChildren(mUserLayoutsItem);
    const QDir folder(userLayoutsFolder());
    QList<YLayoutDoc> docs;
    const QStringList names = folder.entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        YLayoutDoc doc;
        try {
            doc.load(folder.filePath(name));
        } catch (const zel::Exception& e) {
            zel::logger::warn(QStringLiteral("Skipped the user layout %1: %2").arg(folder.filePath(name), e.message()));
            continue;
        }
        if (doc.isSingleSheetLayout())
            docs.append(doc);
    }
    setHidden(mUserLayoutsItem, docs.isEmpty());
    Transaction guard(true);
    addLayouts(mUserLayoutsItem, docs, QString(), fileOf(mFileId)->config());
}

QTreeWidgetItem* ConfigTreeItem::addHeading(QTreeWidgetItem* parent)
{
    auto* heading = new QTreeWidgetItem(QStringList { tr("Standard Layouts") }, 0);
    // Enabled but not selectable: the heading is drawn like normal text, yet a click does not
    // select it.
    heading->setFlags(Qt::ItemIsEnabled);
    QFont font = QApplication::font();
    font.setWeight(75);
    font.setItalic(true);
    heading->setData(0, Qt::FontRole, font);
    parent->addChild(heading);
    return heading;
}

// Each node carries what is needed to load its layout: the file id in column 1, the scan name or
// an empty text in column 2 and the layout's own file name in column 3.
void ConfigTreeItem::addLayouts(QTreeWidgetItem* parent, const QList<YLayoutDoc>& docs, const QString& column2,
                                const zel::config::Config* config)
{
    // One pixmap is drawn over for each layout in turn; the copy() below gives each icon a picture
    // of its own.
    QPixmap pixmap(16, 16);
    for (const YLayoutDoc& doc : docs) {
        // A built-in layout's name in the interface's language; a user's
        // layout as named.
        const bool builtIn = doc.mFileName.startsWith(QLatin1Char(':'));
        // Paths into Qt's resources begin with a colon, as ":/layouts" does, while files from the
        // user's folder have ordinary paths. That prefix alone decides whether name and
        // description are translated.
        const QString name = builtIn ? YLayoutFilter::shownName(doc.mName) : doc.mName;
        auto* item = new QTreeWidgetItem(QStringList { name, mFileId, column2, doc.mFileName },
                                         TreeItemStandardLayout);
        item->setData(0, Qt::ToolTipRole, builtIn ? YLayoutFilter::shownDescription(doc.mDesc) : doc.mDesc);
        YLayoutWidget::renderPreview(doc, config, &pixmap, zel::gui::uiPaletteNormal, false);
        item->setData(0, Qt::DecorationRole, QIcon(pixmap.copy()));
        parent->addChild(item);
    }
}
