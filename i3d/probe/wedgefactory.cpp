/*
 * Picks the wedge class for a kind number.
 */
#include "i3d/probe/wedgefactory.h"

#include "i3d/probe/wedgeangularvtk.h"
#include "i3d/probe/wedgecircularvtk.h"
#include "i3d/probe/wedgekind.h"

namespace zel::i3d {

WedgeVTK* WedgeFactory::create(const WedgeKind& kind)
{
    // The cast turns negative values into huge ones, so this one test rejects both ends: -1
    // becomes 4294967295.
    if (unsigned(kind.value()) > 9u)
        return nullptr;
    if (kind.value() == WedgeKind::CircularFlat)
        return new WedgeCircularVTK;
    return new WedgeAngularVTK;
}

} // namespace zel::i3d
