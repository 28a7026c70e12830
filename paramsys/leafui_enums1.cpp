// Explicit instances of the UI leaf, share 1 of the enumerations. No
// enumeration leaf builds a companion, but the class exists for each.
#include "paramsys/leafuiimpl.h"

#define ZEL_PARAM_LEAFUI_INSTANCE(T)                                                                         \
    template class ::zel::param::LeafUI<T>;                                                                  \
    template ::zel::param::LeafUI<T>* ::zel::param::createUiLeaf<T>(::zel::param::LeafT<T>*);
ZEL_PARAM_LEAF_ENUMS_1(ZEL_PARAM_LEAFUI_INSTANCE)
