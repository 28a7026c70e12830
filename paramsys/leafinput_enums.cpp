// Explicit instances of the user input leaf over the enumerations.
#include "paramsys/leafinput.h"

#define ZEL_PARAM_LEAFINPUT_INSTANCE(T) template class ::zel::param::LeafInput<T>;
ZEL_PARAM_LEAFINPUT_ENUMS_1(ZEL_PARAM_LEAFINPUT_INSTANCE)
ZEL_PARAM_LEAFINPUT_ENUMS_2(ZEL_PARAM_LEAFINPUT_INSTANCE)
