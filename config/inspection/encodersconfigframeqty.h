#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"
#include "paramsys/leafoutput.h"

// The frame count of the whole grid: the product of the axes' counts (1
// for an axis not in use). Computed in 64 bits: a grid above the 32-bit
// frame numbering is invalid instead of wrapping, as wrapped ids would
// overwrite frames.

namespace zel::config {

class EncodersConfig::FrameQty : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    FrameQty(param::Param* parent, const QString& name);
    ~FrameQty() override;

    int checkValue(QString& reason) const override;
    // The product before it is fitted to 32 bits.
    quint64 exactValue() const;

protected:
    bool recalculate() override;

private:
    quint64 mExact = 1;
public:

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
