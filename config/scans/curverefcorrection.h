#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"

// What the DAC and DGS reference-correction switches share: a switch that
// applies, and is shown, only while its curve kind is active on the scan.

namespace zel {

class CurveRefCorrection : public param::LeafInput<BaseType<bool>>
{
public:
    bool isApplicable(const Param* child = nullptr) const override;
    BaseType<bool> defaultValue() const override { return false; }
    WidgetProps widgetProperties() const override;

protected:
    CurveRefCorrection(param::Param* parent, const QString& name, param::LeafT<BaseType<bool>>* activation);

private:
    param::LeafT<BaseType<bool>>* mActivation;
};

} // namespace zel
