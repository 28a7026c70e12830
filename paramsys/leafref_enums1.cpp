// Explicit instances of the reference leaf, share 1 of the enumerations.
#include "paramsys/leafref.h"

#define ZEL_PARAM_LEAFREF_INSTANCE(T) template class ::zel::param::LeafRef<T>;
ZEL_PARAM_LEAF_ENUMS_1(ZEL_PARAM_LEAFREF_INSTANCE)
