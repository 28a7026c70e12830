#pragma once

// Makes the wedge object of a wedge kind.

namespace zel::i3d {

class WedgeKind;
class WedgeVTK;

class WedgeFactory
{
public:
    // A new, caller-owned object: circular for kind 4, angular for every
    // other kind from 0 to 9, null outside.
    static WedgeVTK* create(const WedgeKind& kind);
};

} // namespace zel::i3d
