#pragma once

#include "views/draw/yviewcursormanager.h"

#include <QString>

class QDomNode;
class YView;
namespace zel::session {
class Cursor;
} // namespace zel::session

// The cursors of a view: the manager of those drawn on it, the master
// cursor it follows (made here when none was named, and then the view's
// own) and the creators by cursor type, with the choices a view kind makes
// among them. It makes, restores and links cursors in the view's session;
// call its creators outside any transaction.
class Q_DECL_EXPORT YViewCursors
{
public:
    YViewCursors(YView& view, bool cursorAxesFlag, const zel::cursor::Axis& horizontal,
        const zel::cursor::Axis& vertical);

    YViewCursorManager& manager() { return mManager; }
    const YViewCursorManager& manager() const { return mManager; }

    // The named cursor, or a new master cursor of the view's own when the
    // name is empty; its name, empty (logged) when it cannot be had.
    QString createMasterCursor(const QString& name);
    // Whether the view made its master cursor (and removes it with itself).
    bool ownsMasterCursor() const { return mOwnsMasterCursor; }

    // A cursor of a layout entry's type, restored from `saved` unless it is
    // null; empty when nothing was made.
    QString addCursorFromLayout(int cursorType, const QDomNode& saved, int layoutId);
    // A cursor or annotation restored with a name another of its list has
    // (a copied sheet, a layout dropped twice) takes a new one.
    void keepNameUnique(zel::session::Cursor* cursor);
    QString addCartesianCursor(int layoutId) { return mManager.addCartesianCursor(layoutId); }
    QString addCorrectedCursor(int layoutId) { return mManager.addCCursor(layoutId); }
    QString addGateCursor(int layoutId) { return mManager.addGateCursor(layoutId); }
    QString addBoxCursor(int layoutId, int option) { return mManager.addSquareBox(layoutId, option == 1); }
    QString addFrameExtractorCursor(int layoutId) { return mManager.addFrameExtractor(layoutId); }
    QString addCartExtractorCursor(int layoutId) { return mManager.addCartExtractorCursor(layoutId); }
    QString addCrosshair() { return mManager.addCrosshair(); }
    QString addAngularCursor(int layoutId) { return mManager.addAngularCursor(layoutId); }
    QString addHyperbolicCursor(int layoutId) { return mManager.addHyperbolicCursor(layoutId); }
    // Refused unless the view kind takes angular boxes.
    QString addAngularBox(int layoutId);
    // No view kind takes corrected boxes: always refused.
    QString addCorrectedBox(int) { return QString(); }
    // What the view kind makes of a free-hand cursor (`YView::addFreeHandCursor`:
    // the A-scan makes a gate).
    QString addFreeHandCursor(int layoutId);
    // What the view kind chooses: angular boxes.
    void setTakesAngularBoxes(bool on) { mTakesAngularBoxes = on; }

    // Links cursor b to cursor a (this view's file; `other` is b's view, or
    // null); failures are logged.
    void linkCursors(YView* other, const QString& a, const QString& b);
    // Cuts the named cursor's links to other cursors; the drawn cursor then
    // makes its own links again. Empty on success, else the reason.
    QString unlinkCursor(const QString& name);

private:
    YView& mView;
    YViewCursorManager mManager;
    bool mOwnsMasterCursor = false;
    bool mTakesAngularBoxes = false;
};
