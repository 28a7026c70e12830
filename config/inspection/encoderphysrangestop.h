#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The first position above the accepted range (exclusive). While the axis is not in use only position 0 is
// accepted.

namespace zel::config {

class EncodersConfig::Encoder::PhysRangeStop : public param::LeafOutput<datatype::Position>
{
public:
    PhysRangeStop(param::Param* parent, const QString& name);
    ~PhysRangeStop() override;

protected:
    bool recalculate() override;
public:

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
