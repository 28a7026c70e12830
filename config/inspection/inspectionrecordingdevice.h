#pragma once

#include "config/inspection/inspection.h"

// The storage an inspection records to: a large enough removable medium
// when one is mounted and writable, else "Internal". Kept out of ordinary
// documents, since storages belong to the machine.

namespace zel::config {

class Inspection::RecordingDevice : public Inspection::StorageSelection
{
public:
    RecordingDevice(param::Param* parent, const QString& name);
    ~RecordingDevice() override;

    BaseType<QString> defaultValue() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    int checkValue(QString& reason) const override;
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY
};

} // namespace zel::config
