/*
 * Keeps one filter choice per filter stage of the scan's front end, in step with the selected
 * unit. The constructor watches the feature path of that front end on the device selection and
 * then builds the first items, and availableFeatures() supplies the stages they stand for. Front
 * end and device selection are fixed at construction and shared by the methods.
 */
#include "config/scans/filtersselections.h"

#include "config/geometry/configcontext.h"
#include "config/scans/filtersettingselection.h"
#include "config/scans/scan.h"

#include "device/utfilterstage.h"
#include "device/utsubcircuit.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/transaction.h"
#include "paramsys/watcher.h"
#include "ylib/logger.h"

namespace zel::config {

using param::Transaction;

namespace {

const QStringList& paPaths()
{
    static const QStringList paths{ QStringLiteral("pa/features") };
    return paths;
}

const QStringList& utPaths()
{
    static const QStringList paths{ QStringLiteral("ut/features") };
    return paths;
}

} // namespace

FiltersSelections::FiltersSelections(Scan* scan, const QString& name)
    : device::FeaturesSelections(scan, name)
    , mPhasedArray(scan->isPhasedArrayClass())
{
    Transaction guard(false);
    mDevice = ConfigContext::in(scan).deviceSelection();
    mDevice->watchItemPaths(syncWatcher(), mPhasedArray ? paPaths() : utPaths());
    // Must follow the assignment of mDevice, without which availableFeatures() returns an empty
    // list. It also belongs in this constructor: during the base constructor a virtual call would
    // not reach the overrides here.
    syncWithFeatures();
}

FiltersSelections::~FiltersSelections()
{
    // An exception leaving a destructor would end the program, so a failed unregistration is only
    // logged.
    try {
        Transaction guard(false);
        if (mDevice)
            mDevice->unregisterWatcher(syncWatcher());
    } catch (const Exception& e) {
        logger::warn(e.message());
    }
}

QString FiltersSelections::itemClassName() const
{
    return FilterSettingSelection::staticClassName();
}

param::Factory* FiltersSelections::itemFactory() const
{
    return param::FactoryT<FilterSettingSelection>::instance();
}

QList<device::UT::Feature*> FiltersSelections::availableFeatures() const
{
    Transaction guard(true);
    QList<device::UT::Feature*> stages;
    if (!mDevice)
        return stages;
    const auto* unit = static_cast<const device::UT*>(mDevice->item());
    const device::UT::SubCircuit* circuit = mPhasedArray ? unit->pa() : unit->ut();
    for (param::Param* child : circuit->features()->children()) {
        // Other kinds of features and stages already marked for deletion get no item.
        if (auto* stage = dynamic_cast<device::UT::FilterStage*>(child); stage && !stage->isOnDeathRow())
            stages << stage;
    }
    return stages;
}

QString FiltersSelections::settingNameOf(const param::ParamList::ItemSelection* item) const
{
    const auto* selection = dynamic_cast<const FilterSettingSelection*>(item);
    if (!selection)
        throw Exception(QStringLiteral("%1: the item %2 is no filter setting selection")
                            .arg(path(), item ? item->path() : QStringLiteral("(null)")),
            Exception::SeverityFatal);
    Transaction guard(true);
    // Read from the companion whether or not the choice is automatic.
    return selection->autoSelected()->value().value();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(FiltersSelections, device::FeaturesSelections)

} // namespace zel::config
