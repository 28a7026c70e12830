/*
 * Creates the three leaves in the initializer list and locks them in the constructor body, once
 * they exist. A new object reports no VGA port and 0 batteries until other values are set.
 */
#include "device/features.h"

namespace zel::device {

Features::Features(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mHasVGAPort(new param::LeafT<BaseType<bool>>(this, QStringLiteral("hasVGAPort"), false))
    , mNbBatteries(new param::LeafT<BaseType<unsigned int>>(this, QStringLiteral("nbBatteries"), 0u))
    , mDeviceShortName(new param::LeafT<BaseType<QString>>(this, QStringLiteral("deviceShortName")))
{
    mHasVGAPort->setLockState(LOCKED);
    mNbBatteries->setLockState(LOCKED);
    mDeviceShortName->setLockState(LOCKED);
}

Features::~Features() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Features, param::Param)

} // namespace zel::device
