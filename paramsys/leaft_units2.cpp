// Explicit instances of the value leaf over the unit types, second share.
#include "paramsys/leaft.h"

#define ZEL_PARAM_LEAFT_INSTANCE(T) template class ::zel::param::LeafT<T>;
ZEL_PARAM_LEAF_UNITS_2(ZEL_PARAM_LEAFT_INSTANCE)
