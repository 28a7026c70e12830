// A measurement result that a cartesian cursor publishes in its file's
// measurement pool. When the cursor finds no data it marks the value, which
// then reports itself invalid instead of showing a stale number.
#pragma once

#include "paramsys/leafrtinput.h"

#include "enums/datatype.h"

namespace zel::config {

class MeasValue : public param::LeafRTInput<datatype::Length>
{
public:
    using Base = param::LeafRTInput<datatype::Length>;
    MeasValue(param::Param* parent, const QString& name);
    ~MeasValue() override;

    int checkValue(QString& reason) const override;
    bool isUiEnabled() const override { return false; }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    // Only the flag: no notification, no change stamp.
    virtual void setNoData(bool noData) { mNoData = noData; }
    bool noData() const { return mNoData; }

    static const QString& staticClassName();
    static const QString& staticClassTag();

    // The no-data answer of the measurement values: appends the message
    // (translated in `context`) unless the reason is null; 0.
    static int noDataCheck(const char* context, QString& reason);

private:
    bool mNoData = false;
};

} // namespace zel::config
