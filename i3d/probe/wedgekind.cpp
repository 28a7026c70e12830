/*
 * Packs wedge type, probe shape and contact surface into one number: a base of 1, 4 or 7, plus 1
 * for an axial or 2 for a circumferential surface. A flat wedge with an axial surface gives 7 + 1
 * = 8.
 */
#include "i3d/probe/wedgekind.h"

#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "paramsys/transaction.h"

namespace zel::i3d {

WedgeKind::WedgeKind(const config::Probe* probe)
{
    param::Transaction guard(true);
    config::Wedge* wedge = probe->wedge();
    const int type = wedge->wedgeType()->value().toInt();
    // A type the enumeration does not know is drawn as no wedge.
    if (type != enums::Wedge::Type::Angular && type != enums::Wedge::Type::Flat) {
        mValue = None;
        return;
    }
    const int surface = wedge->contactSurface()->value().toInt();
    int base = Angular;
    if (type == enums::Wedge::Type::Flat) {
        // The round wedge needs a mono probe, a circular shape and, below, a planar surface;
        // otherwise a flat wedge falls back to base 7.
        const bool circular = probe->isMono() && probe->shape()->value().toInt() == enums::Probe::Shape::Circular;
        base = circular && surface == enums::Wedge::ContactSurface::Planar ? CircularFlat : Flat;
    }
    if (wedge->contactSurface()->isAxial())
        mValue = base + 1;
    else if (wedge->contactSurface()->isCircumferential())
        mValue = base + 2;
    else
        mValue = base;
}

} // namespace zel::i3d
