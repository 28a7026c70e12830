#include "config/inspection/inspectiondevfeatsel.h"

#include "config/geometry/devicesetupnotice.h"
#include "config/inspection/inspectioncontext.h"

#include "device/utfeature.h"
#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "paramsys/watcher.h"
#include "ylib/logger.h"

#include <QSet>

namespace zel::config {

namespace {

const QSet<QString>& offeredNames()
{
    static const QSet<QString> names{QStringLiteral("damping")};
    return names;
}

void keepOffered(const param::ParamList* features, QList<device::UT::Feature*>& kept)
{
    for (param::Param* child : features->children()) {
        auto* feature = dynamic_cast<device::UT::Feature*>(child);
        if (feature && !feature->isOnDeathRow() && offeredNames().contains(feature->objectName()))
            kept << feature;
    }
}

void registerItemClass()
{
    static const bool done = [] {
        using Selection = param::ParamList::ItemSelection;
        if (param::FactoryT<Selection>* factory = param::FactoryT<Selection>::instance())
            factory->Register(InspectionFeatSettingSel::staticClassName(),
                              &param::createParam<InspectionFeatSettingSel>);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

InspectionDevFeatSel::InspectionDevFeatSel(Inspection* inspection, const QString& name)
    : device::FeaturesSelections(inspection, name)
    , mDevice(inspection->device())
{
    param::Transaction guard(false);
    registerItemClass();
    mDevice->watchItemPaths(syncWatcher(), {QStringLiteral("features")});
    syncWatcher()->addDependency(InspectionContext::configOf(inspection)->pautLeaf());
    syncWithFeatures();
}

InspectionDevFeatSel::~InspectionDevFeatSel()
{
    try {
        param::Transaction guard(false);
        if (mDevice)
            mDevice->unregisterWatcher(syncWatcher());
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

QList<device::UT::Feature*> InspectionDevFeatSel::availableFeatures() const
{
    param::Transaction guard(true);
    QList<device::UT::Feature*> kept;
    try {
        if (!mDevice)
            return kept;
        const device::UT* unit = mDevice->item();
        keepOffered(unit->features(), kept);
        const enums::PAUT::E technique = InspectionContext::configOf(this)->pautLeaf()->value().value();
        if (technique != enums::PAUT::UT)
            keepOffered(unit->pa()->features(), kept);
        if (technique != enums::PAUT::PA)
            keepOffered(unit->ut()->features(), kept);
    } catch (const param::ChildNotFoundException&) {
        // What was kept so far.
    }
    return kept;
}

QString InspectionDevFeatSel::itemClassName() const
{
    return InspectionFeatSettingSel::staticClassName();
}

QString InspectionDevFeatSel::className() const
{
    return staticClassName();
}

QString InspectionDevFeatSel::classTag() const
{
    return staticClassTag();
}

const QString& InspectionDevFeatSel::staticClassName()
{
    static const QString name = QStringLiteral("InspectionDevFeatSel");
    return name;
}

const QString& InspectionDevFeatSel::staticClassTag()
{
    static const QString tag =
        device::FeaturesSelections::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

// --- one setting ---

InspectionFeatSettingSel::InspectionFeatSettingSel(param::Param* parent, const QString& name)
    : param::ParamList::ItemSelection(parent, name)
{
}

InspectionFeatSettingSel::~InspectionFeatSettingSel() = default;

bool InspectionFeatSettingSel::setValue(const BaseType<QString>& name)
{
    param::Transaction guard(false);
    if (value().value() == name.value())
        return false;
    DeviceSetupNotice::send(this);
    return param::ParamList::ItemSelection::setValue(name);
}

QDomElement InspectionFeatSettingSel::saveXml(param::ParamDoc& doc) const
{
    param::Transaction guard(true);
    if (const param::ParamList* settings = list()) {
        const auto* feature = settings->parent<device::UT::Feature>();
        if (feature->isVolatile()->value().value())
            return QDomElement();
    }
    return param::ParamList::ItemSelection::saveXml(doc);
}

param::Param::WidgetProps InspectionFeatSettingSel::widgetProperties() const
{
    return WP_PLAYMODE_ENABLED;
}

QString InspectionFeatSettingSel::className() const
{
    return staticClassName();
}

QString InspectionFeatSettingSel::classTag() const
{
    return staticClassTag();
}

const QString& InspectionFeatSettingSel::staticClassName()
{
    static const QString name = QStringLiteral("InspectionFeatSettingSel");
    return name;
}

const QString& InspectionFeatSettingSel::staticClassTag()
{
    static const QString tag =
        param::ParamList::ItemSelection::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace zel::config
