/*
 * Picks the level at which a cursor's failure is logged, folding the repeats of one missing owner
 * view into a single prominent line. The shorter overload derives a default level from the
 * exception's severity and passes it to the longer one, which tests whether the exception is that
 * look-up. Names already reported sit in a mutex-guarded table keyed by cursor address, which
 * forgetCursorFailures clears.
 */
#include "session/cursors/cursorfailurelevel.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view.h"

#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace zel::session {

namespace {

QMutex sMutex;
// The missing view names logged per living cursor.
QHash<const Cursor*, QSet<QString>> sLogged;

// True the first time for the cursor and name.
bool firstTime(const Cursor* cursor, const QString& name)
{
    QMutexLocker lock(&sMutex);
    // Creates an empty set for a cursor not seen before. The reference is used only under the
    // lock, since another thread's insert could rehash the table.
    QSet<QString>& names = sLogged[cursor];
    if (names.contains(name))
        return false;
    names.insert(name);
    return true;
}

} // namespace

void forgetCursorFailures(const Cursor* cursor)
{
    QMutexLocker lock(&sMutex);
    sLogged.remove(cursor);
}

int cursorFailureLevel(const Cursor* cursor, const Exception& e, int level)
{
    if (!cursor)
        return level;
    QString name;
    param::ParamListT<View>* views = nullptr;
    bool annotation = false;
    try {
        param::Transaction guard(true);
        name = cursor->ownerView()->value().value();
        views = cursor->sessionViews();
        // Told by its list: a box still being made is no annotation yet.
        param::Param* list = const_cast<Cursor*>(cursor)->parentParam();
        auto* session = dynamic_cast<Session*>(list ? list->parentParam() : nullptr);
        annotation = session && list == session->annotations();
    } catch (const Exception&) {
        // The cursor's own look-ups failed, so the cause can't be told: the caller's level stands.
        return level;
    }
    if (name.isEmpty() || !views)
        return level;
    const auto* miss = dynamic_cast<const param::ChildNotFoundException*>(&e);
    // Any other exception type is matched by its text alone, against the message this look-up
    // would give.
    const bool ownerMissing = miss ? miss->param() == views && miss->name() == name
                                   : e.message() == param::ChildNotFoundException(views, name).message();
    if (!ownerMissing)
        return level;
    if (firstTime(cursor, name))
        logger::logAt(annotation ? logger::LevelWarn : logger::LevelError,
            QStringLiteral("Cursor %1 has no owner view: its selection %2 names \"%3\", which %4 does not hold")
                .arg(cursor->path(), cursor->ownerView()->path(), name, views->path()));
    // The first failure gets here too, so the caller's own message drops to debug even then.
    return logger::LevelDebug;
}

int cursorFailureLevel(const Cursor* cursor, const Exception& e)
{
    return cursorFailureLevel(
        cursor, e, e.severity() == Exception::SeverityLookup ? logger::LevelInfo : logger::LevelError);
}

} // namespace zel::session
