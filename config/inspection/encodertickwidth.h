#pragma once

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
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override;
    bool isShown() const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override;

protected:
    bool recalculate() override;
public:

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
