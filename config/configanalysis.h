#pragma once

#include "paramsys/classidentity.h"

#include "config/config.h"

#include "paramsys/leafrtinput.h"

// True while the configuration describes recorded data being analysed (a
// data file), false for live acquisition.

namespace zel::config {

class Config::Analysis : public param::LeafRTInput<BaseType<bool>>
{
public:
    Analysis(param::Param* parent, const QString& name);
    ~Analysis() override;
    // Set by the program, never offered for editing.
    bool isUiEnabled() const override { return false; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
