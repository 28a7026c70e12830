#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// The lowest accepted position (inclusive). While the axis is not in use only position 0 is
// accepted.

namespace zel::config {

class EncodersConfig::Encoder::PhysRangeStart : public param::LeafOutput<datatype::Position>
{
public:
    PhysRangeStart(param::Param* parent, const QString& name);
    ~PhysRangeStart() override;

protected:
    bool recalculate() override;
public:

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
