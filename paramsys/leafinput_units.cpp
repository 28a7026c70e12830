// Explicit instances of the user input leaf over the basic and unit types.
#include "paramsys/leafinput.h"

#define ZEL_PARAM_LEAFINPUT_INSTANCE(T) template class ::zel::param::LeafInput<T>;
ZEL_PARAM_LEAFINPUT_NON_ENUMS(ZEL_PARAM_LEAFINPUT_INSTANCE)
