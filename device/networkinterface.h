/*
 * Declares the tree entry for one network interface: leaves for its address, mask, MAC, state and
 * name, plus the QNetworkInterface they describe. The accessors hand out the leaf pointers, so
 * callers read and write through the leaves, while the system object is copied in and out.
 */
#pragma once

#include "paramsys/classidentity.h"

#include "paramsys/leaft.h"

#include <QNetworkInterface>

// One network interface of a device, with the system's own description.

namespace zel::device {

class NetworkInterface : public param::Param
{
public:
    NetworkInterface(param::Param* parent, const QString& name);
    ~NetworkInterface() override;

    param::LeafT<BaseType<QHostAddress>>* ip() const { return mIP; }
    param::LeafT<BaseType<QHostAddress>>* mask() const { return mMask; }
    param::LeafT<BaseType<QString>>* mac() const { return mMAC; }
    param::LeafT<BaseType<bool>>* isUp() const { return mIsUp; }
    param::LeafT<BaseType<QString>>* interfaceName() const { return mName; }

    QNetworkInterface systemInterface() const;
    void setSystemInterface(const QNetworkInterface& interface);

    ZEL_PARAM_CLASS_IDENTITY

private:
    // Created in declaration order, with this object as their parent.
    param::LeafT<BaseType<QHostAddress>>* mIP;
    param::LeafT<BaseType<QHostAddress>>* mMask;
    param::LeafT<BaseType<QString>>* mMAC;
    param::LeafT<BaseType<bool>>* mIsUp;
    param::LeafT<BaseType<QString>>* mName;
    // Not a valid interface until the first setSystemInterface().
    QNetworkInterface mInterface;
};

} // namespace zel::device
