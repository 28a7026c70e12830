/*
 * Builds the leaves of one network interface entry and keeps the system's QNetworkInterface beside
 * them. The leaves are filled from outside through the accessors, while the system object is
 * copied in and out under a param::Transaction. A static initializer registers the class with its
 * factory under its class name.
 */
#include "device/networkinterface.h"

#include "paramsys/factory.h"
#include "paramsys/transaction.h"

namespace zel::device {

NetworkInterface::NetworkInterface(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mIP(new param::LeafT<BaseType<QHostAddress>>(this, QStringLiteral("IP")))
    , mMask(new param::LeafT<BaseType<QHostAddress>>(this, QStringLiteral("mask")))
    , mMAC(new param::LeafT<BaseType<QString>>(this, QStringLiteral("MAC")))
    , mIsUp(new param::LeafT<BaseType<bool>>(this, QStringLiteral("isUp"), false))
    , mName(new param::LeafT<BaseType<QString>>(this, QStringLiteral("name")))
{
    mMask->setUiNameShortKey(QStringLiteral("Mask"));
    mIsUp->setUiNameShortKey(QStringLiteral("Connected"));
}

NetworkInterface::~NetworkInterface() = default;

// The interface is copied under the parameter lock: the tree's threads
// share it like a leaf value.
QNetworkInterface NetworkInterface::systemInterface() const
{
    param::Transaction guard(true);
    // The return value is copied before the guard is destroyed, so a writer cannot replace
    // mInterface halfway through.
    return mInterface;
}

void NetworkInterface::setSystemInterface(const QNetworkInterface& interface)
{
    param::Transaction guard(false);
    mInterface = interface;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(NetworkInterface, param::Param)

namespace {
const bool gRegistered = [] {
    // sFactory has to be assigned first, since Register() is called through it.
    param::FactoryT<NetworkInterface>::sFactory = new param::FactoryT<NetworkInterface>(NetworkInterface::staticClassName());
    param::FactoryT<NetworkInterface>::sFactory->Register(
        NetworkInterface::staticClassName(), &param::createParam<NetworkInterface>);
    return true;
}();
} // namespace

} // namespace zel::device
