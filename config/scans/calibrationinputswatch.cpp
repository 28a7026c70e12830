/*
 * Ties a guard to the scan inputs on which a calibration depends. Direct scan leaves become plain
 * dependencies, while probe and wedge values are watched by path through the probe selections, so
 * that they can follow the selected item. The path list is built once and shared by all watches.
 */
#include "config/scans/calibrationinputswatch.h"

#include "config/geometry/probe.h"
#include "config/scans/filtersselections.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpathsleaves.h"

#include "paramsys/transaction.h"
#include "ylib/logger.h"

namespace zel::config {

using param::Transaction;

const QList<QStringList>& CalibrationInputsWatch::watchedPaths()
{
    static const QList<QStringList> paths = [] {
        QList<QStringList> all;
        for (const char* leaf : { "type", "nbElements", "elementSizeDim1", "elementSizeDim2", "elementLayout",
                 "elementActMask", "nbElementsDim1", "elementPitchDim1", "elementOffsetDim1",
                 "nbElementsDim2", "elementPitchDim2", "elementOffsetDim2", "frequency" })
            all.append(QStringList { QLatin1String(leaf) });
        // The bare path covers the wedge entry itself; the paths below go one step further, as in
        // wedge, #0, radius, to reach the settings beneath it.
        all.append(QStringList { QStringLiteral("wedge") });
        for (const char* leaf :
            { "type", "radius", "contactSurface", "height", "width", "length", "backHeight", "cutAngle",
                "roofAngle", "probeInset", "center", "probeSideDistance", "probeBackDistance", "lwVelocity" })
            all.append(QStringList { QStringLiteral("wedge"), QStringLiteral("#0"), QLatin1String(leaf) });
        return all;
    }();
    return paths;
}

// The selections are remembered even when there is no guard; only the registrations need one.
void CalibrationInputsWatch::watch(Scan* scan, param::Param* guard)
{
    remember(scan);
    if (!guard)
        return;
    Transaction transaction(false);
    const ScanElements& elements = scan->elements();
    const param::Param* inputs[] = { elements.pitchCatch(), scan->paths().waveMode(), scan->paths().velocity(),
        elements.firstActiveElementTx(), elements.lastActiveElementTx(), elements.firstActiveElementRx(),
        elements.lastActiveElementRx(), scan->power().voltageLeaf(), scan->gain().filtersSelections() };
    // Null entries are skipped, so an input the scan does not have adds no dependency. The cast is
    // needed because the accessors return const leaves while addDependency takes a mutable one.
    for (const param::Param* input : inputs)
        if (input)
            guard->addDependency(const_cast<param::Param*>(input));
    ProbePairWatch::watch(scan, guard, watchedPaths());
}

} // namespace zel::config
