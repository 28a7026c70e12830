/*
 * Works out the power a scan's pulsers need: the inherited estimate, multiplied by the number of
 * activated elements. The constructor registers the unit's readings and the element count as
 * dependencies. The base class gets its resistance, limit and message through the overrides here.
 */
#include "config/scans/scanpower.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"

#include "device/utpower.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

using namespace zel;
using param::Transaction;

ScanPower::ScanPower(param::Param* parent, const QString& name, bool phasedArray)
    : ChannelPower(parent, name)
    , mPhasedArray(phasedArray)
{
    Transaction guard(false);
    watchPowerPaths(phasedArray, { QStringLiteral("psMaxPwr"), QStringLiteral("load") });
    addDependency(scan()->elements().activatedElements());
}

ScanPower::~ScanPower() = default;

ZEL_PARAM_TEXT(ScanPower, uiNameShort, "ScanPower", "Scan Power Requirement")

double ScanPower::circuitResistance(const device::UT::Power* limits) const
{
    Transaction guard(true);
    return limits->load()->value().value();
}

datatype::Power ScanPower::max() const
{
    try {
        Transaction guard(true);
        // A missing child makes the limit 0, so a scan without a unit has no power to spend.
        return devicePowerLimits()->psMaxPwr()->value();
    } catch (const param::ChildNotFoundException&) {
        return 0.0;
    }
}

bool ScanPower::recalculate()
{
    try {
        Transaction guard(true);
        mValue = estimate();
        // Scales the estimate by the element count: an estimate of 2 with 16 activated elements
        // becomes 32.
        mValue = mValue.value() * double(scan()->elements().activatedElements()->value().value());
        return true;
    } catch (const param::ChildNotFoundException&) {
        // Clears any earlier result, and false marks the 0 as not computed.
        mValue = 0.0;
        return false;
    }
}

QString ScanPower::limitMessage() const
{
    return QCoreApplication::translate("Parameter::HighScanPower",
        "Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ScanPower, ChannelPower)
