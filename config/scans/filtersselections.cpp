#include "config/scans/filtersselections.h"

namespace zel::config {

FiltersSelections::FiltersSelections(param::Param* parent, const QString& name)
    : device::FeaturesSelections(parent, name)
{
}

FiltersSelections::~FiltersSelections() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(FiltersSelections, device::FeaturesSelections)

} // namespace zel::config
