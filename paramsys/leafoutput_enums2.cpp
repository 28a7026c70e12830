// Explicit instances of the computed leaf over a share of the enumerations.
#include "paramsys/leafoutput.h"

#define ZEL_PARAM_LEAFOUTPUT_INSTANCE(T) template class ::zel::param::LeafOutput<T>;
ZEL_PARAM_LEAF_ENUMS_2(ZEL_PARAM_LEAFOUTPUT_INSTANCE)
