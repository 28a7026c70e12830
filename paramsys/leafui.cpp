// Explicit instances of the companion UI leaf, for every value type that may
// have one (enumeration leaves never do).
#include "paramsys/leafui.h"

namespace zel {
namespace param {

#define ZEL_PARAM_LEAFUI_INSTANCE(T)                                                                         \
    template class LeafUI<T>;                                                                                \
    template LeafUI<T>* createUiLeaf<T>(LeafT<T>*);                                                          \
    template Leaf* leafui::makeUiLeaf<T>(LeafT<T>*);                                                         \
    template void leafui::forceUnit<T>(Leaf*, const Unit&);
ZEL_PARAM_LEAF_NON_ENUMS(ZEL_PARAM_LEAFUI_INSTANCE)

} // namespace param
} // namespace zel
