#pragma once

#include "enums/basetype.h"

// The preference of how many half skips the part's ray caster follows. The
// preferences stand above the geometry: the configuration library installs
// their leaf's source when it registers its classes, so that the part need
// not know the preferences. Without a source the part follows none.

namespace zel::param {
template <class T> class LeafT;
}

namespace zel::config {

class HalfSkipPreference
{
public:
    using Leaf = param::LeafT<BaseType<unsigned int>>;
    using Source = Leaf* (*)();

    static void install(Source source);
    // The preference's leaf, or null without preferences.
    static Leaf* leaf();
};

} // namespace zel::config
