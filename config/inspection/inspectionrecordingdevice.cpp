#include "config/inspection/inspectionrecordingdevice.h"

#include "config/inspection/inspectioncontext.h"

#include "device/device.h"
#include "device/list.h"
#include "device/storagelist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"

namespace zel::config {

namespace {

device::Device::StorageList* localStorages()
{
    try {
        return device::List::local()->storage();
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

Inspection::RecordingDevice::RecordingDevice(param::Param* parent, const QString& name)
    : StorageSelection(parent, name, localStorages(), false, false)
{
    param::Transaction guard(false);
    addDependency(InspectionContext::configOf(this)->analysisLeaf());
    setValue(defaultValue());
}

Inspection::RecordingDevice::~RecordingDevice() = default;

BaseType<QString> Inspection::RecordingDevice::defaultValue() const
{
    param::Transaction guard(true);
    const auto* storages = dynamic_cast<const device::Device::StorageList*>(list());
    if (!storages)
        return QString();
    try {
        return storages->recordingStorage()->objectName();
    } catch (const param::ChildNotFoundException&) {
        return QString();
    }
}

void Inspection::RecordingDevice::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    if (setValue(defaultValue()))
        return;
    StorageSelection::notifyDependencyAffected(dependency);
}

int Inspection::RecordingDevice::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    // Analysis records nothing: whatever the file names is kept as it is.
    if (InspectionContext::configOf(this)->analysisLeaf()->value().value())
        return 2;
    return StorageSelection::checkValue(reason);
}

void Inspection::RecordingDevice::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    StorageSelection::loadXml(element);
    if (value().value().isEmpty())
        setValue(defaultValue());
}

QDomElement Inspection::RecordingDevice::saveXml(param::ParamDoc& doc) const
{
    if (doc.role() < param::ParamDoc::replacement)
        return QDomElement();
    return StorageSelection::saveXml(doc);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::RecordingDevice, Inspection::StorageSelection)
ZEL_PARAM_VOCABULARY_DEFINE(Inspection::RecordingDevice, Inspection::StorageSelection, "RecordingDevice",
                            "Rec. Device", "Recording Device", "help/en/inspection_rec_device.html",
                            "Select the device to use for recording.")

} // namespace zel::config
