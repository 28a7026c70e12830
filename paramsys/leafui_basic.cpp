// Explicit instances of the UI leaf over the basic and structured types.
#include "paramsys/leafuiimpl.h"

// Instantiates, for the basic and structured value types, the companion leaf, its factory and the
// two helpers that work through a plain Leaf pointer, because the member definitions are visible
// only to sources that include leafuiimpl.h.
#define ZEL_PARAM_LEAFUI_INSTANCE(T)                                                                         \
    template class ::zel::param::LeafUI<T>;                                                                  \
    template ::zel::param::LeafUI<T>* ::zel::param::createUiLeaf<T>(::zel::param::LeafT<T>*);                \
    template ::zel::param::Leaf* ::zel::param::leafui::makeUiLeaf<T>(::zel::param::LeafT<T>*);               \
    template void ::zel::param::leafui::forceUnit<T>(::zel::param::Leaf*, const ::zel::param::Unit&);
ZEL_PARAM_LEAF_BASIC(ZEL_PARAM_LEAFUI_INSTANCE)
ZEL_PARAM_LEAF_STRUCTURED(ZEL_PARAM_LEAFUI_INSTANCE)
