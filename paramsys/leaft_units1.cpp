// Explicit instances of the value leaf over the unit types, first share, and
// the class registries of the five unit leaves that documents may create by
// class name.
#include "paramsys/factory.h"
#include "paramsys/leaft.h"

#define ZEL_PARAM_LEAFT_INSTANCE(T) template class ::zel::param::LeafT<T>;
ZEL_PARAM_LEAF_UNITS_1(ZEL_PARAM_LEAFT_INSTANCE)

namespace zel {
namespace param {

namespace {

// A frequency leaf made by class name shows in display units.
Param* createFrequencyLeaf(Param* parent, const QString& name)
{
    return new LeafT<datatype::Frequency>(parent, name, datatype::Frequency(), true);
}

template <class T> bool registerLeafClass(Factory::Creator creator)
{
    using L = LeafT<T>;
    FactoryT<L>::sFactory = new FactoryT<L>(L::staticClassName());
    FactoryT<L>::sFactory->Register(L::staticClassName(), creator);
    return true;
}

[[maybe_unused]] const bool sRegistered
    = registerLeafClass<datatype::Temperature>(&createParam<LeafT<datatype::Temperature>>)
    && registerLeafClass<datatype::Frequency>(&createFrequencyLeaf)
    && registerLeafClass<datatype::ElectricPotential>(&createParam<LeafT<datatype::ElectricPotential>>)
    && registerLeafClass<datatype::RotationPerMinute>(&createParam<LeafT<datatype::RotationPerMinute>>)
    && registerLeafClass<datatype::Percent>(&createParam<LeafT<datatype::Percent>>);

} // namespace

} // namespace param
} // namespace zel
