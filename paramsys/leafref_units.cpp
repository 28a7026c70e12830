// Explicit instances of the reference leaf over the unit types.
#include "paramsys/leafref.h"

#define ZEL_PARAM_LEAFREF_INSTANCE(T) template class ::zel::param::LeafRef<T>;
ZEL_PARAM_LEAF_UNITS_1(ZEL_PARAM_LEAFREF_INSTANCE)
ZEL_PARAM_LEAF_UNITS_2(ZEL_PARAM_LEAFREF_INSTANCE)
