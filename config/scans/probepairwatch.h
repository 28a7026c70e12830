#pragma once

#include "paramsys/itemselection.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// A watcher registered on a scan's two probe selections, kept behind guarded
// pointers: the owner may be destroyed after the selections (a scan class
// replaced, a scan leaving its list, the tree torn down) and must then
// neither touch a freed selection nor throw.

namespace zel::config {

class Scan;

class ProbePairWatch
{
public:
    // Registers `watcher` on the transmit, then the receive selection, with
    // the probe-relative `paths`.
    void watch(Scan* scan, param::Param* watcher, const QList<QStringList>& paths);
    // Unregisters `watcher` from the receive, then the transmit selection,
    // where they still live; never throws.
    void unwatch(param::Param* watcher) noexcept;
    // Only remembers the selections, for an owner that registers itself.
    void remember(Scan* scan);

private:
    QPointer<param::ParamList::ItemSelection> mTx;
    QPointer<param::ParamList::ItemSelection> mRx;
};

} // namespace zel::config
