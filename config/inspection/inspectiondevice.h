#pragma once

#include "config/inspection/inspection.h"

#include <QStringList>

// The acquisition unit an inspection uses, chosen among the units of the
// local device: a hardware unit when there is one, else an emulator of one
// of the product's hardware profiles. A unit another open file holds is not
// offered.

namespace zel::config {

class Inspection::Device : public Inspection::DeviceSelection
{
public:
    Device(param::Param* parent, const QString& name);
    ~Device() override;

    // The hardware profiles of the product, "mirel1664" alone when the
    // product names none; read again only after the product map changed.
    QStringList productProfiles() const;

    BaseType<QString> defaultValue() const override;
    bool isSelectableItem(const device::UT* unit) const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    void loadXml(const QDomElement& element) override;
    // A normal document leaves the unit to the machine that opens it.
    QDomElement saveXml(param::ParamDoc& doc) const override;

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::Param* productMap() const;
    bool isAnalysis() const;

    mutable QStringList mProfiles;
    mutable quint64 mProfilesStamp = 0;
    mutable bool mProfilesRead = false;
};

} // namespace zel::config
