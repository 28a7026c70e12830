/*
 * Computes the number of virtual channels of a front end as a product of two sibling parameters.
 * The constructor registers both as dependencies, and recalculate() reads them again to produce
 * the value.
 */
#include "device/utvirtualchannelqty.h"
#include "device/utsubcircuit.h"

#include <QCoreApplication>

namespace zel::device {

UT::VirtualChannelQty::VirtualChannelQty(param::Param* parent, const QString& name)
    : param::LeafOutput<BaseType<unsigned int>>(parent, name)
{
    // The cast is unchecked: the parent must be a UT::SubCircuit that has created both counts
    // already.
    auto* circuit = static_cast<UT::SubCircuit*>(parent);
    addDependency(circuit->activeChannelQty());
    addDependency(circuit->muxPosQty());
}

UT::VirtualChannelQty::~VirtualChannelQty() = default;

QString UT::VirtualChannelQty::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::VirtualChannelQty", "Virt. Chan. Qty");
}

QString UT::VirtualChannelQty::uiNameLong() const
{
    return QCoreApplication::translate("Parameter::VirtualChannelQty", "Virtual Channel Quantity");
}

int UT::VirtualChannelQty::checkValue(QString&) const
{
    // The verdict is the same for any value, and no reason is given.
    return 2;
}

bool UT::VirtualChannelQty::recalculate()
{
    const auto* circuit = parent<UT::SubCircuit>();
    param::Transaction guard(true);
    // 32 active channels and 4 positions give 128. The arithmetic is unsigned, so a product too
    // large for the type wraps around.
    mValue = circuit->activeChannelQty()->value().value() * circuit->muxPosQty()->value().value();
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::VirtualChannelQty, param::LeafOutput<BaseType<unsigned int>>)

} // namespace zel::device
