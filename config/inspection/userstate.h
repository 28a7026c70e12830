#pragma once

#include "enums/enum.h"
#include "enums/enumregistry.h"

// The user state of a configuration: stopped, live, paused, recording, or a
// file opened for analysis. The table holds five texts while the leaf value
// counts four values, so "Analysis" reads back as 4, a value the leaf
// reports out of range: stored files rely on it.

namespace zel::enums {

struct UserState
{
    enum E : qint32 { Stop, Play, Pause, Record, Analysis };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

} // namespace zel::enums

Q_DECLARE_METATYPE(zel::enums::UserState::E)
