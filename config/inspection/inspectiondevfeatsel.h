#pragma once

#include "config/inspection/inspection.h"

#include "device/featuresselections.h"

#include <QPointer>

// The feature settings an inspection chooses for its unit: one selection per
// offered feature of the selected unit, its device level and the front ends
// the technique uses. Only damping is offered.

namespace zel::config {

class InspectionDevFeatSel : public device::FeaturesSelections
{
public:
    InspectionDevFeatSel(Inspection* inspection, const QString& name);
    ~InspectionDevFeatSel() override;

    QList<device::UT::Feature*> availableFeatures() const override;
    QString itemClassName() const override;

    ZEL_PARAM_CLASS_IDENTITY

private:
    QPointer<Inspection::Device> mDevice;
};

// One chosen setting; a change asks the file to set the device up again, and
// a volatile feature stays out of saved documents.
class InspectionFeatSettingSel : public param::ParamList::ItemSelection
{
public:
    InspectionFeatSettingSel(param::Param* parent, const QString& name);
    ~InspectionFeatSettingSel() override;

    using param::ParamList::ItemSelection::setValue;
    bool setValue(const BaseType<QString>& name) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    WidgetProps widgetProperties() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
