#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The distance between acquired frames: the grid of the axis (mm).

namespace zel::config {

class EncodersConfig::Encoder::Step : public param::LeafInput<datatype::Length>
{
public:
    Step(param::Param* parent, const QString& name);
    ~Step() override;

    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override;
    datatype::Length defaultValue() const override;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
