#pragma once

#include "views/draw/cursors/cursorhostoperations.h"

#include "session/datafeedmutexlocker.h"

#include <QObject>

namespace zel {
namespace config {
class Scan;
}
namespace session {
class Cursor;
}
} // namespace zel

// What the cursors and their manager ask of the view they are drawn on
// (the operations of CursorHostOperations); the view implements it, so that
// the cursors never include the view classes, and a cursor asks it for the
// few things it needs of the other cursors, so that no cursor reaches the
// manager that owns it.
// It is a QObject because the cursors are the view's children and connect
// parameters to its slots by name, and it holds the view's data-feed record
// because the manager locks the view's data around its cursor array.
class Q_DECL_EXPORT CursorHost : public QObject, public zel::session::DatafeedRecord, public CursorHostOperations
{
public:
    ~CursorHost() override;

    // The view's scan and master cursor as the current transaction found
    // them: the cursors' searches of one frame, which run in one
    // transaction on the view's thread under the data-feed lock, look them
    // up once for all. Call there only, inside the transaction.
    zel::config::Scan* frameScan();
    zel::session::Cursor* frameMasterCursor();

private:
    struct FrameLookups
    {
        quint64 transaction = 0;
        zel::config::Scan* scan = nullptr;
        bool masterFound = false;
        zel::session::Cursor* master = nullptr;
    };
    // The lookups of the transaction under way; the view thread's.
    FrameLookups& frameLookups();

    FrameLookups mFrameLookups;
};
