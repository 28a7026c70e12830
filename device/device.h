#pragma once

#include "paramsys/leaft.h"

// One device of the device list: the local machine ("local") with its serial
// number, its acquisition units ("ut") and its storages ("storage").
// (Remote devices, their agents and the hardware set-up come with the device
// model.)

namespace zel::device {

class UtList;

class Device : public param::Param
{
public:
    class StorageList;

    Device(param::Param* parent, const QString& name);
    ~Device() override;

    param::LeafT<BaseType<QString>>* serial() const { return mSerial; }
    UtList* ut() const { return mUt; }
    StorageList* storage() const { return mStorage; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::LeafT<BaseType<QString>>* mSerial;
    UtList* mUt;
    StorageList* mStorage;
};

} // namespace zel::device
