#include "config/scans/calibrationinputswatch.h"

#include "config/geometry/probe.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scan.h"
#include "config/scans/scan_elements.h"
#include "config/scans/scan_paths.h"

#include "paramsys/transaction.h"
#include "ylib/logger.h"

namespace zel::config {

using param::Transaction;

const QList<QStringList>& Scan::calibrationWatchedPaths()
{
    static const QList<QStringList> paths = [] {
        QList<QStringList> all;
        for (const char* leaf : { "type", "nbElements", "elementSizeDim1", "elementSizeDim2", "elementLayout",
                 "elementActMask", "nbElementsDim1", "elementPitchDim1", "elementOffsetDim1",
                 "nbElementsDim2", "elementPitchDim2", "elementOffsetDim2", "frequency" })
            all.append(QStringList { QLatin1String(leaf) });
        all.append(QStringList { QStringLiteral("wedge") });
        for (const char* leaf :
            { "type", "radius", "contactSurface", "height", "width", "length", "backHeight", "cutAngle",
                "roofAngle", "probeInset", "center", "probeSideDistance", "probeBackDistance", "lwVelocity" })
            all.append(QStringList { QStringLiteral("wedge"), QStringLiteral("#0"), QLatin1String(leaf) });
        return all;
    }();
    return paths;
}

void Scan::watchCalibrationInputs(param::Param* guard)
{
    if (!guard)
        return;
    Transaction transaction(false);
    const param::Param* inputs[] = { mElements->pitchCatch(), mPaths->waveMode(), mPaths->velocity(), mElements->firstActiveElementTx(),
        mElements->lastActiveElementTx(), mElements->firstActiveElementRx(), mElements->lastActiveElementRx(), mVoltageLeaf, mGain->filtersSelections() };
    for (const param::Param* input : inputs)
        if (input)
            guard->addDependency(const_cast<param::Param*>(input));
    mElements->probeNameTx()->registerWatcher(guard, calibrationWatchedPaths());
    mElements->probeNameRx()->registerWatcher(guard, calibrationWatchedPaths());
}

void Scan::unwatchCalibrationInputs(param::Param* guard)
{
    Transaction transaction(false);
    mElements->probeNameRx()->unregisterWatcher(guard);
    mElements->probeNameTx()->unregisterWatcher(guard);
}

void CalibrationInputsWatch::watch(Scan* scan, param::Param* guard)
{
    remember(scan);
    scan->watchCalibrationInputs(guard);
}

} // namespace zel::config
