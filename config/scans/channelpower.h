#pragma once

#include "device/ut.h"

#include "paramsys/classidentity.h"
#include "paramsys/itemselection.h"
#include "paramsys/leafoutput.h"

#include <QPointer>

namespace zel::config {
class Scan;
}

// The power one channel of a scan draws, estimated from the pulser voltage,
// the pulse width and the period: (V − drop)² × width ÷ (resistance ×
// period). Its subclasses name the circuit of the unit's power figures whose
// resistance and voltage drop apply. An estimate that is not a finite number
// (a zero resistance or period) is invalid.

class ChannelPower : public zel::param::LeafOutput<zel::datatype::Power>
{
public:
    ChannelPower(zel::param::Param* parent, const QString& name);
    ~ChannelPower() override = 0;

    int checkValue(QString& reason) const override;

    // The power figures of the selected unit's front end for the scan's type;
    // ChildNotFoundException without a unit.
    virtual const zel::device::UT::Power* devicePowerLimits() const;
    virtual double circuitResistance(const zel::device::UT::Power* limits) const = 0;
    virtual double voltageDrop(const zel::device::UT::Power* limits) const = 0;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
    // The quotient of the formula; ChildNotFoundException when an input is
    // missing.
    double estimate() const;
    // The message of an estimate above its maximum, for a reason that is not
    // null.
    virtual QString limitMessage() const { return QString(); }
    const zel::config::Scan* scan() const;
    // The inspection's unit selection, taken at construction.
    zel::param::ParamList::ItemSelection* deviceSelection() const { return mDevice.data(); }
    // Registers on the unit selection for the paths "<circuit>/power/<leaf>".
    void watchPowerPaths(bool phasedArray, const QStringList& leaves);

private:
    QPointer<zel::param::ParamList::ItemSelection> mProbeSelection;
    QPointer<zel::param::ParamList::ItemSelection> mDevice;
    bool mWatchesDevice = false;
};
