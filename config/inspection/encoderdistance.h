#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The acquisition distance from the start (mm); at least one step.

namespace zel::config {

class EncodersConfig::Encoder::Distance : public param::LeafInput<datatype::Length>
{
public:
    Distance(param::Param* parent, const QString& name);
    ~Distance() override;

    datatype::Length max() const override;
    datatype::Length min() const override;
    datatype::Length step() const override;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override;
    // Stores a distance that the stop computed, as if the user had entered it.
    void storeFromStop(double distance);

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
