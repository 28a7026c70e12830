// Explicit instances of the computed leaf over the unit types, share 2.
#include "paramsys/leafoutput.h"

#define ZEL_PARAM_LEAFOUTPUT_INSTANCE(T) template class ::zel::param::LeafOutput<T>;
ZEL_PARAM_LEAF_UNITS_2(ZEL_PARAM_LEAFOUTPUT_INSTANCE)
