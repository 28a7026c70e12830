/*
 * Binds the generic list view to the configuration's scans, leaving the Load and Save hooks empty;
 * adding and deleting go through CommonDialog.
 */
#include "echoplanR7/instrumentpanel/scanparamlistview.h"

#include "commonUI/dialogs/commondialog.h"
#include "commonUI/menus/menubuilder.h"
#include "config/config.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "paramsys/transaction.h"

ScanParamListView::ScanParamListView(QString fileId, QWidget* parent, QString objectName)
    : ParamListView(fileId, parent, objectName)
{
    const bool analysed = connectList();
    // Load and Save stay hidden; Add and Delete show only for an open file that is not an
    // analysis.
    setupButtons(false, false, !analysed);
}

ScanParamListView::~ScanParamListView() = default;

QString ScanParamListView::itemUiName(QString name)
{
    zel::param::Transaction guard(true);
    return (*paramList())[name]->uiNameShort();
}

zel::param::Param* ScanParamListView::paramList()
{
    zel::param::Transaction guard(true);
    return config()->scans();
}

// An item that is not a Scan gives no panel paths.
QStringList ScanParamListView::itemMenu(zel::param::Param* item)
{
    auto* scan = dynamic_cast<zel::config::Scan*>(item);
    return scan ? MenuBuilder::menuScan(scan) : QStringList();
}

void ScanParamListView::add()
{
    const QString name = zel::gui::CommonDialog::addScan(this, fileId());
    if (name.isEmpty())
        return;
    // Without this refresh the new name might be missing from mNames, and selectItem() would
    // ignore it.
    slotListChanged();
    selectItem(name);
}

void ScanParamListView::deleteItem(QString name)
{
    zel::gui::CommonDialog::deleteScan(this, fileId(), name);
}
