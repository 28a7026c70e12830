#pragma once

#include "config/inspection/encoder.h"
#include "paramsys/leafoutput.h"

// Where the first frame lies: the start, or half a step on with Span.

namespace zel::config {

class EncodersConfig::Encoder::FirstFramePos : public param::LeafOutput<datatype::Position>
{
public:
    FirstFramePos(param::Param* parent, const QString& name);
    ~FirstFramePos() override;

protected:
    bool recalculate() override;
public:

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
