/*
 * Picks the concrete class in one place, so that callers can work through the PartVTK interface
 * alone.
 */
#include "i3d/partvtk.h"

#include "i3d/pipepartvtk.h"
#include "i3d/platepartvtk.h"

namespace zel::i3d {

PartVTK* PartVTK::create(const PartKind& kind)
{
    switch (kind.value()) {
    case PartKind::Plate:
        return new PlatePartVTK;
    case PartKind::Pipe:
        return new PipePartVTK;
    default:
        return nullptr;
    }
}

} // namespace zel::i3d
