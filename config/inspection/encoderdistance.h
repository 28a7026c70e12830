#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The acquisition distance from the start (mm); at least one step.

namespace zel::config {

class EncodersConfig::Encoder::Distance : public param::LeafInput<datatype::Length>
{
public:
    Distance(param::Param* parent, const QString& name);
    ~Distance() override;

    datatype::Length defaultValue() const override;
    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override;
    // Stores a distance that the stop computed, as if the user had entered it.
    void storeFromStop(double distance);

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
