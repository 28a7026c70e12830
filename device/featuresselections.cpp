/*
 * Keeps one selection item for each feature a subclass offers. A notice from the sync watcher
 * rebuilds the items; one from any other dependency, the map watcher included, only raises the
 * change stamp and goes on to the base. selectionMap() then reads the items as pairs of feature
 * and setting name.
 */
#include "device/featuresselections.h"
#include "device/utfeature.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "paramsys/watcher.h"

#include <QDomElement>

namespace zel::device {

using Selection = param::ParamList::ItemSelection;

// No items are made here: availableFeatures() is pure virtual and the subclass is not built yet.
FeaturesSelections::FeaturesSelections(param::Param* parent, const QString& name)
    : Base(parent, name)
    , mSyncWatcher(new param::Watcher(nullptr, QStringLiteral("syncWatcher")))
    , mMapWatcher(new param::Watcher(nullptr, QStringLiteral("mapWatcher")))
{
    addDependency(mSyncWatcher);
    addDependency(mMapWatcher);
}

FeaturesSelections::~FeaturesSelections()
{
    // The watchers were made without a parent, so they are deleted here.
    param::Transaction guard(false);
    delete mMapWatcher;
    delete mSyncWatcher;
}

QString FeaturesSelections::settingNameOf(const Selection* item) const
{
    return item->value().value();
}

void FeaturesSelections::syncWithFeatures()
{
    param::Transaction guard(false);
    try {
        // Taken before clear() removes the items that hold the choices: "gain" set to "high" is
        // saved, rebuilt and set to "high" again by the restore.
        const param::ParamDoc snapshot(this, param::ParamDoc::normal);
        clear();
        const QList<UT::Feature*> features = availableFeatures();
        QList<Selection*> volatileItems;
        for (UT::Feature* feature : features) {
            Selection* item = nullptr;
            if (itemFactory() && itemFactory()->creatorOf(itemClassName()))
                item = dynamic_cast<Selection*>(addNamedChild(feature->objectName()));
            else
                item = new Selection(this, feature->objectName());
            if (!item)
                continue;
            item->setList(feature->settings());
            item->setTrIndex(feature->trIndex());
            mMapWatcher->addDependency(item);
            // Only collected here, as a reset at this point would be undone by the restore below.
            if (feature->isVolatile()->value().value())
                volatileItems << item;
        }
        snapshot.restore(this);
        // A volatile choice is not kept: it returns to the first setting.
        for (Selection* item : volatileItems)
            item->setValue(item->defaultValue());
    } catch (const param::ChildNotFoundException&) {
        // The items stay as far as the rebuild got.
    }
    // Also reached when the rebuild was cut short, so the watcher is acknowledged either way.
    mSyncWatcher->acknowledge(param::nextChangeStamp());
}

QHash<QString, QString> FeaturesSelections::selectionMap() const
{
    param::Transaction guard(true);
    QHash<QString, QString> map;
    try {
        for (const param::Param* child : children()) {
            const auto* item = dynamic_cast<const Selection*>(child);
            if (item && !item->isOnDeathRow())
                map.insert(item->objectName(), settingNameOf(item));
        }
    } catch (const param::ChildNotFoundException&) {
        // What was built so far.
    }
    return map;
}

void FeaturesSelections::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    param::Param::loadXml(element);
    for (param::Param* child : children()) {
        auto* item = dynamic_cast<Selection*>(child);
        // An item the XML does not mention goes to its default instead of keeping its earlier
        // choice: if only "gain" is stored, "filter" is reset.
        if (item && !item->isOnDeathRow() && element.firstChildElement(item->objectName()).isNull())
            item->setValue(item->defaultValue());
    }
}

void FeaturesSelections::notifyDependencyAffected(const param::Param* dependency)
{
    // A watcher on death row starts no rebuild, and the notice still ends here.
    if (dependency == mSyncWatcher) {
        if (!mSyncWatcher->isOnDeathRow())
            syncWithFeatures();
        return;
    }
    setChangeStamp(param::nextChangeStamp());
    param::Param::notifyDependencyAffected(dependency);
}

void FeaturesSelections::putOnDeathRow()
{
    // With no parent to pass it on, the watchers must be told of each death-row change by hand,
    // here and in the two methods below.
    Base::putOnDeathRow();
    mSyncWatcher->putOnDeathRow();
    mMapWatcher->putOnDeathRow();
}

void FeaturesSelections::leaveDeathRow()
{
    Base::leaveDeathRow();
    mSyncWatcher->leaveDeathRow();
    mMapWatcher->leaveDeathRow();
}

void FeaturesSelections::die()
{
    Base::die();
    mSyncWatcher->die();
    mMapWatcher->die();
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(FeaturesSelections, FeaturesSelections::Base)

} // namespace zel::device
