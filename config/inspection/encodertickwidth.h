#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The length of one encoder tick, from the resolution; a manual axis steps
// by the smallest width. Writing a width writes the resolution.

namespace zel::config {

class EncodersConfig::Encoder::TickWidth : public param::LeafOutput<datatype::Length>
{
public:
    TickWidth(param::Param* parent, const QString& name);
    ~TickWidth() override;

    using param::LeafOutput<datatype::Length>::setValue;
    bool setValue(const datatype::Length& width) override;
    datatype::Length defaultValue() const override;
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override;
    bool isShown() const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override;

protected:
    bool recalculate() override;
public:

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
