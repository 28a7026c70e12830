#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafinput.h"

// Whether a time-based recording stops by itself after
// "recordingDuration". Shown also while it does not apply, then not
// editable.

namespace zel::config {

class EncodersConfig::TimedRecording : public param::LeafInput<BaseType<bool>>
{
public:
    TimedRecording(param::Param* parent, const QString& name);
    ~TimedRecording() override;

    bool isShown() const override;
    WidgetProps widgetProperties() const override;
    // Nothing to recalculate: the answer is false (a stored date of
    // recording answers true).
    virtual bool recalculate();

    QString uiNameShort() const override;
    QString helpFile() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
