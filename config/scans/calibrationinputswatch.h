#pragma once

#include "paramsys/itemselection.h"

#include <QPointer>

// The probe selections a calibration status's guard watches through, kept
// behind guarded pointers: a status is destroyed after its scan's selections
// when a scan class is replaced, a scan leaves its list or the tree is torn
// down, and must then neither touch a freed selection nor throw.

namespace zel::config {

class Scan;

class CalibrationInputsWatch
{
public:
    // Scan::watchCalibrationInputs with the guard, remembering the
    // selections.
    void watch(Scan* scan, param::Param* guard);
    // Unregisters the guard from the receive, then the transmit selection,
    // where they still live; never throws.
    void unwatch(param::Param* guard) noexcept;

private:
    QPointer<param::ParamList::ItemSelection> mTx;
    QPointer<param::ParamList::ItemSelection> mRx;
};

} // namespace zel::config
