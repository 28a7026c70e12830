/*
 * Registers one watcher on both probe selections of a scan, transmitting and receiving, and
 * removes it again from the same two, which it remembers in between.
 */
#include "config/scans/probepairwatch.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"

#include "dorvutils/exception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

namespace zel::config {

void ProbePairWatch::remember(Scan* scan)
{
    mTx = scan->elements().probeNameTx();
    mRx = scan->elements().probeNameRx();
}

void ProbePairWatch::watch(Scan* scan, param::Param* watcher, const QList<QStringList>& paths)
{
    param::Transaction guard(false);
    // Comes first, since the registrations below and unwatch() work on the remembered leaves.
    remember(scan);
    mTx->registerWatcher(watcher, paths);
    mRx->registerWatcher(watcher, paths);
}

void ProbePairWatch::unwatch(param::Param* watcher) noexcept
{
    // Nothing may escape a noexcept function, so failures end in the log.
    try {
        param::Transaction guard(false);
        if (mRx)
            mRx->unregisterWatcher(watcher);
        if (mTx)
            mTx->unregisterWatcher(watcher);
    } catch (const Exception& e) {
        logger::warn(e.message());
    } catch (...) {
        logger::warn(QStringLiteral("Unregistering a watcher from the probe selections failed."));
    }
}

} // namespace zel::config
