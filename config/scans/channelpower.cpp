/*
 * Keeps a power estimate up to date from the scan's voltage, pulse width and period and from the
 * selected unit's figures. The constructor registers the inputs common to all subclasses, and a
 * subclass adds its unit figures through watchPowerPaths. A recalculation goes through estimate,
 * which asks the subclass for resistance and voltage drop, and checkValue then judges the stored
 * result.
 */
#include "config/scans/channelpower.h"

#include "config/geometry/configcontext.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scansamplingleaves.h"

#include "device/utpower.h"
#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <cmath>

using namespace zel;
using param::Transaction;

ChannelPower::ChannelPower(param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
{
    Transaction guard(false);
    const config::Scan* owner = scan();
    mDevice = config::ConfigContext::in(parent).deviceSelection();
    mProbeSelection = owner->elements().probeNameTx();
    mProbeSelection->watchItemPaths(this, { QStringLiteral("pulseWidth") });
    addDependency(owner->sampling().actualPrfPeriod());
    addDependency(owner->power().voltageLeaf());
}

ChannelPower::~ChannelPower()
{
    // Never throws: the selections may be gone at teardown.
    try {
        Transaction guard(false);
        if (mProbeSelection)
            mProbeSelection->unregisterWatcher(this);
        // Only a registration made by watchPowerPaths is undone, and the QPointer is null if the
        // selection has already been destroyed.
        if (mWatchesDevice && mDevice)
            mDevice->unregisterWatcher(this);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

// Must be given the same circuit that devicePowerLimits picks from the scan's type; otherwise
// changes are watched on one circuit and read from the other. Without a unit selection nothing is
// registered.
void ChannelPower::watchPowerPaths(bool phasedArray, const QStringList& leaves)
{
    Transaction guard(false);
    QList<QStringList> paths;
    const QString circuit = phasedArray ? QStringLiteral("pa") : QStringLiteral("ut");
    for (const QString& leaf : leaves)
        paths << QStringList{ circuit, QStringLiteral("power"), leaf };
    if (mDevice) {
        mDevice->registerWatcher(this, paths);
        mWatchesDevice = true;
    }
}

const config::Scan* ChannelPower::scan() const
{
    return parent<config::Scan>();
}

const device::UT::Power* ChannelPower::devicePowerLimits() const
{
    Transaction guard(true);
    if (!mDevice)
        throw param::ChildNotFoundException(path() + QStringLiteral(" has no unit selection"));
    const auto* unit = static_cast<const device::UT*>(mDevice->item());
    return (scan()->isPhasedArray() ? unit->pa() : unit->ut())->power();
}

// With 101 V, a drop of 1 V, a width of 1e-7 s, a resistance of 10 ohms and a period of 1e-3 s
// this gives 10000 × 1e-7 ÷ 0.01 = 0.1 W.
double ChannelPower::estimate() const
{
    Transaction guard(true);
    const config::Scan* owner = scan();
    const device::UT::Power* limits = devicePowerLimits();
    const double v = owner->power().voltageLeaf()->value().value() - voltageDrop(limits);
    const double width = owner->probeTx()->pulseWidth()->value().value();
    const double period = owner->sampling().actualPrfPeriod()->value().value();
    return v * v * width / (circuitResistance(limits) * period);
}

// A missing input stores 0 and reports failure; other exceptions pass through. A zero divisor does
// not throw, so its result is stored and left for checkValue to reject.
bool ChannelPower::recalculate()
{
    try {
        mValue = estimate();
        return true;
    } catch (const param::ChildNotFoundException&) {
        mValue = 0.0;
        return false;
    }
}

// Returns 2 for an acceptable estimate and 0 for a rejected one. The base's own message goes to a
// scratch string, so the caller sees only limitMessage, appended to what the reason already holds.
int ChannelPower::checkValue(QString& reason) const
{
    // NaN and infinities never pass, whatever the range check would say.
    QString scratch;
    const double v = value().value();
    if (std::isfinite(v) && LeafOutput::checkValue(scratch) != 0)
        return 2;
    if (!reason.isNull())
        reason += limitMessage();
    return 0;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ChannelPower, LeafOutput)
