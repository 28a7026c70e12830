#pragma once

#include "paramsys/param.h"

#include <QList>
#include <QString>

// Whether the product of a configuration acquires phased-array and
// single-element data together, and what is refused when it does not: the
// probe list, the scan list and the choice of technique keep to it alike.

namespace zel::config {

class TechniqueMix
{
public:
    // Whether the product of the configuration that holds `param` acquires
    // both kinds together; false outside a configuration.
    static bool simultaneousAllowed(const param::Param* param);
    // What a device that cannot acquire both kinds together refuses with.
    static QString refusal();
    // Whether `self`'s product cannot acquire both kinds together and a
    // sibling of `self` in its list, not on its way out, is of the other
    // kind (`phasedArray` tells a T's kind).
    template <class T, class Kind>
    static bool meetsOtherKind(const T* self, Kind phasedArray);
};

template <class T, class Kind>
bool TechniqueMix::meetsOtherKind(const T* self, Kind phasedArray)
{
    if (simultaneousAllowed(self))
        return false;
    const bool mine = phasedArray(self);
    const param::Param* list = self->parentParam();
    for (const param::Param* sibling : list ? list->children() : QList<param::Param*>()) {
        const auto* other = dynamic_cast<const T*>(sibling);
        if (other && other != self && !other->isDying() && !other->isOnDeathRow() && phasedArray(other) != mine)
            return true;
    }
    return false;
}

} // namespace zel::config
