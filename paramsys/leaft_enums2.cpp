// Explicit instances of the value leaf, the second share of the enumerations.
#include "paramsys/leaft.h"

#define ZEL_PARAM_LEAFT_INSTANCE(T) template class ::zel::param::LeafT<T>;
ZEL_PARAM_LEAF_ENUMS_2(ZEL_PARAM_LEAFT_INSTANCE)
