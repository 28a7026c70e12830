#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encoder.h"
#include "paramsys/leafinput.h"

// The position the counter takes on reset. It follows a start entered after
// it; on a manual index axis it takes the start again at every reset.

namespace zel::config {

class EncodersConfig::Encoder::ResetPositionTo : public param::LeafInput<datatype::Position>
{
public:
    ResetPositionTo(param::Param* parent, const QString& name);
    ~ResetPositionTo() override;

    datatype::Position max() const override;
    datatype::Position min() const override;
    datatype::Position step() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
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
