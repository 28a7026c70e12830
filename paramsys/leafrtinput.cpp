// Explicit instances of the run-time input leaf.
#include "paramsys/leafrtinput.h"

#define ZEL_PARAM_LEAFRTINPUT_INSTANCE(T) template class ::zel::param::LeafRTInput<T>;
ZEL_PARAM_LEAFRTINPUT_TYPES(ZEL_PARAM_LEAFRTINPUT_INSTANCE)
