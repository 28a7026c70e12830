#pragma once

#include "config/inspection/inspection.h"

// Whether an encoded acquisition triggers on grid positions or at every
// pulse ("PRF"): the face of the scan axis's coverage, which it reads and
// writes. "PRF" works only with one non-averaged rectified conventional or
// TOFD scan on the scan axis alone.

namespace zel::config {

class Inspection::EncoderTrigger : public param::LeafOutput<enums::Encoder::Trigger::Value>
{
public:
    using Base = param::LeafOutput<enums::Encoder::Trigger::Value>;

    // `parent` is the inspection, already inside its configuration.
    EncoderTrigger(param::Param* parent, const QString& name);
    ~EncoderTrigger() override;

    using Base::setValue;
    // Writes the coverage and answers what it answers.
    bool setValue(const enums::Encoder::Trigger::Value& value) override;
    int checkValue(QString& reason) const override;
    bool isShown() const override;
    bool isUiEnabled() const override;
    WidgetProps widgetProperties() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    InspectionContext* mConfig;
};

} // namespace zel::config
