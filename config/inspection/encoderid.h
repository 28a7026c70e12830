/*
 * Declares an output leaf whose value comes from recalculate() and the parent encoder, not from
 * user input; the rest of the interface is its texts.
 */
#pragma once

#include "paramsys/classidentity.h"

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

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
