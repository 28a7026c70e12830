#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/itemselection.h"
#include "paramsys/leafoutput.h"

#include <QPointer>

// The share of the pulse period a scan spends acquiring, in percent: the
// round trip of its range over the actual period; at most the selected
// unit's duty-cycle limit for the scan's front end.

class ScanDutyCycle : public zel::param::LeafOutput<zel::datatype::Percent>
{
public:
    ScanDutyCycle(zel::param::Param* parent, const QString& name);
    ~ScanDutyCycle() override;

    zel::datatype::Percent min() const override { return 0.0; }
    // "maxDutyCycle"; 100 without a unit.
    zel::datatype::Percent max() const override;
    int checkValue(QString& reason) const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    bool mPhasedArray;
    QPointer<zel::param::ParamList::ItemSelection> mDevice;
};
