/*
 * Builds the pages of the tool box and ties them to one file. The constructor first creates the
 * views, then gives the tree pages their parameter paths, inserts the pages, and last looks up the
 * file to set the roots and watch its lists. The two refresh slots run once at the end of that and
 * again on each change of the lists or of the file's paut object. They find the file by mFileId
 * each time, so no pointer to it is kept.
 */
#include "echoplanR7/instrumentpanel/yinstrumenttoolbarwidget.h"

#include "commonUI/guardedcall.h"
#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/geometry/probelist.h"
#include "config/paut.h"
#include "config/productlimits.h"
#include "config/scans/scanlist.h"
#include "echoplanR7/instrumentpanel/probeparamlistview.h"
#include "echoplanR7/instrumentpanel/scanparamlistview.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/instrumentpanel/wedgeparamlistview.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QIcon>
#include <QVBoxLayout>

using zel::param::Transaction;

namespace {

// Short name for the lookup, which throws ChildNotFoundException for a closed file; each caller
// here catches it.
const auto fileOf = &ParamListView::fileOf;

// Add and Delete of one page: Delete while more than one item is left, Add
// within the product's limit, shown unless the limit is one item.
void refreshButtons(ParamListView* view, int count, bool canAdd, bool editable)
{
    // The last item can't be deleted: a count of 1 turns Delete off, 2 turns it on. Enabling and
    // showing Add are separate, so a full list can keep a disabled button while a one-item product
    // shows none.
    view->setDeleteEnabled(count > 1);
    view->setAddEnabled(canAdd);
    view->setAddVisible(editable);
}

} // namespace

