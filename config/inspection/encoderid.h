#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// Which axis this is: "Scan" or "Index".

namespace zel::config {

class EncodersConfig::Encoder::Id : public param::LeafOutput<enums::Encoder::AxisId::Value>
{
public:
    Id(param::Param* parent, const QString& name);
    ~Id() override;

protected:
    bool recalculate() override;
public:

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
