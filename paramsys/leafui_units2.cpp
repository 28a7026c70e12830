// Explicit instances of the UI leaf over the unit types, share 2.
#include "paramsys/leafuiimpl.h"

// Instantiates, for the second share of the unit types, the companion leaf, its factory and the
// two plain-Leaf helpers, forceUnit among them, so that other sources can link against these
// instances.
#define ZEL_PARAM_LEAFUI_INSTANCE(T)                                                                         \
    template class ::zel::param::LeafUI<T>;                                                                  \
    template ::zel::param::LeafUI<T>* ::zel::param::createUiLeaf<T>(::zel::param::LeafT<T>*);                \
    template ::zel::param::Leaf* ::zel::param::leafui::makeUiLeaf<T>(::zel::param::LeafT<T>*);               \
    template void ::zel::param::leafui::forceUnit<T>(::zel::param::Leaf*, const ::zel::param::Unit&);
ZEL_PARAM_LEAF_UNITS_2(ZEL_PARAM_LEAFUI_INSTANCE)
