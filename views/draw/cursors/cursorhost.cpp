/*
 * Keeps the scan and master cursor found during one transaction, so that repeated requests within
 * it reuse the first lookup.
 */
#include "views/draw/cursors/cursorhost.h"

#include "paramsys/transaction.h"

CursorHost::~CursorHost() = default;

CursorHost::FrameLookups& CursorHost::frameLookups()
{
    // Outside a transaction (id 0) nothing is kept: every call looks up.
    const quint64 id = zel::param::Transaction::currentId();
    // A changed id drops both pointers together, so none outlives its transaction's lookups.
    if (id == 0 || mFrameLookups.transaction != id) {
        mFrameLookups = FrameLookups();
        mFrameLookups.transaction = id;
    }
    return mFrameLookups;
}

zel::config::Scan* CursorHost::frameScan()
{
    FrameLookups& f = frameLookups();
    if (!f.scan || f.transaction == 0)
        f.scan = scan();
    return f.scan;
}

zel::session::Cursor* CursorHost::frameMasterCursor()
{
    FrameLookups& f = frameLookups();
    // The flag, unlike a null test, lets a null master count as found.
    if (!f.masterFound || f.transaction == 0) {
        f.master = masterCursor();
        f.masterFound = true;
    }
    return f.master;
}
