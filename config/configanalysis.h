#pragma once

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
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
