#include "config/inspection/inspectionrecordingdeviceready.h"

#include "device/storagelowdiskspace.h"
#include "paramsys/childnotfoundexception.h"
#include "ylib/demangledname.h"

namespace zel::config {

Inspection::RecordingDeviceReady::RecordingDeviceReady(Inspection* inspection, const QString& name)
    : param::LeafOutput<BaseType<bool>>(inspection, name)
    , mInspection(inspection)
{
    addDependency(inspection->recordingDevice());
    inspection->recordingDevice()->watchItemPaths(
        &inputWatcher(), {QStringLiteral("isMounted"), QStringLiteral("isReadOnly"), QStringLiteral("lowDiskSpace")});
}

Inspection::RecordingDeviceReady::~RecordingDeviceReady() = default;

bool Inspection::RecordingDeviceReady::recalculate()
{
    try {
        auto* storage = static_cast<device::Storage*>(mInspection->recordingDevice()->item());
        mValue = storage->isMounted()->value().value() && !storage->isReadOnly()->value().value()
                 && !storage->lowDiskSpace()->value().value();
    } catch (const param::ChildNotFoundException&) {
        mValue = false;
    }
    return true;
}

QString Inspection::RecordingDeviceReady::className() const
{
    return staticClassName();
}

QString Inspection::RecordingDeviceReady::classTag() const
{
    return staticClassTag();
}

const QString& Inspection::RecordingDeviceReady::staticClassName()
{
    static const QString name = demangledName<Inspection::RecordingDeviceReady>();
    return name;
}

const QString& Inspection::RecordingDeviceReady::staticClassTag()
{
    static const QString tag = param::LeafOutput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
