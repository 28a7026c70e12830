#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/inspection/inspectionrecordingdeviceready.h"

#include "config/config.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"

#include "device/device.h"
#include "device/list.h"
#include "device/storagelist.h"
#include "device/storagelowdiskspace.h"
#include "device/utlist.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/demangledname.h"

namespace zel::config {

using param::LeafT;

namespace {
device::Device* localDeviceOrNull()
{
    try {
        return device::List::local();
    } catch (const Exception&) {
        // A configuration built outside the root has no device to select.
        return nullptr;
    }
}
} // namespace

Inspection::Inspection(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    device::Device* local = localDeviceOrNull();
    mDevice = new DeviceSelection(this, QStringLiteral("device"), local ? local->ut() : nullptr, true, false);
    mRecordingDevice = new StorageSelection(this, QStringLiteral("recordingDevice"),
                                            local ? local->storage() : nullptr, true, false);
    mRecordingDeviceReady = new RecordingDeviceReady(this, QStringLiteral("recordingDeviceReady"));
    mLockSetup = new LeafT<BaseType<bool>>(this, QStringLiteral("lockSetup"), false);
    mShortMenu = new LeafT<BaseType<bool>>(this, QStringLiteral("shortMenu"), false);
    mFrameQty = new FrameQty(this, QStringLiteral("frameQty"));
    if (local) {
        try {
            mDevice->setValue(local->ut()->preferredUt()->objectName());
        } catch (const param::ChildNotFoundException&) {
            // No unit yet: the selection stays empty.
        }
        if (device::Storage* storage = local->storage()->internal())
            mRecordingDevice->setValue(storage->objectName());
    }
}

Inspection::~Inspection() = default;

device::UT* Inspection::selectedDevice(const param::Param* param)
{
    param::Transaction guard(true);
    Config* config = Config::configOf(param);
    return static_cast<device::UT*>(config->inspection()->device()->item());
}

QString Inspection::className() const
{
    return staticClassName();
}

QString Inspection::classTag() const
{
    return staticClassTag();
}

const QString& Inspection::staticClassName()
{
    static const QString name = demangledName<Inspection>();
    return name;
}

const QString& Inspection::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
