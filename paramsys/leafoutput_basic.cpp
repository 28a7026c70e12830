// Explicit instances of the computed leaf over the basic and structured types.
#include "paramsys/leafoutput.h"

#define ZEL_PARAM_LEAFOUTPUT_INSTANCE(T) template class ::zel::param::LeafOutput<T>;
ZEL_PARAM_LEAF_BASIC(ZEL_PARAM_LEAFOUTPUT_INSTANCE)
ZEL_PARAM_LEAF_STRUCTURED(ZEL_PARAM_LEAFOUTPUT_INSTANCE)
