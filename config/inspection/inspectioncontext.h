#pragma once

#include "config/geometry/configcontext.h"
#include "config/inspection/userstate.h"
#include "enums/configenums.h"

// What the inspection's parts and the file's warning rules ask of the
// configuration: its sibling branches and the root leaves they watch. The
// root implements it, so that the inspection need not include what stands
// above it.

namespace zel::param {
class Param;
} // namespace zel::param

namespace zel::config {

class Inspection;

class InspectionContext : public ConfigContext
{
public:
    // The configuration `object` lies in, failing as ConfigContext::in().
    static InspectionContext* configOf(const QObject* object);

    virtual Inspection* inspection() const = 0;

    // The state the user asks for, and the one the last transaction committed.
    virtual param::LeafT<enums::UserState::Value>* userStateLeaf() const = 0;
    virtual enums::UserState::E committedUserState() const = 0;
    // "limits/PA/", "limits/UT/" or "limits/" by the probe technology.
    virtual QString limitsPrefix() const = 0;

protected:
    ~InspectionContext() = default;
};

} // namespace zel::config
