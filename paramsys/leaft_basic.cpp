// Explicit instances of the value leaf over the basic types and the
// structured ones (sizes, points, date-times).
#include "paramsys/leaft.h"

#define ZEL_PARAM_LEAFT_INSTANCE(T) template class ::zel::param::LeafT<T>;
ZEL_PARAM_LEAF_BASIC(ZEL_PARAM_LEAFT_INSTANCE)
ZEL_PARAM_LEAF_STRUCTURED(ZEL_PARAM_LEAFT_INSTANCE)
