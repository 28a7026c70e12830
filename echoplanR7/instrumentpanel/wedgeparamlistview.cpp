/*
 * Lists a file's probes, with each entry standing for the probe's current wedge, from which its
 * title and menu come. The constructor connects to the list and sets up the buttons. From then on
 * slotListChanged links itself to each wedge holder and then lets the base class react to the
 * change.
 */
#include "echoplanR7/instrumentpanel/wedgeparamlistview.h"

#include "commonUI/dialogs/commondialog.h"
#include "commonUI/guardedcall.h"
#include "commonUI/menus/menubuilder.h"
#include "config/config.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramlistt.h"
#include "paramsys/transaction.h"

WedgeParamListView::WedgeParamListView(QString fileId, QWidget* parent, QString objectName)
    : ParamListView(fileId, parent, objectName)
{
    const bool analysed = connectList();
    setupButtons(true, analysed, false);
}

WedgeParamListView::~WedgeParamListView() = default;

void WedgeParamListView::slotListChanged()
{
    commonui::guardedCall("WedgeParamListView::slotListChanged", [&] {
        try {
            // A changed list may hold probes whose wedge holder is not linked yet, so the links
            // are made on each call. The transaction ends with the try block, before the base
            // class runs.
            zel::param::Transaction guard;
            for (zel::param::Param* item : paramList()->children())
                static_cast<zel::config::Probe*>(item)->wedgeHolder()->connectAffectedTo(this,
                                                                                        SLOT(slotListChanged()));
        } catch (const zel::param::ChildNotFoundException&) {
            // With the list gone, the base class is not called either.
            return;
        }
        ParamListView::slotListChanged();
    });
}

QString WedgeParamListView::itemUiName(QString name)
{
    zel::param::Transaction guard(true);
    try {
        return static_cast<zel::config::Probe*>((*paramList())[name])->wedge()->uiNameShort();
    } catch (const zel::param::ChildNotFoundException&) {
        // A missing probe goes on to the caller. This handler has to stand before the wider one,
        // which would turn it into an empty title.
        throw;
    } catch (const zel::Exception&) {
        // A probe without a wedge: the page has no title for it.
        return QString();
    }
}

zel::param::Param* WedgeParamListView::paramList()
{
    zel::param::Transaction guard(true);
    return config()->probes();
}

QStringList WedgeParamListView::itemMenu(zel::param::Param* item)
{
    auto* probe = dynamic_cast<zel::config::Probe*>(item);
    // An empty menu also covers a null item or one that is not a probe, as the cast then gives
    // null.
    if (!probe || probe->wedgeHolder()->count() == 0)
        return QStringList();
    return MenuBuilder::menuWedge(probe);
}

void WedgeParamListView::loadFromDb(QString name)
{
    const QString path = askLoadPath(QStringLiteral("db/wedge"), QStringLiteral("*.utwedge;;*"), tr("Load file"));
    if (!path.isEmpty())
        zel::gui::CommonDialog::loadWedgeFile(path, fileId(), name);
}

void WedgeParamListView::saveToDb(QString name)
{
    const QString path = askSavePath(QStringLiteral("db/wedge"), QStringLiteral("*.utwedge"),
                                     QStringLiteral(".utwedge"), tr("Save file"));
    if (!path.isEmpty())
        zel::gui::CommonDialog::saveWedgeFile(path, fileId(), name);
}
