/*
 * Supplies the clipper's resistance, forward voltage and rating to the estimate made by
 * ChannelPower. All three are read from the unit each time they are asked for, and the constructor
 * watches the same three leaves so that a change of unit figures reaches the estimate and its
 * limit.
 */
#include "config/scans/clipperpowerdissipation.h"

#include "device/utpower.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

using namespace zel;
using param::Transaction;

ClipperPowerDissipation::ClipperPowerDissipation(param::Param* parent, const QString& name, bool phasedArray)
    : ChannelPower(parent, name)
    , mPhasedArray(phasedArray)
{
    watchPowerPaths(phasedArray, { QStringLiteral("clipMaxPwr"), QStringLiteral("vFwd"), QStringLiteral("clipRes") });
}

ClipperPowerDissipation::~ClipperPowerDissipation() = default;

ZEL_PARAM_TEXT(ClipperPowerDissipation, uiNameShort, "ClipperPowerDissipation", "Power Circuit load")

double ClipperPowerDissipation::circuitResistance(const device::UT::Power* limits) const
{
    Transaction guard(true);
    return limits->clipRes()->value().value();
}

double ClipperPowerDissipation::voltageDrop(const device::UT::Power* limits) const
{
    Transaction guard(true);
    return limits->vFwd()->value().value();
}

// Without a unit the maximum is 0, matching the 0 that recalculate stores in that case, so the
// lookup failure does not reach callers asking for the limit.
datatype::Power ClipperPowerDissipation::max() const
{
    try {
        Transaction guard(true);
        return devicePowerLimits()->clipMaxPwr()->value();
    } catch (const param::ChildNotFoundException&) {
        return 0.0;
    }
}

QString ClipperPowerDissipation::limitMessage() const
{
    return QCoreApplication::translate("Parameter::HighScanPower",
        "Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ClipperPowerDissipation, ChannelPower)
