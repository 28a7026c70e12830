#pragma once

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

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
