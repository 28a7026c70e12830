/*
 * Reports the free space of the selected recording device as a message while its own value stays
 * satisfied. The constructor makes the rule depend on the inspection and on its device-ready leaf.
 * generalMessages looks the device up afresh at each call and does not consult the value.
 */
#include "config/inspection/recordingdevice.h"

#include "config/inspection/inspection.h"
#include "config/inspection/inspectioncontext.h"
#include "config/inspection/inspectionrecordingdevice.h"
#include "config/inspection/inspectionrecordingdeviceready.h"

#include "device/storage.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

RecordingDevice::RecordingDevice(param::Param* parent, const QString& name)
    : Rule(parent, name)
{
    param::Transaction guard(false);
    addDependency(config()->inspection());
    addDependency(config()->inspection()->recordingDeviceReady());
}

RecordingDevice::~RecordingDevice() = default;

bool RecordingDevice::recalculate()
{
    mValue = true;
    return true;
}

QStringList RecordingDevice::generalMessages() const
{
    param::Transaction guard(true);
    try {
        const device::Storage* storage = config()->inspection()->recordingDevice()->item();
        // Converts bytes to units of 1024 x 1024: 1572864 is shown as 1.5.
        const double megabytes = storage->available()->value().value() / (1024.0 * 1024.0);
        return { QCoreApplication::translate("RecordingDevice",
            "Recording device is running low on disk space (%1 "
            "Mbytes available). Consider using another device.")
                     .arg(megabytes, 0, 'f', 1) };
    } catch (const param::ChildNotFoundException&) {
        // A lookup that finds no device gives no text rather than an error.
        return {};
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(RecordingDevice, Rule)

} // namespace zel::config
