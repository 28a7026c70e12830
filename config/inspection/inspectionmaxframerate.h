#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/leafinput.h"

// The frame-rate ceiling of a time-based inspection. A product that fixes
// "maxFrameRate" for the current technique imposes its value, which the
// user then does not edit; otherwise the user's value stands.

namespace zel::config {

class Inspection::MaxFrameRate : public param::LeafInput<datatype::Frequency>
{
public:
    using Base = param::LeafInput<datatype::Frequency>;

    MaxFrameRate(Inspection* parent, const QString& name);
    ~MaxFrameRate() override;

    void notifyDependencyAffected(const param::Param* dependency) override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override;
    datatype::Frequency defaultValue() const override;
    datatype::Frequency min() const override;
    datatype::Frequency max() const override;
    datatype::Frequency step() const override;
    int precision() const override;

    // The product's limit text for the current technique; empty without one.
    QString productLimit() const;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

private:
    bool isUT() const;
    // The limit as a number, when the product gives one that reads.
    bool limitValue(double& value) const;
};

} // namespace zel::config
