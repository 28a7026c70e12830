#include "config/inspection/inspectiondevice.h"

#include "config/geometry/configcontext.h"

#include "device/device.h"
#include "device/list.h"
#include "device/utlist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"

namespace zel::config {

namespace {

device::UtList* localUnits()
{
    try {
        return device::List::local()->ut();
    } catch (const Exception&) {
        // A configuration built outside the root has no unit to select.
        return nullptr;
    }
}

bool isOfType(const device::UT* unit, enums::Device::Type::E type)
{
    return unit->deviceType()->value().value() == type;
}

} // namespace

Inspection::Device::Device(param::Param* parent, const QString& name)
    : DeviceSelection(parent, name, localUnits(), false, false)
{
    param::Transaction guard(false);
    addDependency(productMap());
    setValue(defaultValue());
}

Inspection::Device::~Device() = default;

param::Param* Inspection::Device::productMap() const
{
    return ConfigContext::in(this).productMapLeaf();
}

bool Inspection::Device::isAnalysis() const
{
    return ConfigContext::in(this).analysisLeaf()->value().value();
}

QStringList Inspection::Device::productProfiles() const
{
    param::Transaction guard(true);
    const ConfigContext& config = ConfigContext::in(this);
    const quint64 stamp = config.productMapLeaf()->lastChangeStamp(false, false);
    if (mProfilesRead && mProfilesStamp >= stamp)
        return mProfiles;
    mProfilesRead = true;
    mProfilesStamp = stamp;
    const QHash<QString, QVariant>& table = config.productDescription();
    const auto found = table.constFind(QStringLiteral("hwprofiles"));
    mProfiles = found == table.constEnd() ? QStringList{QStringLiteral("mirel1664")} : found->toStringList();
    return mProfiles;
}

BaseType<QString> Inspection::Device::defaultValue() const
{
    param::Transaction guard(true);
    try {
        const param::ParamList* units = list();
        if (!units || units->isOnDeathRow() || units->children().isEmpty())
            return QString();
        const device::UT* reference = nullptr;
        for (const param::Param* child : units->children()) {
            const auto* unit = dynamic_cast<const device::UT*>(child);
            if (unit && isOfType(unit, enums::Device::Type::Hardware)) {
                reference = unit;
                break;
            }
        }
        if (reference)
            return reference->objectName();
        reference = dynamic_cast<const device::UT*>(units->children().first());
        for (const QString& profile : productProfiles()) {
            for (const param::Param* child : units->children()) {
                const auto* unit = dynamic_cast<const device::UT*>(child);
                if (unit && unit->hwId()->value().value() == profile)
                    return unit->objectName();
            }
        }
        return reference ? reference->objectName() : QString();
    } catch (const Exception&) {
        return QString();
    }
}

bool Inspection::Device::isSelectableItem(const device::UT* unit) const
{
    param::Transaction guard(true);
    if (!productProfiles().contains(unit->hwId()->value().value())
        && !isOfType(unit, enums::Device::Type::Offline))
        return false;
    const QString holder = unit->holder()->value().value();
    if (holder.isEmpty())
        return true;
    // A configuration on no file is no rival of the holder.
    const ConfigContext* config = ConfigContext::of(this);
    const param::Param* file = config ? config->owningFile() : nullptr;
    return !file || holder == file->objectName() || !file->parentParam();
}

void Inspection::Device::notifyDependencyAffected(const param::Param* dependency)
{
    param::Transaction guard(false);
    try {
        if (dependency == productMap() && !isAnalysis() && setValue(defaultValue()))
            return;
    } catch (const Exception&) {
        // Outside a configuration only the base reaction applies.
    }
    try {
        item();
    } catch (const param::ChildNotFoundException&) {
        if (setValue(defaultValue()))
            return;
    }
    DeviceSelection::notifyDependencyAffected(dependency);
}

void Inspection::Device::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    DeviceSelection::loadXml(element);
    if (value().value().isEmpty())
        setValue(defaultValue());
}

QDomElement Inspection::Device::saveXml(param::ParamDoc& doc) const
{
    if (doc.role() == param::ParamDoc::normal)
        return param::Param::saveXml(doc);
    return DeviceSelection::saveXml(doc);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Inspection::Device, Inspection::DeviceSelection)

} // namespace zel::config
