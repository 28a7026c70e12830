#include "config/geometry/wedgenone.h"

#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeleaves.h"

namespace zel::config {

using param::Transaction;

WedgeNone::WedgeNone(param::Param* parent, const QString& name)
    : WedgeFlat(parent, name, enums::Wedge::Type::None)
{
    Transaction guard(false);
    probeBackDistance()->setValue(0.0);
    probeSideDistance()->setValue(0.0);
    length()->setValue(probe()->length()->value());
    width()->setValue(probe()->width()->value());
    height()->setValue(0.0);
    probeInset()->setValue(0.0);
    // The offset does not apply without a wedge: what the flat block's
    // construction derived is dropped (without the entered offset's
    // resizing), so that every absent wedge starts alike.
    xOffset()->param::LeafRTInput<datatype::Length>::setValue(xOffset()->defaultValue());
    announceClass();
}

WedgeNone::~WedgeNone() = default;

bool WedgeNone::isApplicable(const Param* child) const
{
    if (child && child != this) {
        const param::Param* absent[] = {manufacturer(),      model(),          serial(),           height(),
                                        probeInset(),        length(),         width(),            probeCenterFromBack(),
                                        probeBackDistance(), probeSideDistance(), xOffset(),      customizeWedge(),
                                        lwVelocity(),        contactSurface(), radius()};
        for (const param::Param* p : absent) {
            if (child == p)
                return false;
        }
    }
    return WedgeFlat::isApplicable(child);
}

void WedgeNone::notifyDependencyAffected(const Param* dependency)
{
    Transaction guard(false);
    const Probe* p = probe();
    if (dependency == p->width() || dependency == p->length()) {
        length()->setValue(p->length()->value());
        width()->setValue(p->width()->value());
        // No wedge is the probe's own size, the probe at its back, as built:
        // the flat block's following (two millimetres more, five high) is
        // not for it.
        probeBackDistance()->setValue(0.0);
        Wedge::notifyDependencyAffected(dependency);
        return;
    }
    if (dependency == length()) {
        // Nor the round probe's rule of the flat block, the width following
        // the length.
        width()->setValue(p->width()->value());
        Wedge::notifyDependencyAffected(dependency);
        return;
    }
    WedgeFlat::notifyDependencyAffected(dependency);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(WedgeNone, WedgeFlat)

} // namespace zel::config
