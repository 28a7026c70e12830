#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

#include "paramsys/itemselection.h"
#include "paramsys/paramlistt.h"

#include <QHash>

namespace zel::param {
class Watcher;
}

// One chosen setting per offered feature. Rebuilt whenever the offered
// features change, keeping the choices already made; subclasses say which
// features are offered.

namespace zel::device {

class FeaturesSelections : public param::ParamListT<param::ParamList::ItemSelection>
{
public:
    using Base = param::ParamListT<param::ParamList::ItemSelection>;

    FeaturesSelections(param::Param* parent, const QString& name);
    ~FeaturesSelections() override;

    void loadXml(const QDomElement& element) override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    void putOnDeathRow() override;
    void leaveDeathRow() override;
    void die() override;

    // The features to offer, in order; may throw ChildNotFoundException.
    virtual QList<UT::Feature*> availableFeatures() const = 0;
    // The setting an item stands for: by default its value.
    virtual QString settingNameOf(const param::ParamList::ItemSelection* item) const;

    void syncWithFeatures();
    // Feature name to setting name, what the device is set up with.
    QHash<QString, QString> selectionMap() const;

    param::Watcher* syncWatcher() const { return mSyncWatcher; }
    param::Watcher* mapWatcher() const { return mMapWatcher; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::Watcher* mSyncWatcher;
    param::Watcher* mMapWatcher;
};

} // namespace zel::device