YInstrumentToolbarWidget::YInstrumentToolbarWidget(QString fileId, QWidget* parent, QString name)
    : QToolBox(parent)
    , mFileId(fileId)
{
    setObjectName(name);
    mViewsTree = new ViewsAndExtractionsTreeView(fileId, this, QString());
    mViewsTree->setHeaderHidden(true);
    mViewsTree->setSelectionMode(QAbstractItemView::SingleSelection);
    mViewsTree->setDragEnabled(true);
    mViewsTree->viewport()->setAcceptDrops(false);
    mViewsTree->setDropIndicatorShown(true);
    connect(mViewsTree, &ViewsAndExtractionsTreeView::layoutFilesChanged, this,
            &YInstrumentToolbarWidget::layoutFilesChanged);
    connect(this, &YInstrumentToolbarWidget::refreshLayoutList, mViewsTree,
            &ViewsAndExtractionsTreeView::refreshLayoutList);

    // The children's names grow from the panel's own, so that "pwMainWidget" gives
    // "pwMainWidget_probe_tab". The order of creation does not set the order of the pages; the
    // table below does.
    mInspectionView = new ParamTreeView(this, name + QStringLiteral("_inspection_tab"));
    mPartView = new ParamTreeView(this, name + QStringLiteral("_part_tab"));
    mProbeListView = new ProbeParamListView(fileId, this, name + QStringLiteral("_probe_tab"));
    mWedgeListView = new WedgeParamListView(fileId, this, name + QStringLiteral("_wedge_tab"));
    mScanListView = new ScanParamListView(fileId, this, name + QStringLiteral("_scan_tab"));
    mGeometryView = new ParamTreeView(this, name + QStringLiteral("_geo_tab"));
    mEncoderView = new ParamTreeView(this, name + QStringLiteral("_encoder_tab"));
    // The measurements page holds two views, so it needs a plain widget with a layout of its own;
    // the views are created as its children.
    mMeasurementsPage = new QWidget(this);
    mEncodedAxisReferenceView = new ParamTreeView(mMeasurementsPage, name + QStringLiteral("_measpool_ref"));
    mMeasurementsPoolView = new ParamTreeView(mMeasurementsPage, name + QStringLiteral("_measpool_tab"));

    mMeasurementsLayout = new QVBoxLayout(mMeasurementsPage);
    // The reference view is held at 30 pixels, so the rest of the page's height goes to the
    // measurements pool below it.
    mEncodedAxisReferenceView->setFixedHeight(30);
    mEncodedAxisReferenceView->setContentsMargins(0, 2, 0, 2);
    mMeasurementsLayout->addWidget(mEncodedAxisReferenceView, 0);
    mMeasurementsPoolView->setFiltered(false);
    mMeasurementsPoolView->setRootIsDecorated(false);
    mMeasurementsPoolView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mMeasurementsPoolView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mMeasurementsPoolView->showReadings();
    mMeasurementsLayout->addWidget(mMeasurementsPoolView, 0);
    mMeasurementsLayout->setContentsMargins(0, 0, 0, 0);

    commonui::guardedCall("YInstrumentToolbarWidget::YInstrumentToolbarWidget", [&] {
        mInspectionView->setParams(MenuBuilder::menuInspection(fileId));
        mPartView->setParams(MenuBuilder::menuPart(fileId));
        mGeometryView->setParams(MenuBuilder::menuGeometry(fileId));
        mEncoderView->setParams(MenuBuilder::menuEncoder(fileId));
        // This path starts at "files", so it is meant for the system root and not for the file;
        // that root is set further down.
        mEncodedAxisReferenceView->setParams(
            { QStringLiteral("files/%1/config/inspection/encodedAxisReference/@").arg(fileId) });
    });

    // Titles are only marked for translation here and translated in the loop, where tr() runs in
    // the context of this class.
    const struct {
        const char* title;
        QWidget* widget;
        const char* icon;
    } pages[] = {
        { QT_TR_NOOP("Views"), mViewsTree, ":/icons/22x22/Equipment/equipment_autodetect22.png" },
        { QT_TR_NOOP("Inspection"), mInspectionView, ":/images/inspection.png" },
        { QT_TR_NOOP("Part"), mPartView, ":/images/part.png" },
        { QT_TR_NOOP("Probe"), mProbeListView, ":/images/probe.png" },
        { QT_TR_NOOP("Wedge"), mWedgeListView, ":/images/wedge.png" },
        { QT_TR_NOOP("Scan"), mScanListView, ":/images/scan_multiple.png" },
        { QT_TR_NOOP("Geometry"), mGeometryView, ":/images/geometry.png" },
        { QT_TR_NOOP("Encoder"), mEncoderView, ":/images/encode.png" },
        { QT_TR_NOOP("Measurements"), mMeasurementsPage, ":/icons/22x22/Others/Measurement.png" },
    };
    // An index of -1 appends, so the table's order is the order of the pages: Views comes first,
    // Measurements last.
    for (const auto& page : pages)
        insertItem(-1, page.widget, QIcon(QLatin1String(page.icon)), tr(page.title));

    connect(mInspectionView, &ParamTreeView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mPartView, &ParamTreeView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mProbeListView, &ParamListView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mWedgeListView, &ParamListView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mScanListView, &ParamListView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mGeometryView, &ParamTreeView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mEncoderView, &ParamTreeView::signalHelpWanted, this, &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mEncodedAxisReferenceView, &ParamTreeView::signalHelpWanted, this,
            &YInstrumentToolbarWidget::signalHelpWanted);
    connect(mMeasurementsPoolView, &ParamTreeView::signalHelpWanted, this,
            &YInstrumentToolbarWidget::signalHelpWanted);

    // Everything in this block needs the open file. When the lookup fails, the views get no root
    // here and the buttons are not refreshed, but the constructor still finishes.
    try {
        Transaction guard;
        zel::config::File* file = fileOf(fileId);
        zel::param::Param* root = zel::param::System::instance();
        mGeometryView->setRootParam(file, true);
        mEncoderView->setRootParam(file, true);
        // The inspection and reference views are rooted at the whole system, which holds the
        // files, so each is also told its file id. The views rooted at the file or its pool are
        // given none.
        mInspectionView->setRootParam(root, false);
        mInspectionView->setFileId(fileId);
        mPartView->setRootParam(file, true);
        mMeasurementsPoolView->setRootParam(file->measurementsPool(), true);
        mEncodedAxisReferenceView->setRootParam(root, false);
        mEncodedAxisReferenceView->setFileId(fileId);

        zel::config::Config* config = file->config();
        config->scans()->connectAffectedTo(this, SLOT(slotRefreshScanButtons()));
        config->probes()->connectAffectedTo(this, SLOT(slotRefreshProbeButtons()));
        // The paut object is linked to both slots, so that a change there updates the buttons even
        // when neither list has changed.
        config->paut()->connectAffectedTo(this, SLOT(slotRefreshScanButtons()));
        config->paut()->connectAffectedTo(this, SLOT(slotRefreshProbeButtons()));
        // The links report only later changes, so the first state of the buttons is set here.
        slotRefreshScanButtons();
        slotRefreshProbeButtons();
    } catch (const zel::param::ChildNotFoundException&) {
        // The file is closed: no buttons to refresh.
    }
    setMinimumWidth(20);
}

YInstrumentToolbarWidget::~YInstrumentToolbarWidget() = default;

// Brings the probe page's buttons in line with the current list and limits. The count decides only
// Delete; Add goes by the limits, which are asked for by file id.
void YInstrumentToolbarWidget::slotRefreshProbeButtons()
{
    commonui::guardedCall("YInstrumentToolbarWidget::slotRefreshProbeButtons", [&] {
        try {
            Transaction guard;
            const int count = fileOf(mFileId)->config()->probes()->count();
            refreshButtons(mProbeListView, count, zel::config::canAddProbe(mFileId),
                           zel::config::isProbeListEditable(mFileId));
        } catch (const zel::param::ChildNotFoundException&) {
            // A refresh queued before the file closed.
        }
    });
}

// Does for the scan page what slotRefreshProbeButtons does for the probe page. A call that comes
// after the file has closed leaves the buttons as they are.
void YInstrumentToolbarWidget::slotRefreshScanButtons()
{
    commonui::guardedCall("YInstrumentToolbarWidget::slotRefreshScanButtons", [&] {
        try {
            Transaction guard;
            const int count = fileOf(mFileId)->config()->scans()->count();
            refreshButtons(mScanListView, count, zel::config::canAddScan(mFileId),
                           zel::config::isScanListEditable(mFileId));
        } catch (const zel::param::ChildNotFoundException&) {
            // The file is closed: no buttons to refresh.
        }
    });
}
