// Explicit instances of the adjusted input leaf and its real leaf.
#include "paramsys/leafinputadj.h"

#define ZEL_PARAM_LEAFINPUTADJ_INSTANCE(T) template class ::zel::param::LeafInputAdj<T>;
ZEL_PARAM_LEAFINPUTADJ_TYPES(ZEL_PARAM_LEAFINPUTADJ_INSTANCE)
