/*
 * Declares a computed, unsigned output parameter that takes its inputs from the front end it
 * belongs to, which must be its direct parent.
 */
#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

#include "paramsys/leafoutput.h"

// Active channels times multiplexer positions of a front end.

namespace zel::device {

class UT::VirtualChannelQty : public param::LeafOutput<BaseType<unsigned int>>
{
public:
    VirtualChannelQty(param::Param* parent, const QString& name);
    ~VirtualChannelQty() override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    int checkValue(QString& reason) const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    // Stores the product in mValue and returns true each time.
    bool recalculate() override;
};

} // namespace zel::device
