#include "session/cursors/lazycompanion.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"

#include "config/config.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scan.h"

namespace zel::session {

void LazyCompanion::adopt(param::Leaf* leaf, param::Leaf* companion, CursorPos* position)
{
    // A companion first read by a drawing thread lives where its leaf does,
    // so that its queued signals and its deletion run on the leaf's thread.
    if (companion->thread() != leaf->thread())
        companion->moveBranchToThread(leaf->thread());
    QList<param::Param*>& children = leaf->childList();
    const int at = children.indexOf(companion);
    if (at > 0)
        children.move(at, 0);
    if (!position)
        return;
    // The scan encoder positions count frames while the set-up is time
    // based: their companions change unit with it.
    // (The user's scan position exists once its own companion is asked for.)
    if (leaf != position->scanEncoder()
        && (position->hasDeferredChildren() || leaf != position->scanEncoderUser()))
        return;
    Cursor* cursor = position->cursorOrNull();
    if (!cursor || cursor->ownerView()->value().value().isEmpty())
        return;
    try {
        companion->addDependency(config::Config::configOf(position->scan())->encoders()->setup());
    } catch (const Exception&) {
        // No scan yet: declareScanDependencies connects the companion then.
    }
}

} // namespace zel::session
