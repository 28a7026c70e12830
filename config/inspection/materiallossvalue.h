// The material loss a cartesian cursor publishes in its file's measurement
// pool; like MeasValue, invalid while the cursor has no data for it.
#pragma once

#include "paramsys/leafrtinput.h"

#include "enums/datatype.h"

namespace zel::config {

class MaterialLossValue : public param::LeafRTInput<datatype::Percent>
{
public:
    using Base = param::LeafRTInput<datatype::Percent>;
    MaterialLossValue(param::Param* parent, const QString& name);
    ~MaterialLossValue() override;

    int checkValue(QString& reason) const override;
    bool isUiEnabled() const override { return false; }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    virtual void setNoData(bool noData) { mNoData = noData; }
    bool noData() const { return mNoData; }

    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    bool mNoData = false;
};

} // namespace zel::config
