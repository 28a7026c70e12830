#pragma once

#include "device/featuresselections.h"

// The receiver filter a scan chooses for each filter stage of its unit, its
// child "filtersSelections".

namespace zel::config {

class FiltersSelections : public device::FeaturesSelections
{
public:
    FiltersSelections(param::Param* parent, const QString& name);
    ~FiltersSelections() override;
    // None until the filter stages are offered.
    QList<device::UT::Feature*> availableFeatures() const override { return {}; }
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
