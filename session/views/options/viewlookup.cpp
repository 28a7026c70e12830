/*
 * Reads the parameter tree on behalf of the view options and answers null, -1 or an empty list
 * where the tree has no answer. A scan is reached from the entry's scan reference name through the
 * configuration of the file that holds the entry. The two list lookups share one walk over a
 * session's views, which leaves out entries on death row.
 */
#include "session/views/options/viewlookup.h"

#include "session/session.h"
#include "session/views/view2ddata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "enums/viewenums.h"
#include "paramsys/leaft.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

namespace zel::session::viewlookup {

using param::Param;
using param::Transaction;

Param* childOrNull(const Param* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    try {
        // An Exception thrown by the subscript becomes null in the catch below, so callers test a
        // pointer instead of handling a throw.
        return const_cast<Param*>((*parent)[name]);
    } catch (const Exception&) {
        return nullptr;
    }
}

View2dData* viewOfGroup(const Param* group)
{
    // The cast also yields null when the parent is some other kind of parameter.
    return group ? dynamic_cast<View2dData*>(const_cast<Param*>(group)->parentParam()) : nullptr;
}

int storedViewType(const View2dData* view)
{
    if (!view)
        return -1;
    Transaction guard(true);
    return view->viewType2d()->value().toInt();
}

config::Scan* scanOf(const View2dData* view)
{
    if (!view)
        return nullptr;
    Transaction guard(true);
    try {
        const QString name = view->scanRefId()->value().value();
        // A view without a scan reference ends here, before the file and its scan list are looked
        // up.
        if (name.isEmpty())
            return nullptr;
        return dynamic_cast<config::Scan*>(childOrNull(config::File::fileOf(view)->config()->scans(), name));
    } catch (const Exception&) {
        return nullptr;
    }
}

config::Prefs* prefs()
{
    if (!param::System::exists())
        return nullptr;
    return dynamic_cast<config::Prefs*>(param::System::instance()->prefs());
}

namespace {
void appendViewsOf(const Param* session, QList<View2dData*>& views)
{
    auto* s = dynamic_cast<const Session*>(session);
    if (!s || !s->views())
        return;
    for (Param* entry : s->views()->children()) {
        if (auto* view = dynamic_cast<View2dData*>(entry); view && !view->isOnDeathRow())
            views << view;
    }
}
} // namespace

QList<View2dData*> allViews()
{
    QList<View2dData*> views;
    if (!param::System::exists())
        return views;
    Transaction guard(true);
    Param* files = param::System::instance()->files();
    if (!files)
        return views;
    for (Param* file : files->children()) {
        if (auto* f = dynamic_cast<config::File*>(file))
            appendViewsOf(f->session(), views);
    }
    return views;
}

QList<View2dData*> viewsOfSession(const Param* view)
{
    QList<View2dData*> views;
    if (!view)
        return views;
    Transaction guard(true);
    // The entry sits in the session's "views" list.
    const Param* list = view->parentParam();
    // An entry without a parent passes null on, the cast in appendViewsOf then fails, and the list
    // stays empty.
    appendViewsOf(list ? list->parentParam() : nullptr, views);
    return views;
}

} // namespace zel::session::viewlookup
