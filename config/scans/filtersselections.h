#pragma once

#include "device/featuresselections.h"

#include <QPointer>

// The receiver filter a scan chooses for each filter stage of its unit, its
// child "filtersSelections": one item per stage of the front end the scan
// uses ("pa" for a phased-array scan, "ut" otherwise), rebuilt when the
// selected unit or its stages change.

namespace zel::config {

class Scan;

class FiltersSelections : public device::FeaturesSelections
{
public:
    FiltersSelections(Scan* scan, const QString& name);
    ~FiltersSelections() override;

    QString itemClassName() const override;
    param::Factory* itemFactory() const override;
    // The filter stages of the scan's front end of the selected unit.
    QList<device::UT::Feature*> availableFeatures() const override;
    // The item's automatic pick when it asks for one, else its choice.
    // Throws (severity 5) for an item of another class.
    QString settingNameOf(const param::ParamList::ItemSelection* item) const override;
    QString selectedSetting(const param::ParamList::ItemSelection* item) const { return settingNameOf(item); }

    ZEL_PARAM_CLASS_IDENTITY

private:
    bool mPhasedArray;
    // Guarded: the selection may be destroyed before the scans.
    QPointer<param::ParamList::ItemSelection> mDevice;
};

} // namespace zel::config
