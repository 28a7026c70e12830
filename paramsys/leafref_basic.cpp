// Explicit instances of the reference leaf over the basic and structured types.
#include "paramsys/leafref.h"

#define ZEL_PARAM_LEAFREF_INSTANCE(T) template class ::zel::param::LeafRef<T>;
ZEL_PARAM_LEAF_BASIC(ZEL_PARAM_LEAFREF_INSTANCE)
ZEL_PARAM_LEAF_STRUCTURED(ZEL_PARAM_LEAFREF_INSTANCE)
