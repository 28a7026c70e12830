/*
 * Binds the generic list view to the configuration's probes: the base class steps through them and
 * calls back here for titles, panel paths and the work behind the buttons. File paths come from
 * the base's dialogs and go, with the file id and probe name, to CommonDialog.
 */
#include "echoplanR7/instrumentpanel/probeparamlistview.h"

#include "commonUI/dialogs/commondialog.h"
#include "commonUI/menus/menubuilder.h"
#include "config/config.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "paramsys/transaction.h"

ProbeParamListView::ProbeParamListView(QString fileId, QWidget* parent, QString objectName)
    : ParamListView(fileId, parent, objectName)
{
    const bool analysed = connectList();
    // A recorded or closed file disables Load and hides Add and Delete; Save stays available.
    setupButtons(true, analysed, !analysed);
}

ProbeParamListView::~ProbeParamListView() = default;

QString ProbeParamListView::itemUiName(QString name)
{
    zel::param::Transaction guard(true);
    return (*paramList())[name]->uiNameShort();
}

// The pointer outlives this guard, so the base's methods hold a transaction of their own while
// they use it.
zel::param::Param* ProbeParamListView::paramList()
{
    zel::param::Transaction guard(true);
    return config()->probes();
}

QStringList ProbeParamListView::itemMenu(zel::param::Param* item)
{
    auto* probe = dynamic_cast<zel::config::Probe*>(item);
    return probe ? MenuBuilder::menuProbe(probe) : QStringList();
}

void ProbeParamListView::loadFromDb(QString name)
{
    const QString path = askLoadPath(QStringLiteral("db/probe"), QStringLiteral("*.utprobe;;*"), tr("Load file"));
    if (!path.isEmpty())
        zel::gui::CommonDialog::loadProbeFile(path, fileId(), name);
}

void ProbeParamListView::saveToDb(QString name)
{
    const QString path = askSavePath(QStringLiteral("db/probe"), QStringLiteral("*.utprobe"),
                                     QStringLiteral(".utprobe"), tr("Save file"));
    if (!path.isEmpty())
        zel::gui::CommonDialog::saveProbeFile(path, fileId(), name);
}

void ProbeParamListView::add()
{
    const QString name = zel::gui::CommonDialog::addProbe(this, fileId());
    if (name.isEmpty())
        return;
    // Refreshed at once, since selectItem() finds only names already in mNames.
    slotListChanged();
    selectItem(name);
}

void ProbeParamListView::deleteItem(QString name)
{
    zel::gui::CommonDialog::deleteProbe(this, fileId(), name);
}
