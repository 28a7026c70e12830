#pragma once

#include "config/inspection/rule.h"

// Gives the free space of the recording device; never warns by itself.

namespace zel::config {

class RecordingDevice : public Rule
{
public:
    RecordingDevice(param::Param* parent, const QString& name);
    ~RecordingDevice() override;
    QStringList generalMessages() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

} // namespace zel::config
