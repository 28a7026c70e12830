/*
 * Computes how much of the pulse period a scan needs for the round trip through its range and
 * checks that percentage against the selected unit's limit. The constructor registers range path,
 * velocity and period as dependencies, recalculate() turns them into the value, and max() supplies
 * the limit. The device selection stays watched until the destructor withdraws the watch.
 */
#include "config/scans/scandutycycle.h"

#include "config/geometry/configcontext.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"

#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <cmath>

using namespace zel;
using param::Transaction;

ScanDutyCycle::ScanDutyCycle(param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
{
    Transaction guard(false);
    const auto* scan = static_cast<const config::Scan*>(parent);
    mPhasedArray = scan->isPhasedArrayClass();
    inputWatcher().addDependency(scan->paths().rangePath());
    inputWatcher().addDependency(scan->paths().velocity());
    inputWatcher().addDependency(scan->sampling().actualPrfPeriod());
    mDevice = config::ConfigContext::in(parent).deviceSelection();
    // The watched path has to be the one max() reads for the same front end, or a changed limit
    // would go unnoticed.
    mDevice->watchItemPaths(this, { mPhasedArray ? QStringLiteral("pa/maxDutyCycle") : QStringLiteral("ut/maxDutyCycle") });
}

ScanDutyCycle::~ScanDutyCycle()
{
    try {
        Transaction guard(false);
        if (mDevice)
            mDevice->unregisterWatcher(this);
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

bool ScanDutyCycle::recalculate()
{
    Transaction guard(true);
    const auto* scan = parent<config::Scan>();
    const double v = scan->paths().velocity()->value().value();
    const double r = scan->paths().rangePath()->value().value();
    const double period = scan->sampling().actualPrfPeriod()->value().value();
    // The factor 200 is 2 for the way there and back times 100 for percent: range 30 at velocity 6
    // takes 5 one way, and over a period of 100 gives 5 * 200 / 100 = 10 percent.
    mValue = (r / v * 200.0) / period;
    return true;
}

datatype::Percent ScanDutyCycle::max() const
{
    try {
        Transaction guard(true);
        if (!mDevice)
            return 100.0;
        const auto* unit = static_cast<const device::UT*>(mDevice->item());
        return (mPhasedArray ? unit->pa() : unit->ut())->maxDutyCycle()->value();
    } catch (const param::ChildNotFoundException&) {
        return 100.0;
    }
}

int ScanDutyCycle::checkValue(QString& reason) const
{
    // A zero velocity or period gives no finite share: never valid.
    QString scratch;
    // The base's wording lands in scratch and is dropped, so the caller reads only the advice
    // added below.
    if (std::isfinite(value().value()) && LeafOutput::checkValue(scratch) != 0)
        return 2;
    if (!reason.isNull())
        reason += QCoreApplication::translate(
            "Parameter::ScanDutyCycle", "Over duty-cycle, lower PRF and/or shorten acquisition range");
    return 0;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanDutyCycle, LeafOutput)
